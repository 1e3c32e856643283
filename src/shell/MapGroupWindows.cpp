/*
 * Gives the map code the main window's group windows, its ShowGroup, its encounter dialog and its
 * group list, through maps::GroupWindowsView. The adapter is a QObject child of the frame that of
 * returns, and each call reads or changes the frame directly.
 */
#include "shell/MapGroupWindows.h"
#include "shell/Form_Orvane.h"
#include "shell/MapAdapters.h"
#include "play/Form_Encounter.h"

#include <QLabel>

ShellGroupWindows::ShellGroupWindows(TfrmOrvane& frm) : QObject(&frm), m_frm(frm)
{
    // Matches the name that of passes to mapjoin::childAdapter.
    setObjectName(QStringLiteral("ShellGroupWindows"));
}

ShellGroupWindows* ShellGroupWindows::of(TfrmOrvane& frm)
{
    return mapjoin::childAdapter<ShellGroupWindows>(frm, QStringLiteral("ShellGroupWindows"));
}

QList<maps::GroupWindowView*> ShellGroupWindows::openGroupWindows()
{
    QList<maps::GroupWindowView*> out;
    // Only children whose names carry the frmGroup prefix count, and one without a group window
    // view is skipped.
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmGroup")))
        if (maps::GroupWindowView* view = mapjoin::groupWindowView(c)) out << view;
    return out;
}

maps::GroupWindowView* ShellGroupWindows::findByCaption(const QString& caption)
{
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmGroup")))
        if (c->windowTitle() == caption) return mapjoin::groupWindowView(c);
    return nullptr;
}

void ShellGroupWindows::ShowGroup(const QString& groupName)
{
    m_frm.ShowGroup(groupName);
}

std::optional<maps::GroupWindowsView::EncounterChoice>
ShellGroupWindows::AskEncounter(const QString& appFolder, const QString& ruleSystem, const QString& creature,
                                const QString& text)
{
    TfrmEncounter* dlg = m_frm.dialog<TfrmEncounter>();
    dlg->AppFolder = appFolder;
    dlg->RuleSystem = ruleSystem;
    dlg->CreatureName = creature;
    dlg->GroupCounter = m_frm.Game.GroupCounter;
    dlg->LoadedGroupNames.clear();
    for (const Group& g : m_frm.Game.LoadedGroups) dlg->LoadedGroupNames << g.Name;
    dlg->lblEncounter->setText(text);
    dlg->ShowModal();
    // A cancelled dialog yields no choice; otherwise the creature, the number appearing as typed
    // and the group name come back.
    if (dlg->Cancelled) return std::nullopt;
    return EncounterChoice{dlg->ChosenCreature(), dlg->edtEncounterNumAppearing->Text(), dlg->ChosenGroupName()};
}

void ShellGroupWindows::addGroupListItem(const QString& name)
{
    m_frm.cmbGroupList->addItem(name);
}
