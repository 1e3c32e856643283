/*
 * Implements the group window's host interface on top of the main window. The methods read or
 * change the main window's group combo box, or find map child windows by object-name prefix and
 * turn them into views. Others run the record chooser dialogs, or open sheets and editors beside
 * the group window. The only state held is a reference to the main window, so everything they
 * change lives there.
 */
#include "shell/GroupWindowLink.h"
#include "game/MemberPlayValues.h"
#include "maps/Form_LocationMap.h"
#include "library/EquipmentOpeners.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "play/Form_Combat.h"
#include "play/Form_Encounter.h"
#include "play/Form_Group.h"
#include "play/Form_GroupNotes.h"
#include "play/Form_ManageExperience.h"
#include "play/Form_MoraleCheck.h"
#include "play/Form_MoveGroupMember.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"
#include "maps/Form_WorldMap.h"
#include "sheets/CharacterOpeners.h"
#include "sheets/CreatureOpeners.h"
#include "sheets/Form_Character.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/Form_LoadCreature.h"
#include "shell/Form_Orvane.h"
#include "shell/MapAdapters.h"
#include "shell/MapOpeners.h"

#include <QLabel>

CurrentGame& OrvaneGroupHost::game()
{
    // A reference to the main window's own game, so changes made through it are seen by every
    // other user of the game.
    return m_frm.Game;
}

QStringList OrvaneGroupHost::groupListItems() const
{
    return m_frm.cmbGroupList->Items();
}

void OrvaneGroupHost::addGroupListItem(const QString& name)
{
    m_frm.cmbGroupList->addItem(name);
}

// A name not in the combo box is ignored.
void OrvaneGroupHost::deleteGroupListItem(const QString& name)
{
    const int i = int(m_frm.cmbGroupList->Items().indexOf(name));
    if (i < 0) return;
    // Removing an item can change the combo box's shown text. The text is saved first and restored
    // afterwards, so deleting a group leaves the shown text as it was.
    const QString text = m_frm.cmbGroupList->Text();
    m_frm.cmbGroupList->removeItem(i);
    m_frm.cmbGroupList->setText(text);
}

void OrvaneGroupHost::setGroupListText(const QString& text)
{
    m_frm.cmbGroupList->setText(text);
}

// A child is listed only when its object name starts with frmWorldMap and worldMapView yields a
// view for it. The first call for a real map window creates its adapter.
QList<WorldMapView*> OrvaneGroupHost::worldMaps()
{
    QList<WorldMapView*> out;
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmWorldMap")))
        if (WorldMapView* view = mapjoin::worldMapView(c)) out << view;
    return out;
}

QList<LocationMapView*> OrvaneGroupHost::locationMaps()
{
    QList<LocationMapView*> out;
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmLocationMap")))
        if (LocationMapView* view = mapjoin::locationMapView(c)) out << view;
    return out;
}

// Null when the opener returns no map.
WorldMapView* OrvaneGroupHost::openWorldMap(const QString& world)
{
    TfrmWorldMap* map = mapopen::openWorldMap(m_frm, world);
    return map ? mapjoin::worldMapView(map) : nullptr;
}

LocationMapView* OrvaneGroupHost::openLocationMap(const QString& location, bool populateOnOpen)
{
    TfrmLocationMap* map = mapopen::openLocationMap(m_frm, location, populateOnOpen);
    return map ? mapjoin::locationMapView(map) : nullptr;
}

// The leaveOut names replace the contents of the dialog's duplicates list. The list is cleared
// first so names from an earlier call do not remain.
std::optional<QString> OrvaneGroupHost::chooseCharacter(const QStringList& leaveOut)
{
    auto* dlg = m_frm.dialog<TfrmLoadCharacter>();
    dlg->lstLoadCharacterDuplicates->clear();
    dlg->lstLoadCharacterDuplicates->addItems(leaveOut);
    // A rejected dialog and an accepted one with an empty selection both count as no choice.
    if (!m_frm.runDialog(dlg) || dlg->SelectedName.isEmpty()) return std::nullopt;
    return dlg->SelectedName;
}

std::optional<QString> OrvaneGroupHost::chooseCreature()
{
    // The same rule as chooseCharacter: an empty selection gives no result.
    auto* dlg = m_frm.dialog<TfrmLoadCreature>();
    if (!m_frm.runDialog(dlg) || dlg->SelectedName.isEmpty()) return std::nullopt;
    return dlg->SelectedName;
}

// When several windows match, only the first is used. With none, the result is null, and that null
// is what the sheet and editor openers receive as the window to open beside.
plat::TMdiChild* OrvaneGroupHost::groupWindow() const
{
    const QList<plat::TMdiChild*> groups = m_frm.childFormsWithPrefix(QStringLiteral("frmGroup"));
    return groups.isEmpty() ? nullptr : groups.first();
}

void OrvaneGroupHost::openCharacterSheet(const QString& name)
{
    const CurrentGame& g = m_frm.Game;
    // Only the rule system named exactly "GURPS" gets the GURPS sheet. Every other rule system
    // gets the generic sheet, with the same arguments.
    if (g.RuleSystem == QLatin1String("GURPS"))
        charwin::openCharacterSheet<TfrmGURPSCharacter>(groupWindow(), g.AppFolder, g.RuleSystem, name,
                                                        memberplay::playValuesSource(g));
    else
        charwin::openCharacterSheet<TfrmCharacter>(groupWindow(), g.AppFolder, g.RuleSystem, name,
                                                   memberplay::playValuesSource(g));
}

void OrvaneGroupHost::openCreatureSheet(const QString& creatureType)
{
    creaturewin::openCreatureSheet(groupWindow(), m_frm.Game.AppFolder, m_frm.Game.RuleSystem, creatureType);
}

void OrvaneGroupHost::openEquipmentEditor(const QString& name, const QString& category)
{
    eqwin::openEquipmentEditor(groupWindow(), m_frm.Game.AppFolder, m_frm.Game.RuleSystem, name, category);
}

// This and the following dialog getters return whatever the main window's dialog<T> gives. Whether
// that dialog is new or reused is decided there.
TfrmMoveGroupMember* OrvaneGroupHost::moveMemberDialog()
{
    return m_frm.dialog<TfrmMoveGroupMember>();
}

TfrmGroupNotes* OrvaneGroupHost::notesDialog()
{
    return m_frm.dialog<TfrmGroupNotes>();
}

TfrmEncounter* OrvaneGroupHost::encounterDialog()
{
    return m_frm.dialog<TfrmEncounter>();
}

TfrmCombat* OrvaneGroupHost::combatDialog()
{
    return m_frm.dialog<TfrmCombat>();
}

TfrmMoraleCheck* OrvaneGroupHost::moraleDialog()
{
    return m_frm.dialog<TfrmMoraleCheck>();
}

TfrmManageExperience* OrvaneGroupHost::experienceDialog()
{
    return m_frm.dialog<TfrmManageExperience>();
}
