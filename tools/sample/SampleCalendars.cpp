// Two calendars of our own beside "Default Modern" (the island reckoning of
// thirteen months and a five-day week, and a harbour almanac with a short day
// and long hours), and the calendar events of the sample world Erdmark: a
// one-time event the day after the saved game's date, and recurrent feasts.
#include "Sample.h"

namespace {

QStringList calendar(const QString& title, const QList<std::pair<QString, int>>& months, const QStringList& weekdays,
                     int hours, int minutes, int rounds, int dayStart, int nightStart)
{
    QStringList lines{title, QString::number(months.size())};
    for (const auto& [name, days] : months) lines << name << QString::number(days);
    lines << QStringLiteral("0") << QString::number(weekdays.size()) << weekdays;
    lines << QString::number(hours) << QString::number(minutes) << QString::number(rounds) << QString::number(dayStart)
          << QString::number(nightStart);
    return lines;
}

} // namespace

void writeCalendarSample(const SampleFolder& out)
{
    // Twelve months of 28 days and a thirteenth of 29; a five-day week.
    out.text(QStringLiteral("Utilities/Calendars/Island Reckoning.cal"),
             calendar(QStringLiteral("Island Reckoning"),
                      {{"Frostwake", 28},
                       {"Thawmonth", 28},
                       {"Seedtide", 28},
                       {"Lambing", 28},
                       {"Greenmonth", 28},
                       {"Longlight", 28},
                       {"Haymaking", 28},
                       {"Reaping", 28},
                       {"Applefall", 28},
                       {"Herring", 28},
                       {"Mistmonth", 28},
                       {"Darkening", 28},
                       {"Yulemoon", 29}},
                      {"Moonday", "Hearthday", "Marketday", "Fieldday", "Restday"}, 24, 60, 10, 6, 19));
    // Ten uneven months, six weekdays, twenty hours of fifty minutes.
    out.text(QStringLiteral("Utilities/Calendars/Harbour Almanac.cal"),
             calendar(QStringLiteral("Harbour Almanac"),
                      {{"First Tide", 40},
                       {"Gull", 36},
                       {"Netmend", 36},
                       {"High Water", 38},
                       {"Saltpan", 36},
                       {"Stormwatch", 34},
                       {"Ebb", 36},
                       {"Lantern", 36},
                       {"Ice Harbour", 35},
                       {"Last Tide", 18}},
                      {"Anchorday", "Ropeday", "Sailday", "Tarday", "Fishday", "Shoreday"}, 20, 50, 6, 5, 15));

    // Erdmark's events (calendar "Default Modern"; the saved game stands at 12 April 1021).
    const QString events = QStringLiteral("Worlds/Erdmark/Events/");
    out.text(events + QStringLiteral("10210413 - The Herring Fleet Returns.evt"),
             {"Forty boats come round the headland at dawn, low in the water.",
              "Harbour Town is full of gulls, buyers and cheap beer; rooms at the inn cost double today."});
    out.text(events + QStringLiteral("10210420 - The Keep Closes Its Gate.evt"),
             {"The lord of Greywater Keep bars the gate after a theft of horses.",
              "Nobody enters or leaves the keep until the thief is found."});
    out.text(events + QStringLiteral("Recurrent/00000101 - New Year.evt"),
             {"The first day of the year: bells at midnight, and every door painted with a white hand."});
    out.text(events + QStringLiteral("Recurrent/00000501 - May Fair.evt"),
             {"The May Fair on the green at Millbrook: cattle, ribbons, wrestling and a greased pole."});
    out.text(events + QStringLiteral("Recurrent/00000621 - Midsummer Bonfires.evt"),
             {"On the longest day bonfires burn on every hilltop of the Grey Fells.",
              "Travellers are welcome at any fire and must tell one story for their supper."});
    out.text(events + QStringLiteral("Recurrent/00001031 - Night of Lanterns.evt"),
             {"Lanterns are set on the water for the drowned. Fishermen do not put out to sea tonight."});
}
