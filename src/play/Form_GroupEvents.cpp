/*
 * Shows and edits a group's timed events as 9 round boxes and 180 minute boxes, each an EventBox
 * whose state only setBox changes. FormShow reads each slot of the group through
 * timedevents::parseSlot into a box's hint, tag and tick. Entering a box runs RoundsClick or
 * MinutesClick, which ask for its text and may reset its count. OK writes each box back as
 * "tag;text" or as an empty slot. The handlers read a box's number from the last two or three
 * digits of its object name, so the names built in the constructor and that parsing must change
 * together.
 */
#include "play/Form_GroupEvents.h"
#include "game/CurrentGame.h"
#include "game/TimedEvents.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Prompts.h"
#include "play/DialogControls.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>

using namespace dialogcontrols;

namespace {

// A box whose state only the dialog sets: entering it (by click or key)
// asks for its event.
class EventBox : public QCheckBox {
public:
    EventBox(const QString& name, QWidget* parent, std::function<void(QCheckBox*)> onEnter)
        : QCheckBox(parent), m_onEnter(std::move(onEnter))
    {
        setObjectName(name);
    }

protected:
    // Left empty so that a click never toggles the tick; only setBox changes it, so the tick
    // follows whether the box holds an event.
    void nextCheckState() override {}
    void focusInEvent(QFocusEvent* e) override
    {
        QCheckBox::focusInEvent(e);
        // Only the user entering the box asks; the window getting active again
        // (after the question) does not.
        const Qt::FocusReason r = e->reason();
        // A box that already has focus gets no focus-in, which is why each handler hands focus
        // back to OK after asking.
        if (m_onEnter && (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason))
            plat::guarded([this] { m_onEnter(this); });
    }

private:
    std::function<void(QCheckBox*)> m_onEnter;
};

// Side of each square box in pixels, and the row height of the minute grid; kPerRow boxes make one
// row of minutes.
constexpr int kBox = 22;
constexpr int kPerRow = 10;

} // namespace

TfrmGroupEvents::TfrmGroupEvents(QWidget* parent) : TDialogForm(QStringLiteral("frmGroupEvents"), parent)
{
    setWindowTitle(QStringLiteral("GROUP EVENT VIEWER"));
    auto* rounds = new QLabel(QStringLiteral("Rounds:"), this);
    rounds->setObjectName(QStringLiteral("lblGroupEventsRounds"));
    rounds->move(10, 10);
    // The two-digit name, 01 to 09, is what RoundsClick reads back with right(2).
    for (int k = 1; k <= 9; ++k) {
        auto* box = new EventBox(QStringLiteral("chkEventRound%1").arg(k, 2, 10, QLatin1Char('0')), this,
                                 [this](QCheckBox* b) { RoundsClick(b); });
        box->setGeometry(50 + (k - 1) * kBox, 28, kBox, kBox);
        chkEventRound << box;
    }
    auto* minutes = new QLabel(QStringLiteral("Minutes:"), this);
    minutes->setObjectName(QStringLiteral("lblGroupEventsMinutes"));
    minutes->move(10, 60);
    for (int j = 1; j <= 180; ++j) {
        // Example: minute 23 gives row 2, column 2, so its box is at (94, 124); the rows start at
        // minutes 1, 11, 21 and so on, and only those get a number label at the left.
        const int row = (j - 1) / kPerRow;
        const int column = (j - 1) % kPerRow;
        if (column == 0) {
            auto* number = label(this, QStringLiteral("lblEventMinutes%1").arg(j, 3, 10, QLatin1Char('0')),
                                 QString::number(j), QRect(10, 80 + row * kBox, 36, kBox));
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        auto* box = new EventBox(QStringLiteral("chkEventMinute%1").arg(j, 3, 10, QLatin1Char('0')), this,
                                 [this](QCheckBox* b) { MinutesClick(b); });
        box->setGeometry(50 + column * kBox, 80 + row * kBox, kBox, kBox);
        chkEventMinute << box;
    }
    // Below the 18 rows of minutes: 80 + 396 + 12 = 488, which makes the dialog 280 wide and 525
    // high.
    const int bottom = 80 + 18 * kBox + 12;
    btnGroupEventsOK =
        button(this, QStringLiteral("btnGroupEventsOK"), QStringLiteral("OK"), QRect(88, bottom, 85, 27));
    plat::onClick(btnGroupEventsOK, [this] { btnGroupEventsOKClick(); });
    setFixedSize(50 + kPerRow * kBox + 10, bottom + 27 + 10);
}

int TfrmGroupEvents::tagOf(const QCheckBox* box)
{
    return box->property("tag").toInt();
}

void TfrmGroupEvents::setBox(QCheckBox* box, const QString& text, const QString& left, int tag)
{
    // An empty text empties the box: no hint, tag 0, no tick. Otherwise the hint is the text, a
    // line break and the time left, and eventText splits it again at the first line break.
    box->setToolTip(text.isEmpty() ? QString() : text + QLatin1Char('\n') + left);
    box->setProperty("tag", text.isEmpty() ? 0 : tag);
    box->setChecked(!text.isEmpty());
}

void TfrmGroupEvents::FormShow()
{
    // Focus starts on OK, so the first click on any box is a change of focus that asks for its
    // event.
    btnGroupEventsOK->setFocus();
    // Clamped to at least 1 because the counts are divided by it into minutes and rounds.
    const int r = std::max(1, RoundsPerMinute);
    // With no game, or with an index out of range, the boxes keep what they showed before.
    if (!Game || GroupIndex < 0 || GroupIndex >= Game->LoadedGroups.size()) return;
    const Group& g = Game->LoadedGroups.at(GroupIndex);
    for (int k = 0; k < chkEventRound.size(); ++k) {
        int n = 0;
        QString text;
        if (timedevents::parseSlot(g.RoundEvents[k], n, text))
            setBox(chkEventRound[k], text, QStringLiteral("in %1 rounds").arg(n % r), n);
        else
            setBox(chkEventRound[k], QString(), QString(), 0);
    }
    for (int j = 0; j < chkEventMinute.size(); ++j) {
        int n = 0;
        QString text;
        // Example: r = 10 and a count of 123 give "in 12 minutes and 3 rounds".
        if (timedevents::parseSlot(g.MinuteEvents[j], n, text))
            setBox(chkEventMinute[j], text, QStringLiteral("in %1 minutes and %2 rounds").arg(n / r).arg(n % r), n);
        else
            setBox(chkEventMinute[j], QString(), QString(), 0);
    }
}

namespace {

QString eventText(const QCheckBox* box)
{
    const QString hint = box->toolTip();
    // Everything before the hint's first line break; a hint without one comes back whole, and an
    // empty hint gives an empty text.
    return hint.left(hint.indexOf(QLatin1Char('\n')));
}

// The input box gives back its event's own text when it is cancelled (or
// confirmed unchanged): the event then stays as it was, its count too, so
// that it does not fall due earlier than it was set to.
bool keepsEvent(const QCheckBox* box, const QString& answer)
{
    return !box->toolTip().isEmpty() && answer == eventText(box);
}

} // namespace

void TfrmGroupEvents::RoundsClick(QCheckBox* sender)
{
    const int r = std::max(1, RoundsPerMinute);
    const int k = sender->objectName().right(2).toInt();
    QString answer;
    if (!sender->toolTip().isEmpty())
        answer = plat::InputBox(QStringLiteral("EVENT"),
                                QStringLiteral("This event will occur in %1 rounds.").arg(tagOf(sender) % r),
                                eventText(sender));
    else
        answer = plat::InputBox(QStringLiteral("NEW EVENT"),
                                QStringLiteral("Please insert a new event which will occur in %1 rounds.").arg(k),
                                QString());
    // Any other answer, an empty one too, replaces the event and restarts its count at k rounds;
    // an empty answer clears the box.
    if (!keepsEvent(sender, answer)) setBox(sender, answer, QStringLiteral("in %1 rounds").arg(k), k);
    // Hands focus back so that entering this same box again asks again.
    btnGroupEventsOK->setFocus();
}

void TfrmGroupEvents::MinutesClick(QCheckBox* sender)
{
    const int r = std::max(1, RoundsPerMinute);
    const int j = sender->objectName().right(3).toInt();
    QString answer;
    if (!sender->toolTip().isEmpty())
        answer = plat::InputBox(QStringLiteral("EVENT"),
                                QStringLiteral("This event will occur in %1 minutes and %2 rounds.")
                                    .arg(tagOf(sender) / r)
                                    .arg(tagOf(sender) % r),
                                eventText(sender));
    else
        answer = plat::InputBox(QStringLiteral("NEW EVENT"),
                                QStringLiteral("Please insert a new event which will occur in %1 minutes.").arg(j),
                                QString());
    // A new or changed minute event counts j * r rounds; for example j = 5 and r = 10 give tag 50
    // and "in 5 minutes and 0 rounds".
    if (!keepsEvent(sender, answer)) setBox(sender, answer, QStringLiteral("in %1 minutes and 0 rounds").arg(j), j * r);
    btnGroupEventsOK->setFocus();
}

void TfrmGroupEvents::btnGroupEventsOKClick()
{
    // With no valid group the dialog closes without writing anything.
    if (Game && GroupIndex >= 0 && GroupIndex < Game->LoadedGroups.size()) {
        Group& g = Game->LoadedGroups[GroupIndex];
        // A box without a hint becomes an empty slot, so a cleared box empties its slot in the
        // group.
        auto slot = [](const QCheckBox* box) {
            return box->toolTip().isEmpty() ? QString() : QString::number(tagOf(box)) + QLatin1Char(';') + eventText(box);
        };
        for (int k = 0; k < chkEventRound.size(); ++k) g.RoundEvents[k] = slot(chkEventRound[k]);
        for (int j = 0; j < chkEventMinute.size(); ++j) g.MinuteEvents[j] = slot(chkEventMinute[j]);
    }
    Close();
}
