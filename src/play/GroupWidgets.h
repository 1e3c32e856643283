#pragma once
// Event hooks the group window puts on its controls where the platform's
// controls have none: a key filter on an edit, and the fitting of a label to
// its room. Double-clicks go through plat::onDoubleClick.
#include "platform/Controls.h"

class QLabel;
class QLineEdit;

namespace groupwidgets {

// Runs check on every character typed into the edit; a character that
// check turns into the null character is dropped. Keys that type no
// character (arrows, Delete) and shortcuts (copy, paste) pass.
void installKeyFilter(QLineEdit* edit, void (*check)(QChar&));

// Sizes a label to its text; a text wider than `room` pixels is set in a
// smaller font, and cut short with an ellipsis where even that is too wide.
void fitLabel(QLabel* label, int room);

} // namespace groupwidgets
