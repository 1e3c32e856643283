/*
 * Builds the editor window and the load dialog shared by advantage and disadvantage records. Both
 * classes hold an AdvantageTexts by reference, which supplies the kind's folder, extension,
 * control names and messages, so the two kinds run the same code. The editor fills its controls
 * from the record file in loadRecord, checks the name in Validate and writes the controls back in
 * saveRecord. The load dialog lists the kind's folder and adds a Rename button. Its handler asks
 * for a name, checks it, rewrites the file through renameAdvantageFile and refills the list.
 */
#include "library/AdvantageEditor.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

namespace lib {

const AdvantageTexts& AdvantageTexts::Advantage()
{
    // These function-local statics are built once, on the first call, and live until the program
    // ends. That lifetime is why m_texts may safely hold a reference to them.
    static const AdvantageTexts t{AdvantageKind::Advantage(),          QStringLiteral("GURPSAdvantage"),
                                  QStringLiteral("advantage"),         QStringLiteral("Advantage"),
                                  QStringLiteral("cmdLoadAdvantage"),  QStringLiteral("ADVANTAGE - ")};
    return t;
}

const AdvantageTexts& AdvantageTexts::Disadvantage()
{
    static const AdvantageTexts t{AdvantageKind::Disadvantage(),         QStringLiteral("GURPSDisadvantage"),
                                  QStringLiteral("disadvantage"),        QStringLiteral("Disadvantage"),
                                  QStringLiteral("cmdLoadDisadvantage"), QStringLiteral("Disadvantage - ")};
    return t;
}

TAdvantageEditorBase::TAdvantageEditorBase(const QString& componentName, const AdvantageTexts& texts,
                                           const EditorHandlers& handlers, QWidget* parent)
    : TRecordEditor(componentName, texts.LoadCommand, texts.KindWord, parent), m_texts(texts)
{
    setFixedClientSize(531, 424);
    const QString& s = texts.Stem;
    // Each control name is a prefix, then Stem, then a role; for the advantage kind this gives
    // edtGURPSAdvantageName.
    NameEdit = plat::placed(new plat::TEdit(this), QStringLiteral("edt") + s + QStringLiteral("Name"), {112, 12, 407, 23});
    PointsEdit =
        plat::placed(new plat::TEdit(this), QStringLiteral("edt") + s + QStringLiteral("NumberOfPoints"), {112, 42, 90, 23});
    CategoryCombo = plat::placed(new plat::TComboBox(true, this), QStringLiteral("cmb") + s + QStringLiteral("Category"),
                           {112, 72, 200, 23});
    // The leading empty item lets a record be saved with no category.
    CategoryCombo->addItems(QStringList{QString()} + AdvantageFile::Categories());
    DescriptionMemo =
        plat::placed(new plat::TMemo(this), QStringLiteral("mem") + s + QStringLiteral("Description"), {12, 126, 507, 250});
    DescriptionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addOkCancel(OKButton, CancelBtn, s, 356, 388, handlers.okClick, handlers.cancelClick);

    addLabel(QStringLiteral("Name:"), NameEdit, 12, 13, 96);
    addLabel(QStringLiteral("No. of points:"), PointsEdit, 12, 43, 96);
    addLabel(QStringLiteral("Category:"), CategoryCombo, 12, 73, 96);
    addLabel(QStringLiteral("Description"), DescriptionMemo, 12, 104, 200);

    setChangeHandler(handlers.change);
    watch(NameEdit);
    watch(PointsEdit);
    watch(CategoryCombo);
    watch(DescriptionMemo);
}

void TAdvantageEditorBase::preMDIRecord(const std::function<void()>& load)
{
    // The caption is the kind's prefix followed by the record name, for example "ADVANTAGE - " and
    // then the name.
    preMDI(m_texts.CaptionPrefix + RecordName(), load, NameEdit);
}

void TAdvantageEditorBase::loadRecord()
{
    const QString path = m_texts.Kind.FilePath(dataFolder(), RecordName());
    // The path is only opened once isSafeComponent accepts the name. An unsafe name or a missing
    // file returns before any control is touched.
    if (!plat::isSafeComponent(RecordName()) || !recordFileFound(path)) return;
    const AdvantageFile a = AdvantageFile::read(plat::TextLines::read(path));
    NameEdit->setText(a.Name);
    PointsEdit->setText(a.NumberOfPoints);
    CategoryCombo->setText(a.Category);
    setDescription(DescriptionMemo, a.Description);
}

void TAdvantageEditorBase::Validate(RecordChecks& checks)
{
    const QString name = NameEdit->Text();
    // Both checks always run. The required check covers an empty name, and the rule check applies
    // usableName to whatever was typed.
    checks.required(name.isEmpty(), m_texts.Subject + QStringLiteral(" name must be inserted."), NameEdit);
    checks.check(!usableName(name), nameRuleMessage(m_texts.Subject + QStringLiteral(" name")), NameEdit);
}

bool TAdvantageEditorBase::saveRecord()
{
    // The record is written under the name now typed. refuseOtherRecord receives this target and
    // the path of the record as opened, and a true result stops the save before anything is
    // written.
    const QString target = m_texts.Kind.FilePath(dataFolder(), NameEdit->Text());
    if (refuseOtherRecord(target, m_texts.Kind.FilePath(dataFolder(), RecordName()), m_texts.KindWord,
                          NameEdit->Text()))
        return false;
    AdvantageFile a;
    a.Name = NameEdit->Text();
    a.NumberOfPoints = PointsEdit->Text();
    a.Category = CategoryCombo->Text();
    a.Description = descriptionLines(DescriptionMemo);
    return writeRecordLines(target, a.write());
}

TAdvantageLoadDialogBase::TAdvantageLoadDialogBase(const QString& componentName, const QString& caption,
                                                   const QString& label, const QString& stem,
                                                   const AdvantageTexts& texts,
                                                   const LoadDialogHandlers& handlers, plat::Handler renameHandler,
                                                   QWidget* parent)
    : TRecordLoadDialog(componentName, caption, label, stem, QSize(268, 410), parent, handlers), m_texts(texts)
{
    // The button sits at the bottom left, its top 36 pixels above the dialog's height at this
    // point.
    RenameButton = plat::placed(new QPushButton(QStringLiteral("Rename"), this),
                          QStringLiteral("btn") + stem + QStringLiteral("Rename"), {10, height() - 36, 75, 26});
    // This makes Tab move from Cancel to Rename.
    setTabOrder(CancelBtn, RenameButton);
    plat::onClick(RenameButton, std::move(renameHandler));
}

QString TAdvantageLoadDialogBase::ListFolder() const
{
    return m_texts.Kind.Folder(plat::dataPath(AppFolder, RuleSystem));
}

void TAdvantageLoadDialogBase::renameClick()
{
    // The highlighted row is remembered so the same position can be highlighted again after the
    // list is refilled.
    const int position = List->ItemIndex();
    if (position < 0) return;  // nothing highlighted: nothing to rename
    const QString oldName = List->ItemText(position);
    const QString upper = m_texts.KindWord.toUpper();
    QString newName = oldName;
    // A cancelled box renames nothing and says nothing.
    if (!plat::InputQuery(QStringLiteral("RENAME  ") + upper,
                          QStringLiteral("Please enter a new name for the ") + m_texts.KindWord + QStringLiteral("."),
                          newName))
        return;
    const QString dataFolder = plat::dataPath(AppFolder, RuleSystem);
    const QString oldPath = m_texts.Kind.FilePath(dataFolder, oldName);
    const QString newPath = m_texts.Kind.FilePath(dataFolder, newName);
    const QString error = QStringLiteral("ERROR");
    bool failed = false;
    // The same name in another letter case is no other file: it is renamed in place.
    const bool caseOnly = newName != oldName && plat::samePath(oldPath, newPath);
    // Only one of the empty check and the exists check can fire. The name-rule check below runs in
    // any case, but its message is skipped for an empty name, which already had its own message.
    if (newName.isEmpty()) {
        plat::ShowMessage(error, m_texts.Subject + QStringLiteral(" name must be inserted."));
        failed = true;
    } else if (plat::fileExists(newPath) && !caseOnly) {
        plat::ShowMessage(error, QStringLiteral("The new ") + m_texts.KindWord
                                     + QStringLiteral(" name specified already exists."));
        failed = true;
    }
    if (!usableName(newName)) {
        if (!newName.isEmpty())
            plat::ShowMessage(error, nameRuleMessage(m_texts.Subject + QStringLiteral(" name")));
        failed = true;
    }
    if (!failed) {
        // Results are checked in the order renameAdvantageFile produces them. A failed rename or a
        // failed write stops with one message. A failed delete of the old file only warns, because
        // the record already stands under its new name.
        const AdvantageRename renamed = renameAdvantageFile(oldPath, newPath, newName);
        if (!renamed.Renamed) {
            plat::ShowMessage(error, renameFailedMessage(oldPath, newPath, renamed.Renamed));
        } else if (!renamed.Written) {
            plat::ShowMessage(error, writeFailedMessage(newPath, renamed.Written));
        } else {
            if (!renamed.OldDeleted) showOldFileRemains(oldPath, renamed.OldDeleted);
            // A chosen entry keeps pointing at its record under the new name.
            if (SelectedName == oldName) SelectedName = newName;
            refillList();
        }
    }
    // This runs after both success and failure. It keeps the same row highlighted, or the last row
    // when the list got shorter; with an empty list it sets -1.
    List->setItemIndex(position < List->count() ? position : List->count() - 1);
}

} // namespace lib
