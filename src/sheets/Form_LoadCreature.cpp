#include "sheets/Form_LoadCreature.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "sheets/CreatureFile.h"

#include <QLabel>

TfrmLoadCreature::TfrmLoadCreature(QWidget* parent)
    : TRecordLoadDialog(QStringLiteral("frmLoadCreature"), QStringLiteral("LOAD CREATURE"),
                        QStringLiteral("Load creature:"), QStringLiteral("LoadCreature"), QSize(467, 409), parent,
                        {[this] { lstLoadCreatureClick(); }, [this] { lstLoadCreatureDblClick(); },
                         [this] { btnLoadCreatureOKClick(); }, [this] { btnLoadCreatureCancelClick(); }})
{
    lblLoadCreature = Label;
    lstLoadCreature = List;
    btnLoadCreatureOK = OKButton;
    btnLoadCreatureCancel = CancelBtn;
    lblLoadCreature->setGeometry(8, 8, 185, 18);
    lstLoadCreature->setGeometry(8, 27, 185, 334);
    btnLoadCreatureOK->setGeometry(165, 376, 75, 25);
    btnLoadCreatureCancel->setGeometry(246, 376, 75, 25);
    // No default and no cancel button: Enter and Escape in the list do nothing.
    btnLoadCreatureOK->setDefault(false);
    btnLoadCreatureOK->setAutoDefault(false);
    btnLoadCreatureCancel->setAutoDefault(false);
    CancelButton = nullptr;

    imgLoadCreature = new plat::TPictureBox(this);
    imgLoadCreature->setObjectName(QStringLiteral("imgLoadCreature"));
    imgLoadCreature->setGeometry(207, 27, 250, 250);
    imgLoadCreature->hide();
}

QString TfrmLoadCreature::ListFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Creatures"));
}

void TfrmLoadCreature::FormShow()
{
    Cancelled = false;
    // Only the extension goes: "Harvest.mon Wraith.mon" is the creature
    // "Harvest.mon Wraith", and opens as such.
    QStringList names;
    for (const QString& file : plat::listFiles(ListFolder(), QStringLiteral("*") + RecordExt()))
        names << file.chopped(RecordExt().size());
    plat::sortNames(names);
    lstLoadCreature->clear();
    lib::fillSortedList(lstLoadCreature, names);
    if (lstLoadCreature->count() > 0) lstLoadCreature->setItemIndex(0);
    imgLoadCreature->hide();
    imgLoadCreature->clear();
    btnLoadCreatureOK->setEnabled(false);
}

void TfrmLoadCreature::listClick()
{
    if (lstLoadCreature->ItemIndex() < 0) return;
    SelectedName = lstLoadCreature->SelectedText();
    // The creature's own picture, or the large placeholder. A picture that
    // cannot be read leaves the preview empty; the choice itself stands.
    QString picture = plat::isSafeComponent(SelectedName)
                          ? creaturefile::picturePath(AppFolder, RuleSystem, SelectedName)
                          : QString();
    if (picture.isEmpty() || !plat::fileExists(picture))
        picture = plat::path(AppFolder, QStringLiteral("Graphics"), QStringLiteral("NoImage_Large.jpg"));
    if (!imgLoadCreature->setJpeg(plat::readBytes(picture))) imgLoadCreature->clear();
    imgLoadCreature->show();
    btnLoadCreatureOK->setEnabled(true);
}

void TfrmLoadCreature::listDblClick()
{
    // Only a double-click on an entry chooses it and closes the dialog.
    if (lstLoadCreature->ItemIndex() < 0 || !lstLoadCreature->currentItem()) return;
    listClick();
    okClick();
}
