#pragma once
// The current game: everything the main window holds for the whole run and
// passes to the windows that need it.
#include "game/GameRecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct CurrentGame {
    // The program folder, with a trailing separator; every data path is built below it.
    QString AppFolder;
    // The rule system in use: "Tavorin" or "GURPS".
    QString RuleSystem;
    // Every group of the current game; other windows address a group by its index.
    QVector<Group> LoadedGroups;
    // Groups created or loaded since start, the last rule-system change or the
    // last game load; never decreased otherwise.
    int GroupCounter = 0;
    // Lets the group window show the day's calendar event.
    bool DayChanged = true;
    // Locations whose population was created in this game: a location is
    // populated once per game, however often its map is opened.
    QStringList PopulatedLocations;

    // The data folder of the rule system in use: AppFolder + "Data/<system>/".
    QString dataFolder() const;
};
