#pragma once
// Opening the library's editors from the rows of a record sheet, and its
// tables from other windows: a new window at the frame's top left beside the
// window `from`, its opener fields set and its PreMDI called. Every call opens
// a new window, also when an editor of the same record is open already. The
// callers check that the record exists.
#include <QString>

namespace plat {
class TMdiChild;
}
class TfrmSkill;
class TfrmSpell;

namespace lib {

TfrmSkill* openSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& name);
void openGURPSSkillEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                          const QString& name);
TfrmSpell* openSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                           const QString& spellClass, const QString& school, const QString& level,
                           const QString& name);
void openGURPSSpellEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                          const QString& spellClass, const QString& college, const QString& name);
void openAdvantageEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                         const QString& name);
void openDisadvantageEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                            const QString& name);

// The water (or air) maneuverability class table, once: when the frame has
// one open already, "Water maneuvrability class table is already open." (or
// the air message) is shown in an ERROR box for each such window and nothing
// opens.
void openManeuverabilityTable(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                              bool water);

// The moon and tide strength table, another window at each call.
void openMoonAndTideTable(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem);

} // namespace lib
