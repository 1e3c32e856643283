#pragma once
// The maps' modal dialogs are created once and kept for the whole run, as
// children of the main window, so they keep their fields between showings.
#include <QWidget>

namespace maps {

// The kept dialog of class D (found by its component name) below the top
// window of `from`; created there on first use.
template <class D>
D* keptDialog(QWidget* from, const QString& componentName)
{
    QWidget* top = from ? from->window() : nullptr;
    if (top)
        if (auto* d = dynamic_cast<D*>(top->findChild<QObject*>(componentName))) return d;
    static D* orphan = nullptr;  // no window to keep it: one for the run
    if (!top) {
        if (!orphan) orphan = new D(nullptr);
        return orphan;
    }
    return new D(top);
}

} // namespace maps
