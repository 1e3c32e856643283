/*
 * Opens a skill or a spell editor as a new window beside the calling window. It fills the editor's
 * folder, rule system and record fields, places it with eqwin::openBeside, and only then calls
 * PreMDI; the editor is returned to the caller.
 */
#include "library/LibraryOpeners.h"
#include "library/EquipmentWindows.h"
#include "library/Form_Skill.h"
#include "library/Form_Spell.h"

namespace libwin {

TfrmSkill* openSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& name)
{
    auto* e = new TfrmSkill;
    e->AppFolder = appFolder;
    e->RuleSystem = ruleSystem;
    e->SkillName = name;
    eqwin::openBeside(from, e);
    e->PreMDI();
    return e;
}

TfrmSpell* openSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& spellClass, const QString& school, const QString& level,
                           const QString& name)
{
    auto* e = new TfrmSpell;
    e->AppFolder = appFolder;
    e->RuleSystem = ruleSystem;
    e->SpellClass = spellClass;
    e->SpellSchool = school;
    e->SpellLevel = level;
    e->SpellName = name;
    eqwin::openBeside(from, e);
    e->PreMDI();
    return e;
}

} // namespace libwin
