#include "game/GameFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "sheets/RecordLines.h"

#include <QDir>

namespace gamefile {

QString gamesFolder(const QString& appFolder, const QString& ruleSystem)
{
    return plat::path(appFolder, QStringLiteral("Data"), ruleSystem, QStringLiteral("Games"));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& gameName)
{
    return plat::path(gamesFolder(appFolder, ruleSystem), gameName + QStringLiteral(".gam"));
}

namespace {

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

void formatMember(QStringList& out, const GroupMember& m)
{
    auto n = [](qint64 v) { return plat::IntToStr(v); };
    out << m.Kind << m.Name << m.LocationName << n(m.LocationColumns) << n(m.LocationRows) << m.TerrainName
        << n(m.X) << n(m.Y) << m.Token << m.Race << m.Size << n(m.Weight) << m.Class << n(m.Level)
        << n(m.Experience) << n(m.NextLevelExperience) << n(m.HitDice) << n(m.TotalLife) << n(m.CurrentLife)
        << n(m.Stun) << n(m.ArmorClass) << n(m.Initiative) << n(m.InitiativeModifier) << m.InitiativeResult
        << n(m.Morale) << n(m.MeleeModifier) << n(m.RangedModifier) << n(m.TotalShield) << n(m.CurrentShield)
        << n(m.ShieldRegeneration);
    for (const QString& a : m.Attacks) out << a;
    out << boolText(m.OnGround) << boolText(m.OnWater) << boolText(m.OnAir) << boolText(m.OnUnderground)
        << n(m.GroundMovement) << n(m.WaterMovement) << n(m.AirMovement) << n(m.BurrowMovement) << m.Transport
        << n(m.TransportWeight) << n(m.TransportGroundRate) << n(m.TransportWaterRate) << n(m.TransportAirRate)
        << n(m.TransportUndergroundRate) << n(m.TransportCapacity) << boolText(m.TransportLoadAffectsMovement)
        << n(m.MovementRate) << n(m.ForcedMovementRate) << plat::FloatToStr(m.DistanceThisRound) << n(m.MaxLoad)
        << plat::FloatToStr(m.CarriedWeight) << m.WeaponInUse;
    for (const QString& w : m.Weapons) out << w;
}

void formatGroup(QStringList& out, const Group& g)
{
    auto n = [](qint64 v) { return plat::IntToStr(v); };
    out << g.Name << g.WorldName << n(g.WorldColumns) << n(g.WorldRows) << g.TerrainName << n(g.X) << n(g.Y)
        << g.TokenSet << g.Weather << g.CalendarName << n(g.Day) << n(g.Month) << n(g.Year) << n(g.Hour)
        << n(g.Minute) << n(g.Round) << boolText(g.IsLost) << boolText(g.OnGround) << boolText(g.OnWater)
        << boolText(g.OnAir) << boolText(g.OnUnderground) << g.Transport << n(g.TransportGroundRate)
        << n(g.TransportWaterRate) << n(g.TransportAirRate) << n(g.TransportUndergroundRate)
        << n(g.TransportCapacity) << boolText(g.LoadAffectsMovement) << n(g.MovementRate)
        << n(g.ForcedMovementRate) << boolText(g.TerrainAffectsMovement) << g.EstimatedMovementTime;
    for (const QString& e : g.RoundEvents) out << e;
    for (const QString& e : g.MinuteEvents) out << e;
    out << n(g.Members.size());
    for (const GroupMember& m : g.Members) formatMember(out, m);
}

// Reads the file's lines in order, keeping the line number for errors.
class Cursor {
public:
    explicit Cursor(RecordLines& file) : m_file(file) {}
    int lineNumber() const { return m_next; }
    void skipTo(int n) { m_next = n; }
    QString text() { return m_file.text(m_next++); }
    int whole() { return m_file.whole(m_next++); }
    int wholeOr0() { return m_file.wholeOr0(m_next++); }
    double decimal() { return m_file.decimal(m_next++); }
    bool boolean() { return m_file.text(m_next++) == QLatin1String("True"); }
    bool ok() const { return m_file.ok(); }
    RecordLines& file() { return m_file; }

private:
    RecordLines& m_file;
    int m_next = 1;
};

void readMember(Cursor& c, GroupMember& m, const QString& appFolder)
{
    m.Kind = c.text();
    m.Name = c.text();
    m.LocationName = c.text();
    m.LocationColumns = c.whole();
    m.LocationRows = c.whole();
    m.TerrainName = c.text();
    m.X = c.whole();
    m.Y = c.whole();
    m.Token = locationToken(c.text(), appFolder);
    m.Race = c.text();
    m.Size = c.text();
    m.Weight = c.whole();
    m.Class = c.text();
    m.Level = c.whole();
    m.Experience = c.wholeOr0();
    m.NextLevelExperience = c.whole();
    m.HitDice = c.whole();
    m.TotalLife = c.whole();
    m.CurrentLife = c.whole();
    m.Stun = c.whole();
    m.ArmorClass = c.whole();
    m.Initiative = c.whole();
    m.InitiativeModifier = c.whole();
    m.InitiativeResult = c.text();
    m.Morale = c.wholeOr0();
    m.MeleeModifier = c.wholeOr0();
    m.RangedModifier = c.wholeOr0();
    m.TotalShield = c.wholeOr0();
    m.CurrentShield = c.wholeOr0();
    m.ShieldRegeneration = c.wholeOr0();
    for (QString& a : m.Attacks) a = c.text();
    m.OnGround = c.boolean();
    m.OnWater = c.boolean();
    m.OnAir = c.boolean();
    m.OnUnderground = c.boolean();
    m.GroundMovement = c.whole();
    m.WaterMovement = c.whole();
    m.AirMovement = c.whole();
    m.BurrowMovement = c.whole();
    m.Transport = c.text();
    m.TransportWeight = c.whole();
    m.TransportGroundRate = c.whole();
    m.TransportWaterRate = c.whole();
    m.TransportAirRate = c.whole();
    m.TransportUndergroundRate = c.whole();
    m.TransportCapacity = c.whole();
    m.TransportLoadAffectsMovement = c.boolean();
    m.MovementRate = c.whole();
    m.ForcedMovementRate = c.whole();
    m.DistanceThisRound = c.decimal();
    m.MaxLoad = c.whole();
    m.CarriedWeight = c.decimal();
    m.WeaponInUse = c.text();
    for (QString& w : m.Weapons) w = c.text();
}

bool readGroup(Cursor& c, Group& g, int roundEventLines, const QString& appFolder)
{
    g.Name = c.text();
    g.WorldName = c.text();
    g.WorldColumns = c.whole();
    g.WorldRows = c.whole();
    g.TerrainName = c.text();
    g.X = c.whole();
    g.Y = c.whole();
    g.TokenSet = worldTokenSet(c.text(), appFolder);
    g.Weather = c.text();
    g.CalendarName = c.text();
    g.Day = c.whole();
    g.Month = c.whole();
    g.Year = c.whole();
    g.Hour = c.whole();
    g.Minute = c.whole();
    g.Round = c.whole();
    g.IsLost = c.boolean();
    g.OnGround = c.boolean();
    g.OnWater = c.boolean();
    g.OnAir = c.boolean();
    g.OnUnderground = c.boolean();
    g.Transport = c.text();
    g.TransportGroundRate = c.whole();
    g.TransportWaterRate = c.whole();
    g.TransportAirRate = c.whole();
    g.TransportUndergroundRate = c.whole();
    g.TransportCapacity = c.whole();
    g.LoadAffectsMovement = c.boolean();
    g.MovementRate = c.whole();
    g.ForcedMovementRate = c.whole();
    g.TerrainAffectsMovement = c.boolean();
    g.EstimatedMovementTime = c.text();
    for (int i = 0; i < roundEventLines; ++i) g.RoundEvents[i] = c.text();
    for (QString& e : g.MinuteEvents) e = c.text();
    const int countLine = c.lineNumber();
    const int members = c.whole();
    if (!c.ok()) return false;
    if (members < 0) {
        c.file().fail(countLine, QStringLiteral("'%1' is not a valid number of members").arg(members));
        return false;
    }
    for (int i = 0; i < members; ++i) {
        GroupMember m;
        readMember(c, m, appFolder);
        if (!c.ok()) return false;
        g.Members << m;
    }
    return true;
}

QString colourSet(const QString& line)
{
    static const QStringList colours = {QStringLiteral("Black"),  QStringLiteral("Blue"),
                                        QStringLiteral("Green"),  QStringLiteral("Grey"),
                                        QStringLiteral("Purple"), QStringLiteral("Red"),
                                        QStringLiteral("White"),  QStringLiteral("Yellow")};
    return colours.contains(line) ? QStringLiteral("Tavorin - ") + line : QString();
}

} // namespace

QString worldTokenSet(const QString& line, const QString& appFolder)
{
    QString value = line;
    const QString bitmap = line + QStringLiteral("1.bmp");
    if (!plat::isSafeComponent(bitmap) || !plat::fileExists(plat::path(appFolder, QStringLiteral("Tokens"),
                                                                        QStringLiteral("Worlds"), bitmap)))
        value = QStringLiteral("Tavorin - Black");
    const QString colour = colourSet(line);
    return colour.isEmpty() ? value : colour;
}

QString locationToken(const QString& line, const QString& appFolder)
{
    QString value = line;
    const QString bitmap = line + QStringLiteral(".bmp");
    if (!plat::isSafeComponent(line) || !plat::fileExists(plat::path(appFolder, QStringLiteral("Tokens"),
                                                                      QStringLiteral("Locations"), bitmap)))
        value = QStringLiteral("Tavorin - Black");
    const QString colour = colourSet(line);
    return colour.isEmpty() ? value : colour;
}

QStringList format(const SavedGame& game)
{
    QStringList out;
    out << Tag << plat::IntToStr(game.LoadedGroups.size());
    for (const Group& g : game.LoadedGroups) formatGroup(out, g);
    out << game.GroupListText << game.ShownGroup << game.WorldShown << game.LocationShown;
    return out;
}

ReadResult parse(const QStringList& lines, const QString& appFolder, const QString& path)
{
    ReadResult out;
    RecordLines file(path, plat::TextLines(lines));
    Cursor c(file);
    const bool current = file.text(1) == Tag;
    if (current) c.skipTo(2);
    const int countLine = c.lineNumber();
    const int groups = c.whole();
    if (c.ok() && groups < 0) file.fail(countLine, QStringLiteral("'%1' is not a valid number of groups").arg(groups));
    for (int i = 0; file.ok() && i < groups; ++i) {
        Group g;
        if (!readGroup(c, g, current ? Group::RoundEventSlots : OlderRoundEventSlots, appFolder)) break;
        out.game.LoadedGroups << g;
    }
    if (!file.ok()) {
        out.error = file.error();
        out.game = SavedGame();
        return out;
    }
    out.game.GroupListText = c.text();
    out.game.ShownGroup = c.text();
    out.game.WorldShown = c.text();
    out.game.LocationShown = c.text();
    out.ok = true;
    return out;
}

ReadResult read(const QString& path, const QString& appFolder)
{
    if (!plat::fileExists(path)) {
        ReadResult out;
        out.error = QStringLiteral("The game file %1 does not exist.").arg(QDir::toNativeSeparators(path));
        return out;
    }
    return parse(plat::readLines(path), appFolder, path);
}

} // namespace gamefile
