// The current game's commands: new, loaded and deleted groups, the group
// list, and saving and loading whole games.
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "play/Form_DeleteGroup.h"
#include "play/Form_Group.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"
#include "shell/MapOpeners.h"
#include "game/GameFile.h"
#include "game/GroupLoad.h"

#include <QDir>
#include <QToolButton>

namespace {

// The name of the group whose group window is open; empty when none is. The
// group window keeps the index of its group in GroupIndex (another window of
// that name in its "GroupIndex" property).
QString shownGroupName(const TfrmOrvane& frm)
{
    const auto windows = frm.childFormsWithPrefix(QStringLiteral("frmGroup"));
    if (windows.isEmpty()) return QString();
    bool ok = false;
    int index = windows.first()->property("GroupIndex").toInt(&ok);
    if (const auto* group = dynamic_cast<const TfrmGroup*>(windows.first())) {
        index = group->GroupIndex;
        ok = group->GroupRecordLive;
    }
    if (!ok || index < 0 || index >= frm.Game.LoadedGroups.size()) return QString();
    return frm.Game.LoadedGroups.at(index).Name;
}

// A text property of the open child window with this component name.
QString openWindowValue(const TfrmOrvane& frm, const QString& componentName, const char* property)
{
    const plat::TMdiChild* w = frm.findChildForm(componentName);
    return w ? w->property(property).toString() : QString();
}

// Reopening the map windows of a loaded game. The location map is not part
// of the program yet: its groups keep their location and nothing opens.
void reopenWorldMap(TfrmOrvane& frm, const QString& world)
{
    mapopen::openWorldMap(frm, world);
}

void reopenLocationMap(TfrmOrvane& frm, const QString& location)
{
    // The saved groups already hold whoever lives there: no population.
    mapopen::openLocationMap(frm, location, false);
}

void saveGame(TfrmOrvane& frm)
{
    TfrmSaveGame* dlg = frm.dialog<TfrmSaveGame>();
    if (!frm.runDialog(dlg)) return;
    const QString name = dlg->edtSaveGame->Text();

    SavedGame game;
    game.LoadedGroups = frm.Game.LoadedGroups;
    game.GroupListText = frm.cmbGroupList->Text();
    game.ShownGroup = shownGroupName(frm);
    game.WorldShown = openWindowValue(frm, QStringLiteral("frmWorldMap"), "WorldName");
    game.LocationShown = openWindowValue(frm, QStringLiteral("frmLocationMap"), "LocationName");
    game.PopulatedLocations = frm.Game.PopulatedLocations;

    const QString folder = gamefile::gamesFolder(frm.Game.AppFolder, frm.Game.RuleSystem);
    const QString file = gamefile::filePath(frm.Game.AppFolder, frm.Game.RuleSystem, name);
    // A folder that cannot be made shows in the write's failure, with the
    // system's reason ("Not a directory" where a file stands in its place).
    plat::createFolders(folder);
    const plat::FileResult written = gamefile::write(file, game);
    if (!written) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The game could not be saved to %1%2.")
                                                       .arg(QDir::toNativeSeparators(file), written.reasonNote()));
        return;
    }
    plat::ShowMessage(QStringLiteral("SUCCESS"), QStringLiteral("The game has been saved."));
}

// Replaces the current game with the saved game `name`. The file is read
// whole first: a game that cannot be read leaves the running game as it was.
void loadGame(TfrmOrvane& frm, const QString& name)
{
    CurrentGame& game = frm.Game;
    gamefile::ReadResult read;
    if (plat::isSafeComponent(name)) {
        read = gamefile::read(gamefile::filePath(game.AppFolder, game.RuleSystem, name), game.AppFolder);
    } else {
        read.error = QStringLiteral("The game file does not exist.");
    }
    if (!read.ok) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Cannot load game \"%1\": %2").arg(name, read.error));
        return;
    }
    SavedGame& saved = read.game;

    frm.cmbGroupList->clearAll();
    frm.cmbMainTables->setItemIndex(-1);
    frm.edtSearchSpell->setText(QString());
    frm.cmbInitiative->clearAll();

    game.GroupCounter = int(saved.LoadedGroups.size());
    game.LoadedGroups = saved.LoadedGroups;
    // A location populated in the saved game stays populated.
    game.PopulatedLocations = saved.PopulatedLocations;
    for (const Group& g : game.LoadedGroups) frm.cmbGroupList->addItem(g.Name);
    frm.cmbGroupList->setText(saved.GroupListText);

    const QString& world = saved.WorldShown;
    if (!world.isEmpty() && plat::isSafeComponent(world)
        && plat::folderExists(plat::path(game.AppFolder, QStringLiteral("Worlds"), world)))
        reopenWorldMap(frm, world);
    const QString& location = saved.LocationShown;
    if (!location.isEmpty() && plat::isSafeComponent(location)
        && plat::folderExists(plat::path(game.AppFolder, QStringLiteral("Locations"), location)))
        reopenLocationMap(frm, location);

    if (game.LoadedGroups.isEmpty()) return;
    // A game saved with no group window open reopens on its first group.
    QString shown = game.LoadedGroups.first().Name;
    for (const Group& g : game.LoadedGroups)
        if (g.Name == saved.ShownGroup) shown = g.Name;
    frm.ShowGroup(shown);
}

} // namespace

void TfrmOrvane::connectGameCommands()
{
    bind(cmdNewGroup, &TfrmOrvane::cmdNewGroupClick);
    bind(cmdLoadGroup, &TfrmOrvane::cmdLoadGroupClick);
    bind(cmdDeleteGroup, &TfrmOrvane::cmdDeleteGroupClick);
    bind(cmdLoadGame, &TfrmOrvane::cmdLoadGameClick);
    bind(cmdSaveGame, &TfrmOrvane::cmdSaveGameClick);
    // The toolbar's Save game button keeps its state: Groups > "New..." turns it on.
    plat::onClick(spdSaveGame, [this] { spdSaveGameClick(); });
    cmbGroupList->OnClick = [this] { cmbGroupListClick(); };
    cmbGroupList->setEnabled(true);
}

void TfrmOrvane::cmdNewGroupClick()
{
    QString name = QStringLiteral("New Group ") + QString::number(Game.GroupCounter + 1);
    const bool confirmed = plat::InputQuery(QStringLiteral("NEW GROUP"),
                                            QStringLiteral("Please specify a name for the new group:"), name);
    if (!NameValidity(name)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Group name must not contain the following characters: \\ / : * ? \" < > | ."));
        return;
    }
    // A group's name becomes its file name: a blank name is refused as well.
    if (confirmed && name.trimmed().isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Group name must be inserted."));
        return;
    }
    if (!confirmed) return;
    if (cmbGroupList->Items().contains(name)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("A group with same name is already loaded."));
        return;
    }
    ++Game.GroupCounter;
    Game.LoadedGroups << newGroup(name);
    cmbGroupList->addItem(name);
    cmbGroupList->setText(name);
    ShowGroup(name);
    spdSaveGame->setEnabled(true);
}

void TfrmOrvane::cmdLoadGroupClick()
{
    TfrmLoadGroup* dlg = dialog<TfrmLoadGroup>();
    dlg->lstLoadGroupDuplicates->clear();
    dlg->lstLoadGroupDuplicates->addItems(cmbGroupList->Items());
    if (!runDialog(dlg)) return;
    const QString name = dlg->lstLoadGroup->SelectedText();
    if (name.isEmpty() || cmbGroupList->Items().contains(name)) return;

    // The whole group is read before anything of the game changes.
    const GroupLoadResult loaded = loadGroupFile(Game.AppFolder, Game.RuleSystem, name);
    if (!loaded.ok) {
        plat::ShowMessage(QStringLiteral("ERROR"), loaded.error);
        return;
    }
    for (const QString& message : loaded.missing) plat::ShowMessage(QStringLiteral("ERROR"), message);
    cmbGroupList->addItem(name);
    cmbGroupList->setText(name);
    ++Game.GroupCounter;
    Game.LoadedGroups << loaded.group;
    ShowGroup(cmbGroupList->Text());
}

void TfrmOrvane::cmdDeleteGroupClick()
{
    runDialog(dialog<TfrmDeleteGroup>());
}

void TfrmOrvane::cmdLoadGameClick()
{
    if (!childForms().isEmpty()) {
        if (!plat::AskYesNo(QStringLiteral("WARNING"),
                            QStringLiteral("Loading a new game will close all other opened data. "
                                           "Would you like to continue?")))
            return;
        closeAllChildren();
    }
    TfrmLoadGame* dlg = dialog<TfrmLoadGame>();
    if (!runDialog(dlg) || dlg->SelectedName.isEmpty()) return;
    loadGame(*this, dlg->SelectedName);
}

void TfrmOrvane::cmdSaveGameClick()
{
    saveGame(*this);
}

void TfrmOrvane::spdSaveGameClick()
{
    saveGame(*this);
}

void TfrmOrvane::cmbGroupListClick()
{
    ShowGroup(cmbGroupList->Text());
}
