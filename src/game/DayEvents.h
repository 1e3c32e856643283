#pragma once
// Calendar events of a world: Worlds/<world>/Events/<YYYYMMDD> - <name>.evt
// (one-time) and Worlds/<world>/Events/Recurrent/<YYYYMMDD> - <name>.evt
// (every year on that month and day). The file holds the event's text.
#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

namespace dayevents {

// Empty when the world is not a safe file name.
QString eventsFolder(const QString& appFolder, const QString& worldName);
QString recurrentFolder(const QString& appFolder, const QString& worldName);
// The file of an event by its base name "YYYYMMDD - name"; empty when the
// base name is not a safe file name.
QString eventPath(const QString& appFolder, const QString& worldName, const QString& baseName, bool recurrent);

// The base names (file names without ".evt") of a world's events, in file
// list order. The Recurrent folder is created when the Events folder exists
// without it; a missing Events folder gives empty lists.
struct EventLists {
    QStringList oneTime;
    QStringList recurrent;
};
EventLists list(const QString& appFolder, const QString& worldName);

// The event of a date key "YYYYMMDD": the last one-time event whose name
// contains the key; only when there is none, the last recurrent event whose
// month and day (characters 5 to 8) match. Entries whose file is gone are
// skipped. Empty name when nothing was found.
struct Found {
    QString name;
    bool recurrent = false;
    bool found() const { return !name.isEmpty(); }
};
Found find(const QString& appFolder, const QString& worldName, const EventLists& lists, const QString& dateKey);

// The event name rule: none of \ / : * ? " < > | and no full stop.
bool nameIsValid(const QString& name);
QString nameRuleMessage();

// "YYYYMMDD - name" from a date label "YYYY-MM-DD" and a name.
QString baseName(const QString& dateLabel, const QString& name);
// The name after the first " - " of a base name.
QString nameOf(const QString& baseName);

// The text of an event: the one-time file's lines, then the recurrent
// file's; `recurrent` tells whether the recurrent file was found.
struct Text {
    QStringList lines;
    bool recurrent = false;
    bool found = false;
};
Text read(const QString& appFolder, const QString& worldName, const QString& baseName);

// Writes the event of one kind and deletes the same-named file of the other
// kind. Fails (nothing changed) when the name breaks the rule or the file
// could not be written; a file of the other kind that could not be deleted
// stays, and otherLeft names it.
struct Saved {
    QString path;              // the file of the kind written
    plat::FileResult written;  // failed: why nothing was saved
    QString otherLeft;         // the other kind's file that remains; empty when none
    plat::FileResult otherDeleted;
    operator bool() const { return written.ok(); }
};
Saved save(const QString& appFolder, const QString& worldName, const QString& baseName, bool recurrent,
           const QStringList& lines);

} // namespace dayevents
