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

const std::array<QString, SectionCount>& markers()
{
    static const std::array<QString, SectionCount> m{
        QStringLiteral("##PHYSICAL_DESCRIPTION##"), QStringLiteral("##COMBAT_DESCRIPTION##"),
        QStringLiteral("##CULTURE_DESCRIPTION##"), QStringLiteral("##POSSESSIONS_DESCRIPTION##"),
        QStringLiteral("##HISTORY_DESCRIPTION##")};
    return m;
}

LineKind kindOf(int line)
{
    for (const Family f : {Family::Armor, Family::Weapons, Family::Other}) {
        const RowFamily& fam = family(f);
        if (line >= fam.first && line < fam.first + fam.rows * fam.lines && (line - fam.first) % fam.lines == 0)
            return LineKind::Mark;
    }
    for (const Family f : {Family::CarriedCoins, Family::UncarriedCoins}) {
        const RowFamily& fam = family(f);
        if (line >= fam.first && line < fam.first + fam.rows * fam.lines && (line - fam.first) % fam.lines == 1)
            return LineKind::Count;
    }
    return LineKind::Text;
}

int GURPSCharacter::count(int n) const
{
    int v = 0;
    return plat::TryStrToInt(lines[n - 1], v) ? v : 0;
}

bool parse(const RecordLines& source, GURPSCharacter& out, QString* error)
{
    RecordLines file = source;
    // A file cut short is refused whole: the lines past its end would be
    // shown empty and saved so.
    if (!kLayout.holds(file)) {
        if (error) *error = file.error();
        return false;
    }
    GURPSCharacter c;
    for (int n = 1; n <= FixedLines; ++n) {
        switch (kindOf(n)) {
        case LineKind::Text:
            c.setLine(n, file.text(n));
            break;
        case LineKind::Mark:
            c.setMark(n, file.text(n) == QLatin1String("X"));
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
    // Line 989 opens the first section whatever it holds; each later marker
    // closes the section before it.
    const QStringList& all = file.lines().lines();
    int i = FixedLines + 1;  // index of the line after the first marker
    for (int s = 0; s < SectionCount; ++s) {
        const bool last = s == SectionCount - 1;
        while (i < all.size()) {
            const QString& l = all.at(i++);
            if (!last && l == markers()[s + 1]) break;
            c.sections[s] << l;
        }
    }
    out = std::move(c);
    return true;
}

bool read(const QString& path, GURPSCharacter& out, QString* error)
{
    return parse(RecordLines::read(path), out, error);
}

QStringList format(const GURPSCharacter& c)
{
    QStringList out;
    out.reserve(FixedLines + SectionCount + 64);
    for (const QString& l : c.lines) out << l;
    for (int s = 0; s < SectionCount; ++s) {
        out << markers()[s];
        out << c.sections[s];
    }
    return out;
}

int sectionHoldingMarker(const GURPSCharacter& c)
{
    for (int s = 0; s < SectionCount; ++s)
        for (const QString& l : c.sections[s])
            for (const QString& m : markers())
                if (l == m) return s;
    return -1;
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
