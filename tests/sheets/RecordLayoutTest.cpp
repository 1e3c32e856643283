// The fixed part of the four record layouts, read from files: a record is
// whole when its fixed lines are all there and the line after them, where
// there is one, is the first marker. A record that lost or gained a line
// inside its fixed part is refused at that line, naming the file, by every
// way a reader reads it.
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCreatureFile.h"
#include "support/Fixture.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* name;
    const sheetrecord::Layout& layout;
    const char* file;  // below the program folder
};

const LayoutCase kLayouts[] = {
    {"character", characterfile::kLayout, "Data/Tavorin/Characters/Corvin Hale.chr"},
    {"GURPS character", gurpscharacterfile::kLayout, "Data/GURPS/Characters/Corvin Hale.chr"},
    {"creature", creaturefile::kLayout, "Data/Tavorin/Creatures/Marsh Wolf.mon"},
    {"GURPS creature", gurpscreaturefile::kLayout, "Data/GURPS/Creatures/Rock Gull.mon"},
};

// A record as the sheets write it: each fixed line holds its own value (a
// blank one on line 5), then the sections, the first opening with a line of
// text.
QStringList written(const sheetrecord::Layout& layout)
{
    QStringList fixed;
    for (int n = 1; n <= layout.fixedLines; ++n) fixed << (n == 5 ? QString() : QStringLiteral("value %1").arg(n));
    return layout.join(fixed, {{QStringLiteral("Tall, dark-haired, always dressed a little too well.")},
                               {QStringLiteral("Fights with a cane.")}});
}

struct Damage {
    const char* what;
    std::function<void(QStringList&, int fixed)> apply;
    // Refused at the line after the fixed lines, said to hold this text;
    // none for a whole record.
    std::function<QString(int fixed)> holds;
};

const QString kFirstLine = QStringLiteral("Tall, dark-haired, always dressed a little too well.");

const Damage kDamages[] = {
    {"as written", [](QStringList&, int) {}, {}},
    {"without sections", [](QStringList& l, int fixed) { l = l.mid(0, fixed); }, {}},
    {"the blank fixed line deleted", [](QStringList& l, int) { l.removeAt(4); }, [](int) { return kFirstLine; }},
    {"the last fixed line deleted", [](QStringList& l, int fixed) { l.removeAt(fixed - 1); },
     [](int) { return kFirstLine; }},
    {"a blank line added to the fixed lines", [](QStringList& l, int) { l.insert(4, QString()); },
     [](int fixed) { return QStringLiteral("value %1").arg(fixed); }},
    {"a blank line added, no sections", [](QStringList& l, int fixed) { l = l.mid(0, fixed) << QString(); },
     [](int) { return QString(); }},
    {"the marker in small letters", [](QStringList& l, int fixed) { l[fixed] = l[fixed].toLower(); },
     [](int) { return QStringLiteral("##physical_description##"); }},
    {"the first marker missing", [](QStringList& l, int fixed) { l.removeAt(fixed); }, [](int) { return kFirstLine; }},
    {"a long line after the fixed lines", [](QStringList& l, int fixed) { l.insert(fixed, QString(70, 'x')); },
     [](int) { return QString(57, 'x') + "..."; }},
};

} // namespace

TEST(RecordLayout, AFixedPartThatLostOrGainedALineIsRefusedAtTheLineAfterIt)
{
    ProgramFolder pf;
    for (const LayoutCase& c : kLayouts) {
        const int fixed = c.layout.fixedLines;
        const QString path = pf.file(QLatin1String(c.file));
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(c.name) + ", " + d.what);
            QStringList lines = written(c.layout);
            d.apply(lines, fixed);
            pf.write(QLatin1String(c.file), lines);
            const int at = d.holds ? fixed + 1 : 0;
            const QString said =
                at == 0 ? QString()
                        : QStringLiteral("%1, line %2: The %3 file holds \"%4\" instead of the marker "
                                         "\"##PHYSICAL_DESCRIPTION##\" after its %5 fixed lines")
                              .arg(QDir::toNativeSeparators(path), QString::number(at), QLatin1String(c.layout.kind),
                                   d.holds(fixed), QString::number(fixed));

            const RecordLines read = c.layout.read(path);
            EXPECT_EQ(read.error(), said);
            EXPECT_EQ(read.errorLine(), at);

            QString refusal;
            const std::optional<RecordLines> whole = c.layout.readWhole(path, &refusal);
            EXPECT_EQ(whole.has_value(), at == 0);
            EXPECT_EQ(refusal, said);

            QStringList fixedLines;
            QList<QStringList> sections;
            QString error;
            EXPECT_EQ(c.layout.load(path, fixedLines, sections, &error), at == 0);
            EXPECT_EQ(error, said);
            if (at == 0) {
                EXPECT_EQ(fixedLines, written(c.layout).mid(0, fixed));
            }
        }
    }
}

TEST(RecordLayout, ACutRecordIsStillRefusedAtItsFirstMissingLine)
{
    ProgramFolder pf;
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const int fixed = c.layout.fixedLines;
        pf.write(QLatin1String(c.file), written(c.layout).mid(0, fixed - 1));
        const QString path = pf.file(QLatin1String(c.file));
        EXPECT_EQ(c.layout.read(path).error(),
                  QStringLiteral("%1, line %2: The %3 file ends before its %2 fixed lines")
                      .arg(QDir::toNativeSeparators(path), QString::number(fixed), QLatin1String(c.layout.kind)));
    }
}

TEST(RecordLayout, TheGURPSCharacterReaderRefusesAShiftedRecord)
{
    // The GURPS character sheet reads its file through its own module.
    ProgramFolder pf;
    QStringList lines = written(gurpscharacterfile::kLayout);
    lines.removeAt(4);
    pf.write("Data/GURPS/Characters/Corvin Hale.chr", lines);
    gurpscharacterfile::GURPSCharacter c;
    const gurpscharacterfile::GURPSCharacter before = c;
    QString error;
    EXPECT_FALSE(gurpscharacterfile::read(pf.file("Data/GURPS/Characters/Corvin Hale.chr"), c, &error));
    EXPECT_TRUE(error.endsWith(", line 989: The character file holds \"Tall, dark-haired, always dressed a little too "
                               "well.\" instead of the marker \"##PHYSICAL_DESCRIPTION##\" after its 988 fixed lines"))
        << error.toStdString();
    EXPECT_EQ(c.lines, before.lines);
}
