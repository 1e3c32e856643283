// The sample bestiary of both rule systems: creature files with a valid value
// on every line the sheets check (hit dice, attack chances adding up to 100,
// sizes, rates), skills and spells that name records of the sample library,
// the five description texts, and a drawn picture of each creature. Every
// creature has a file in each layout, with numbers of that rule system, so
// the town, the encounter tables and the games that name it find it under
// either rule system.
#include "Sample.h"

#include "platform/Picture.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>

namespace {

// How a creature is drawn.
enum class Shape { Beast, Bird, Serpent, Insect, Blob, Upright };

// A creature picture: a field of the creature's home colours with its shape
// drawn on it.
QImage creaturePicture(Shape shape, QColor body, QColor ground)
{
    // Every picture is a 250 by 250 canvas with sky above and ground below. The parts of each
    // shape sit at fixed pixel coordinates within that frame, so changing the size here means
    // moving every coordinate in every case of the switch below.
    QImage img(250, 250, QImage::Format_RGB32);
    // The whole canvas first takes a paler tint of the land colour (lighter(150), half again as
    // bright), which stays visible as the sky. The ground band and hill are painted over its lower
    // part.
    img.fill(ground.lighter(150));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The background pieces are filled without an outline. The outline pen is set only once the
    // creature itself is drawn, so the ground and hill show no edges.
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    // The ground band covers y 170 to 250, the bottom 80 pixels of the canvas. Every shape puts
    // its lowest point between y 190 and 200: beast legs end at 195, bird and insect legs at 190,
    // and the serpent's tail and the blob's and upright's bottoms at 200. So each creature stands
    // inside this band, and moving the band means checking those ends.
    p.drawRect(0, 170, 250, 80);
    p.setBrush(ground.lighter(120));
    // A low hill whose rectangle starts 40 pixels left of the canvas, so only its right part
    // shows. Its fill is a slightly paler land tone, so it stands apart from the ground band under
    // it.
    p.drawEllipse(QRect(-40, 150, 180, 60));
    // From here on every part is filled with the body colour and edged with a 3-pixel outline in a
    // darker shade of it. The eye helper and the serpent case both change pen or brush, and both
    // put this pair back before further parts are drawn.
    p.setPen(QPen(body.darker(170), 3));
    p.setBrush(body);
    // Draws one eye centred at (x, y): a white ball of radius 6 and a black pupil of radius 3,
    // shifted one pixel to the right. The save and restore around it keep the body pen and brush
    // in force, so parts drawn after an eye still get the body fill and outline.
    auto eye = [&](int x, int y) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(x, y), 6, 6);
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(x + 1, y), 3, 3);
        p.restore();
    };
    // Inside each case, parts drawn later cover earlier ones. Legs therefore come before bodies,
    // so the body hides each leg's upper end, and eyes come last, so no part paints over them. The
    // side-view shapes (beast, bird, serpent, insect) have their head on the right; blob and
    // upright face the viewer with two eyes.
    switch (shape) {
    case Shape::Beast:
        // Four legs at x 70, 95, 150 and 175, each 14 pixels wide and reaching from y 150 down to
        // 195. The body ellipse drawn next overlaps their tops.
        for (int x : {70, 95, 150, 175}) p.drawRect(x, 150, 14, 45);
        p.drawEllipse(QRect(55, 100, 145, 70));
        // The tail is a bare outline line running from the back of the body down and to the left.
        p.drawLine(58, 120, 20, 140);
        // This ear triangle is drawn before the head. The head polygon then covers its base, and
        // only the tip shows above the skull.
        p.drawPolygon(QPolygon({QPoint(172, 82), QPoint(178, 48), QPoint(192, 76)}));
        // Head and muzzle form one polygon reaching right to x 240. The eye drawn next sits on it
        // at (200, 88).
        p.drawPolygon(QPolygon({QPoint(160, 120), QPoint(165, 78), QPoint(205, 72), QPoint(240, 98),
                                QPoint(236, 110), QPoint(200, 112), QPoint(180, 135)}));
        eye(200, 88);
        break;
    // The bird's body comes first, then the head overlapping its front and a beak triangle
    // pointing right out of the head. The raised wing follows; its tip reaches up to y 30. The
    // legs are plain outline lines down to y 190.
    case Shape::Bird: {
        p.drawEllipse(QRect(80, 90, 100, 60));
        p.drawEllipse(QRect(160, 70, 45, 40));
        p.drawPolygon(QPolygon({QPoint(200, 85), QPoint(235, 95), QPoint(200, 100)}));
        // The wing is drawn after the body ellipse, so it lies on top of the body rather than
        // behind it.
        p.drawPolygon(QPolygon({QPoint(100, 100), QPoint(60, 30), QPoint(150, 95)}));
        p.drawLine(115, 150, 110, 190);
        p.drawLine(140, 150, 145, 190);
        eye(185, 85);
        break;
    }
    // These braces give path its own scope. Without them, the later case labels would jump past
    // its initialisation, which C++ does not allow. The path starts on the ground at (20, 200),
    // and its two cubic curves wind up to the head near (215, 95).
    case Shape::Serpent: {
        QPainterPath path(QPointF(20, 200));
        path.cubicTo(70, 120, 120, 230, 170, 150);
        path.cubicTo(190, 120, 200, 100, 215, 95);
        // With no brush and a 22-pixel round-capped pen in the body colour, drawPath paints the
        // path as a solid tube with rounded ends. Unlike the other shapes, the serpent's body
        // therefore has no darker outline.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(body, 22, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        // This puts back the outline pen and body brush that the tube stroke replaced, so the head
        // ellipse and eye are drawn like every other shape's parts.
        p.setPen(QPen(body.darker(170), 3));
        p.setBrush(body);
        p.drawEllipse(QRect(195, 75, 45, 35));
        eye(222, 88);
        break;
    }
    case Shape::Insect:
        // Three pairs of legs, 30 pixels apart, each pair splaying outwards. For i = 0 the legs
        // start at x 90 and 100 and end at 70 and 120; for i = 2 they start at 150 and 160 and end
        // at 130 and 180. They are drawn before the body segments, which cover their upper ends.
        for (int i = 0; i < 3; ++i) {
            p.drawLine(90 + 30 * i, 140, 70 + 30 * i, 190);
            p.drawLine(100 + 30 * i, 140, 120 + 30 * i, 190);
        }
        // Abdomen, thorax and head are three overlapping ellipses running left to right. Two
        // antenna lines rise from the head, and the eye sits on the head at (205, 128).
        p.drawEllipse(QRect(60, 105, 90, 60));
        p.drawEllipse(QRect(140, 110, 50, 45));
        p.drawEllipse(QRect(182, 115, 36, 34));
        p.drawLine(205, 118, 225, 85);
        p.drawLine(212, 120, 240, 100);
        eye(205, 128);
        break;
    case Shape::Blob:
        // The blob is a wide body with a smaller lump on top. The two eyes sit side by side on
        // that lump, 35 pixels apart, so it looks straight at the viewer.
        p.drawEllipse(QRect(50, 90, 150, 110));
        p.drawEllipse(QRect(80, 60, 90, 70));
        eye(110, 95);
        eye(145, 95);
        break;
    case Shape::Upright:
        // Two legs from y 150 to 200 and a torso with 20-pixel rounded corners. Two arms are lines
        // from the shoulders out to y 150, and the head has two eyes 22 pixels apart at y 58.
        p.drawRect(100, 150, 18, 50);
        p.drawRect(132, 150, 18, 50);
        p.drawRoundedRect(QRect(90, 80, 70, 80), 20, 20);
        p.drawLine(90, 95, 60, 150);
        p.drawLine(160, 95, 190, 150);
        p.drawEllipse(QRect(100, 35, 50, 50));
        eye(115, 58);
        eye(137, 58);
        break;
    }
    return img;
}

// Splits a packed table field on '|'. Qt keeps empty parts, so "" yields a single empty item and
// "|18|10" yields an empty first item. The callers step through the items in pairs or triples that
// a lone item cannot fill, or they test the field before splitting, so an empty field writes no
// rows.
QStringList words(const QString& text)
{
    return text.split(QLatin1Char('|'));
}

// --- built-in creatures ---

struct Creature {
    // The name also appears as a row in the GURPS table. It becomes the base name of both files
    // written for the creature, so a rename has to be made in both tables.
    const char* name;
    // Written to the terrain line, and repeated at the end of the habitat text as "Found in: ...".
    const char* terrain;
    const char* alignment;
    const char* frequency;
    const char* activity;
    const char* organization;
    const char* diet;
    const char* size;
    const char* dimensions;
    const char* treasure;
    // The most that appear at once, and the experience value, both written as plain numbers.
    int maxAppearing, experience;
    // Movement rates for ground, water, air, climbing and burrowing; zero where the creature
    // cannot move that way.
    int ground, water, air, climb, burrow;
    // Class letters for water and air movement, written as given. In every row of both tables a
    // class is given exactly where the matching rate is above zero, and left empty where it is
    // zero.
    const char* waterClass;
    const char* airClass;
    // The seven values go to pairs of sheet lines starting at the strength line, in this order. An
    // empty value, such as the Fen Wisp's and Lighthouse Ghost's strength, leaves that value line
    // blank and its modifier line unset.
    const char* abilities;  // strength, dexterity, constitution, intelligence, wisdom, charisma, aim
    // Hit dice feed three derived lines as well as their own: the melee modifier, the eight saves
    // and the magic resistance. The shield value likewise sets the shield regeneration.
    int armorClass, hitDice, hitDiceModifier, initiative, morale, attacks, shield;
    // A trailing name without its chance would be dropped, because the pairs loop needs both items
    // of a pair.
    const char* attackRows;  // name|chance|name|chance ...
    const char* specialAttacks;
    const char* specialDefenses;
    // An empty string writes no skill rows. Each triple fills three consecutive lines of one row.
    const char* skills;      // skill|points|notes ...
    const char* languages;
    // "Druid" selects the Grove school, and any other non-empty value selects the Ancestors
    // school.
    const char* spellClass;  // Druid, Shaman or empty
    // The level, parsed as an integer, picks the level block of spell rows. The middle item goes
    // to the row's first line and the spell name to the line after it.
    const char* spells;      // level|count|spell ...
    // Selects which of the drawings in creaturePicture is used for the creature's picture.
    Shape shape;
    // The body colour fills and, darkened, outlines the creature. The land colour tints the sky,
    // hill and ground behind it.
    QColor body, land;
    // The five texts each become one description section, in this order: physical, combat,
    // culture, habitat and ecology.
    const char* physical;
    const char* combat;
    const char* culture;
    const char* habitat;
    const char* ecology;
};

// Each row is written by writeCreature in table order, and each creature's name also has a row in
// kGURPSCreatures. Numbers here follow the built-in rules only; the GURPS row of the same creature
// carries its own values.
const Creature kCreatures[] = {
    {"Marsh Wolf", "Temperate marshes and fen woods", "Neutral", "Common", "Night", "Pack", "Carnivore", "Medium",
     "1.4 m long", "None", 6, 65, 18, 4, 0, 0, 0, "D", "", "14|15|13|3|12|6|10", 7, 2, 1, 3, 55, 1, 0,
     "Bite|70|Claw|30", "Pack howl", "None", "Night Watch|2|keeps watch while the pack sleeps", "", "", "",
     Shape::Beast, QColor(95, 95, 100), QColor(80, 110, 70),
     "A lean grey wolf with mud-caked legs and pale, watchful eyes.",
     "Marsh wolves circle their prey in the reeds and strike at the slowest member of a group.",
     "They know every dry path through the fen and avoid deep water when they can.",
     "Packs of four to six den on the islands of firm ground in the great marshes.",
     "They keep the hares and marsh deer in check and leave the carrion to the toads."},
    {"Cinder Toad", "Warm bogs and hot springs", "Neutral", "Uncommon", "Dusk", "Solitary", "Insectivore", "Small",
     "0.4 m long", "None", 4, 35, 6, 6, 0, 0, 0, "C", "", "6|12|14|1|10|3|12", 8, 1, 1, 5, 40, 1, 0,
     "Tongue lash|60|Ember spit|40", "Ember spit sets dry reeds alight", "Immune to fire", "", "", "", "",
     Shape::Blob, QColor(170, 70, 30), QColor(110, 90, 60),
     "A warty orange toad whose back glows like banked coals.",
     "It spits a glob of burning slime and hops back into the water.",
     "Cinder toads gather at hot springs in the cold months.",
     "They live alone along warm, muddy banks and bury themselves in ash in winter.",
     "Their spit starts small reed fires that clear the old growth each year."},
    {"Reed Stalker", "Reed beds and slow rivers", "Neutral evil", "Rare", "Night", "Solitary", "Carnivore", "Large",
     "2.6 m tall", "Incidental", 1, 270, 12, 12, 0, 6, 0, "B", "", "18|14|16|6|11|5|12", 5, 4, 2, 4, 70, 2, 0,
     "Spear thrust|50|Grab|30|Drown|20", "Pulls a grabbed victim under water", "Hidden in reeds",
     "Night Watch|3|never sleeps at night|Rope Work|1|ties its catch to the reeds", "Marsh tongue", "", "",
     Shape::Upright, QColor(90, 120, 60), QColor(70, 100, 90),
     "A thin green giant of a thing, all joints and reeds, with a fishing spear of bone.",
     "It waits motionless among the reeds and strikes from the water's edge.",
     "Stalkers speak a whispering marsh tongue and trade bones with bog trolls.",
     "Each stalker claims a stretch of river and marks it with knotted reeds.",
     "Fishermen leave offerings at the river bends to keep stalkers away from their nets."},
    {"Fen Wisp", "Mist-covered fens", "Chaotic evil", "Uncommon", "Night", "Cluster", "Fear", "Tiny", "0.2 m across",
     "Incidental", 3, 175, 0, 0, 18, 0, 0, "", "A", "|18|10|10|14|12|14", 2, 2, 0, 8, 30, 1, 2,
     "Shock|100", "Lures travellers off the path", "Nearly invisible in mist", "", "", "Shaman",
     "2|1|Spirit - Ghost Sight", Shape::Blob, QColor(190, 220, 255), QColor(60, 70, 90),
     "A floating ball of cold blue light that flickers like a lantern.",
     "Wisps lead the unwary into sinkholes and then strike with a jolt of light.",
     "They mimic voices and lamplight but have no culture of their own.",
     "Clusters of wisps drift over the deepest pools of the fen on misty nights.",
     "Wisps feed on fear; where travellers avoid the fen, they fade away."},
    {"Bog Troll", "Marshes and peat bogs", "Chaotic evil", "Rare", "Any", "Band", "Carnivore", "Large", "2.8 m tall",
     "Standard", 3, 650, 12, 6, 0, 6, 0, "D", "", "19|11|18|6|8|5|9", 4, 6, 4, 2, 80, 3, 0,
     "Claw|40|Claw|30|Bite|30", "Rends with both claws", "Regenerates 2 life a round",
     "Rope Work|1|nets of bark|Haggling|1|trades with stalkers", "Troll speech", "", "", Shape::Upright,
     QColor(80, 100, 70), QColor(70, 80, 60), "A hunched, moss-grown brute with long arms and a drooping nose.",
     "Trolls rush in, rend with both claws and only flee from fire.",
     "Bands follow the strongest troll and keep its trophies on a pole.",
     "They live in peat caves dug into the driest hummocks of the bog.",
     "Trolls eat anything that moves and most things that do not."},
    {"Willow Dryad", "Old willow groves", "Neutral good", "Very rare", "Day", "Solitary", "Sunlight and water",
     "Medium", "1.7 m tall", "Special", 1, 420, 12, 6, 0, 6, 0, "E", "", "10|15|12|14|17|18|12", 6, 3, 0, 5, 60, 1, 4,
     "Switch lash|100", "Charming song", "Steps into her willow",
     "Herb Lore|4|knows every root of the grove|Boat Handling|1|poles a willow raft", "Elven and Common", "Druid",
     "1|2|Earth - Stone Grip|1|1|Water - Clear Spring|3|1|Fire - Ember Touch|5|1|Air - Calm Wind",
     Shape::Upright, QColor(120, 160, 90), QColor(90, 130, 80),
     "A slender woman of pale wood with hair of hanging willow leaves.",
     "She avoids a fight, charming attackers or stepping into her tree.",
     "Dryads keep the old songs of the groves and teach them to druids who listen.",
     "Each dryad is bound to one great willow and never strays far from it.",
     "Her grove is a refuge for birds and beasts; felling it kills her."},
    {"Ash Hawk", "Hills and burnt forests", "Neutral", "Common", "Day", "Pair", "Carnivore", "Small", "1.2 m wingspan",
     "None", 2, 20, 3, 0, 30, 0, 0, "", "B", "6|17|10|2|14|6|16", 6, 1, 0, 7, 45, 2, 0, "Talons|60|Beak|40",
     "Dives from above", "None", "", "", "", "", Shape::Bird, QColor(110, 100, 95), QColor(150, 140, 120),
     "A grey hawk with ash-white wing tips and a sharp yellow beak.",
     "It dives at eyes and hands, then climbs out of reach.",
     "Ash hawks are trained by some hill folk to hunt hares.",
     "Pairs nest in dead trees on burnt hillsides.",
     "They follow forest fires to catch fleeing mice and beetles."},
    {"Stone Beetle", "Caves and rocky hills", "Neutral", "Common", "Any", "Swarm", "Minerals", "Medium", "1 m long",
     "Incidental", 8, 90, 6, 0, 0, 3, 3, "", "", "13|8|15|1|6|2|6", 2, 3, 0, 1, 65, 1, 0, "Mandibles|100",
     "None", "Hard shell", "", "", "", "", Shape::Insect, QColor(100, 90, 80), QColor(120, 110, 100),
     "A beetle the size of a shield with a shell like grey granite.",
     "Slow but hard to hurt; they snap at anything that blocks their tunnel.",
     "Miners follow beetle tunnels to find seams of ore.",
     "Swarms burrow through soft rock under hills and old ruins.",
     "They grind stone to sand and leave rich soil where they pass."},
    {"River Serpent", "Deep rivers and lakes", "Neutral", "Rare", "Any", "Solitary", "Carnivore", "Huge", "9 m long",
     "Incidental", 1, 975, 3, 18, 0, 0, 0, "B", "", "20|14|17|3|12|8|10", 5, 8, 0, 3, 75, 2, 0,
     "Bite|60|Constrict|40", "Capsizes small boats", "None", "Boat Handling|2|knows where boats cross", "", "", "",
     Shape::Serpent, QColor(50, 110, 100), QColor(60, 90, 140),
     "A long green serpent with a ridge of fins along its back.",
     "It rises under a boat, overturns it and takes a swimmer.",
     "Ferrymen sing to calm a serpent that follows their boat.",
     "Serpents lair in the deepest holes of a river bend.",
     "They keep the pike and eel numbers small."},
    {"Grave Hound", "Old graveyards and barrows", "Lawful evil", "Uncommon", "Night", "Pack", "Carnivore", "Medium",
     "1.5 m long", "Standard", 5, 175, 15, 0, 0, 0, 0, "", "", "15|14|15|4|12|4|10", 5, 3, 2, 4, 90, 1, 2,
     "Bite|80|Howl|20", "Howl causes fear", "Unharmed by cold", "Night Watch|3|guards the barrow", "", "", "",
     Shape::Beast, QColor(40, 40, 45), QColor(90, 90, 100),
     "A black hound with hollow eyes that glow like embers.",
     "They hold their ground to the last, guarding the dead they serve.",
     "Grave hounds obey whoever carries the barrow king's token.",
     "Packs lair in the passages of old barrows.",
     "They keep grave robbers away and nothing else."},
    {"Moss Giant", "Old forests and mountain valleys", "Chaotic neutral", "Very rare", "Day", "Solitary",
     "Omnivore", "Giant", "6 m tall", "Standard", 1, 3000, 15, 6, 0, 6, 0, "E", "", "24|8|20|8|10|7|9", 3, 10, 10, 0,
     85, 1, 6, "Club|70|Hurled rock|30", "Hurls boulders", "Moss hides it among the trees",
     "Herb Lore|2|eats the right mushrooms", "Giant", "", "", Shape::Upright, QColor(90, 120, 70),
     QColor(60, 90, 50), "A giant covered in thick green moss and small ferns, slow to wake.",
     "It swings a whole tree trunk and throws rocks at those who flee.",
     "Moss giants tell long stories and may trade them for good bread.",
     "A giant sleeps for years in one valley and wakes only to eat.",
     "Birds nest in a sleeping giant's moss."},
    {"Lantern Moth", "Forest clearings", "Neutral good", "Common", "Night", "Flock", "Nectar", "Tiny",
     "0.3 m wingspan", "None", 12, 7, 1, 0, 15, 0, 0, "", "C", "2|18|6|2|10|12|6", 8, 1, 0, 9, 20, 1, 0,
     "Dust|100", "Sleep dust", "None", "", "", "", "", Shape::Insect, QColor(240, 210, 120), QColor(50, 60, 80),
     "A pale moth whose wings glow softly at night.",
     "When frightened, a flock releases a dust that makes attackers drowsy.",
     "Travellers follow their light to find clearings safe for a camp.",
     "Flocks dance over clearings on warm summer nights.",
     "They pollinate the night-blooming flowers of the deep forest."},
    {"Hollow King", "Barrows and ruined halls", "Lawful evil", "Unique", "Night", "Solitary", "None", "Medium",
     "1.9 m tall", "Hoard", 1, 8000, 12, 0, 0, 0, 0, "", "", "17|13|16|16|15|17|12", 0, 12, 12, 3, 100, 2, 20,
     "Sword|60|Touch of frost|40", "Commands grave hounds", "Only silver harms it",
     "Haggling|4|bargains for souls|Night Watch|3|never sleeps", "Old speech and Common", "Shaman",
     "1|2|Spirit - Ancestor Voice|2|1|Spirit - Ghost Sight|4|1|Beast - Wolf Step|10|1|Spirit - Long Dream",
     Shape::Upright, QColor(200, 200, 210), QColor(40, 40, 60),
     "A tall figure in a rusted crown, its face hidden by a grey hood.",
     "The king lets its hounds fight first and strikes with a blade of frost.",
     "It remembers the old kingdom and demands tribute in its name.",
     "The Hollow King sits in the great barrow and walks the moors on moonless nights.",
     "Where it walks, the grass dies and the ravens gather."},
    // The creatures of the GURPS bestiary as the built-in rules know them, so
    // that every encounter table of the sample world meets a creature under
    // either rule system.
    {"Rock Gull", "Sea cliffs and harbours", "Neutral", "Common", "Day", "Colony", "Fish and scraps", "Small",
     "1 m wingspan", "None", 10, 15, 3, 6, 24, 0, 0, "C", "B", "4|16|9|2|12|5|13", 7, 1, 0, 6, 35, 1, 0,
     "Beak|75|Wing slap|25", "Mobs a foe in a screaming flock", "None", "", "", "", "", Shape::Bird,
     QColor(210, 210, 215), QColor(90, 120, 150), "A heavy grey gull with a hooked red beak and yellow eyes.",
     "One gull is a nuisance; a colony diving together drives off a grown man.",
     "Fishers read the gulls: where they circle, the shoals are near.",
     "Colonies nest on the ledges of the sea cliffs and on harbour roofs.",
     "They eat what the boats throw away and steal what the boats do not."},
    {"Dune Crawler", "Sand dunes", "Neutral", "Uncommon", "Night", "Solitary", "Carnivore", "Large", "3 m long",
     "Incidental", 2, 420, 9, 0, 0, 0, 6, "", "", "17|10|16|1|8|2|7", 3, 5, 2, 3, 70, 2, 0,
     "Sting|55|Mandibles|45", "Poison sting", "Sand-coloured plates", "", "", "", "", Shape::Insect,
     QColor(200, 170, 110), QColor(210, 190, 140), "A segmented crawler as long as a cart, its sting curled over its back.",
     "It waits under the sand and stings whatever walks over it.",
     "Caravans cross the dunes at noon, when the crawlers sleep deep.",
     "Each crawler keeps a stretch of dunes between two wells.",
     "Its old shells are prized by the nomads as water troughs."},
    {"Salt Crab", "Tidal flats", "Neutral", "Common", "Any", "Swarm", "Scavenger", "Small", "0.5 m across", "None", 14,
     10, 6, 9, 0, 3, 1, "C", "", "7|11|12|1|7|2|8", 4, 1, 0, 4, 30, 2, 0, "Pincer|100", "None", "Salt-crusted shell",
     "", "", "", "", Shape::Insect, QColor(235, 235, 225), QColor(160, 150, 130),
     "A white crab the size of a shield, its shell crusted with salt.",
     "A swarm surrounds anything that lies still and pinches it from all sides.",
     "Salt workers beat drums on the pans to keep the swarms away.",
     "Swarms march across the flats with every tide.",
     "They clean the flats of everything the sea leaves there."},
    {"Cliff Goat", "Mountain cliffs", "Neutral", "Common", "Day", "Herd", "Herbivore", "Medium", "1.3 m long", "None",
     8, 35, 15, 0, 0, 12, 0, "", "", "13|15|14|2|11|4|9", 7, 2, 0, 5, 40, 1, 0, "Horns|65|Hooves|35",
     "Charges to knock foes off a ledge", "Sure-footed on any rock", "Night Watch|1|one goat always watches", "", "",
     "", Shape::Beast, QColor(220, 210, 190), QColor(130, 120, 110),
     "A shaggy white goat with horns that curl twice around.",
     "A cornered buck lowers its horns and charges at the edge of a drop.",
     "Shepherds of the fells follow the herds to the high meadows.",
     "Herds graze the cliffs by day and sleep on narrow ledges.",
     "Their tracks are the only paths over the high passes."},
    {"Tide Eel", "Harbours and reefs", "Neutral", "Uncommon", "Night", "Solitary", "Carnivore", "Medium", "2 m long",
     "None", 1, 65, 0, 15, 0, 0, 0, "B", "", "12|15|13|1|10|2|11", 6, 2, 1, 6, 50, 1, 0, "Bite|100",
     "Locks its jaws and drags its prey down", "Slips out of any grip", "", "", "", "", Shape::Serpent,
     QColor(30, 35, 40), QColor(40, 80, 110), "A black eel as long as a man, its mouth full of needle teeth.",
     "It strikes from a hole in the harbour wall and does not let go.",
     "Harbour children dare each other to swim past its hole.",
     "Each eel keeps one hole for life and grows with it.",
     "It eats the rats that fall from the quays and the fish the nets miss."},
    {"Sand Lion", "Deserts and dry hills", "Neutral", "Rare", "Dusk", "Pride", "Carnivore", "Large", "2.5 m long",
     "Incidental", 5, 270, 18, 3, 0, 3, 0, "D", "", "18|16|15|3|12|6|10", 5, 4, 2, 6, 70, 3, 0,
     "Claw|35|Claw|35|Bite|30", "Pounces from hiding", "None", "Night Watch|2|one lion keeps watch", "", "", "",
     Shape::Beast, QColor(210, 180, 120), QColor(200, 170, 120),
     "A lean lion with a pale mane and a coat the colour of sand.",
     "The pride drives its prey towards a lion lying in wait.",
     "Nomads wear a sand lion's claw to show they have faced one.",
     "Prides rest in the shade of red rocks through the heat of the day.",
     "They follow the antelope from well to well."},
    {"Harbour Rat", "Harbours and towns", "Neutral", "Common", "Night", "Pack", "Omnivore", "Tiny", "0.4 m long",
     "Incidental", 20, 7, 12, 6, 0, 6, 1, "D", "", "3|17|10|2|9|2|6", 7, 1, 0, 7, 25, 1, 0, "Bite|100",
     "Spreads harbour fever", "None", "", "", "", "", Shape::Beast, QColor(110, 80, 60), QColor(90, 90, 90),
     "A brown rat as big as a cat, with a bald, scarred tail.",
     "A pack swarms over a sleeper and is gone before the lamp is lit.",
     "Every warehouse keeps a cat, and every cat has lost to these rats.",
     "Packs nest under the floors of the warehouses and in the holds of old boats.",
     "They carry the harbour fever from ship to ship."},
    {"Storm Petrel", "Open sea", "Neutral", "Uncommon", "Any", "Flock", "Fish", "Tiny", "0.4 m wingspan", "None", 16,
     10, 2, 6, 27, 0, 0, "E", "A", "2|18|8|2|13|6|12", 6, 1, 0, 8, 25, 1, 0, "Peck|100", "None",
     "Flies through storms unharmed", "", "", "", "", Shape::Bird, QColor(50, 50, 60), QColor(70, 90, 120),
     "A small sooty sea bird with a white rump and webbed feet.",
     "Petrels peck at those who climb to their burrows; otherwise they flee.",
     "Sailors call them storm birds: a flock at the mast means a storm by night.",
     "Flocks ride the wind far from land and come ashore only to nest.",
     "They feed on the small fish that the waves throw up."},
    {"Kelp Horror", "Kelp forests", "Neutral evil", "Rare", "Night", "Solitary", "Carnivore", "Huge", "7 m across",
     "Incidental", 1, 1400, 0, 9, 0, 0, 0, "C", "", "21|8|18|2|9|1|6", 4, 9, 3, 2, 85, 4, 0,
     "Frond|40|Frond|30|Maw|30", "Entangles up to four swimmers", "Looks like drifting kelp", "", "", "", "",
     Shape::Blob, QColor(60, 90, 40), QColor(30, 60, 80), "A round, toothed maw hidden in a floating mass of dark kelp.",
     "Its fronds wrap around swimmers and pull them to the maw one by one.",
     "Divers of the reef carry knives for the fronds and never dive alone.",
     "A horror anchors itself in the thickest kelp and never moves again.",
     "The kelp around it grows thick, for no fish dares to graze there."},
    {"Dust Drake", "Badlands", "Chaotic neutral", "Very rare", "Day", "Solitary", "Carnivore", "Large", "4 m long",
     "Hoard", 1, 1200, 15, 0, 0, 6, 3, "", "", "19|13|17|7|12|9|11", 3, 7, 0, 5, 80, 3, 4,
     "Bite|45|Claw|35|Dust breath|20", "Breath of blinding dust", "Scales turn arrows",
     "Haggling|1|trades shiny stones for its life", "Drake speech", "", "", Shape::Serpent, QColor(160, 110, 70),
     QColor(180, 140, 100), "A wingless red-brown dragon with a crest of spines.",
     "It blinds a group with its breath and picks them off one by one.",
     "Drakes hoard bright stones and will bargain to keep them.",
     "A drake lairs in a dry gully of the badlands.",
     "It hunts goats for a day's walk around its lair."},
    {"Lighthouse Ghost", "Ruined lighthouses", "Lawful neutral", "Unique", "Night", "Solitary", "None", "Medium",
     "1.8 m tall", "Special", 1, 1800, 9, 0, 9, 0, 0, "", "C", "|12|10|13|16|14|10", 2, 6, 0, 5, 100, 1, 10,
     "Chill touch|100", "A wail that drives sailors onto the rocks", "Only fire and silver touch it",
     "Night Watch|4|keeps the light on stormy nights|Rope Work|2|still coils the old ropes", "Old harbour tongue",
     "Shaman", "1|1|Spirit - Ancestor Voice|2|1|Spirit - Ghost Sight", Shape::Upright, QColor(220, 225, 235),
     QColor(40, 50, 80), "The grey shape of an old keeper in an oilskin coat, a dark lantern in his hand.",
     "It fights only in its tower, touching intruders with hands of cold sea water.",
     "It asks every visitor for lamp oil and remembers who brought none.",
     "It climbs the stairs of the ruined lighthouse every stormy night.",
     "Ships that see its lantern keep off the rocks; those that do not, founder."},
    {"Sea Hag", "Rocky coasts", "Chaotic evil", "Rare", "Night", "Coven", "Omnivore", "Medium", "1.6 m tall",
     "Standard", 3, 650, 9, 12, 0, 6, 0, "C", "", "14|12|13|13|15|5|10", 5, 5, 1, 4, 60, 2, 2,
     "Claw|55|Evil eye|45", "Curses from afar", "Breathes water",
     "Herb Lore|3|brews from seaweed|Haggling|2|sells curses by the jar", "Common and the drowned tongue", "Druid",
     "1|1|Water - Clear Spring|3|1|Fire - Ember Touch", Shape::Upright, QColor(90, 130, 100), QColor(70, 90, 100),
     "A stooped crone with green skin, webbed hands and hair like wet seaweed.",
     "A coven curses from the water's edge and claws those who wade in.",
     "Hags sell charms to fishers and collect the price years later.",
     "Covens of three live in sea caves that the tide fills twice a day.",
     "They keep crabs as servants and gulls as spies."},
};

// Fills one sheet Record line by line through the creaturefile line constants and row helpers.
// Some lines are copied from the row, some are fixed and some are derived from hit dice, abilities
// or shield. It then writes the sheet text and a JPEG picture, under the same base name, to the
// built-in rules' creature folder.
void writeCreature(const SampleFolder& out, const Creature& c)
{
    using namespace creaturefile;
    Record r;
    // set stores a text value at a numbered sheet line. The constants and row helpers turn field
    // names and row numbers into those line numbers, so arithmetic such as Strength + 2 * i relies
    // on how those constants are laid out.
    auto set = [&](int line, const QString& v) { r.setValue(line, v); };
    // num writes integers in decimal. The fixed lines that follow give every creature phasing 0,
    // vision 12 and hearing 10. Smell is 14 for beast-shaped creatures and 8 for all others, so
    // the drawing shape also decides a sheet value.
    auto num = [](int v) { return QString::number(v); };
    set(Name, c.name);
    set(ClimateTerrain, c.terrain);
    set(Alignment, c.alignment);
    set(Frequency, c.frequency);
    set(ActivityCycle, c.activity);
    set(Organization, c.organization);
    set(Diet, c.diet);
    set(MaxAppearing, num(c.maxAppearing));
    set(Size, c.size);
    set(Dimensions, c.dimensions);
    set(ExperienceValue, num(c.experience));
    set(TreasureType, c.treasure);
    set(MovementGround, num(c.ground));
    set(MovementWater, num(c.water));
    set(MovementWaterClass, c.waterClass);
    set(MovementAir, num(c.air));
    set(MovementAirClass, c.airClass);
    set(MovementClimb, num(c.climb));
    set(MovementBurrow, num(c.burrow));
    set(MovementPhasing, "0");
    set(Vision, "12");
    set(Hearing, "10");
    set(Smell, c.shape == Shape::Beast ? "14" : "8");
    // Each ability takes a value line and a modifier line, and the next ability starts two lines
    // further on. For Marsh Wolf ("14|15|13|3|12|6|10"), strength 14 goes to Strength and
    // dexterity 15 to Strength + 2.
    const QStringList abilities = words(c.abilities);
    for (int i = 0; i < abilities.size(); ++i) {
        set(Strength + 2 * i, abilities.at(i));
        // The modifier is 1 for a value of 16 or more and 0 below. Reed Stalker's strength 18
        // gives 1, and Marsh Wolf's 14 gives 0. An empty value gets no modifier line at all,
        // rather than a 0.
        if (!abilities.at(i).isEmpty()) set(StrengthModifier + 2 * i, abilities.at(i).toInt() >= 16 ? "1" : "0");
    }
    set(ArmorClass, num(c.armorClass));
    set(HitDice, num(c.hitDice));
    set(HitDiceModifier, num(c.hitDiceModifier));
    set(Initiative, num(c.initiative));
    set(Morale, num(c.morale));
    set(Attacks, num(c.attacks));
    set(MeleeModifier, num(c.hitDice / 3));
    set(RangedModifier, "0");
    set(ShieldPoints, num(c.shield));
    set(ShieldRegeneration, num(c.shield / 4));
    // The melee modifier set above is hit dice divided by 3, rounded down: Bog Troll's 6 gives 2
    // and Marsh Wolf's 2 gives 0. Shield regeneration is shield divided by 4: the Hollow King's 20
    // gives 5 and the Fen Wisp's 2 gives 0.
    const QStringList attacks = words(c.attackRows);
    // Attack rows are numbered from 1, each holding a name line and a chance line just below it.
    // "Spear thrust|50|Grab|30|Drown|20" fills rows 1 to 3, starting with Spear thrust / 50.
    for (int i = 0; i + 1 < attacks.size(); i += 2) {
        set(attackRowLine(i / 2 + 1), attacks.at(i));
        set(attackRowLine(i / 2 + 1) + 1, attacks.at(i + 1));
    }
    // Eight save lines starting at SaveReflex. Each is 16 minus half the hit dice (rounded down)
    // minus a repeating 0, 1, 2 step. With 4 hit dice they read 14, 13, 12, 14, 13, 12, 14, 13;
    // the Hollow King's 12 hit dice give 10, 9, 8, 10, 9, 8, 10, 9.
    for (int i = 0; i < 8; ++i) set(SaveReflex + i, num(16 - c.hitDice / 2 - (i % 3)));
    set(SpecialAttacks, c.specialAttacks);
    set(SpecialDefenses, c.specialDefenses);
    // Testing the first character skips creatures with no skills before any splitting or row
    // lookup.
    if (*c.skills) {
        const QStringList skills = words(c.skills);
        // Each skill|points|notes triple fills three consecutive lines of one skill row. Reed
        // Stalker writes Night Watch / 3 / its note to row 1 and Rope Work / 1 / its note to row
        // 2.
        for (int i = 0; i + 2 < skills.size(); i += 3)
            for (int k = 0; k < 3; ++k) set(skillRowLine(i / 3 + 1) + k, skills.at(i + k));
    }
    set(Languages, c.languages);
    set(SpellClass, c.spellClass);
    // The school and the four magic lines are written only for creatures with a spell class. Magic
    // resistance is five times the hit dice: Willow Dryad's 3 gives 15 and the Hollow King's 12
    // gives 60.
    if (*c.spellClass) {
        set(School, QString(c.spellClass) == QLatin1String("Druid") ? "Grove" : "Ancestors");
        set(QiPoints, "0");
        set(PsyonicPoints, "0");
        set(MagicResistance, num(c.hitDice * 5));
        set(PsyonicResistance, "0");
    }
    // Spell rows are written whenever the spells field is non-empty, independently of the spell
    // class check above.
    if (*c.spells) {
        const QStringList spells = words(c.spells);
        // Counts the rows already used at each level, so spells sharing a level fill rows 1, 2,
        // ... of that level's block in table order.
        QMap<int, int> rowOfLevel;
        for (int i = 0; i + 2 < spells.size(); i += 3) {
            // A level that does not parse as a number becomes 0.
            const int level = spells.at(i).toInt();
            // operator[] inserts 0 for a level seen for the first time, so the first spell of a
            // level gets row 1. Willow Dryad's list puts Stone Grip and Clear Spring at level 1,
            // rows 1 and 2, then one spell each at level 3 row 1 and level 5 row 1.
            const int row = ++rowOfLevel[level];
            set(spellRowLine(level, row), spells.at(i + 1));
            set(spellRowLine(level, row) + 1, spells.at(i + 2));
        }
    }
    // One immortal row is written only for the creature named exactly "Willow Dryad": "1" on its
    // first line and the spell name on the next. Renaming that creature drops this row.
    if (QString(c.name) == QLatin1String("Willow Dryad")) {
        set(immortalRowLine(1), "1");
        set(immortalRowLine(1) + 1, "Earth - Mountain Heart");
    }
    // Each description section is a list of text lines; here each section gets its creature's
    // single line of text.
    r.sections[PhysicalDescription] = {c.physical};
    r.sections[CombatDescription] = {c.combat};
    r.sections[CultureDescription] = {c.culture};
    // The habitat section gets a blank line and then "Found in: " plus the terrain. Marsh Wolf's
    // ends with "Found in: Temperate marshes and fen woods." The GURPS writer adds the same line
    // to the ecology section instead.
    r.sections[HabitatSocietyDescription] = {c.habitat, QString(), QStringLiteral("Found in: ") + c.terrain + "."};
    r.sections[EcologyDescription] = {c.ecology};
    // The creature name is used directly as the file name, spaces included, so Marsh Wolf is
    // written as "Data/Tavorin/Creatures/Marsh Wolf.mon".
    out.text(QStringLiteral("Data/Tavorin/Creatures/") + c.name + ".mon", r.toLines());
    // The picture takes the same base name with .jpg, so the sheet and its image sit side by side
    // in one folder.
    out.bytes(QStringLiteral("Data/Tavorin/Creatures/") + c.name + ".jpg",
              plat::encodeJpeg(creaturePicture(c.shape, c.body, c.land)));
}

// --- GURPS creatures ---

struct GURPSCreature {
    // The same name as the creature's row in kCreatures. It is also the base name of the GURPS
    // sheet and picture.
    const char* name;
    const char* terrain;
    const char* frequency;
    const char* activity;
    const char* organization;
    const char* diet;
    // The most that appear at once, written as a plain number.
    int maxAppearing;
    const char* size;
    // A short appearance line written to its own sheet line, separate from the physical
    // description text below.
    const char* appearance;
    // Hit points, fatigue, speed and move, each written as a number.
    int hp, fatigue, speed, move;
    // Movement rates in the same order as in the built-in table; the class letters that follow are
    // given only where the matching rate is above zero.
    int ground, water, air, climb, burrow;
    const char* waterClass;
    const char* airClass;
    // Six values, written in this order to pairs of lines starting at Strength. Their modifier
    // lines are always "0".
    const char* attributes;  // strength, dexterity, intelligence, health, will, perception
    // Damage is written as dice text exactly as given, such as "1d-4" or "3d+1".
    const char* thrust;
    const char* swing;
    // Damage resistance, parry, block and dodge, each written as a number.
    int dr, parry, block, dodge;
    // name|chance pairs, one pair per attack row, as in the built-in table.
    const char* attackRows;
    const char* specialAttacks;
    const char* specialDefenses;
    // Each pair fills a name line, a points line and an emptied notes line of one row.
    // Disadvantage points are negative, such as "Bad Temper|-10".
    const char* advantages;     // name|points ...
    const char* disadvantages;  // name|points ...
    const char* skills;         // name|points ...
    // Written as given; empty for creatures without magic.
    const char* spellClass;
    // "Light|Glow Stone|Mirror Image;Mind|Calm Voice" gives college 1 Light with two spells and
    // college 2 Mind with one.
    const char* colleges;       // college|spell|spell ... per block, blocks split by ';'
    Shape shape;
    QColor body, land;
    const char* physical;
    const char* combat;
    const char* culture;
    const char* habitat;
    const char* ecology;
};

// Written row by row by writeGURPSCreature. Every name here also has a row in kCreatures, and the
// two rows of a creature carry separate numbers for each rule system.
const GURPSCreature kGURPSCreatures[] = {
    {"Rock Gull", "Sea cliffs", "Common", "Day", "Colony", "Fish", 8, "Small", "A grey gull with a red beak", 6, 10, 6,
     7, 1, 2, 14, 0, 0, "D", "B", "5|13|4|11|10|13", "1d-4", "1d-3", 0, 0, 0, 9, "Peck|80|Wing buffet|20",
     "Dives at eyes", "None", "Acute Hearing|2|Night Vision|1", "Curious|-5", "Tracking|2", "", "", Shape::Bird,
     QColor(210, 210, 215), QColor(90, 120, 150), "A big grey gull with a heavy red beak.",
     "Gulls mob intruders near their nests, diving from all sides.",
     "Colonies scream warnings to each other and chase off hawks together.",
     "Thousands nest on the ledges of the salt cliffs every spring.",
     "They steal from fishing boats and clean the beaches of dead fish."},
    {"Dune Crawler", "Sand dunes", "Uncommon", "Night", "Solitary", "Carnivore", 2, "Large",
     "A sand-coloured insect the size of a cart", 20, 12, 5, 5, 5, 0, 0, 0, 4, "", "", "16|10|3|13|10|11", "1d+1",
     "2d", 3, 0, 0, 7, "Mandibles|50|Sting|50", "Poison sting", "Hard carapace", "High Pain Threshold|10", "Bad Sight|-25",
     "Tracking|1", "", "", Shape::Insect, QColor(200, 170, 110), QColor(210, 190, 140),
     "A long segmented crawler with a curled sting and plates the colour of sand.",
     "It bursts from the sand under its prey and stings.",
     "Caravan guides read crawler tracks to find a safe road.",
     "Crawlers bury themselves in the dunes through the heat of the day.",
     "They hunt the lizards and foxes of the dunes."},
    {"Salt Crab", "Tidal flats", "Common", "Any", "Swarm", "Scavenger", 10, "Small", "A white crab crusted with salt", 5,
     10, 5, 4, 4, 6, 0, 2, 1, "C", "", "6|10|2|12|9|10", "1d-3", "1d-2", 2, 0, 0, 7, "Pinch|100", "None", "Shell",
     "Fit|5", "", "Climbing|1", "", "", Shape::Insect, QColor(235, 235, 225), QColor(160, 150, 130),
     "A crab with a pale shell crusted in salt crystals.",
     "A single crab is no danger; a swarm can strip a fallen traveller.",
     "Salt workers shoo them from the pans with brooms.",
     "Swarms follow the tide in and out across the flats.",
     "They eat whatever the sea leaves behind."},
    {"Cliff Goat", "Mountain cliffs", "Common", "Day", "Herd", "Herbivore", 6, "Medium", "A shaggy goat with curled horns",
     11, 11, 6, 8, 8, 0, 0, 8, 0, "", "", "12|12|3|12|11|12", "1d-1", "1d+1", 0, 0, 0, 8, "Butt|70|Kick|30",
     "Charge", "Sure-footed", "Fit|5|Ambidexterity|5", "Impulsiveness|-10", "Climbing|4|Running|2", "", "",
     Shape::Beast, QColor(220, 210, 190), QColor(130, 120, 110), "A white goat with long shaggy hair and curled horns.",
     "Cornered goats charge and try to knock foes off the ledge.",
     "Herders follow the goats to find mountain passes.",
     "Herds graze the high meadows and sleep on the cliffs.",
     "Their droppings feed the alpine flowers."},
    {"Tide Eel", "Harbours and reefs", "Uncommon", "Night", "Solitary", "Carnivore", 1, "Medium", "A long black eel",
     12, 11, 6, 0, 0, 9, 0, 0, 0, "B", "", "11|13|2|12|10|11", "1d-1", "1d", 1, 0, 0, 8, "Bite|100",
     "Holds on once it bites", "Slippery", "Night Vision|3", "Bad Temper|-10", "", "", "", Shape::Serpent,
     QColor(30, 35, 40), QColor(40, 80, 110), "A black eel as long as a man, with needle teeth.",
     "It bites and holds, dragging its prey down among the rocks.",
     "Fishers of the harbour never swim at night because of them.",
     "Each eel keeps a hole under the harbour wall.",
     "They eat the rats that fall from the quays."},
    {"Sand Lion", "Deserts and dry hills", "Rare", "Dusk", "Pride", "Carnivore", 4, "Large", "A pale maned lion", 18,
     13, 6, 8, 8, 0, 0, 2, 0, "", "", "17|13|4|13|12|12", "1d+2", "3d", 1, 0, 0, 9, "Claw|60|Bite|40", "Pounce",
     "None", "Combat Reflexes|15|Danger Sense|15", "Overconfidence|-5", "Running|3|Tracking|3", "", "",
     Shape::Beast, QColor(210, 180, 120), QColor(200, 170, 120), "A lion with a pale mane and sand-coloured coat.",
     "Lions stalk in a wide ring and pounce together.",
     "Nomads paint the sand lion on their shields for courage.",
     "Prides rest in the shade of rocks by day.",
     "They follow the antelope herds across the dry hills."},
    {"Harbour Rat", "Harbours and towns", "Common", "Night", "Pack", "Omnivore", 12, "Tiny", "A large brown rat", 3,
     10, 6, 6, 6, 3, 0, 3, 1, "D", "", "3|14|3|13|9|12", "1d-5", "1d-4", 0, 0, 0, 9, "Bite|100", "Disease",
     "Hard to hit", "Night Vision|2", "Greed|-15", "Climbing|2", "", "", Shape::Beast, QColor(110, 80, 60),
     QColor(90, 90, 90), "A fat brown rat with a scarred tail.", "Rats swarm over a sleeper and flee from light.",
     "Rat catchers know every nest in the harbour.", "Packs live under the warehouses of the docks.",
     "They spread sickness and eat the grain stores."},
    {"Storm Petrel", "Open sea", "Uncommon", "Any", "Flock", "Fish", 10, "Tiny", "A small dark sea bird", 4, 10, 7, 1,
     1, 2, 16, 0, 0, "E", "A", "3|14|4|12|10|13", "1d-5", "1d-4", 0, 0, 0, 10, "Peck|100", "None",
     "Flies through storms", "Danger Sense|15|Luck|15", "Unlucky|-10", "", "", "", Shape::Bird, QColor(50, 50, 60),
     QColor(70, 90, 120), "A small sooty bird with a white rump.",
     "Petrels harry sailors who harm their nests.",
     "Sailors say a flock of petrels brings a storm within a day.",
     "Flocks ride the wind far out at sea.",
     "They feed on the small fish that storms drive to the surface."},
    {"Kelp Horror", "Kelp forests", "Rare", "Night", "Solitary", "Carnivore", 1, "Huge",
     "A tangle of kelp around a great mouth", 35, 12, 4, 0, 0, 5, 0, 0, 0, "C", "", "19|9|3|14|12|10", "2d-1", "3d+1",
     4, 0, 0, 6, "Tentacle|70|Bite|30", "Entangles", "Looks like kelp", "High Pain Threshold|10", "Lame|-15", "", "", "",
     Shape::Blob, QColor(60, 90, 40), QColor(30, 60, 80), "A mass of dark kelp hiding a round, toothed mouth.",
     "It wraps swimmers in its fronds and pulls them in.",
     "Divers tie bells to their ropes to warn each other.",
     "Each horror anchors itself in the middle of a kelp forest.",
     "Fish avoid its forest, so the kelp grows thick."},
    {"Dust Drake", "Badlands", "Very rare", "Day", "Solitary", "Carnivore", 1, "Large", "A small wingless dragon", 26,
     14, 6, 7, 7, 0, 0, 3, 2, "", "", "18|12|6|14|13|12", "1d+1", "3d-1", 3, 0, 0, 8, "Bite|50|Claw|30|Dust breath|20",
     "Blinding dust breath", "Scales", "Combat Reflexes|15", "Bad Temper|-10|Greed|-15", "Tracking|2", "Court Magic",
     "Light|Glow Stone|Mirror Image;Mind|Calm Voice", Shape::Serpent, QColor(160, 110, 70),
     QColor(180, 140, 100), "A long red-brown lizard with a crest of spines.",
     "It blinds foes with a cloud of dust and bites through armour.",
     "Drakes collect shiny stones and guard them fiercely.",
     "A drake lairs in a dry gully and hunts for a day's walk around it.",
     "It eats goats and the occasional careless traveller."},
    {"Lighthouse Ghost", "Ruined lighthouses", "Unique", "Night", "Solitary", "None", 1, "Medium",
     "A pale keeper with a lantern", 10, 14, 5, 5, 5, 0, 0, 0, 0, "", "", "8|10|12|10|15|14", "1d-2", "1d-1", 0, 0, 0,
     8, "Chill touch|100", "Frightening wail", "Insubstantial", "Patron|10|Language Talent|10",
     "Code of Honor|-10|Enemy|-20", "Fast-Talk|3", "Hedge Magic", "Fire|Warm Hands|Spark;Plant|Quick Sprout",
     Shape::Upright, QColor(220, 225, 235), QColor(40, 50, 80), "The faint figure of an old keeper holding a dark lantern.",
     "It wails and touches with icy hands when its lighthouse is disturbed.",
     "It speaks the old harbour tongue and asks every visitor for oil.",
     "The ghost walks the stairs of the ruined lighthouse on stormy nights.",
     "Ships that see its lantern keep off the rocks."},
    {"Sea Hag", "Rocky coasts", "Rare", "Night", "Coven", "Omnivore", 3, "Medium", "A hunched crone with green skin",
     14, 13, 5, 5, 5, 6, 0, 3, 0, "C", "", "13|11|12|12|14|12", "1d", "2d-1", 1, 9, 0, 8, "Claw|70|Curse|30",
     "Evil eye", "Water breathing", "Animal Empathy|5|Wealth|10", "Cowardice|-10|Hard of Hearing|-10",
     "Herbalism|3|Boating|2", "Hedge Magic", "Plant|Quick Sprout", Shape::Upright, QColor(90, 130, 100),
     QColor(70, 90, 100), "A stooped crone with green skin and seaweed hair.",
     "Hags curse from a distance and claw those who come close.",
     "A coven trades charms and curses with desperate fishers.",
     "Covens of three live in sea caves below the cliffs.",
     "They keep crabs and eels as pets and spies."},
    // The creatures of the built-in bestiary as GURPS knows them: the town's
    // watch and the encounter tables of the sample world name them.
    {"Marsh Wolf", "Fens and marsh woods", "Common", "Night", "Pack", "Carnivore", 6, "Medium",
     "A grey wolf with mud-caked legs", 11, 12, 6, 9, 9, 2, 0, 0, 0, "D", "", "11|13|4|12|11|14", "1d-1", "1d+1", 1, 0,
     0, 9, "Bite|75|Trip|25", "Two wolves flank one foe", "None", "Acute Hearing|4|Night Vision|2", "Bad Temper|-10",
     "Tracking|4|Running|2", "", "", Shape::Beast, QColor(95, 95, 100), QColor(80, 110, 70),
     "A rangy grey wolf, its legs black with fen mud to the knee.",
     "The pack runs alongside a group, then one wolf trips the straggler.",
     "Fen villagers hang wolf tails on their doors to show the pack has been paid.",
     "Packs den on the dry islands of the marsh and hunt the causeways.",
     "Without them the marsh deer would strip the reed beds bare."},
    {"Cinder Toad", "Warm bogs and hot springs", "Uncommon", "Dusk", "Solitary", "Insectivore", 3, "Small",
     "An orange toad glowing like coals", 5, 11, 5, 3, 3, 4, 0, 0, 1, "C", "", "4|11|2|11|9|10", "1d-5", "1d-4", 2, 0,
     0, 8, "Ember spit|55|Tongue lash|45", "Its spit sets dry reeds alight", "Unharmed by fire",
     "High Pain Threshold|10", "Cowardice|-10", "", "", "", Shape::Blob, QColor(170, 70, 30), QColor(110, 90, 60),
     "A fat toad whose warty back glows orange in the dusk.",
     "It spits a burning glob, then hops into the nearest water.",
     "Bog folk keep one in a clay pot to light their fires.",
     "It lives alone on the warm banks of the springs and sleeps in ash through the winter.",
     "The small fires it starts clear the old reeds every year."},
    {"Reed Stalker", "Reed beds and slow rivers", "Rare", "Night", "Solitary", "Carnivore", 1, "Large",
     "A thin green giant with a bone spear", 17, 13, 6, 6, 6, 7, 0, 3, 0, "B", "", "17|12|7|13|11|13", "1d+2", "3d-1", 2,
     9, 0, 9, "Spear thrust|55|Grab|25|Drown|20", "Drags a grabbed foe under water", "Unseen among the reeds",
     "Night Vision|5|Danger Sense|15", "Greed|-15", "Tracking|4|Boating|2", "", "", Shape::Upright,
     QColor(90, 120, 60), QColor(70, 100, 90), "A stooping figure of knotted reeds, taller than two men, with a bone spear.",
     "It stands still as a reed until its prey is within reach of the spear.",
     "Stalkers whisper to each other across the water and trade in bones.",
     "Each one claims a bend of the river and ties knots in the reeds at its edges.",
     "Fishers leave a share of the catch at the bend to keep their nets whole."},
    {"Fen Wisp", "Mist-covered fens", "Uncommon", "Night", "Cluster", "Fear", 4, "Tiny", "A floating ball of cold light",
     4, 12, 7, 10, 0, 0, 10, 0, 0, "", "A", "2|15|8|12|13|14", "1d-6", "1d-5", 0, 0, 0, 11, "Shock|100",
     "Leads travellers into sinkholes", "Hard to see in mist", "Danger Sense|15|Luck|15", "Curious|-5", "",
     "Court Magic", "Light|Glow Stone|Mirror Image", Shape::Blob, QColor(190, 220, 255), QColor(60, 70, 90),
     "A ball of pale blue light the size of a fist, drifting at head height.",
     "Wisps lure a traveller off the path and strike when the mud holds him fast.",
     "They copy lamplight and voices but make nothing of their own.",
     "Clusters drift over the deep pools of the fen on misty nights.",
     "They feed on fear and fade where no one walks the fen."},
    {"Bog Troll", "Marshes and peat bogs", "Rare", "Any", "Band", "Carnivore", 3, "Large", "A hunched, moss-grown brute",
     22, 14, 5, 6, 6, 3, 0, 3, 0, "D", "", "20|11|7|14|10|11", "2d-1", "3d+2", 3, 0, 0, 8,
     "Claw|45|Claw|30|Bite|25", "Rends with both claws", "Regrows a lost limb in a week",
     "High Pain Threshold|10|Fit|5", "Bad Temper|-10|Greed|-15", "Climbing|1", "", "", Shape::Upright,
     QColor(80, 100, 70), QColor(70, 80, 60), "A troll half again as tall as a man, green with moss, its nose drooping to its chin.",
     "It rushes in and tears with both claws; fire alone makes it turn.",
     "A band follows its biggest troll and carries its trophies on a pole.",
     "Bands dig caves into the dry hummocks of the peat bogs.",
     "Trolls eat anything that moves, and the bog is quieter for them."},
    {"Willow Dryad", "Old willow groves", "Very rare", "Day", "Solitary", "Sunlight and water", 1, "Medium",
     "A woman of pale wood with willow hair", 10, 13, 6, 5, 5, 2, 0, 4, 0, "E", "", "9|13|13|12|15|14", "1d-2", "1d-1",
     2, 0, 0, 9, "Switch lash|100", "A song that charms the listener", "Steps into her willow",
     "Animal Empathy|5|Patron|10", "Code of Honor|-10|Enemy|-20", "Herbalism|6|Boating|1", "Hedge Magic",
     "Plant|Quick Sprout;Fire|Warm Hands", Shape::Upright, QColor(120, 160, 90), QColor(90, 130, 80),
     "A slender figure of smooth pale wood; long willow leaves hang where her hair should be.",
     "She sings an attacker still, or steps into her tree and is gone.",
     "Dryads remember the grove's songs and teach them to those who sit and listen.",
     "Each is bound to one great willow by the water.",
     "Birds and beasts shelter in her grove; cutting the willow ends her."},
    {"Ash Hawk", "Hills and burnt forests", "Common", "Day", "Pair", "Carnivore", 2, "Small",
     "A grey hawk with ash-white wing tips", 5, 11, 7, 3, 1, 0, 18, 0, 0, "", "B", "4|14|4|11|11|15", "1d-5", "1d-4", 0, 0,
     0, 10, "Talons|65|Beak|35", "Dives from above", "None", "Danger Sense|15", "Impulsiveness|-10", "Tracking|3", "",
     "", Shape::Bird, QColor(110, 100, 95), QColor(150, 140, 120),
     "A grey hawk whose wing tips look dipped in ash.",
     "It stoops at eyes and hands and is out of reach before a blade comes up.",
     "Hill folk raise the chicks to hunt hares for them.",
     "Pairs nest in dead trees on burnt slopes.",
     "They follow forest fires for the mice and beetles that flee."},
    {"Stone Beetle", "Caves and rocky hills", "Common", "Any", "Swarm", "Minerals", 8, "Medium",
     "A shield-sized beetle with a granite shell", 14, 13, 4, 3, 3, 0, 0, 2, 2, "", "", "14|9|2|13|10|9", "1d", "2d", 6, 0,
     0, 7, "Mandibles|100", "None", "Stone-hard shell", "High Pain Threshold|10", "Bad Sight|-25", "Climbing|1", "", "",
     Shape::Insect, QColor(100, 90, 80), QColor(120, 110, 100),
     "A slow beetle as wide as a shield, its shell grey and speckled like granite.",
     "Blades skid off its shell; it snaps at whatever stands in its tunnel.",
     "Miners follow the swarms to find soft seams of ore.",
     "Swarms tunnel through the soft rock under hills and old walls.",
     "They grind stone to sand and leave good soil behind them."},
    {"River Serpent", "Deep rivers and lakes", "Rare", "Any", "Solitary", "Carnivore", 1, "Huge",
     "A green serpent nine metres long", 30, 14, 6, 8, 2, 10, 0, 0, 0, "B", "", "22|12|3|14|11|12", "2d", "4d", 3, 0, 0,
     9, "Bite|55|Coil|45", "Overturns small boats", "None", "Night Vision|3", "Bad Temper|-10", "", "", "",
     Shape::Serpent, QColor(50, 110, 100), QColor(60, 90, 140),
     "A green-black serpent with a ridge of fins the length of its back.",
     "It lifts a boat from below and takes whoever falls into the water.",
     "Ferrymen sing the old river songs to keep it sleeping.",
     "It lairs in the deepest hole of a river bend.",
     "Pike and eels are few where a serpent lives."},
    {"Grave Hound", "Old graveyards and barrows", "Uncommon", "Night", "Pack", "Carnivore", 5, "Medium",
     "A black hound with ember eyes", 13, 14, 6, 8, 8, 0, 0, 0, 0, "", "", "13|13|4|14|14|13", "1d", "2d-1", 1, 0, 0, 9,
     "Bite|85|Howl|15", "A howl that shakes the bravest", "Unharmed by cold", "Night Vision|5|Combat Reflexes|15",
     "Code of Honor|-10", "Tracking|4", "", "", Shape::Beast, QColor(40, 40, 45), QColor(90, 90, 100),
     "A lean black hound whose eyes glow like embers in the dark.",
     "Grave hounds never retreat from the dead they guard.",
     "They obey whoever carries the token of the barrow king.",
     "Packs lair in the passages of the old barrows.",
     "They keep the grave robbers out and let everything else be."},
    {"Moss Giant", "Old forests and mountain valleys", "Very rare", "Day", "Solitary", "Omnivore", 1, "Giant",
     "A giant grown over with moss and ferns", 35, 16, 5, 8, 8, 4, 0, 2, 0, "E", "", "28|9|8|15|12|10", "3d", "5d+2", 4,
     8, 0, 8, "Club|65|Hurled rock|35", "Hurls boulders", "Looks like a mossy hill when it sleeps",
     "High Pain Threshold|10|Fit|5", "Hard of Hearing|-10|Overconfidence|-5", "Herbalism|2", "", "", Shape::Upright,
     QColor(90, 120, 70), QColor(60, 90, 50), "A giant three times a man's height, green with moss, ferns growing on its shoulders.",
     "It swings a young tree as a club and throws rocks after those who run.",
     "A giant will trade a long story for a loaf of good bread.",
     "It sleeps for years in one valley and wakes only when hungry.",
     "Birds nest in its moss while it sleeps."},
    {"Lantern Moth", "Forest clearings", "Common", "Night", "Flock", "Nectar", 12, "Tiny",
     "A pale moth whose wings glow", 2, 10, 6, 1, 1, 0, 12, 0, 0, "", "C", "1|13|2|10|8|12", "1d-6", "1d-6", 0, 0, 0, 10,
     "Sleep dust|100", "Dust that makes attackers drowsy", "None", "Night Vision|3", "Curious|-5", "", "", "",
     Shape::Insect, QColor(240, 210, 120), QColor(50, 60, 80),
     "A moth as wide as a hand whose pale wings glow softly at night.",
     "A frightened flock shakes off a dust that sends attackers to sleep.",
     "Travellers follow the moths to clearings safe for a camp.",
     "Flocks dance over the clearings on warm summer nights.",
     "They carry the pollen of the night-blooming flowers."},
    {"Hollow King", "Barrows and ruined halls", "Unique", "Night", "Solitary", "None", 1, "Medium",
     "A tall figure in a rusted crown", 18, 16, 7, 6, 6, 0, 0, 0, 0, "", "", "15|14|14|14|17|15", "1d+1", "2d+1", 5, 11, 0,
     10, "Sword|65|Touch of frost|35", "Commands grave hounds", "Only silver harms it",
     "Combat Reflexes|15|Language Talent|10|Wealth|10", "Code of Honor|-10|Enemy|-20|Overconfidence|-5",
     "Fast-Talk|6", "Court Magic", "Mind|Calm Voice;Light|Mirror Image|Glow Stone", Shape::Upright,
     QColor(200, 200, 210), QColor(40, 40, 60), "A tall hooded figure in a crown of rusted iron; no face shows under the hood.",
     "It lets its hounds fight first, then strikes with a blade that frosts the air.",
     "It speaks of the old kingdom as if it still stood and demands its tribute.",
     "It sits in the great barrow and walks the moors on moonless nights.",
     "Grass dies where it walks, and the ravens follow."},
};

// Builds the GURPS sheet in the same way as writeCreature, but through the gurpscreaturefile line
// constants and row helpers. Nothing is derived here: every numeric line is copied from the row or
// fixed. It writes the sheet and picture under the GURPS creature folder.
void writeGURPSCreature(const SampleFolder& out, const GURPSCreature& c)
{
    using namespace gurpscreaturefile;
    Record r;
    auto set = [&](int line, const QString& v) { r.setValue(line, v); };
    auto num = [](int v) { return QString::number(v); };
    set(Name, c.name);
    set(ClimateTerrain, c.terrain);
    set(Frequency, c.frequency);
    set(ActivityCycle, c.activity);
    set(Organization, c.organization);
    set(Diet, c.diet);
    set(MaxAppearing, num(c.maxAppearing));
    set(Size, c.size);
    set(Appearance, c.appearance);
    set(HitPoints, num(c.hp));
    set(Fatigue, num(c.fatigue));
    set(Speed, num(c.speed));
    set(Move, num(c.move));
    set(MovementGround, num(c.ground));
    set(MovementWater, num(c.water));
    set(MovementWaterClass, c.waterClass);
    set(MovementAir, num(c.air));
    set(MovementAirClass, c.airClass);
    set(MovementClimb, num(c.climb));
    set(MovementBurrow, num(c.burrow));
    set(MovementPhasing, "0");
    // Every attribute gets its value line and a modifier line of "0", whatever its value. Unlike
    // the built-in sheet, high values get no modifier.
    const QStringList attributes = words(c.attributes);
    for (int i = 0; i < attributes.size(); ++i) {
        set(Strength + 2 * i, attributes.at(i));
        set(StrengthModifier + 2 * i, "0");
    }
    set(ThrustingDamage, c.thrust);
    set(SwingingDamage, c.swing);
    set(DamageResistance, num(c.dr));
    set(Parry, num(c.parry));
    set(Block, num(c.block));
    set(Dodge, num(c.dodge));
    // The same pair walk as the built-in attacks: row n holds the name and, on the next line, the
    // chance.
    const QStringList attacks = words(c.attackRows);
    for (int i = 0; i + 1 < attacks.size(); i += 2) {
        set(attackRowLine(i / 2 + 1), attacks.at(i));
        set(attackRowLine(i / 2 + 1) + 1, attacks.at(i + 1));
    }
    set(SpecialAttacks, c.specialAttacks);
    set(SpecialDefenses, c.specialDefenses);
    // Writes a name|points list into rows through a row helper passed as a function pointer, so
    // advantages, disadvantages and skills share one loop. With notes set, each row's third line
    // is written as an empty string.
    auto rows = [&](const char* list, int (*line)(int), bool notes) {
        // An empty list returns before splitting, so no row of that kind is touched.
        if (!*list) return;
        const QStringList items = words(list);
        // Items are taken in pairs, and a final unpaired item is ignored. "Climbing|4|Running|2"
        // fills row 1 with Climbing / 4 / empty note and row 2 with Running / 2 / empty note.
        for (int i = 0; i + 1 < items.size(); i += 2) {
            set(line(i / 2 + 1), items.at(i));
            set(line(i / 2 + 1) + 1, items.at(i + 1));
            if (notes) set(line(i / 2 + 1) + 2, QString());
        }
    };
    // All three lists are written with their notes lines emptied.
    rows(c.advantages, advantageRowLine, true);
    rows(c.disadvantages, disadvantageRowLine, true);
    // After the skill rows, technology is fixed at None with level 0. Cultural row 1 gets "The "
    // plus the terrain with 0 beside it, so the Rock Gull's reads "The Sea cliffs".
    rows(c.skills, skillRowLine, true);
    set(Technology, "None");
    set(TechnologyLevel, "0");
    set(culturalRowLine(1), QStringLiteral("The ") + c.terrain);
    set(culturalRowLine(1) + 1, "0");
    set(SpellClass, c.spellClass);
    // Colleges, their spell rows and the magic note are written only when the colleges field is
    // non-empty. The spell class line above is written in every case.
    if (*c.colleges) {
        // Blocks are split on ';' before each block is split on '|', so a spell name may not
        // contain either character.
        const QStringList blocks = QString(c.colleges).split(QLatin1Char(';'));
        // Colleges are numbered from 1 in the order the blocks appear.
        for (int k = 1; k <= blocks.size(); ++k) {
            // Splitting always returns at least one item, so items.at(0), the college name, exists
            // even for an empty block.
            const QStringList items = words(blocks.at(k - 1));
            set(collegeLine(k), items.at(0));
            // The items after the college name fill that college's rows from 1, each with "1" on
            // its first line and the spell name on the next. The Hollow King's "Light|Mirror
            // Image|Glow Stone" puts Mirror Image in row 1 and Glow Stone in row 2 of college 2.
            for (int n = 1; n < items.size(); ++n) {
                set(collegeRowLine(k, n), "1");
                set(collegeRowLine(k, n) + 1, items.at(n));
            }
        }
        set(MagicNotes, "Casts as a creature of its kind; no mana needed");
    }
    // Sections are filled as in the built-in writer, each with one line of its creature's text.
    r.sections[PhysicalDescription] = {c.physical};
    r.sections[CombatDescription] = {c.combat};
    r.sections[CultureDescription] = {c.culture};
    r.sections[HabitatSocietyDescription] = {c.habitat};
    // Here the blank line and "Found in: " plus the terrain go after the ecology text rather than
    // after the habitat text.
    r.sections[EcologyDescription] = {c.ecology, QString(), QStringLiteral("Found in: ") + c.terrain + "."};
    // The GURPS folder holds a sheet with the same file name as the built-in one, so a creature is
    // found by the same name under either rule system.
    out.text(QStringLiteral("Data/GURPS/Creatures/") + c.name + ".mon", r.toLines());
    out.bytes(QStringLiteral("Data/GURPS/Creatures/") + c.name + ".jpg",
              plat::encodeJpeg(creaturePicture(c.shape, c.body, c.land)));
}

} // namespace

// Writes a sheet and a picture for every row of both tables. The two tables write into different
// folders, so no file of one is overwritten by the other.
void writeCreatureSample(const SampleFolder& out)
{
    // Built-in creatures are written first, in table order.
    for (const Creature& c : kCreatures) writeCreature(out, c);
    // Then the GURPS creatures, in their own table order.
    for (const GURPSCreature& c : kGURPSCreatures) writeGURPSCreature(out, c);
}

