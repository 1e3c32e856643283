/*
 * Builds the shared load dialog in code. The constructor names and sizes the label, list and
 * buttons from a name stem and the client size, and binds them to the derived dialog's handlers.
 * FormShow refills the list from ListFolder and RecordExt, and the list and button steps set
 * SelectedName or close through closeChosen or closeCancelled.
 */
#include "library/LoadDialogPattern.h"
#include "library/EditorPattern.h"

#include "platform/Errors.h"

#include <QLabel>

namespace lib {

void fillSortedList(plat::TListBox* list, const QStringList& sortedNames)
{
    list->setUniformItemSizes(true);
    // An empty list takes the names through QListWidget's own addItems, bypassing TListBox's; a
    // list that already has rows goes through TListBox's addItems.
    if (list->count() == 0) list->QListWidget::addItems(sortedNames);
    else list->addItems(sortedNames);
}

void closeChosen(plat::TDialogForm* dialog)
{
    dialog->Cancelled = false;
    dialog->Close();
}

void closeCancelled(plat::TDialogForm* dialog)
{
    dialog->Cancelled = true;
    dialog->Close(QDialog::Rejected);
}

TRecordLoadDialog::TRecordLoadDialog(const QString& componentName, const QString& caption,
                                     const QString& label, const QString& stem, QSize clientSize,
                                     QWidget* parent, const LoadDialogHandlers& handlers)
    : TDialogForm(componentName, parent)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    const int w = clientSize.width();
    const int h = clientSize.height();
    Label = plat::placed(new QLabel(label, this), QStringLiteral("lbl") + stem, {10, 8, w - 20, 18});
    // The list fills the space between the label and the buttons: with a 300 by 400 client it
    // spans y 28 to 352, and the buttons sit at y 364 to 390.
    List = plat::placed(new plat::TListBox(this), QStringLiteral("lst") + stem, {10, 28, w - 20, h - 28 - 48});
    List->Sorted = true;
    Label->setBuddy(List);
    OKButton = plat::placed(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("btn") + stem + QStringLiteral("OK"),
                      {w - 10 - 75 - 8 - 75, h - 36, 75, 26});
    CancelBtn = plat::placed(new QPushButton(QStringLiteral("Cancel"), this),
                       QStringLiteral("btn") + stem + QStringLiteral("Cancel"), {w - 10 - 75, h - 36, 75, 26});
    OKButton->setDefault(true);
    CancelButton = CancelBtn;
    List->OnClick = handlers.listClick;
    List->OnDblClick = handlers.listDblClick;
    plat::onClick(OKButton, handlers.okClick);
    plat::onClick(CancelBtn, handlers.cancelClick);
}

void TRecordLoadDialog::FormShow()
{
    Cancelled = false;
    refillList();
    // OK is turned off after the refill, so the highlighted first row cannot be confirmed with OK
    // until it is clicked.
    OKButton->setEnabled(false);
}

void TRecordLoadDialog::refillList()
{
    List->clear();
    fillSortedList(List, recordNames(ListFolder(), RecordExt()));
    if (List->count() > 0) List->setItemIndex(0);
}

void TRecordLoadDialog::listClick()
{
    if (List->ItemIndex() < 0) return;
    SelectedName = List->SelectedText();
    OKButton->setEnabled(true);
}

void TRecordLoadDialog::listDblClick()
{
    if (List->ItemIndex() < 0) return;
    closeChosen(this);
}

} // namespace lib
