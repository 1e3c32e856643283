#pragma once
// WORLD CALENDAR & EVENTS: one month of a world's calendar as a grid of
// day cells, the world's one-time and recurrent events, and the event
// editor opened on a day or an event. The opener sets AppFolder, WorldName
// and CalendarName and shows it modally; it reads nothing back.
#include "game/Calendar.h"
#include "game/CalendarEvents.h"
#include "game/CalendarGrid.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QLabel>

class QMenu;
class QScrollArea;

// A panel that answers clicks and holds its context menu (the calendar's
// navigation panels and day cells).
class TCalendarPanel : public QLabel {
public:
    explicit TCalendarPanel(QWidget* parent = nullptr);
    plat::Handler OnClick;
    QMenu* PopupMenu = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class TfrmWorldCalendar : public plat::TDialogForm {
public:
    explicit TfrmWorldCalendar(QWidget* parent = nullptr);

    QString AppFolder;
    QString WorldName;
    QString CalendarName;

    QScrollArea* scrWorldCalendar;
    QWidget* pnlWorldCalendarGrid;  // the scroll box's contents
    TCalendarPanel* pnlWorldCalendarYear;
    TCalendarPanel* pnlWorldCalendarBack;
    TCalendarPanel* pnlWorldCalendarMonth;
    TCalendarPanel* pnlWorldCalendarNext;
    plat::TListBox* lstWorldCalendar01;
    plat::TListBox* lstWorldCalendar02;
    QPushButton* btnWorldCalendarExit;
    QMenu* popWorldCalendarList01;
    QMenu* popWorldCalendarList02;
    QMenu* popWorldCalendarCalendar01;
    QAction* cmdWorldDeleteEventFromList01;
    QAction* cmdWorldDeleteEventFromList02;
    QAction* cmdWorldDeleteEventCalendarCalendar01;

    void FormShow() override;
    void CreateCalendar(int year, int month);
    bool CheckDay(int day);
    void ClickDay(TCalendarPanel* cell);
    void lstWorldCalendar01Click();
    void lstWorldCalendar02Click();
    void lstWorldCalendar01DblClick();
    void lstWorldCalendar02DblClick();
    void pnlWorldCalendarBackClick();
    void pnlWorldCalendarNextClick();
    void pnlWorldCalendarYearClick();
    void cmdWorldDeleteEventFromList01Click();
    void cmdWorldDeleteEventFromList02Click();
    void cmdWorldDeleteEventCalendarCalendar01Click();
    void btnWorldCalendarExitClick();

    // The shown month and the day cells (tests).
    calgrid::Shown shown() const { return m_shown; }
    QList<TCalendarPanel*> dayCells() const { return m_cells; }
    TCalendarPanel* dayCell(int day) const;
    const Calendar& calendar() const { return m_calendar; }

private:
    void fillLists();
    void listClick(plat::TListBox* list);
    void listDblClick(plat::TListBox* list);
    void deleteFromList(plat::TListBox* list, bool recurrent);
    void openEditor(const QString& eventName, bool refresh);
    calevents::Lists lists() const;

    Calendar m_calendar;
    calgrid::Shown m_shown;
    QString m_dayEventName;
    QList<QLabel*> m_headers;
    QList<TCalendarPanel*> m_cells;
    TCalendarPanel* m_popupCell = nullptr;
};
