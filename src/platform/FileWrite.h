#pragma once
// Writing a whole file so that a failure never leaves it empty or cut: the
// bytes go into a file beside the target that has no name while it is
// written (where the file system has no such files, one under a hidden side
// name, ".<name>.<8 of a-z, 0-9>"), every write's count, the sync to the disk
// and the close are checked, and only then does that file take the target's
// name in one step (an unnamed one takes its side name just before). A write
// the system refuses part way ("No space left on device", "File too large")
// leaves the old file byte-identical, or no file where there was none, and
// says why. A save killed part way (a crash, a power cut) leaves the file
// whole, old or new; whatever it left beside the file under a side name, the
// next save of that file removes.
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace plat {

// Writes bytes to a path already resolved (Paths.h). The file keeps the
// permissions of the one it replaces; it takes `modified` as its
// modification time when that is valid (a copy keeps its source's), else the
// time of the write. The fault seam (FileFaults) is asked first; what
// interrupted saves of the file left beside it is removed before the write.
FileResult writeWhole(const QString& resolvedPath, const QByteArray& bytes, const QDateTime& modified = {});

// Replaces a file so that the replacement can be taken back, for a save of
// two files as one (a record and its picture): when the second cannot be
// written, the first is put back as it was. The old file is kept aside under
// a second, hidden name of the same file (a side name, which no save of this
// run removes while it is kept), so keeping it needs no room on a full disk,
// until the replacement is undone or this object goes.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes the bytes as writeBytes does, keeping the old file aside.
    FileResult write(const QString& path, const QByteArray& bytes);
    // Puts the old file back, or removes the new one where there was none.
    // Does nothing when nothing was written. When the system refuses to put
    // it back, the old file stays under its second name (leftAside) for the
    // user to restore, and is never removed.
    FileResult undo();
    // Where the old file stays after an undo the system refused: a hidden
    // name of its own, ".<name>.old-<8 of a-z, 0-9>", which no save removes
    // (or its side name, where the system would not give it that one); empty
    // when it was put back, or when it could not be kept under a second name.
    QString leftAside() const { return m_leftAside; }
    // "The file "<target>" could not be put back as it was: <reason>." and,
    // when the old file stays under its second name, " Its old content is
    // kept in "<second name>"."
    QString undoFailure(const FileResult& undone) const;

private:
    void dropKept();
    QString m_path;       // the resolved target, once written
    QString m_kept;       // the old file's second name; empty when none
    QString m_leftAside;  // the second name an undo that failed left the old file under
    QByteArray m_oldBytes;  // the old bytes where no second name could be made
    bool m_hadOld = false;
    bool m_written = false;
};

} // namespace plat
