#pragma once
#include <QWidget>

class QProgressBar;
class QTimer;

// The shared modeless progress window shown during long loads. Callers set
// the caption, Min and Max, show it, step it after each item and close it.
// Long loads do not yield to the event loop, so each step repaints it.
class TfrmProgressBar : public QWidget {
public:
    explicit TfrmProgressBar(QWidget* parent = nullptr);

    QProgressBar* barProgress;
    QTimer* timProgressBar;

    // Shows the window with the bar at its beginning.
    void Show();
    // Advances the bar one step and repaints.
    void Step();
    void Close();

    void FormShow();
    void timProgressBarTimer();

protected:
    void showEvent(QShowEvent* e) override;
};
