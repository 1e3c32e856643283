/*
 * Lets the user pick a group or a member from a list the opener fills, and sends it along a map
 * link. EnterMapLink parses MapLink, finds the picked entry in Game->LoadedGroups and asks
 * maplinks for the arrival cell on the linked map. It then writes the new position into the group
 * or member and records its indexes and old coordinates for the opener. Cancelled starts true at
 * every showing and turns false only when something actually moved, which is what Moved() reports.
 * A false return keeps the dialog open only when the linked map could not be read.
 */
#include "maps/Form_EnterMapLink.h"
#include "game/GroupClock.h"
#include "maps/MapLinks.h"
#include "platform/Prompts.h"

#include <QLabel>

TfrmEnterMapLink::TfrmEnterMapLink(QWidget* parent) : TDialogForm(QStringLiteral("frmEnterMapLink"), parent)
{
    setWindowTitle(QStringLiteral("ENTER MAP LINK"));
    setFixedSize(260, 300);
    lblEnterMapLink = new QLabel(this);
    lblEnterMapLink->setObjectName(QStringLiteral("lblEnterMapLink"));
    lblEnterMapLink->setGeometry(10, 8, 240, 16);
    lstEnterMapLink = new plat::TListBox(this);
    lstEnterMapLink->setObjectName(QStringLiteral("lstEnterMapLink"));
    lstEnterMapLink->Sorted = true;
    lstEnterMapLink->setGeometry(10, 28, 240, 222);
    btnEnterMapLinkOK = new QPushButton(QStringLiteral("OK"), this);
    btnEnterMapLinkOK->setObjectName(QStringLiteral("btnEnterMapLinkOK"));
    btnEnterMapLinkOK->setGeometry(30, 262, 85, 27);
    btnEnterMapLinkCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnEnterMapLinkCancel->setObjectName(QStringLiteral("btnEnterMapLinkCancel"));
    btnEnterMapLinkCancel->setGeometry(145, 262, 85, 27);
    CancelButton = btnEnterMapLinkCancel;

    lstEnterMapLink->OnClick = [this] { lstEnterMapLinkClick(); };
    lstEnterMapLink->OnDblClick = [this] { lstEnterMapLinkDblClick(); };
    plat::onClick(btnEnterMapLinkOK, [this] { btnEnterMapLinkOKClick(); });
    plat::onClick(btnEnterMapLinkCancel, [this] { btnEnterMapLinkCancelClick(); });
}

void TfrmEnterMapLink::FormShow()
{
    lblEnterMapLink->setText(LinkKind == QLatin1String("GROUP") ? QStringLiteral("Please select a group:")
                                                                : QStringLiteral("Please select a member:"));
    // Every showing starts as not moved; only the branches of EnterMapLink that change a position
    // clear Cancelled.
    Cancelled = true;
    SelectedGroupIndex = -1;
    SelectedMemberIndex = -1;
    // The first row is preselected, but OK stays disabled until the user clicks a row.
    if (lstEnterMapLink->count() > 0) lstEnterMapLink->setItemIndex(0);
    btnEnterMapLinkOK->setEnabled(false);
}

void TfrmEnterMapLink::lstEnterMapLinkClick()
{
    // A click that leaves no row selected (ItemIndex -1) disables OK again.
    btnEnterMapLinkOK->setEnabled(lstEnterMapLink->ItemIndex() >= 0);
}

void TfrmEnterMapLink::lstEnterMapLinkDblClick()
{
    if (lstEnterMapLink->ItemIndex() < 0) return;
    // The dialog closes only when EnterMapLink returns true; on false the error has been shown and
    // the user may pick again.
    if (EnterMapLink()) Close();
}

void TfrmEnterMapLink::btnEnterMapLinkOKClick()
{
    if (EnterMapLink()) Close();
}

void TfrmEnterMapLink::btnEnterMapLinkCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

bool TfrmEnterMapLink::EnterMapLink()
{
    const QString entry = lstEnterMapLink->SelectedText();
    const maplinks::Link link = maplinks::parse(MapLink);
    // With no game, no selected entry or a link that does not parse, nothing moves and the dialog
    // just closes with Cancelled still true.
    if (!Game || entry.isEmpty() || link.kind == maplinks::Kind::None) return true;
    const QString error = QStringLiteral("ERROR");

    if (LinkKind == QLatin1String("GROUP")) {
        if (link.kind == maplinks::Kind::Location) {
            // The group stays on its hexagon; the location opens without its population.
            if (Host) {
                Host->openLocationMap(link.mapName, false);
                Host->ShowGroup(entry);
            }
            // Cancelled stays true here, so Moved() is false even though the location is shown.
            return true;
        }
        int g = -1;
        // The first group whose Name equals the entry wins, because g >= 0 ends the loop.
        for (int i = 0; i < Game->LoadedGroups.size() && g < 0; ++i)
            if (Game->LoadedGroups.at(i).Name == entry) g = i;
        if (g < 0) return true;
        // a.ok false means the linked map could not be read; a.found false means it was read but
        // has no hexagon named LinkTarget.
        const auto a = maplinks::findWorldArrival(AppFolder, link.mapName, LinkTarget);
        if (!a.ok) {
            plat::ShowMessage(error, a.error);
            return false;
        }
        if (a.found) {
            Group& grp = Game->LoadedGroups[g];
            SelectedGroupIndex = g;
            // The old hexagon is kept in OldX and OldY before the group's world, size, terrain,
            // date and position are overwritten.
            OldX = grp.X;
            OldY = grp.Y;
            grp.WorldName = link.mapName;
            grp.WorldColumns = a.columns;
            grp.WorldRows = a.rows;
            grp.TerrainName = LinkTarget;
            // A date beyond the linked world's calendar is brought inside it.
            groupclock::takeCalendar(AppFolder, a.calendarName, grp);
            grp.X = a.column;
            grp.Y = a.row;
            Cancelled = false;
        } else {
            plat::ShowMessage(error, QStringLiteral("No hexagon of \"%1\" is named \"%2\". The group has not moved.")
                                         .arg(link.mapName, LinkTarget));
        }
        // The group's window is shown even when the group did not move, so the user sees where it
        // stands.
        if (Host) Host->ShowGroup(entry);
        return true;
    }

    // A member follows a link to a location; a link to a world takes no member.
    if (link.kind != maplinks::Kind::Location) return true;
    int g = -1;
    int m = -1;
    // Only the group named MemberGroup is searched. The inner break ends the member loop and g >=
    // 0 ends the outer one, so the first match wins.
    for (int i = 0; i < Game->LoadedGroups.size() && g < 0; ++i) {
        const Group& grp = Game->LoadedGroups.at(i);
        if (grp.Name != MemberGroup) continue;
        for (int k = 0; k < grp.Members.size(); ++k)
            if (grp.Members.at(k).Name == entry) {
                g = i;
                m = k;
                break;
            }
    }
    if (g < 0) return true;
    const auto a = maplinks::findLocationArrival(AppFolder, link.mapName, LinkTarget);
    if (!a.ok) {
        plat::ShowMessage(error, a.error);
        return false;
    }
    if (!a.found) {
        plat::ShowMessage(error, QStringLiteral("No square of \"%1\" is named \"%2\". The member has not moved.")
                                     .arg(link.mapName, LinkTarget));
        return true;
    }
    // One member per square: an arrival square held by another member refuses the member.
    for (int i = 0; i < Game->LoadedGroups.size(); ++i)
        for (int k = 0; k < Game->LoadedGroups.at(i).Members.size(); ++k) {
            const GroupMember& other = Game->LoadedGroups.at(i).Members.at(k);
            // The member itself is skipped, so a member that already stands on the arrival square
            // is not refused because of itself.
            if ((i != g || k != m) && other.LocationName == link.mapName && other.X == a.column && other.Y == a.row) {
                plat::ShowMessage(error, QStringLiteral("\"%1\" already stands on the square where the link arrives. "
                                                        "\"%2\" has not moved.")
                                             .arg(other.Name, entry));
                return true;
            }
        }
    GroupMember& member = Game->LoadedGroups[g].Members[m];
    // The indexes and the old square are recorded for the opener before the member takes the
    // arrival square, size and terrain of the linked location.
    SelectedGroupIndex = g;
    SelectedMemberIndex = m;
    OldX = member.X;
    OldY = member.Y;
    member.X = a.column;
    member.Y = a.row;
    member.LocationName = link.mapName;
    member.LocationColumns = a.columns;
    member.LocationRows = a.rows;
    member.TerrainName = LinkTarget;
    Cancelled = false;
    if (Host) Host->ShowGroupMember(MemberGroup, entry);
    return true;
}
