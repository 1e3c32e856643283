/*
 * Joins the data path of AppFolder and RuleSystem, adding a slash.
 */
#include "game/CurrentGame.h"
#include "platform/Paths.h"

QString CurrentGame::dataFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem) + QLatin1Char('/');
}
