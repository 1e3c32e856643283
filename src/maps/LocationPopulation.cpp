/*
 * Turns a square's population line into a group member placed on that square. parse splits the
 * line into kind, group, name and token, and entryProblem rejects entries whose names cannot serve
 * as names or file names. populateSquare then finds or creates the group, fills the member from
 * its record file and, only when the record is complete, writes the member's location fields and
 * returns its mark. The map is read-only here, so the caller puts the returned mark on the square.
 * fixToken rewrites the token of a line, and tokenPath gives the token's bitmap path.
 */
#include "maps/LocationPopulation.h"
#include "game/GroupLoad.h"
#include "game/GroupNames.h"
#include "game/MemberFill.h"
#include "platform/Paths.h"

namespace population {

Entry parse(const QString& line)
{
    Entry e;
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    // Each separator is searched only after the previous one. For example,
    // "Character#Crew\Scout?Blue" gives kind "Character", group "Crew", name "Scout" and token
    // "Blue".
    const qsizetype slash = hash < 0 ? -1 : line.indexOf(QLatin1Char('\\'), hash + 1);
    const qsizetype query = slash < 0 ? -1 : line.indexOf(QLatin1Char('?'), slash + 1);
    // When any separator is missing, only the kind is set: the text before "#", or the whole line.
    // wellFormed stays false.
    if (query < 0) {
        e.kind = hash < 0 ? line : line.left(hash);
        return e;
    }
    e.kind = line.left(hash);
    e.group = line.mid(hash + 1, slash - hash - 1);
    e.name = line.mid(slash + 1, query - slash - 1);
    e.token = line.mid(query + 1);
    e.wellFormed = true;
    return e;
}

QString tokenPath(const QString& appFolder, const QString& token)
{
    // A token that is not a single path component once ".bmp" is added gets no path.
    if (!plat::isSafeComponent(token + QStringLiteral(".bmp"))) return QString();
    return plat::path(appFolder, QStringLiteral("Tokens"), QStringLiteral("Locations"), token + QStringLiteral(".bmp"));
}

QString fixToken(const QString& line, const std::function<bool(const QString&)>& tokenExists)
{
    // An empty line is returned unchanged.
    if (line.isEmpty()) return line;
    const qsizetype q = line.indexOf(QLatin1Char('?'));
    // The token is everything after the first "?". With no "?", the whole line is taken, and since
    // no "?" precedes it, neither replacement finds anything.
    const QString token = q < 0 ? line : line.mid(q + 1);
    QString out = line;
    if (!tokenExists(token))
        out.replace(QLatin1Char('?') + token, QStringLiteral("?Tavorin - Black"), Qt::CaseInsensitive);
    static const QStringList colours{QStringLiteral("Black"), QStringLiteral("Blue"),   QStringLiteral("Green"),
                                     QStringLiteral("Grey"),  QStringLiteral("Purple"), QStringLiteral("Red"),
                                     QStringLiteral("White"), QStringLiteral("Yellow")};
    // The colour test is case-sensitive. It only has an effect when the first step left
    // "?<colour>" in place, that is when tokenExists accepted the colour.
    if (colours.contains(token))
        out.replace(QLatin1Char('?') + token, QStringLiteral("?Tavorin - ") + token, Qt::CaseInsensitive);
    return out;
}

QString entryProblem(const Entry& e)
{
    // The checks run in order, and only the first problem found is reported.
    if (!e.wellFormed) return QStringLiteral("it is not written as <kind>#<group>\\<name>?<token>");
    auto good = [](const QString& s) {
        return !s.trimmed().isEmpty() && groupnames::NameValidity(s) && plat::isSafeComponent(s);
    };
    if (!good(e.group)) return QStringLiteral("\"%1\" cannot be a group name").arg(e.group);
    if (!good(e.name)) return QStringLiteral("\"%1\" cannot be a character or creature name").arg(e.name);
    if (!plat::isSafeComponent(e.token + QStringLiteral(".bmp")))
        return QStringLiteral("\"%1\" cannot be a token name").arg(e.token);
    return QString();
}

Outcome populateSquare(CurrentGame& game, const QString& location, const LocationMapData& map, int column, int row)
{
    Outcome out;
    // A square off the map gives an empty outcome: no messages, no group and no mark.
    if (!map.contains(column, row)) return out;
    const Square& square = map.at(column, row);
    const Entry e = parse(square.Population);
    if (const QString why = entryProblem(e); !why.isEmpty()) {
        // Square numbers in the message are 1-based.
        out.messages << QStringLiteral("The population entry \"%1\" of square X:%2 Y:%3 was skipped: %4.")
                            .arg(square.Population)
                            .arg(column + 1)
                            .arg(row + 1)
                            .arg(why);
        return out;
    }
    int g = -1;
    // The first loaded group with the entry's group name is used.
    for (int i = 0; i < game.LoadedGroups.size() && g < 0; ++i)
        if (game.LoadedGroups.at(i).Name == e.group) g = i;
    if (g < 0) {
        // A group made by population starts with no forced movement rate, as
        // a group made with Groups > New... does.
        game.LoadedGroups << newGroup(e.group);
        g = int(game.LoadedGroups.size()) - 1;
        out.groupCreated = true;
    }
    out.groupName = e.group;

    GroupMember m;
    m.Kind = e.kind;
    const bool character = m.isCharacter();
    if (character) {
        m.Name = e.name;
    } else {
        // A creature is named after its type and its 1-based position in the group. For example,
        // "Orc" joining a group of 2 members becomes "Orc3", with Race "Orc".
        m.Name = e.name + QString::number(game.LoadedGroups.at(g).Members.size() + 1);
        m.Race = e.name;
    }
    QStringList missing;
    QString error;
    const bool filled = fillMember(m, game.AppFolder, game.RuleSystem, missing, error);
    // Messages about missing record files are kept in any case.
    out.messages << missing;
    if (!filled) {
        // A record line that does not convert: the member keeps only its
        // names, as a member whose file is missing does.
        GroupMember bare;
        bare.Kind = m.Kind;
        bare.Name = m.Name;
        bare.Race = character ? QString() : e.name;
        memberfill::resetPlayState(bare);
        game.LoadedGroups[g].Members << bare;
        out.messages << QStringLiteral("Cannot load %1 \"%2\": %3")
                            .arg(character ? QStringLiteral("character") : QStringLiteral("creature"), e.name, error);
        return out;
    }
    // A member with missing files joins the group unplaced, and the outcome's mark stays empty.
    if (!missing.isEmpty()) {
        game.LoadedGroups[g].Members << m;
        return out;
    }
    m.LocationName = location;
    m.LocationColumns = map.Columns;
    m.LocationRows = map.Rows;
    m.TerrainName = square.TerrainName;
    m.X = column;
    m.Y = row;
    m.Token = e.token;
    // -1 leaves the member without a forced movement rate.
    m.ForcedMovementRate = -1;
    m.DistanceThisRound = 0;
    m.TransportWeight = 0;
    if (character) {
        m.HitDice = 0;
        m.InitiativeResult.clear();
        m.Morale = 0;
        m.Attacks.fill(QString());
        // A character whose movement rate cannot be worked out gets 0.
        m.MovementRate = memberfill::movementRate(m.GroundMovement, m.MaxLoad, m.CarriedWeight).value_or(0);
    } else {
        m.NextLevelExperience = 0;
        m.Class.clear();
        m.InitiativeModifier = 0;
        m.MaxLoad = 0;
    }
    game.LoadedGroups[g].Members << m;
    // The mark has the same "<group>?<member>" form that locmembers::mark builds.
    out.mark = e.group + QLatin1Char('?') + m.Name;
    return out;
}

} // namespace population
