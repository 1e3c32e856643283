#include "play/GroupWidgets.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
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

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, plat::Handler h) : QObject(parent), m_handler(std::move(h)) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            plat::guarded(m_handler);
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    plat::Handler m_handler;
};

} // namespace

void installKeyFilter(QLineEdit* edit, void (*check)(QChar&))
{
    edit->installEventFilter(new KeyFilter(edit, check));
}

void onDoubleClick(QWidget* widget, plat::Handler handler)
{
    auto* filter = new DoubleClickFilter(widget, std::move(handler));
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        if (QLineEdit* edit = combo->lineEdit()) edit->installEventFilter(filter);
}

} // namespace groupwidgets
