#pragma once
// The EVENT viewer: shows the calendar event a group's clock has reached,
// read-only. Its box "Do not display this event again today" keeps the
// user's choice for the whole run (ticked at start); the opener reads it
// after the showing.
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmShowEvent : public plat::TDialogForm {
public:
    explicit TfrmShowEvent(QWidget* parent = nullptr);
    ~TfrmShowEvent() override;

    QString AppFolder;  // set by the opener
    QString WorldName;  // set by the opener
    QString EventName;  // set by the opener: the file base name "YYYYMMDD - name"

    QLabel* lblCalendarEvent;  // the opener writes the date as YYYY-MM-DD
    plat::TEdit* edtCalendarEvent;
    plat::TMemo* memCalendarEvent;
    plat::TCheckBox* chkRecurrentEvent;
    plat::TCheckBox* chkEvent;
    QPushButton* btnCalendarEventOK;

    void FormShow() override;
    void btnCalendarEventOKClick();
};
