#include "sheets/SheetRecord.h"
#include "platform/Numbers.h"

namespace sheetrecord {

int wholeOr0(const QString& text)
{
    int v = 0;
    return plat::TryStrToInt(text, v) ? v : 0;
}

const QStringList& characterMarkers()
{
    static const QStringList m{QStringLiteral("##PHYSICAL_DESCRIPTION##"), QStringLiteral("##COMBAT_DESCRIPTION##"),
                               QStringLiteral("##CULTURE_DESCRIPTION##"), QStringLiteral("##POSSESSIONS_DESCRIPTION##"),
                               QStringLiteral("##HISTORY_DESCRIPTION##")};
    return m;
}

const QStringList& creatureMarkers()
{
    static const QStringList m{QStringLiteral("##PHYSICAL_DESCRIPTION##"), QStringLiteral("##COMBAT_DESCRIPTION##"),
                               QStringLiteral("##CULTURE_DESCRIPTION##"),
                               QStringLiteral("##HABITAT&SOCIETY_DESCRIPTION##"),
                               QStringLiteral("##ECOLOGY_DESCRIPTION##")};
    return m;
}

bool Layout::load(const QString& path, QStringList& lines, QList<QStringList>& sections, QString* error) const
{
    const RecordLines file = FixedLayout::read(path);
    if (!file.ok()) {
        if (error) *error = file.error();
        return false;
    }
    Sectioned s = split(file.lines().lines());
    lines = std::move(s.fixed);
    sections = std::move(s.sections);
    return true;
}

QString rowNumber(int r)
{
    return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
}

SpellLevelFamilies spellLevels(const char* const (&names)[11][2], int levelOne, int rowsPerLevel, int immortalFirst,
                               int immortalRows)
{
    SpellLevelFamilies out{};
    for (int level = 1; level <= 10; ++level)
        out[level - 1] = RowFamily{levelOne + 2 * rowsPerLevel * (level - 1), rowsPerLevel, 2,
                                   {names[level - 1][0], names[level - 1][1]}, 1};
    out[10] = RowFamily{immortalFirst, immortalRows, 2, {names[10][0], names[10][1]}, 1};
    return out;
}

QString RowFamily::prefix(int field) const
{
    return field >= 0 && field < int(fields.size()) && fields[field] ? QLatin1String(fields[field]) : QString();
}

QString RowFamily::controlName(int r, int field) const
{
    const QString p = prefix(field);
    return p.isEmpty() ? QString() : p + rowNumber(r);
}

} // namespace sheetrecord
