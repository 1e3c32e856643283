#pragma once
// Pictures of dice for the dice buttons of the dice bag and the initiative
// dialog, drawn in code.
#include <QIcon>

class QToolButton;

namespace dice {

// A die outline with its number of faces written on it ("4", "20", "%").
QIcon dieIcon(int faces);
// A speed button with the die's picture and hint.
QToolButton* dieButton(const QString& name, int faces, const QString& hint, QWidget* parent);

} // namespace dice
