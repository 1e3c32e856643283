/*
 * Thin builders that create a control, name it and place it in its parent in one call, so a dialog
 * lays out each control with one line. All but hiddenList go through the local placed template,
 * which hands the new control to plat::placed with the name and rectangle.
 */
#include "play/DialogControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace dialogcontrols {

namespace {
// A control made with `args` and the parent, with its component name and its place.
template <class Control, class... Args>
Control* placed(QWidget* parent, const QString& name, const QRect& r, const Args&... args)
{
    // The parent goes last among the constructor arguments, as in Qt's (text, parent)
    // constructors, so a caption passed in args becomes the control's text.
    return plat::placed(new Control(args..., parent), name, r);
}
} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed<QLabel>(parent, name, r, caption);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed<QPushButton>(parent, name, r, caption);
}

QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed<QGroupBox>(parent, name, r, caption);
}

QToolButton* speed(QWidget* parent, const QString& name, const QString& caption, const QString& hint, const QRect& r)
{
    auto* b = placed<QToolButton>(parent, name, r);
    // QToolButton has no constructor that takes a caption, so the text is set after placing.
    b->setText(caption);
    b->setToolTip(hint);
    return b;
}

plat::TEdit* edit(QWidget* parent, const QString& name, const QRect& r, bool readOnly, int maxLength)
{
    auto* e = placed<plat::TEdit>(parent, name, r);
    e->setReadOnly(readOnly);
    // A maxLength of 0 or less leaves the edit's default limit.
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

plat::TMemo* memo(QWidget* parent, const QString& name, const QRect& r) { return placed<plat::TMemo>(parent, name, r); }

plat::TCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed<plat::TCheckBox>(parent, name, r, caption);
}

plat::TListBox* listBox(QWidget* parent, const QString& name, const QRect& r, bool sorted)
{
    auto* list = placed<plat::TListBox>(parent, name, r);
    list->Sorted = sorted;
    return list;
}

plat::TListBox* hiddenList(QWidget* parent, const QString& name, bool sorted)
{
    // Built without a place: the list is hidden, so it never needs a geometry.
    auto* list = new plat::TListBox(parent);
    list->setObjectName(name);
    list->Sorted = sorted;
    list->hide();
    return list;
}

} // namespace dialogcontrols
