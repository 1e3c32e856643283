/*
 * Maps a world's calendar events to .evt files in its Events folder and its Recurrent subfolder,
 * then lists them, finds the event for a date key, and reads and saves their text. Every path goes
 * through eventPath, which returns an empty string when the world or file name is not a safe
 * component, and each caller treats empty as not found or failed. save writes one kind and then
 * removes the same base name of the other kind, so a base name normally lives in only one folder.
 */
#include "game/DayEvents.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace dayevents {

QString eventsFolder(const QString& appFolder, const QString& worldName)
{
    if (!plat::isSafeComponent(worldName))
        return {};
    return plat::path(appFolder, "Worlds", worldName, "Events");
}

QString recurrentFolder(const QString& appFolder, const QString& worldName)
{
    const QString f = eventsFolder(appFolder, worldName);
    // An empty events folder stays empty, so an unsafe world name never becomes a bare "Recurrent"
    // path.
    return f.isEmpty() ? f : plat::path(f, "Recurrent");
}

QString eventPath(const QString& appFolder, const QString& worldName, const QString& baseName, bool recurrent)
{
    const QString folder = recurrent ? recurrentFolder(appFolder, worldName) : eventsFolder(appFolder, worldName);
    const QString file = baseName + QStringLiteral(".evt");
    // The check runs on the full file name, so a base name holding separators makes the path
    // empty.
    if (folder.isEmpty() || !plat::isSafeComponent(file))
        return {};
    return plat::path(folder, file);
}

namespace {

QStringList baseNames(const QString& folder)
{
    return plat::listNames(folder, QStringLiteral(".evt"));
}

} // namespace

EventLists list(const QString& appFolder, const QString& worldName)
{
    EventLists l;
    const QString events = eventsFolder(appFolder, worldName);
    if (events.isEmpty() || !plat::folderExists(events))
        return l;
    l.oneTime = baseNames(events);
    const QString recurrent = recurrentFolder(appFolder, worldName);
    // Listing has a side effect: the Recurrent folder is created when missing, but only once the
    // Events folder exists.
    if (!plat::folderExists(recurrent))
        plat::createFolder(recurrent);
    l.recurrent = baseNames(recurrent);
    return l;
}

Found find(const QString& appFolder, const QString& worldName, const EventLists& lists, const QString& dateKey)
{
    Found f;
    for (const QString& e : lists.oneTime) {
        const QString p = eventPath(appFolder, worldName, e, false);
        // The key may appear anywhere in the base name, and the loop does not stop at a match, so
        // the last match in list order wins.
        if (e.contains(dateKey) && !p.isEmpty() && plat::fileExists(p))
            f.name = e;
    }
    if (f.found())
        return f;
    // Characters 4 to 7 of a YYYYMMDD key are its month and day. A key shorter than 8 characters
    // gives a shorter string, which matches no recurrent event.
    const QString monthDay = dateKey.mid(4, 4);
    for (const QString& e : lists.recurrent) {
        const QString p = eventPath(appFolder, worldName, e, true);
        if (monthDay.size() == 4 && e.mid(4, 4) == monthDay && !p.isEmpty() && plat::fileExists(p)) {
            f.name = e;
            f.recurrent = true;
        }
    }
    return f;
}

bool nameIsValid(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|.");
    for (QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

QString nameRuleMessage()
{
    return QStringLiteral("Event name must not contain the following characters: \\ / : * ? \" < > | .");
}

QString baseName(const QString& dateLabel, const QString& name)
{
    QString date = dateLabel;
    date.remove(QLatin1Char('-'));
    return date + QStringLiteral(" - ") + name;
}

QString nameOf(const QString& base)
{
    const qsizetype at = base.indexOf(QStringLiteral(" - "));
    return at < 0 ? QString() : base.mid(at + 3);
}

Text read(const QString& appFolder, const QString& worldName, const QString& base)
{
    Text t;
    // Both kinds are read in order. When both files exist their lines are joined and recurrent
    // ends up true.
    for (bool recurrent : {false, true}) {
        const QString p = eventPath(appFolder, worldName, base, recurrent);
        if (!p.isEmpty() && plat::fileExists(p)) {
            t.lines += plat::readLines(p);
            t.recurrent = recurrent;
            t.found = true;
        }
    }
    return t;
}

Saved save(const QString& appFolder, const QString& worldName, const QString& base, bool recurrent,
           const QStringList& lines)
{
    Saved s;
    s.path = eventPath(appFolder, worldName, base, recurrent);
    // Only the name after " - " is checked against the character rule; the date part is checked
    // through the path.
    if (!nameIsValid(nameOf(base)) || s.path.isEmpty()) {
        s.written = plat::FileResult::failed(QStringLiteral("The name cannot be a file name"));
        return s;
    }
    const QString other = eventPath(appFolder, worldName, base, !recurrent);
    plat::createFolders(plat::folderOf(s.path));
    s.written = plat::writeLines(s.path, lines);
    // The other kind is deleted only after a successful write, so a failed save leaves the old
    // event in place.
    if (!s.written)
        return s;
    if (plat::fileExists(other)) {
        s.otherDeleted = plat::deleteFile(other);
        if (!s.otherDeleted) s.otherLeft = other;
    }
    return s;
}

} // namespace dayevents
