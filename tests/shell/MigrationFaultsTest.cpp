// Start-up on a program folder of the older layout when the disk fills up or
// files are held by another program: every record ends up whole in its old
// place or whole in its new one. And a normal start writes nothing.
#include "platform/FileFaults.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds a record's bytes: its name line, then repeated lines until the size is reached,
// overshooting by up to one line; for "Groups/Riders.grp" at 90, the 19-byte name line grows by 27
// bytes at a time, to 100.
QByteArray record(const QString& name, int size)
{
    QByteArray b = name.toUtf8() + "\r\n";
    while (b.size() < size) b += "line of " + name.toUtf8() + "\r\n";
    return b;
}

// One record of the older layout and where start-up carries it.
struct OldRecord {
    // Relative path in the older layout, every destination in the new one, and the bytes that must
    // arrive whole.
    QString old;
    QStringList news;
    QByteArray bytes;
};

struct OlderLayout {
    QList<OldRecord> records;
    // Files of the new layout that were there before, with their bytes.
    QMap<QString, QByteArray> before;

    OlderLayout()
    {
        auto add = [&](const QString& rel, int size, QStringList news = {}) {
            // Without explicit destinations, a record goes to the same relative path under the
            // default system's data folder; the two Tables and Rules records go to both systems'
            // folders.
            if (news.isEmpty()) news << QStringLiteral("Data/Tavorin/") + rel;
            records << OldRecord{rel, news, record(rel, size)};
        };
        add("Characters/Ara.chr", 420);
        add("Characters/Ara.jpg", 900);
        add("Characters/Bo.chr", 380);
        add("Creatures/Wolf.crt", 250);
        add("Equipment/Weapon/Axe.eqp", 300);
        add("Games/Evening.gam", 160);
        add("Groups/Riders.grp", 90);
        add("Skills/Riding.skl", 120);
        add("Spells/Wizard/01/Light - Glow.spl", 200);
        add("Spells/Wizard/02/Fire - Bolt.spl", 200);
        add("Tables and Rules/Main/Poison Types.tab", 500,
            {"Data/Tavorin/Tables and Rules/Main/Poison Types.tab", "Data/GURPS/Tables and Rules/Main/Poison Types.tab"});
        add("Tables and Rules/User/House.rul", 150,
            {"Data/Tavorin/Tables and Rules/User/House.rul", "Data/GURPS/Tables and Rules/User/House.rul"});
        // Two destinations already hold different content, to test that existing files are neither
        // overwritten wrongly nor lost.
        before.insert("Data/Tavorin/Characters/Ara.chr", record("an older copy of Ara", 200));
        before.insert("Data/Tavorin/Spells/Wizard/01/Light - Glow.spl", record("the new layout's Glow", 150));
    }
    void layOut(const ProgramFolder& pf) const
    {
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        for (const OldRecord& r : records) pf.writeBytes(r.old, r.bytes);
        for (auto it = before.begin(); it != before.end(); ++it) pf.writeBytes(it.key(), it.value());
    }
    // Every record is whole in its old place or whole in its new one; a file
    // that was in the new place holds its own bytes or the record's; nothing
    // else is left behind. Returns how many records moved.
    int check(const ProgramFolder& pf, const std::string& label) const
    {
        int moved = 0;
        QSet<QString> known{"Utilities/Config.sys"};
        for (const OldRecord& r : records) {
            known << r.old;
            const bool oldThere = pf.exists(r.old);
            // A record still in its old place must be untouched there.
            if (oldThere) EXPECT_EQ(pf.bytes(r.old), r.bytes) << label << " " << r.old.toStdString();
            else ++moved;
            for (const QString& n : r.news) {
                known << n;
                if (!oldThere) {
                    EXPECT_EQ(pf.bytes(n), r.bytes) << label << " " << n.toStdString();
                } else if (pf.exists(n)) {
                    const QByteArray now = pf.bytes(n);
                    EXPECT_TRUE(now == r.bytes || now == before.value(n)) << label << " " << n.toStdString();
                } else {
                    // An absent destination is allowed only if it did not exist before; otherwise
                    // a file was lost.
                    EXPECT_FALSE(before.contains(n)) << label << " lost " << n.toStdString();
                }
            }
        }
        for (const auto& [file, bytes] : pf.snapshot().asKeyValueRange())
            if (!file.endsWith('/')) {
                EXPECT_TRUE(known.contains(file)) << label << " left " << file.toStdString();
            }
        return moved;
    }
};

void start(const ProgramFolder& pf)
{
    plat::ScriptedPrompts prompts;
    // The frame lives only for this call, so the whole start-up, including any migration, has
    // finished by the time start returns.
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    EXPECT_TRUE(prompts.shown.isEmpty());
}

} // namespace

TEST(MigrationFaults, WhenTheDiskFillsUpEveryRecordIsWholeInTheOldPlaceOrInTheNewOne)
{
    const OlderLayout layout;
    struct Case { qint64 room; int movedAtLeast; int movedAtMost; };
    // The two spell folders are moved, not copied: they need no room.
    const Case cases[] = {{0, 2, 2}, {150, 2, 4}, {700, 3, 8}, {1500, 4, 10}, {2600, 5, 11}, {6000, 12, 12}};
    for (const Case& c : cases) {
        const qint64 room = c.room;
        ProgramFolder pf;
        layout.layOut(pf);
        {
            plat::FileFaults faults;
            faults.diskFull(room);
            start(pf);
        }
        const int moved = layout.check(pf, "room " + std::to_string(room));
        EXPECT_GE(moved, c.movedAtLeast) << room;
        EXPECT_LE(moved, c.movedAtMost) << room;
        // A later start with room enough finishes the move.
        start(pf);
        // All twelve records end up in the new layout, and the old top folders are removed.
        EXPECT_EQ(layout.check(pf, "then room enough, after " + std::to_string(room)), layout.records.size());
        EXPECT_FALSE(pf.exists("Characters"));
        EXPECT_FALSE(pf.exists("Tables and Rules"));
    }
}

TEST(MigrationFaults, FilesHeldByAnotherProgramAreNeitherLostNorHalved)
{
    const OlderLayout layout;
    ProgramFolder pf;
    layout.layOut(pf);
    {
        plat::FileFaults faults;
        faults.lock(pf.file("Characters/Bo.chr"));                       // copied, not deleted
        faults.lock(pf.file("Data/Tavorin/Characters/Ara.chr"));         // cannot be replaced
        faults.lock(pf.file("Spells/Wizard/01/Light - Glow.spl"));       // cannot be moved over the new one
        start(pf);
    }
    layout.check(pf, "locked");
    // records[2] is Bo.chr: locked, it is copied but not deleted, so both places hold the same
    // bytes.
    EXPECT_EQ(pf.bytes("Characters/Bo.chr"), layout.records[2].bytes);
    EXPECT_EQ(pf.bytes("Data/Tavorin/Characters/Bo.chr"), layout.records[2].bytes);
    // records[0] is Ara.chr: its locked destination cannot be replaced, so the old copy stays and
    // the destination keeps its earlier content.
    EXPECT_EQ(pf.bytes("Characters/Ara.chr"), layout.records[0].bytes);
    EXPECT_EQ(pf.bytes("Data/Tavorin/Characters/Ara.chr"), layout.before.value("Data/Tavorin/Characters/Ara.chr"));
    EXPECT_EQ(pf.bytes("Spells/Wizard/01/Light - Glow.spl"), layout.records[8].bytes);
    EXPECT_EQ(pf.bytes("Data/Tavorin/Spells/Wizard/01/Light - Glow.spl"),
              layout.before.value("Data/Tavorin/Spells/Wizard/01/Light - Glow.spl"));
    // records[9] still moves although records[8], in the sibling spell folder, is held.
    EXPECT_EQ(pf.bytes("Data/Tavorin/Spells/Wizard/02/Fire - Bolt.spl"), layout.records[9].bytes);

    // Once the files are free, the next start carries the rest.
    start(pf);
    EXPECT_EQ(layout.check(pf, "unlocked"), layout.records.size());
}

TEST(StartupTileset, UnchangedLinesKeepTheirBytesAndTheSetNameIsReplaced)
{
    struct Case { const char* what; QByteArray current; QByteArray older; };
    // Current Layer2.cfg and the older set's expected copy: in the first line every occurrence of
    // the set name is replaced, whatever its letter case; other lines keep their bytes even when
    // they contain the set name; lines end in CR LF and the file is filled up to seven lines.
    const Case cases[] = {
        {"Windows-1252 stays Windows-1252",
         "TAVORIN 2.X\\Caf\xE9.bmp\r\nCaf\xE9 \x80\r\nTavorin 2.x\\kept\r\n1\r\n2\r\n3\r\n4\r\n",
         "Tavorin 1.x - Vessick\\Caf\xE9.bmp\r\nCaf\xE9 \x80\r\nTavorin 2.x\\kept\r\n1\r\n2\r\n3\r\n4\r\n"},
        {"UTF-8 with line feeds only, entry filled up",
         "tavorin 2.x\\Gr\xC3\xBCn.bmp\nGr\xC3\xBCn\ntavorin 2.x\\x tavorin 2.x\\y\n",
         "Tavorin 1.x - Vessick\\Gr\xC3\xBCn.bmp\r\nGr\xC3\xBCn\r\ntavorin 2.x\\x tavorin 2.x\\y\r\n\r\n\r\n\r\n\r\n"},
        {"every occurrence in the first line",
         "Tavorin 2.x\\a|Tavorin 2.X\\b\r\n", "Tavorin 1.x - Vessick\\a|Tavorin 1.x - Vessick\\b\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"an empty file", "", ""},
    };
    for (const Case& c : cases) {
        ProgramFolder pf;
        pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
        pf.writeBytes("Tilesets - Worlds/Tavorin 2.x/Layer2.cfg", c.current);
        pf.mkdir("Tilesets - Worlds/Tavorin 1.x - Vessick");
        start(pf);
        EXPECT_EQ(pf.bytes("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer2.cfg"), c.older) << c.what;
        EXPECT_TRUE(pf.exists("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer2.cfg")) << c.what;
        // Only the layer files that exist are carried over; none is made for Layer1.
        EXPECT_FALSE(pf.exists("Tilesets - Worlds/Tavorin 1.x - Vessick/Layer1.cfg")) << c.what;
    }
}

TEST(StartupTileset, ANormalStartWritesNothing)
{
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    for (int n = 1; n <= 4; ++n)
        pf.write(QStringLiteral("Tilesets - Worlds/Tavorin 2.x/Layer%1.cfg").arg(n),
                 {"Tavorin 2.x\\Tile.bmp", "Tile", "1", "2", "3", "4", "5"});
    pf.mkdir("Tilesets - Worlds/Tavorin 1.x - Vessick");
    start(pf);
    const QString older = "Tilesets - Worlds/Tavorin 1.x - Vessick/Layer3.cfg";
    // The first start writes the older set's layer with the set name replaced.
    ASSERT_EQ(pf.read(older).value(0), "Tavorin 1.x - Vessick\\Tile.bmp");
    const QDateTime then = QDateTime::fromString("2001-02-03T04:05:06", Qt::ISODate);
    {
        QFile f(pf.file(older));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A fixed past modification time, so any rewrite by the next start would show.
        ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
    }
    const auto before = pf.snapshot();
    plat::FileFaults watch;
    start(pf);
    // Under the watch, an unchanged layer produces no write at all, and the time and snapshot stay
    // the same.
    EXPECT_TRUE(watch.written.isEmpty()) << watch.written.join(", ").toStdString();
    EXPECT_EQ(QFileInfo(pf.file(older)).lastModified(), then);
    EXPECT_EQ(pf.snapshot(), before);

    // A layer file whose content would change is written again.
    pf.write(older, {"changed by hand"});
    start(pf);
    EXPECT_EQ(pf.read(older).value(0), "Tavorin 1.x - Vessick\\Tile.bmp");
    // Exactly one write: only the layer whose content differs is written again.
    EXPECT_EQ(watch.written.size(), 1);
}
