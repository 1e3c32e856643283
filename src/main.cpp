#include "platform/Random.h"
#include "shell/Form_Orvane.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin 2.x - Game Orvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorin 2.x - Game Orvane"));
    plat::Randomize();
    TfrmOrvane main;
    main.showMaximized();
    return app.exec();
}
