/*
 * Prepares the data folders below the program folder in three steps: creating missing folders,
 * rewriting the older world tileset's layer files from the current set, and carrying files of the
 * older single-folder layout into the per-system data folders. The tileset rewrite works on raw
 * bytes, so each line keeps its encoding: rawLines splits a file, and replaceSetName swaps the set
 * name in each entry's first line. The migration copies before it deletes, and it removes only
 * folders left empty.
 */
#include "shell/DataTree.h"
#include "maps/WorldTileset.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

using namespace plat;

namespace datatree {

const QStringList& recordFolders()
{
    // Each parent comes before its children, and createDataTree creates the folders in this order.
    static const QStringList folders = {
        QStringLiteral("Characters"),          QStringLiteral("Creatures"),
        QStringLiteral("Equipment"),           QStringLiteral("Equipment/Armor"),
        QStringLiteral("Equipment/Construction"), QStringLiteral("Equipment/Normal"),
        QStringLiteral("Equipment/Transport"), QStringLiteral("Equipment/Weapon"),
        QStringLiteral("Games"),               QStringLiteral("Groups"),
        QStringLiteral("Skills"),              QStringLiteral("Spells"),
        QStringLiteral("Tables and Rules"),    QStringLiteral("Tables and Rules/Main"),
        QStringLiteral("Tables and Rules/User")};
    return folders;
}

void createDataTree(const QString& app)
{
    auto make = [&](const QString& rel) { createFolder(path(app, rel)); };
    // Children are made only together with their parent: when the parent already exists, none of
    // them is checked or created.
    auto makeWithChildren = [&](const QString& rel, const QStringList& children) {
        if (folderExists(path(app, rel))) return;
        make(rel);
        for (const QString& c : children) make(rel + QLatin1Char('/') + c);
    };
    // An empty `rel` is the system's data folder itself (the path leaves empty parts out).
    auto makeData = [&](const QString& system, const QString& rel = {}) { createFolder(dataPath(app, system, rel)); };
    make(QStringLiteral("Data"));
    makeData(QStringLiteral("Tavorin"));
    makeData(QStringLiteral("GURPS"));
    make(QStringLiteral("Locations"));
    make(QStringLiteral("Objects"));
    makeWithChildren(QStringLiteral("Templates and Models"),
                     {QStringLiteral("Models"), QStringLiteral("Models/Random Encounters"),
                      QStringLiteral("Templates")});
    makeWithChildren(QStringLiteral("Tokens"), {QStringLiteral("Locations"), QStringLiteral("Worlds")});
    make(QStringLiteral("Worlds"));
    for (const QString& f : recordFolders()) makeData(QStringLiteral("Tavorin"), f);
    // Only the second system gets these two folders.
    makeData(QStringLiteral("GURPS"), QStringLiteral("Advantages"));
    makeData(QStringLiteral("GURPS"), QStringLiteral("Disadvantages"));
    for (const QString& f : recordFolders()) makeData(QStringLiteral("GURPS"), f);
}

namespace {

// The lines of a file as raw bytes, split at CR LF, LF or CR; a final line
// end closes the last line.
QList<QByteArray> rawLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r') continue;
        lines << bytes.mid(start, i - start);
        // A CR followed by LF is one line end, so "a\r\nb\rc\n" gives a, b and c; two ends in a
        // row leave an empty line.
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    // Text after the last line end still forms a line; empty input gives no lines.
    if (start < bytes.size()) lines << bytes.mid(start);
    return lines;
}

// Replaces every "Tavorin 2.x\" in a line, ignoring letter case. The names are
// plain ASCII, which no byte of a multi-byte UTF-8 sequence nor of
// Windows-1252 text can imitate, so the search runs on the bytes.
QByteArray replaceSetName(const QByteArray& line)
{
    static const QByteArray from = (kCurrentWorldTileset + QLatin1Char('\\')).toLatin1().toLower();
    static const QByteArray to = (kOlderWorldTileset + QLatin1Char('\\')).toLatin1();
    // Lowering keeps every byte in its place, so a match found in `lower` lies at the same offsets
    // in `line`, whose other bytes are copied unchanged.
    const QByteArray lower = line.toLower();  // changes ASCII letters only
    QByteArray out;
    qsizetype done = 0;
    for (qsizetype at = lower.indexOf(from); at >= 0; at = lower.indexOf(from, done)) {
        out += line.mid(done, at - done);
        out += to;
        done = at + from.size();
    }
    // No match: the line is returned as it is. A match at offset 0 still moves done past it.
    if (done == 0) return line;
    out += line.mid(done);
    return out;
}

} // namespace

QByteArray olderTilesetBytes(const QByteArray& current)
{
    const QList<QByteArray> lines = rawLines(current);
    QByteArray out;
    out.reserve(current.size() + current.size() / 8 + 16);
    // Only the first line of each seven-line entry is rewritten. Lines missing from a short last
    // entry are written empty, so nine lines in give two entries and fourteen lines out; empty
    // input gives empty output.
    for (qsizetype i = 0; i < lines.size(); i += 7) {
        out += replaceSetName(lines.at(i));
        out += "\r\n";
        for (qsizetype k = 1; k < 7; ++k) {
            if (i + k < lines.size()) out += lines.at(i + k);
            out += "\r\n";
        }
    }
    return out;
}

void rewriteOlderTileset(const QString& app)
{
    const QString olderSet = path(app, QStringLiteral("Tilesets - Worlds"), kOlderWorldTileset);
    // The four layer files, Layer1.cfg to Layer4.cfg; a missing one is skipped.
    for (int n = 1; n <= 4; ++n) {
        const QString layer = QStringLiteral("Layer%1.cfg").arg(n);
        const QString source = path(app, QStringLiteral("Tilesets - Worlds"), kCurrentWorldTileset, layer);
        if (!fileExists(source)) continue;
        if (!folderExists(olderSet)) continue;
        const QByteArray bytes = olderTilesetBytes(readBytes(source));
        const QString target = path(olderSet, layer);
        // Written only when its content would change: a normal start writes nothing.
        if (fileExists(target) && readBytes(target) == bytes) continue;
        writeBytes(target, bytes);
    }
}

namespace {

// Copies every file directly in oldFolder to each of the targets; deletes a
// file once all of its copies succeeded; removes the folder when empty.
void carryFiles(const QString& oldFolder, const QStringList& targets)
{
    if (!folderExists(oldFolder)) return;
    for (const QString& name : listFiles(oldFolder)) {
        bool copied = true;
        for (const QString& target : targets) {
            createFolders(target);
            // The copy is called before the &&, so every target is tried even after one fails; the
            // source is deleted only when all of its copies succeeded.
            copied = copyFile(path(oldFolder, name), path(target, name), true) && copied;
        }
        if (copied) deleteFile(path(oldFolder, name));
    }
    // Removes the folder only when it is empty, so a file whose copy failed keeps it in place.
    DelDir(oldFolder);
}

} // namespace

void migrateOldLayout(const QString& app)
{
    const QString tav = dataPath(app, QStringLiteral("Tavorin"));
    const QString gurps = dataPath(app, QStringLiteral("GURPS"));
    auto carry = [&](const QString& rel) { carryFiles(path(app, rel), {path(tav, rel)}); };

    carry(QStringLiteral("Characters"));
    carry(QStringLiteral("Creatures"));
    // Equipment is removed only after its five categories were carried, and only if nothing else
    // is left in it.
    if (folderExists(path(app, QStringLiteral("Equipment")))) {
        for (const char* cat : {"Armor", "Construction", "Normal", "Transport", "Weapon"})
            carry(QStringLiteral("Equipment/") + QLatin1String(cat));
        DelDir(path(app, QStringLiteral("Equipment")));
    }
    carry(QStringLiteral("Games"));
    carry(QStringLiteral("Groups"));
    carry(QStringLiteral("Skills"));

    const QString oldSpells = path(app, QStringLiteral("Spells"));
    if (folderExists(oldSpells)) {
        for (const QString& sub : listFolders(oldSpells))
            if (sub != QLatin1String("Tavorin")) MoveDir(path(oldSpells, sub), path(tav, QStringLiteral("Spells")));
        DelDir(oldSpells);
    }

    for (const char* part : {"Main", "User"}) {
        const QString rel = QStringLiteral("Tables and Rules/") + QLatin1String(part);
        // The rule tables go to both systems, so a file is deleted only when both of its copies
        // succeeded.
        carryFiles(path(app, rel), {path(tav, rel), path(gurps, rel)});
    }
    DelDir(path(app, QStringLiteral("Tables and Rules")));
}

bool MoveDir(const QString& folder, const QString& destFolder)
{
    // The destination is created first, so the move has a folder to go into.
    createFolders(destFolder);
    return moveFolderInto(folder, destFolder);
}

bool DelDir(const QString& folder)
{
    return removeEmptyFolder(folder);
}

} // namespace datatree
