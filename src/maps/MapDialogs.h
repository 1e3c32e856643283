#pragma once
// The maps' modal dialogs are created once and kept for the whole run, as
// children of the main window, so they keep their fields between showings.
#include <QDialog>

namespace maps {

// The kept dialog of class D below the top window of `from` (one of its
// own dialogs); created there on first use.
template <class D>
D* keptDialog(QWidget* from)
{
    QWidget* top = from ? from->window() : nullptr;
    if (top)
        for (QDialog* d : top->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (auto* kept = dynamic_cast<D*>(d)) return kept;
    static D* orphan = nullptr;  // no window to keep it: one for the run
    if (!top) {
        if (!orphan) orphan = new D(nullptr);
        return orphan;
    }
    return new D(top);
}

} // namespace maps
