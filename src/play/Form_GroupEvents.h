#pragma once
// The GROUP EVENT VIEWER: the timed events of a group in 9 round boxes and
// 180 minute boxes. Entering a box asks for its event's text; OK writes
// every box back into the group's slots. There is no cancel.
#include "platform/Forms.h"

#include <QList>

class QCheckBox;
class QPushButton;
struct CurrentGame;

class TfrmGroupEvents : public plat::TDialogForm {
public:
    explicit TfrmGroupEvents(QWidget* parent = nullptr);

    CurrentGame* Game = nullptr;  // set by the opener
    int GroupIndex = 0;           // set by the opener
    int RoundsPerMinute = 10;     // set by the opener

    // chkEventRound01 .. 09 and chkEventMinute001 .. 180. A box's hint holds
    // the event's text, a line break and the time left; its tag (the "tag"
    // property) the count of rounds; it is ticked when it holds an event.
    QList<QCheckBox*> chkEventRound;
    QList<QCheckBox*> chkEventMinute;
    QPushButton* btnGroupEventsOK;

    void FormShow() override;
    void RoundsClick(QCheckBox* sender);
    void MinutesClick(QCheckBox* sender);
    void btnGroupEventsOKClick();

    static int tagOf(const QCheckBox* box);

private:
    void setBox(QCheckBox* box, const QString& text, const QString& left, int tag);
};
