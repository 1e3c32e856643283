#pragma once
// What the two placing dialogs (PLACE GROUP on the world map, PLACE GROUP
// MEMBER on the location map) have in common: the list of loaded groups, a
// scroll box of token rows of which one is highlighted, OK and Cancel.
//
// Token row n (from 0) is the panel "pnl_Tokens<n>" (296 x 50 at top 50 x n)
// holding the image "img_Tokens<n>" (40 x 40 at 8, 5) and the label
// "lbl_Tokens<n>" with the token's name; a click on any of the three
// chooses the row. The rows exist only while the dialog is shown.
#include "game/GameRecords.h"
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <functional>

class QLabel;
class QScrollArea;

namespace maps {

class TPlacingDialog : public plat::TDialogForm {
public:
    QString AppFolder;                     // set by the opener
    const Groups* LoadedGroups = nullptr;  // set by the opener

    QLabel* lblPlaceGroupGroups;
    plat::TListBox* lstPlaceGroupGroups;
    QLabel* lblPlaceGroupTokens;
    QPushButton* btnPlaceGroupOK;
    QPushButton* btnPlaceGroupCancel;

    virtual void lstPlaceGroupGroupsClick() = 0;
    // A click on row n's panel, image or label: the row is highlighted and
    // its token chosen. A token alone places nothing: OK is on only while
    // what the token is for (the group, or the member) is chosen too.
    void SelectRow(int n);
    virtual void btnPlaceGroupOKClick() = 0;
    virtual void btnPlaceGroupCancelClick() = 0;
    // Frees the token rows.
    void FormClose();

    // Row n's panel (null past the rows).
    QWidget* tokenPanel(int n) const;

protected:
    // The dialog's component name and caption, the caption of its group
    // list's label, the name of its scroll box of token rows and of the
    // panel in it that holds the rows.
    TPlacingDialog(const QString& componentName, const QString& caption, const QString& groupsCaption,
                   const QString& rowsAreaName, const QString& rowsName, QWidget* parent);

    // Fills the group list with the loaded groups and highlights the first.
    void fillGroups();
    // One row per token, the picture of each from picturePath; with
    // `hints` each panel carries its token's name as its tooltip. No row
    // is highlighted afterwards, nothing is chosen and OK is off. With no
    // token, the rows' area says `noTokens` (why there is none).
    void buildRows(const QStringList& tokens, const std::function<QString(const QString&)>& picturePath, bool hints,
                   const QString& noTokens);
    // Highlights row n alone; -1 highlights none.
    void highlight(int n);
    // The tokens of the rows, in row order.
    const QStringList& rowTokens() const { return m_tokens; }
    // Row n's token was chosen: the dialog keeps it as its result.
    virtual void tokenChosen(const QString& token) = 0;

    // What a token is for (the group, or the member) was chosen: the first
    // row is chosen with it and OK turns on. With no token offered there is
    // nothing to place it with, and OK stays off.
    void holderChosen();
    // What the list shows highlighted is what the token is for, chosen
    // without a click of its own: the token rows keep their choice, OK turns
    // on with the next token row clicked.
    void holderShown();
    // A new choice begins (another group was clicked): OK is off until it is made.
    void holderForgotten();
    bool isHolderChosen() const { return m_holderChosen; }

    QScrollArea* m_rowsArea;

private:
    QString m_rowsName;
    QWidget* m_rows = nullptr;  // the rows, or the label saying why there are none
    QStringList m_tokens;
    bool m_holderChosen = false;
};

} // namespace maps
