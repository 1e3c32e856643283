#include "game/GameFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/LineIndex.h"
#include "platform/TextFile.h"
#include "sheets/RecordLines.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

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

// The lines of a game written either into a list (format) or straight into
// the file's bytes (encode), from one description of the field order.
struct ListSink {
    QStringList& out;
    void text(const QString& s) { out << s; }
    void number(qint64 v) { out << plat::IntToStr(v); }
    void boolean(bool b) { out << (b ? QStringLiteral("True") : QStringLiteral("False")); }
    void real(double v) { out << plat::FloatToStr(v); }
};

struct ByteSink {
    QByteArray& out;
    qsizetype used = 0;
    // Room for n more bytes at the end of what is written.
    char* room(qsizetype n)
    {
        if (used + n > out.size()) out.resize(std::max(out.size() * 2, used + n + 4096));
        char* p = out.data() + used;
        used += n;
        return p;
    }
    void lineEnd()
    {
        char* p = room(2);
        p[0] = '\r';
        p[1] = '\n';
    }
    void text(const QString& s)
    {
        const qsizetype n = s.size();
        const QChar* c = s.constData();
        qsizetype i = 0;
        while (i < n && c[i].unicode() < 0x80) ++i;
        if (i == n) {
            // Plain ASCII: one byte a character, without a converted copy.
            char* d = room(n);
            for (qsizetype k = 0; k < n; ++k) d[k] = char(c[k].unicode());
        } else {
            const QByteArray utf8 = s.toUtf8();
            memcpy(room(utf8.size()), utf8.constData(), size_t(utf8.size()));
        }
        lineEnd();
    }
    void number(qint64 v)
    {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        memcpy(room(r.ptr - buf), buf, size_t(r.ptr - buf));
        lineEnd();
    }
    void boolean(bool b) { text(b ? QStringLiteral("True") : QStringLiteral("False")); }
    // As FloatToStr writes it. A value between 1e-4 and 1e15 whose shortest
    // form has at most 15 significant digits is that form; the rest goes
    // through FloatToStr.
    void real(double v)
    {
        if (std::isfinite(v) && v != 0 && std::fabs(v) >= 1e-4 && std::fabs(v) < 1e15) {
            char buf[48];
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
            int significant = 0;
            bool leading = true;
            for (const char* p = buf; p < r.ptr; ++p) {
                if (*p < '0' || *p > '9') continue;
                if (leading && *p == '0') continue;
                leading = false;
                ++significant;
            }
            if (r.ec == std::errc() && significant <= 15) {
                const char separator = char(plat::decimalSeparator().unicode());
                char* d = room(r.ptr - buf);
                for (const char* p = buf; p < r.ptr; ++p) *d++ = *p == '.' ? separator : *p;
                lineEnd();
                return;
            }
        }
        text(plat::FloatToStr(v));
    }
    // Cuts the room not written.
    void finish() { out.resize(used); }
};

template <class Sink>
void formatMember(Sink& out, const GroupMember& m)
{
    out.text(m.Kind);
    out.text(m.Name);
    out.text(m.LocationName);
    out.number(m.LocationColumns);
    out.number(m.LocationRows);
    out.text(m.TerrainName);
    out.number(m.X);
    out.number(m.Y);
    out.text(m.Token);
    out.text(m.Race);
    out.text(m.Size);
    out.number(m.Weight);
    out.text(m.Class);
    out.number(m.Level);
    out.number(m.Experience);
    out.number(m.NextLevelExperience);
    out.number(m.HitDice);
    out.number(m.TotalLife);
    out.number(m.CurrentLife);
    out.number(m.Stun);
    out.number(m.ArmorClass);
    out.number(m.Initiative);
    out.number(m.InitiativeModifier);
    out.text(m.InitiativeResult);
    out.number(m.Morale);
    out.number(m.MeleeModifier);
    out.number(m.RangedModifier);
    out.number(m.TotalShield);
    out.number(m.CurrentShield);
    out.number(m.ShieldRegeneration);
    for (const QString& a : m.Attacks) out.text(a);
    out.boolean(m.OnGround);
    out.boolean(m.OnWater);
    out.boolean(m.OnAir);
    out.boolean(m.OnUnderground);
    out.number(m.GroundMovement);
    out.number(m.WaterMovement);
    out.number(m.AirMovement);
    out.number(m.BurrowMovement);
    out.text(m.Transport);
    out.number(m.TransportWeight);
    out.number(m.TransportGroundRate);
    out.number(m.TransportWaterRate);
    out.number(m.TransportAirRate);
    out.number(m.TransportUndergroundRate);
    out.number(m.TransportCapacity);
    out.boolean(m.TransportLoadAffectsMovement);
    out.number(m.MovementRate);
    out.number(m.ForcedMovementRate);
    out.real(m.DistanceThisRound);
    out.number(m.MaxLoad);
    out.real(m.CarriedWeight);
    out.text(m.WeaponInUse);
    for (const QString& w : m.Weapons) out.text(w);
}

template <class Sink>
void formatGroup(Sink& out, const Group& g)
{
    out.text(g.Name);
    out.text(g.WorldName);
    out.number(g.WorldColumns);
    out.number(g.WorldRows);
    out.text(g.TerrainName);
    out.number(g.X);
    out.number(g.Y);
    out.text(g.TokenSet);
    out.text(g.Weather);
    out.text(g.CalendarName);
    out.number(g.Day);
    out.number(g.Month);
    out.number(g.Year);
    out.number(g.Hour);
    out.number(g.Minute);
    out.number(g.Round);
    out.boolean(g.IsLost);
    out.boolean(g.OnGround);
    out.boolean(g.OnWater);
    out.boolean(g.OnAir);
    out.boolean(g.OnUnderground);
    out.text(g.Transport);
    out.number(g.TransportGroundRate);
    out.number(g.TransportWaterRate);
    out.number(g.TransportAirRate);
    out.number(g.TransportUndergroundRate);
    out.number(g.TransportCapacity);
    out.boolean(g.LoadAffectsMovement);
    out.number(g.MovementRate);
    out.number(g.ForcedMovementRate);
    out.boolean(g.TerrainAffectsMovement);
    out.text(g.EstimatedMovementTime);
    for (const QString& e : g.RoundEvents) out.text(e);
    for (const QString& e : g.MinuteEvents) out.text(e);
    out.number(g.Members.size());
    for (const GroupMember& m : g.Members) formatMember(out, m);
}

template <class Sink>
void formatGame(Sink& out, const SavedGame& game)
{
    out.text(Tag);
    out.number(game.LoadedGroups.size());
    for (const Group& g : game.LoadedGroups) formatGroup(out, g);
    out.text(game.GroupListText);
    out.text(game.ShownGroup);
    out.text(game.WorldShown);
    out.text(game.LocationShown);
    if (game.PopulatedLocations.isEmpty()) return;
    out.text(PopulatedMarker);
    for (const QString& location : game.PopulatedLocations) out.text(location);
}

// A whole number written in plain decimal ("-12", "300"), read straight
// from the line's bytes; anything else goes through the platform's
// conversion.
bool plainWhole(QByteArrayView v, int& out)
{
    qsizetype i = 0;
    const bool negative = !v.isEmpty() && v[0] == '-';
    if (negative) i = 1;
    const qsizetype digits = v.size() - i;
    if (digits < 1 || digits > 9) return false;
    int acc = 0;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (c < '0' || c > '9') return false;
        acc = acc * 10 + (c - '0');
    }
    out = negative ? -acc : acc;
    return true;
}

// Token sets named by the file, each looked up once per load.
struct TokenLookups {
    QString appFolder;
    QHash<QString, QString> world, location;
    QString worldSet(const QString& line)
    {
        auto it = world.constFind(line);
        if (it == world.cend()) it = world.insert(line, worldTokenSet(line, appFolder));
        return *it;
    }
    QString locationSet(const QString& line)
    {
        auto it = location.constFind(line);
        if (it == location.cend()) it = location.insert(line, locationToken(line, appFolder));
        return *it;
    }
};

// Reads the file's lines in order, keeping the line number for errors. A
// line the counts require that the file does not have fails the read.
class Cursor {
public:
    Cursor(const plat::LineIndex& lines, const QString& path, const QString& appFolder)
        : m_lines(lines), m_path(path), tokens{appFolder, {}, {}}
    {
    }
    int lineNumber() const { return m_next; }
    void skipTo(int n) { m_next = n; }
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    void fail(int n, const QString& message)
    {
        if (ok()) m_error = failureAt(message, m_path, n);
    }
    // Lines left from the next one to the end of the file.
    int linesLeft() const { return std::max(0, m_lines.count() - m_next + 1); }

    // The bytes of the next line; a line the file does not have fails.
    QByteArrayView view()
    {
        const int n = m_next++;
        if (n > m_lines.count()) {
            fail(n, QStringLiteral("The file ends before this line"));
            return {};
        }
        return m_lines.bytes(n - 1);
    }
    QString text()
    {
        const int n = m_next;
        const QByteArrayView v = view();
        if (v.isEmpty()) return QString();
        // A text that repeats the last one (the slots of one attack) shares it.
        if (v != m_lastBytes) {
            m_lastText = m_lines.text(n - 1);
            m_lastBytes = v;
        }
        return m_lastText;
    }
    bool boolean() { return view() == QByteArrayView("True"); }
    int whole()
    {
        const int n = m_next;
        const QByteArrayView v = view();
        return ok() ? convertWhole(n, v) : 0;
    }
    int wholeOr0()
    {
        const int n = m_next;
        const QByteArrayView v = view();
        return ok() && !v.isEmpty() ? convertWhole(n, v) : 0;
    }
    double decimal()
    {
        const int n = m_next;
        view();
        if (!ok()) return 0;
        const QString t = m_lines.text(n - 1);
        double v = 0;
        if (plat::TryReadReal(t, v)) return v;
        fail(n, QStringLiteral("'%1' is not a valid floating point value").arg(t));
        return 0;
    }

private:
    int convertWhole(int n, QByteArrayView v)
    {
        int out = 0;
        if (plainWhole(v, out)) return out;
        const QString t = m_lines.text(n - 1);
        if (plat::TryStrToInt(t, out)) return out;
        fail(n, QStringLiteral("'%1' is not a valid integer value").arg(t));
        return 0;
    }

    const plat::LineIndex& m_lines;
    QString m_path;
    QString m_error;
    int m_next = 1;
    QByteArrayView m_lastBytes;
    QString m_lastText;

public:
    TokenLookups tokens;
};

void readMember(Cursor& c, GroupMember& m)
{
    m.Kind = c.text();
    m.Name = c.text();
    m.LocationName = c.text();
    m.LocationColumns = c.whole();
    m.LocationRows = c.whole();
    m.TerrainName = c.text();
    m.X = c.whole();
    m.Y = c.whole();
    m.Token = c.tokens.locationSet(c.text());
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

bool readGroup(Cursor& c, Group& g, int roundEventLines)
{
    g.Name = c.text();
    g.WorldName = c.text();
    g.WorldColumns = c.whole();
    g.WorldRows = c.whole();
    g.TerrainName = c.text();
    g.X = c.whole();
    g.Y = c.whole();
    g.TokenSet = c.tokens.worldSet(c.text());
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
        c.fail(countLine, QStringLiteral("'%1' is not a valid number of members").arg(members));
        return false;
    }
    // Room for the members the rest of the file can hold, not for a count
    // that a damaged file makes huge.
    g.Members.reserve(std::min(members, c.linesLeft() / MemberBlockLines + 1));
    for (int i = 0; i < members; ++i) {
        GroupMember m;
        readMember(c, m);
        if (!c.ok()) return false;
        g.Members << std::move(m);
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
    ListSink sink{out};
    formatGame(sink, game);
    return out;
}

QByteArray encode(const SavedGame& game)
{
    QByteArray out;
    // About 4 bytes a line: a member takes 166 lines, a group 222 more.
    qsizetype lines = 7 + game.PopulatedLocations.size();
    for (const Group& g : game.LoadedGroups) lines += 222 + 166 * g.Members.size();
    out.resize(lines * 6);
    ByteSink sink{out};
    formatGame(sink, game);
    sink.finish();
    return out;
}

plat::FileResult write(const QString& path, const SavedGame& game)
{
    return plat::writeBytes(path, encode(game));
}

namespace {

ReadResult parseIndex(const plat::LineIndex& lines, const QString& appFolder, const QString& path)
{
    ReadResult out;
    Cursor c(lines, path, appFolder);
    const bool current = lines.text(0) == Tag;
    if (current) c.skipTo(2);
    const int countLine = c.lineNumber();
    const int groups = c.whole();
    if (c.ok() && groups < 0) c.fail(countLine, QStringLiteral("'%1' is not a valid number of groups").arg(groups));
    for (int i = 0; c.ok() && i < groups; ++i) {
        Group g;
        if (!readGroup(c, g, current ? Group::RoundEventSlots : OlderRoundEventSlots)) break;
        out.game.LoadedGroups << std::move(g);
    }
    out.game.GroupListText = c.text();
    out.game.ShownGroup = c.text();
    out.game.WorldShown = c.text();
    out.game.LocationShown = c.text();
    if (c.ok() && c.linesLeft() > 0 && c.text() == PopulatedMarker)
        while (c.linesLeft() > 0) {
            const QString location = c.text();
            if (!location.isEmpty()) out.game.PopulatedLocations << location;
        }
    if (!c.ok()) {
        out.error = c.error();
        out.game = SavedGame();
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace

ReadResult parse(const QStringList& lines, const QString& appFolder, const QString& path)
{
    return parseIndex(plat::LineIndex::fromLines(lines), appFolder, path);
}

ReadResult read(const QString& path, const QString& appFolder)
{
    if (!plat::fileExists(path)) {
        ReadResult out;
        out.error = QStringLiteral("The game file %1 does not exist.").arg(QDir::toNativeSeparators(path));
        return out;
    }
    return parseIndex(plat::LineIndex::read(path), appFolder, path);
}

} // namespace gamefile
