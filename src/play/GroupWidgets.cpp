/*
 * Qt hooks for the group window's controls: a KeyFilter owned by its edit passes typed characters
 * to a caller's check, and fitLabel shrinks a label's font and elides its text, keeping the full
 * text in a property.
 */
#include "play/GroupWidgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace groupwidgets {

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, void (*check)(QChar&)) : QObject(parent), m_check(check) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            const QString text = key->text();
            // Shortcuts and keys that type nothing are not filtered.
            if (text.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                QChar c = text.at(0);
                if (c.isPrint() || c == QChar(8)) {
                    // Only a null result matters: any other value the check leaves in c is
                    // ignored, and the key types its own text.
                    m_check(c);
                    if (c.isNull()) return true;
                }
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void (*m_check)(QChar&);
};

} // namespace

void fitLabel(QLabel* label, int room)
{
    // The full text is stored on first use, so later calls refit from it rather than from an
    // already cut text.
    const QString text = label->property("fullText").isValid() ? label->property("fullText").toString() : label->text();
    label->setProperty("fullText", text);
    // Starting from the parent's font stops shrinks from adding up over calls; 10 pt text may go
    // down to 7.5 pt in half-point steps.
    QFont font = label->parentWidget() ? label->parentWidget()->font() : label->font();
    font.setBold(label->font().bold());
    // Down to three quarters of the size, then the text is cut.
    const qreal smallest = font.pointSizeF() * 0.75;
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() - 0.5 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
    const QFontMetrics metrics(font);
    label->setText(metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideRight, room) : text);
    label->setToolTip(label->text() == text ? QString() : text);
    label->adjustSize();
}

void installKeyFilter(QLineEdit* edit, void (*check)(QChar&))
{
    edit->installEventFilter(new KeyFilter(edit, check));
}

} // namespace groupwidgets
