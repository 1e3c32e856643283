// The equipment record modules: both layouts round-trip every line, the
// lines other windows read sit where they read them, and the category helpers.
#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

QStringList numbered(int count, const QString& prefix)
{
    QStringList l;
    for (int i = 1; i <= count; ++i) l << prefix + QString::number(i);
    return l;
}

} // namespace

// Each case goes through fromLines and toLines of one layout and must come back as the same list.
// The built-in cases use 68 fixed lines and the GURPS cases 69. Any lines after those, including
// an empty one, count as description and must keep their order.
TEST(EquipmentFile, RoundTripsGiveBackEveryLine)
{
    struct Case {
        const char* what;
        QStringList lines;
        bool gurps;
    };
    QStringList odd = numbered(68, QStringLiteral("v"));
    odd[30 - 1] = QStringLiteral("x");  // weight affects movement, not "X": kept as read
    odd[3 - 1] = QStringLiteral("  2,5 ");  // weight
    const Case cases[] = {
        {"built-in, no description", numbered(68, "b"), false},
        {"built-in, description with blank lines", numbered(68, "b") + QStringList{"one", "", "three"}, false},
        {"built-in, odd texts kept unchanged", odd, false},
        {"GURPS, no description", numbered(69, "g"), true},
        {"GURPS, description", numbered(69, "g") + QStringList{"d1", "d2"}, true},
    };
    // Comparing the whole list catches a line that was dropped, added or moved.
    for (const Case& c : cases) {
        const plat::TextLines in(c.lines);
        const QStringList out = c.gurps ? GURPSEquipmentFile::fromLines(in).toLines()
                                        : EquipmentFile::fromLines(in).toLines();
        EXPECT_EQ(out, c.lines) << c.what;
    }
}

// A two-line input still yields all 68 fixed lines, and the lines it lacks are empty. A path that
// does not exist yields the 69 GURPS lines instead of failing.
TEST(EquipmentFile, ShortFilesArePaddedToTheFixedLines)
{
    const EquipmentFile b = EquipmentFile::fromLines(plat::TextLines({"Axe", "5 gp"}));
    EXPECT_EQ(b.toLines().size(), 68);
    EXPECT_EQ(b.line(1), "Axe");
    EXPECT_TRUE(b.line(3).isEmpty());  // weight
    const GURPSEquipmentFile g = GURPSEquipmentFile::read(QStringLiteral("/no/such/file.equ"));
    EXPECT_EQ(g.toLines().size(), 69);
}

// All positions are 1-based line numbers. Built-in component lines run from 31 (ComponentQty(1))
// to 68 (ComponentName(19)), which is the last fixed line. The GURPS positions from movement
// onward sit one line lower, ending at 69.
TEST(EquipmentFile, LinesOthersReadByPosition)
{
    // The positions the sheets, group play, combat and initiative read.
    EXPECT_EQ(EquipmentLine::Weight, 3);
    EXPECT_EQ(EquipmentLine::WeaponType, 11);
    EXPECT_EQ(EquipmentLine::Damage, 12);
    EXPECT_EQ(EquipmentLine::CriticalHit, 13);
    EXPECT_EQ(EquipmentLine::SpeedFactor, 15);
    EXPECT_EQ(EquipmentLine::Range, 18);
    EXPECT_EQ(EquipmentLine::ArmorRating, 20);
    EXPECT_EQ(EquipmentLine::MovementGround, 23);
    EXPECT_EQ(EquipmentLine::MaxWeight, 29);
    EXPECT_EQ(EquipmentLine::WeightAffectsMovement, 30);
    EXPECT_EQ(EquipmentLine::ComponentQty(1), 31);
    EXPECT_EQ(EquipmentLine::ComponentName(19), 68);
    EXPECT_EQ(GURPSEquipmentLine::TypeWord, 9);
    EXPECT_EQ(GURPSEquipmentLine::RateOfFire, 18);
    EXPECT_EQ(GURPSEquipmentLine::MovementGround, 24);
    EXPECT_EQ(GURPSEquipmentLine::MaxWeight, 30);
    EXPECT_EQ(GURPSEquipmentLine::WeightAffectsMovement, 31);
    EXPECT_EQ(GURPSEquipmentLine::ComponentQty(1), 32);
    EXPECT_EQ(GURPSEquipmentLine::ComponentName(19), 69);

    // A transport read through both layouts gives the same values.
    QStringList b = numbered(68, "b"), g = numbered(69, "g");
    // Weight, the four movement lines, maximum weight and the load flag, in the order
    // TransportLines is compared below.
    const QStringList values{"400", "12", "3", "6", "9", "2000", "X"};
    const int bl[] = {3, 23, 24, 25, 27, 29, 30}, gl[] = {3, 24, 25, 26, 28, 30, 31};
    for (int i = 0; i < 7; ++i) {
        b[bl[i] - 1] = values[i];
        g[gl[i] - 1] = values[i];
    }
    for (bool gurps : {false, true}) {
        const TransportLines t = transportLinesOf(plat::TextLines(gurps ? g : b), gurps);
        // Only the six text values are compared. The seventh value, "X" on the flag line, must
        // come back as loadAffectsMovement true.
        EXPECT_EQ(QStringList({t.weight, t.ground, t.burrow, t.water, t.air, t.maxWeight}), values.mid(0, 6));
        EXPECT_TRUE(t.loadAffectsMovement);
    }
}

// canonicalCategory matches a whole category name regardless of letter case and returns its own
// spelling. A partial name, a path or an empty text gives "".
TEST(EquipmentFile, CategoriesAndPaths)
{
    EXPECT_EQ(equipment::canonicalCategory("TRANSPORT"), "Transport");
    EXPECT_EQ(equipment::canonicalCategory("armor"), "Armor");
    EXPECT_EQ(equipment::canonicalCategory("Armo"), "");
    EXPECT_EQ(equipment::canonicalCategory("../Armor"), "");
    EXPECT_EQ(equipment::canonicalCategory(""), "");
    // A name that cannot be one path component gives no path.
    EXPECT_TRUE(equipment::filePath("/p/", "Tavorin", "Armor", "../x").isEmpty());
    EXPECT_TRUE(equipment::filePath("/p/", "Tavorin", "Armor", "").isEmpty());
    // Only one lowercase ".equ" ending is removed, so "Bow.equ.equ" keeps one, and "Bow.EQU" is
    // returned whole.
    EXPECT_EQ(equipment::itemNameOf("Bow.equ.equ"), "Bow.equ");
    EXPECT_EQ(equipment::itemNameOf("Bow.EQU"), "Bow.EQU");

    // A temporary program folder holds "Spike" in three categories and "rope" in Normal. "ROPE"
    // still finds rope.equ, so the lookup ignores letter case. An empty name or ".." finds
    // nothing.
    ProgramFolder pf;
    for (const char* c : {"Weapon", "Armor", "Construction"})
        pf.write(QStringLiteral("Data/Tavorin/Equipment/%1/Spike.equ").arg(c), {"Spike"});
    pf.write("Data/Tavorin/Equipment/Normal/rope.equ", {"rope"});
    EXPECT_EQ(equipment::categoriesHolding(pf.root(), "Tavorin", "Spike"),
              QStringList({"Armor", "Weapon", "Construction"}));
    EXPECT_EQ(equipment::categoriesHolding(pf.root(), "Tavorin", "ROPE"), QStringList({"Normal"}));
    EXPECT_TRUE(equipment::categoriesHolding(pf.root(), "Tavorin", "").isEmpty());
    EXPECT_TRUE(equipment::categoriesHolding(pf.root(), "Tavorin", "..").isEmpty());
}

TEST(EquipmentFile, WeaponHintsOfBothLayouts)
{
    QStringList b = numbered(68, "b");
    const QString cr(QChar(13));
    EXPECT_EQ(weaponHintOf(plat::TextLines(b), false),
              "Type: b11" + cr + "Damage: b12" + cr + "Critical: b13/b14" + cr + "Speed: b15" + cr + "Rate: b16/b17" + cr
                  + "Range: b18");
    QStringList g = numbered(69, "g");
    EXPECT_EQ(weaponHintOf(plat::TextLines(g), true),
              "Type: g10" + cr + "Damage: g11" + cr + "Reach: g14" + cr + "Accuracy: g15" + cr + "Parry: g16" + cr
                  + "Range: g17" + cr + "Rate: g18" + cr);
}
