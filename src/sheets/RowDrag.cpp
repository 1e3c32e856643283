/*
 * Turns presses, moves and releases on registered row controls into a call of a target's Drop. An
 * event filter on each control maps the widget that got the event back to its row control. A press
 * arms m_pressed; an immediate source, or a move of at least the drag distance, starts the drag
 * under an override cursor. The release then looks for the target under the mouse and calls its
 * Drop. cancel ends every path, restoring the cursor exactly when a drag had started.
 */
#include "sheets/RowDrag.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace sheets {

RowDragger::RowDragger(QWidget* window) : QObject(window), m_window(window)
{
}

RowDragger::~RowDragger()
{
    // The cursor pushed by start is popped when the dragger goes away during a drag.
    if (m_dragging) QApplication::restoreOverrideCursor();
}

void RowDragger::watch(QWidget* control)
{
    // A control registered as both source and target is watched once.
    if (m_controlOf.contains(control)) return;
    m_controlOf.insert(control, control);
    control->installEventFilter(this);
    // Mouse events on an editable combo box reach its line edit, so the edit is mapped to the
    // combo box as well.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        if (QLineEdit* edit = combo->lineEdit()) {
            m_controlOf.insert(edit, control);
            edit->installEventFilter(this);
        }
}

void RowDragger::addSource(QWidget* control, bool immediate)
{
    m_sources.insert(control, immediate);
    watch(control);
}

void RowDragger::addTarget(QWidget* control, Drop drop)
{
    m_targets.insert(control, std::move(drop));
    watch(control);
}

void RowDragger::start(QWidget* source)
{
    // A second start during a drag is ignored, so the cursor is pushed only once.
    if (m_dragging) return;
    m_dragging = source;
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
}

void RowDragger::cancel()
{
    if (m_dragging) QApplication::restoreOverrideCursor();
    m_dragging = nullptr;
    m_pressed = nullptr;
}

QWidget* RowDragger::targetAt(const QPointF& globalPos) const
{
    QWidget* w = m_window->childAt(m_window->mapFromGlobal(globalPos.toPoint()));
    // Walks from the deepest widget under the mouse up through its parents, so a drop on a child
    // of a target still counts. The walk stops at the window.
    for (; w && w != m_window; w = w->parentWidget()) {
        QWidget* control = m_controlOf.value(w);
        if (control && m_targets.contains(control)) return control;
    }
    return nullptr;
}

void RowDragger::finish(const QPointF& globalPos)
{
    QWidget* source = m_dragging;
    // The drag state is cleared and the cursor restored before the drop runs, so the drop runs
    // with no drag in progress.
    cancel();
    if (!source) return;
    QWidget* target = targetAt(globalPos);
    if (!target) return;
    // The Drop is copied out of the hash, so the call does not depend on the hash staying
    // unchanged while the drop runs.
    const Drop drop = m_targets.value(target);
    plat::guarded([&] { drop(target, source); });
}

bool RowDragger::eventFilter(QObject* watched, QEvent* e)
{
    QWidget* control = m_controlOf.value(watched);
    // Events of widgets that are not watched pass through untouched.
    if (!control) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        if (!m_sources.contains(control)) break;
        auto* me = static_cast<QMouseEvent*>(e);
        m_pressed = control;
        m_pressAt = me->globalPosition();
        if (m_sources.value(control)) start(control);
        break;
    }
    case QEvent::MouseMove: {
        if (!m_pressed || m_dragging) break;
        auto* me = static_cast<QMouseEvent*>(e);
        if ((me->globalPosition() - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
            start(m_pressed);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // A release with no drag only disarms the press.
        if (m_dragging) finish(me->globalPosition());
        else m_pressed = nullptr;
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double click cancels any press or drag, so the release that follows it drops nothing.
        cancel();
        break;
    default:
        break;
    }
    // Every event still reaches its control, so the edits keep taking their clicks.
    return false;
}

int rowNumberOf(const QString& controlName)
{
    // Names shorter than two characters give 0, and a name ending in "00" also gives 0.
    if (controlName.size() < 2) return 0;
    const QString tail = controlName.right(2);
    for (QChar ch : tail)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return 0;
    return tail.toInt();
}

} // namespace sheets
