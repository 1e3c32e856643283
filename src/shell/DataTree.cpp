#include "shell/DataTree.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

using namespace plat;

namespace datatree {

const QStringList& recordFolders()
{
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
    auto makeWithChildren = [&](const QString& rel, const QStringList& children) {
        if (folderExists(path(app, rel))) return;
        make(rel);
        for (const QString& c : children) make(rel + QLatin1Char('/') + c);
    };
    make(QStringLiteral("Data"));
    make(QStringLiteral("Data/Tavorin"));
    make(QStringLiteral("Data/GURPS"));
    make(QStringLiteral("Locations"));
    make(QStringLiteral("Objects"));
    makeWithChildren(QStringLiteral("Templates and Models"),
                     {QStringLiteral("Models"), QStringLiteral("Models/Random Encounters"),
                      QStringLiteral("Templates")});
    makeWithChildren(QStringLiteral("Tokens"), {QStringLiteral("Locations"), QStringLiteral("Worlds")});
    make(QStringLiteral("Worlds"));
    for (const QString& f : recordFolders()) make(QStringLiteral("Data/Tavorin/") + f);
    make(QStringLiteral("Data/GURPS/Advantages"));
    make(QStringLiteral("Data/GURPS/Disadvantages"));
    for (const QString& f : recordFolders()) make(QStringLiteral("Data/GURPS/") + f);
}

QStringList olderTilesetLines(const QStringList& current)
{
    static const QString from = QStringLiteral("Tavorin 2.x\\");
    static const QString to = QStringLiteral("Tavorin 1.x - Vessick\\");
    QStringList out;
    for (int i = 0; i < current.size(); i += 7) {
        QString first = current.at(i);
        first.replace(from, to, Qt::CaseInsensitive);
        out << first;
        for (int k = 1; k < 7; ++k) out << (i + k < current.size() ? current.at(i + k) : QString());
    }
    return out;
}

void rewriteOlderTileset(const QString& app)
{
    const QString olderSet = path(app, QStringLiteral("Tilesets - Worlds"), QStringLiteral("Tavorin 1.x - Vessick"));
    for (int n = 1; n <= 4; ++n) {
        const QString layer = QStringLiteral("Layer%1.cfg").arg(n);
        const QString source = path(app, QStringLiteral("Tilesets - Worlds"), QStringLiteral("Tavorin 2.x"), layer);
        if (!fileExists(source)) continue;
        if (!folderExists(olderSet)) continue;
        writeLines(path(olderSet, layer), olderTilesetLines(readLines(source)));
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
            copied = copyFile(path(oldFolder, name), path(target, name), true) && copied;
        }
        if (copied) deleteFile(path(oldFolder, name));
    }
    DelDir(oldFolder);
}

} // namespace

void migrateOldLayout(const QString& app)
{
    const QString tav = path(app, QStringLiteral("Data/Tavorin"));
    const QString gurps = path(app, QStringLiteral("Data/GURPS"));
    auto carry = [&](const QString& rel) { carryFiles(path(app, rel), {path(tav, rel)}); };

    carry(QStringLiteral("Characters"));
    carry(QStringLiteral("Creatures"));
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
        carryFiles(path(app, rel), {path(tav, rel), path(gurps, rel)});
    }
    DelDir(path(app, QStringLiteral("Tables and Rules")));
}

bool MoveDir(const QString& folder, const QString& destFolder)
{
    createFolders(destFolder);
    return moveFolderInto(folder, destFolder);
}

bool DelDir(const QString& folder)
{
    return removeEmptyFolder(folder);
}

} // namespace datatree
