#pragma once
// Finding spells by their magic words: every spell file of every class and
// level is read (there is no index) and its magic words compared with the
// searched text exactly, letter case and blanks included. Free of widgets.
#include <QString>
#include <QStringList>
#include <functional>

namespace spellsearch {

struct Match {
    QString Class;        // the class folder
    QString LevelFolder;  // "01" to "10" or "Immortal"
    QString Level;        // the file's level line
    QString FileName;     // "<school> - <name>.spe"
};

// The spells of one class whose magic words equal `magicWords`, level folders
// "01" to "10" and then "Immortal", files in the alphabetical order of their
// names without ".spe" ("Ember - Kindle" before "Ember - Kindle Twice"). A missing
// level folder is skipped. `skip` (optional) leaves out a file.
QList<Match> findInClass(const QString& dataFolder, const QString& spellClass, const QString& magicWords,
                         const std::function<bool(const Match&)>& skip = {});
// The same over every class folder of Data/<system>/Spells, in alphabetical order.
QList<Match> findAll(const QString& dataFolder, const QString& magicWords);

// The result entry: "<class> \ Level: <level> \ <school> - <name>". The
// search shows the level line; spells of the "Immortal" folder show "Immortal".
QString searchEntry(const Match& m);
// The entry of the spell editor's check: always the file's level line.
QString classCheckEntry(const Match& m);

// The message shown when the search finds nothing.
QString notFoundMessage(const QString& magicWords);

} // namespace spellsearch
