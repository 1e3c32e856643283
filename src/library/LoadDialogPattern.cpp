#include "library/LoadDialogPattern.h"
#include "library/EditorPattern.h"

#include "platform/Errors.h"

#include <QLabel>

namespace lib {

void fillSortedList(plat::TListBox* list, const QStringList& sortedNames)
{
    list->setUniformItemSizes(true);
    if (list->count() == 0) list->QListWidget::addItems(sortedNames);
    else list->addItems(sortedNames);
}

TRecordLoadDialog::TRecordLoadDialog(const QString& componentName, const QString& caption,
                                     const QString& label, const QString& stem, QSize clientSize,
                                     QWidget* parent)
    : TDialogForm(componentName, parent)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    const int w = clientSize.width();
    const int h = clientSize.height();
    Label = new QLabel(label, this);
    Label->setObjectName(QStringLiteral("lbl") + stem);
    Label->setGeometry(10, 8, w - 20, 18);
    List = new plat::TListBox(this);
    List->setObjectName(QStringLiteral("lst") + stem);
    List->Sorted = true;
    List->setGeometry(10, 28, w - 20, h - 28 - 48);
    Label->setBuddy(List);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("OK"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("btn") + stem + QStringLiteral("Cancel"));
    OKButton->setGeometry(w - 10 - 75 - 8 - 75, h - 36, 75, 26);
    CancelBtn->setGeometry(w - 10 - 75, h - 36, 75, 26);
    OKButton->setDefault(true);
    CancelButton = CancelBtn;
    List->OnClick = [this] { listClick(); };
    List->OnDblClick = [this] { listDblClick(); };
    plat::onClick(OKButton, [this] { okClick(); });
    plat::onClick(CancelBtn, [this] { cancelClick(); });
}

void TRecordLoadDialog::FormShow()
{
    Cancelled = false;
    refillList();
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
    Cancelled = false;
    Close();
}

void TRecordLoadDialog::okClick()
{
    Cancelled = false;
    Close();
}

void TRecordLoadDialog::cancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

} // namespace lib
