/*
 * Shows one month of a world's calendar as a grid of day cells and the world's one-time and
 * recurrent events in two lists, and opens the event editor from either. FormShow reads the
 * calendar file and the events, picks the first month to show and builds the grid; every
 * navigation, edit or deletion sets m_shown and calls CreateCalendar, which throws the old cells
 * away and builds new ones. The day cells share one context menu: each cell stores itself on the
 * menu before it pops up, and the menu's aboutToShow copies it into m_popupCell for the delete
 * command.
 */
#include "maps/Form_WorldCalendar.h"

#include "maps/Form_CalendarEvent.h"
#include "maps/MapDialogs.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

// Side in pixels of a weekday header or a day cell, and the unit of the navigation row's width.
constexpr int Cell = 25;
const QString Warning = QStringLiteral("WARNING");
const QString DeleteQuestion = QStringLiteral("Are you sure that you really want to delete the selected event?");

} // namespace

TCalendarPanel::TCalendarPanel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}

void TCalendarPanel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    // Only the left button clicks a panel; a panel without OnClick, such as a blank day cell or
    // the month caption, ignores presses.
    if (e->button() == Qt::LeftButton && OnClick) plat::guarded(OnClick);
}

void TCalendarPanel::contextMenuEvent(QContextMenuEvent* e)
{
    // One menu serves every day cell, so the cell stores itself on it; the navigation panels have
    // no menu and show none.
    if (PopupMenu) {
        // The menu's aboutToShow reads which cell it was opened on.
        PopupMenu->setProperty("cell", QVariant::fromValue<QObject*>(this));
        PopupMenu->popup(e->globalPos());
        e->accept();
    }
}

TfrmWorldCalendar::TfrmWorldCalendar(QWidget* parent) : TDialogForm(QStringLiteral("frmWorldCalendar"), parent)
{
    setWindowTitle(QStringLiteral("WORLD CALENDAR & EVENTS"));
    setFixedSize(570, 336);

    scrWorldCalendar = new QScrollArea(this);
    scrWorldCalendar->setObjectName(QStringLiteral("scrWorldCalendar"));
    scrWorldCalendar->setGeometry(5, 5, 275, 286);
    // Made without a parent: setWidget hands it to the scroll area, and the cells and navigation
    // panels are its children.
    pnlWorldCalendarGrid = new QWidget;
    pnlWorldCalendarGrid->setObjectName(QStringLiteral("pnlWorldCalendarGrid"));
    scrWorldCalendar->setWidget(pnlWorldCalendarGrid);

    auto panel = [this](const char* name, const QString& caption) {
        auto* p = new TCalendarPanel(pnlWorldCalendarGrid);
        p->setObjectName(QLatin1String(name));
        p->setText(caption);
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        return p;
    };
    // The caption is a placeholder until CreateCalendar writes the shown year.
    pnlWorldCalendarYear = panel("pnlWorldCalendarYear", QStringLiteral("YEAR: 0000"));
    pnlWorldCalendarBack = panel("pnlWorldCalendarBack", QStringLiteral("<"));
    pnlWorldCalendarMonth = panel("pnlWorldCalendarMonth", QString());
    pnlWorldCalendarNext = panel("pnlWorldCalendarNext", QStringLiteral(">"));
    pnlWorldCalendarYear->setToolTip(QStringLiteral("Click to enter a year"));

    auto* lbl01 = new QLabel(QStringLiteral("Unique events:"), this);
    lbl01->setObjectName(QStringLiteral("lblWorldCalendar01"));
    lbl01->setGeometry(290, 5, 270, 16);
    lstWorldCalendar01 = new plat::TListBox(this);
    lstWorldCalendar01->setObjectName(QStringLiteral("lstWorldCalendar01"));
    lstWorldCalendar01->Sorted = true;
    lstWorldCalendar01->setGeometry(290, 22, 270, 122);
    auto* lbl02 = new QLabel(QStringLiteral("Recurrent events:"), this);
    lbl02->setObjectName(QStringLiteral("lblWorldCalendar02"));
    lbl02->setGeometry(290, 152, 270, 16);
    lstWorldCalendar02 = new plat::TListBox(this);
    lstWorldCalendar02->setObjectName(QStringLiteral("lstWorldCalendar02"));
    lstWorldCalendar02->Sorted = true;
    lstWorldCalendar02->setGeometry(290, 169, 270, 122);
    btnWorldCalendarExit = new QPushButton(QStringLiteral("Exit"), this);
    btnWorldCalendarExit->setObjectName(QStringLiteral("btnWorldCalendarExit"));
    btnWorldCalendarExit->setGeometry(242, 300, 85, 27);
    CancelButton = btnWorldCalendarExit;

    // Each of the three menus holds one Delete action, returned through item so it can be bound
    // below.
    auto menu = [this](const char* name, const char* itemName, QAction*& item) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        item = m->addAction(QStringLiteral("Delete event..."));
        item->setObjectName(QLatin1String(itemName));
        return m;
    };
    popWorldCalendarList01 = menu("popWorldCalendarList01", "cmdWorldDeleteEventFromList01", cmdWorldDeleteEventFromList01);
    popWorldCalendarList02 = menu("popWorldCalendarList02", "cmdWorldDeleteEventFromList02", cmdWorldDeleteEventFromList02);
    popWorldCalendarCalendar01 = menu("popWorldCalendarCalendar01", "cmdWorldDeleteEventCalendarCalendar01",
                                      cmdWorldDeleteEventCalendarCalendar01);

    for (const auto& entry : {std::pair{lstWorldCalendar01, popWorldCalendarList01},
                              std::pair{lstWorldCalendar02, popWorldCalendarList02}}) {
        plat::TListBox* list = entry.first;
        QMenu* pop = entry.second;
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // A right click first selects the item under the pointer, so the delete acts on it; on
        // empty space the earlier selection stays.
        QObject::connect(list, &QWidget::customContextMenuRequested, this, [list, pop](QPoint at) {
            if (QListWidgetItem* item = list->itemAt(at)) list->setCurrentItem(item);
            pop->popup(list->viewport()->mapToGlobal(at));
        });
    }
    QObject::connect(popWorldCalendarCalendar01, &QMenu::aboutToShow, this, [this] {
        // dynamic_cast gives null when the stored object is no panel.
        m_popupCell = dynamic_cast<TCalendarPanel*>(popWorldCalendarCalendar01->property("cell").value<QObject*>());
        // Delete is offered only on a cell CreateCalendar marked with an event.
        cmdWorldDeleteEventCalendarCalendar01->setEnabled(m_popupCell && m_popupCell->property("hasEvent").toBool());
    });
    auto bindAction = [this](QAction* a, void (TfrmWorldCalendar::*fn)()) {
        // Each action goes through plat::guarded, as panel clicks do.
        QObject::connect(a, &QAction::triggered, this, [this, fn] { plat::guarded([&] { (this->*fn)(); }); });
    };
    bindAction(cmdWorldDeleteEventFromList01, &TfrmWorldCalendar::cmdWorldDeleteEventFromList01Click);
    bindAction(cmdWorldDeleteEventFromList02, &TfrmWorldCalendar::cmdWorldDeleteEventFromList02Click);
    bindAction(cmdWorldDeleteEventCalendarCalendar01, &TfrmWorldCalendar::cmdWorldDeleteEventCalendarCalendar01Click);

    lstWorldCalendar01->OnClick = [this] { lstWorldCalendar01Click(); };
    lstWorldCalendar02->OnClick = [this] { lstWorldCalendar02Click(); };
    lstWorldCalendar01->OnDblClick = [this] { lstWorldCalendar01DblClick(); };
    lstWorldCalendar02->OnDblClick = [this] { lstWorldCalendar02DblClick(); };
    pnlWorldCalendarBack->OnClick = [this] { pnlWorldCalendarBackClick(); };
    pnlWorldCalendarNext->OnClick = [this] { pnlWorldCalendarNextClick(); };
    pnlWorldCalendarYear->OnClick = [this] { pnlWorldCalendarYearClick(); };
    plat::onClick(btnWorldCalendarExit, [this] { btnWorldCalendarExitClick(); });
}

calevents::Lists TfrmWorldCalendar::lists() const
{
    // The entries shown in the two lists, one-time first, are what calgrid and calevents work on,
    // so the lists must be filled before the grid is built.
    return {lstWorldCalendar01->Items(), lstWorldCalendar02->Items()};
}

void TfrmWorldCalendar::fillLists()
{
    // Each list is refilled from the world's event files and its first entry highlighted; the grid
    // is not redrawn here.
    const calevents::Lists l = calevents::entries(AppFolder, WorldName);
    lstWorldCalendar01->clear();
    lstWorldCalendar01->addItems(l.oneTime);
    if (lstWorldCalendar01->count() > 0) lstWorldCalendar01->setItemIndex(0);
    lstWorldCalendar02->clear();
    lstWorldCalendar02->addItems(l.recurrent);
    if (lstWorldCalendar02->count() > 0) lstWorldCalendar02->setItemIndex(0);
}

void TfrmWorldCalendar::FormShow()
{
    pnlWorldCalendarYear->setAutoFillBackground(true);
    pnlWorldCalendarYear->setStyleSheet(QStringLiteral("background-color: rgb(255, 221, 33);"));
    setWindowTitle(QStringLiteral("WORLD CALENDAR & EVENTS - ") + CalendarName);
    fillLists();
    const auto r = calendarfile::read(calendarfile::filePath(AppFolder, CalendarName));
    // A calendar file that cannot be read leaves a default Calendar and Shown, with no message
    // here.
    m_calendar = r.ok ? r.calendar : Calendar();
    // firstShown gets the lists just filled, so fillLists must run first.
    m_shown = r.ok ? calgrid::firstShown(lists(), m_calendar) : calgrid::Shown{};
    CreateCalendar(m_shown.year, m_shown.month);
}

TCalendarPanel* TfrmWorldCalendar::dayCell(int day) const
{
    // Only a day above zero can find a cell; null when the shown month has no such day.
    for (TCalendarPanel* c : m_cells)
        if (c->property("day").toInt() == day) return c;
    return nullptr;
}

void TfrmWorldCalendar::CreateCalendar(int year, int month)
{
    // Hidden while cells are swapped and shown again only once the grid is whole.
    scrWorldCalendar->hide();
    // A redraw may come from a click on one of the cells being replaced: they
    // go once the event is over.
    for (QLabel* h : m_headers) {
        h->hide();
        h->deleteLater();
    }
    m_headers.clear();
    for (TCalendarPanel* c : m_cells) {
        c->hide();
        // Handlers and menu are cut before deleteLater, so a doomed cell can no longer open the
        // editor or the delete menu; m_popupCell is cleared below for the same reason.
        c->OnClick = nullptr;
        c->PopupMenu = nullptr;
        c->deleteLater();
    }
    m_cells.clear();
    m_popupCell = nullptr;

    // k is at least 1 so the navigation width stays defined for a calendar without weekdays, which
    // gets no headers and no cells.
    const int k = qMax(1, m_calendar.weekdayCount());
    // The year is padded to four digits: year 7 shows as YEAR: 0007.
    pnlWorldCalendarYear->setText(QStringLiteral("YEAR: %1").arg(year, 4, 10, QLatin1Char('0')));
    // A month outside 1 to monthCount leaves the caption empty rather than reading past Months.
    pnlWorldCalendarMonth->setText(month >= 1 && month <= m_calendar.monthCount() ? m_calendar.Months.at(month - 1).Name
                                                                                   : QString());
    // The rows are at least four cells wide: with seven weekdays width is 175, the month caption
    // spans 30 to 155 and the Next panel starts at 155; with three weekdays width is 100.
    const int width = Cell * qMax(k, 4);
    pnlWorldCalendarYear->setGeometry(5, 5, width, 20);
    pnlWorldCalendarBack->setGeometry(5, 30, 20, 20);
    pnlWorldCalendarMonth->setGeometry(30, 30, width - 50, 20);
    pnlWorldCalendarNext->setGeometry(width - 20, 30, 20, 20);

    for (int i = 0; i < m_calendar.weekdayCount(); ++i) {
        auto* h = new QLabel(pnlWorldCalendarGrid);
        const QString name = m_calendar.WeekdayNames.at(i);
        h->setText(name.left(1));
        h->setToolTip(name);
        h->setAlignment(Qt::AlignCenter);
        h->setFrameStyle(QFrame::Panel | QFrame::Raised);
        h->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        h->setGeometry(5 + Cell * i, 55, Cell, Cell);
        h->show();
        m_headers << h;
    }

    int rows = 0;
    if (m_calendar.weekdayCount() > 0) {
        const QVector<calgrid::Cell> cells = calgrid::monthCells(m_calendar, lists(), year, month);
        for (int i = 0; i < cells.size(); ++i) {
            auto* c = new TCalendarPanel(pnlWorldCalendarGrid);
            c->setObjectName(QStringLiteral("pnlDays%1").arg(i));
            // Cells run left to right, k per row, from y 80 below the headers: with k = 7, cell 9
            // sits at x 55, y 105.
            c->setGeometry(5 + Cell * (i % k), 80 + Cell * (i / k), Cell, Cell);
            // Blank cells get the menu too, but aboutToShow disables Delete on them since they
            // never get hasEvent.
            c->PopupMenu = popWorldCalendarCalendar01;
            const int day = cells[i].day;
            c->setProperty("day", day);
            if (day > 0) {
                c->setText(QString::number(day));
                c->OnClick = [this, c] { ClickDay(c); };
                // CheckDay leaves the event's name in m_dayEventName for the lines below.
                if (CheckDay(day)) {
                    c->setToolTip(m_dayEventName);
                    c->setProperty("hasEvent", true);
                    c->setProperty("eventName", m_dayEventName);
                    c->setAutoFillBackground(true);
                    c->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 0); color: white;"));
                }
            }
            c->show();
            m_cells << c;
            // rows ends as the row of the last cell plus one: 35 cells in rows of 7 give 5.
            rows = i / k + 1;
        }
    }
    // The grid is never smaller than the viewport and grows to scroll when the month needs more: 5
    // rows need 80 + 125 + 5 = 210 pixels.
    pnlWorldCalendarGrid->resize(qMax(width + 10, scrWorldCalendar->viewport()->width()),
                                 qMax(80 + Cell * rows + 5, scrWorldCalendar->viewport()->height()));
    scrWorldCalendar->show();
}

bool TfrmWorldCalendar::CheckDay(int day)
{
    m_dayEventName.clear();
    // Uses m_shown rather than the year and month passed to CreateCalendar, so each caller stores
    // its month in m_shown first, as every call here does.
    const calgrid::DayEvent d = calgrid::checkDay(lists(), m_shown.year, m_shown.month, day);
    m_dayEventName = d.name;
    return d.found;
}

void TfrmWorldCalendar::openEditor(const QString& eventName, bool refresh)
{
    auto* editor = maps::keptDialog<TfrmCalendarEvent>(this);
    editor->AppFolder = AppFolder;
    editor->WorldName = WorldName;
    editor->EventName = eventName;
    editor->ShowModal();
    // The lists and grid are rebuilt only when the editor was not cancelled and refresh asks for
    // it.
    if (editor->Cancelled || !refresh) return;
    fillLists();
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::ClickDay(TCalendarPanel* cell)
{
    const int day = cell->property("day").toInt();
    // Cells with no day open nothing.
    if (day <= 0) return;
    // An empty name means the day has no event; editorEventName decides which event the editor
    // opens from the day and the lists.
    const QString name = cell->property("hasEvent").toBool() ? cell->property("eventName").toString() : QString();
    openEditor(calgrid::editorEventName(lists(), m_shown.year, m_shown.month, day, name), true);
}

void TfrmWorldCalendar::listClick(plat::TListBox* list)
{
    if (list->ItemIndex() < 0) return;
    // A single click moves the grid to the month of the entry, as shownOfEntry reads it.
    m_shown = calgrid::shownOfEntry(list->SelectedText(), m_calendar);
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::listDblClick(plat::TListBox* list)
{
    if (list->ItemIndex() < 0) return;
    // The lists and the grid follow every edit.
    openEditor(list->SelectedText(), true);
}

void TfrmWorldCalendar::lstWorldCalendar01Click() { listClick(lstWorldCalendar01); }
void TfrmWorldCalendar::lstWorldCalendar02Click() { listClick(lstWorldCalendar02); }
void TfrmWorldCalendar::lstWorldCalendar01DblClick() { listDblClick(lstWorldCalendar01); }
void TfrmWorldCalendar::lstWorldCalendar02DblClick() { listDblClick(lstWorldCalendar02); }

void TfrmWorldCalendar::pnlWorldCalendarBackClick()
{
    // calgrid::back and next step the month within m_calendar; the grid follows.
    m_shown = calgrid::back(m_shown, m_calendar);
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::pnlWorldCalendarNextClick()
{
    m_shown = calgrid::next(m_shown, m_calendar);
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::pnlWorldCalendarYearClick()
{
    const QString typed = plat::InputBox(QStringLiteral("NEW VALUE"), QStringLiteral("Please enter a new year value:"),
                                         plat::IntToStr(m_shown.year));
    int year = m_shown.year;
    // On an error the message is shown and the shown year stays; otherwise the year yearError left
    // in year is shown with the month kept.
    const QString error = calgrid::yearError(typed, year);
    if (!error.isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), error);
        return;
    }
    m_shown.year = year;
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::deleteFromList(plat::TListBox* list, bool recurrent)
{
    if (list->ItemIndex() < 0) return;
    // Nothing is deleted without a yes.
    if (!plat::AskYesNo(Warning, DeleteQuestion)) return;
    const QString entry = list->SelectedText();
    const calevents::Removal removed = calevents::removeEntry(AppFolder, WorldName, entry, recurrent);
    // A file that could not be deleted stays listed.
    if (removed.failed()) plat::ShowMessage(QStringLiteral("ERROR"), calevents::deleteFailedMessage(entry, removed));
    fillLists();
    // fillLists highlighted the first entry again; clearing the selection of the list acted on
    // keeps a second delete from hitting an entry the user did not pick.
    list->setCurrentRow(-1);
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::cmdWorldDeleteEventFromList01Click() { deleteFromList(lstWorldCalendar01, false); }
void TfrmWorldCalendar::cmdWorldDeleteEventFromList02Click() { deleteFromList(lstWorldCalendar02, true); }

void TfrmWorldCalendar::cmdWorldDeleteEventCalendarCalendar01Click()
{
    TCalendarPanel* cell = m_popupCell;
    // The cell must still be one of the current cells: a rebuild clears m_popupCell, and a stale
    // pointer could name a deleted panel.
    if (!cell || !m_cells.contains(cell) || !cell->property("hasEvent").toBool()) return;
    if (!plat::AskYesNo(Warning, DeleteQuestion)) return;
    const calevents::DayRemoval removed =
        calevents::removeDayEvent(AppFolder, WorldName, lists(), m_shown.year, m_shown.month,
                                  cell->property("day").toInt(), cell->property("eventName").toString());
    // One message for each file that could not be deleted; the lists and grid are rebuilt either
    // way.
    for (const auto& [entry, failure] : removed.failed)
        plat::ShowMessage(QStringLiteral("ERROR"), calevents::deleteFailedMessage(entry, failure));
    fillLists();
    CreateCalendar(m_shown.year, m_shown.month);
}

void TfrmWorldCalendar::btnWorldCalendarExitClick()
{
    Close();
}
