// The openers of the program tables: the Rules && Tables entries make no
// single-instance test but five tables turn their own entry off while open;
// the toolbar's list opens a table only when no window of it is open.
#include "TableFixture.h"
#include "library/Form_TableCharacterCreatureDimensions.h"
#include "library/Form_TableMagicSurges.h"
#include "library/Form_TableMoonAndTideStrength.h"
#include "library/Form_TablePoisonTypes.h"
#include "library/Form_TableTradingCommoditiesBasePrices.h"

#include <gtest/gtest.h>

namespace {

// Describes one table opener: the toolbar list item, the child window's component name, and the
// main window's menu action, held as a member pointer so one loop can test every table.
struct Opener {
    const char* item;
    const char* componentName;
    QAction* TfrmOrvane::*entry;
};

// These are the five tables whose menu entry is turned off while their window is open.
const Opener kOpeners[] = {
    {"CHARACTER AND CREATURE DIMENSIONS", "frmTableCharacterCreatureDimensions",
     &TfrmOrvane::cmdTableCharacterCreatureDimensions},
    {"MAGIC SURGES", "frmTableMagicSurges", &TfrmOrvane::cmdTableMagicSurges},
    {"MOON AND TIDE STRENGTH", "frmTableMoonAndTideStrength", &TfrmOrvane::cmdTableMoonAndTideStrength},
    {"POISON TYPES", "frmTablePoisonTypes", &TfrmOrvane::cmdTablePoisonTypes},
    {"TRADING COMMODITIES BASE PRICES", "frmTableTradingCommoditiesBasePrices",
     &TfrmOrvane::cmdTableTradingCommoditiesBasePrices},
};

// Closes a child window as its own OK or Cancel would.
void closeWindow(TableFrame& f, plat::TMdiChild* w)
{
    // settle runs the deferred deletes, so the window is really gone before the entry and the
    // window count are checked.
    f.frm->CloseActiveChild(w);
    f.settle();
}

} // namespace

TEST(TableOpeners, EachMenuEntryOpensItsTableAndIsOffWhileItIsOpen)
{
    TableFrame f;
    for (const Opener& o : kOpeners) {
        // The member pointer is applied to this test's main window to get its action.
        QAction* entry = f.frm.get()->*o.entry;
        ASSERT_TRUE(entry->isEnabled()) << o.item;
        f.choose(entry);
        plat::TMdiChild* w = f.frm->findChildForm(QLatin1String(o.componentName));
        ASSERT_NE(w, nullptr) << o.item;
        // A table window opens at the top-left corner of the MDI area.
        EXPECT_EQ(w->subWindow()->pos(), QPoint(0, 0)) << o.item;
        EXPECT_FALSE(entry->isEnabled()) << o.item;
        // Choosing the entry again must not open a second window.
        f.choose(entry);  // an entry that is off does nothing
        EXPECT_EQ(f.frm->childFormsWithPrefix(QLatin1String(o.componentName)).size(), 1) << o.item;
        closeWindow(f, w);
        EXPECT_TRUE(entry->isEnabled()) << o.item;
        EXPECT_EQ(f.openCount(), 0) << o.item;
    }
    // None of the openings or closings showed a prompt.
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(TableOpeners, TheToolbarListOpensATableOnlyWhenNoneIsOpen)
{
    TableFrame f;
    ASSERT_TRUE(f.frm->cmbMainTables->isEnabled());
    for (const Opener& o : kOpeners) {
        const QString name = QLatin1String(o.componentName);
        // pickTable sets the combo index and emits activated, the signal a user's choice sends.
        f.pickTable(QLatin1String(o.item));
        ASSERT_EQ(f.frm->childFormsWithPrefix(name).size(), 1) << o.item;
        plat::TMdiChild* first = f.frm->findChildForm(name);
        EXPECT_FALSE((f.frm.get()->*o.entry)->isEnabled()) << o.item;
        // Choosing it again leaves the one window as it is.
        f.pickTable(QLatin1String(o.item));
        EXPECT_EQ(f.frm->childFormsWithPrefix(name).size(), 1) << o.item;
        // The same window is still open and the list keeps showing the item.
        EXPECT_EQ(f.frm->findChildForm(name), first) << o.item;
        EXPECT_EQ(f.frm->cmbMainTables->Text(), QLatin1String(o.item)) << o.item;
    }
    // One window per table is left open at this point, five in all.
    EXPECT_EQ(f.openCount(), int(std::size(kOpeners)));
    // A table opened from the menu is found by the list too.
    f.frm->closeAllChildren();
    f.settle();
    f.choose(f.frm->cmdTablePoisonTypes);
    // The list finds the window opened from the menu and opens no second one.
    f.pickTable(QStringLiteral("POISON TYPES"));
    EXPECT_EQ(f.openCount(), 1);
}

TEST(TableOpeners, EveryWindowGetsTheProgramFolderAndTheRuleSystem)
{
    // A rule system other than the default, so the check can tell the passed value from the
    // default one.
    TableFrame f(QStringLiteral("GURPS"));
    f.choose(f.frm->cmdTablePoisonTypes);
    f.choose(f.frm->cmdTableMagicSurges);
    f.choose(f.frm->cmdTableMoonAndTideStrength);
    f.choose(f.frm->cmdTableCharacterCreatureDimensions);
    f.choose(f.frm->cmdTableTradingCommoditiesBasePrices);
    auto* poison = f.window<TfrmTablePoisonTypes>(QStringLiteral("frmTablePoisonTypes"));
    auto* surges = f.window<TfrmTableMagicSurges>(QStringLiteral("frmTableMagicSurges"));
    auto* tides = f.window<TfrmTableMoonAndTideStrength>(QStringLiteral("frmTableMoonAndTideStrength"));
    auto* dims =
        f.window<TfrmTableCharacterCreatureDimensions>(QStringLiteral("frmTableCharacterCreatureDimensions"));
    auto* prices =
        f.window<TfrmTableTradingCommoditiesBasePrices>(QStringLiteral("frmTableTradingCommoditiesBasePrices"));
    ASSERT_TRUE(poison && surges && tides && dims && prices);
    EXPECT_EQ(poison->AppFolder, f.frm->Game.AppFolder);
    EXPECT_EQ(surges->RuleSystem, QStringLiteral("GURPS"));
    EXPECT_EQ(tides->RuleSystem, QStringLiteral("GURPS"));
    EXPECT_EQ(dims->AppFolder, f.frm->Game.AppFolder);
    EXPECT_EQ(prices->RuleSystem, QStringLiteral("GURPS"));
}

TEST(TableOpeners, EachMoonTableTurnsTheEntryOnAsItClosesEvenWithAnotherOpen)
{
    TableFrame f;
    f.choose(f.frm->cmdTableMoonAndTideStrength);
    // A group window opens a further one without looking for an open one.
    f.frm->cmdTableMoonAndTideStrengthClick();
    const auto open = f.windows<TfrmTableMoonAndTideStrength>(QStringLiteral("frmTableMoonAndTideStrength"));
    ASSERT_EQ(open.size(), 2);
    // Two windows of the same table need different object names so each can be found on its own.
    EXPECT_NE(open[0]->objectName(), open[1]->objectName());
    // Closing the second window turns the entry back on even while the first one stays open.
    closeWindow(f, open[1]);
    EXPECT_TRUE(f.frm->cmdTableMoonAndTideStrength->isEnabled());
    EXPECT_EQ(f.openCount(), 1);
}

TEST(TableOpeners, TheManeuverabilityEntriesOpenAFurtherWindowEachTimeButTheListOnlyOne)
{
    TableFrame f;
    struct Case {
        const char* item;
        const char* componentName;
        QAction* TfrmOrvane::*entry;
    };
    const Case cases[] = {
        {"WATER MANEUVERABILITY CLASSES", "frmTableWaterManeuverabilityClasses",
         &TfrmOrvane::cmdTableWaterManeuverabilityClasses},
        {"AIR MANEUVERABILITY CLASSES", "frmTableAirManeuverabilityClasses",
         &TfrmOrvane::cmdTableAirManeuverabilityClasses},
    };
    for (const Case& c : cases) {
        const QString name = QLatin1String(c.componentName);
        // Choosing from the list twice leaves one window, like the other tables.
        f.pickTable(QLatin1String(c.item));
        f.pickTable(QLatin1String(c.item));
        EXPECT_EQ(f.frm->childFormsWithPrefix(name).size(), 1) << c.item;
        QAction* entry = f.frm.get()->*c.entry;
        // These entries are not turned off while their window is open.
        EXPECT_TRUE(entry->isEnabled()) << c.item;
        f.choose(entry);
        f.choose(entry);
        // Each choice from the menu adds a window: one from the list plus two from the menu.
        EXPECT_EQ(f.frm->childFormsWithPrefix(name).size(), 3) << c.item;
    }
}
