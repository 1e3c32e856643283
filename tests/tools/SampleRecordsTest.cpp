// Every record of the sample program folder, in all four layouts, read back
// as the program reads it: the whole fixed part followed by the first marker,
// and the values a group member is filled with.
#include "game/MemberFill.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"
#include "support/Fixture.h"
#include "tools/SampleProgram.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(SampleRecords, EveryRecordReadsThroughItsLayoutAndFillsAMember)
{
    ProgramFolder pf;
    ASSERT_NO_FATAL_FAILURE(writeSampleFolder(pf));

    struct Folder {
        const char* folder;
        const char* mask;
        const sheetrecord::Layout& layout;
        const char* kind;  // of the member filled from it
        bool gurps;
    } folders[] = {
        {"Data/Tavorin/Characters", "*.chr", characterfile::kLayout, "Character", false},
        {"Data/GURPS/Characters", "*.chr", gurpscharacterfile::kLayout, "Character", true},
        {"Data/Tavorin/Creatures", "*.mon", creaturefile::kLayout, "Creature", false},
        {"Data/GURPS/Creatures", "*.mon", gurpscreaturefile::kLayout, "Creature", true},
    };
    for (const Folder& f : folders) {
        const QStringList files = QDir(pf.file(QLatin1String(f.folder))).entryList({QLatin1String(f.mask)}, QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << f.folder;
        for (const QString& name : files) {
            SCOPED_TRACE(std::string(f.folder) + "/" + name.toStdString());
            const QString path = pf.file(QLatin1String(f.folder) + QLatin1Char('/') + name);
            const RecordLines read = f.layout.read(path);
            EXPECT_TRUE(read.ok()) << read.error().toStdString();
            // The sheets write their sections after the fixed lines: a sample
            // record has them all, each opened by its own layout's marker.
            EXPECT_EQ(read.text(f.layout.fixedLines + 1), QLatin1String(sheetrecord::kFirstMarker));
            QStringList markers;
            for (int n = f.layout.fixedLines + 1; n <= read.lines().count(); ++n)
                if (read.text(n).startsWith(QLatin1String("##"))) markers << read.text(n);
            EXPECT_EQ(markers, f.layout.markers());

            GroupMember m;
            m.Kind = QLatin1String(f.kind);
            QString error;
            EXPECT_EQ(memberfill::fillFromRecord(m, path, f.gurps, error), memberfill::Fill::Done)
                << error.toStdString();
        }
    }
}
