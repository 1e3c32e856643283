/*
 * Edits one calendar event of a world. FormShow turns the opener's EventName into a date label, an
 * editable name and a base file name through calevents::editorStart, then loads the event's lines
 * and recurrent flag through dayevents::read. The name box, memo and check box raise m_changed
 * only while m_filling is false, so loading the controls never counts as an edit. OK closes at
 * once when nothing changed; otherwise it asks before calling SaveEvent, whose outcome decides
 * whether the dialog closes and what Cancelled reports.
 */
#include "maps/Form_CalendarEvent.h"

#include "game/CalendarEvents.h"
#include "game/DayEvents.h"
#include "library/EditorPattern.h"
#include "platform/Prompts.h"

#include <QLabel>

TfrmCalendarEvent::TfrmCalendarEvent(QWidget* parent) : TDialogForm(QStringLiteral("frmCalendarEvent"), parent)
{
    setWindowTitle(QStringLiteral("EVENT"));
    setFixedSize(420, 330);
    auto* dateCaption = new QLabel(QStringLiteral("Date:"), this);
    dateCaption->setGeometry(10, 12, 40, 18);
    lblCalendarEvent = new QLabel(this);
    lblCalendarEvent->setObjectName(QStringLiteral("lblCalendarEvent"));
    lblCalendarEvent->setGeometry(52, 12, 120, 18);
    QFont bold = lblCalendarEvent->font();
    bold.setBold(true);
    lblCalendarEvent->setFont(bold);
    chkRecurrentEvent = new plat::TCheckBox(QStringLiteral("Recurrent event"), this);
    chkRecurrentEvent->setObjectName(QStringLiteral("chkRecurrentEvent"));
    chkRecurrentEvent->setGeometry(270, 10, 140, 22);
    auto* nameCaption = new QLabel(QStringLiteral("Event:"), this);
    nameCaption->setGeometry(10, 44, 40, 18);
    edtCalendarEvent = new plat::TEdit(this);
    edtCalendarEvent->setObjectName(QStringLiteral("edtCalendarEvent"));
    edtCalendarEvent->setGeometry(52, 41, 358, 24);
    memCalendarEvent = new plat::TMemo(this);
    memCalendarEvent->setObjectName(QStringLiteral("memCalendarEvent"));
    memCalendarEvent->setGeometry(10, 74, 400, 206);
    memCalendarEvent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnCalendarEventOK = new QPushButton(QStringLiteral("OK"), this);
    btnCalendarEventOK->setObjectName(QStringLiteral("btnCalendarEventOK"));
    btnCalendarEventOK->setGeometry(115, 291, 85, 27);
    btnCalendarEventCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCalendarEventCancel->setObjectName(QStringLiteral("btnCalendarEventCancel"));
    btnCalendarEventCancel->setGeometry(220, 291, 85, 27);
    CancelButton = btnCalendarEventCancel;

    edtCalendarEvent->OnChange = [this] { edtCalendarEventChange(); };
    memCalendarEvent->OnChange = [this] { memCalendarEventChange(); };
    chkRecurrentEvent->OnClick = [this] { chkRecurrentEventClick(); };
    plat::onClick(btnCalendarEventOK, [this] { btnCalendarEventOKClick(); });
    plat::onClick(btnCalendarEventCancel, [this] { btnCalendarEventCancelClick(); });
}

void TfrmCalendarEvent::FormShow()
{
    // m_filling goes up before any control is filled, so the handlers wired in the constructor
    // leave m_changed alone; both flags are reset only after loading ends.
    m_filling = true;
    // The memo is emptied first, so a new event, for which dayevents::read finds nothing, never
    // shows the text of the event shown before.
    memCalendarEvent->setLines(QStringList());
    const calevents::EditorStart start = calevents::editorStart(EventName);
    lblCalendarEvent->setText(start.date);
    edtCalendarEvent->setText(start.name);
    // From here on EventName holds the base file name rather than the opener's entry, and
    // SaveEvent passes it to calevents::save as the event's old name.
    EventName = start.baseName;
    const dayevents::Text text = dayevents::read(AppFolder, WorldName, EventName);
    if (text.found) {
        memCalendarEvent->setLines(text.lines);
        // The box keeps its last state for a new event.
        chkRecurrentEvent->setChecked(text.recurrent);
    }
    // Puts the cursor at the start, so a long event opens on its first line.
    memCalendarEvent->moveCursor(QTextCursor::Start);
    m_filling = false;
    m_changed = false;
    Cancelled = false;
    edtCalendarEvent->setFocus();
}

void TfrmCalendarEvent::edtCalendarEventChange()
{
    if (!m_filling) m_changed = true;
}

void TfrmCalendarEvent::memCalendarEventChange()
{
    if (!m_filling) m_changed = true;
}

void TfrmCalendarEvent::chkRecurrentEventClick()
{
    // Moving an event between one-time and recurrent is an edit to save.
    if (!m_filling) m_changed = true;
}

void TfrmCalendarEvent::btnCalendarEventOKClick()
{
    Cancelled = false;
    // With nothing changed, OK closes as accepted without asking and without writing.
    if (!m_changed) {
        Close();
        return;
    }
    // Answering No discards the edits: the dialog closes as rejected and Cancelled is set.
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("The event has been modified, would you like to save the changes?"))) {
        Cancelled = true;
        Close(QDialog::Rejected);
        return;
    }
    if (!SaveEvent()) {
        // Saved all the same when only an old file remains: the calendar
        // then shows the event under its new name.
        Cancelled = m_changed;
        // For BadName, Declined, WriteFailed and RenameFailed, m_changed is still true, so
        // Cancelled becomes true and the dialog stays open for another try.
        return;
    }
    // Reached only after a full save, which left m_changed false.
    Close();
}

void TfrmCalendarEvent::btnCalendarEventCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

bool TfrmCalendarEvent::SaveEvent()
{
    // The base name is built from the same date and name that are saved. Once a save succeeds it
    // becomes EventName, so a second save in the same showing treats this file as the old one.
    const QString base = dayevents::baseName(lblCalendarEvent->text(), edtCalendarEvent->Text());
    // The callback lets calevents::save ask before it replaces something, and a No answer comes
    // back as Declined.
    const auto outcome = calevents::save(
        AppFolder, WorldName, EventName, lblCalendarEvent->text(), edtCalendarEvent->Text(),
        chkRecurrentEvent->Checked(), memCalendarEvent->Lines(),
        [] { return plat::AskYesNo(QStringLiteral("WARNING"), calevents::replaceQuestion()); });
    switch (outcome.result) {
    case calevents::SaveResult::Saved:
        EventName = base;
        m_changed = false;
        return true;
    case calevents::SaveResult::BadName:
        plat::ShowMessage(QStringLiteral("ERROR"), dayevents::nameRuleMessage());
        return false;
    // Declined needs no message, because the user has just answered the question.
    case calevents::SaveResult::Declined:
        return false;
    case calevents::SaveResult::WriteFailed:
        plat::ShowMessage(QStringLiteral("ERROR"), calevents::writeFailedMessage(base, outcome.file, outcome.reason));
        return false;
    case calevents::SaveResult::RenameFailed:
        plat::ShowMessage(QStringLiteral("ERROR"), calevents::renameFailedMessage(base, outcome.file, outcome.reason));
        return false;
    case calevents::SaveResult::OldFileRemains:
        // The event is saved under its new name; the editor stays open on it
        // so that the user reads which old file is left.
        EventName = base;
        m_changed = false;
        lib::showOldFileRemains(outcome.file, outcome.reason);
        return false;
    }
    // Reached only if outcome.result holds a value that none of the cases above lists.
    return false;
}
