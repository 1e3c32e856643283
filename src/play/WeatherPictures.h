#pragma once
// The pictures of the 15 weather kinds (112 x 49 pixels each, in the order of
// the kinds) and the 8 moon phase pictures (32 x 32), drawn by the program.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

namespace weatherpictures {

constexpr int kWidth = 112;
constexpr int kHeight = 49;
// The picture of weather kind `index`; an empty grey picture outside 0 to 14.
// The kind's name is written whole on a band along the bottom, below the
// drawing.
QPixmap picture(int index);

// The band of the name: the picture's width, kLabelHeight high at the bottom.
constexpr int kLabelHeight = 12;
QRect labelBand();
// The font of kind `index`'s name: as large as lets the whole name fit on
// one line of the band.
QFont labelFont(int index);
// The colour of the name: white on the dark skies, black on the others.
QColor labelColour(int index);

constexpr int kMoonSide = 32;
// Moon phase `index` (0 new moon, 4 full moon, waxing before, waning after);
// taken modulo 8.
QPixmap moonPhase(int index);

} // namespace weatherpictures
