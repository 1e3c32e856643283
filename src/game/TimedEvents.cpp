/*
 * Counts timed events down and puts them back into slots. process first empties every readable
 * slot, collecting the fired texts and the pending counts, and marks unreadable slots as taken. It
 * then places each pending event in the slot that matches its remaining rounds, or in the nearest
 * free one. parseSlot splits a slot into its count and its text.
 */
#include "game/TimedEvents.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace timedevents {

namespace {

constexpr int kRoundSlots = 9;
constexpr int kMinuteSlots = 180;
constexpr int kAllSlots = kRoundSlots + kMinuteSlots;

struct Pending {
    int count = 0;
    QString text;
};

// The linear slot (round slots 0..8, then minute slots 9..188) that matches a
// count of rounds.
int targetSlot(int count, int roundsPerMinute)
{
    // With 10 rounds per minute, 3 rounds goes to index 2 and 25 rounds gives minute 2, index 10.
    // More than 180 minutes is held at the last minute slot.
    if (count < roundsPerMinute)
        return std::clamp(count, 1, kRoundSlots) - 1;
    const int minute = std::clamp(count / roundsPerMinute, 1, kMinuteSlots);
    return kRoundSlots + minute - 1;
}

} // namespace

bool parseSlot(const QString& slot, int& count, QString& text)
{
    if (slot.isEmpty())
        return false;
    const qsizetype semi = slot.indexOf(QLatin1Char(';'));
    const QString number = semi < 0 ? slot : slot.left(semi);
    if (!plat::TryStrToInt(number, count))
        return false;
    text = semi < 0 ? QString() : slot.mid(semi + 1);
    return true;
}

QString firedMessage(const QString& text)
{
    return QStringLiteral("An event occurs: '") + text + QStringLiteral("'.");
}

QStringList process(RoundSlots& rounds, MinuteSlots& minutes, Pass pass, int roundsPerMinute,
                    int minutesPerHour)
{
    const int r = std::max(1, roundsPerMinute);
    qint64 step = 1;
    switch (pass) {
    case Pass::Round: step = 1; break;
    case Pass::Minute: step = r; break;
    case Pass::Hour: step = qint64(r) * std::max(1, minutesPerHour); break;
    // Twice INT_MAX is larger than any int count, so every readable event fires.
    case Pass::DayOrLonger: step = qint64(INT_MAX) * 2; break;
    }
    // One linear index covers both arrays: 0 to 8 are round slots, 9 to 188 minute slots.
    auto slotRef = [&](int i) -> QString& { return i < kRoundSlots ? rounds[i] : minutes[i - kRoundSlots]; };

    QStringList fired;
    std::vector<Pending> pending;
    std::array<bool, kAllSlots> taken{};
    for (int i = 0; i < kAllSlots; ++i) {
        QString& slot = slotRef(i);
        int count = 0;
        QString text;
        if (slot.isEmpty())
            continue;
        if (!parseSlot(slot, count, text)) {
            taken[i] = true;  // unreadable: left alone where it is
            continue;
        }
        slot.clear();
        // Computed in 64 bits, so a count near INT_MIN minus a large step cannot overflow. A count
        // of 0 or less fires on any pass.
        const qint64 left = qint64(count) - step;
        if (left <= 0)
            fired << text;
        else
            pending.push_back({int(left), text});
    }
    for (const Pending& p : pending) {
        const int want = targetSlot(p.count, r);
        int place = -1;
        // Searches outward from the wanted slot, trying the slot above before the one below at
        // each distance.
        for (int d = 0; d < kAllSlots && place < 0; ++d) {
            if (want + d < kAllSlots && !taken[want + d])
                place = want + d;
            else if (want - d >= 0 && !taken[want - d])
                place = want - d;
        }
        // There are as many slots as events were read, so a place is found.
        taken[place] = true;
        // The slot stores the remaining count, so the next pass counts down from there.
        slotRef(place) = QString::number(p.count) + QLatin1Char(';') + p.text;
    }
    return fired;
}

} // namespace timedevents
