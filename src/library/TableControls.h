#pragma once
// Small builders for the controls of the program table windows, which place
// their controls at fixed positions as their designs give them.
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace tablecontrols {

// The table windows' font: 11 pixels high (13 for the magic surges table).
void setFontHeight(QWidget* w, int pixels);

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r, bool bold = false);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r);

// A scroll box at r whose vertical bar moves `step` pixels a click; its
// contents widget is `contentHeight` high and as wide as the visible area.
QScrollArea* scrollBox(QWidget* parent, const QString& name, const QRect& r, int step, int contentHeight);
// Changes the height of a scroll box's contents (rows added or removed).
void setContentHeight(QScrollArea* box, int height);

} // namespace tablecontrols
