// Sample GURPS characters: four full records, every one of the 988 lines
// holding a value the sheet accepts, with advantages, disadvantages, skills,
// languages, equipment, coins and spell colleges that name the sample
// library's records, the five description sections and a portrait each.
// A few valuables of the Normal equipment folder come with them.
#include "Sample.h"

#include "library/GURPSEquipmentFile.h"
#include "platform/Numbers.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCharacterRules.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace gurpscharacterfile;

// A row of three columns, as setRows writes them: name in column 0, value in 1, notes in 2.
struct Row {
    QString name, value, notes;
};
// A two-column row, used for familiarities and languages.
struct Pair {
    QString name, value;
};
// An equipment row: the in-use mark in column 0, then name, quantity and notes.
struct Carried {
    bool inUse;
    QString name, qty, notes;
};
// One spell row of a college: level in column 0, name in column 1.
struct Spell {
    QString level, name;
};
struct College {
    QString name;
    QList<Spell> spells;
};

// Holds everything one sample sheet needs. characters() fills it positionally, so the field order
// here is the order of the values there, and record relies on the order of the single fields too.
struct SampleCharacter {
    QString name, cls, age, totalPoints, unspentPoints, size, height, weight, sizeModifier, appearance;
    QString hitPoints, currentHitPoints, fatigue, currentFatigue, speed, move, lift;
    QString ground, water, waterClass, air, airClass, climb, burrow, phasing;
    QStringList summary;       // five lines and the total
    QStringList attributes;    // value and modifier of the six attributes
    QStringList combat;        // thrust, swing, DR, parry, block, dodge, three reaction modifiers
    QList<Row> advantages, disadvantages;
    QString technology, technologyLevel;
    QList<Pair> familiarities, languages;
    QList<Row> skills;
    QString maxLoad, movementModifier;
    QList<Carried> armor, weapons, other;
    // Counts per coin index for the two coin blocks. A list shorter than CoinCount leaves the
    // remaining counts at 0.
    QList<int> coins, coinsAway;
    QString coinWeight;
    QList<Row> wealth, possessions;
    QString magicClass, magicNotes;
    QList<College> colleges;
    QStringList physical, combatNotes, culture, possessionsText, history;
    // These colours are used only by portrait.
    QColor skin, hair, coat;
};

void setRows(GURPSCharacter& c, Family f, const QList<Row>& rows)
{
    // Row numbers on the sheet start at 1, so list entry r goes to row r + 1.
    for (int r = 0; r < rows.size(); ++r) {
        c.setLine(rowLine(f, r + 1, 0), rows[r].name);
        c.setLine(rowLine(f, r + 1, 1), rows[r].value);
        c.setLine(rowLine(f, r + 1, 2), rows[r].notes);
    }
}

void setPairs(GURPSCharacter& c, Family f, const QList<Pair>& rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        c.setLine(rowLine(f, r + 1, 0), rows[r].name);
        c.setLine(rowLine(f, r + 1, 1), rows[r].value);
    }
}

void setCarried(GURPSCharacter& c, Family f, const QList<Carried>& rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        // Column 0 of an equipment row is a mark, not text.
        c.setMark(rowLine(f, r + 1, 0), rows[r].inUse);
        c.setLine(rowLine(f, r + 1, 1), rows[r].name);
        c.setLine(rowLine(f, r + 1, 2), rows[r].qty);
        c.setLine(rowLine(f, r + 1, 3), rows[r].notes);
    }
}

GURPSCharacter record(const SampleCharacter& s)
{
    GURPSCharacter c;
    // These 25 values go to consecutive lines starting at Name, so their order must match the line
    // order there. The first is written to Name and the last, phasing, to Name + 24.
    const QStringList singles{s.name, s.cls, s.age, s.totalPoints, s.unspentPoints, s.size, s.height, s.weight,
                              s.sizeModifier, s.appearance, s.hitPoints, s.currentHitPoints, s.fatigue,
                              s.currentFatigue, s.speed, s.move, s.lift, s.ground, s.water, s.waterClass, s.air,
                              s.airClass, s.climb, s.burrow, s.phasing};
    for (int i = 0; i < singles.size(); ++i) c.setLine(Name + i, singles[i]);
    // The same consecutive scheme holds for the points summary, the twelve attribute values and
    // the nine combat values.
    for (int i = 0; i < s.summary.size(); ++i) c.setLine(PointsSummary1 + i, s.summary[i]);
    for (int i = 0; i < s.attributes.size(); ++i) c.setLine(Strength + i, s.attributes[i]);
    for (int i = 0; i < s.combat.size(); ++i) c.setLine(ThrustingDamage + i, s.combat[i]);
    setRows(c, Family::Advantages, s.advantages);
    setRows(c, Family::Disadvantages, s.disadvantages);
    c.setLine(Technology, s.technology);
    c.setLine(TechnologyLevel, s.technologyLevel);
    setPairs(c, Family::CulturalFamiliarities, s.familiarities);
    setPairs(c, Family::Languages, s.languages);
    setRows(c, Family::Skills, s.skills);
    c.setLine(MaxCarriableWeight, s.maxLoad);
    c.setLine(MovementModifier, s.movementModifier);
    setCarried(c, Family::Armor, s.armor);
    setCarried(c, Family::Weapons, s.weapons);
    setCarried(c, Family::Other, s.other);
    // Both coin blocks get the default coin names. The true block takes coins and the false block
    // takes coinsAway; QList::value returns 0 for any index past the list's end.
    for (int k = 0; k < CoinCount; ++k) {
        c.setLine(coinNameLine(true, k), defaultCoinNames()[k]);
        c.setCount(coinCountLine(true, k), s.coins.value(k));
        c.setLine(coinNameLine(false, k), defaultCoinNames()[k]);
        c.setCount(coinCountLine(false, k), s.coinsAway.value(k));
    }
    c.setLine(CoinWeight, s.coinWeight);
    setRows(c, Family::Wealth, s.wealth);
    setRows(c, Family::Possessions, s.possessions);
    c.setLine(MagicClass, s.magicClass);
    c.setLine(MagicNotes, s.magicNotes);
    // Colleges and their spell rows are both numbered from 1.
    for (int k = 0; k < s.colleges.size(); ++k) {
        c.setLine(collegeNameLine(k + 1), s.colleges[k].name);
        for (int r = 0; r < s.colleges[k].spells.size(); ++r) {
            c.setLine(collegeRowLine(k + 1, r + 1, 0), s.colleges[k].spells[r].level);
            c.setLine(collegeRowLine(k + 1, r + 1, 1), s.colleges[k].spells[r].name);
        }
    }
    // The five free-text sections are whole lists of lines, set directly rather than line by line.
    c.sections[Physical] = s.physical;
    c.sections[Combat] = s.combatNotes;
    c.sections[Culture] = s.culture;
    c.sections[PossessionsText] = s.possessionsText;
    c.sections[History] = s.history;
    return c;
}

// A portrait, 250 x 250: a sky of the coat's colour, shoulders, a face and hair.
QImage portrait(const SampleCharacter& s)
{
    // Drawn back to front, each shape covering part of the one before.
    QImage img(250, 250, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, s.coat.lighter(180));
    sky.setColorAt(1, s.coat.lighter(120));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(s.coat);
    // This ellipse runs from y = 170 to 330, so the image edge at 250 cuts it into shoulders.
    p.drawEllipse(QRect(35, 170, 180, 160));
    p.setBrush(s.skin.darker(115));
    p.drawRect(108, 140, 34, 40);
    p.setBrush(s.hair);
    // The hair ellipse is drawn first and starts higher than the face, so it shows above and
    // around it.
    p.drawEllipse(QRect(72, 40, 106, 120));
    p.setBrush(s.skin);
    p.drawEllipse(QRect(82, 62, 86, 104));
    p.setBrush(s.hair.darker(120));
    // The eyes take a darker shade of the hair colour.
    p.drawEllipse(QRect(104, 100, 10, 7));
    p.drawEllipse(QRect(136, 100, 10, 7));
    p.setPen(QPen(s.skin.darker(150), 3));
    // Qt angles are in sixteenths of a degree. The arc starts at 200 degrees and sweeps 140,
    // tracing the lower edge of its ellipse as a smile.
    p.drawArc(QRect(110, 125, 30, 18), 200 * 16, 140 * 16);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 220, 250, 26), Qt::AlignCenter, s.name);
    return img;
}

// A valuable: a small gem on a dark cloth.
QImage valuablePicture(QColor colour)
{
    // The fill paints the cloth before the painter starts, so only the gem is drawn over it.
    QImage img(160, 160, QImage::Format_RGB32);
    img.fill(QColor(40, 35, 50));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath gem;
    gem.moveTo(80, 30);
    gem.lineTo(125, 70);
    gem.lineTo(80, 130);
    gem.lineTo(35, 70);
    gem.closeSubpath();
    p.setPen(QPen(colour.lighter(160), 3));
    p.setBrush(colour);
    p.drawPath(gem);
    // The line across the widest point marks the top facets.
    p.drawLine(35, 70, 125, 70);
    return img;
}

// Writes four valuable records and their pictures into the Normal equipment folder of the
// characters' system. Their names are the ones the characters list under wealth.
void writeValuables(const SampleFolder& out)
{
    const struct {
        const char *name, *value, *weight, *text;
        QColor colour;
    } valuables[] = {
        {"Silver Ring", "25 sp", "1", "A plain band of harbour silver.", QColor(190, 190, 200)},
        {"Pearl Necklace", "120 gp", "1", "Twelve sea pearls on a silk cord.", QColor(230, 225, 215)},
        {"Amber Brooch", "40 gp", "1", "Amber with a tiny fly caught inside.", QColor(210, 140, 40)},
        {"Gold Chain", "80 gp", "1", "A heavy chain of braided gold links.", QColor(220, 180, 60)},
    };
    for (const auto& v : valuables) {
        GURPSEquipmentFile f;
        f.setLine(GURPSEquipmentLine::Name, QLatin1String(v.name));
        f.setLine(GURPSEquipmentLine::Value, QLatin1String(v.value));
        f.setLine(GURPSEquipmentLine::Weight, QLatin1String(v.weight));
        // Tech level, size, dimensions, LC and time are the same for all four, and each weight is
        // already a whole number.
        f.setLine(GURPSEquipmentLine::TechLevel, "3");
        f.setLine(GURPSEquipmentLine::Size, "Tiny");
        f.setLine(GURPSEquipmentLine::Dimensions, "5 cm");
        f.setLine(GURPSEquipmentLine::LC, "4");
        f.setLine(GURPSEquipmentLine::ConstructionTime, "1 week");
        f.setLine(GURPSEquipmentLine::TypeWord, "Normal");
        f.description = QStringList{QLatin1String(v.text)};
        // Each file goes through out.text and out.picture, so a valuable already listed or present
        // is left as it is.
        const QString base = QStringLiteral("Data/GURPS/Equipment/Normal/") + QLatin1String(v.name);
        out.text(base + ".equ", f.toLines());
        out.picture(base + ".jpg", valuablePicture(v.colour));
    }
}

// Each character is built positionally in SampleCharacter's field order. An empty list writes no
// rows of that kind.
QList<SampleCharacter> characters()
{
    QList<SampleCharacter> list;
    // This first character has no magic, so magic class and notes are empty and the college list
    // is empty. Coins 0, 3, 0, 24 and 60 fill the first five coin indices.
    list << SampleCharacter{
        "Ilsa Marrow", "Scout", "24", "150", "12", "Medium", "168", "60", "0", "Attractive",
        "11", "11", "12", "12", "6", "6", "22",
        "6", "2", "C", "0", "", "3", "0", "0",
        {"40", "45", "-35", "30", "10", "90"},
        {"10", "0", "13", "1", "11", "0", "12", "0", "11", "0", "13", "2"},
        {"1d-2", "1d", "1", "9", "0", "9", "+1", "0", "+1"},
        {{"Acute Hearing", "4", "2 levels"}, {"Danger Sense", "15", ""}, {"Night Vision", "3", "3 levels"}},
        {{"Curious", "-5", "12 or less"}, {"Overconfidence", "-5", ""}, {"Code of Honor", "-10", "Scout's oath"}},
        "Medieval", "3",
        {{"Harbour towns", "1"}, {"Marsh villages", "1"}},
        {{"Common", "Native"}, {"Fen Cant", "Accented"}},
        {{"Tracking", "8", "Best on mud"}, {"Climbing", "2", ""}, {"Running", "4", ""}, {"Boating", "2", "Punts"}},
        "44", "0",
        {{true, "Leather Jerkin", "1", "Oiled against the rain"}, {false, "Iron Helm", "1", "Hung on the pack"}},
        {{true, "Thornwood Bow", "1", "Twenty arrows"}, {true, "Dagger", "2", "One in the boot"}},
        {{true, "Backpack", "1", ""}, {true, "Rope", "1", "Fifteen metres"}, {false, "Waterskin", "1", ""},
         {false, "Travel Rations", "4", "Four days"}},
        {0, 3, 0, 24, 60}, {0, 20, 0, 0, 0}, "0.02",
        {{"Silver Ring", "1", "From her mother"}},
        {{"Bedroll", "1", "At the watch house"}, {"Rowboat", "1", "Shared with Tobin"}},
        "", "",
        {},
        {"Small and wiry, with cropped brown hair.", "A pale scar crosses her left eyebrow."},
        {"Keeps her distance and shoots first.", "Falls back to the dagger when pressed."},
        {"Reads the tides and the birds of the salt marsh.", "Knows every ferryman between the two harbours."},
        {"Most of her pay goes to the watch house stores."},
        {"Born in a fishing hut at the edge of the fen.", "Joined the coast watch at sixteen.",
         "Has never lost a trail she cared about."},
        QColor(224, 186, 150), QColor(110, 70, 40), QColor(50, 90, 140)};
    list << SampleCharacter{
        "Tobin Reed", "Sailor", "31", "125", "0", "Medium", "182", "80", "0", "Average",
        "13", "13", "11", "11", "5", "5", "26",
        "5", "3", "B", "0", "", "2", "0", "0",
        {"30", "20", "-25", "40", "0", "65"},
        {"12", "1", "11", "0", "10", "0", "11", "0", "10", "0", "10", "0"},
        {"1d-1", "1d+2", "2", "9", "10", "8", "0", "0", "-1"},
        {{"Fit", "5", ""}, {"High Pain Threshold", "10", ""}},
        {{"Greed", "-15", "12 or less"}, {"Bad Temper", "-10", "Sober"}},
        "Medieval", "3",
        {{"Harbour towns", "1"}, {"Island folk", "1"}},
        {{"Common", "Native"}, {"Trade Pidgin", "Broken"}},
        {{"Boating", "12", "Sail and oar"}, {"Climbing", "4", "Rigging"}, {"Fast-Talk", "2", ""}},
        "52", "0",
        {{true, "Padded Gambeson", "1", "Salt-stiff"}, {false, "Round Shield", "1", "Stowed"}},
        {{true, "Battle Axe", "1", "Also cuts rope"}, {true, "Dagger", "1", ""}},
        {{true, "Rope", "2", ""}, {true, "Lantern", "1", "Storm lantern"}, {true, "Tinderbox", "1", ""}},
        {0, 1, 0, 14, 35}, {0, 5, 0, 40, 0}, "0.02",
        {{"Gold Chain", "1", "Won at dice"}},
        {{"Rowboat", "1", "Shared with Ilsa"}, {"Camp Kit", "1", "Under the bunk"}},
        "", "",
        {},
        {"Broad shoulders, sunburnt neck, a gold tooth.", "Sings badly and often."},
        {"Swings the axe two-handed; never fights on a wet deck if he can help it."},
        {"Knows the songs and signals of the island ships."},
        {"Keeps a sea chest at the harbour master's house."},
        {"Went to sea as a cabin boy.", "Lost a ship to the reefs and swore off captaincy."},
        QColor(200, 150, 110), QColor(60, 40, 30), QColor(140, 110, 40)};
    // This character and the next carry spell colleges, each holding its spells as level and name
    // pairs. Empty parry or block strings leave those combat lines blank.
    list << SampleCharacter{
        "Wren Ashdown", "Hedge witch", "47", "175", "5", "Small", "155", "52", "-1", "Average",
        "10", "9", "14", "12", "5", "5", "18",
        "5", "1", "D", "0", "", "1", "0", "0",
        {"35", "60", "-30", "45", "20", "130"},
        {"9", "0", "10", "0", "14", "2", "12", "0", "14", "1", "12", "0"},
        {"1d-2", "1d-1", "0", "", "", "8", "0", "+1", "+2"},
        {{"Animal Empathy", "5", ""}, {"Luck", "15", ""}, {"Patron", "10", "Mother Sedge"}},
        {{"Lame", "-15", "Left leg"}, {"Unlucky", "-10", "Bought off with Luck, mostly"}},
        "Medieval", "3",
        {{"Marsh villages", "1"}},
        {{"Common", "Native"}, {"Fen Cant", "Native"}, {"Old Tongue", "Accented"}},
        {{"Herbalism", "16", "Needs a kit"}, {"Tracking", "2", ""}},
        "36", "-1",
        {},
        {{true, "Dagger", "1", "Silver-edged"}},
        {{true, "Healer's Kit", "1", ""}, {true, "Backpack", "1", ""}, {true, "Lantern", "1", ""}},
        {0, 2, 0, 10, 12}, {1, 30, 0, 0, 0}, "0.02",
        {{"Amber Brooch", "1", "Pins her shawl"}},
        {{"Bedroll", "2", "At the cottage"}, {"Draft Mule", "1", "Named Thistle"}},
        "Hedge Magic", "Self-taught; bargains with the fen spirits",
        {{"Fire", {{"14", "Spark"}, {"13", "Warm Hands"}}}, {"Plant", {{"15", "Quick Sprout"}}}},
        {"Grey braid to her waist, green shawl, a limp she hides well."},
        {"Avoids fights; a spark in the enemy's face buys time to run."},
        {"Knows every herb of the fen and what it is good for.", "Keeps the old feast days."},
        {"Shelves of jars, dried roots and a cracked cauldron."},
        {"Apprenticed to Mother Sedge at nine.", "Healed half the watch after the bad winter.",
         "Owes a favour to something that lives in the reeds."},
        QColor(230, 200, 175), QColor(150, 150, 150), QColor(70, 120, 60)};
    list << SampleCharacter{
        "Corvin Hale", "Court mage", "36", "200", "20", "Medium", "178", "70", "0", "Handsome",
        "11", "11", "13", "13", "6", "6", "20",
        "6", "1", "E", "0", "", "1", "0", "0",
        {"45", "55", "-35", "50", "30", "145"},
        {"10", "0", "12", "1", "14", "0", "11", "0", "13", "0", "12", "0"},
        {"1d-2", "1d", "3", "10", "", "9", "+2", "+1", "0"},
        {{"Combat Reflexes", "15", ""}, {"Language Talent", "10", ""}, {"Wealth", "10", "Comfortable"}},
        {{"Impulsiveness", "-10", ""}, {"Enemy", "-20", "A rival at court"}},
        "Medieval", "3",
        {{"Court life", "1"}, {"Harbour towns", "1"}},
        {{"Common", "Native"}, {"Courtly", "Native"}, {"Trade Pidgin", "Accented"}},
        {{"Fast-Talk", "8", "At court +2"}, {"Running", "2", ""}},
        "40", "0",
        {{true, "Chain Shirt", "1", "Under the doublet"}},
        {{true, "Longsword", "1", "Family blade"}, {false, "Crossbow", "1", "For hunts"}},
        {{true, "Lantern", "1", ""}, {false, "Waterskin", "1", ""}},
        {2, 15, 4, 20, 0}, {10, 250, 0, 0, 0}, "0.02",
        {{"Pearl Necklace", "1", "A gift he has not given yet"}},
        {{"Riding Horse", "1", "Grey mare"}, {"Covered Wagon", "1", "For the household"}},
        "Court Magic", "Licensed by the court",
        {{"Light", {{"15", "Glow Stone"}, {"12", "Mirror Image"}}}, {"Mind", {{"13", "Calm Voice"}}}},
        {"Tall, dark-haired, always dressed a little too well."},
        {"A duelist first; the mirror image confuses the opponent's first strike."},
        {"Reads the manners of the court like others read weather.", "Writes a neat courtly hand."},
        {"Rooms in the old palace wing, mostly books."},
        {"Third son of a minor house.", "Sent to the court mages to keep him out of trouble.",
         "It did not work."},
        QColor(210, 170, 140), QColor(30, 25, 25), QColor(100, 40, 90)};
    return list;
}

} // namespace

void writeGURPSCharacterSample(const SampleFolder& out)
{
    // Valuables are written first so their files are on disk before the carried weight is worked
    // out with the sample root.
    writeValuables(out);
    // The decimal separator is set process-wide to a point so FloatToStr writes the carried weight
    // in that form. The earlier separator is restored after the loop.
    const QChar separator = plat::decimalSeparator();
    plat::setDecimalSeparator(QLatin1Char('.'));
    for (const SampleCharacter& s : characters()) {
        GURPSCharacter c = record(s);
        // The carried weight as the sheet works it out from the sample
        // equipment.
        c.setLine(CarriedWeight, plat::FloatToStr(gurpsrules::carriedWeight(c, out.root(), QStringLiteral("GURPS"))));
        const QString base = QStringLiteral("Data/GURPS/Characters/") + s.name;
        // format turns the sheet into the lines of a character file. portrait draws the picture
        // written beside it under the same name.
        out.text(base + ".chr", format(c));
        out.picture(base + ".jpg", portrait(s));
    }
    plat::setDecimalSeparator(separator);
}
