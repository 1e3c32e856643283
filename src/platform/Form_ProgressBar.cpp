/*
 * Shows a fixed-size dialog holding a progress bar with no text. The constructor builds the bar
 * and a two-second timer whose tick repaints the window while it is visible. Show centres the
 * window on its parent and resets the bar, as every showEvent also does through FormShow. Step
 * repaints at once after each advance, and Close only hides the window so it can be shown again.
 */
#include "platform/Form_ProgressBar.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

TfrmProgressBar::TfrmProgressBar(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmProgressBar"));
    setWindowTitle(QStringLiteral("PLEASE WAIT WHILE MAP LOADS..."));
    setFixedSize(375, 35);
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setGeometry(8, 8, 361, 17);
    barProgress->setTextVisible(false);
    timProgressBar = new QTimer(this);
    timProgressBar->setObjectName(QStringLiteral("timProgressBar"));
    timProgressBar->setInterval(2000);
    connect(timProgressBar, &QTimer::timeout, this, [this] { timProgressBarTimer(); });
    timProgressBar->start();
}

void TfrmProgressBar::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TfrmProgressBar::FormShow()
{
    barProgress->setValue(barProgress->minimum());
}

void TfrmProgressBar::Show()
{
    if (QWidget* p = parentWidget()) {
        const QRect r = p->geometry();
        // The parent's centre minus half this window's size: a centre of (500, 400) puts the
        // 375×35 window at (313, 383).
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    // show() sends no new showEvent to a window that is already visible, so the bar is reset here
    // directly.
    if (isVisible()) FormShow();
    show();
    repaint();
}

void TfrmProgressBar::Step()
{
    // Clamped at the maximum, so extra steps leave the bar full instead of wrapping or stalling.
    barProgress->setValue(std::min(barProgress->value() + 1, barProgress->maximum()));
    if (isVisible()) repaint();
}

void TfrmProgressBar::Close()
{
    hide();
}

void TfrmProgressBar::timProgressBarTimer()
{
    if (isVisible()) repaint();
}
