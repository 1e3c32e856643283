#pragma once
// What a user sees of a shown window's captions: every visible control that
// shows a caption (a button's or a check box's text, a label's text, a group
// box's title) shows it whole, lies inside its window and inside each
// control that holds it, and covers no other visible control.
#include <QStringList>

class QWidget;

namespace captionfit {

// The faults of the window's visible controls, each naming the control by
// its objectName: "chkShowMemberSize: its caption needs 214 pixels, the box
// gives 189". Empty when every caption is whole.
//
// Controls are the window's named descendants (Qt's own parts of a control
// are not). A caption is measured in the control's own font: a check box or
// radio button adds its indicator and the spacing after it, a push button
// the style's margins; a wrapping caption must fit in the control's height.
// Every control lies inside its parent, except what a scroll box shows of its
// contents. Two controls that hold one another (a group box and its boxes, a
// panel and its controls) never overlap; a plain panel, which shows nothing
// of its own, is not covered by the controls laid over it.
QStringList faults(QWidget* window);

} // namespace captionfit
