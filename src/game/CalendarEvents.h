#pragma once
// Editing a world's calendar events (the files that game/DayEvents reads):
// the entries the world calendar lists, the event editor's save with a
// change of name, and deleting events from a list or from a day of the
// month grid.
//
// A list entry is "YYYY-MM-DD - name", made from the base name
// "YYYYMMDD - name" of the event file.
#include "platform/FileSystem.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace calevents {

// "YYYY-MM-DD - name" from a base name "YYYYMMDD - name".
QString entryOf(const QString& baseName);
// "YYYYMMDD - name" from an entry "YYYY-MM-DD - name".
QString baseOfEntry(const QString& entry);
// "YYYY-MM-DD" with the year in four digits, month and day in two.
QString dateLabel(int year, int month, int day);

// Entries of a world's one-time and recurrent events, each list sorted
// (by date, then name, ignoring letter case). The Recurrent folder is
// created when the Events folder has none.
struct Lists {
    QStringList oneTime;
    QStringList recurrent;
};
Lists entries(const QString& appFolder, const QString& worldName);

// What the event editor opens on: the opener's EventName is either an entry
// "YYYY-MM-DD - name" or a bare date "YYYY-MM-DD" (a new event).
struct EditorStart {
    QString date;      // "YYYY-MM-DD"
    QString name;      // empty for a bare date
    QString baseName;  // "YYYYMMDD - name"
};
EditorStart editorStart(const QString& eventName);

// Saves the event the editor shows.
//  - The name must obey the event name rule.
//  - The event is written as one-time or recurrent, and a same-named file
//    of the other kind goes.
//  - A changed name moves the event: the new file is written first, then
//    the files of the old name are deleted. When another event already has
//    the new name on that date, `confirmReplace` is asked first; No saves
//    nothing.
// A change of letter case only renames the file in place.
//  - WriteFailed: nothing changed; `file` could not be written, `reason`
//    says why.
//  - RenameFailed: nothing changed; `file`, the event's file, could not take
//    the new spelling of its name, `reason` says why.
//  - OldFileRemains: the event was saved, but `file`, the old name's file
//    (or the other kind's), could not be deleted and remains; `reason`
//    says why.
enum class SaveResult { Saved, BadName, Declined, WriteFailed, RenameFailed, OldFileRemains };
struct SaveOutcome {
    SaveResult result = SaveResult::Saved;
    QString file;
    plat::FileResult reason;
};
SaveOutcome save(const QString& appFolder, const QString& worldName, const QString& originalBase,
                 const QString& date, const QString& name, bool recurrent, const QStringList& lines,
                 const std::function<bool()>& confirmReplace);
QString replaceQuestion();
// The event could not be saved: names the event, its file and the reason.
QString writeFailedMessage(const QString& baseName, const QString& file, const plat::FileResult& reason);

// The event could not take the new spelling of its name: names the event,
// its file and the reason.
QString renameFailedMessage(const QString& baseName, const QString& file, const plat::FileResult& reason);

// Deleting the file of an event: converts to true when a file was deleted.
// A file that could not be deleted stays, named by `file` with the reason.
struct Removal {
    bool deleted = false;
    QString file;  // the file that remains; empty when none
    plat::FileResult reason;
    bool failed() const { return !file.isEmpty(); }
    explicit operator bool() const { return deleted; }
};
// "The event "<entry>" could not be deleted: the file "<file>" remains (<reason>)."
QString deleteFailedMessage(const QString& entry, const Removal& removal);

// Deletes the event of a list entry (nothing when its file is already gone).
Removal removeEntry(const QString& appFolder, const QString& worldName, const QString& entry, bool recurrent);

// Deletes the event a day of the month grid shows: the one-time event of
// that date and name, and the recurrent event of that month, day and name
// whatever year it was entered for. `failed` holds each file that remains
// (with the entry it stands for).
struct DayRemoval {
    bool oneTime = false;
    bool recurrent = false;
    QList<QPair<QString, Removal>> failed;
};
DayRemoval removeDayEvent(const QString& appFolder, const QString& worldName, const Lists& lists, int year, int month,
                          int day, const QString& name);

} // namespace calevents
