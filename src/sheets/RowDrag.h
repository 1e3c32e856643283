#pragma once
// Dragging one row of a sheet onto another, as the sheets' rows are
// exchanged: the user presses the mouse on a row's control, moves it onto
// another row's control and lets go there. The dragging stays inside the
// window (no clipboard, no other program takes part).
//
// A source starts dragging when the mouse, pressed on it, has moved a few
// pixels (the name boxes), or at once when pressed (the attack name edits; a
// click released on the same edit is then a drop onto its own row). A drop
// lands on the registered target under the mouse when the button is let go.
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace sheets {

class RowDragger : public QObject {
public:
    using Drop = std::function<void(QWidget* target, QWidget* source)>;

    explicit RowDragger(QWidget* window);
    ~RowDragger() override;

    void addSource(QWidget* control, bool immediate);
    void addTarget(QWidget* control, Drop drop);
    // The control being dragged, or null.
    QWidget* dragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watch(QWidget* control);
    void start(QWidget* source);
    void finish(const QPointF& globalPos);
    void cancel();
    QWidget* targetAt(const QPointF& globalPos) const;

    QWidget* m_window;
    QHash<QObject*, QWidget*> m_controlOf;   // a watched widget -> its row control
    QHash<QWidget*, bool> m_sources;          // source -> starts at once
    QHash<QWidget*, Drop> m_targets;
    QPointer<QWidget> m_pressed;
    QPointer<QWidget> m_dragging;
    QPointF m_pressAt;
};

// The row number at the end of a control's name ("cmbCreatureSkill07" -> 7),
// or 0 when the name does not end in two digits.
int rowNumberOf(const QString& controlName);

} // namespace sheets
