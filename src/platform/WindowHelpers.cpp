/*
 * Helpers built on Qt event filters, object parents and child lookup. The double-click filter is
 * parented to the widget it watches, so Qt deletes it with that widget, and it runs its handler
 * through guarded. TPictureBox stretches its picture and stores new bytes only after a successful
 * decode.
 */
#include "platform/WindowHelpers.h"

#include "platform/Errors.h"
#include "platform/Picture.h"
#include "platform/Form_ProgressBar.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>

namespace plat {

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, Handler h) : QObject(parent), m_handler(std::move(h)) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            guarded(m_handler);
            // Returning true stops the double-click here, so the widget's own double-click
            // handling never runs.
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    Handler m_handler;
};

} // namespace

void onDoubleClick(QWidget* widget, Handler handler)
{
    auto* filter = new DoubleClickFilter(widget, std::move(handler));
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        if (QLineEdit* edit = combo->lineEdit()) edit->installEventFilter(filter);
}

void openBeside(TMdiChild* from, TMdiChild* child)
{
    QMdiSubWindow* sub = from ? from->subWindow() : nullptr;
    if (sub && sub->mdiArea()) {
        addChildWindow(sub->mdiArea(), from->Frame, child);
        return;
    }
    if (from) child->Frame = from->Frame;
    child->show();
}

TfrmProgressBar* progressWindow(QWidget* from)
{
    if (!from) return nullptr;
    QWidget* top = from->window();
    return top ? top->findChild<TfrmProgressBar*>(QStringLiteral("frmProgressBar")) : nullptr;
}

TPictureBox::TPictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setFrameShape(QFrame::StyledPanel);
}

bool TPictureBox::setJpeg(const QByteArray& bytes)
{
    TPicture picture;
    if (!picture.loadJpeg(bytes)) return false;
    // The bytes and pixmap change only after loadJpeg succeeds, so a failed call leaves the box as
    // it was.
    m_bytes = picture.raw();
    setPixmap(picture.pixmap());
    return true;
}

} // namespace plat
