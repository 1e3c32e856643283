/*
 * Searches spell files by magic words and formats the matches. findAll lists the class folders and
 * hands each one to findInClass, which resolves each level folder once and reads every .spe file
 * in it through readListed. searchEntry and classCheckEntry then turn a match into the entry that
 * each caller shows.
 */
#include "library/SpellSearch.h"
#include "library/RecordListing.h"
#include "library/SpellFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>

namespace spellsearch {

namespace {
// Reads a listed file of a folder that was resolved once: the name is the
// one on disk, so no further case-insensitive lookup is needed.
SpellFile readListed(const QString& resolvedFolder, const QString& fileName)
{
    // The folder is already resolved, so the listed name is joined directly. A file that cannot be
    // opened reads as an empty record, and its empty magic words match only an empty search text.
    QFile f(resolvedFolder + QLatin1Char('/') + fileName);
    if (!f.open(QIODevice::ReadOnly)) return SpellFile();
    return SpellFile::read(plat::TextLines(plat::decodeLines(f.readAll())));
}
} // namespace

QList<Match> findInClass(const QString& dataFolder, const QString& spellClass, const QString& magicWords,
                         const std::function<bool(const Match&)>& skip)
{
    QList<Match> out;
    for (const QString& level : SpellFile::LevelFolders()) {
        // The level folder is resolved once here, so readListed can join listed names without a
        // lookup for each file.
        const QString folder = plat::resolve(SpellFile::LevelFolder(dataFolder, spellClass, level));
        // A class folder that lacks a level folder: that level has no spells.
        if (!plat::folderExists(folder)) continue;
        for (const QString& file : lib::filesInNameOrder(folder, QStringLiteral(".spe"))) {
            const SpellFile spell = readListed(folder, file);
            if (spell.MagicWords != magicWords) continue;
            // The match keeps both the folder the file lies in and the file's own level line,
            // since the two can differ and the entry builders choose between them.
            Match m{spellClass, level, spell.Level, file};
            // skip is tested only after the magic words match, so it is called once for each
            // matching file.
            if (skip && skip(m)) continue;
            out << m;
        }
    }
    return out;
}

QList<Match> findAll(const QString& dataFolder, const QString& magicWords)
{
    QList<Match> out;
    for (const QString& spellClass : plat::listFolders(SpellFile::SpellsFolder(dataFolder)))
        out += findInClass(dataFolder, spellClass, magicWords);
    return out;
}

QString searchEntry(const Match& m)
{
    // Only the "Immortal" folder shows its folder name. In "01" to "10" the file's level line is
    // shown, even when it differs from the folder.
    const QString level = m.LevelFolder == QLatin1String("Immortal") ? m.LevelFolder : m.Level;
    return m.Class + QStringLiteral(" \\ Level: ") + level + QStringLiteral(" \\ ") + SpellFile::EntryName(m.FileName);
}

QString classCheckEntry(const Match& m)
{
    return m.Class + QStringLiteral(" \\ Level: ") + m.Level + QStringLiteral(" \\ ") + SpellFile::EntryName(m.FileName);
}

QString notFoundMessage(const QString& magicWords)
{
    return QStringLiteral("Magic words \"'") + magicWords + QStringLiteral("\" have not been found in any spell.");
}

} // namespace spellsearch
