// Sample characters of the built-in rule system: a party of six with every
// one of the 835 lines of their files filled with a value the sheet accepts,
// equipment, skills and spells that name sample records, coins, the five
// descriptions, and a portrait each. The carried weight and the final armor
// class are computed from the sample equipment as the sheet computes them.
#include "Sample.h"

#include "platform/Numbers.h"
#include "sheets/CarriedLoad.h"
#include "sheets/CharacterFile.h"

#include <QPainter>
#include <QPainterPath>

namespace {

namespace cf = characterfile;

// One row of an equipment list as writeHero places it. The inUse flag reaches the file only for
// armor, weapons and other, whose rows have an in-use column; for wealth and possessions it is
// ignored.
struct Item {
    const char* name;
    int qty;
    bool inUse;
    const char* notes;
};

// A spell row. Levels 1 to 10 select a group of spell rows and 11 selects the immortal rows; count
// goes on the row's first line and entry on the line after it.
struct Spell {
    int level;  // 11: Immortal
    const char* entry;
    int count;
};

// Every value writeHero needs for one character sheet, in the order heroes() lists them. An empty
// spellClass makes the hero a non-caster. The three colours feed only the portrait.
struct Hero {
    const char *name, *race, *cls, *gender, *alignment, *size, *dims;
    int level, age, weight, life, ground, water, climb;
    const char *waterClass, *airClass;
    // Seven ability scores in the order of the sheet's ability lines from cf::Strength. Index 1
    // drives the armor class and initiative modifiers and the first save; index 4 drives vision,
    // hearing, sixth sense and the second save; indices 2 and 3 feed two more saves.
    int abilities[7];
    int baseAC, init, attacks, melee, ranged, shield;
    const char* maxLoad;
    QList<const char*> proficiencies;
    QList<QPair<const char*, const char*>> skills;  // name, notes
    const char* languages;
    QList<Item> armor, weapons, wealth, other, possessions;
    // Carried coins, in the order platinum, gold, electrum, silver, copper. They are also fed to
    // the carried-weight computation. The hoard uses the same order but is written to the
    // uncarried coin lines and not weighed.
    int coins[5];
    int hoard[5];
    const char* spellClass;
    const char* school;
    QList<Spell> spells;
    QColor skin, hair, cloth;
    // possessions_ holds the descriptive text and possessions the item rows. writeHero assigns
    // these five lists to the file's sections in the order physical, combat, culture, possessions,
    // history.
    QStringList physical, combat, culture, possessions_, history;
};

// Each brace list follows Hero's member order. For example, Aerin reads level 3, age 87, weight
// 58, life 24, ground 12, water 4, climb 3 and water class "C". Empty braces leave a list with no
// rows. Brom and Oswin have an empty spell class, so they get no spells and no magic resistance.
QList<Hero> heroes()
{
    return {
        {"Aerin Vell", "Elf", "Ranger", "Female", "Neutral good", "Medium", "1.72 m", 3, 87, 58, 24, 12, 4, 3, "C", "",
         {13, 17, 12, 14, 15, 11, 17}, 10, 3, 1, 1, 2, 4, "100",
         {"Short Bow", "Longsword", "Dagger", "Spear"},
         {{"Herb Lore", "knows the fen mosses"}, {"Night Watch", ""}, {"Knife Throwing", "left hand too"},
          {"Boat Handling", "punts only"}},
         "Common, Elvish, Marsh cant",
         {{"Leather Jerkin", 1, true, "oiled against the damp"}, {"Iron Helm", 1, false, "kept in the pack"}},
         {{"Short Bow", 1, true, "horn grip"}, {"Dagger", 2, true, ""}, {"Longsword", 1, false, "her father's"}},
         {},
         {{"Rope", 1, false, ""}, {"Waterskin", 1, false, "full"}, {"Bedroll", 1, false, ""},
          {"Travel Rations", 4, false, "four days"}, {"Tinderbox", 1, false, ""}},
         {{"Camp Kit", 1, false, "at the Wardens' hall"}, {"Riding Horse", 1, false, "a grey mare called Mist"}},
         {0, 12, 0, 30, 14}, {2, 40, 0, 0, 0}, "Druid", "Earth",
         {{1, "Earth - Stone Grip", 2}, {1, "Water - Clear Spring", 1}, {3, "Fire - Ember Touch", 1}},
         QColor(236, 205, 170), QColor(214, 180, 90), QColor(40, 100, 60),
         {"Tall and narrow-shouldered, with pale straw hair tied back in a warden's knot.",
          "Green eyes that rarely blink; a thin white scar crosses her left palm."},
         {"Prefers to shoot from cover and close only when the quarry is wounded.",
          "Never fights in water deeper than her knees."},
         {"Raised among the reed villages; reads weather from the flight of herons."},
         {"Keeps a small garden of healing herbs behind the Wardens' hall."},
         {"Aerin left the elven groves after a quarrel she will not speak of.",
          "The Wardens took her in during the flood year; she has walked the marsh roads ever since.",
          "She owes Brom Tallow her life and has not yet found a way to repay it."}},
        {"Brom Tallow", "Human", "Fighter", "Male", "Lawful good", "Medium", "1.85 m", 4, 34, 92, 38, 12, 2, 2, "", "",
         {17, 12, 16, 10, 11, 12, 13}, 10, 2, 2, 2, 0, 6, "160",
         {"Battle Axe", "Warhammer", "Halberd", "Longsword", "Crossbow"},
         {{"Rope Work", ""}, {"Haggling", "poorly"}, {"Night Watch", "snores when he fails"}},
         "Common",
         {{"Chain Shirt", 1, true, "links replaced at the shoulder"}, {"Round Shield", 1, true, "painted with a bull"},
          {"Iron Helm", 1, true, ""}},
         {{"Battle Axe", 1, true, "notched"}, {"Crossbow", 1, false, "twenty bolts"}},
         {},
         {{"Backpack", 1, false, ""}, {"Lantern", 1, false, ""}, {"Travel Rations", 6, false, ""},
          {"Waterskin", 2, false, "one holds ale"}},
         {{"Cart", 1, false, "at his sister's farm"}, {"Plate Harness", 1, false, "too small since last winter"}},
         {0, 25, 0, 12, 40}, {0, 110, 0, 0, 0}, "", "",
         {},
         QColor(222, 180, 150), QColor(110, 70, 40), QColor(120, 60, 40),
         {"Broad as a door, with a brown beard braided in two and a nose broken more than once."},
         {"Stands in front and shouts; the shield comes up before the axe does.",
          "Fights poorly in the dark and knows it."},
         {"A miller's son who learned letters late and numbers never."},
         {"His sister keeps his cart and the plate harness he has outgrown."},
         {"Brom served six years in the Kessmoor levy before the Wardens bought his contract.",
          "He pulled Aerin from the flood at Reedmarch and still will not let her thank him."}},
        {"Sefa Quill", "Gnome", "Mage", "Female", "Chaotic good", "Small", "1.05 m", 2, 61, 30, 11, 9, 2, 1, "", "",
         {8, 14, 11, 18, 13, 12, 10}, 10, 4, 1, -1, 1, 2, "60",
         {"Dagger", "Sling"},
         {{"Herb Lore", ""}, {"Haggling", "ruthless"}},
         "Common, Gnomish, Old Tavish",
         {{"Padded Gambeson", 1, true, "embroidered cuffs"}},
         {{"Dagger", 1, true, ""}, {"Sling", 1, true, "twenty stones"}},
         {},
         {{"Healer's Kit", 1, false, ""}, {"Lantern", 1, true, "gives light"}, {"Tinderbox", 1, false, ""}},
         {{"Rope", 3, false, "in the workshop"}},
         {0, 8, 5, 20, 30}, {0, 50, 0, 10, 0}, "Wizard", "Ember",
         {{1, "Ember - Kindle", 2}, {1, "Weave - Glimmer", 1}, {2, "Storm - Spark Dart", 2}},
         QColor(240, 200, 180), QColor(180, 60, 40), QColor(70, 60, 130),
         {"Small even for a gnome, with copper hair that stands up whatever she does to it."},
         {"Keeps behind the others and throws sparks over their shoulders."},
         {"Studied two winters at the Quill house in Tavish; left before her final test."},
         {"Her workshop above the chandler's holds three unfinished experiments."},
         {"Sefa burned down a corner of the Quill library and chose the road over the inquiry.",
          "She writes long letters to her old tutor and never sends them."}},
        {"Corrin Ashby", "Half-elf", "Bard", "Male", "Chaotic neutral", "Medium", "1.76 m", 3, 29, 70, 19, 12, 3, 3, "", "",
         {11, 15, 12, 13, 11, 17, 14}, 10, 3, 1, 0, 1, 3, "110",
         {"Longsword", "Short Bow", "Dagger"},
         {{"Haggling", "charming"}, {"Knife Throwing", ""}, {"Boat Handling", "learned on the ferries"}},
         "Common, Elvish, Tradetongue",
         {{"Leather Jerkin", 1, true, "dyed blue"}},
         {{"Longsword", 1, true, "a gift from a duchess"}, {"Dagger", 1, false, "in the boot"}},
         {{"Backpack", 1, false, "a lute case inside"}},
         {{"Bedroll", 1, false, ""}, {"Travel Rations", 3, false, ""}, {"Waterskin", 1, false, ""}},
         {{"Riding Horse", 1, false, "stabled at the Crossed Oars"}},
         {1, 30, 2, 14, 6}, {3, 60, 0, 0, 0}, "Shaman", "Spirit",
         {{1, "Spirit - Ancestor Voice", 1}, {2, "Spirit - Ghost Sight", 1}},
         QColor(230, 195, 160), QColor(40, 30, 30), QColor(50, 80, 150),
         {"Lean and restless, with a black moustache he trims every morning."},
         {"Talks first, fences second, and runs third."},
         {"Knows two hundred songs and the gossip of every river town between Kessmoor and the sea."},
         {"A horse he won at dice and has not yet paid to stable."},
         {"Corrin sings for his supper and his debts.",
          "He joined the Wardens because they pay on time, and stayed because they listen to his songs."}},
        {"Delia Morrow", "Human", "Cleric", "Female", "Lawful neutral", "Medium", "1.68 m", 3, 41, 64, 22, 9, 1, 2, "", "",
         {13, 10, 14, 12, 17, 13, 11}, 10, 1, 1, 1, 0, 5, "130",
         {"Warhammer", "Sling"},
         {{"Herb Lore", "poultices"}, {"Night Watch", ""}, {"Rope Work", ""}},
         "Common, Church script",
         {{"Scale Coat", 1, true, "blessed at Midwinter"}, {"Round Shield", 1, true, ""}},
         {{"Warhammer", 1, true, ""}},
         {},
         {{"Healer's Kit", 2, false, "one for the road, one spare"}, {"Backpack", 1, false, ""},
          {"Travel Rations", 5, false, ""}},
         {{"Tower Shield", 1, false, "at the chapel"}, {"Draft Mule", 1, false, "named Patience"}},
         {0, 15, 0, 40, 80}, {0, 200, 0, 0, 0}, "Shaman", "Beast",
         {{2, "Beast - Root Snare", 1}, {4, "Beast - Wolf Step", 1}, {10, "Spirit - Long Dream", 1}},
         QColor(210, 170, 140), QColor(90, 90, 90), QColor(150, 150, 120),
         {"Grey before her time, with a calm face and hands stained by herbs."},
         {"Holds the line beside Brom and heals between blows."},
         {"Trained at the chapel of the Still Water; keeps its silences."},
         {"Her mule Patience and a tower shield wait at the chapel."},
         {"Delia came to the marsh to nurse the fever villages and stayed after the fever left.",
          "The Wardens call her when the wounded cannot be moved."}},
        {"Oswin Reed", "Halfling", "Thief", "Male", "Neutral", "Small", "0.95 m", 2, 26, 35, 12, 9, 2, 4, "", "",
         {9, 18, 12, 13, 10, 14, 16}, 10, 5, 1, 0, 2, 2, "50",
         {"Dagger", "Sling", "Short Bow"},
         {{"Knife Throwing", "never misses twice"}, {"Rope Work", "climbing knots"}, {"Boat Handling", ""}},
         "Common, Halfling",
         {{"Padded Gambeson", 1, true, "dark grey"}},
         {{"Dagger", 3, true, "balanced for throwing"}, {"Sling", 1, false, ""}},
         {},
         {{"Rope", 1, true, "silk, very light"}, {"Tinderbox", 1, false, ""}, {"Lantern", 1, false, "hooded"}},
         {{"Rowboat", 1, false, "hidden in the reeds at Low Ford"}},
         {0, 3, 8, 25, 60}, {0, 20, 0, 0, 0}, "", "",
         {},
         QColor(240, 210, 180), QColor(120, 90, 50), QColor(60, 60, 60),
         {"Small, quick and easy to forget; curly brown hair and very clean boots."},
         {"Never where the enemy looks; throws knives from the flank."},
         {"Grew up on the ferries and in the warehouses of Low Ford."},
         {"A rowboat hidden in the reeds that nobody else knows about."},
         {"Oswin was caught picking Brom's purse and offered a job instead of a cell.",
          "He counts the Wardens' silver every night, to everyone's surprise honestly."}},
    };
}

// Draws a 250 by 250 portrait from the hero's three colours, back to front. The background is a
// gradient of the cloth colour, then come body, neck, head, hair over the top of the head, eyes
// and mouth, and last a translucent band with the name.
QImage portrait(const Hero& h)
{
    // The image starts uninitialised, but the fillRect below covers every pixel, so no stray data
    // shows through.
    QImage img(250, 250, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, h.cloth.lighter(190));
    sky.setColorAt(1, h.cloth.lighter(130));
    QPainter p(&img);
    p.fillRect(img.rect(), sky);
    // Antialiasing is switched on only after the background fill, so it smooths only the shapes
    // drawn on top.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Shoulders and tunic.
    p.setBrush(h.cloth);
    // The ellipse runs from y 170 to 320, past the bottom edge at 250, so only its upper curve
    // shows, as shoulders.
    p.drawEllipse(QRect(35, 170, 180, 150));
    p.setBrush(h.cloth.darker(130));
    // A darker vertical strip down the middle of the tunic.
    p.drawRect(QRect(112, 175, 26, 75));
    // Neck and head.
    p.setBrush(h.skin.darker(110));
    // The neck spans y 140 to 180 and is drawn before the head, which spans y 60 to 170. The head
    // therefore covers the top of the neck.
    p.drawRect(QRect(108, 140, 34, 40));
    p.setBrush(h.skin);
    p.drawEllipse(QRect(80, 60, 90, 110));
    // Hair.
    p.setBrush(h.hair);
    // The path goes from (78,110) up over the crown to (172,110) and back along a lower curve,
    // closing into a cap over the top of the head ellipse.
    QPainterPath hair;
    hair.moveTo(78, 110);
    hair.cubicTo(70, 40, 180, 40, 172, 110);
    hair.cubicTo(160, 80, 95, 80, 78, 110);
    p.drawPath(hair);
    // Eyes and mouth.
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QRect(104, 108, 10, 7));
    p.drawEllipse(QRect(136, 108, 10, 7));
    p.setPen(QPen(h.skin.darker(160), 3));
    // Qt arc angles are in sixteenths of a degree. Starting at 200 degrees and sweeping 140
    // degrees counter-clockwise passes the bottom at 270 and ends at 340, which draws a smile
    // along the lower half of the rectangle.
    p.drawArc(QRect(110, 130, 30, 16), 200 * 16, 140 * 16);
    // Name plate.
    p.setPen(Qt::NoPen);
    // An alpha of 120 leaves the band semi-transparent, so the gradient still shows through it,
    // darkened.
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRect(QRect(0, 222, 250, 28));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    // Hero names are Latin-1 literals and are read with QLatin1String, as every other text field
    // is.
    p.drawText(QRect(0, 222, 250, 28), Qt::AlignCenter, QLatin1String(h.name));
    return img;
}

void writeHero(const SampleFolder& out, const Hero& h)
{
    cf::CharacterFile f;
    // set writes text to a numbered line; num formats an integer first. Both write to the same
    // file f, so later reads through f.line see these values.
    auto set = [&](int line, const QString& v) { f.setLine(line, v); };
    auto num = [&](int line, qint64 v) { f.setLine(line, QString::number(v)); };
    set(cf::Name, QLatin1String(h.name));
    set(cf::Race, QLatin1String(h.race));
    set(cf::Class, QLatin1String(h.cls));
    num(cf::Level, h.level);
    set(cf::Gender, QLatin1String(h.gender));
    num(cf::Age, h.age);
    set(cf::Alignment, QLatin1String(h.alignment));
    set(cf::Size, QLatin1String(h.size));
    set(cf::Dimensions, QLatin1String(h.dims));
    num(cf::Weight, h.weight);
    num(cf::TotalLife, h.life);
    // Current life is total life less the level; for Aerin that is 24 - 3 = 21.
    num(cf::CurrentLife, h.life - h.level);
    num(cf::StunDamage, 0);
    num(cf::Fame, h.level * 3);
    // Experience is level times 1500 plus 250, and the next level is at (level + 1) times 1500.
    // For level 3 that gives 4750 now and 6000 next, above the 4500 the formula puts at level 3.
    num(cf::Experience, qint64(h.level) * 1500 + 250);
    num(cf::NextLevelExperience, qint64(h.level + 1) * 1500);
    num(cf::MovementGround, h.ground);
    num(cf::MovementWater, h.water);
    set(cf::MovementWaterClass, QLatin1String(h.waterClass));
    num(cf::MovementAir, 0);
    set(cf::MovementAirClass, QLatin1String(h.airClass));
    num(cf::MovementClimb, h.climb);
    num(cf::MovementBurrow, 0);
    num(cf::MovementPhasing, 0);
    // Integer division truncates. Aerin's index-4 score of 15 gives vision 10 + 3 = 13, hearing 10
    // + 3 = 13, and sixth sense 2.
    num(cf::Vision, 10 + h.abilities[4] / 4);
    num(cf::Hearing, 10 + h.abilities[4] / 5);
    num(cf::Smell, 8);
    num(cf::SixthSense, h.abilities[4] / 6);
    num(cf::Precognition, 0);
    // Each ability takes two consecutive lines, the score then its modifier, so the seven
    // abilities fill 14 lines from cf::Strength. Division truncates toward zero: Sefa's 8 gives
    // -1, but Oswin's 9 gives 0, not -1.
    for (int a = 0; a < 7; ++a) {
        num(cf::Strength + 2 * a, h.abilities[a]);
        num(cf::Strength + 2 * a + 1, (h.abilities[a] - 10) / 2);
    }
    num(cf::BaseArmorClass, h.baseAC);
    // Aerin's index-1 score of 17 earns a modifier of 1; Brom's 12 earns 0.
    num(cf::ArmorClassModifier, h.abilities[1] >= 15 ? 1 : 0);
    num(cf::Initiative, h.init);
    // For example, Oswin's 18 gives (18 - 10) / 3 = 2 and Sefa's 14 gives 1.
    num(cf::InitiativeModifier, (h.abilities[1] - 10) / 3);
    num(cf::Attacks, h.attacks);
    num(cf::MeleeModifier, h.melee);
    num(cf::RangedModifier, h.ranged);
    num(cf::TotalShieldPoints, h.shield);
    num(cf::CurrentShieldPoints, h.shield);
    num(cf::ShieldRegeneration, 1);
    // The row helpers count rows from 1, hence r + 1.
    for (int r = 0; r < h.proficiencies.size(); ++r) set(cf::proficiencyLine(r + 1), QLatin1String(h.proficiencies[r]));
    for (int r = 0; r < h.skills.size(); ++r) {
        set(cf::skillRowLine(r + 1), QLatin1String(h.skills[r].first));
        // The skill rank is not taken from the hero. It cycles 1, 2, 3 by row position.
        num(cf::skillRowLine(r + 1) + 1, 1 + r % 3);
        set(cf::skillRowLine(r + 1) + 2, QLatin1String(h.skills[r].second));
    }
    // Eight saves go to consecutive lines from SaveReflex; four come from abilities and four are
    // fixed. For Aerin they are 8, 7, 6, 6, 5, 7, 4, 4.
    const int saves[8] = {h.abilities[1] / 2, h.abilities[4] / 2, h.abilities[2] / 2, 6, 5, 7, h.abilities[3] / 3, 4};
    for (int s = 0; s < 8; ++s) num(cf::SaveReflex + s, saves[s]);
    set(cf::SpecialAttacks, h.attacks > 1 ? QStringLiteral("Cleave on a killing blow") : QString());
    set(cf::SpecialDefenses, QString());
    set(cf::Languages, QLatin1String(h.languages));
    set(cf::MaxCarriableWeight, QLatin1String(h.maxLoad));
    num(cf::MovementModifier, 0);
    // Total and current energy are both 10 plus twice the level, so 16 for a level-3 hero.
    num(cf::TotalEnergy, 10 + h.level * 2);
    num(cf::CurrentEnergy, 10 + h.level * 2);
    num(cf::EnergyRegeneration, 1);

    // When a list has an in-use column, the row's first line holds "X" or is left empty, and the
    // name starts cf::NameOffset lines later. Otherwise the name is on the first line. Quantity
    // and notes follow the name. Rows past the end of the list are not touched.
    auto rows = [&](const QList<Item>& items, int (*rowLine)(int), bool inUse) {
        for (int r = 0; r < items.size(); ++r) {
            const int first = rowLine(r + 1);
            const int nameLine = inUse ? first + cf::NameOffset : first;
            if (inUse) set(first, items[r].inUse ? QStringLiteral("X") : QString());
            set(nameLine, QLatin1String(items[r].name));
            num(nameLine + 1, items[r].qty);
            set(nameLine + 2, QLatin1String(items[r].notes));
        }
    };
    // Captureless lambdas convert to the int (*)(int) pointer that rows expects.
    rows(h.armor, [](int r) { return cf::armorRowLine(r); }, true);
    rows(h.weapons, [](int r) { return cf::weaponRowLine(r); }, true);
    rows(h.wealth, [](int r) { return cf::wealthRowLine(r); }, false);
    rows(h.other, [](int r) { return cf::otherRowLine(r); }, true);
    rows(h.possessions, [](int r) { return cf::possessionRowLine(r); }, false);
    // These names are in the same order as Hero's coins and hoard, and k - 1 indexes both arrays.
    const char* const coins[] = {"Platinum coins", "Gold coins", "Electrum coins", "Silver coins", "Copper coins"};
    for (int k = 1; k <= cf::CoinKinds; ++k) {
        set(cf::carriedCoinLine(k), QLatin1String(coins[k - 1]));
        num(cf::carriedCoinLine(k) + 1, h.coins[k - 1]);
        set(cf::uncarriedCoinLine(k), QLatin1String(coins[k - 1]));
        num(cf::uncarriedCoinLine(k) + 1, h.hoard[k - 1]);
    }
    set(cf::CoinWeight, QStringLiteral("0.02"));
    set(cf::SpellClass, QLatin1String(h.spellClass));
    set(cf::School, QLatin1String(h.school));
    // Spell class alone decides caster status; Brom and Oswin have an empty class and get magic
    // resistance 0.
    const bool caster = !QString(QLatin1String(h.spellClass)).isEmpty();
    num(cf::QiPoints, 0);
    num(cf::PsyonicPoints, 0);
    num(cf::MagicResistance, caster ? 2 : 0);
    num(cf::PsyonicResistance, 1);
    // Counts spells per level, indexed 0 to 11. The pre-increment puts the first spell of a level
    // on row 1. Aerin's two level-1 spells take rows 1 and 2 of level 1, and her level-3 spell
    // takes row 1 of level 3.
    int used[12] = {};
    for (const Spell& s : h.spells) {
        const int r = ++used[s.level];
        const int line = s.level == 11 ? cf::immortalRowLine(r) : cf::spellRowLine(s.level, r);
        num(line, s.count);
        set(line + 1, QLatin1String(s.entry));
    }
    // Replaces the file's sections in one assignment; the order must match the sheet's five
    // descriptions.
    f.sections = {h.physical, h.combat, h.culture, h.possessions_, h.history};

    // The two computed values, as the sheet computes them from the sample equipment.
    carried::Inputs in;
    // Rows are rebuilt from the file lines, not from the hero, and every row up to the sheet's row
    // count is scanned. Blank rows are therefore included just as a saved sheet would be read. A
    // row counts as in use only if its list has that column and its first line is exactly "X".
    auto carriedRows = [&](int count, int (*rowLine)(int), bool inUse) {
        QVector<carried::Row> out;
        for (int r = 1; r <= count; ++r) {
            const int first = rowLine(r);
            const int nameLine = inUse ? first + cf::NameOffset : first;
            out << carried::Row{f.line(nameLine), f.line(nameLine + 1), inUse && f.line(first) == QLatin1String("X")};
        }
        return out;
    };
    // The possessions list is not passed, so items kept elsewhere add no weight and no armor.
    in.armor = carriedRows(cf::ArmorRows, [](int r) { return cf::armorRowLine(r); }, true);
    in.weapons = carriedRows(cf::WeaponRows, [](int r) { return cf::weaponRowLine(r); }, true);
    in.wealth = carriedRows(cf::WealthRows, [](int r) { return cf::wealthRowLine(r); }, false);
    in.other = carriedRows(cf::OtherRows, [](int r) { return cf::otherRowLine(r); }, true);
    in.coinWeight = f.line(cf::CoinWeight);
    // Only the carried coins are weighed; the hoard is not.
    for (int k = 0; k < 5; ++k) in.coins[k] = h.coins[k];
    in.baseArmorClass = f.line(cf::BaseArmorClass);
    in.armorClassModifier = f.line(cf::ArmorClassModifier);
    // The lookup is built from the output folder's root and the name Tavorin.
    const carried::ItemLookup items = carried::fileLookup(out.root(), QStringLiteral("Tavorin"));
    set(cf::CarriedWeight, plat::FloatToStr(carried::carriedWeight(in, items)));
    // finalArmorClass returns an optional; when it is empty, the base armor class (10 for every
    // sample hero) is written instead.
    num(cf::ModifiedArmorClass, carried::finalArmorClass(in, items).value_or(h.baseAC));

    // The character file and portrait share the hero's name as base name and differ only in
    // extension.
    const QString folder = QStringLiteral("Data/Tavorin/Characters/");
    out.text(folder + QLatin1String(h.name) + QStringLiteral(".chr"), f.toLines());
    out.picture(folder + QLatin1String(h.name) + QStringLiteral(".jpg"), portrait(h));
}

} // namespace

// Saves the current decimal separator, forces '.', writes each hero from a freshly built heroes()
// list, then restores the caller's separator.
void writeCharacterSample(const SampleFolder& out)
{
    // The sample files are written with '.' as the decimal separator.
    const QChar separator = plat::decimalSeparator();
    plat::setDecimalSeparator(QLatin1Char('.'));
    for (const Hero& h : heroes()) writeHero(out, h);
    // Restoring the separator means code that runs after the sample writer formats numbers as
    // before.
    plat::setDecimalSeparator(separator);
}
