#pragma once
// The GURPS advantage and disadvantage files (one layout for both):
//   Data/<system>/Advantages/<name>.adv, Data/<system>/Disadvantages/<name>.dis
//   1 name, 2 number of points, 3 category, 4.. description.
#include "platform/TextFile.h"

#include <QStringList>

struct AdvantageFile {
    QString Name;
    QString NumberOfPoints;
    QString Category;
    QStringList Description;

    static AdvantageFile read(const plat::TextLines& lines);
    QStringList write() const;

    static const QStringList& Categories();
};

// Where one of the two kinds lives.
struct AdvantageKind {
    QString FolderName;  // "Advantages" or "Disadvantages"
    QString Ext;         // ".adv" or ".dis"

    static const AdvantageKind& Advantage();
    static const AdvantageKind& Disadvantage();
    QString Folder(const QString& dataFolder) const;
    QString FilePath(const QString& dataFolder, const QString& name) const;
};

// Gives a record a new name: writes <newName><ext> with the new name on line 1
// and every other line of the old file, then deletes the old file (unless the
// two are one file whose name changes only in letter case, which is renamed
// in place). When the new file could not be written nothing is deleted.
struct AdvantageRename {
    plat::FileResult Renamed;     // the in-place rename of a letter-case change (done when there was none)
    plat::FileResult Written;     // the new file
    plat::FileResult OldDeleted;  // the old file's delete (done when there was none to delete)
    // True when the record now stands under its new name.
    explicit operator bool() const { return Renamed.ok() && Written.ok(); }
};
AdvantageRename renameAdvantageFile(const QString& oldPath, const QString& newPath, const QString& newName);
