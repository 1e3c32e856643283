/*
 * Loads one terrain description file into a memo each time it is shown, from the world's folder or
 * from the location's. The opener sets AppFolder, WorldName or LocationName, and DescriptionName
 * before showing; OK only closes.
 */
#include "maps/Form_TerrainDescription.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

TfrmTerrainDescription::TfrmTerrainDescription(QWidget* parent)
    : TDialogForm(QStringLiteral("frmTerrainDescription"), parent)
{
    setWindowTitle(QStringLiteral("TERRAIN DESCRIPTION"));
    setFixedSize(460, 340);
    memTerrainDescription = new plat::TMemo(this);
    memTerrainDescription->setObjectName(QStringLiteral("memTerrainDescription"));
    memTerrainDescription->setGeometry(10, 10, 440, 282);
    memTerrainDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnTerrainDEscriptionOK = new QPushButton(QStringLiteral("OK"), this);
    btnTerrainDEscriptionOK->setObjectName(QStringLiteral("btnTerrainDEscriptionOK"));
    btnTerrainDEscriptionOK->setGeometry(187, 302, 85, 27);
    CancelButton = btnTerrainDEscriptionOK;
    plat::onClick(btnTerrainDEscriptionOK, [this] { btnTerrainDEscriptionOKClick(); });
}

QString TfrmTerrainDescription::FilePath() const
{
    // A non-empty WorldName wins, even when LocationName is set too.
    const bool world = !WorldName.isEmpty();
    const QString map = world ? WorldName : LocationName;
    // A name refused as a path component gives an empty path, which FormShow shows as an empty
    // memo.
    if (!plat::isSafeComponent(map) || !plat::isSafeComponent(DescriptionName)) return QString();
    return plat::path(AppFolder, world ? QStringLiteral("Worlds") : QStringLiteral("Locations"), map,
                      QStringLiteral("Terrain Descriptions"), DescriptionName + QStringLiteral(".des"));
}

void TfrmTerrainDescription::FormShow()
{
    // Emptied first so no text of an earlier showing stays when the file is refused.
    memTerrainDescription->setLines(QStringList());
    const QString file = FilePath();
    if (!file.isEmpty()) memTerrainDescription->setLines(plat::readLines(file));
    memTerrainDescription->moveCursor(QTextCursor::Start);
}

void TfrmTerrainDescription::btnTerrainDEscriptionOKClick()
{
    Close();
}
