/*
 * Works on a world's calendar event files through the dayevents layer, converting between file
 * base names "YYYYMMDD - name" and list entries "YYYY-MM-DD - name" by fixed character positions.
 * entries lists both kinds for the calendar window, and editorStart splits an entry for the event
 * editor. save writes the edited event and carries out a change of name: a change of letter case
 * only renames the files in place, while any other change writes the new file and then deletes the
 * old ones. removeEntry and removeDayEvent delete files and report any that remain through
 * Removal, which the message functions turn into text.
 */
#include "game/CalendarEvents.h"

#include "game/DayEvents.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QDir>

namespace calevents {

QString entryOf(const QString& base)
{
    // The positions assume four year digits, then two month digits and two day digits. Example:
    // "20240315 - Feast" becomes "2024-03-15 - Feast".
    return base.mid(0, 4) + QLatin1Char('-') + base.mid(4, 2) + QLatin1Char('-') + base.mid(6, 2) + base.mid(8);
}

QString baseOfEntry(const QString& entry)
{
    // Drops the dashes at positions 4 and 7, reversing entryOf.
    return entry.mid(0, 4) + entry.mid(5, 2) + entry.mid(8, 2) + entry.mid(10);
}

QString dateLabel(int year, int month, int day)
{
    // Example: year 5, month 3, day 7 gives "0005-03-07".
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

Lists entries(const QString& appFolder, const QString& worldName)
{
    const dayevents::EventLists files = dayevents::list(appFolder, worldName);
    Lists l;
    for (const QString& b : files.oneTime) l.oneTime << entryOf(b);
    for (const QString& b : files.recurrent) l.recurrent << entryOf(b);
    plat::sortNames(l.oneTime);
    plat::sortNames(l.recurrent);
    return l;
}

EditorStart editorStart(const QString& eventName)
{
    EditorStart s;
    // Characters 10 to 12 are the " - " separator, which mid(13) skips; a bare date has nothing
    // there and gives an empty name.
    s.date = eventName.left(10);
    s.name = eventName.mid(13);
    s.baseName = dayevents::baseName(s.date, s.name);
    return s;
}

QString replaceQuestion()
{
    return QStringLiteral("Another event with this name already exists on this date. Would you like to replace it?");
}

QString writeFailedMessage(const QString& baseName, const QString& file, const plat::FileResult& reason)
{
    return QStringLiteral("The event \"%1\" could not be saved: the file \"%2\" could not be written%3.")
        .arg(baseName, QDir::toNativeSeparators(file), reason.reasonNote());
}

QString renameFailedMessage(const QString& baseName, const QString& file, const plat::FileResult& reason)
{
    return QStringLiteral("The event \"%1\" could not be saved: the file \"%2\" could not be renamed%3.")
        .arg(baseName, QDir::toNativeSeparators(file), reason.reasonNote());
}

QString deleteFailedMessage(const QString& entry, const Removal& removal)
{
    return QStringLiteral("The event \"%1\" could not be deleted: the file \"%2\" remains%3.")
        .arg(entry, QDir::toNativeSeparators(removal.file), removal.reason.reasonNote());
}

namespace {

// The file of an event of either kind, empty when there is none.
QString existingFile(const QString& appFolder, const QString& worldName, const QString& base, bool recurrent)
{
    const QString p = dayevents::eventPath(appFolder, worldName, base, recurrent);
    // A path counts only when dayevents gave one and a file exists at it.
    return !p.isEmpty() && plat::fileExists(p) ? p : QString();
}

} // namespace

SaveOutcome save(const QString& appFolder, const QString& worldName, const QString& originalBase,
                 const QString& date, const QString& name, bool recurrent, const QStringList& lines,
                 const std::function<bool()>& confirmReplace)
{
    SaveOutcome out;
    if (!dayevents::nameIsValid(name)) {
        out.result = SaveResult::BadName;
        return out;
    }
    const QString base = dayevents::baseName(date, name);
    // renamed compares exactly and sameFile ignores case. Example: "Feast" to "feast" is renamed
    // and sameFile, so the files are renamed in place; "Feast" to "Fair" is renamed but not
    // sameFile, so the event is written new and the old files are deleted.
    const bool renamed = base != originalBase;
    const bool sameFile = base.compare(originalBase, Qt::CaseInsensitive) == 0;

    if (renamed && !sameFile) {
        // The new name counts as taken when a file of either kind exists under it.
        const bool taken = !existingFile(appFolder, worldName, base, false).isEmpty()
                           || !existingFile(appFolder, worldName, base, true).isEmpty();
        // When no confirmReplace function is set, a taken name is replaced without asking.
        if (taken && confirmReplace && !confirmReplace()) {
            out.result = SaveResult::Declined;
            return out;
        }
    }
    // Only the letter case changed: the files are renamed in place first, so
    // that they keep the name as typed. A failure after that (one of the two
    // kinds cannot follow, or the write) gives them their old spelling back.
    QList<QPair<QString, QString>> moved;  // old name, new name
    const auto moveBack = [&moved] {
        for (const auto& [from, now] : moved) plat::renameFile(now, from);
    };
    if (renamed && sameFile) {
        // false is the one-time file and true the recurrent one; a kind with no file under the old
        // name is skipped.
        for (bool kind : {false, true}) {
            const QString old = existingFile(appFolder, worldName, originalBase, kind);
            if (old.isEmpty()) continue;
            const QString to = dayevents::eventPath(appFolder, worldName, base, kind);
            const plat::FileResult renamed = plat::renameFile(old, to);
            if (!renamed) {
                moveBack();
                out.result = SaveResult::RenameFailed;
                out.file = plat::resolve(old);
                out.reason = renamed;
                return out;
            }
            // A rename is recorded only after it succeeds, so moveBack only undoes renames that
            // happened.
            moved << qMakePair(old, to);
        }
    }
    const dayevents::Saved saved = dayevents::save(appFolder, worldName, base, recurrent, lines);
    // A failed write also restores the old spelling, so the caller sees no change.
    if (!saved) {
        moveBack();
        out.result = SaveResult::WriteFailed;
        out.file = saved.path;
        out.reason = saved.written;
        return out;
    }
    auto remains = [&out](const QString& file, const plat::FileResult& reason) {
        // Only the first file that stays is reported; later ones leave out unchanged.
        if (out.result == SaveResult::OldFileRemains) return;
        out.result = SaveResult::OldFileRemains;
        out.file = plat::resolve(file);
        out.reason = reason;
    };
    // dayevents::save reports a same-named file of the other kind that it could not delete.
    if (!saved.otherLeft.isEmpty()) remains(saved.otherLeft, saved.otherDeleted);
    // Old files are deleted only after the new one is written, and only when the names differ by
    // more than letter case, so the delete cannot reach the file just written even on a file
    // system that ignores case.
    if (renamed && !sameFile) {
        for (bool kind : {false, true}) {
            const QString old = existingFile(appFolder, worldName, originalBase, kind);
            if (old.isEmpty()) continue;
            const plat::FileResult deleted = plat::deleteFile(old);
            if (!deleted) remains(old, deleted);
        }
    }
    return out;
}

Removal removeEntry(const QString& appFolder, const QString& worldName, const QString& entry, bool recurrent)
{
    Removal r;
    const QString p = existingFile(appFolder, worldName, baseOfEntry(entry), recurrent);
    // A file that is already missing leaves deleted false and file empty, so the result is neither
    // a deletion nor a failure.
    if (p.isEmpty()) return r;
    r.reason = plat::deleteFile(p);
    if (r.reason) r.deleted = true;
    else r.file = plat::resolve(p);
    return r;
}

DayRemoval removeDayEvent(const QString& appFolder, const QString& worldName, const Lists& lists, int year, int month,
                          int day, const QString& name)
{
    DayRemoval r;
    const QString date = dateLabel(year, month, day);
    const QString oneTime = date + QStringLiteral(" - ") + name;
    const Removal once = removeEntry(appFolder, worldName, oneTime, false);
    r.oneTime = once.deleted;
    if (once.failed()) r.failed << qMakePair(oneTime, once);
    // A recurrent event marks its month and day in every year: the one that
    // marks this day is deleted, whatever year it was entered for.
    const QString monthDay = date.mid(5) + QStringLiteral(" - ") + name;
    for (const QString& e : lists.recurrent) {
        // mid(5) drops the year and its dash, leaving "MM-DD - name". Example: "2019-03-15 -
        // Feast" matches the day 2024-03-15 showing Feast.
        if (e.mid(5) != monthDay) continue;
        const Removal each = removeEntry(appFolder, worldName, e, true);
        // Every matching entry is tried, so recurrent is set if any of them was deleted and each
        // file that stays is listed.
        if (each.deleted) r.recurrent = true;
        if (each.failed()) r.failed << qMakePair(e, each);
    }
    return r;
}

} // namespace calevents
