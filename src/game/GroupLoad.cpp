/*
 * Loads a saved group. The group file gives each member's kind, name and race, and fillMember
 * rebuilds each member from its character or creature record file. loadGroupFile refuses a group
 * file that is missing or cut short, and stops at the first record that fails to convert; in those
 * cases ok stays false. A record that is missing or not whole only adds a message to missing, and
 * its member is kept unfilled.
 */
#include "game/GroupLoad.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "game/GroupFile.h"
#include "game/MemberFill.h"

#include <QDir>

bool fillMember(GroupMember& m, const QString& appFolder, const QString& ruleSystem, QStringList& missing,
                QString& error)
{
    const bool character = m.isCharacter();
    const QString kind = character ? QStringLiteral("character") : QStringLiteral("creature");
    // Characters are found by their own name and creatures by their race, the same choice that
    // recordPath makes.
    const QString& name = character ? m.Name : m.Race;
    // A name that is not one path component names no file.
    const QString path = memberfill::recordPath(appFolder, ruleSystem, m);
    // An empty path means the name is not one usable path component, and it is reported the same
    // way as a missing file.
    if (path.isEmpty() || !plat::fileExists(path)) {
        missing << memberfill::cannotLoadMessage(character, name, QStringLiteral("Such %1 does not exist").arg(kind));
    } else {
        QString problem;
        // The GURPS layouts are used only when the rule system is exactly "GURPS", a
        // case-sensitive match.
        switch (memberfill::fillFromRecord(m, path, ruleSystem == QLatin1String("GURPS"), problem)) {
        case memberfill::Fill::Done:
            break;
        case memberfill::Fill::NotWhole:
            // A file whose fixed part is not whole fills nothing, as a missing one.
            missing << memberfill::cannotLoadMessage(character, name, problem);
            break;
        case memberfill::Fill::Refused:
            // A refused record returns before resetPlayState, and the caller drops the member.
            error = problem;
            return false;
        }
    }
    // Unfilled members reach this point too, so every member added to the group starts with
    // cleared map and round state.
    memberfill::resetPlayState(m);
    return true;
}

GroupLoadResult loadGroupFile(const QString& appFolder, const QString& ruleSystem, const QString& groupName)
{
    GroupLoadResult out;
    // The group is created before any check, so even a failed result carries a group with the
    // requested name.
    out.group = newGroup(groupName);
    const QString path = plat::isSafeComponent(groupName) ? groupfile::filePath(appFolder, ruleSystem, groupName)
                                                           : QString();
    if (path.isEmpty() || !plat::fileExists(path)) {
        out.error = QStringLiteral("Cannot load group \"%1\". The group file %2 does not exist.")
                        .arg(groupName, QDir::toNativeSeparators(path));
        return out;
    }
    // parseBlocks is used rather than parse so that a cut-off file can be detected and refused.
    const groupfile::Blocks blocks = groupfile::parseBlocks(plat::readLines(path));
    if (blocks.shortBlock > 0) {
        // The file ends inside a member's three lines: it was cut short, and a
        // member made of what is left would not be the one saved.
        out.error = QStringLiteral("Cannot load group \"%1\": %2.").arg(groupName, groupfile::shortBlockError(blocks, path));
        return out;
    }
    for (const GroupFileMember& entry : blocks.members) {
        GroupMember m;
        m.Kind = entry.Kind;
        m.Name = entry.Name;
        m.Race = entry.Race;
        QString error;
        if (!fillMember(m, appFolder, ruleSystem, out.missing, error)) {
            out.error = QStringLiteral("Cannot load group \"%1\": %2.").arg(groupName, error);
            return out;
        }
        // A member is appended only after it fills. After an error, the result holds the members
        // read so far, but ok stays false.
        out.group.Members << m;
    }
    out.ok = true;
    return out;
}
