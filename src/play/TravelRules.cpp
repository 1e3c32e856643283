/*
 * Maps travel buttons and random draws to the six direction codes, finds the neighbouring hexagon,
 * and turns a direction into its boundary message. It also turns an "H:MM" estimate into minutes.
 * Direction codes, button names and words are three lists that share one order, so index i in one
 * list matches index i in the others.
 */
#include "play/TravelRules.h"
#include "platform/Numbers.h"

namespace travel {

const QStringList& directions()
{
    // The order must match the buttons and words lists, which are looked up by the same index.
    static const QStringList list{QStringLiteral("N"),  QStringLiteral("NE"), QStringLiteral("SE"),
                                  QStringLiteral("S"),  QStringLiteral("SW"), QStringLiteral("NW")};
    return list;
}

QString directionOfButton(const QString& name)
{
    static const QStringList buttons{QStringLiteral("spdGroupUp"),       QStringLiteral("spdGroupUpRight"),
                                     QStringLiteral("spdGroupDownRight"), QStringLiteral("spdGroupDown"),
                                     QStringLiteral("spdGroupDownLeft"), QStringLiteral("spdGroupUpLeft")};
    const int i = int(buttons.indexOf(name));
    // An unknown button name gives an empty code, which GroupMovementClick ignores.
    return i < 0 ? QString() : directions().at(i);
}

QString directionWords(const QString& direction)
{
    static const QStringList words{QStringLiteral("north"),      QStringLiteral("north-east"),
                                   QStringLiteral("south-east"), QStringLiteral("south"),
                                   QStringLiteral("south-west"), QStringLiteral("north-west")};
    const int i = int(directions().indexOf(direction));
    return i < 0 ? QString() : words.at(i);
}

std::optional<QPoint> neighbour(int x, int y, const QString& direction, int columns, int rows)
{
    // Parity decides the diagonal offsets: from odd column 3, row 5, NE is (4,4), and from even
    // column 2, row 5, NE is (3,5). For a negative x, x % 2 is -1, which still counts as odd.
    const bool odd = (x % 2) != 0;
    QPoint to(x, y);
    if (direction == QLatin1String("N")) to = {x, y - 1};
    else if (direction == QLatin1String("NE")) to = odd ? QPoint(x + 1, y - 1) : QPoint(x + 1, y);
    else if (direction == QLatin1String("SE")) to = odd ? QPoint(x + 1, y) : QPoint(x + 1, y + 1);
    else if (direction == QLatin1String("S")) to = {x, y + 1};
    else if (direction == QLatin1String("SW")) to = odd ? QPoint(x - 1, y) : QPoint(x - 1, y + 1);
    else if (direction == QLatin1String("NW")) to = odd ? QPoint(x - 1, y - 1) : QPoint(x - 1, y);
    else return std::nullopt;
    // Valid cells are columns 0 to columns-1 and rows 0 to rows-1. Anything outside gives nothing,
    // and the caller shows the boundary message.
    if (to.x() < 0 || to.y() < 0 || to.x() >= columns || to.y() >= rows) return std::nullopt;
    return to;
}

QString boundaryMessage(const QString& direction)
{
    return QStringLiteral("Map boundaries have been reached. Cannot move in the ") + directionWords(direction) +
           QStringLiteral(" direction.");
}

std::optional<qint64> minutesOf(const QString& estimate, int minutesPerHour)
{
    const int colon = int(estimate.indexOf(QLatin1Char(':')));
    if (colon < 0) return std::nullopt;
    int hours = 0;
    int minutes = 0;
    if (!plat::TryStrToInt(estimate.left(colon), hours) || !plat::TryStrToInt(estimate.mid(colon + 1), minutes))
        return std::nullopt;
    if (hours < 0 || minutes < 0) return std::nullopt;
    // The product is widened to qint64 before multiplying. "2:15" gives 135 at 60 minutes per hour
    // and 215 at 100.
    return qint64(hours) * minutesPerHour + minutes;
}

} // namespace travel
