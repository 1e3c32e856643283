#pragma once
// Small widgets of the map windows: an image box that shows a picture from
// its top left corner and reports the pointer, and a status bar of panels of
// fixed widths whose texts can be read back.
#include "platform/Controls.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

namespace maps {

// Gives a new control its name.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

class TPictureBox : public QWidget {
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    // The picture shown (from the top left corner, cut at the box's edges).
    void setPicture(const QImage& image);
    const QImage& picture() const { return m_image; }
    // Sizes the box to its picture.
    bool AutoSize = false;

    plat::Handler OnMouseEnter;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseDown;
    // A press and release of the left button at one place.
    std::function<void(QPoint)> OnClick;
    // The right button: the popup menu at this point of the box.
    std::function<void(QPoint)> OnContextMenu;

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QImage m_image;
    QPoint m_pressed{-1, -1};
};

// Where the bar is narrower than its panels' texts, the room a panel's text
// leaves unused goes to a panel whose text needs it, and a text that still
// does not fit ends in "..." and is shown whole as its panel's tooltip.
class TStatusPanels : public QFrame {
public:
    explicit TStatusPanels(int panels, QWidget* parent = nullptr);
    void setWidths(const QList<int>& widths);
    void setText(int panel, const QString& text);
    // The panel's whole text, also where it is shown cut.
    QString text(int panel) const;
    int count() const { return int(m_panels.size()); }
    QLabel* panel(int i) const { return m_panels.at(i); }
    void clearTexts();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutPanels();
    // The width panel i needs to show its text whole.
    int needed(int i) const;
    QList<QLabel*> m_panels;
    QList<QString> m_texts;
    QList<int> m_widths;
};

} // namespace maps
