/*
 * Reads, checks and writes the GURPS character file through the generic record layer. parse()
 * copies the lines and refuses a file whose fixed part fails the layout check. It then builds the
 * record and walks every fixed line, using kindOf() to rewrite in-use marks and convert coin
 * counts, and stops at the first bad line. read() only feeds the lines of a path to parse(), and
 * format() hands the record back as lines. The coin names and spell-college blocks are built once
 * on first use and shared, and the path helpers put the .chr file and .jpg picture in one
 * characters folder.
 */
#include "sheets/GURPSCharacterFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace gurpscharacterfile {

const std::array<QString, CoinCount>& defaultCoinNames()
{
    static const std::array<QString, CoinCount> names{
        QStringLiteral("Platinum coins"), QStringLiteral("Gold coins"), QStringLiteral("Electrum coins"),
        QStringLiteral("Silver coins"), QStringLiteral("Copper coins")};
    return names;
}

const RowFamily& collegeSpells(int c)
{
    static const sheetrecord::SpellBlocks colleges(Colleges, "GURPSCharacter", "College", collegeRowLine(1, 1),
                                                   CollegeLines, CollegeRows);
    return colleges.at(c);
}

LineKind kindOf(int line)
{
    int field = 0;
    for (const Family f : {Family::Armor, Family::Weapons, Family::Other})
        if (family(f).holds(line, nullptr, &field) && field == 0) return LineKind::Mark;
    for (const Family f : {Family::CarriedCoins, Family::UncarriedCoins})
        if (family(f).holds(line, nullptr, &field) && field == 1) return LineKind::Count;
    return LineKind::Text;
}

bool parse(const RecordLines& source, GURPSCharacter& out, QString* error)
{
    RecordLines file = source;
    // A file whose fixed part is cut short or shifted is refused whole: the
    // sheet would show values from the wrong lines and save them so.
    if (!kLayout.holds(file)) {
        if (error) *error = file.error();
        return false;
    }
    // Line 989 is the first marker; each later marker closes the section
    // before it.
    GURPSCharacter c = GURPSCharacter::fromLines(file.lines().lines());
    for (int n = 1; n <= FixedLines; ++n) {
        switch (kindOf(n)) {
        case LineKind::Text:
            break;
        case LineKind::Mark:
            c.setMark(n, c.mark(n));
            break;
        case LineKind::Count:
            c.setCount(n, file.whole(n));
            break;
        }
        if (!file.ok()) {
            if (error) *error = file.error();
            return false;
        }
    }
    // Reached only when every line passed, so a failure leaves out as it was.
    out = std::move(c);
    return true;
}

bool read(const QString& path, GURPSCharacter& out, QString* error)
{
    return parse(RecordLines::read(path), out, error);
}

QStringList format(const GURPSCharacter& c)
{
    return c.toLines();
}

int sectionHoldingMarker(const GURPSCharacter& c)
{
    int section = -1;
    QString marker;
    return c.markerLine(section, marker) ? section : -1;
}

QString folderPath(const QString& appFolder, const QString& ruleSystem)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Characters"));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::path(folderPath(appFolder, ruleSystem), name + QStringLiteral(".chr"));
}

QString picturePath(const QString& appFolder, const QString& ruleSystem, const QString& name)
{
    return plat::path(folderPath(appFolder, ruleSystem), name + QStringLiteral(".jpg"));
}

} // namespace gurpscharacterfile
