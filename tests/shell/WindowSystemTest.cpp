// What the window system shows of the program's windows. These tests run on
// a real X display (the xcb platform, for example under Xvfb) and are skipped
// on the offscreen platform, which has no window titles of its own.
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/ScriptedPrompts.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_RPGSystem.h"
#include "support/Fixture.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
           && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty();
}

// Whether the X server shows the window (xwininfo's map state).
bool viewable(const QWidget* w)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).contains(QLatin1String("Map State: IsViewable"));
}

// Runs xprop on a window and returns its output.
QString xprop(const QWidget* w, const QStringList& properties)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-id"), QString::number(w->winId())} + properties);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The title the window manager is told: _NET_WM_NAME as xprop prints it.
QString shownTitle(const QWidget* w)
{
    const QString out = xprop(w, {QStringLiteral("_NET_WM_NAME")});
    const int first = out.indexOf(QLatin1Char('"'));
    const int last = out.lastIndexOf(QLatin1Char('"'));
    return first >= 0 && last > first ? out.mid(first + 1, last - first - 1) : out;
}

} // namespace

TEST(WindowSystem, TitlesAreExactlyTheCaptions)
{
    if (!onX11()) GTEST_SKIP() << "needs an X display, xprop and xwininfo";
    plat::setApplicationTitle(QStringLiteral("Tavorin 2.x - Game Orvane"));
    plat::ScriptedPrompts prompts;
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    frm.resize(900, 600);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QTRY_COMPARE(shownTitle(&frm), frm.windowTitle());
    EXPECT_TRUE(frm.windowTitle().startsWith("TAVORIN "));

    plat::TMessageBox box("ERROR", "Bad value.", plat::MsgButtons::Ok, plat::MsgIcon::Critical, 1280, &frm);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTRY_COMPARE(shownTitle(&box), QStringLiteral("ERROR"));

    TfrmRPGSystem rpg(&frm);
    rpg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rpg));
    QTRY_COMPARE(shownTitle(&rpg), rpg.windowTitle());
    EXPECT_TRUE(rpg.windowTitle().endsWith(" - GAME DATA SELECTION"));
}

TEST(WindowSystem, TheViewMenuShowsEveryTimeItOpens)
{
    if (!onX11()) GTEST_SKIP() << "needs an X display, xprop and xwininfo";
    plat::ScriptedPrompts prompts;
    ProgramFolder pf;
    pf.write("Utilities/Config.sys", {"RULE SYSTEM=Tavorin"});
    TfrmOrvane frm(pf.root());
    frm.FormShow();
    frm.resize(900, 600);
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QMenuBar* bar = frm.menuBar();
    const QPoint view = bar->actionGeometry(frm.cmdView->menuAction()).center();
    // A real click through the X server where xdotool is at hand (the popup
    // then takes the pointer grab as it does for a user).
    const bool xdotool = !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (xdotool) {
            const QPoint at = bar->mapToGlobal(view);
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                          QString::number(at.y()), QStringLiteral("click"),
                                                          QStringLiteral("1")});
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, {}, view);
        }
        QTRY_VERIFY(frm.cmdView->isVisible());
        // The server maps the popup: it is on the screen, not only "visible" to Qt.
        QTRY_VERIFY(viewable(frm.cmdView));
        EXPECT_GT(frm.cmdView->height(), 0);
        if (xdotool) {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        } else {
            QTest::keyClick(frm.cmdView, Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
        }
        QTRY_VERIFY(!frm.cmdView->isVisible());
    }
}
