// Sample characters, creatures, groups and a saved game for both rule
// systems: every line that the group loader reads holds a valid value; the
// sheets fill in the rest of the records later.
#include "Sample.h"

#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"
#include "platform/Random.h"
#include "game/GroupFile.h"
#include "game/GameFile.h"
#include "game/GroupLoad.h"
#include "sheets/CharacterFile.h"
#include "sheets/CreatureFile.h"
#include "sheets/GURPSCreatureFile.h"

#include <QFont>
#include <QMap>
#include <QPainter>

namespace {

QStringList fixedLines(int count, const QMap<int, QString>& values)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << values.value(i);
    return lines;
}

QStringList descriptions(const QString& physical)
{
    return {"##PHYSICAL_DESCRIPTION##", physical, "##COMBAT_DESCRIPTION##", "##CULTURE_DESCRIPTION##",
            "##POSSESSIONS_DESCRIPTION##", "##HISTORY_DESCRIPTION##"};
}

// A portrait: a coloured field with a head and shoulders and the initials.
QImage portrait(const QString& name, QColor colour)
{
    QImage img(160, 200, QImage::Format_RGB32);
    img.fill(colour.lighter(160));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRect(20, 120, 120, 120));
    p.setBrush(colour.darker(130));
    p.drawEllipse(QRect(45, 35, 70, 80));
    QStringList initials;
    for (const QString& word : name.split(' ', Qt::SkipEmptyParts)) initials << word.left(1);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 150, 160, 40), Qt::AlignCenter, initials.join(QString()));
    return img;
}

struct CharacterSample {
    QString name, race, cls, size;
    int level, weight, life, ground, water, ac, init, shield;
    QString maxLoad, carried, weapon;
    QColor colour;
};

void writeCharacter(const SampleFolder& out, const CharacterSample& c)
{
    using namespace characterfile;
    QMap<int, QString> v{{Name, c.name},
                         {Race, c.race},
                         {Class, c.cls},
                         {Level, QString::number(c.level)},
                         {Gender, "Female"},
                         {Alignment, "Neutral good"},
                         {Size, c.size},
                         {Weight, QString::number(c.weight)},
                         {TotalLife, QString::number(c.life)},
                         {CurrentLife, QString::number(c.life)},
                         {StunDamage, "0"},
                         {Experience, QString::number(c.level * 1500)},
                         {NextLevelExperience, QString::number((c.level + 1) * 1500)},
                         {MovementGround, QString::number(c.ground)},
                         {MovementWater, QString::number(c.water)},
                         {MovementAir, "0"},
                         {MovementClimb, "3"},
                         {MovementBurrow, "0"},
                         {MovementPhasing, "0"},
                         {BaseArmorClass, QString::number(c.ac)},
                         {ArmorClassModifier, "0"},
                         {ModifiedArmorClass, QString::number(c.ac)},
                         {Initiative, QString::number(c.init)},
                         {InitiativeModifier, "0"},
                         {Attacks, "1"},
                         {MeleeModifier, "1"},
                         {RangedModifier, "2"},
                         {TotalShieldPoints, QString::number(c.shield)},
                         {CurrentShieldPoints, QString::number(c.shield)},
                         {ShieldRegeneration, "1"},
                         {MaxCarriableWeight, c.maxLoad},
                         {CarriedWeight, c.carried}};
    v[weaponRowLine(1) + WeaponInUseOffset] = "X";
    v[weaponRowLine(1) + WeaponNameOffset] = c.weapon;
    v[weaponRowLine(1) + WeaponQuantityOffset] = "1";
    out.text("Data/Tavorin/Characters/" + c.name + ".chr",
             fixedLines(FixedLines, v) + descriptions(c.name + " keeps watch over the marsh roads."));
    out.picture("Data/Tavorin/Characters/" + c.name + ".jpg", portrait(c.name, c.colour));
}

struct CreatureSample {
    QString name, size;
    int ground, water, air, ac, hitDice, init, morale;
    QString attack1;
    int chance1;
    QString attack2;
    QColor colour;
};

void writeCreature(const SampleFolder& out, const CreatureSample& c)
{
    using namespace creaturefile;
    QMap<int, QString> v{{Name, c.name},
                         {MaxAppearing, "4"},
                         {Size, c.size},
                         {ExperienceValue, QString::number(c.hitDice * 35)},
                         {MovementGround, QString::number(c.ground)},
                         {MovementWater, QString::number(c.water)},
                         {MovementAir, QString::number(c.air)},
                         {MovementBurrow, "0"},
                         {ArmorClass, QString::number(c.ac)},
                         {HitDice, QString::number(c.hitDice)},
                         {HitDiceModifier, "1"},
                         {Initiative, QString::number(c.init)},
                         {Morale, QString::number(c.morale)},
                         {MeleeModifier, "0"},
                         {RangedModifier, "0"},
                         {ShieldPoints, "0"},
                         {ShieldRegeneration, "0"}};
    v[attackRowLine(1)] = c.attack1;
    v[attackRowLine(1) + 1] = QString::number(c.chance1);
    v[attackRowLine(2)] = c.attack2;
    v[attackRowLine(2) + 1] = QString::number(100 - c.chance1);
    out.text("Data/Tavorin/Creatures/" + c.name + ".mon",
             fixedLines(FixedLines, v) + descriptions("A " + c.name.toLower() + " of the fens."));
    out.picture("Data/Tavorin/Creatures/" + c.name + ".jpg", portrait(c.name, c.colour));
}

void writeGURPSCreature(const SampleFolder& out, const CreatureSample& c)
{
    using namespace gurpscreaturefile;
    QMap<int, QString> v{{Name, c.name},
                         {Size, c.size},
                         {HitPoints, QString::number(c.hitDice * 4)},
                         {Fatigue, "0"},
                         {MovementGround, QString::number(c.ground)},
                         {MovementWater, QString::number(c.water)},
                         {MovementAir, QString::number(c.air)},
                         {MovementBurrow, "0"}};
    v[attackRowLine(1)] = c.attack1;
    v[attackRowLine(1) + 1] = QString::number(c.chance1);
    v[attackRowLine(2)] = c.attack2;
    v[attackRowLine(2) + 1] = QString::number(100 - c.chance1);
    out.text("Data/GURPS/Creatures/" + c.name + ".mon",
             fixedLines(FixedLines, v)
                 + descriptions("A " + c.name.toLower() + " of the salt coast."));
    out.picture("Data/GURPS/Creatures/" + c.name + ".jpg", portrait(c.name, c.colour));
}

QImage itemPicture(QColor colour)
{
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
        auto lines = [](const QMap<int, QString>& v, const QString& text) {
            return fixedLines(L::FixedLines, v) + QStringList{text};
        };
        out.text("Data/GURPS/Equipment/Weapon/Thornwood Bow.equ",
                 lines({{L::Name, "Thornwood Bow"}, {L::Value, "$45"}, {L::Weight, "2"}, {L::TechLevel, "1"}, {L::Size, "Medium"},
                        {L::TypeWord, "Weapon"},
                        {L::WeaponType, "Bow"}, {L::Damage, "1d+2"}, {L::DamageType, "imp"}, {L::Accuracy, "2"},
                        {L::Range, "150/200"}, {L::RateOfFire, "1"}},
                       "A bow of dark thornwood strung with waxed gut."));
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
    saved->LoadedGroups[0].Day = 3;
    saved->LoadedGroups[0].Hour = 19;
    saved->LoadedGroups[0].Minute = 30;
    saved->LoadedGroups[0].Weather = "Partly cloudy";
    saved->LoadedGroups[0].MinuteEvents[0] = "45;The lanterns of the ferry come into sight";
    out.text("Data/" + system + "/Games/" + game + ".gam", gamefile::format(*saved));
}

} // namespace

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

void writeGameSample(const SampleFolder& out)
{
    const CharacterSample tavorinCharacters[] = {
        {"Aerin Vell", "Elf", "Ranger", "Medium", 3, 58, 24, 12, 4, 6, 3, 4, "100", "25", "Thornwood Bow",
         QColor(40, 100, 60)},
        {"Brom Tallow", "Human", "Fighter", "Medium", 4, 92, 38, 12, 2, 4, 2, 6, "160", "72.5", "Thornwood Bow",
         QColor(120, 60, 40)},
        {"Sefa Quill", "Gnome", "Mage", "Small", 2, 30, 11, 9, 2, 9, 4, 2, "60", "12", "Thornwood Bow",
         QColor(70, 60, 130)},
    };
    for (const auto& c : tavorinCharacters) writeCharacter(out, c);
    const CreatureSample tavorinCreatures[] = {
        {"Marsh Wolf", "Medium", 18, 4, 0, 7, 2, 3, 55, "Bite", 70, "Claw", QColor(90, 90, 90)},
        {"Cinder Toad", "Small", 6, 6, 0, 8, 1, 5, 40, "Tongue lash", 60, "Ember spit", QColor(160, 70, 30)},
    };
    for (const auto& c : tavorinCreatures) writeCreature(out, c);
    out.text("Data/Tavorin/Groups/Wardens.grp", {"Character", "Aerin Vell", "Elf", "Character", "Brom Tallow",
                                                 "Human", "Creature", "Grey Fang", "Marsh Wolf"});
    out.text("Data/Tavorin/Groups/Bog Patrol.grp", {"Character", "Sefa Quill", "Gnome", "Creature", "Ember",
                                                    "Cinder Toad", "Creature", "Hollow", "Marsh Wolf"});
    out.text("Data/Tavorin/Groups/Wardens.txt", {"Owe the ferryman two silver pieces.", "Brom's shield needs mending."});

    // The GURPS characters are written by SampleGURPSCharacters.cpp.
    const CreatureSample gurpsCreatures[] = {
        {"Rock Gull", "Small", 2, 4, 12, 0, 2, 0, 0, "Peck", 80, "Wing buffet", QColor(200, 200, 210)},
        {"Dune Crawler", "Large", 5, 0, 0, 0, 4, 0, 0, "Mandibles", 50, "Sting", QColor(170, 140, 80)},
    };
    for (const auto& c : gurpsCreatures) writeGURPSCreature(out, c);
    out.text("Data/GURPS/Groups/Coast Watch.grp", {"Character", "Ilsa Marrow", "Human", "Creature", "Skreel",
                                                   "Rock Gull"});
    out.text("Data/GURPS/Groups/Salt Road.grp", {"Character", "Tobin Reed", "Human", "Creature", "Old Husk",
                                                 "Dune Crawler"});

    writeEquipment(out);

    // Fixed rolls, so that the sample game is the same on every machine.
    plat::SeedRandom(2027);
    writeGame(out, "Tavorin", {"Wardens", "Bog Patrol"}, "First Evening");
    // The GURPS game needs the GURPS characters and the world: SampleWorld.cpp writes it.
}
