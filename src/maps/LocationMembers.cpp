/*
 * Keeps the member marks on a location map's squares and the location fields of the members'
 * records in step. A mark joins a group name and a member name with "?", and splitMark,
 * replaceEntry and findMarked read it back at its first "?". markLoadedMembers builds the marks
 * from the records when a map is filled. placeMember, takeOff and moveMark then change a square
 * and the matching record together, so that a square's mark agrees with the record's LocationName,
 * X and Y. moveMark expects the caller to have stored the member's new X and Y before it is
 * called.
 */
#include "maps/LocationMembers.h"

namespace locmembers {

QString mark(const QString& group, const QString& member)
{
    return group + QLatin1Char('?') + member;
}

std::pair<QString, QString> splitMark(const QString& mark)
{
    // A mark such as "Watch?Orc1?b" splits at its first "?" into "Watch" and "Orc1?b". A mark with
    // no "?" is all group, with an empty member.
    const qsizetype q = mark.indexOf(QLatin1Char('?'));
    if (q < 0) return {mark, QString()};
    return {mark.left(q), mark.mid(q + 1)};
}

QString replaceEntry(const QString& mark, const QString& from, const QString& to)
{
    // With an empty `from`, an empty mark would otherwise equal it and be replaced, so an empty
    // `from` always leaves the mark unchanged.
    if (from.isEmpty()) return mark;
    if (mark == from) return to;
    // end is one past the first "?", and 0 when there is none. For example, "Watch?Orc1" gives end
    // 6, so `from` "Watch?" and `to` "Guard?" give "Guard?Orc1".
    const qsizetype end = mark.indexOf(QLatin1Char('?')) + 1;
    if (end > 0 && QStringView(mark).left(end) == from) return to + mark.mid(end);
    return mark;
}

const GroupMember* findMarked(const CurrentGame& game, const QString& markText)
{
    if (markText.isEmpty()) return nullptr;
    const auto [group, member] = splitMark(markText);
    // Groups are searched in list order, and the search goes on into later groups with the same
    // name, so the first matching member in that order is returned.
    for (const Group& g : game.LoadedGroups) {
        if (g.Name != group) continue;
        for (const GroupMember& m : g.Members)
            if (m.Name == member) return &m;
    }
    return nullptr;
}

void markLoadedMembers(const CurrentGame& game, LocationMapData& map, const QString& location, QStringList& skipped)
{
    for (const Group& g : game.LoadedGroups) {
        for (const GroupMember& m : g.Members) {
            // An empty location never matches, so members with no location are never marked on a
            // map.
            if (m.LocationName != location || location.isEmpty()) continue;
            if (!map.contains(m.X, m.Y)) {
                // Coordinates in the message are 1-based: a record at X 0 is shown as "X:1".
                skipped << QStringLiteral("\"%1\" of the group \"%2\" stands at X:%3 Y:%4, outside the map of \"%5\" "
                                          "(%6 x %7). It is not shown on the map.")
                               .arg(m.Name, g.Name)
                               .arg(m.X + 1)
                               .arg(m.Y + 1)
                               .arg(location)
                               .arg(map.Columns)
                               .arg(map.Rows);
                continue;
            }
            Square& s = map.at(m.X, m.Y);
            const QString mine = mark(g.Name, m.Name);
            // A square already holding this member's own mark is left as it is. When two members
            // share a square, the first one in group order keeps it and each later one is
            // reported.
            if (!s.Member.isEmpty() && s.Member != mine) {
                skipped << QStringLiteral("\"%1\" of the group \"%2\" stands at X:%3 Y:%4, where \"%5\" already "
                                          "stands. It is not shown on the map.")
                               .arg(m.Name, g.Name)
                               .arg(m.X + 1)
                               .arg(m.Y + 1)
                               .arg(splitMark(s.Member).second);
                continue;
            }
            s.Member = mine;
        }
    }
}

bool placeMember(CurrentGame& game, LocationMapData& map, const QString& location, const QString& group,
                 const QString& member, const QString& token, int column, int row)
{
    // A square off the map refuses the request before anything is searched or changed.
    if (!map.contains(column, row)) return false;
    GroupMember* found = nullptr;
    // Only the first group with the name is searched. The outer break ends the search there even
    // when the member is not found in it.
    for (Group& g : game.LoadedGroups) {
        if (g.Name != group) continue;
        for (GroupMember& m : g.Members)
            if (m.Name == member) {
                found = &m;
                break;
            }
        break;
    }
    if (!found) return false;
    Square& to = map.at(column, row);
    const QString mine = mark(group, member);
    if (!to.Member.isEmpty() && to.Member != mine) return false;
    // The old square is cleared only when the record is on this location, its square is on the map
    // and that square holds this mark. Clearing happens before `to` is set, so re-placing a member
    // on its own square keeps the mark.
    if (found->LocationName == location && map.contains(found->X, found->Y)) {
        Square& from = map.at(found->X, found->Y);
        if (from.Member == mine) from.Member.clear();
    }
    found->LocationName = location;
    found->LocationColumns = map.Columns;
    found->LocationRows = map.Rows;
    found->TerrainName = to.TerrainName;
    found->X = column;
    found->Y = row;
    found->Token = token;
    to.Member = mine;
    return true;
}

void takeOff(CurrentGame& game, LocationMapData& map, int column, int row)
{
    if (!map.contains(column, row)) return;
    Square& s = map.at(column, row);
    // Every member matching both names, in every group with that name, loses its location, not
    // only the first.
    const auto [group, member] = splitMark(s.Member);
    for (Group& g : game.LoadedGroups) {
        if (g.Name != group) continue;
        for (GroupMember& m : g.Members) {
            if (m.Name != member) continue;
            m.LocationName.clear();
            m.TerrainName.clear();
            m.Token.clear();
            m.LocationColumns = 0;
            m.LocationRows = 0;
            m.X = 0;
            m.Y = 0;
        }
    }
    // The mark is cleared even when no record matched it.
    s.Member.clear();
}

bool moveMark(CurrentGame& game, LocationMapData& map, int groupIndex, int memberIndex, int oldColumn, int oldRow,
              QString& refusal)
{
    // Bad indexes return false with nothing changed and `refusal` untouched.
    if (groupIndex < 0 || groupIndex >= game.LoadedGroups.size()) return false;
    Group& g = game.LoadedGroups[groupIndex];
    if (memberIndex < 0 || memberIndex >= g.Members.size()) return false;
    GroupMember& m = g.Members[memberIndex];
    const QString mine = mark(g.Name, m.Name);
    // goBack restores the stored square from the old coordinates, so a refused step leaves the
    // record where it was.
    auto goBack = [&](const QString& why) {
        m.X = oldColumn;
        m.Y = oldRow;
        refusal = why;
        return false;
    };
    // m.X and m.Y already hold the new square, as the group window stored it.
    if (!map.contains(m.X, m.Y))
        return goBack(QStringLiteral("Map boundaries have been reached. The member cannot leave the map."));
    Square& to = map.at(m.X, m.Y);
    if (!to.Member.isEmpty() && to.Member != mine)
        return goBack(QStringLiteral("\"%1\" already stands on that square. \"%2\" cannot move there.")
                          .arg(splitMark(to.Member).second, m.Name));
    // The old square is cleared before the new one is set, so a step onto the same square keeps
    // the mark.
    if (map.contains(oldColumn, oldRow)) {
        Square& from = map.at(oldColumn, oldRow);
        if (from.Member == mine) from.Member.clear();
    }
    to.Member = mine;
    m.TerrainName = to.TerrainName;
    // Each successful call adds one square's distance. For example, with a SquareDistance of 5,
    // three steps add 15.
    m.DistanceThisRound += map.SquareDistance;
    return true;
}

} // namespace locmembers
