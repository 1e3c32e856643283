#include "game/GameFile.h"
#include "game/Calendar.h"
#include "game/GroupClock.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/LineIndex.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace gamefile {

QString gamesFolder(const QString& appFolder, const QString& ruleSystem)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Games"));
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
    void wholeOr0(qint64 v) { number(v); }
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
    void wholeOr0(qint64 v) { number(v); }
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

// The fields of a member in the order of its lines, for a sink writing a
// const member and for the field reader filling one. A field that an older
// file may leave empty goes through wholeOr0.
template <class Fields, class Member>
void memberFields(Fields& io, Member& m)
{
    io.text(m.Kind);
    io.text(m.Name);
    io.text(m.LocationName);
    io.number(m.LocationColumns);
    io.number(m.LocationRows);
    io.text(m.TerrainName);
    io.number(m.X);
    io.number(m.Y);
    io.text(m.Token);
    io.text(m.Race);
    io.text(m.Size);
    io.number(m.Weight);
    io.text(m.Class);
    io.number(m.Level);
    io.wholeOr0(m.Experience);
    io.number(m.NextLevelExperience);
    io.number(m.HitDice);
    io.number(m.TotalLife);
    io.number(m.CurrentLife);
    io.number(m.Stun);
    io.number(m.ArmorClass);
    io.number(m.Initiative);
    io.number(m.InitiativeModifier);
    io.text(m.InitiativeResult);
    io.wholeOr0(m.Morale);
    io.wholeOr0(m.MeleeModifier);
    io.wholeOr0(m.RangedModifier);
    io.wholeOr0(m.TotalShield);
    io.wholeOr0(m.CurrentShield);
    io.wholeOr0(m.ShieldRegeneration);
    for (auto& a : m.Attacks) io.text(a);
    io.boolean(m.OnGround);
    io.boolean(m.OnWater);
    io.boolean(m.OnAir);
    io.boolean(m.OnUnderground);
    io.number(m.GroundMovement);
    io.number(m.WaterMovement);
    io.number(m.AirMovement);
    io.number(m.BurrowMovement);
    io.text(m.Transport);
    io.number(m.TransportWeight);
    io.number(m.TransportGroundRate);
    io.number(m.TransportWaterRate);
    io.number(m.TransportAirRate);
    io.number(m.TransportUndergroundRate);
    io.number(m.TransportCapacity);
    io.boolean(m.TransportLoadAffectsMovement);
    io.number(m.MovementRate);
    io.number(m.ForcedMovementRate);
    io.real(m.DistanceThisRound);
    io.number(m.MaxLoad);
    io.real(m.CarriedWeight);
    io.text(m.WeaponInUse);
    for (auto& w : m.Weapons) io.text(w);
}

// The fields of a group before its timed events, in the order of its lines.
template <class Fields, class GroupRecord>
void groupFields(Fields& io, GroupRecord& g)
{
    io.text(g.Name);
    io.text(g.WorldName);
    io.number(g.WorldColumns);
    io.number(g.WorldRows);
    io.text(g.TerrainName);
    io.number(g.X);
    io.number(g.Y);
    io.text(g.TokenSet);
    io.text(g.Weather);
    io.text(g.CalendarName);
    io.number(g.Day);
    io.number(g.Month);
    io.number(g.Year);
    io.number(g.Hour);
    io.number(g.Minute);
    io.number(g.Round);
    io.boolean(g.IsLost);
    io.boolean(g.OnGround);
    io.boolean(g.OnWater);
    io.boolean(g.OnAir);
    io.boolean(g.OnUnderground);
    io.text(g.Transport);
    io.number(g.TransportGroundRate);
    io.number(g.TransportWaterRate);
    io.number(g.TransportAirRate);
    io.number(g.TransportUndergroundRate);
    io.number(g.TransportCapacity);
    io.boolean(g.LoadAffectsMovement);
    io.number(g.MovementRate);
    io.number(g.ForcedMovementRate);
    io.boolean(g.TerrainAffectsMovement);
    io.text(g.EstimatedMovementTime);
}

template <class Sink>
void formatGroup(Sink& out, const Group& g)
{
    groupFields(out, g);
    for (const QString& e : g.RoundEvents) out.text(e);
    for (const QString& e : g.MinuteEvents) out.text(e);
    out.number(g.Members.size());
    for (const GroupMember& m : g.Members) memberFields(out, m);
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

// The calendars the groups name, each read once per load: none when the
// file is missing or refused (the group window says why when it opens).
struct CalendarLookups {
    QString appFolder;
    QHash<QString, std::optional<Calendar>> read;
    const Calendar* of(const QString& name)
    {
        auto it = read.constFind(name);
        if (it == read.cend()) it = read.insert(name, calendarfile::readNamed(appFolder, name));
        return it->has_value() ? &**it : nullptr;
    }
};

// Reads the file's lines in order, keeping the line number for errors. A
// line the counts require that the file does not have fails the read.
class Cursor {
public:
    Cursor(const plat::LineIndex& lines, const QString& path, const QString& appFolder)
        : m_lines(lines), m_path(path), tokens{appFolder, {}, {}}, calendars{appFolder, {}}
    {
    }
    int lineNumber() const { return m_next; }
    void skipTo(int n) { m_next = n; }
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    void fail(int n, const QString& message)
    {
        if (ok()) m_error = plat::lineError(m_path, n, message);
    }
    // Lines left from the next one to the end of the file.
    int linesLeft() const { return std::max(0, m_lines.count() - m_next + 1); }

    // The bytes of the next line; a line the file does not have fails.
    QByteArrayView view()
    {
        const int n = m_next++;
        if (n > m_lines.count()) {
            fail(n, QStringLiteral("the file ends before this line"));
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
    CalendarLookups calendars;
};

// Fills the fields named by memberFields and groupFields from the cursor.
struct FieldReader {
    Cursor& c;
    void text(QString& v) { v = c.text(); }
    void number(int& v) { v = c.whole(); }
    void wholeOr0(int& v) { v = c.wholeOr0(); }
    void boolean(bool& v) { v = c.boolean(); }
    void real(double& v) { v = c.decimal(); }
};

bool readGroup(Cursor& c, Group& g, int roundEventLines)
{
    FieldReader fields{c};
    const int first = c.lineNumber();
    groupFields(fields, g);
    if (!c.ok()) return false;
    // A date the clock cannot show would be shown and saved as another one.
    const groupclock::DateFault fault =
        groupclock::dateFault(groupclock::fromGroup(g), c.calendars.of(g.CalendarName), g.CalendarName);
    if (fault) {
        c.fail(first + DateLine - 1 + fault.field, fault.why);
        return false;
    }
    g.TokenSet = c.tokens.worldSet(g.TokenSet);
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
        memberFields(fields, m);
        if (!c.ok()) return false;
        m.Token = c.tokens.locationSet(m.Token);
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

// The set of a colour word, else the line when `safe` and its bitmap in
// Tokens/<folder> exists, else "Tavorin - Black".
QString tokenOrBlack(const QString& line, const QString& appFolder, const QString& folder, const QString& bitmap,
                     bool safe)
{
    const QString colour = colourSet(line);
    if (!colour.isEmpty()) return colour;
    if (safe && plat::fileExists(plat::path(appFolder, QStringLiteral("Tokens"), folder, bitmap))) return line;
    return QStringLiteral("Tavorin - Black");
}

} // namespace

QString worldTokenSet(const QString& line, const QString& appFolder)
{
    const QString bitmap = line + QStringLiteral("1.bmp");
    return tokenOrBlack(line, appFolder, QStringLiteral("Worlds"), bitmap, plat::isSafeComponent(bitmap));
}

QString locationToken(const QString& line, const QString& appFolder)
{
    return tokenOrBlack(line, appFolder, QStringLiteral("Locations"), line + QStringLiteral(".bmp"),
                        plat::isSafeComponent(line));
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
