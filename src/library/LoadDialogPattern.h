#pragma once
// The load dialog pattern of the reference library: a modal dialog created
// once and kept, listing the records of one folder by name.
//  - On show: Cancelled cleared, the list rebuilt from the folder's files
//    (extension removed), its first entry highlighted (not chosen), OK off.
//  - A click on an entry sets SelectedName and turns OK on.
//  - A double-click or OK closes with Cancelled clear; Cancel sets it.
// The skill, advantage, disadvantage and creature dialogs derive from it,
// give the controls their own names and name the handlers they are bound to; the spell and rule document dialogs, which list
// by class, level, college or kind, use recordNames (EditorPattern.h) alone.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <functional>

class QLabel;

namespace lib {

// Fills a list emptied before with names in the list's own order (as
// recordNames gives them) in one go: the list does not sort them a second
// time, and its rows all have one height, so a folder of thousands of
// records lists quickly.
void fillSortedList(plat::TListBox* list, const QStringList& sortedNames);

// How every load dialog ends: closed with its choice (OK, a double-click on
// an entry), or cancelled.
void closeChosen(plat::TDialogForm* dialog);
void closeCancelled(plat::TDialogForm* dialog);

// The named handlers of a load dialog's list and buttons (lstLoadSkillClick,
// lstLoadSkillDblClick, btnLoadSkillOKClick, btnLoadSkillCancelClick), which
// the dialog's base binds its controls to. Each calls the base's step of the
// same role (listClick, listDblClick, okClick, cancelClick).
struct LoadDialogHandlers {
    plat::Handler listClick;
    plat::Handler listDblClick;
    plat::Handler okClick;
    plat::Handler cancelClick;
};

class TRecordLoadDialog : public plat::TDialogForm {
public:
    // stem names the controls: "LoadSkill" gives lstLoadSkill, btnLoadSkillOK,
    // btnLoadSkillCancel and lblLoadSkill.
    TRecordLoadDialog(const QString& componentName, const QString& caption, const QString& label,
                      const QString& stem, QSize clientSize, QWidget* parent,
                      const LoadDialogHandlers& handlers);

    QString AppFolder;
    QString RuleSystem;
    QString SelectedName;

    QLabel* Label;
    plat::TListBox* List;
    QPushButton* OKButton;
    QPushButton* CancelBtn;

    void FormShow() override;
    // A dialog with more to show for a choice (a preview) extends these.
    virtual void listClick();
    virtual void listDblClick();
    void okClick() { closeChosen(this); }
    void cancelClick() { closeCancelled(this); }

protected:
    // The folder listed and the extension of its records (".ski").
    virtual QString ListFolder() const = 0;
    virtual QString RecordExt() const = 0;
    // Empties the list and fills it again from the folder.
    void refillList();
};

} // namespace lib
