#pragma once
// One hexagon of group travel on a world map of columns and rows counted from
// 0, where the odd columns lie half a row higher than the even ones.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace travel {

// The six direction codes in the order a random draw of 0 to 5 picks them.
const QStringList& directions();
// The direction of a travel button by its component name; empty when none.
QString directionOfButton(const QString& buttonName);
// "north", "north-east" ... for the boundary message.
QString directionWords(const QString& direction);
// The neighbouring hexagon, or nothing when it lies off the map.
std::optional<QPoint> neighbour(int column, int row, const QString& direction, int columns, int rows);
// "Map boundaries have been reached. Cannot move in the <words> direction."
QString boundaryMessage(const QString& direction);
// The minutes of an estimated movement time "H:MM" with a calendar's
// minutes per hour; nothing when the text is not hours, ":" and minutes.
std::optional<qint64> minutesOf(const QString& estimate, int minutesPerHour);

} // namespace travel
