#pragma once
// A seam in the file layer for tests: makes writes, copies, renames and
// deletes fail as a full disk or a file held open by another program would,
// where file permissions cannot (the superuser ignores them). While one is
// alive, every operation of FileSystem.h consults it; without one nothing
// changes.
#include <QList>
#include <QString>
#include <cerrno>
#include <QStringList>

namespace plat {

class FileFaults {
public:
    FileFaults();
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    // The disk has room for only `bytesLeft` more bytes: a write that needs
    // more stops short there and fails with the system's "no space" reason.
    void diskFull(qint64 bytesLeft = 0);
    // Room without limit again.
    void diskHasRoom();
    // The file is held by another program: writing, replacing, renaming and
    // deleting it fail (reading it still works), and so does moving a folder
    // that holds it. They fail with the system's reason for `errorCode`
    // (errno): "Permission denied" by default, EPERM for a file the system
    // will not let anyone change.
    void lock(const QString& path, int errorCode = EACCES);
    void unlock(const QString& path);

    // The paths written so far (whole writes and copy targets), resolved.
    QStringList written;

    // The seam in force, or none.
    static FileFaults* active();
    // How many of `wanted` bytes fit on the disk; a write that fits takes
    // them from the room left.
    qint64 take(qint64 wanted);
    // True when the resolved path is a locked file or a folder holding one.
    bool blocks(const QString& resolvedPath) const { return blockingError(resolvedPath) != 0; }
    // The error code a locked file (or a folder holding one) fails with; 0
    // when the path is not locked.
    int blockingError(const QString& resolvedPath) const;

private:
    struct Locked {
        QString path;
        int errorCode;
    };
    qint64 m_room = -1;  // bytes left; -1 without limit
    QList<Locked> m_locked;
    FileFaults* m_previous = nullptr;
};

} // namespace plat
