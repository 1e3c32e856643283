#pragma once
// The group file Data/<system>/Groups/<group>.grp: one block of three lines
// per member (kind, name, race or creature type), no header, no count; and
// the group notes file <group>.txt beside it.
#include "game/GameRecords.h"
#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct GroupFileMember {
    QString Kind;
    QString Name;
    QString Race;
    bool operator==(const GroupFileMember&) const = default;
};

namespace groupfile {

QString groupsFolder(const QString& appFolder, const QString& ruleSystem);
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& groupName);
QString notesPath(const QString& appFolder, const QString& ruleSystem, const QString& groupName);

// The member blocks of a group file's lines. A last block that is short
// reads its missing lines as empty; trailing blocks whose lines are all
// empty (blank lines at the end of the file) are no members.
QVector<GroupFileMember> parse(const QStringList& lines);
QVector<GroupFileMember> read(const QString& path);

// The blocks of a group file, and the block the end of the file cuts short:
// a last block with fewer than three lines that are not all blank.
struct Blocks {
    QVector<GroupFileMember> members;  // as parse() gives them, a short block included
    int shortBlock = 0;      // its number, from 1; 0 when every block is whole
    int shortBlockLine = 0;  // the first line of that block, from 1
    int firstMissingLine = 0;  // the first line of that block the file lacks
};
Blocks parseBlocks(const QStringList& lines);
// The refusal of a file whose last block is short, naming the file and its
// first missing line ("<path>, line <n>: the file ends inside member block
// ..."); empty when every block is whole.
QString shortBlockError(const Blocks& blocks, const QString& path);
// The member names (second line of each block), in file order.
QStringList memberNames(const QString& path);

// The lines of a group file for these members.
QStringList format(const GroupMembers& members);
// Writes the group file; false when it could not be written.
plat::FileResult write(const QString& path, const GroupMembers& members);

// Notes: the file's lines; empty when there are none.
QStringList readNotes(const QString& path);
plat::FileResult writeNotes(const QString& path, const QStringList& lines);

} // namespace groupfile

// Saves the group file of a group, asking before it replaces an existing one,
// and says whether it was saved. True when the file was written.
bool SaveGroup(const QString& appFolder, const QString& ruleSystem, const Group& group);
