// The group window's commands on the whole group: rename, disband, save the
// group file and keep its notes.
#include "play/Form_Group.h"
#include "game/CurrentGame.h"
#include "game/GroupFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "play/Form_GroupNotes.h"
#include "play/GroupRules.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"

#include <QDir>

namespace {

// Shown both when NameValidity fails and when a non-blank name is not a safe path component.
const QString kInvalidName =
    QStringLiteral("Group name must not contain the following characters: \\ / : * ? \" < > | .");

// Renames one file of a group (group file or notes) without replacing another
// file; says why when it cannot.
void renameGroupFile(const QString& from, const QString& to)
{
    // A missing source is skipped without a message, as for a group with no notes file.
    if (!plat::fileExists(from)) return;
    // The result tests true on success. On failure, reasonNote adds its reason text to the
    // message, and both paths are shown with the platform's separators.
    const plat::FileResult renamed = plat::renameFile(from, to);
    if (renamed) return;
    plat::ShowMessage(QStringLiteral("ERROR"),
                      QStringLiteral("The file %1 keeps its name: %2 already exists or cannot be written%3.")
                          .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), renamed.reasonNote()));
}

} // namespace

bool TfrmGroup::NameValidity(const QString& name)
{
    return grouprules::NameValidity(name);
}

void TfrmGroup::spdRenameGroupClick()
{
    // The input box starts on the current name.
    const QString old = group().Name;
    QString name = old;
    if (!plat::InputQuery(QStringLiteral("NEW GROUP"), QStringLiteral("Please specify a new name for the new group:"),
                          name))
        return;
    // A blank name passes this test and is caught by the next check, so it gets the "must be
    // inserted" message instead.
    if (!NameValidity(name) || (!name.trimmed().isEmpty() && !plat::isSafeComponent(name))) {
        plat::ShowMessage(QStringLiteral("ERROR"), kInvalidName);
        return;
    }
    // A group's name is its file name: it cannot be empty.
    if (name.trimmed().isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Group name must be inserted."));
        return;
    }
    // The unchanged name, and the name of another loaded group in any letter
    // case (their files would be one file), are refused.
    bool taken = name == old;
    const Groups& groups = Host->game().LoadedGroups;
    for (int k = 0; k < groups.size(); ++k)
        if (k != GroupIndex && groups.at(k).Name.compare(name, Qt::CaseInsensitive) == 0) taken = true;
    if (taken) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("A group with same name is already loaded."));
        return;
    }

    // From here the change is applied everywhere: the record, the window title, the host's group
    // list, the maps and then the files.
    Group& g = group();
    g.Name = name;
    setWindowTitle(QStringLiteral("GROUP - ") + name);
    // The list entry is removed and added again, not edited, and is then selected by its new text.
    Host->deleteGroupListItem(old);
    Host->addGroupListItem(name);
    Host->setGroupListText(name);

    // The maps list the group as its name and "?"; a member on a location map
    // as the group's name, "?" and its own name.
    if (WorldMapView* map = groupWorldMap()) {
        // The mark at the group's square is looked up by its old key and given the new key.
        map->RenameGroup(old + QLatin1Char('?'), name + QLatin1Char('?'), g.X, g.Y);
        const int column = grouprules::firstShown(g.X, 12);
        const int row = grouprules::firstShown(g.Y, 6);
        map->Draw(column, row);
        map->SetScroll(column, row);
    }
    // For each member standing on an open location map, the mark at that member's square is
    // renamed.
    for (LocationMapView* map : Host->locationMaps())
        for (const GroupMember& m : g.Members)
            if (m.LocationName == map->LocationName())
                map->RenameGroup(old + QLatin1Char('?'), name + QLatin1Char('?'), m.X, m.Y);

    // Files are renamed only when the old name is a safe path component. A failed rename keeps the
    // new name in memory and only reports the file.
    if (plat::isSafeComponent(old)) {
        renameGroupFile(groupfile::filePath(AppFolder, RuleSystem, old),
                        groupfile::filePath(AppFolder, RuleSystem, name));
        renameGroupFile(groupfile::notesPath(AppFolder, RuleSystem, old),
                        groupfile::notesPath(AppFolder, RuleSystem, name));
    }
}

void TfrmGroup::spdGroupDisbandClick()
{
    if (!plat::AskYesNo(QStringLiteral("WARNING"),
                        QStringLiteral("Disbanding the group will not delete the group if it has been saved, but the "
                                       "group will be removed from the group list and eventually from the world map. "
                                       "Group members will be removed from location maps. Are you sure you really "
                                       "want to disband the group?")))
        return;
    // A copy, because the group is removed from LoadedGroups below while its name, square and
    // members are still needed.
    const Group g = group();
    while (Host->groupListItems().contains(g.Name)) Host->deleteGroupListItem(g.Name);
    Host->setGroupListText(QString());

    if (WorldMapView* map = groupWorldMap()) {
        // An empty new key removes the group's mark. The map is redrawn at its current scroll, so
        // the view does not move.
        map->RenameGroup(g.Name + QLatin1Char('?'), QString(), g.X, g.Y);
        map->Draw(map->ScrollColumn(), map->ScrollRow());
    }
    for (LocationMapView* map : Host->locationMaps()) {
        bool touched = false;
        for (const GroupMember& m : g.Members)
            if (m.LocationName == map->LocationName()) {
                map->RenameGroup(g.Name + QLatin1Char('?') + m.Name, QString(), m.X, m.Y);
                touched = true;
            }
        // Only maps that lost a mark are redrawn.
        if (touched) map->Draw(map->ScrollColumn(), map->ScrollRow());
    }

    // After this removal GroupIndex no longer names this group's entry. GroupRecordLive is cleared
    // right away, before the window closes.
    Host->game().LoadedGroups.removeAt(GroupIndex);
    GroupRecordLive = false;
    cmbGroupWeather->setItemIndex(-1);
    // Inside a frame, the frame closes this child; otherwise the window closes itself.
    if (Frame) Frame->CloseActiveChild(this);
    else Close();
}

void TfrmGroup::spdGroupSaveClick()
{
    SaveGroup();
}

// Returns the save result so that spdGroupNotesClick can stop when saving fails.
bool TfrmGroup::SaveGroup()
{
    return ::SaveGroup(AppFolder, RuleSystem, group());
}

void TfrmGroup::spdGroupNotesClick()
{
    const QString name = group().Name;
    // An unsafe name is treated like an unsaved group: the user is asked to save first.
    if (!plat::isSafeComponent(name) || !plat::fileExists(groupfile::filePath(AppFolder, RuleSystem, name))) {
        if (!plat::AskYesNo(QStringLiteral("WARNING"),
                            QStringLiteral("Group needs to be saved. Would you like to proceed?")))
            return;
        // Notes stand beside a saved group only.
        if (!SaveGroup()) return;
    }
    // The host's shared notes dialog is filled anew on each use.
    TfrmGroupNotes* dlg = Host->notesDialog();
    dlg->AppFolder = AppFolder;
    dlg->RuleSystem = RuleSystem;
    dlg->GroupName = name;
    dlg->ShowModal();
}
