/*
 * Opens the library's record editors and table windows beside a calling window. Each opener goes
 * through place, which creates the window, gives it the program folder and rule system, and places
 * it. The opener then fills the record fields and calls PreMDI last. The maneuverability opener
 * first looks for an open window of the same table and shows an error instead of opening another.
 */
#include "library/RowEditorOpeners.h"

#include "platform/WindowHelpers.h"
#include "library/Form_GURPS_Advantage.h"
#include "library/Form_GURPS_Disadvantage.h"
#include "library/Form_GURPS_Skill.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_Skill.h"
#include "library/Form_Spell.h"
#include "library/Form_TableAirManeuverabilityClasses.h"
#include "library/Form_TableMoonAndTideStrength.h"
#include "library/Form_TableWaterManeuverabilityClasses.h"
#include "platform/Prompts.h"

namespace lib {

namespace {
// E must have AppFolder and RuleSystem fields. The window is placed before its record fields are
// set; each opener sets them afterwards.
template <class E>
E* place(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem)
{
    auto* e = new E();
    e->AppFolder = appFolder;
    e->RuleSystem = ruleSystem;
    plat::openBeside(from, e);
    return e;
}
} // namespace

TfrmSkill* openSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& name)
{
    // The editor is returned so the caller can keep working with it; the GURPS openers below
    // return nothing.
    auto* e = place<TfrmSkill>(from, appFolder, ruleSystem);
    e->SkillName = name;
    e->PreMDI();
    return e;
}

void openGURPSSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                          const QString& name)
{
    auto* e = place<TfrmGURPSSkill>(from, appFolder, ruleSystem);
    e->SkillName = name;
    e->PreMDI();
}

TfrmSpell* openSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& spellClass, const QString& school, const QString& level,
                           const QString& name)
{
    auto* e = place<TfrmSpell>(from, appFolder, ruleSystem);
    e->SpellClass = spellClass;
    e->SpellSchool = school;
    e->SpellLevel = level;
    e->SpellName = name;
    e->PreMDI();
    return e;
}

void openGURPSSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                          const QString& spellClass, const QString& college, const QString& name)
{
    auto* e = place<TfrmGURPSSpell>(from, appFolder, ruleSystem);
    e->SpellClass = spellClass;
    e->SpellCollege = college;
    e->SpellName = name;
    e->PreMDI();
}

void openAdvantageEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                         const QString& name)
{
    auto* e = place<TfrmGURPSAdvantage>(from, appFolder, ruleSystem);
    e->AdvantageName = name;
    e->PreMDI();
}

void openDisadvantageEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                            const QString& name)
{
    auto* e = place<TfrmGURPSDisadvantage>(from, appFolder, ruleSystem);
    e->DisadvantageName = name;
    e->PreMDI();
}

void openManeuverabilityTable(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                              bool water)
{
    // A second window of a class is named "<component>_<n>": only the first
    // carries the component name itself.
    const QString component = water ? QStringLiteral("frmTableWaterManeuverabilityClasses")
                                     : QStringLiteral("frmTableAirManeuverabilityClasses");
    // The check needs a calling window with a frame; with a null from, or no frame, the table
    // opens without it.
    if (from && from->Frame && from->Frame->findChildForm(component)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          water ? QStringLiteral("Water maneuvrability class table is already open.")
                                : QStringLiteral("Air maneuvrability class table is already open."));
        return;
    }
    // The new window is not returned, and PreMDI runs right after placing, since these windows
    // take no record name.
    if (water) place<TfrmTableWaterManeuverabilityClasses>(from, appFolder, ruleSystem)->PreMDI();
    else place<TfrmTableAirManeuverabilityClasses>(from, appFolder, ruleSystem)->PreMDI();
}

void openMoonAndTideTable(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem)
{
    // The moon and tide window is opened with no check for one that is already open.
    place<TfrmTableMoonAndTideStrength>(from, appFolder, ruleSystem)->PreMDI();
}

} // namespace lib
