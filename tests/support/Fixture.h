#pragma once
// A program folder in a temporary directory for one test, with helpers to
// lay out data files and read back what the program wrote.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ProgramFolder {
public:
    ProgramFolder();
    // The folder with a trailing '/'.
    QString root() const;
    // The absolute path of a relative one ('\' or '/').
    QString file(const QString& rel) const;
    // Writes lines (CR LF) to a relative path, creating folders.
    void write(const QString& rel, const QStringList& lines) const;
    void writeBytes(const QString& rel, const QByteArray& bytes) const;
    void mkdir(const QString& rel) const;
    QStringList read(const QString& rel) const;
    QByteArray bytes(const QString& rel) const;
    bool exists(const QString& rel) const;
    // Copies a folder of tests/fixtures into the program folder.
    void copyFixture(const QString& name) const;
    // Everything below the folder: each file's relative path with its bytes,
    // each folder's relative path ending in '/' with no bytes. Two equal
    // snapshots mean nothing on disk changed.
    QMap<QString, QByteArray> snapshot() const;

private:
    QTemporaryDir m_dir;
};
