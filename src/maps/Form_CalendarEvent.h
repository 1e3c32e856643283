#pragma once
// EVENT: the editor of one calendar event of a world. The opener sets
// AppFolder, WorldName and EventName (a list entry "YYYY-MM-DD - name" or a
// bare date "YYYY-MM-DD" for a new event) and reads Cancelled afterwards.
// A changed name moves the event to its new file; ticking or unticking
// "Recurrent event" is a change like any other.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmCalendarEvent : public plat::TDialogForm {
public:
    explicit TfrmCalendarEvent(QWidget* parent = nullptr);

    QString AppFolder;
    QString WorldName;
    // On opening: the entry or date given; afterwards the file base name
    // "YYYYMMDD - name" the editor opened with.
    QString EventName;

    QLabel* lblCalendarEvent;
    plat::TEdit* edtCalendarEvent;
    plat::TCheckBox* chkRecurrentEvent;
    plat::TMemo* memCalendarEvent;
    QPushButton* btnCalendarEventOK;
    QPushButton* btnCalendarEventCancel;

    void FormShow() override;
    void btnCalendarEventOKClick();
    void btnCalendarEventCancelClick();
    void edtCalendarEventChange();
    void memCalendarEventChange();
    void chkRecurrentEventClick();
    // Writes the event; false (the dialog stays open) when it was refused or
    // could not be written, and when it was saved but the file of its old
    // name could not be deleted (the dialog then says which file remains).
    bool SaveEvent();

    bool changed() const { return m_changed; }

private:
    bool m_changed = false;
    bool m_filling = false;
};
