/*
 * Reads and writes a group's member file and its notes file in the rule system's Groups data
 * folder, and saves a group from the menu. parseBlocks splits the lines into member blocks of
 * three lines each and records where the file ends partway through a block. shortBlockError turns
 * that record into a message naming the file and line. parse, read and memberNames keep only the
 * members. format and write go the other way, three lines per member in member order, so a written
 * file parses back to the same kind, name and race. SaveGroup checks the name, asks before
 * replacing a file, writes it and reports the outcome.
 */
#include "game/GroupFile.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>

namespace groupfile {

QString groupsFolder(const QString& appFolder, const QString& ruleSystem)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Groups"));
}

QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& groupName)
{
    return plat::path(groupsFolder(appFolder, ruleSystem), groupName + QStringLiteral(".grp"));
}

QString notesPath(const QString& appFolder, const QString& ruleSystem, const QString& groupName)
{
    return plat::path(groupsFolder(appFolder, ruleSystem), groupName + QStringLiteral(".txt"));
}

Blocks parseBlocks(const QStringList& lines)
{
    // Lines past the end read as empty, so the last block of a short file still yields a member
    // whose missing fields are empty strings.
    const plat::TextLines text(lines);
    Blocks out;
    // The index steps by three: a 7-line file gives blocks at 0, 3 and 6, and the third block has
    // only one real line. An empty file gives no blocks, so the check below never calls last() on
    // an empty list.
    for (int i = 0; i < text.count(); i += 3)
        out.members << GroupFileMember{text.line(i), text.line(i + 1), text.line(i + 2)};
    auto blank = [](const GroupFileMember& m) { return m.Kind.isEmpty() && m.Name.isEmpty() && m.Race.isEmpty(); };
    // The last block is short when the file ends inside it; a short block of
    // blank lines is the file's trailing blank lines, not a member.
    if (text.count() % 3 != 0 && !blank(out.members.last())) {
        // Worked example: 7 lines give 3 blocks, so shortBlock is 3, shortBlockLine is 3*(3-1)+1 =
        // 7 and firstMissingLine is 8. The test runs before the trailing blank blocks are dropped,
        // so a short block made only of blank lines counts as trailing blank lines, not as a cut
        // file.
        out.shortBlock = int(out.members.size());
        out.shortBlockLine = 3 * (out.shortBlock - 1) + 1;
        out.firstMissingLine = text.count() + 1;
    }
    while (!out.members.isEmpty() && blank(out.members.last())) out.members.removeLast();
    return out;
}

QString shortBlockError(const Blocks& blocks, const QString& path)
{
    // A shortBlock of 0 means every block is whole.
    if (blocks.shortBlock <= 0) return QString();
    return plat::lineError(path, blocks.firstMissingLine,
                           QStringLiteral("the file ends inside member block %1 (lines %2 to %3); every member "
                                          "takes three lines")
                               .arg(blocks.shortBlock)
                               .arg(blocks.shortBlockLine)
                               .arg(blocks.shortBlockLine + 2));
}

QVector<GroupFileMember> parse(const QStringList& lines)
{
    // The short-block record is discarded here, so a cut file still yields a member. Callers that
    // must refuse cut files use parseBlocks instead.
    return parseBlocks(lines).members;
}

QVector<GroupFileMember> read(const QString& path)
{
    return parse(plat::readLines(path));
}

QStringList memberNames(const QString& path)
{
    QStringList names;
    // Names come in file order, including empty names from blank middle blocks.
    for (const GroupFileMember& m : read(path)) names << m.Name;
    return names;
}

QStringList format(const GroupMembers& members)
{
    QStringList lines;
    // The order kind, name, race matches what parseBlocks reads back.
    for (const GroupMember& m : members) lines << m.Kind << m.Name << m.Race;
    return lines;
}

plat::FileResult write(const QString& path, const GroupMembers& members)
{
    return plat::writeLines(path, format(members));
}

QStringList readNotes(const QString& path)
{
    return plat::readLines(path);
}

plat::FileResult writeNotes(const QString& path, const QStringList& lines)
{
    return plat::writeLines(path, lines);
}

} // namespace groupfile

bool SaveGroup(const QString& appFolder, const QString& ruleSystem, const Group& group)
{
    // The name becomes a file name, so a name that isSafeComponent rejects is refused before any
    // path is built.
    if (!plat::isSafeComponent(group.Name)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("The group \"%1\" cannot be saved under this name.").arg(group.Name));
        return false;
    }
    const QString file = groupfile::filePath(appFolder, ruleSystem, group.Name);
    // If the user declines to overwrite, the function returns false without showing a message.
    if (plat::fileExists(file)
        && !plat::AskYesNo(QStringLiteral("WARNING"),
                           QStringLiteral("A group with the same name already exists. "
                                          "Do you wish to overwrite it?")))
        return false;
    if (const plat::FileResult written = groupfile::write(file, group.Members); !written) {
        // The write result's reasonNote is placed directly after the native-separator path.
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The group could not be saved to %1%2.")
                                                       .arg(QDir::toNativeSeparators(file), written.reasonNote()));
        return false;
    }
    // Success is reported only after the write result tested true.
    plat::ShowMessage(QStringLiteral("SUCCESS"), QStringLiteral("The group has been saved."));
    return true;
}
