#include "Sample.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SampleFolder::SampleFolder(const QString& root) : m_root(QDir(root).absolutePath() + QLatin1Char('/')) {}

void SampleFolder::folder(const QString& rel) const
{
    QDir().mkpath(m_root + rel);
}

void SampleFolder::bytes(const QString& rel, const QByteArray& data) const
{
    const QString p = m_root + rel;
    if (QFileInfo::exists(p)) return;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(data);
        ++m_written;
    }
}

void SampleFolder::text(const QString& rel, const QStringList& lines) const
{
    bytes(rel, plat::encodeLines(lines));
}

void SampleFolder::picture(const QString& rel, const QImage& image) const
{
    const QString p = m_root + rel;
    if (QFileInfo::exists(p)) return;
    QDir().mkpath(QFileInfo(p).path());
    const bool jpeg = rel.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    if (image.save(p, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1)) ++m_written;
}
