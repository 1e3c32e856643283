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
const QString kTavorin = QStringLiteral("Tavorin");
const QString kGURPS = QStringLiteral("GURPS");

// Shows a load dialog with the program folder and rule system; true unless cancelled.
template <class D>
bool chooseRecord(TfrmOrvane* frm, D* dlg)
{
    dlg->AppFolder = frm->Game.AppFolder;
    dlg->RuleSystem = frm->Game.RuleSystem;
    dlg->ShowModal();
    return !dlg->Cancelled;
}

// Creates an editor, adds it to the frame at the top left and gives it the program folder and rule system.
template <class E>
E* newEditor(TfrmOrvane* frm)
{
    auto* e = new E();
    e->AppFolder = frm->Game.AppFolder;
    e->RuleSystem = frm->Game.RuleSystem;
    frm->addChild(e, QPoint(0, 0));
    return e;
}
} // namespace

void TfrmOrvane::connectLibraryCommands()
{
    bind(cmdLoadSkill, &TfrmOrvane::cmdLoadSkillClick);
    bind(cmdLoadSpell, &TfrmOrvane::cmdLoadSpellClick);
    bind(cmdLoadAdvantage, &TfrmOrvane::cmdLoadAdvantageClick);
    bind(cmdLoadDisadvantage, &TfrmOrvane::cmdLoadDisadvantageClick);
    bind(cmdLoadRuleTable, &TfrmOrvane::cmdLoadRuleTableClick);
}

void TfrmOrvane::cmdLoadSkillClick()
{
    auto* dlg = dialog<TfrmLoadSkill>();
    if (!chooseRecord(this, dlg)) return;
    if (Game.RuleSystem == kTavorin) {
        auto* e = newEditor<TfrmSkill>(this);
        e->SkillName = dlg->SelectedName;
        e->PreMDI();
    }
    if (Game.RuleSystem == kGURPS) {
        auto* e = newEditor<TfrmGURPSSkill>(this);
        e->SkillName = dlg->SelectedName;
        e->PreMDI();
    }
}

void TfrmOrvane::cmdLoadSpellClick()
{
    if (Game.RuleSystem == kTavorin) {
        auto* dlg = dialog<TfrmLoadSpell>();
        if (!chooseRecord(this, dlg)) return;
        auto* e = newEditor<TfrmSpell>(this);
        e->SpellClass = dlg->SelectedClass;
        e->SpellSchool = dlg->SelectedSchool;
        e->SpellLevel = dlg->SelectedLevel;
        e->SpellName = dlg->SelectedName;
        e->PreMDI();
    } else if (Game.RuleSystem == kGURPS) {
        auto* dlg = dialog<TfrmGURPSLoadSpell>();
        if (!chooseRecord(this, dlg)) return;
        auto* e = newEditor<TfrmGURPSSpell>(this);
        e->SpellClass = dlg->SelectedClass;
        e->SpellCollege = dlg->SelectedCollege;
        e->SpellName = dlg->SelectedName;
        e->PreMDI();
    }
}

void TfrmOrvane::cmdLoadAdvantageClick()
{
    auto* dlg = dialog<TfrmGURPSLoadAdvantage>();
    if (!chooseRecord(this, dlg)) return;
    auto* e = newEditor<TfrmGURPSAdvantage>(this);
    e->AdvantageName = dlg->SelectedName;
    e->PreMDI();
}

void TfrmOrvane::cmdLoadDisadvantageClick()
{
    auto* dlg = dialog<TfrmGURPSLoadDisadvantage>();
    if (!chooseRecord(this, dlg)) return;
    auto* e = newEditor<TfrmGURPSDisadvantage>(this);
    e->DisadvantageName = dlg->SelectedName;
    e->PreMDI();
}

void TfrmOrvane::cmdLoadRuleTableClick()
{
    auto* dlg = dialog<TfrmLoadRuleTable>();
    if (!chooseRecord(this, dlg)) return;
    auto* e = newEditor<TfrmRuleTable>(this);
    e->RuleName = dlg->SelectedName;
    e->RuleKind = dlg->SelectedKind;
    e->PreMDI();
}
