#pragma once
// The name generator's files, below the program folder:
//   Utilities/Name Generator/<category>/Index.dat        the category's name types
//   Utilities/Name Generator/<category>/<type> - Male.nam   male first names
//                                   ... <type> - Female.nam female first names
//                                   ... <type> - Last.nam   last names
// Plain text, one entry per line, no header. Free of widgets.
#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

namespace namefiles {

enum class NameList { Male, Female, Last };

// "Fantasy", "Modern", "Sci-fi".
const QStringList& Categories();
// The last name that turns a generated name into a patronymic.
QString PatronymicMarker();

// The type rule: no \ / : * ? " < > | _ or full stop (an empty name passes).
bool NameValidity(const QString& type);
// The message shown for a type that fails the rule.
QString NameValidityMessage();
// True when the type may name files: it passes NameValidity and each of its
// three file names is one safe path component.
bool isUsableType(const QString& type);
// The refusal of a type that is not usable: the rule's message, after the
// index file and its line when the category's index holds the type
// ("<Index.dat>, line <n>: Name type must not contain ...").
QString typeRefusal(const QString& appFolder, const QString& category, const QString& type);

QString CategoryFolder(const QString& appFolder, const QString& category);
QString IndexPath(const QString& appFolder, const QString& category);
// "<type> - Male.nam", "<type> - Female.nam", "<type> - Last.nam".
QString ListFileName(const QString& type, NameList list);
QString ListPath(const QString& appFolder, const QString& category, const QString& type, NameList list);

// The index: every line an entry (a missing file gives no types).
QStringList readIndex(const QString& appFolder, const QString& category);
// Writes the index, leaving out empty entries; false when it could not be written.
plat::FileResult writeIndex(const QString& appFolder, const QString& category, const QStringList& types);

// A name list: every line an entry.
QStringList readList(const QString& path);
plat::FileResult writeList(const QString& path, const QStringList& names);

// A generated name: the first name, a blank and the last name; a last name
// that is exactly the patronymic marker gives the first name, "son of"
// (male) or "daugther of" (female) and a further first name, drawn on its own.
// The first and last names must not be empty.
QString generateName(const QStringList& firstNames, const QStringList& lastNames, bool male);

} // namespace namefiles
