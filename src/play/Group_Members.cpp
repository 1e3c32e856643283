// Adding members to the group window's group, their order, and moving and
// removing them.
#include "play/Form_Group.h"
#include "game/CurrentGame.h"
#include "game/MemberFill.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "play/Form_MoveGroupMember.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"

#include <QScrollArea>

namespace {

const QString kCharacter = QStringLiteral("Character");
const QString kCreature = QStringLiteral("Creature");

// Fills a member from its record file with the filler of its kind and of
// the rule system named; false with the reason (naming the file and the
// line) when the file's fixed part is not whole or a line does not convert.
bool fillFrom(GroupMember& m, const QString& appFolder, const QString& ruleSystem, bool gurps, QString& error)
{
    // Any result other than Done fails. resetPlayState runs only after a successful fill.
    if (memberfill::fillFromRecord(m, memberfill::recordPath(appFolder, ruleSystem, m), gurps, error)
        != memberfill::Fill::Done)
        return false;
    memberfill::resetPlayState(m);
    return true;
}

} // namespace

bool TfrmGroup::AddCharacter(int g, int m, QString& error)
{
    // addMemberFromRecord passes GroupIndex and the index of the member it has just appended.
    return fillFrom(Host->game().LoadedGroups[g].Members[m], AppFolder, RuleSystem, false, error);
}

bool TfrmGroup::AddGURPSCharacter(int g, int m, QString& error)
{
    return fillFrom(Host->game().LoadedGroups[g].Members[m], AppFolder, RuleSystem, true, error);
}

bool TfrmGroup::AddCreature(int g, int m, QString& error)
{
    GroupMember& member = Host->game().LoadedGroups[g].Members[m];
    // Race is saved before the fill and put back afterwards, whether or not the fill succeeded.
    const QString type = member.Race;
    const bool ok = fillFrom(member, AppFolder, RuleSystem, false, error);
    // A built-in creature's type is the name of its file.
    member.Race = type;
    return ok;
}

bool TfrmGroup::AddGURPSCreature(int g, int m, QString& error)
{
    return fillFrom(Host->game().LoadedGroups[g].Members[m], AppFolder, RuleSystem, true, error);
}

void TfrmGroup::addMemberFromRecord(GroupMember member)
{
    // Only the exact text "GURPS" selects the GURPS fillers.
    const bool gurps = RuleSystem == QLatin1String("GURPS");
    const bool character = member.isCharacter();
    GroupMembers& members = group().Members;
    const int index = int(members.size());
    // The member is appended first because the fillers take group and member indices. The new
    // index is the old size, for example 3 in a group of 3.
    members << member;
    QString error;
    bool ok = false;
    if (character) ok = gurps ? AddGURPSCharacter(GroupIndex, index, error) : AddCharacter(GroupIndex, index, error);
    else ok = gurps ? AddGURPSCreature(GroupIndex, index, error) : AddCreature(GroupIndex, index, error);
    if (!ok) {
        // A record that does not read whole adds no member.
        group().Members.removeAt(index);
        plat::ShowMessage(QStringLiteral("ERROR"), error);
        return;
    }
    // Panels are built only after a successful fill, and only an added character recalculates the
    // movement rate.
    CreateMemberComponents(index);
    SetSwapButtons();
    if (character) GroupMovementRateChange();
}

void TfrmGroup::spdAddCharacterClick()
{
    QStringList members;
    // The names of the members of every loaded group go to the chooser.
    for (const Group& g : Host->game().LoadedGroups)
        for (const GroupMember& m : g.Members) members << m.Name;
    const std::optional<QString> chosen = Host->chooseCharacter(members);
    if (!chosen) return;
    const QString& name = *chosen;
    GroupMember m;
    m.Kind = kCharacter;
    m.Name = name;
    const QString file = memberfill::recordPath(AppFolder, RuleSystem, m);
    // The record file must exist before anything is added.
    if (file.isEmpty() || !plat::fileExists(file)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          memberfill::cannotLoadMessage(true, name, QStringLiteral("Such character does not exist")));
        return;
    }
    addMemberFromRecord(m);
}

void TfrmGroup::spdGroupAddCreatureClick()
{
    const std::optional<QString> chosen = Host->chooseCreature();
    if (!chosen) return;
    const QString type = *chosen;
    // The individual's name; Cancel at any prompt adds nothing.
    QString name = type;
    if (!plat::InputQuery(QStringLiteral("CREATURE NAME"), QStringLiteral("Please insert a name for the creature:"),
                          name))
        return;
    // Loops until no member of any loaded group holds the name. holder is the last group found
    // holding it.
    for (;;) {
        QString holder;
        bool taken = false;
        for (const Group& g : Host->game().LoadedGroups)
            for (const GroupMember& m : g.Members)
                if (m.Name == name) {
                    taken = true;
                    holder = g.Name;
                }
        if (!taken) break;
        if (!plat::InputQuery(QStringLiteral("CREATURE NAME"),
                              QStringLiteral("A creature with the same name already exists in group '%1'. "
                                             "Please insert a different name for the creature:")
                                  .arg(holder),
                              name))
            return;
    }
    GroupMember m;
    m.Kind = kCreature;
    m.Name = name;
    m.Race = type;
    const QString file = memberfill::recordPath(AppFolder, RuleSystem, m);
    if (file.isEmpty() || !plat::fileExists(file)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Cannot add creature \"%1\". Such creature does not exist.").arg(type));
        return;
    }
    addMemberFromRecord(m);
}

void TfrmGroup::MemberSwapUpClick(QWidget* sender)
{
    const int i = memberOf(sender, QStringLiteral("spdMemberSwapUp"));
    // Swaps member i with the one above it; the first member (i = 0) has none.
    if (i >= 1) swapMembers(i - 1);
}

void TfrmGroup::MemberSwapDownClick(QWidget* sender)
{
    const int i = memberOf(sender, QStringLiteral("spdMemberSwapDown"));
    // The last member cannot swap down.
    if (i >= 0 && i + 1 < group().Members.size()) swapMembers(i);
}

void TfrmGroup::swapMembers(int upper)
{
    // Transport texts are kept before the panels are refilled.
    keepTransportTexts();
    // The two records change places; no copy of either stands in the group meanwhile.
    GroupMembers& members = group().Members;
    std::swap(members[upper], members[upper + 1]);
    // The two panels are refilled with m_fillDepth raised. The rate is then recalculated once at
    // the end.
    ++m_fillDepth;
    FillMemberPanel(upper);
    FillMemberPanel(upper + 1);
    --m_fillDepth;
    m_rateWanted = false;
    SetLocationButtons();
    SetSwapButtons();
    RecalculateGroupMovementRate();
}

void TfrmGroup::MemberMoveClick(QWidget* sender)
{
    const int i = memberOf(sender, QStringLiteral("spdMemberMove"));
    if (i < 0) return;
    TfrmMoveGroupMember* dlg = Host->moveMemberDialog();
    dlg->GroupName = group().Name;
    dlg->LoadedGroupNames.clear();
    for (const Group& g : Host->game().LoadedGroups) dlg->LoadedGroupNames << g.Name;
    dlg->ShowModal();
    // Cancel, or no selection, moves nothing.
    if (dlg->Cancelled || dlg->SelectedName.isEmpty()) return;
    Groups& groups = Host->game().LoadedGroups;
    int destination = -1;
    // Finds the first other group with the chosen name. Choosing this group's own name finds none
    // and moves nothing.
    for (int k = 0; k < groups.size() && destination < 0; ++k)
        if (k != GroupIndex && groups.at(k).Name == dlg->SelectedName) destination = k;
    if (destination < 0) return;

    keepTransportTexts();
    // Copied before closeGap removes the member from this group.
    const GroupMember moved = group().Members.at(i);
    // The member is appended at the end of the destination group. Its map mark at the member's
    // square passes from this group's name to that group's.
    groups[destination].Members << moved;
    if (!moved.LocationName.isEmpty())
        if (LocationMapView* map = locationMapOf(moved.LocationName))
            map->MoveMember(group().Name, groups.at(destination).Name, moved.X, moved.Y);
    closeGap(i);
    SetSwapButtons();
    RecalculateGroupMovementRate();
}

void TfrmGroup::MemberRemoveClick(QWidget* sender)
{
    const int i = memberOf(sender, QStringLiteral("spdMemberRemove"));
    if (i < 0) return;
    keepTransportTexts();
    // The reference is used only before closeGap removes the record.
    const GroupMember& removed = group().Members.at(i);
    if (!removed.LocationName.isEmpty())
        if (LocationMapView* map = locationMapOf(removed.LocationName)) map->RemoveMember(removed.X, removed.Y);
    closeGap(i);
    SetSwapButtons();
    RecalculateGroupMovementRate();
}

// Removes member k and refills every panel from k onward, so each shows the member now at its
// index. The surplus last panel is then destroyed. Example: removing member 1 of 4 refills panels
// 1 and 2 and destroys panel 3.
void TfrmGroup::closeGap(int k)
{
    GroupMembers& members = group().Members;
    if (k < 0 || k >= members.size()) return;
    members.removeAt(k);
    ++m_fillDepth;
    for (int l = k; l < members.size(); ++l) FillMemberPanel(l);
    --m_fillDepth;
    m_rateWanted = false;
    destroyLastPanel();
}

void TfrmGroup::destroyLastPanel()
{
    if (MemberPanels.isEmpty()) return;
    QWidget* panel = MemberPanels.last().pnlMember;
    MemberPanels.removeLast();
    // The button that was pressed may belong to this panel: it goes once its
    // click has ended.
    panel->hide();
    panel->setParent(nullptr);
    panel->deleteLater();
    // The scroll area's content is resized to the remaining panels, and stays at least 1 pixel
    // high when none remain.
    scrGroup->widget()->resize(panelWidth(), std::max(1, int(MemberPanels.size()) * PanelHeight));
}
