#pragma once
// The records of the current game: one Group per group in play, with its
// GroupMember array. The order of the fields is the order of the lines of a
// group and of a member in the game file (GameFile.h): keep it.
//
// Arrays are counted from 0 in the code: slot k of the game's 1-based
// numbering is index k - 1 (Attacks[0] is the first attack slot).
#include <QString>
#include <QVector>

#include <array>

struct GroupMember {
    static constexpr int AttackSlots = 100;
    static constexpr int WeaponRows = 14;

    QString Kind;  // "Character" or "Creature"; any text other than "Character" is a creature
    QString Name;  // character: the character file name; creature: the individual's name
    QString LocationName;  // location map the member stands on; empty = none
    int LocationColumns = 0;
    int LocationRows = 0;
    QString TerrainName;  // terrain of the member's square
    int X = 0;            // square column on the location map
    int Y = 0;            // square row on the location map
    QString Token;        // location token (Tokens/Locations/<token>.bmp)
    QString Race;         // character: race; creature: creature type (= creature file name)
    QString Size;         // size word ("Microscopic" to "Colossal")
    int Weight = 0;
    QString Class;
    int Level = 0;
    int Experience = 0;  // character: experience points; creature: experience value it grants
    int NextLevelExperience = 0;
    int HitDice = 0;  // creatures only
    int TotalLife = 0;    // GURPS: total hit points
    int CurrentLife = 0;  // GURPS: current hit points
    int Stun = 0;         // GURPS: fatigue
    int ArmorClass = 0;
    int Initiative = 0;
    int InitiativeModifier = 0;
    QString InitiativeResult;  // last computed initiative as decimal text; empty = none
    int Morale = 0;            // creatures: morale in percent
    int MeleeModifier = 0;
    int RangedModifier = 0;
    int TotalShield = 0;
    int CurrentShield = 0;
    int ShieldRegeneration = 0;
    // Creature attack table: each attack fills as many consecutive slots as
    // its percentage; an attack is drawn by a random slot.
    std::array<QString, AttackSlots> Attacks;
    bool OnGround = false;
    bool OnWater = false;
    bool OnAir = false;
    bool OnUnderground = false;
    int GroundMovement = 0;
    int WaterMovement = 0;
    int AirMovement = 0;
    int BurrowMovement = 0;
    QString Transport;  // own transport (Transport equipment file); empty = none
    int TransportWeight = 0;
    int TransportGroundRate = 0;
    int TransportWaterRate = 0;
    int TransportAirRate = 0;
    int TransportUndergroundRate = 0;
    int TransportCapacity = 0;
    bool TransportLoadAffectsMovement = false;
    int MovementRate = 0;
    int ForcedMovementRate = 0;  // -1 = none (a fresh member holds 0 until filled)
    double DistanceThisRound = 0;
    int MaxLoad = 0;
    double CarriedWeight = 0;
    QString WeaponInUse;
    std::array<QString, WeaponRows> Weapons;  // weapon names of the 14 weapon rows

    bool isCharacter() const { return Kind == QLatin1String("Character"); }
    bool operator==(const GroupMember&) const = default;
};

using GroupMembers = QVector<GroupMember>;

struct Group {
    static constexpr int RoundEventSlots = 9;
    static constexpr int MinuteEventSlots = 180;

    QString Name;
    QString WorldName;  // empty = not placed on a world map
    int WorldColumns = 0;
    int WorldRows = 0;
    QString TerrainName;
    int X = -1;  // hexagon column; -1 = not placed
    int Y = -1;  // hexagon row; -1 = not placed
    QString TokenSet;  // world token set (Tokens/Worlds/<set>1.bmp to 3.bmp)
    QString Weather;
    QString CalendarName;
    int Day = 1;
    int Month = 1;
    int Year = 0;
    int Hour = 0;
    int Minute = 0;
    int Round = 1;
    bool IsLost = false;
    bool OnGround = true;
    bool OnWater = false;
    bool OnAir = false;
    bool OnUnderground = false;
    QString Transport;  // Transport equipment file; empty = none
    int TransportGroundRate = 0;
    int TransportWaterRate = 0;
    int TransportAirRate = 0;
    int TransportUndergroundRate = 0;
    int TransportCapacity = 0;
    bool LoadAffectsMovement = false;
    int MovementRate = 0;
    int ForcedMovementRate = -1;  // -1 = none
    bool TerrainAffectsMovement = true;
    QString EstimatedMovementTime;  // "h:mm" to cross one hexagon; "0:00" = no movement
    // Pending timed events: rounds or minutes left, ';' and the text; empty = free slot.
    std::array<QString, RoundEventSlots> RoundEvents;
    std::array<QString, MinuteEventSlots> MinuteEvents;
    GroupMembers Members;

    bool operator==(const Group&) const = default;
};

using Groups = QVector<Group>;

// A group with the values that Groups > "New..." and "Load..." give it.
inline Group newGroup(const QString& name)
{
    Group g;
    g.Name = name;
    return g;
}
