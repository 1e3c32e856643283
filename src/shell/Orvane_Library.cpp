// The reference library's openers: skills, spells, advantages, disadvantages, rule documents.
// Each shows its kind's load dialog and, unless it was cancelled, opens the
// editor of the rule system in use at the top left corner of the frame.
#include "library/Form_GURPS_Advantage.h"
#include "library/Form_GURPS_Disadvantage.h"
#include "library/Form_GURPS_LoadAdvantage.h"
#include "library/Form_GURPS_LoadDisadvantage.h"
#include "library/Form_GURPS_LoadSpell.h"
#include "library/Form_GURPS_Skill.h"
#include "library/Form_GURPS_Spell.h"
#include "library/Form_LoadRuleTable.h"
#include "library/Form_LoadSkill.h"
#include "library/Form_LoadSpell.h"
#include "library/Form_RuleTable.h"
#include "library/Form_Skill.h"
#include "library/Form_Spell.h"
#include "shell/Form_Orvane.h"

namespace {
// Each opener that depends on the rule system compares Game.RuleSystem with these; the match is
// exact and case-sensitive.
const QString kTavorin = QStringLiteral("Tavorin");
const QString kGURPS = QStringLiteral("GURPS");
} // namespace

void TfrmOrvane::connectLibraryCommands()
{
    bind(cmdLoadSkill, &TfrmOrvane::cmdLoadSkillClick);
    bind(cmdLoadSpell, &TfrmOrvane::cmdLoadSpellClick);
    bind(cmdLoadAdvantage, &TfrmOrvane::cmdLoadAdvantageClick);
    bind(cmdLoadDisadvantage, &TfrmOrvane::cmdLoadDisadvantageClick);
    bind(cmdLoadRuleTable, &TfrmOrvane::cmdLoadRuleTableClick);
}

// The load dialog runs whatever the rule system is; only Tavorin or GURPS then opens an editor,
// and the two checks exclude each other.
void TfrmOrvane::cmdLoadSkillClick()
{
    auto* dlg = dialog<TfrmLoadSkill>();
    if (!runDialog(dlg)) return;
    if (Game.RuleSystem == kTavorin) {
        auto* e = newChild<TfrmSkill>();
        e->SkillName = dlg->SelectedName;
        // The skill name is set before PreMDI, as in every opener here.
        e->PreMDI();
    }
    if (Game.RuleSystem == kGURPS) {
        auto* e = newChild<TfrmGURPSSkill>();
        e->SkillName = dlg->SelectedName;
        e->PreMDI();
    }
}

// Here the rule system also picks the dialog, so with neither Tavorin nor GURPS no dialog shows
// and nothing happens.
void TfrmOrvane::cmdLoadSpellClick()
{
    if (Game.RuleSystem == kTavorin) {
        auto* dlg = dialog<TfrmLoadSpell>();
        if (!runDialog(dlg)) return;
        auto* e = newChild<TfrmSpell>();
        // Tavorin spells are chosen by class, school, level and name; the GURPS branch uses class,
        // college and name instead.
        e->SpellClass = dlg->SelectedClass;
        e->SpellSchool = dlg->SelectedSchool;
        e->SpellLevel = dlg->SelectedLevel;
        e->SpellName = dlg->SelectedName;
        e->PreMDI();
    } else if (Game.RuleSystem == kGURPS) {
        auto* dlg = dialog<TfrmGURPSLoadSpell>();
        if (!runDialog(dlg)) return;
        auto* e = newChild<TfrmGURPSSpell>();
        e->SpellClass = dlg->SelectedClass;
        e->SpellCollege = dlg->SelectedCollege;
        e->SpellName = dlg->SelectedName;
        e->PreMDI();
    }
}

// Advantages always open the GURPS editor, without checking Game.RuleSystem.
void TfrmOrvane::cmdLoadAdvantageClick()
{
    auto* dlg = dialog<TfrmGURPSLoadAdvantage>();
    if (!runDialog(dlg)) return;
    auto* e = newChild<TfrmGURPSAdvantage>();
    e->AdvantageName = dlg->SelectedName;
    e->PreMDI();
}

// As with advantages, the GURPS editor opens whatever the rule system is.
void TfrmOrvane::cmdLoadDisadvantageClick()
{
    auto* dlg = dialog<TfrmGURPSLoadDisadvantage>();
    if (!runDialog(dlg)) return;
    auto* e = newChild<TfrmGURPSDisadvantage>();
    e->DisadvantageName = dlg->SelectedName;
    e->PreMDI();
}

void TfrmOrvane::cmdLoadRuleTableClick()
{
    auto* dlg = dialog<TfrmLoadRuleTable>();
    if (!runDialog(dlg)) return;
    auto* e = newChild<TfrmRuleTable>();
    // A rule document needs both its name and its kind from the dialog.
    e->RuleName = dlg->SelectedName;
    e->RuleKind = dlg->SelectedKind;
    e->PreMDI();
}
