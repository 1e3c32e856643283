#pragma once
// The spell file of the built-in rule system:
//   Data/<system>/Spells/<class>/<level>/<school> - <name>.spe
// One value per line, no header; the description runs from line 10 to the
// end of the file. Free of widgets: the editor, the magic-words check and the
// spell search all read and write spells through this module.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

struct SpellFile {
    // Line positions, counted from 0.
    static constexpr int ClassLine = 0;
    static constexpr int SchoolLine = 1;
    static constexpr int LevelLine = 2;
    static constexpr int NameLine = 3;
    static constexpr int MagicWordsLine = 4;
    static constexpr int CastingTimeLine = 5;
    static constexpr int RangeLine = 6;
    static constexpr int AreaOfEffectLine = 7;
    static constexpr int DurationLine = 8;
    static constexpr int DescriptionLine = 9;  // first line of the free text

    QString Class;         // the class folder's name
    QString School;
    QString Level;         // "01" to "10" or "Immortal": the level folder's name
    QString Name;
    QString MagicWords;
    QString CastingTime;
    QString Range;
    QString AreaOfEffect;
    QString Duration;
    QStringList Description;  // one entry per file line

    // Fills the record from a file's lines; missing lines read as empty.
    static SpellFile read(const plat::TextLines& lines);
    // Reads the file at path (a missing file gives an empty record).
    static SpellFile load(const QString& path);
    // The file's lines: the nine values, then the description.
    QStringList write() const;
    // Writes the file; false when it could not be written.
    plat::FileResult save(const QString& path) const;

    // The eleven level folders every class folder holds, in order.
    static const QStringList& LevelFolders();
    // "<school> - <name>.spe"
    static QString FileName(const QString& school, const QString& name);
    // The file name without ".spe": "<school> - <name>".
    static QString EntryName(const QString& fileName);
    // The spells folder of a data folder (Data/<system>/).
    static QString SpellsFolder(const QString& dataFolder);
    // The folder of a class, and of one level of a class.
    static QString ClassFolder(const QString& dataFolder, const QString& spellClass);
    static QString LevelFolder(const QString& dataFolder, const QString& spellClass, const QString& level);
    // The full path of a spell file.
    static QString FilePath(const QString& dataFolder, const QString& spellClass, const QString& level,
                            const QString& school, const QString& name);
};
