/*
 * Shows the numbered pictures of one terrain in a child window, with each picture's optional text
 * below it. The opener sets AppFolder, MapKind, the map names and TerrainName before calling
 * PreMDI. PreMDI sizes the window for the screen and loads picture 1. LoadImage reads picture n
 * and its text, and decides which arrows show. The speed buttons change Zoom, and applyZoom turns
 * Zoom into the size of the scaled label.
 */
#include "maps/Form_LocationImage.h"
#include "maps/LocationGeometry.h"
#include "maps/MapWidgets.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

using maps::named;

// Makes a named 28-pixel square tool button on the top strip, with a hint and a text glyph, placed
// at x = left; the three zoom buttons sit at 8, 40 and 72.
QToolButton* speed(QWidget* parent, const char* name, const QString& hint, const QString& glyph, int left)
{
    auto* b = named(new QToolButton(parent), name);
    b->setToolTip(hint);
    b->setText(glyph);
    b->setGeometry(left, 6, 28, 28);
    return b;
}

} // namespace

TfrmLocationImage::TfrmLocationImage(QWidget* parent) : TMdiChild(QStringLiteral("frmLocationImage"), parent)
{
    setWindowTitle(QStringLiteral("LOCATION IMAGE"));
    spdLocationImageNormalSize = speed(this, "spdLocationImageNormalSize", QStringLiteral("Normal size"),
                                       QStringLiteral("1:1"), 8);
    spdLocationImageZoomIn = speed(this, "spdLocationImageZoomIn", QStringLiteral("Zoom in"), QStringLiteral("+"), 40);
    spdLocationImageZoomOut = speed(this, "spdLocationImageZoomOut", QStringLiteral("Zoom out"), QStringLiteral("-"), 72);
    lblLocationImageZoom01 = named(new QLabel(QStringLiteral("Zoom:"), this), "lblLocationImageZoom01");
    lblLocationImageZoom01->setGeometry(112, 12, 40, 16);
    lblLocationImageZoom02 = named(new QLabel(QStringLiteral("100"), this), "lblLocationImageZoom02");
    lblLocationImageZoom02->setGeometry(152, 12, 30, 16);
    lblLocationImageZoom02->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLocationImageZoom03 = named(new QLabel(QStringLiteral("%"), this), "lblLocationImageZoom03");
    lblLocationImageZoom03->setGeometry(184, 12, 20, 16);
    scrLocationImage = named(new QScrollArea(this), "scrLocationImage");
    scrLocationImage->setBackgroundRole(QPalette::Dark);
    // The label gets no parent here; setWidget below hands it to the scroll area.
    imgLocationImage = named(new QLabel(), "imgLocationImage");
    // Scaled contents stretch the pixmap to the label, so applyZoom zooms by resizing the label
    // alone.
    imgLocationImage->setScaledContents(true);
    scrLocationImage->setWidget(imgLocationImage);
    memLocationImage = named(new plat::TMemo(this), "memLocationImage");
    memLocationImage->setReadOnly(true);
    memLocationImage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnPrevious = named(new QPushButton(QStringLiteral("<----"), this), "btnPrevious");
    btnNext = named(new QPushButton(QStringLiteral("---->"), this), "btnNext");
    // Both arrows stay hidden until LoadImage knows whether a previous or next picture exists.
    btnPrevious->hide();
    btnNext->hide();

    plat::onClick(btnPrevious, [this] { btnPreviousClick(); });
    plat::onClick(btnNext, [this] { btnNextClick(); });
    plat::onClick(spdLocationImageNormalSize, [this] { spdLocationImageNormalSizeClick(); });
    plat::onClick(spdLocationImageZoomIn, [this] { spdLocationImageZoomInClick(); });
    plat::onClick(spdLocationImageZoomOut, [this] { spdLocationImageZoomOutClick(); });
}

void TfrmLocationImage::PreMDI()
{
    // The 800 by 520 design box grows by a fixed step for three screen bands, and other screens
    // keep it. Example: 1920x1200 gives width 1278 and a picture box 726 high, so the client is
    // 1278 by 892.
    const QSize screen = plat::prompts().screenSize();
    int dw = 0;
    int dh = 0;
    const int w = screen.width();
    const int h = screen.height();
    if (w >= 1280 && w <= 1439 && h >= 768 && h <= 899) {
        dw = -162;
        dh = -132;
    } else if (w >= 1680 && w <= 1919 && h >= 1050 && h <= 1199) {
        dw = 240;
        dh = 108;
    } else if (w >= 1920 && h >= 1200) {
        dw = 478;
        dh = 206;
    }
    const int width = 800 + dw;
    const int boxHeight = 520 + dh;
    scrLocationImage->setGeometry(8, 40, width - 16, boxHeight);
    // The text box sits 8 pixels below the picture box; the 118 added to the client height is its
    // 110 plus an 8-pixel bottom margin.
    memLocationImage->setGeometry(8, 48 + boxHeight, width - 16, 110);
    // The two arrows are right-aligned on the top strip, the next arrow nearest the edge.
    btnPrevious->setGeometry(width - 190, 8, 85, 26);
    btnNext->setGeometry(width - 95, 8, 85, 26);
    setFixedClientSize(width, 48 + boxHeight + 118);
    // Opening always starts at picture 1; if it cannot be read the error is shown and no picture
    // appears.
    ImageNumber = 1;
    LoadImage(1);
}

QString TfrmLocationImage::folder() const
{
    // Only "WORLD" reads the pictures under the world; any other kind reads those under the
    // location.
    if (MapKind == QLatin1String("WORLD"))
        return plat::path(AppFolder, QStringLiteral("Worlds"), WorldName, QStringLiteral("Locations"));
    return plat::path(AppFolder, QStringLiteral("Locations"), LocationName, QStringLiteral("Locations"));
}

QString TfrmLocationImage::baseName(int n) const
{
    // The location map uses the same numbering for its terrain pictures and descriptions.
    return locgeo::numberedName(TerrainName, n);
}

bool TfrmLocationImage::LoadImage(int n)
{
    // Zoom, its label and the text are reset before the read, so they are reset even when the
    // picture fails.
    Zoom = 100;
    lblLocationImageZoom02->setText(QStringLiteral("100"));
    memLocationImage->setLines(QStringList());
    const QString mapName = MapKind == QLatin1String("WORLD") ? WorldName : LocationName;
    const QString base = baseName(n);
    // Both the map name and the file name must pass isSafeComponent before any path is built; a
    // failing name is reported as an unreadable picture.
    const bool safe = plat::isSafeComponent(mapName) && plat::isSafeComponent(base + QStringLiteral(".jpg"));
    plat::TPicture pic;
    if (!safe || !pic.loadFromFile(plat::path(folder(), base + QStringLiteral(".jpg")))) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("The picture \"%1.jpg\" could not be read.").arg(base));
        return false;
    }
    // The number, the image and its size change only after a successful read, so a failed step
    // keeps ImageNumber on the picture still shown.
    ImageNumber = n;
    m_image = pic.image();
    OwnSize = m_image.size();
    const QString text = plat::path(folder(), base + QStringLiteral(".loc"));
    // The text file is optional. The cursor is moved to the start so a long text shows from its
    // first line.
    if (plat::fileExists(text)) memLocationImage->setLines(plat::readLines(text));
    memLocationImage->moveCursor(QTextCursor::Start);
    // The previous arrow shows from picture 2 on, and the next arrow only when the following .jpg
    // exists. Example: with pictures 1 to 3, picture 3 shows only the previous arrow.
    btnPrevious->setVisible(n >= 2);
    btnNext->setVisible(plat::fileExists(plat::path(folder(), baseName(n + 1) + QStringLiteral(".jpg"))));
    imgLocationImage->setPixmap(QPixmap::fromImage(m_image));
    applyZoom();
    return true;
}

void TfrmLocationImage::applyZoom()
{
    // The size is the picture's own size times Zoom percent, in integer division; a 1000x600
    // picture at 130 becomes 1300x780, and at 10 it becomes 100x60.
    imgLocationImage->resize(OwnSize.width() * Zoom / 100, OwnSize.height() * Zoom / 100);
    lblLocationImageZoom02->setText(QString::number(Zoom));
}

void TfrmLocationImage::btnPreviousClick()
{
    if (ImageNumber > 1) LoadImage(ImageNumber - 1);
}

void TfrmLocationImage::btnNextClick()
{
    // Next relies on its arrow showing only when the next picture exists; a read that still fails
    // is reported and keeps the current number.
    LoadImage(ImageNumber + 1);
}

void TfrmLocationImage::spdLocationImageNormalSizeClick()
{
    Zoom = 100;
    applyZoom();
}

void TfrmLocationImage::spdLocationImageZoomInClick()
{
    // Starting from 100, steps of ten keep Zoom on multiples of ten, so the clamps stop exactly at
    // 400 and at 10.
    Zoom = qMin(MaxZoom, Zoom + 10);
    applyZoom();
}

void TfrmLocationImage::spdLocationImageZoomOutClick()
{
    Zoom = qMax(MinZoom, Zoom - 10);
    applyZoom();
}
