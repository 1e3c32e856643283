/*
 * Creates sheet widgets as children of a parent, placed at fixed pixel positions with the shared
 * height kFieldHeight. Each named control gets its object name here. rowControlName forms the
 * numbered names that row controls carry, and the parent, as in Qt, deletes these children with
 * itself.
 */
#include "sheets/GURPSSheetBuild.h"
#include "platform/Picture.h"

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace gurpssheet {

QString rowControlName(const QString& prefix, int row)
{
    // The row is zero-padded to two digits, so prefix "edtX" with row 7 gives "edtX07", while row
    // 123 gives "edtX123".
    return prefix + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* l = new QLabel(text, parent);
    // A negative width means the label fits its text, taken from sizeHint.
    if (width < 0) width = l->sizeHint().width();
    l->setGeometry(x, y, width, kFieldHeight);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

plat::TEdit* edit(QWidget* parent, const QString& name, int x, int y, int width)
{
    auto* e = new plat::TEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, width, kFieldHeight);
    return e;
}

plat::TComboBox* combo(QWidget* parent, const QString& name, int x, int y, int width)
{
    auto* c = new plat::TComboBox(true, parent);
    c->setObjectName(name);
    c->setGeometry(x, y, width, kFieldHeight);
    return c;
}

plat::TMemo* memo(QWidget* parent, const QString& name, const QRect& r)
{
    auto* m = new plat::TMemo(parent);
    m->setObjectName(name);
    m->setGeometry(r);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With this off, Tab is typed into the memo instead of moving the focus.
    m->setTabChangesFocus(false);
    return m;
}

plat::TCheckBox* check(QWidget* parent, const QString& name, int x, int y)
{
    auto* c = new plat::TCheckBox(QString(), parent);
    c->setObjectName(name);
    // The box has no caption and a fixed width of 18 pixels.
    c->setGeometry(x, y, 18, kFieldHeight);
    return c;
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    return g;
}

} // namespace gurpssheet
