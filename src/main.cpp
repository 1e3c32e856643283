#include "platform/Application.h"
#include "platform/Random.h"
#include "shell/Form_Orvane.h"
#include "shell/ToolbarIcons.h"

#include <QApplication>
#include <QScreen>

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
    return app.exec();
}
