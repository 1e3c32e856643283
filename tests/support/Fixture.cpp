/*
 * Gives each test its own program folder inside a QTemporaryDir and resolves relative paths
 * against it through plat::normalized. Every read and write helper goes through file(), and the
 * writers create any missing parent folders first. copyFixture lays a fixture folder over the
 * program folder, replacing files that share a relative path. snapshot records every entry below
 * the root, so two snapshots can be compared to tell whether anything on disk changed.
 */
#include "support/Fixture.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ProgramFolder::ProgramFolder() = default;

QString ProgramFolder::root() const
{
    // The trailing '/' lets file() append a relative path directly, with no separator check.
    return m_dir.path() + QLatin1Char('/');
}

QString ProgramFolder::file(const QString& rel) const
{
    return root() + plat::normalized(rel);
}

void ProgramFolder::write(const QString& rel, const QStringList& lines) const
{
    writeBytes(rel, plat::encodeLines(lines));
}

void ProgramFolder::writeBytes(const QString& rel, const QByteArray& bytes) const
{
    const QString p = file(rel);
    // QFile::open creates no folders, so the parent path is made first.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void ProgramFolder::mkdir(const QString& rel) const
{
    QDir().mkpath(file(rel));
}

QStringList ProgramFolder::read(const QString& rel) const
{
    return plat::readLines(file(rel));
}

QByteArray ProgramFolder::bytes(const QString& rel) const
{
    return plat::readBytes(file(rel));
}

bool ProgramFolder::exists(const QString& rel) const
{
    return QFileInfo::exists(file(rel));
}

void ProgramFolder::copyFixture(const QString& name) const
{
#ifdef ORVANE_FIXTURES
    // With ORVANE_FIXTURES defined the name is taken below that folder; without it, the name
    // itself is the source path.
    const QString src = QStringLiteral(ORVANE_FIXTURES) + QLatin1Char('/') + name;
#else
    const QString src = name;
#endif
    // Only files are listed, hidden ones included, so an empty folder of the fixture is not
    // recreated here.
    QDirIterator it(src, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = QDir(src).relativeFilePath(from);
        QDir().mkpath(QFileInfo(file(rel)).path());
        // QFile::copy refuses to overwrite an existing file, so any file already at that path is
        // removed first.
        QFile::remove(file(rel));
        QFile::copy(from, file(rel));
    }
}

QMap<QString, QByteArray> ProgramFolder::snapshot() const
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(root()).relativeFilePath(p);
        // A folder is stored as its path plus '/' with empty bytes, so an empty folder appears in
        // the snapshot and cannot be mistaken for an empty file of the same name.
        if (it.fileInfo().isDir()) out.insert(rel + QLatin1Char('/'), QByteArray());
        else out.insert(rel, plat::readBytes(p));
    }
    return out;
}
