#include "maps/Form_PlaceGroup.h"
#include "maps/WorldQueries.h"

#include <QLabel>
#include <QScrollArea>

TfrmPlaceGroup::TfrmPlaceGroup(QWidget* parent)
    : TPlacingDialog(QStringLiteral("frmPlaceGroup"), QStringLiteral("PLACE GROUP"),
                     QStringLiteral("Select a group to place into the map:"), QStringLiteral("scrPlaceGroupGroups"),
                     QStringLiteral("pnlPlaceGroupRows"), parent)
{
    setFixedSize(340, 470);
    scrPlaceGroupGroups = m_rowsArea;
    lblPlaceGroupGroups->setGeometry(10, 8, 320, 16);
    lstPlaceGroupGroups->setGeometry(10, 28, 320, 140);
    lblPlaceGroupTokens->setGeometry(10, 178, 320, 16);
    scrPlaceGroupGroups->setGeometry(10, 198, 320, 222);
    btnPlaceGroupOK->setGeometry(75, 432, 85, 27);
    btnPlaceGroupCancel->setGeometry(180, 432, 85, 27);
}

void TfrmPlaceGroup::FormShow()
{
    fillGroups();
    TokenSets = worldq::worldTokenSets(AppFolder);
    buildRows(TokenSets, [this](const QString& set) { return worldq::tokenPath(AppFolder, set, 1); }, true);
    m_groupChosen = false;
    btnPlaceGroupOK->setEnabled(false);
}

void TfrmPlaceGroup::SelectRow(int n)
{
    if (n < 0 || n >= TokenSets.size()) return;
    highlight(n);
    SelectedTokenSet = TokenSets.at(n);
    btnPlaceGroupOK->setEnabled(true);
}

void TfrmPlaceGroup::lstPlaceGroupGroupsClick()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    m_groupChosen = true;
    // A group goes on the map with a token: without any set offered there
    // is nothing to choose, and OK stays off.
    if (TokenSets.isEmpty()) return;
    SelectRow(0);
}

void TfrmPlaceGroup::btnPlaceGroupOKClick()
{
    // A token row clicked without a group chosen at this showing places
    // nothing.
    if (!m_groupChosen) SelectedGroup.clear();
    FormClose();
    Close();
}

void TfrmPlaceGroup::btnPlaceGroupCancelClick()
{
    SelectedGroup.clear();
    SelectedTokenSet.clear();
    FormClose();
    Close(QDialog::Rejected);
}
