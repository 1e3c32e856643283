/*
 * Shows one weather kind: its name as a bold title 3 points larger than the default, and the
 * description lines from its options file, found through weather::optionsPath and parsed with
 * weather::parseOptions. The picture label is left empty here. FormShow rebuilds the text on each
 * showing from AppFolder and WeatherName.
 */
#include "play/Form_WeatherDescription.h"
#include "game/Weather.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "play/DialogControls.h"

#include <QLabel>
#include <QTextCursor>

using namespace dialogcontrols;

TfrmWeatherDescription::TfrmWeatherDescription(QWidget* parent)
    : TDialogForm(QStringLiteral("frmWeatherDescription"), parent)
{
    setWindowTitle(QStringLiteral("WEATHER DESCRIPTION"));
    setFixedSize(400, 330);
    imgWeatherDescription = label(this, QStringLiteral("imgWeatherDescription"), QString(), QRect(10, 10, 112, 49));
    lblWeatherDescriptionType =
        label(this, QStringLiteral("lblWeatherDescriptionType"), QString(), QRect(134, 10, 256, 49));
    QFont bold = lblWeatherDescriptionType->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    lblWeatherDescriptionType->setFont(bold);
    memWeatherDescription = memo(this, QStringLiteral("memWeatherDescription"), QRect(10, 68, 380, 214));
    memWeatherDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnWeatherDescriptionOK =
        button(this, QStringLiteral("btnWeatherDescriptionOK"), QStringLiteral("OK"), QRect(157, 292, 85, 27));
    plat::onClick(btnWeatherDescriptionOK, [this] { btnWeatherDescriptionOKClick(); });
}

void TfrmWeatherDescription::FormShow()
{
    lblWeatherDescriptionType->setText(WeatherName);
    QStringList lines;
    const QString file = weather::optionsPath(AppFolder, WeatherName);
    // An empty path or a missing file leaves the lines empty, so the memo clears any earlier
    // kind's text instead of keeping it.
    if (!file.isEmpty() && plat::fileExists(file)) lines = weather::parseOptions(plat::readLines(file)).description;
    memWeatherDescription->setLines(lines);
    // The text is scrolled back to the top after replacing it.
    memWeatherDescription->moveCursor(QTextCursor::Start);
}

void TfrmWeatherDescription::btnWeatherDescriptionOKClick()
{
    Close();
}
