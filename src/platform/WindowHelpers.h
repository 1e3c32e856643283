#pragma once
// Small helpers of the windows: double-click events on controls
// that have none of their own, opening a child window beside another, the
// shared progress window, and the record pictures.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QByteArray>
#include <QLabel>

class TfrmProgressBar;

namespace plat {

// Runs `handler` (through the guard) when `widget` is double-clicked; an
// editable combo box is watched on its edit as well.
void onDoubleClick(QWidget* widget, Handler handler);

// Adds `child` to the frame that holds `from`, at the top left corner.
// Without a frame (a window tested on its own) the child is just shown.
void openBeside(TMdiChild* from, TMdiChild* child);

// The main window's progress window, or null when the window has no frame.
TfrmProgressBar* progressWindow(QWidget* from);

// A picture box that shows JPEG bytes stretched to its size and keeps the
// bytes unchanged, so that saving writes them as they were read or chosen.
class TPictureBox : public QLabel {
public:
    explicit TPictureBox(QWidget* parent = nullptr);
    // Shows the picture; false (and nothing changes) when it cannot be decoded.
    bool setJpeg(const QByteArray& bytes);
    const QByteArray& jpegBytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace plat
