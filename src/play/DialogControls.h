#pragma once
// Builders for the controls of the group window's dialogs, which place their
// controls where their designs give them: each builder gives the control its
// component name (objectName) and its place in the parent.
#include "platform/Controls.h"

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace dialogcontrols {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
// A speed button showing a caption, with `hint` as its tooltip.
QToolButton* speed(QWidget* parent, const QString& name, const QString& caption, const QString& hint, const QRect& r);
// An edit; a maxLength above 0 limits the characters typed.
plat::TEdit* edit(QWidget* parent, const QString& name, const QRect& r, bool readOnly = false, int maxLength = 0);
plat::TMemo* memo(QWidget* parent, const QString& name, const QRect& r);
plat::TCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
plat::TListBox* listBox(QWidget* parent, const QString& name, const QRect& r, bool sorted = true);
// A list the dialog keeps out of sight (its file and helper lists).
plat::TListBox* hiddenList(QWidget* parent, const QString& name, bool sorted = false);

} // namespace dialogcontrols
