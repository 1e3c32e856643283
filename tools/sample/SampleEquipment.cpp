// Sample equipment of both rule systems in the five categories, with drawn
// pictures, and the water and air maneuverability class tables.
#include "Sample.h"

#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "library/ManeuverabilityTable.h"

#include <QLinearGradient>
#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace {

using Lines = QList<QPair<int, QString>>;

// One sample record carrying both layouts at once. Each Lines entry pairs a line number of its
// layout with the text for it. The shared description is split on newlines into separate
// description lines when a file is built.
struct Item {
    QString name;
    Lines lines;      // lines of the built-in layout
    Lines gurps;      // lines of the GURPS layout
    QString description;
};

// The value of a built-in line of an item.
QString lineOf(const Item& item, int line)
{
    // Every entry is scanned without stopping, so if a line number occurs twice the later text
    // wins. A line that is absent or given as empty yields an empty string, which shapeOf reads as
    // no such movement.
    QString v;
    for (const auto& [n, text] : item.lines)
        if (n == line) v = text;
    return v;
}

// --- Pictures -------------------------------------------------------------

QColor categoryColour(const QString& category)
{
    // The category string picks the background hue, which itemPicture lightens at the top and
    // darkens at the bottom. Any category not matched here, such as Normal, gets the green
    // fallback.
    if (category == QLatin1String("Weapon")) return QColor(150, 60, 50);
    if (category == QLatin1String("Armor")) return QColor(70, 90, 130);
    if (category == QLatin1String("Transport")) return QColor(120, 90, 40);
    if (category == QLatin1String("Construction")) return QColor(110, 110, 100);
    return QColor(60, 120, 70);
}

// Transports are drawn by how they travel.
enum class Shape { Vehicle, Animal, Boat, Bird, Digger };

// Draws on the 200 by 200 canvas with the pen and brush that drawSymbol has already set. Each
// shape is built from fixed coordinates centred near x = 100.
void drawTransport(QPainter& p, Shape shape)
{
    switch (shape) {
    case Shape::Bird: {
        QPainterPath wings;
        wings.moveTo(20, 90);
        wings.quadTo(60, 40, 100, 95);
        wings.quadTo(140, 40, 180, 90);
        wings.quadTo(140, 75, 100, 120);
        wings.quadTo(60, 75, 20, 90);
        p.drawPath(wings);
        p.drawEllipse(QPoint(100, 105), 12, 22);
        break;
    }
    case Shape::Boat: {
        QPainterPath hull;
        hull.moveTo(25, 120);
        hull.lineTo(175, 120);
        hull.lineTo(150, 155);
        hull.lineTo(50, 155);
        hull.closeSubpath();
        p.drawPath(hull);
        p.drawLine(100, 120, 100, 35);
        p.drawPolygon(QPolygon({QPoint(104, 40), QPoint(150, 110), QPoint(104, 110)}));
        break;
    }
    case Shape::Digger:
        for (int l = 0; l < 3; ++l) {
            p.drawLine(70 + l * 30, 100, 55 + l * 30, 150);
            p.drawLine(70 + l * 30, 100, 85 + l * 30, 150);
        }
        p.drawEllipse(QPoint(100, 100), 65, 38);
        p.drawEllipse(QPoint(170, 95), 16, 14);
        break;
    case Shape::Animal:
        p.drawLine(60, 110, 55, 160);
        p.drawLine(80, 110, 82, 160);
        p.drawLine(125, 110, 122, 160);
        p.drawLine(145, 110, 150, 160);
        p.drawEllipse(QPoint(100, 100), 55, 28);
        p.drawLine(150, 90, 165, 55);
        p.drawEllipse(QPoint(172, 50), 16, 11);
        break;
    case Shape::Vehicle:
        p.drawRect(35, 70, 130, 55);
        // The brush change comes after the body rectangle, so only the two wheels are filled
        // brown.
        p.setBrush(QColor(80, 50, 20));
        p.drawEllipse(QPoint(65, 140), 20, 20);
        p.drawEllipse(QPoint(135, 140), 20, 20);
        break;
    }
}

// Sets pen and brush afresh for each picture, then draws one symbol per category. Variant, the
// item's position within its category, nudges the drawing so neighbouring items differ. Shape
// matters only for transports.
void drawSymbol(QPainter& p, const QString& category, int variant, Shape shape)
{
    p.setPen(QPen(QColor(30, 30, 30), 4));
    p.setBrush(QColor(230, 225, 210));
    if (category == QLatin1String("Weapon")) {
        // Restore undoes the translate and rotate and also returns the brush from the grip colour,
        // so the name text drawn later by itemPicture stays upright.
        p.save();
        p.translate(100, 100);
        // Each item turns the weapon 12 degrees further: variant 0 is at -45 degrees, variant 8 at
        // 51 degrees.
        p.rotate(-45 + variant * 12);
        p.drawRect(-6, -70, 12, 100);    // blade or shaft
        p.drawRect(-24, 28, 48, 8);      // guard
        p.setBrush(QColor(90, 60, 30));
        p.drawRect(-5, 36, 10, 30);      // grip
        p.restore();
    } else if (category == QLatin1String("Armor")) {
        QPainterPath shield;
        shield.moveTo(100, 30);
        // Only the first control point moves with variant, by 3 pixels per item: variant 0 puts it
        // at x = 140, variant 7 at x = 161.
        shield.cubicTo(140 + variant * 3, 40, 160, 45, 160, 60);
        shield.cubicTo(160, 120, 130, 150, 100, 172);
        shield.cubicTo(70, 150, 40, 120, 40, 60);
        shield.cubicTo(40, 45, 60, 40, 100, 30);
        p.drawPath(shield);
        p.drawLine(100, 40, 100, 160);
    } else if (category == QLatin1String("Transport")) {
        drawTransport(p, shape);
    } else if (category == QLatin1String("Construction")) {
        // A brick bond of four rows of three. Odd rows shift 20 pixels right, so row 0 starts at x
        // = 20 and row 1 at x = 40, and the last brick of row 1 ends at 176.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(30 + c * 46 + (r % 2) * 20 - 10, 50 + r * 26, 44, 24);
    } else {
        // The body drops 0, 4 or 8 pixels as variant cycles through three values. The arc above it
        // is the handle: Qt angles are in sixteenths of a degree, so 180 * 16 sweeps the upper
        // half.
        p.drawRoundedRect(55, 60 + variant % 3 * 4, 90, 100, 18, 18);
        p.drawArc(75, 35, 50, 50, 0, 180 * 16);
    }
}

QImage itemPicture(const QString& category, const QString& name, int variant, Shape shape)
{
    // The gradient fill covers the whole image, so no separate clear is needed before drawing.
    QImage img(200, 200, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 200);
    const QColor base = categoryColour(category);
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(1, base.darker(120));
    p.fillRect(img.rect(), g);
    drawSymbol(p, category, variant, shape);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The name sits in a strip along the bottom, 176 to 198 pixels down, below most of the symbol.
    p.drawText(QRect(4, 176, 192, 22), Qt::AlignCenter, name);
    return img;
}

// --- Records --------------------------------------------------------------

using B = EquipmentLine;
using G = GURPSEquipmentLine;

// Builds the built-in file with the name and category word first, then the item's own lines, which
// would override those two if they used the same numbers. An empty description leaves
// f.description untouched.
QStringList builtinLines(const QString& category, const Item& item)
{
    EquipmentFile f;
    f.setLine(EquipmentLine::Name, item.name);
    f.setLine(EquipmentLine::TypeWord, category);
    for (const auto& [n, text] : item.lines) f.setLine(n, text);
    if (!item.description.isEmpty()) f.description = item.description.split(QLatin1Char('\n'));
    return f.toLines();
}

QStringList gurpsLines(const QString& category, const Item& item)
{
    GURPSEquipmentFile f;
    f.setLine(GURPSEquipmentLine::Name, item.name);
    f.setLine(GURPSEquipmentLine::TypeWord, category);
    for (const auto& [n, text] : item.gurps) f.setLine(n, text);
    // Group play reads a GURPS weight as a whole number: round fractions up.
    const double weight = f.line(G::Weight).toDouble();
    f.setLine(G::Weight, QString::number(int(std::ceil(weight))));
    if (!item.description.isEmpty()) f.description = item.description.split(QLatin1Char('\n'));
    return f.toLines();
}

// A rough length for an item of a size, where its own dimensions are not given.
const char* lengthOf(const char* size, const char* dims)
{
    // A non-zero dims[0] means the caller gave its own dimensions, and those win. Weapons, armour
    // and transports pass an empty string, so a Medium sword gets 1.2 m, and any size not listed,
    // such as Gargantuan, gets 12 m.
    if (dims[0]) return dims;
    const QString s = QLatin1String(size);
    if (s == QLatin1String("Tiny")) return "30 cm";
    if (s == QLatin1String("Small")) return "60 cm";
    if (s == QLatin1String("Medium")) return "1.2 m";
    if (s == QLatin1String("Large")) return "2.5 m";
    if (s == QLatin1String("Huge")) return "5 m";
    return "12 m";
}

// The lines every item has: value, weight, size, dimensions, toughness, time.
Lines common(const char* value, const char* weight, const char* size, const char* dims, const char* hp,
             const char* save, const char* time)
{
    // Armour class is fixed at 0 for every item. Hit points, saving throw and construction time
    // come from the kind-specific builders below.
    return {{B::Value, value}, {B::Weight, weight}, {B::Size, size}, {B::Dimensions, lengthOf(size, dims)}, {B::ArmorClass, "0"},
            {B::HitPoints, hp}, {B::SavingThrow, save}, {B::ConstructionTime, time}};
}

Lines gcommon(const char* value, const char* weight, const char* tl, const char* size, const char* dims,
              const char* lc, const char* time)
{
    // This layout has tech level and LC in place of armour class, hit points and saving throw.
    // Value, weight, size, dimensions and time are the same strings as in the built-in lines.
    return {{G::Value, value}, {G::Weight, weight}, {G::TechLevel, tl}, {G::Size, size},
            {G::Dimensions, lengthOf(size, dims)}, {G::LC, lc}, {G::ConstructionTime, time}};
}

Item weapon(const char* name, const char* value, const char* weight, const char* type, const char* damage,
            const char* crit, const char* critDmg, const char* speed, const char* rof1, const char* rof2,
            const char* range, const char* size, const char* gDamage, const char* gDamageType, const char* reach,
            const char* acc, const char* parry, const char* gRange, const char* gRof, const char* bulk,
            const char* shots, const char* desc)
{
    // Every weapon shares 10 hit points, saving throw 14, two days to build, tech level 3 and LC
    // 4. The size string fills both the general size line and the weapon size line.
    Item i{name, common(value, weight, size, "", "10", "14", "2 days"), gcommon(value, weight, "3", size, "", "4", "2 days"), desc};
    i.lines << Lines{{B::WeaponType, type}, {B::Damage, damage}, {B::CriticalHit, crit}, {B::CriticalDamage, critDmg},
                     {B::SpeedFactor, speed}, {B::RateOfFire1, rof1}, {B::RateOfFire2, rof2}, {B::Range, range},
                     {B::WeaponSize, size}};
    // Strength is fixed at 10. Recoil is 1 only when a shot count is given, which in the catalogue
    // means the bow, crossbow and sling; melee weapons pass an empty shots string and get an empty
    // recoil line.
    i.gurps << Lines{{G::WeaponType, type}, {G::Damage, gDamage}, {G::Strength, "10"}, {G::DamageType, gDamageType},
                     {G::Reach, reach}, {G::Accuracy, acc}, {G::Parry, parry}, {G::Range, gRange},
                     {G::RateOfFire, gRof}, {G::Bulk, bulk}, {G::Shots, shots}, {G::Recoil, shots[0] ? "1" : ""}};
    return i;
}

Item armor(const char* name, const char* value, const char* weight, const char* size, const char* rating,
           const char* points, const char* regen, const char* location, const char* dr, const char* desc)
{
    // Armour shares 20 hit points, saving throw 12 and a week to build. The built-in layout takes
    // rating, points and regeneration; the other layout takes only location and DR.
    Item i{name, common(value, weight, size, "", "20", "12", "1 week"), gcommon(value, weight, "3", size, "", "4", "1 week"), desc};
    i.lines << Lines{{B::ArmorRating, rating}, {B::ArmorPoints, points}, {B::ArmorRegeneration, regen}};
    i.gurps << Lines{{G::ArmorLocation, location}, {G::ArmorDR, dr}};
    return i;
}

Item transport(const char* name, const char* value, const char* weight, const char* size, const char* ground,
               const char* burrow, const char* water, const char* waterClass, const char* air, const char* airClass,
               const char* capacity, bool loadAffects, const char* desc)
{
    Item i{name, common(value, weight, size, "", "40", "10", "3 weeks"), gcommon(value, weight, "2", size, "", "4", "3 weeks"), desc};
    // The load flag is written as a mark: X when true, an empty line when false.
    const QString mark = loadAffects ? QStringLiteral("X") : QString();
    i.lines << Lines{{B::MovementGround, ground}, {B::MovementBurrow, burrow}, {B::MovementWater, water},
                     {B::WaterClass, waterClass}, {B::MovementAir, air}, {B::AirClass, airClass},
                     {B::MaxWeight, capacity}, {B::WeightAffectsMovement, mark}};
    // Both layouts receive the same movement strings and class letters, so the built-in lines
    // alone are enough for shapeOf to pick a picture.
    i.gurps << Lines{{G::MovementGround, ground}, {G::MovementBurrow, burrow}, {G::MovementWater, water},
                     {G::WaterClass, waterClass}, {G::MovementAir, air}, {G::AirClass, airClass},
                     {G::MaxWeight, capacity}, {G::WeightAffectsMovement, mark}};
    return i;
}

Item plain(const char* name, const char* value, const char* weight, const char* size, const char* dims,
           const char* hp, const char* time, const char* desc)
{
    // Plain items keep their given dimensions through lengthOf, share saving throw 8 and get tech
    // level 2 in the other layout.
    return Item{name, common(value, weight, size, dims, hp, "8", time), gcommon(value, weight, "2", size, dims, "4", time), desc};
}

// Adds component rows (name, quantity) to both layouts.
Item withComponents(Item i, const QList<QPair<const char*, const char*>>& parts)
{
    // Component rows are numbered from 1, and each part adds its quantity and name to both
    // layouts. Because the item arrives by value, the caller gets a changed copy.
    int k = 1;
    for (const auto& [name, qty] : parts) {
        i.lines << Lines{{B::ComponentQty(k), qty}, {B::ComponentName(k), name}};
        i.gurps << Lines{{G::ComponentQty(k), qty}, {G::ComponentName(k), name}};
        ++k;
    }
    return i;
}

QList<QPair<QString, QList<Item>>> catalogue()
{
    // The weapon arguments run: name, value, weight and type; then built-in damage, critical
    // range, critical multiplier, speed, two rates of fire, range and size; then the other
    // layout's damage, damage type, reach, accuracy, parry, range, rate of fire, bulk and shots;
    // and last the description.
    const QList<Item> weapons{
        weapon("Longsword", "15 gp", "3", "Slashing", "1d8", "19", "x2", "5", "1", "1", "1", "Medium", "sw+1", "cut", "1", "0", "0", "", "1", "-4", "", "A straight blade for one or two hands.\nFavoured by the wardens of Kessmoor."),
        weapon("Dagger", "2 gp", "1", "Piercing", "1d4", "19", "x2", "2", "1", "1", "3", "Tiny", "thr-1", "imp", "C,1", "0", "-1", "", "1", "-1", "", "A short blade that hides well."),
        weapon("Battle Axe", "10 gp", "6", "Slashing", "1d8", "20", "x3", "7", "1", "1", "1", "Medium", "sw+2", "cut", "1", "0", "0U", "", "1", "-5", "", "Heavy bearded head on an ash haft."),
        weapon("Spear", "2 gp", "5", "Piercing", "1d8", "20", "x3", "6", "1", "1", "6", "Large", "thr+2", "imp", "1,2", "0", "0", "", "1", "-6", "", "Ash shaft with a leaf-shaped point."),
        weapon("Warhammer", "12 gp", "5", "Bludgeoning", "1d8", "20", "x3", "4", "1", "1", "1", "Medium", "sw+2", "cr", "1", "0", "0U", "", "1", "-5", "", "Square iron head balanced by a spike."),
        weapon("Short Bow", "30 gp", "2", "Piercing", "1d6", "20", "x3", "6", "2", "1", "60", "Medium", "thr", "imp", "", "1", "", "150/200", "1", "-6", "1", "Horn and sinew; quick to draw."),
        weapon("Crossbow", "35 gp", "4", "Piercing", "1d8", "19", "x2", "9", "1", "2", "80", "Medium", "thr+4", "imp", "", "4", "", "200/250", "1", "-6", "1", "Loaded with a goat's-foot lever."),
        weapon("Sling", "1 sp", "0.5", "Bludgeoning", "1d4", "20", "x2", "6", "1", "1", "30", "Small", "sw", "cr", "", "0", "", "60/100", "1", "-4", "1", "Leather cup on two braided cords."),
        weapon("Halberd", "10 gp", "12", "Slashing", "1d10", "20", "x3", "9", "1", "1", "2", "Large", "sw+5", "cut", "2,3*", "0", "0U", "", "1", "-8", "", "Axe, hook and spike on a long pole."),
    };
    const QList<Item> armors{
        armor("Leather Jerkin", "10 gp", "7", "Medium", "2", "10", "0", "torso", "2", "Boiled leather over a wool lining."),
        armor("Padded Gambeson", "5 gp", "5", "Medium", "1", "8", "0", "torso, arms", "1", "Quilted linen, warm in winter."),
        armor("Chain Shirt", "100 gp", "12", "Medium", "4", "20", "1", "torso", "4", "Riveted rings to the hip."),
        armor("Scale Coat", "50 gp", "20", "Medium", "4", "24", "1", "torso, legs", "4", "Bronze scales sewn on leather."),
        armor("Plate Harness", "1,500 gp", "25", "Medium", "8", "40", "2", "all", "6", "Fitted plates from the Orlan forges."),
        armor("Round Shield", "7 gp", "6", "Medium", "1", "15", "0", "shield", "3", "Lime wood with an iron boss."),
        armor("Tower Shield", "30 gp", "22", "Large", "3", "30", "0", "shield", "5", "Tall enough to hide behind."),
        armor("Iron Helm", "12 gp", "3", "Small", "1", "12", "0", "skull", "4", "Open face with a nasal bar."),
    };
    const QList<Item> normal{
        plain("Rope", "1 gp", "5", "Small", "15 m", "2", "1 day", "Hemp rope, fifteen metres."),
        plain("Lantern", "7 gp", "1.5", "Small", "25 x 12 cm", "3", "1 day", "Hooded lantern; burns a pint of oil in six hours."),
        plain("Waterskin", "1 gp", "2", "Small", "30 x 20 cm", "2", "4 hours", "Holds two litres."),
        plain("Bedroll", "1 sp", "2.5", "Small", "180 x 60 cm", "2", "1 day", "Wool blanket rolled in oilcloth."),
        plain("Tinderbox", "5 sp", "0.5", "Tiny", "8 x 5 cm", "1", "2 hours", "Flint, steel and dry tinder."),
        plain("Backpack", "2 gp", "1", "Small", "50 x 35 cm", "3", "1 day", "Leather pack with two side pockets."),
        plain("Healer's Kit", "50 gp", "1", "Small", "30 x 20 cm", "2", "3 days", "Bandages, salves and a bone needle."),
        plain("Travel Rations", "5 sp", "1", "Tiny", "20 x 10 cm", "1", "1 day", "Hard bread, cheese and dried fruit for a day."),
        withComponents(plain("Camp Kit", "12 gp", "10.5", "Medium", "60 x 40 cm", "4", "2 days", "Everything a night in the open needs."),
                       {{"Bedroll", "1"}, {"Tinderbox", "1"}, {"Rope", "1"}, {"Waterskin", "2"}}),
    };
    // The transport arguments after size are ground, burrow, water, water class, air, air class,
    // capacity and the load flag. An empty string means the item lacks that movement.
    const QList<Item> transports{
        transport("Riding Horse", "75 gp", "500", "Large", "24", "", "", "", "", "", "150", true, "A steady mount bred on the Veld plains."),
        transport("Draft Mule", "8 gp", "400", "Large", "12", "", "", "", "", "", "230", true, "Stubborn but sure-footed in the hills."),
        transport("Cart", "15 gp", "200", "Large", "8", "", "", "", "", "", "400", true, "Two wheels, drawn by one animal."),
        transport("Covered Wagon", "35 gp", "400", "Huge", "6", "", "", "", "", "", "1000", true, "Four wheels under a canvas roof."),
        transport("River Barge", "300 gp", "3000", "Huge", "", "", "6", "D", "", "", "8000", false, "Flat-bottomed; poled upstream, drifts down."),
        transport("Sailing Cog", "10,000 gp", "60000", "Gargantuan", "", "", "12", "F", "", "", "150000", false, "A single square sail and a deep hold."),
        transport("Rowboat", "50 gp", "100", "Large", "", "", "9", "B", "", "", "600", true, "Four oars and room for six."),
        transport("Giant Eagle", "4,000 gp", "450", "Huge", "6", "", "", "", "48", "C", "300", true, "Trained from the egg by the cliff folk."),
        transport("Burrow Beetle", "1,200 gp", "900", "Huge", "9", "3", "", "", "", "", "500", true, "Digs slowly through soft earth and gravel."),
    };
    const QList<Item> construction{
        plain("Timber Beam", "4 sp", "40", "Large", "4 m x 25 cm", "20", "1 day", "Seasoned oak, squared by hand."),
        plain("Stone Block", "1 gp", "120", "Medium", "60 x 40 x 40 cm", "60", "2 days", "Dressed granite from the quarry."),
        plain("Iron Nails", "2 gp", "1", "Tiny", "box of 100", "5", "1 day", "Square nails, a hundred to the box."),
        plain("Plank", "1 sp", "8", "Large", "3 m x 20 cm", "6", "4 hours", "Sawn pine board."),
        plain("Mortar Sack", "5 cp", "25", "Medium", "60 x 40 cm", "2", "2 hours", "Lime and sand, to be mixed with water."),
        plain("Roof Tiles", "3 gp", "30", "Medium", "stack of 50", "10", "3 days", "Fired clay tiles."),
        withComponents(plain("Palisade Section", "6 gp", "320", "Huge", "3 x 3 m", "80", "1 day", "Sharpened stakes lashed together."),
                       {{"Timber Beam", "8"}, {"Rope", "2"}}),
        withComponents(plain("Watchtower", "400 gp", "9000", "Colossal", "4 x 4 x 10 m", "400", "6 weeks", "A timber tower on a stone footing."),
                       {{"Timber Beam", "60"}, {"Stone Block", "40"}, {"Plank", "80"}, {"Iron Nails", "10"}, {"Roof Tiles", "4"}}),
    };
    // The category strings name the output folders and the type word. They must match the strings
    // that categoryColour and drawSymbol test for, or the picture takes the Normal look.
    return {{"Weapon", weapons}, {"Armor", armors}, {"Normal", normal}, {"Transport", transports}, {"Construction", construction}};
}

// --- Maneuverability tables -----------------------------------------------

QStringList classTable(bool water)
{
    // Builds one section per class, lettered from A. The turning distance grows by 10 m per class,
    // and the speed loss grows by 3 points per class, capped at 80.
    maneuverability::Sections s;
    for (int i = 0; i < maneuverability::ClassCount; ++i) {
        const QChar letter(QLatin1Char('A').unicode() + i);
        // Class A (i = 0) needs 15 m and loses 5%; class D (i = 3) needs 45 m and loses 14%.
        const int turn = 15 + i * 10;  // metres needed for a 60-degree turn
        const int loss = std::min(5 + i * 3, 80);
        s[i] << QStringLiteral("Class %1 %2.").arg(letter).arg(water ? QStringLiteral("vessel or swimmer")
                                                                      : QStringLiteral("flyer"));
        // Only class A gets the line about turning in place.
        if (i == 0)
            s[i] << (water ? QStringLiteral("Turns in place and may stop or reverse within a single round.")
                           : QStringLiteral("Hovers at will, turns in place and may climb straight up."));
        s[i] << QStringLiteral("Needs %1 m to turn through 60 degrees; a sharper turn costs %2% of its speed.")
                    .arg(turn)
                    .arg(loss);
        if (water)
            s[i] << (i < 8 ? QStringLiteral("Handles rough water well.")
                           : QStringLiteral("In a storm its master must pass a check each hour or lose headway."));
        else
            s[i] << (i < 8 ? QStringLiteral("May dive and pull out in the same round.")
                           : QStringLiteral("Needs a long run or a high perch to take off."));
    }
    // writeSections turns the filled sections into the lines of a table file.
    return maneuverability::writeSections(s);
}

// The checks run in this order so an item with several movements gets the most telling picture.
// The eagle has ground 6 and air 48 and becomes a bird; the beetle has ground 9 and burrow 3 and
// becomes a digger. Horse and mule are found by name, and the cart and wagon fall through to a
// vehicle. Non-transports also get a shape, which drawSymbol ignores.
Shape shapeOf(const Item& item)
{
    using L = EquipmentLine;
    if (!lineOf(item, L::MovementAir).isEmpty()) return Shape::Bird;
    if (!lineOf(item, L::MovementWater).isEmpty()) return Shape::Boat;
    if (!lineOf(item, L::MovementBurrow).isEmpty()) return Shape::Digger;
    if (item.name.contains(QLatin1String("Horse")) || item.name.contains(QLatin1String("Mule"))) return Shape::Animal;
    return Shape::Vehicle;
}

} // namespace

// Writes every category folder, record and picture for each system in turn, then the two class
// tables. Each write goes through SampleFolder, which leaves any path already listed or present
// untouched.
void writeEquipmentSample(const SampleFolder& out)
{
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        const bool gurps = system == QLatin1String("GURPS");
        for (const auto& [category, items] : catalogue()) {
            const QString folder = QStringLiteral("Data/%1/Equipment/%2/").arg(system, category);
            out.folder(folder);
            // Variant restarts at 0 in each category, so an item draws the same picture under both
            // systems.
            int variant = 0;
            for (const Item& item : items) {
                // The file name is the item name, so names must be unique within a category. The
                // system decides which layout is written.
                out.text(folder + item.name + QStringLiteral(".equ"),
                         gurps ? gurpsLines(category, item) : builtinLines(category, item));
                out.picture(folder + item.name + QStringLiteral(".jpg"),
                            itemPicture(category, item.name, variant++, shapeOf(item)));
            }
        }
        // The class tables do not depend on the system, so both systems get the same text.
        const QString main = QStringLiteral("Data/%1/Tables and Rules/Main/").arg(system);
        out.text(main + QStringLiteral("Water Maneuverability Class.tab"), classTable(true));
        out.text(main + QStringLiteral("Air Maneuverability Class.tab"), classTable(false));
    }
}
