// The program tables' openers: the Rules && Tables entries and the toolbar's
// table list. The entries create a new window each time (the tables that
// allow only one turn their own entry off while open); the list opens a table
// only when no window of it is open. Entries whose windows are not part of
// the program yet stay off.
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "library/Form_TableCharacterCreatureDimensions.h"
#include "library/Form_TableMagicSurges.h"
#include "library/Form_TableMoonAndTideStrength.h"
#include "library/Form_TablePoisonTypes.h"
#include "library/Form_TableTradingCommoditiesBasePrices.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "shell/Form_Orvane.h"


namespace {

struct MainTable {
    const char* item;           // the cmbMainTables item
    const char* componentName;  // the window looked for before opening
    void (TfrmOrvane::*open)();
};

// The tables the toolbar list can open, by item text.
const MainTable kMainTables[] = {
    {"AIR MANEUVERABILITY CLASSES", "frmTableAirManeuverabilityClasses",
     &TfrmOrvane::cmdTableAirManeuverabilityClassesClick},
    {"CHARACTER AND CREATURE DIMENSIONS", "frmTableCharacterCreatureDimensions",
     &TfrmOrvane::cmdTableCharacterCreatureDimensionsClick},
    {"MAGIC SURGES", "frmTableMagicSurges", &TfrmOrvane::cmdTableMagicSurgesClick},
    {"MOON AND TIDE STRENGTH", "frmTableMoonAndTideStrength", &TfrmOrvane::cmdTableMoonAndTideStrengthClick},
    {"POISON TYPES", "frmTablePoisonTypes", &TfrmOrvane::cmdTablePoisonTypesClick},
    {"TRADING COMMODITIES BASE PRICES", "frmTableTradingCommoditiesBasePrices",
     &TfrmOrvane::cmdTableTradingCommoditiesBasePricesClick},
    {"WATER MANEUVERABILITY CLASSES", "frmTableWaterManeuverabilityClasses",
     &TfrmOrvane::cmdTableWaterManeuverabilityClassesClick},
};

} // namespace

void TfrmOrvane::connectTableCommands()
{
    bind(cmdTableAirManeuverabilityClasses, &TfrmOrvane::cmdTableAirManeuverabilityClassesClick);
    bind(cmdTableCharacterCreatureDimensions, &TfrmOrvane::cmdTableCharacterCreatureDimensionsClick);
    bind(cmdTableMagicSurges, &TfrmOrvane::cmdTableMagicSurgesClick);
    bind(cmdTableMoonAndTideStrength, &TfrmOrvane::cmdTableMoonAndTideStrengthClick);
    bind(cmdTablePoisonTypes, &TfrmOrvane::cmdTablePoisonTypesClick);
    bind(cmdTableTradingCommoditiesBasePrices, &TfrmOrvane::cmdTableTradingCommoditiesBasePricesClick);
    bind(cmdTableWaterManeuverabilityClasses, &TfrmOrvane::cmdTableWaterManeuverabilityClassesClick);
    cmbMainTables->OnClick = [this] { cmbMainTablesClick(); };
    cmbMainTables->setEnabled(true);
}

void TfrmOrvane::cmdTableAirManeuverabilityClassesClick()
{
    newChild<TfrmTableAirManeuverabilityClasses>()->PreMDI();
}

void TfrmOrvane::cmdTableCharacterCreatureDimensionsClick()
{
    newChild<TfrmTableCharacterCreatureDimensions>()->PreMDI();
}

void TfrmOrvane::cmdTableMagicSurgesClick()
{
    newChild<TfrmTableMagicSurges>()->PreMDI();
}

void TfrmOrvane::cmdTableMoonAndTideStrengthClick()
{
    newChild<TfrmTableMoonAndTideStrength>()->PreMDI();
}

void TfrmOrvane::cmdTablePoisonTypesClick()
{
    newChild<TfrmTablePoisonTypes>()->PreMDI();
}

void TfrmOrvane::cmdTableTradingCommoditiesBasePricesClick()
{
    newChild<TfrmTableTradingCommoditiesBasePrices>()->PreMDI();
}

void TfrmOrvane::cmdTableWaterManeuverabilityClassesClick()
{
    newChild<TfrmTableWaterManeuverabilityClasses>()->PreMDI();
}

void TfrmOrvane::openMainTable(const QString& item)
{
    for (const MainTable& t : kMainTables) {
        if (item != QLatin1String(t.item)) continue;
        // A table that is already open is left as it is.
        if (findChildForm(QLatin1String(t.componentName))) return;
        (this->*t.open)();
        return;
    }
}
