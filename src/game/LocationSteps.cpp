/*
 * Computes one step of a member on its location map from its X, Y, LocationColumns and
 * LocationRows. It gives the new square, or at an edge the unchanged square with a refusal
 * message.
 */
#include "game/LocationSteps.h"

namespace locsteps {

Step step(const GroupMember& m, QChar direction)
{
    Step s;
    s.x = m.X;
    s.y = m.Y;
    QString name;
    // Any character other than N, E, S or W returns ok false with the current square and no
    // message.
    switch (direction.unicode()) {
    case 'N':
        name = QStringLiteral("north");
        // North lowers y, so row 0 is the top row; a member at Y 0 would reach -1 and is refused.
        s.y = m.Y - 1;
        s.ok = s.y >= 0;
        break;
    case 'E':
        name = QStringLiteral("east");
        s.x = m.X + 1;
        // The last column is LocationColumns - 1 (a size of 0 allows no step).
        s.ok = s.x < m.LocationColumns;
        break;
    case 'S':
        name = QStringLiteral("south");
        s.y = m.Y + 1;
        s.ok = s.y < m.LocationRows;
        break;
    case 'W':
        name = QStringLiteral("west");
        s.x = m.X - 1;
        s.ok = s.x >= 0;
        break;
    default: return s;
    }
    if (!s.ok) {
        // On refusal the coordinates return to the member's own square, so x and y are valid in
        // every case.
        s.x = m.X;
        s.y = m.Y;
        s.message = QStringLiteral("Map boundaries have been reached. Cannot move in the %1 direction.").arg(name);
    }
    return s;
}

} // namespace locsteps
