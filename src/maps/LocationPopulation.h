#pragma once
// Population of a location: a square's population entry names a group, a
// character or creature and the token it is drawn with,
//   <kind>#<group>\<name>?<token>     e.g. Creature#Harbour Watch\Orc?Tavorin - Red
// Opening a location for the first time in a game creates those groups and
// members and puts each on its square.
#include "game/CurrentGame.h"
#include "maps/LocationMapFile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace population {

struct Entry {
    QString kind;   // "Character", else a creature
    QString group;
    QString name;   // character file name or creature type
    QString token;  // Tokens/Locations/<token>.bmp
    bool wellFormed = false;  // "#", "\" and "?" stand in this order
};

Entry parse(const QString& line);

// The token file of a location token; empty when the token cannot be a file name.
QString tokenPath(const QString& appFolder, const QString& token);

// Rewrites the token of a population line as it is read: a token without a
// bitmap becomes "Tavorin - Black", and the short colour names (Black, Blue,
// Green, Grey, Purple, Red, White, Yellow) their "Tavorin - <colour>" forms.
QString fixToken(const QString& line, const std::function<bool(const QString& token)>& tokenExists);

// Why an entry cannot be used (empty when it can): a malformed line, or a
// group, name or token that is not a valid name and a single path component.
QString entryProblem(const Entry& e);

struct Outcome {
    QStringList messages;     // each shown titled "ERROR"
    bool groupCreated = false;
    QString groupName;
    QString mark;             // "<group>?<member>" for the square; empty = nobody placed
};

// Creates the entry's group when no loaded group has its name and adds the
// member, filled from its record file, placed on square (column, row) of
// `location`. A bad entry adds nobody; a member whose record file is missing
// or unreadable stays in the group unplaced, with no forced movement rate.
Outcome populateSquare(CurrentGame& game, const QString& location, const LocationMapData& map, int column, int row);

} // namespace population
