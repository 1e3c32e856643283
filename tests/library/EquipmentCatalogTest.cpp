// The equipment monitors' rows and sorts, free of widgets.
#include "library/EquipmentCatalog.h"
#include "platform/Numbers.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace catalog;

namespace {

// Rows whose field `field` holds the given keys; the file names are r0, r1 ...
QList<Row> rowsWith(int field, const QStringList& keys)
{
    QList<Row> rows;
    for (int i = 0; i < keys.size(); ++i) {
        Row r;
        r.fileName = QStringLiteral("r%1").arg(i);
        // Every field is filled with an empty string first, so fields[field] and any other index a
        // sort reads stay in range.
        for (int f = 0; f < Field::Count; ++f) r.fields << QString();
        r.fields[field] = keys[i];
        rows << r;
    }
    return rows;
}

// Reduces rows to their file names, so the outcome of a sort can be compared as one list.
QStringList order(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& r : rows) out << r.fileName;
    return out;
}

} // namespace

TEST(EquipmentMonitorSort, OrdersStablyByEachKindOfComparison)
{
    // The Real cases depend on '.' as the decimal separator. With it, "2,5" ranks equal to "2.5"
    // and, since the sort is stable, stays after it.
    plat::setDecimalSeparator(QLatin1Char('.'));
    struct Case {
        const char* what;
        Compare kind;
        QStringList keys;
        bool descending;
        QStringList expected;
    };
    // Traced examples: Text puts "" first, then "Axe" before "Zweihander" before "axe", so upper
    // case sorts before lower case. In Whole, the empty key counts as 0, between -2 and 9.
    // ValueDigits keeps only the digits, so "2.5" becomes 25 and sorts after "20", "1,200 gp"
    // becomes 1200, and "10 sp" equals "10 gp". In every case equal keys keep their input order,
    // descending ones included.
    const Case cases[] = {
        {"text by character code", Compare::Text, {"axe", "Zweihander", "", "Axe"}, false, {"r2", "r3", "r1", "r0"}},
        {"text descending", Compare::Text, {"b", "a", "b", "c"}, true, {"r3", "r0", "r2", "r1"}},
        {"whole, empty is 0", Compare::Whole, {"10", "", "-2", "9"}, false, {"r2", "r1", "r3", "r0"}},
        {"whole descending keeps equals in order", Compare::Whole, {"1", "3", "1", "3"}, true,
         {"r1", "r3", "r0", "r2"}},
        {"value digits", Compare::ValueDigits, {"1,200 gp", "950 gp", "", "2.5", "20"}, false,
         {"r2", "r4", "r3", "r1", "r0"}},
        {"value digits: 10 gp and 10 sp are equal", Compare::ValueDigits, {"10 sp", "10 gp", "5"}, false,
         {"r2", "r0", "r1"}},
        {"real", Compare::Real, {"2.5", "0.75", "12", "2,5"}, false, {"r1", "r0", "r3", "r2"}},
        {"real descending", Compare::Real, {"2.5", "0.75", "12"}, true, {"r2", "r0", "r1"}},
    };
    for (const Case& c : cases) {
        QList<Row> rows = rowsWith(Field::Value, c.keys);
        // sortRows returns the rows it could not read; an empty list means every key was read.
        EXPECT_TRUE(sortRows(rows, Field::Value, c.kind, c.descending).isEmpty()) << c.what;
        EXPECT_EQ(order(rows), c.expected) << c.what;
    }
}

TEST(EquipmentMonitorSort, AnUnreadableKeyFailsForItsOwnRowOnly)
{
    struct Case {
        const char* what;
        Compare kind;
        QStringList keys;
        bool descending;
        QStringList expected;
        QString message;
    };
    // A row whose key cannot be read goes to the end even in a descending sort: {"3","x","9"}
    // becomes r2, r0, r1. An empty ValueDigits key sorted fine above, but "priceless" fails here
    // with the digits it yielded, shown as ''. "99999999999" fails as too large for an integer.
    const Case cases[] = {
        {"a fraction in a whole-number column", Compare::Whole, {"3", "1.5", "1"}, false, {"r2", "r0", "r1"},
         "'1.5' is not a valid integer value"},
        {"descending keeps the failed row last", Compare::Whole, {"3", "x", "9"}, true, {"r2", "r0", "r1"},
         "'x' is not a valid integer value"},
        {"a value without a digit", Compare::ValueDigits, {"priceless", "5"}, false, {"r1", "r0"},
         "'' is not a valid integer value"},
        {"a value too large", Compare::ValueDigits, {"99999999999", "5"}, false, {"r1", "r0"},
         "'99999999999' is not a valid integer value"},
        {"an empty weight", Compare::Real, {"", "2"}, false, {"r1", "r0"}, "'' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        QList<Row> rows = rowsWith(Field::Value, c.keys);
        const QList<SortFailure> f = sortRows(rows, Field::Value, c.kind, c.descending);
        ASSERT_EQ(f.size(), 1) << c.what;
        // The failed row stands last; its file and the value's line are named.
        EXPECT_EQ(f[0].message, c.expected.last() + ".equ, line 2: " + c.message) << c.what;
        EXPECT_EQ(order(rows), c.expected) << c.what;
    }
}

TEST(EquipmentMonitorSort, DirectionRule)
{
    // next returns true exactly when the new direction is descending. The same column flips its
    // direction, and a new column starts ascending. A fresh state counts as Name ascending, so the
    // first next("Name") gives "Name_D".
    SortState s;
    EXPECT_TRUE(s.next("Name"));  // rows just built count as ascending by name
    EXPECT_EQ(s.text, "Name_D");
    EXPECT_FALSE(s.next("Name"));
    EXPECT_FALSE(s.next("Weight"));
    EXPECT_EQ(s.text, "Weight_A");
    EXPECT_TRUE(s.next("Weight"));
    EXPECT_FALSE(s.next("Name"));
    EXPECT_EQ(s.text, "Name_A");
}

TEST(EquipmentMonitorRows, CaptionsOfBothLayouts)
{
    // The built-in layout has 68 lines. Index i here is line i+1 of the file. Only the fields
    // under test are set; the rest stay empty.
    QStringList b(68);
    b[0] = "Sword line";
    b[12] = "19";  // critical hit
    b[15] = "3";   // rate of fire 1
    b[16] = "2";
    b[22] = "12";  // ground
    b[29] = "X";
    // The file name "Sword" is passed apart from the first line. The captions below use it unless
    // their second argument asks for the line instead.
    const Row r = builtinRow("Sword", plat::TextLines(b));
    QStringList caps = builtinCaptions(r, false);
    ASSERT_EQ(caps.size(), 19);
    EXPECT_EQ(caps[0], "Sword");
    EXPECT_EQ(builtinCaptions(r, true)[0], "Sword line");
    // Critical hit 19 alone yields no combined caption. Once critical damage holds "x2", the
    // caption is "19/x2", as the next check shows.
    EXPECT_EQ(caps[9], "");  // critical damage empty: no combined caption
    EXPECT_EQ(caps[11], "3/2");
    // The ground rate 12 leads four slash-joined rates, and the three rates left unset show as 0.
    EXPECT_EQ(caps[16], "12/0/0/0");
    EXPECT_EQ(caps[18], "Yes");
    b[13] = "x2";
    EXPECT_EQ(builtinCaptions(builtinRow("Sword", plat::TextLines(b)), false)[9], "19/x2");
    // An item without rates shows no movement; a short file gives empty fields.
    const Row empty = builtinRow("Rope", plat::TextLines({"Rope"}));
    EXPECT_EQ(builtinCaptions(empty, false)[16], "");
    EXPECT_EQ(empty.fields[Field::GroundMovement], "0");

    // The GURPS layout has 69 lines and 23 captions. g[23] and g[27] come first and third in
    // "4/0/1/0", and the two unset rates show as 0.
    QStringList g(69);
    g[3] = "TL3";
    g[23] = "4";
    g[27] = "1";
    const QStringList gc = gurpsCaptions(gurpsRow("Cart", plat::TextLines(g)), false);
    ASSERT_EQ(gc.size(), 23);
    EXPECT_EQ(gc[3], "TL3");
    EXPECT_EQ(gc[20], "4/0/1/0");
}

TEST(EquipmentMonitorRows, ReadsACategoryInFileNameOrder)
{
    ProgramFolder pf;
    pf.write("Data/Tavorin/Equipment/Weapon/bow.equ", {"Bow"});
    pf.write("Data/Tavorin/Equipment/Weapon/Axe.equ", {"Axe"});
    pf.write("Data/Tavorin/Equipment/Weapon/notes.txt", {"x"});
    // "WEAPON" finds the folder "Weapon", so letter case does not matter here. Only ".equ" files
    // become rows, "Axe" comes before "bow", and a category with no folder gives no rows.
    const QList<Row> rows = readCategory(pf.root(), "Tavorin", "WEAPON", false);
    EXPECT_EQ(order(rows), QStringList({"Axe", "bow"}));
    EXPECT_TRUE(readCategory(pf.root(), "Tavorin", "Armor", false).isEmpty());
}
