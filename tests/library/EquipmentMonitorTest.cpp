// The equipment monitors driven as a user would.
#include "EditorPatternHarness.h"
#include "EquipmentTestData.h"
#include "library/Form_Equipment.h"
#include "library/Form_EquipmentMonitor.h"
#include "library/Form_GURPS_Equipment.h"
#include "library/Form_GURPS_EquipmentMonitor.h"
#include "platform/Numbers.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// The decimal separator is set to '.', so weights such as "1.5" and the integer check on "12.5"
// behave the same on any machine. The small placeholder image must exist for rows without a
// picture.
struct MonitorApp : LibraryApp {
    explicit MonitorApp(const QString& system = QStringLiteral("Tavorin")) : LibraryApp(system)
    {
        plat::setDecimalSeparator(QLatin1Char('.'));
        pf.writeBytes(QStringLiteral("Graphics/NoImage_Small.jpg"), jpegOf(Qt::gray));
    }
    template <class M>
    M* openMonitor()
    {
        // openMonitor triggers the main menu command and returns the window of type M, or null
        // when none opened.
        frm->cmdEquipmentMonitor->trigger();
        return window<M>();
    }
};

QStringList column(eqwin::TEquipmentMonitor* m, int col)
{
    QStringList out;
    // One caption per row, in the order shown. value() gives "" when a row has fewer captions than
    // col.
    for (const eqwin::TMonitorRow& row : m->RowPanels) out << row.captions.value(col);
    return out;
}

// A point of row i, given in the row's own coordinates, in the rows view.
QPoint inRow(int row, QPoint at)
{
    // A point is given relative to its row and shifted down by that row's top in the rows view, so
    // a double-click lands inside the intended row.
    return at + QPoint(0, eqwin::TMonitorRowsView::rowTop(row));
}

void clickHeader(QWidget* m, const char* name)
{
    // ASSERT_NE in a void helper ends only this helper. The calling test goes on, and its next
    // checks then fail.
    auto* b = m->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

} // namespace

// Club.equ holds the name line "Zeta club". Before any sort, the first column shows file names in
// file order; after a sort it shows the name lines. The monitor opens on Normal, which is empty
// here. Only choosing Weapon builds the three rows, and the menu entry and speed button stay
// disabled while it is open.
TEST(EquipmentMonitor, BuildsRowsInFileOrderAndSortsByEachColumn)
{
    MonitorApp app;
    app.write("Equipment/Weapon/axe.equ", builtinItem("axe", "Weapon", {{2, "1,200 gp"}, {3, "6"}, {15, "7"}}));
    app.write("Equipment/Weapon/Bow.equ", builtinItem("Bow", "Weapon", {{2, "950 gp"}, {3, "1.5"}, {15, "10"}}));
    app.write("Equipment/Weapon/Club.equ", builtinItem("Zeta club", "Weapon", {{2, ""}, {3, "3"}, {15, "9"}}));
    auto* m = app.openMonitor<TfrmEquipmentMonitor>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "EQUIPMENT MONITOR");
    EXPECT_FALSE(app.frm->cmdEquipmentMonitor->isEnabled());
    EXPECT_FALSE(app.frm->spdEquipmentMonitor->isEnabled());
    EXPECT_TRUE(m->RowPanels.isEmpty());  // Normal is empty
    m->findChild<plat::TRadioButton*>("radEquipmentMonitorWeapon")->setChecked(true);
    ASSERT_EQ(m->RowPanels.size(), 3);
    EXPECT_EQ(column(m, 0), QStringList({"axe", "Bow", "Club"}));  // file names
    EXPECT_EQ(m->RowPanels[1].objectName(), "pnlPanel1");
    EXPECT_EQ(m->SortState.text, "Name_A");

    struct Step {
        const char* button;
        QStringList names;
        const char* state;
    };
    // Clicking the current column again reverses the order, while another column starts ascending.
    // By character code, "axe" (a=97) > "Zeta club" (Z=90) > "Bow" (B=66). Values are read as
    // numbers: the empty value sorts first, then 950, then "1,200 gp" as 1200. Speeds 7 < 9 < 10
    // compare numerically.
    const Step steps[] = {
        {"btnEquipmentMonitorNameLabel", {"axe", "Zeta club", "Bow"}, "Name_D"},  // character codes, descending
        {"btnEquipmentMonitorNameLabel", {"Bow", "Zeta club", "axe"}, "Name_A"},
        {"btnEquipmentMonitorWeightLabel", {"Bow", "Zeta club", "axe"}, "Weight_A"},
        {"btnEquipmentMonitorWeightLabel", {"axe", "Zeta club", "Bow"}, "Weight_D"},
        {"btnEquipmentMonitorValueLabel", {"Zeta club", "Bow", "axe"}, "Value_A"},
        {"btnEquipmentMonitorWeaponSpeedLabel", {"axe", "Zeta club", "Bow"}, "Speed_A"},
    };
    for (const Step& s : steps) {
        clickHeader(m, s.button);
        EXPECT_EQ(column(m, 0), s.names) << s.button;
        EXPECT_EQ(m->SortState.text, s.state) << s.button;
    }
    // Every number here could be read, so no prompt appeared.
    EXPECT_TRUE(app.prompts.shown.isEmpty());
    // A rebuild restores file order.
    m->findChild<QToolButton*>("spdEquipmentMonitorRefresh")->click();
    EXPECT_EQ(column(m, 0), QStringList({"axe", "Bow", "Club"}));
    EXPECT_EQ(m->SortState.text, "Name_A");
}

// Alpha.equ holds the name line "Zulu line", so the sorted row shows one name while it must open
// the other file.
TEST(EquipmentMonitor, AnItemOpensAsShownAfterASort)
{
    MonitorApp app;
    app.write("Equipment/Normal/Alpha.equ", builtinItem("Zulu line", "Normal"));
    app.write("Equipment/Normal/Bravo.equ", builtinItem("Bravo", "Normal"));
    auto* m = app.openMonitor<TfrmEquipmentMonitor>();
    clickHeader(m, "btnEquipmentMonitorNameLabel");  // descending by name line
    EXPECT_EQ(column(m, 0), QStringList({"Zulu line", "Bravo"}));
    // Double-click on the name of the first row: the file it was read from opens.
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, inRow(0, QPoint(10, 10)));
    auto* e = app.window<TfrmEquipment>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EquipmentName, "Alpha");
    EXPECT_EQ(e->EquipmentCategory, "Normal");
    EXPECT_EQ(e->edtEquipmentName->text(), "Zulu line");
    // Beside the texts the panel opens the item; on a value text nothing happens.
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, inRow(1, QPoint(1380, 15)));
    EXPECT_EQ(app.window<TfrmEquipment>()->EquipmentName, "Bravo");
    const QRect value = m->RowPanels[1].textRect(1);
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, inRow(1, value.center()));
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), 2);
}

TEST(EquipmentMonitor, AnUnreadableNumberFailsForItsFileOnly)
{
    MonitorApp app;
    app.write("Equipment/Transport/Cart.equ", builtinItem("Cart", "Transport", {{29, "300"}}));
    app.write("Equipment/Transport/Raft.equ", builtinItem("Raft", "Transport", {{29, "12.5"}}));
    app.write("Equipment/Transport/Wagon.equ", builtinItem("Wagon", "Transport", {{29, "900"}}));
    auto* m = app.openMonitor<TfrmEquipmentMonitor>();
    m->findChild<plat::TRadioButton*>("radEquipmentMonitorTransport")->setChecked(true);
    clickHeader(m, "btnEquipmentMonitorMaxWeightLabel");
    EXPECT_EQ(column(m, 0), QStringList({"Cart", "Wagon", "Raft"}));
    EXPECT_EQ(app.prompts.texts("error"), QStringList{"Raft.equ, line 29: '12.5' is not a valid integer value"});
    EXPECT_EQ(m->SortState.text, "MaxWeight_A");
    clickHeader(m, "btnEquipmentMonitorMaxWeightLabel");
    EXPECT_EQ(column(m, 0), QStringList({"Wagon", "Cart", "Raft"}));
    EXPECT_EQ(app.prompts.texts("error").size(), 2);
}

TEST(EquipmentMonitor, OneMonitorAtATimeAndTheEntriesComeBackOnClose)
{
    MonitorApp app;
    auto* m = app.openMonitor<TfrmEquipmentMonitor>();
    ASSERT_NE(m, nullptr);
    // The speed button does not open a second monitor while one is open.
    emit app.frm->spdEquipmentMonitor->clicked();
    EXPECT_EQ(app.windows<TfrmEquipmentMonitor>().size(), 1);
    m->findChild<QPushButton*>("btnEquipmentMonitorExit")->click();
    // settle lets the closed window go away before the count and the menu entries are checked.
    app.settle();
    EXPECT_TRUE(app.windows<TfrmEquipmentMonitor>().isEmpty());
    EXPECT_TRUE(app.frm->cmdEquipmentMonitor->isEnabled());
    EXPECT_TRUE(app.frm->spdEquipmentMonitor->isEnabled());
}

TEST(GURPSEquipmentMonitor, ColumnsCompareAsTextAndOpenTheGURPSEditor)
{
    MonitorApp app("GURPS");
    app.write("Equipment/Armor/Coat.equ", gurpsItem("Coat", "Armor", {{4, "9"}, {23, "2"}, {22, "torso"}}));
    app.write("Equipment/Armor/Helm.equ", gurpsItem("Helm", "Armor", {{4, "10"}, {23, ""}, {22, "Skull"}}));
    app.write("Equipment/Armor/Vest.equ", gurpsItem("Vest", "Armor", {{4, "3"}, {23, "1"}, {22, "Torso"}}));
    auto* m = app.openMonitor<TfrmGURPSEquipmentMonitor>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "GURPS EQUIPMENT MONITOR");
    m->findChild<plat::TRadioButton*>("radGURPSEquipmentMonitorArmor")->setChecked(true);
    struct Step {
        const char* button;
        QStringList names;
    };
    const Step steps[] = {
        {"btnGURPSEquipmentMonitorTLLabel", {"Helm", "Vest", "Coat"}},  // "10" < "3" < "9"
        {"btnGURPSEquipmentMonitorArmorLocationLabel", {"Helm", "Vest", "Coat"}},  // small letters last
        {"btnGURPSEquipmentMonitorArmorDRLabel", {"Helm", "Vest", "Coat"}},  // empty first
        {"btnGURPSEquipmentMonitorArmorDRLabel", {"Coat", "Vest", "Helm"}},  // and last descending
    };
    for (const Step& s : steps) {
        clickHeader(m, s.button);
        EXPECT_EQ(column(m, 0), s.names) << s.button;
    }
    EXPECT_EQ(m->SortState.text, "ArmorDR_D");
    // After the last sort Helm stands in row 2, and the double-click opens Helm in the GURPS
    // editor.
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, inRow(2, QPoint(10, 10)));
    auto* e = app.window<TfrmGURPSEquipment>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EquipmentName, "Helm");
    EXPECT_EQ(e->EquipmentCategory, "Armor");
}

TEST(EquipmentMonitor, RowsShowTheirColoursAndOpenWhereTheyStandAfterScrolling)
{
    MonitorApp app;
    // Two-digit numbers keep file order the same as number order, so Item 59 is the last row.
    for (int i = 0; i < 60; ++i) {
        const QString name = QString("Item %1").arg(i, 2, 10, QChar('0'));
        app.write("Equipment/Normal/" + name + ".equ", builtinItem(name, "Normal", {{2, QString("%1 gp").arg(i)}}));
    }
    auto* m = app.openMonitor<TfrmEquipmentMonitor>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->RowPanels.size(), 60);
    QScrollArea* list = m->list();
    // The rows in sight, in their alternating colours with their texts.
    const QImage shown = list->viewport()->grab().toImage();
    // Pixels at y 15 and 45 are taken from the first and second rows. Their different background
    // colours show the alternating rows, and a black pixel near the top left shows the first row's
    // text was drawn.
    EXPECT_EQ(shown.pixelColor(600, 15), QColor(201, 202, 154));
    EXPECT_EQ(shown.pixelColor(600, 45), QColor(232, 233, 127));
    bool text = false;
    for (int x = 3; x < 180 && !text; ++x)
        for (int y = 2; y < 28 && !text; ++y) text = shown.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(text);
    // The user scrolls to the end with the keyboard and double-clicks the
    // last row beside its texts: the last item opens.
    QTest::keyClick(list->verticalScrollBar(), Qt::Key_End);
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    // The point near the bottom of the viewport is mapped into rows-view coordinates, so after
    // scrolling its y, divided by a row height of 30, points at row 59.
    const QPoint atEnd = m->rowsView()->mapFrom(list->viewport(), QPoint(1380, list->viewport()->height() - 10));
    EXPECT_EQ(atEnd.y() / 30, 59);
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, atEnd);
    auto* e = app.window<TfrmEquipment>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EquipmentName, "Item 59");
    // Below the last row nothing opens.
    m->rowsView()->resize(m->rowsView()->width(), m->rowsView()->height() + 60);
    QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, QPoint(600, 60 * 30 + 20));
    EXPECT_EQ(app.windows<TfrmEquipment>().size(), 1);
}

// The first order is the names' order, not the file names': "Rope.equ" sorts
// after "Rope Ladder.equ" (a blank before the full stop), but "Rope" comes
// before "Rope Ladder". Both monitors, opened from the menu as the user does.
TEST(EquipmentMonitor, FirstOrderIsByNameWithoutTheExtension)
{
    struct Case {
        const char* system;
        const char* nameButton;
    };
    const Case cases[] = {{"Tavorin", "btnEquipmentMonitorNameLabel"}, {"GURPS", "btnGURPSEquipmentMonitorNameLabel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        MonitorApp app(c.system);
        const bool gurps = QString(c.system) == "GURPS";
        for (const char* name : {"Rope Ladder", "rope hook", "Rope"})
            app.write(QString("Equipment/Normal/%1.equ").arg(name),
                      gurps ? gurpsItem(name, "Normal") : builtinItem(name, "Normal"));
        app.frm->cmdEquipmentMonitor->trigger();
        auto* m = app.window<eqwin::TEquipmentMonitor>();
        ASSERT_NE(m, nullptr);
        // Case-insensitive name order gives "rope" < "rope hook" < "rope ladder", whereas the file
        // names would put "Rope Ladder.equ" before "Rope.equ".
        EXPECT_EQ(column(m, 0), QStringList({"Rope", "rope hook", "Rope Ladder"}));
        EXPECT_EQ(m->SortState.text, "Name_A");
        // Each row opens the file it shows.
        QTest::mouseDClick(m->rowsView(), Qt::LeftButton, {}, inRow(0, QPoint(1380, 15)));
        auto* e = app.window<eqwin::TEquipmentEditor>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->EquipmentName, "Rope");
        // The editor is closed and settled so the later checks see only the monitor.
        e->Close();
        app.settle();
        // Counted as ascending by name: the first click on "Name" sorts
        // descending by character code, the second ascending.
        auto* name = m->findChild<QPushButton*>(c.nameButton);
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        // The first click sorts descending by character code. Small "r" (114) beats "R" (82), and
        // "Rope Ladder" beats its prefix "Rope".
        EXPECT_EQ(column(m, 0), QStringList({"rope hook", "Rope Ladder", "Rope"}));
        QTest::mouseClick(name, Qt::LeftButton);
        EXPECT_EQ(column(m, 0), QStringList({"Rope", "Rope Ladder", "rope hook"}));
        // A refresh restores the first order.
        QTest::mouseClick(m->findChild<QToolButton*>(gurps ? "spdGURPSEquipmentMonitorRefresh"
                                                           : "spdEquipmentMonitorRefresh"),
                          Qt::LeftButton);
        EXPECT_EQ(column(m, 0), QStringList({"Rope", "rope hook", "Rope Ladder"}));
        EXPECT_TRUE(app.prompts.shown.isEmpty());
    }
}

// Every header button sorts by its own column: each is bound to the named
// handler of its click, which sorts by that column's key.
TEST(EquipmentMonitor, EveryHeaderButtonSortsByItsColumn)
{
    struct Case {
        const char* system;
        QList<QPair<const char*, const char*>> buttons;  // button, key
    };
    const Case cases[] = {
        {"Tavorin",
         {{"btnEquipmentMonitorValueLabel", "Value"}, {"btnEquipmentMonitorWeightLabel", "Weight"},
          {"btnEquipmentMonitorSizeLabel", "Size"}, {"btnEquipmentMonitorACLabel", "AC"},
          {"btnEquipmentMonitorHitPointsLabel", "HitPoints"}, {"btnEquipmentMonitorSavingThrowLabel", "SavingThrow"},
          {"btnEquipmentMonitorWeaponTypeLabel", "WeaponType"}, {"btnEquipmentMonitorWeaponSpeedLabel", "Speed"},
          {"btnEquipmentMonitorArmorRatingLabel", "ACRating"}, {"btnEquipmentMonitorArmorPointsLabel", "ACPoints"},
          {"btnEquipmentMonitorMaxWeightLabel", "MaxWeight"}, {"btnEquipmentMonitorNameLabel", "Name"}}},
        {"GURPS",
         {{"btnGURPSEquipmentMonitorValueLabel", "Value"}, {"btnGURPSEquipmentMonitorWeightLabel", "Weight"},
          {"btnGURPSEquipmentMonitorTLLabel", "TL"}, {"btnGURPSEquipmentMonitorSizeLabel", "Size"},
          {"btnGURPSEquipmentMonitorLCLabel", "LC"}, {"btnGURPSEquipmentMonitorWeaponTypeLabel", "WeaponType"},
          {"btnGURPSEquipmentMonitorSTLabel", "Strength"}, {"btnGURPSEquipmentMonitoReachLabel", "Reach"},
          {"btnGURPSEquipmentMonitorAccuracyLabel", "Accuracy"}, {"btnGURPSEquipmentMonitorWeaponParry", "Parry"},
          {"btnGURPSEquipmentMonitorRangeLabel", "Range"}, {"btnGURPSEquipmentMonitorRateOfFireLabel", "RoF"},
          {"btnGURPSEquipmentMonitorBulkLabel", "Bulk"}, {"btnGURPSEquipmentMonitorArmorLocationLabel", "ArmorLocation"},
          {"btnGURPSEquipmentMonitorArmorDRLabel", "ArmorDR"}, {"btnGURPSEquipmentMonitorMaxWeightLabel", "MaxWeight"},
          {"btnGURPSEquipmentMonitorNameLabel", "Name"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        MonitorApp app(c.system);
        const bool gurps = QString(c.system) == "GURPS";
        app.write("Equipment/Normal/Rope.equ", gurps ? gurpsItem("Rope", "Normal") : builtinItem("Rope", "Normal"));
        app.frm->cmdEquipmentMonitor->trigger();
        auto* m = app.window<eqwin::TEquipmentMonitor>();
        ASSERT_NE(m, nullptr);
        // Every sort button of the header is in the table.
        int sortButtons = 0;
        // Counting the columns that have a sort key and comparing that count with the listed
        // buttons shows the list leaves no sortable column out.
        for (const eqwin::MonitorColumn& col : m->columns()) sortButtons += col.key ? 1 : 0;
        EXPECT_EQ(sortButtons, c.buttons.size());
        // A column other than the current one sorts ascending, so every key expects "_A". Name is
        // clicked last because it is the current column at opening, and clicking it first would
        // give "Name_D".
        for (const auto& [button, key] : c.buttons) {
            auto* b = m->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(b, nullptr) << button;
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(m->SortState.text, QString(key) + "_A") << button;
        }
        QTest::mouseClick(m->findChild<QPushButton*>(gurps ? "btnGURPSEquipmentMonitorExit" : "btnEquipmentMonitorExit"),
                          Qt::LeftButton);
        app.settle();
        EXPECT_TRUE(app.windows<eqwin::TEquipmentMonitor>().isEmpty());
    }
}
