#include "maps/Form_PlaceGroup.h"
#include "maps/WorldQueries.h"

#include "platform/Paths.h"

#include <QDir>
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
    // Only what is chosen at this showing is placed.
    SelectedGroup.clear();
    SelectedTokenSet.clear();
    fillGroups();
    // The sets in the order of their bitmap files.
    const QString folder = plat::path(AppFolder, QStringLiteral("Tokens"), QStringLiteral("Worlds"));
    buildRows(worldq::worldTokenSets(AppFolder),
              [this](const QString& set) { return worldq::tokenPath(AppFolder, set, 1); }, true,
              QStringLiteral("No token set can be chosen: the folder \"%1\" holds no set of three bitmaps "
                             "\"<set>1.bmp\", \"<set>2.bmp\" and \"<set>3.bmp\" of 40 x 40 pixels each.")
                  .arg(QDir::toNativeSeparators(folder)));
    // The group the list shows highlighted is the one a token set is chosen for.
    if (lstPlaceGroupGroups->ItemIndex() >= 0) {
        SelectedGroup = lstPlaceGroupGroups->SelectedText();
        holderShown();
    }
}

void TfrmPlaceGroup::lstPlaceGroupGroupsClick()
{
    if (lstPlaceGroupGroups->ItemIndex() < 0) return;
    SelectedGroup = lstPlaceGroupGroups->SelectedText();
    holderChosen();
}

void TfrmPlaceGroup::btnPlaceGroupOKClick()
{
    // Only a group chosen at this showing is placed: the result of an
    // earlier showing may name a group since gone.
    if (!isHolderChosen()) SelectedGroup.clear();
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
