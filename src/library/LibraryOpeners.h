#pragma once
// Opening the reference library's skill and spell editors from other windows
// (record sheets): the editor of the built-in rule system, at the frame's top
// left, with the opener's program folder and rule system.
#include <QString>

namespace plat {
class TMdiChild;
}
class TfrmSkill;
class TfrmSpell;

namespace libwin {

// Opens TfrmSkill on <name>.ski beside `from` and calls its PreMDI.
TfrmSkill* openSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& name);
// Opens TfrmSpell on Spells/<class>/<level>/<school> - <name>.spe beside `from`.
TfrmSpell* openSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& spellClass, const QString& school, const QString& level,
                           const QString& name);

} // namespace libwin
