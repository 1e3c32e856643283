/*
 * Builds the shared pieces of the record layouts: the marker lists, loading a file split into
 * fixed lines and sections, the control names of row families, and numbered spell blocks whose row
 * families point into names the blocks own.
 */
#include "sheets/SheetRecord.h"
#include "platform/Numbers.h"

namespace sheetrecord {

int wholeOr0(const QString& text)
{
    int v = 0;
    // The result of TryStrToInt decides, so a failed parse gives 0 whatever v holds: "12" gives
    // 12, "abc" gives 0.
    return plat::TryStrToInt(text, v) ? v : 0;
}

const QStringList& characterMarkers()
{
    // Built on the first call and kept; both lists hold five markers and share the first three.
    static const QStringList m{QLatin1String(kFirstMarker), QStringLiteral("##COMBAT_DESCRIPTION##"),
                               QStringLiteral("##CULTURE_DESCRIPTION##"), QStringLiteral("##POSSESSIONS_DESCRIPTION##"),
                               QStringLiteral("##HISTORY_DESCRIPTION##")};
    return m;
}

const QStringList& creatureMarkers()
{
    static const QStringList m{QLatin1String(kFirstMarker), QStringLiteral("##COMBAT_DESCRIPTION##"),
                               QStringLiteral("##CULTURE_DESCRIPTION##"),
                               QStringLiteral("##HABITAT&SOCIETY_DESCRIPTION##"),
                               QStringLiteral("##ECOLOGY_DESCRIPTION##")};
    return m;
}

bool Layout::load(const QString& path, QStringList& lines, QList<QStringList>& sections, QString* error) const
{
    const RecordLines file = FixedLayout::read(path);
    if (!file.ok()) {
        // On failure `lines` and `sections` are left untouched.
        if (error) *error = file.error();
        return false;
    }
    Sectioned s = split(file.lines().lines());
    lines = std::move(s.fixed);
    sections = std::move(s.sections);
    return true;
}

SpellBlocks::SpellBlocks(int count, const char* sheet, const char* block, int first, int stride, int rows)
{
    m_names.reserve(std::size_t(2 * count));
    for (int k = 1; k <= count; ++k)
        for (const char* kind : {"edt", "cmb"})
            m_names.push_back(QByteArray(kind) + sheet + QByteArray::number(k) + block);
    m_blocks.reserve(std::size_t(count));
    for (int k = 1; k <= count; ++k) {
        const char* edit = m_names.at(std::size_t(2 * (k - 1))).constData();
        const char* spell = m_names.at(std::size_t(2 * (k - 1) + 1)).constData();
        m_blocks.push_back(RowFamily{first + stride * (k - 1), rows, 2, {edit, spell}, 1});
    }
}

QString rowNumber(int r)
{
    return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
}

const RowFamily* familyOfHandle(const QList<RowFamily>& families, const QString& handleName, int* row)
{
    // The last two characters give the row, so a name ending "07" gives 7; text that is not a
    // number gives 0 and matches no family.
    const int r = handleName.right(2).toInt();
    for (const RowFamily& f : families)
        if (r >= 1 && r <= f.rows && handleName == f.controlName(r, f.handle)) {
            if (row) *row = r;
            return &f;
        }
    return nullptr;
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
