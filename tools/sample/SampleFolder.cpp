/*
 * Writes sample files under a root folder without touching anything already there. Every relative
 * path written, or found present, is recorded in a manifest kept in the root, and later runs skip
 * each recorded path. The constructor loads that manifest, and folder, bytes, text and picture
 * each ask wanted before writing. saveManifest must be called at the end to keep the record.
 */
#include "Sample.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

// The root gets a trailing slash so relative paths can be appended directly.
SampleFolder::SampleFolder(const QString& root) : m_root(QDir(root).absolutePath() + QLatin1Char('/'))
{
    for (const QString& line : plat::readLines(m_root + ManifestName()))
        if (!line.isEmpty()) m_added.insert(line);
}

QString SampleFolder::ManifestName()
{
    return QStringLiteral("Sample files added.txt");
}

bool SampleFolder::wanted(const QString& rel) const
{
    if (m_added.contains(rel)) return false;
    // Already there (from a run before the list was kept, or the user's own):
    // it counts as added and is left as it is.
    if (QFileInfo::exists(m_root + rel)) {
        m_added.insert(rel);
        return false;
    }
    return true;
}

void SampleFolder::folder(const QString& rel) const
{
    // Folder entries always end in a slash, which tells them apart from files in the manifest.
    const QString entry = rel.endsWith(QLatin1Char('/')) ? rel : rel + QLatin1Char('/');
    if (!wanted(entry)) return;
    if (QDir().mkpath(m_root + rel)) m_added.insert(entry);
}

void SampleFolder::bytes(const QString& rel, const QByteArray& data) const
{
    if (!wanted(rel)) return;
    const QString p = m_root + rel;
    QDir().mkpath(QFileInfo(p).path());
    if (plat::writeBytes(p, data)) {
        m_added.insert(rel);
        ++m_written;
    }
}

void SampleFolder::text(const QString& rel, const QStringList& lines) const
{
    bytes(rel, plat::encodeLines(lines));
}

void SampleFolder::picture(const QString& rel, const QImage& image) const
{
    if (!wanted(rel)) return;
    const QString p = m_root + rel;
    QDir().mkpath(QFileInfo(p).path());
    const bool jpeg = rel.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    // Encoded in memory, then written as every file is: whole or not at all.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Saves as JPEG at quality 90; any other extension is saved as BMP with the default quality.
    if (image.save(&buffer, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1) && plat::writeBytes(p, encoded)) {
        m_added.insert(rel);
        ++m_written;
    }
}

bool SampleFolder::saveManifest() const
{
    // Sorted so the manifest's order is stable between runs.
    QStringList lines(m_added.begin(), m_added.end());
    std::sort(lines.begin(), lines.end());
    return plat::writeLines(m_root + ManifestName(), lines);
}
