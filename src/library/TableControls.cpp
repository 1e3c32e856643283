#include "library/TableControls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace tablecontrols {

void setFontHeight(QWidget* w, int pixels)
{
    QFont f = w->font();
    f.setPixelSize(pixels);
    w->setFont(f);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& r, bool bold)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

QScrollArea* scrollBox(QWidget* parent, const QString& name, const QRect& r, int step, int contentHeight)
{
    auto* box = new QScrollArea(parent);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setFrameShape(QFrame::StyledPanel);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->verticalScrollBar()->setSingleStep(step);
    auto* content = new QWidget;
    content->setObjectName(name + QStringLiteral("Content"));
    const int width = r.width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width();
    content->setFixedSize(width, contentHeight);
    box->setWidget(content);
    return box;
}

void setContentHeight(QScrollArea* box, int height)
{
    if (QWidget* content = box->widget()) content->setFixedHeight(height);
}

} // namespace tablecontrols
