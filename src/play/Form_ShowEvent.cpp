/*
 * Shows one calendar event read-only: its name from dayevents::nameOf, plus its text and recurrent
 * flag from dayevents::read, located by AppFolder, WorldName and EventName. The "do not display
 * again" choice lives in one file-scope flag shared by every instance, so each showing starts from
 * the last choice made in any instance. Only OK closes the dialog, and Cancelled is never set
 * here.
 */
#include "play/Form_ShowEvent.h"
#include "game/DayEvents.h"
#include "play/DialogControls.h"

#include <QLabel>
#include <QTextCursor>

using namespace dialogcontrols;

namespace {

// "Do not display this event again today" as the user last left it.
bool s_doNotShowAgain = true;

} // namespace

TfrmShowEvent::TfrmShowEvent(QWidget* parent) : TDialogForm(QStringLiteral("frmShowEvent"), parent)
{
    setWindowTitle(QStringLiteral("EVENT"));
    setFixedSize(420, 360);
    lblCalendarEvent = label(this, QStringLiteral("lblCalendarEvent"), QString(), QRect(10, 10, 120, 21));
    QFont bold = lblCalendarEvent->font();
    bold.setBold(true);
    lblCalendarEvent->setFont(bold);
    edtCalendarEvent = edit(this, QStringLiteral("edtCalendarEvent"), QRect(134, 10, 276, 21), true);
    chkRecurrentEvent =
        checkBox(this, QStringLiteral("chkRecurrentEvent"), QStringLiteral("Recurrent event"), QRect(10, 38, 400, 20));
    // The recurrent box only displays the flag read from the event.
    chkRecurrentEvent->setEnabled(false);
    memCalendarEvent = memo(this, QStringLiteral("memCalendarEvent"), QRect(10, 62, 400, 224));
    memCalendarEvent->setReadOnly(true);
    memCalendarEvent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    chkEvent = checkBox(this, QStringLiteral("chkEvent"), QStringLiteral("Do not display this event again today"),
                        QRect(10, 292, 400, 20));
    chkEvent->setChecked(s_doNotShowAgain);
    // The shared flag changes at the click itself, not at OK.
    chkEvent->OnClick = [this] { s_doNotShowAgain = chkEvent->isChecked(); };
    btnCalendarEventOK =
        button(this, QStringLiteral("btnCalendarEventOK"), QStringLiteral("OK"), QRect(167, 322, 85, 27));
    plat::onClick(btnCalendarEventOK, [this] { btnCalendarEventOKClick(); });
}

TfrmShowEvent::~TfrmShowEvent() = default;

void TfrmShowEvent::FormShow()
{
    // The box is synced again because another instance may have changed the shared flag since this
    // one was built.
    chkEvent->setChecked(s_doNotShowAgain);
    edtCalendarEvent->setText(dayevents::nameOf(EventName));
    const dayevents::Text text = dayevents::read(AppFolder, WorldName, EventName);
    memCalendarEvent->setLines(text.lines);
    chkRecurrentEvent->setChecked(text.recurrent);
    // The text is scrolled back to the top, since setLines may leave the cursor at the end.
    memCalendarEvent->moveCursor(QTextCursor::Start);
}

void TfrmShowEvent::btnCalendarEventOKClick()
{
    Close();
}
