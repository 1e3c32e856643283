#pragma once
// Small builders of the GURPS character sheet's controls: each places one
// control of the original's kind at a fixed position and names it.
#include "platform/Controls.h"
#include "sheets/SheetPicture.h"

#include <QByteArray>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace gurpssheet {

constexpr int kFieldHeight = 21;

// "prefix07": a row control's name, the row number in two digits.
QString rowControlName(const QString& prefix, int row);

QLabel* label(QWidget* parent, const QString& text, int x, int y, int width = -1);
plat::TEdit* edit(QWidget* parent, const QString& name, int x, int y, int width);
// An editable drop-down combo box (text typed or chosen).
plat::TComboBox* combo(QWidget* parent, const QString& name, int x, int y, int width);
plat::TMemo* memo(QWidget* parent, const QString& name, const QRect& r);
plat::TCheckBox* check(QWidget* parent, const QString& name, int x, int y);
QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, const QRect& r);

// The placeholder picture of the record sheets.
using sheets::placeholderPicture;

} // namespace gurpssheet
