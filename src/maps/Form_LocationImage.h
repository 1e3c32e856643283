#pragma once
// LOCATION IMAGE: the pictures of a place of a world or a location,
// Locations/<terrain>_<NN>.jpg with an optional text <terrain>_<NN>.loc, one
// at a time, stepped through with the arrows and zoomed in steps of 10 %
// between 10 % and 400 %.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QImage>

class QLabel;
class QScrollArea;
class QToolButton;

class TfrmLocationImage : public plat::TMdiChild {
public:
    explicit TfrmLocationImage(QWidget* parent = nullptr);

    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 400;

    // Set by the opener.
    QString AppFolder;
    QString MapKind;  // "WORLD", anything else: a location
    QString WorldName;
    QString LocationName;
    QString TerrainName;

    int ImageNumber = 1;
    QSize OwnSize;  // the picture's own size
    int Zoom = 100;

    QToolButton* spdLocationImageNormalSize;
    QToolButton* spdLocationImageZoomIn;
    QToolButton* spdLocationImageZoomOut;
    QLabel* lblLocationImageZoom01;
    QLabel* lblLocationImageZoom02;
    QLabel* lblLocationImageZoom03;
    QScrollArea* scrLocationImage;
    QLabel* imgLocationImage;
    plat::TMemo* memLocationImage;
    QPushButton* btnPrevious;
    QPushButton* btnNext;

    void PreMDI();
    // Shows picture n; false when it could not be read (the error was shown).
    bool LoadImage(int n);
    void btnPreviousClick();
    void btnNextClick();
    void spdLocationImageNormalSizeClick();
    void spdLocationImageZoomInClick();
    void spdLocationImageZoomOutClick();

    // The folder of the pictures and the base name of picture n.
    QString folder() const;
    QString baseName(int n) const;

private:
    void applyZoom();
    QImage m_image;
};
