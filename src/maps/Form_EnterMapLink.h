#pragma once
// ENTER MAP LINK: which group (on a world hexagon) or member (on a location
// square) follows the cell's map link; then moves it to the linked map's
// arrival cell, or opens the linked location, and shows the group's window.
#include "game/CurrentGame.h"
#include "maps/LocationMapHost.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

class QLabel;

class TfrmEnterMapLink : public plat::TDialogForm {
public:
    explicit TfrmEnterMapLink(QWidget* parent = nullptr);

    // Set by the opener.
    QString AppFolder;
    CurrentGame* Game = nullptr;
    maps::LocationMapHost* Host = nullptr;
    QString MapLink;
    QString LinkTarget;
    QString LinkKind;     // "GROUP" or "MEMBER"
    QString MemberGroup;  // "MEMBER": the group of the member on the square

    // Results.
    bool Moved() const { return !Cancelled; }
    int SelectedGroupIndex = -1;
    int SelectedMemberIndex = -1;
    int OldX = 0;
    int OldY = 0;

    QLabel* lblEnterMapLink;
    plat::TListBox* lstEnterMapLink;  // filled by the opener
    QPushButton* btnEnterMapLinkOK;
    QPushButton* btnEnterMapLinkCancel;

    void FormShow() override;
    void lstEnterMapLinkClick();
    void lstEnterMapLinkDblClick();
    void btnEnterMapLinkOKClick();
    void btnEnterMapLinkCancelClick();
    // Follows the link for the selected entry. False when the linked map
    // could not be read (the dialog stays open).
    bool EnterMapLink();
};
