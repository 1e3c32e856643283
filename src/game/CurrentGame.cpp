#include "game/CurrentGame.h"
#include "platform/Paths.h"

QString CurrentGame::dataFolder() const
{
    return plat::path(AppFolder, QStringLiteral("Data"), RuleSystem) + QLatin1Char('/');
}
