#include "play/Form_ShowEvent.h"
#include "game/DayEvents.h"

#include <QLabel>
#include <QTextCursor>

namespace {

// "Do not display this event again today" as the user last left it.
bool s_doNotShowAgain = true;

} // namespace

TfrmShowEvent::TfrmShowEvent(QWidget* parent) : TDialogForm(QStringLiteral("frmShowEvent"), parent)
{
    setWindowTitle(QStringLiteral("EVENT"));
    setFixedSize(420, 360);
    lblCalendarEvent = new QLabel(this);
    lblCalendarEvent->setObjectName(QStringLiteral("lblCalendarEvent"));
    lblCalendarEvent->setGeometry(10, 10, 120, 21);
    QFont bold = lblCalendarEvent->font();
    bold.setBold(true);
    lblCalendarEvent->setFont(bold);
    edtCalendarEvent = new plat::TEdit(this);
    edtCalendarEvent->setObjectName(QStringLiteral("edtCalendarEvent"));
    edtCalendarEvent->setGeometry(134, 10, 276, 21);
    edtCalendarEvent->setReadOnly(true);
    chkRecurrentEvent = new plat::TCheckBox(QStringLiteral("Recurrent event"), this);
    chkRecurrentEvent->setObjectName(QStringLiteral("chkRecurrentEvent"));
    chkRecurrentEvent->setGeometry(10, 38, 400, 20);
    chkRecurrentEvent->setEnabled(false);
    memCalendarEvent = new plat::TMemo(this);
    memCalendarEvent->setObjectName(QStringLiteral("memCalendarEvent"));
    memCalendarEvent->setGeometry(10, 62, 400, 224);
    memCalendarEvent->setReadOnly(true);
    memCalendarEvent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    chkEvent = new plat::TCheckBox(QStringLiteral("Do not display this event again today"), this);
    chkEvent->setObjectName(QStringLiteral("chkEvent"));
    chkEvent->setGeometry(10, 292, 400, 20);
    chkEvent->setChecked(s_doNotShowAgain);
    chkEvent->OnClick = [this] { s_doNotShowAgain = chkEvent->isChecked(); };
    btnCalendarEventOK = new QPushButton(QStringLiteral("OK"), this);
    btnCalendarEventOK->setObjectName(QStringLiteral("btnCalendarEventOK"));
    btnCalendarEventOK->setGeometry(167, 322, 85, 27);
    plat::onClick(btnCalendarEventOK, [this] { btnCalendarEventOKClick(); });
}

TfrmShowEvent::~TfrmShowEvent() = default;

void TfrmShowEvent::FormShow()
{
    chkEvent->setChecked(s_doNotShowAgain);
    edtCalendarEvent->setText(dayevents::nameOf(EventName));
    const dayevents::Text text = dayevents::read(AppFolder, WorldName, EventName);
    memCalendarEvent->setLines(text.lines);
    chkRecurrentEvent->setChecked(text.recurrent);
    memCalendarEvent->moveCursor(QTextCursor::Start);
}

void TfrmShowEvent::btnCalendarEventOKClick()
{
    Close();
}
