#pragma once
// The pictures of the 15 weather kinds (112 x 49 pixels each, in the order of
// the kinds) and the 8 moon phase pictures (32 x 32), drawn by the program.
#include <QPixmap>

namespace weatherpictures {

constexpr int kWidth = 112;
constexpr int kHeight = 49;
// The picture of weather kind `index`; an empty grey picture outside 0 to 14.
QPixmap picture(int index);

constexpr int kMoonSide = 32;
// Moon phase `index` (0 new moon, 4 full moon, waxing before, waning after);
// taken modulo 8.
QPixmap moonPhase(int index);

} // namespace weatherpictures
