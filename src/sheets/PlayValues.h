#pragma once
// The values of play a character sheet shows over those of its file while a
// game runs: they belong to the loaded group members of the character's name.
// The sheets stand below the game, so the opener hands a sheet a source that
// looks them up (the shell installs the one of the current game).
#include <QString>
#include <QVector>
#include <functional>

namespace sheets {

struct PlayValues {
    int level = 0;
    int experience = 0;
    int nextLevelExperience = 0;
    int totalLife = 0;    // GURPS: total hit points
    int currentLife = 0;  // GURPS: current hit points
    int stun = 0;         // GURPS: current fatigue
    int initiativeModifier = 0;
    int totalShield = 0;
    int currentShield = 0;
};

// The values of every loaded member that is the character of that name, in
// the order of the groups and their members (the sheet shows each in turn,
// so the last one wins). Empty when the character plays in no loaded group.
using PlayValuesSource = std::function<QVector<PlayValues>(const QString& characterName)>;

} // namespace sheets
