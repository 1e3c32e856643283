#pragma once
// File and folder operations. Every path is resolved ignoring letter case
// (Paths.h) before it is used.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace plat {

// The outcome of a file operation: done, or failed with the system's reason
// ("No space left on device", "Permission denied" ...), which every message
// about the failure carries so that a full disk and a locked file are told
// apart. Converts to true when done, so a caller that only asks whether it
// worked reads it as a bool.
class FileResult {
public:
    FileResult() = default;  // done
    static FileResult failed(const QString& reason);
    // The reason of the system's error code (errno).
    static FileResult failedWith(int errorCode);
    bool ok() const { return !m_failed; }
    operator bool() const { return ok(); }
    // Empty when done.
    const QString& reason() const { return m_reason; }
    // " (<reason>)" to close a message about the failure; empty when done.
    QString reasonNote() const;

private:
    bool m_failed = false;
    QString m_reason;
};

// The reason given when a folder stands where a file is to be written.
QString folderInTheWayReason();

bool fileExists(const QString& path);    // an ordinary file
bool folderExists(const QString& path);  // a folder
// Creates one folder whose parent exists; true when it exists afterwards.
bool createFolder(const QString& path);
// Creates a folder and any missing parents.
bool createFolders(const QString& path);
FileResult deleteFile(const QString& path);
// Removes a folder only when it holds nothing.
bool removeEmptyFolder(const QString& path);
// Removes a folder with everything in it.
bool removeFolderTree(const QString& path);
// True when the folder holds no file at any depth (sub-folders may remain).
bool folderHasNoFiles(const QString& path);
// Copies a file, replacing the target when replace is set. The copy is done
// only when every byte was written: otherwise the target is as it was (or
// absent) and the source untouched. The copy keeps the source's time.
FileResult copyFile(const QString& from, const QString& to, bool replace = true);
// Renames or moves a file. When both paths resolve to the same file (a change
// of letter case only) the file is renamed in place and never deleted.
// Fails when the target is another existing file.
FileResult renameFile(const QString& from, const QString& to);
// Moves a folder with its contents into destFolder (keeping its name). When
// destFolder already holds a folder of that name the two are merged: each
// file replaces a same-named one in one step, so a move that fails leaves
// both files.
bool moveFolderInto(const QString& folder, const QString& destFolder);
// The file's modification time; invalid when it does not exist.
QDateTime fileTime(const QString& path);
// The whole file as bytes; empty when missing.
QByteArray readBytes(const QString& path);
// Writes bytes atomically (the old file stays whole on failure).
FileResult writeBytes(const QString& path, const QByteArray& bytes);

// File names in a folder matching a mask ("*.skl", letter case ignored),
// sorted alphabetically without regard to letter case; hidden files are
// left out. The names are plain file names, not paths.
QStringList listFiles(const QString& folder, const QString& mask = QStringLiteral("*"));
// Sub-folder names of a folder, sorted the same way, hidden ones left out.
QStringList listFolders(const QString& folder);
// The names of the files of a folder that end in `ext` (".equ", letter case
// ignored), with that extension removed and then sorted without regard to
// letter case: "Rope" comes before "Rope Ladder", although "Rope Ladder.equ"
// comes before "Rope.equ". Only the last extension goes: "Harvest.mon
// Wraith.mon" gives "Harvest.mon Wraith".
QStringList listNames(const QString& folder, const QString& ext);
// Sorts names alphabetically without regard to letter case (stable).
void sortNames(QStringList& names);
// True when name matches a mask with '*' and '?' (letter case ignored).
bool matchesMask(const QString& name, const QString& mask);

} // namespace plat
