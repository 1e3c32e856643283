/*
 * Opens equipment editors beside another window. openEditor sets the editor's four fields, adds it
 * beside the calling window and calls PreMDI last, so PreMDI sees them set. openEquipmentEditor
 * picks the editor class from the rule system name. chooseEquipmentCategory finds which category
 * folders hold a name.
 */
#include "library/EquipmentOpeners.h"

#include "library/EquipmentFile.h"
#include "platform/WindowHelpers.h"
#include "library/Form_Equipment.h"
#include "library/Form_EquipmentType.h"
#include "library/Form_GURPS_Equipment.h"
#include "platform/Prompts.h"

namespace eqwin {

void openEditor(TEquipmentEditor* editor, plat::TMdiChild* from, const QString& appFolder,
                const QString& ruleSystem, const QString& name, const QString& category)
{
    editor->AppFolder = appFolder;
    editor->RuleSystem = ruleSystem;
    editor->EquipmentName = name;
    editor->EquipmentCategory = category;
    plat::openBeside(from, editor);
    editor->PreMDI();
}

TEquipmentEditor* openEquipmentEditor(plat::TMdiChild* from, const QString& appFolder, const QString& ruleSystem,
                                      const QString& name, const QString& category)
{
    TEquipmentEditor* editor = nullptr;
    // An exact, case-sensitive match; any other system leaves the editor null and opens nothing.
    if (ruleSystem == QLatin1String("Tavorin")) editor = new TfrmEquipment;
    if (ruleSystem == QLatin1String("GURPS")) editor = new TfrmGURPSEquipment;
    if (editor) openEditor(editor, from, appFolder, ruleSystem, name, category);
    return editor;
}

QString chooseEquipmentCategory(QWidget* from, const QString& appFolder, const QString& ruleSystem,
                                const QString& name)
{
    const QStringList found = equipment::categoriesHolding(appFolder, ruleSystem, name);
    if (found.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The equipment does not exist."));
        return QString();
    }
    // A single folder needs no chooser.
    if (found.size() == 1) return found.first();
    // The chooser's list is cleared and refilled on every call; the category is read from it after
    // the modal run ends.
    TfrmEquipmentType* chooser = TfrmEquipmentType::instance(from);
    chooser->lstEquipmentType->clear();
    chooser->lstEquipmentType->addItems(found);
    chooser->ShowModal();
    return chooser->SelectedCategory;
}

} // namespace eqwin
