#pragma once
// Opening equipment editors from other windows (record sheets, group window,
// equipment rows): the editor of the rule system, at the frame's top left.
#include <QString>

class QWidget;

namespace plat {
class TMdiChild;
}

namespace eqwin {

class TEquipmentEditor;

// Sets the editor's fields, adds it beside `from` and calls its PreMDI.
void openEditor(TEquipmentEditor* editor, plat::TMdiChild* from, const QString& appFolder,
                const QString& ruleSystem, const QString& name, const QString& category);

// Opens TfrmEquipment ("Tavorin") or TfrmGURPSEquipment ("GURPS") beside
// `from` on <category>/<name>.equ and calls its PreMDI. Null for another system.
TEquipmentEditor* openEquipmentEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                      const QString& name, const QString& category);

// The category to open <name> from: the one folder that holds it, or the
// user's choice in the type chooser when several do. Empty when none holds
// it ("The equipment does not exist." is shown) or the chooser was cancelled.
QString chooseEquipmentCategory(QWidget* from, const QString& appFolder, const QString& ruleSystem,
                                const QString& name);

} // namespace eqwin
