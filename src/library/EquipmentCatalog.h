#pragma once
// The rows of the equipment monitors, free of widgets: one record per
// equipment file of a category, the captions of its columns and the sorts.
// Each row keeps the file name it was read from beside the values it shows,
// so a row opens the file it stands for whatever its name line says.
#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace catalog {

enum class Compare { Text, Whole, Real, ValueDigits };

struct Row {
    QString fileName;    // the item's file name without ".equ"
    QStringList fields;  // the record's fields, each the text of one file line
    bool gurpsLayout = false;
};

// Fields of the built-in monitor's record (lines of the built-in layout).
namespace Field {
enum {
    Name, Value, Weight, Size, ArmorClass, HitPoints, SavingThrow, WeaponType, Damage, CriticalHit,
    CriticalDamage, SpeedFactor, RateOfFire1, RateOfFire2, Range, ArmorRating, ArmorPoints,
    ArmorRegeneration, GroundMovement, BurrowMovement, WaterMovement, AirMovement, MaxWeight,
    WeightAffectsMovement, Count
};
}
// Fields of the GURPS monitor's record (lines of the GURPS layout).
namespace GURPSField {
enum {
    Name, Value, Weight, TechLevel, Size, LC, WeaponType, Damage, Strength, DamageType, Reach, Accuracy,
    Parry, Range, RateOfFire, Bulk, Shots, Recoil, ArmorLocation, ArmorDR, GroundMovement, BurrowMovement,
    WaterMovement, AirMovement, MaxWeight, WeightAffectsMovement, Count
};
}

// The line (from 1) of the file that a field of a row shows.
int lineOf(int field, bool gurpsLayout);

Row builtinRow(const QString& fileName, const plat::TextLines& lines);
Row gurpsRow(const QString& fileName, const plat::TextLines& lines);
// Every "*.equ" file of the category folder in the order of the items' names
// (the file names without ".equ", letter case ignored), read into rows of
// the layout.
QList<Row> readCategory(const QString& appFolder, const QString& ruleSystem, const QString& category,
                        bool gurpsLayout);

// The column captions of a row: 19 for the built-in monitor, 23 for GURPS.
// The first is the file name, or the record's name line once the rows have
// been sorted (showRecordName).
QStringList builtinCaptions(const Row& row, bool showRecordName);
QStringList gurpsCaptions(const Row& row, bool showRecordName);
// "G/W/A/B", empty when all four are exactly "0".
QString movementCaption(const QString& ground, const QString& water, const QString& air, const QString& burrow);

struct SortFailure {
    QString fileName;
    // "<file>.equ, line <n>: '<text>' is not a valid integer value" and the like
    QString message;
};

// Orders the rows stably by one field. A key that does not convert fails for
// its own row only: such rows go after every other row, in their previous
// order, and each is reported.
QList<SortFailure> sortRows(QList<Row>& rows, int field, Compare kind, bool descending);

// The direction rule of the header buttons: "<key>_A" after an ascending
// sort, "<key>_D" after a descending one; "Name_A" after every rebuild.
struct SortState {
    QString text = QStringLiteral("Name_A");
    // Whether the next click on `key` sorts descending, and records it.
    bool next(const QString& key);
};

} // namespace catalog
