// Sample groups, their equipment and the saved games for both rule systems.
// The characters and creatures the groups name are the full records of
// SampleCharacters.cpp, SampleGURPSCharacters.cpp and SampleCreatures.cpp.
#include "Sample.h"

#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "platform/Random.h"
#include "game/GroupFile.h"
#include "game/GameFile.h"
#include "game/GroupLoad.h"

#include <QMap>
#include <QPainter>

namespace {

// Writes the sample group files, the equipment of both rule systems and a saved Tavorin game into
// the sample folder. writeGameSample writes the .grp and notes files first, then the equipment. It
// then seeds the random generator and calls writeGame, which asks sampleGame to load every named
// group back from the folder's root and formats the result as a .gam file. Because sampleGame
// reads what was just written, the group files must exist before it runs. A group that fails to
// load makes it return nothing, and then no game file is written.
QStringList fixedLines(int count, const QMap<int, QString>& values)
{
    QStringList lines;
    // Builds exactly count lines for positions 1 to count. A position absent from values becomes
    // an empty line, so later lines keep their places, and keys outside that range are dropped.
    // For count 4 and {2: "a"} the result is "", "a", "", "".
    for (int i = 1; i <= count; ++i) lines << values.value(i);
    return lines;
}

QImage itemPicture(QColor colour)
{
    // Every item gets the same 96 x 96 white picture: a rounded bar filled with the given colour
    // and outlined in a darker shade of it, so only the colour tells items apart.
    QImage img(96, 96, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 4));
    p.setBrush(colour);
    p.drawRoundedRect(QRect(14, 30, 68, 36), 12, 12);
    return img;
}

// One weapon and one transport per rule system, with the lines play reads.
void writeEquipment(const SampleFolder& out)
{
    {
        using L = EquipmentLine;
        // Tavorin records are set line by line through EquipmentFile, and toLines produces the
        // file's lines together with the description.
        EquipmentFile bow;
        bow.setLine(L::Name, "Thornwood Bow");
        bow.setLine(L::Value, "45 gp");
        bow.setLine(L::Weight, "2");
        bow.setLine(L::Size, "Medium");
        bow.setLine(L::Dimensions, "1.5 m");
        bow.setLine(L::ArmorClass, "0");
        bow.setLine(L::HitPoints, "8");
        bow.setLine(L::SavingThrow, "14");
        bow.setLine(L::ConstructionTime, "6 days");
        bow.setLine(L::WeaponSize, "Medium");
        bow.setLine(L::TypeWord, "Weapon");
        bow.setLine(L::WeaponType, "Piercing");
        bow.setLine(L::Damage, "1d8");
        bow.setLine(L::CriticalHit, "20");
        bow.setLine(L::CriticalDamage, "2d8");
        bow.setLine(L::SpeedFactor, "7");
        bow.setLine(L::RateOfFire1, "2");
        bow.setLine(L::RateOfFire2, "1");
        bow.setLine(L::Range, "60/120/210");
        bow.description = {"A bow of dark thornwood strung with waxed gut."};
        out.text("Data/Tavorin/Equipment/Weapon/Thornwood Bow.equ", bow.toLines());
        out.picture("Data/Tavorin/Equipment/Weapon/Thornwood Bow.jpg", itemPicture(QColor(110, 70, 40)));

        EquipmentFile skiff;
        skiff.setLine(L::Name, "Marsh Skiff");
        skiff.setLine(L::Value, "120 gp");
        skiff.setLine(L::Weight, "150");
        skiff.setLine(L::Size, "Large");
        skiff.setLine(L::Dimensions, "4 m");
        skiff.setLine(L::ArmorClass, "8");
        skiff.setLine(L::HitPoints, "40");
        skiff.setLine(L::SavingThrow, "12");
        skiff.setLine(L::ConstructionTime, "3 weeks");
        skiff.setLine(L::TypeWord, "Transport");
        skiff.setLine(L::MovementGround, "0");
        skiff.setLine(L::MovementBurrow, "0");
        skiff.setLine(L::MovementWater, "8");
        skiff.setLine(L::WaterClass, "C");
        skiff.setLine(L::MovementAir, "0");
        skiff.setLine(L::MaxWeight, "600");
        skiff.setLine(L::WeightAffectsMovement, "X");
        skiff.description = {"A flat-bottomed skiff poled through reeds and shallows."};
        out.text("Data/Tavorin/Equipment/Transport/Marsh Skiff.equ", skiff.toLines());
        out.picture("Data/Tavorin/Equipment/Transport/Marsh Skiff.jpg", itemPicture(QColor(60, 110, 70)));
    }
    {
        using L = GURPSEquipmentLine;
        // GURPS records are written as raw lines instead. fixedLines lays the keyed values out in
        // the L::FixedLines numbered positions and leaves unset ones empty, and the description
        // follows as one extra line.
        auto lines = [](const QMap<int, QString>& v, const QString& text) {
            return fixedLines(L::FixedLines, v) + QStringList{text};
        };
        out.text("Data/GURPS/Equipment/Weapon/Thornwood Bow.equ",
                 lines({{L::Name, "Thornwood Bow"}, {L::Value, "$45"}, {L::Weight, "2"}, {L::TechLevel, "1"}, {L::Size, "Medium"},
                        {L::TypeWord, "Weapon"},
                        {L::WeaponType, "Bow"}, {L::Damage, "1d+2"}, {L::DamageType, "imp"}, {L::Accuracy, "2"},
                        {L::Range, "150/200"}, {L::RateOfFire, "1"}},
                       "A bow of dark thornwood strung with waxed gut."));
        // The GURPS pictures reuse the Tavorin colours, so each item looks the same in both
        // systems.
        out.picture("Data/GURPS/Equipment/Weapon/Thornwood Bow.jpg", itemPicture(QColor(110, 70, 40)));
        out.text("Data/GURPS/Equipment/Transport/Marsh Skiff.equ",
                 lines({{L::Name, "Marsh Skiff"}, {L::Value, "$120"}, {L::Weight, "150"}, {L::TechLevel, "1"}, {L::Size, "Large"},
                        {L::TypeWord, "Transport"},
                        {L::MovementGround, "0"}, {L::MovementBurrow, "0"}, {L::MovementWater, "8"}, {L::WaterClass, "C"},
                        {L::MovementAir, "0"}, {L::MaxWeight, "600"}, {L::WeightAffectsMovement, "X"}},
                       "A flat-bottomed skiff poled through reeds and shallows."));
        out.picture("Data/GURPS/Equipment/Transport/Marsh Skiff.jpg", itemPicture(QColor(60, 110, 70)));
    }
}

// A saved game of the sample groups, the first one's evening.
void writeGame(const SampleFolder& out, const QString& system, const QStringList& groups, const QString& game)
{
    std::optional<SavedGame> saved = sampleGame(out, system, groups);
    if (!saved) return;
    // The first loaded group is the one named first in groups, so groups needs at least one name;
    // its clock is set to day 3, 19:30.
    saved->LoadedGroups[0].Day = 3;
    saved->LoadedGroups[0].Hour = 19;
    saved->LoadedGroups[0].Minute = 30;
    saved->LoadedGroups[0].Weather = "Partly cloudy";
    // Replaces the first minute event; the text is a number, a semicolon and the event's words.
    saved->LoadedGroups[0].MinuteEvents[0] = "45;The lanterns of the ferry come into sight";
    // For the call below this gives Data/Tavorin/Games/First Evening.gam.
    out.text("Data/" + system + "/Games/" + game + ".gam", gamefile::format(*saved));
}

} // namespace

// Loads each named group in order from the folder's root and stops at the first one that fails, so
// a game is built only when every group loads. The group list text and the shown group are both
// the first name, so groups must not be empty.
std::optional<SavedGame> sampleGame(const SampleFolder& out, const QString& system, const QStringList& groups)
{
    SavedGame saved;
    for (const QString& name : groups) {
        const GroupLoadResult loaded = loadGroupFile(out.root(), system, name);
        if (!loaded.ok) return std::nullopt;  // a user's edited record: leave the game out
        saved.LoadedGroups << loaded.group;
    }
    saved.GroupListText = groups.first();
    saved.ShownGroup = groups.first();
    return saved;
}

// A group file holds three lines per member (kind, name and race), e.g. Character, Aerin Vell,
// Elf. Wardens is the only group here given a .txt notes file, one note per line.
void writeGameSample(const SampleFolder& out)
{
    // The characters and creatures the groups name are written by
    // SampleCharacters.cpp, SampleGURPSCharacters.cpp and SampleCreatures.cpp.
    out.text("Data/Tavorin/Groups/Wardens.grp", {"Character", "Aerin Vell", "Elf", "Character", "Brom Tallow",
                                                 "Human", "Creature", "Grey Fang", "Marsh Wolf"});
    out.text("Data/Tavorin/Groups/Bog Patrol.grp", {"Character", "Sefa Quill", "Gnome", "Creature", "Ember",
                                                    "Cinder Toad", "Creature", "Hollow", "Marsh Wolf"});
    out.text("Data/Tavorin/Groups/Wardens.txt", {"Owe the ferryman two silver pieces.", "Brom's shield needs mending."});

    out.text("Data/GURPS/Groups/Coast Watch.grp", {"Character", "Ilsa Marrow", "Human", "Creature", "Skreel",
                                                   "Rock Gull"});
    out.text("Data/GURPS/Groups/Salt Road.grp", {"Character", "Tobin Reed", "Human", "Creature", "Old Husk",
                                                 "Dune Crawler"});

    writeEquipment(out);

    // Fixed rolls, so that the sample game is the same on every machine.
    plat::SeedRandom(2027);
    // Only the Tavorin game is written here; Wardens comes first, so it is the group given the
    // evening's time and weather.
    writeGame(out, "Tavorin", {"Wardens", "Bog Patrol"}, "First Evening");
    // The GURPS game needs the GURPS characters and the world: SampleWorld.cpp writes it.
}
