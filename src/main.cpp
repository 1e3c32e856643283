#include "platform/Application.h"
#include "platform/Random.h"
#include "shell/Form_Orvane.h"
#include "shell/ToolbarIcons.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Window titles stay exactly their captions: no display name is set.
    plat::setApplicationTitle(QStringLiteral("Tavorin 2.x - Game Orvane"));
    QApplication::setWindowIcon(icons::program());
    plat::Randomize();
    TfrmOrvane main;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
    main.showMaximized();
    // --quit-when-shown: closes the main window as soon as it is on screen and
    // painted, and ends as a user's close does. The test command starts the
    // program so on the sample folder, to see it start and close cleanly.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown"))) {
        auto* poll = new QTimer(&main);
        QObject::connect(poll, &QTimer::timeout, &main, [&main, poll] {
            if (!main.windowHandle() || !main.windowHandle()->isExposed()) return;
            poll->stop();
            main.repaint();
            main.close();
        });
        poll->start(10);
    }
    return app.exec();
}
