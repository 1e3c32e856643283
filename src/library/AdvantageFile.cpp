/*
 * Reads and writes advantage and disadvantage record files, locates them by kind folder and
 * extension, and renames a record by rewriting its first line. A file holds the name, points and
 * category on the first three lines and the description after them. Both kinds share this layout
 * and differ only in the AdvantageKind values.
 */
#include "library/AdvantageFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

AdvantageFile AdvantageFile::read(const plat::TextLines& lines)
{
    AdvantageFile a;
    a.Name = lines.line(0);
    a.NumberOfPoints = lines.line(1);
    a.Category = lines.line(2);
    // The description is every line from the fourth to the end of the file, and may be empty.
    a.Description = lines.from(3);
    return a;
}

QStringList AdvantageFile::write() const
{
    return QStringList{Name, NumberOfPoints, Category} + Description;
}

const QStringList& AdvantageFile::Categories()
{
    static const QStringList list{QStringLiteral("Exotic"),   QStringLiteral("Mental"),
                                  QStringLiteral("Mundane"),  QStringLiteral("Physical"),
                                  QStringLiteral("Social"),   QStringLiteral("Supernatural")};
    return list;
}

const AdvantageKind& AdvantageKind::Advantage()
{
    static const AdvantageKind k{QStringLiteral("Advantages"), QStringLiteral(".adv")};
    return k;
}

const AdvantageKind& AdvantageKind::Disadvantage()
{
    static const AdvantageKind k{QStringLiteral("Disadvantages"), QStringLiteral(".dis")};
    return k;
}

QString AdvantageKind::Folder(const QString& dataFolder) const
{
    return plat::path(dataFolder, FolderName);
}

QString AdvantageKind::FilePath(const QString& dataFolder, const QString& name) const
{
    return plat::path(Folder(dataFolder), name + Ext);
}

AdvantageRename renameAdvantageFile(const QString& oldPath, const QString& newPath, const QString& newName)
{
    QStringList lines = plat::readLines(oldPath);
    // An empty old file still gets a first line to hold the new name, so lines[0] is always valid.
    if (lines.isEmpty()) lines << QString();
    lines[0] = newName;
    AdvantageRename r;
    // When the two paths are the same file, writing the new path and then deleting the old one
    // would delete the file just written. So the file is renamed first and then rewritten.
    if (plat::samePath(oldPath, newPath)) {
        // Only the letter case changes: rename the one file in place, then rewrite it.
        r.Renamed = plat::renameFile(oldPath, newPath);
        if (r.Renamed) r.Written = plat::writeLines(newPath, lines);
        return r;
    }
    r.Written = plat::writeLines(newPath, lines);
    // The old file is deleted only after the new one is written, so a failed write leaves the
    // record where it was.
    if (r.Written) r.OldDeleted = plat::deleteFile(oldPath);
    return r;
}
