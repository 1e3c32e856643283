#pragma once
// Fixtures of the GURPS character tests: a small GURPS library in a temporary
// program folder and character files, written by literal line numbers.
#include "support/Printers.h"
#include "sheets/GURPSCharacterFile.h"
#include "support/Fixture.h"

#include <QMap>
#include <QStringList>

#include <ostream>

namespace gurpstest {

// The in-use mark lines and the coin count lines of the file, as literals.
inline bool isMarkLine(int n)
{
    // Mark lines are every fourth line from 310 to 418 and from 451 to 535. For example, 310 and
    // 366 are marks, as characterFile's "X" values show.
    return (n >= 310 && n <= 418 && (n - 310) % 4 == 0) || (n >= 451 && n <= 535 && (n - 451) % 4 == 0);
}
inline bool isCountLine(int n)
{
    return (n >= 423 && n <= 431 && n % 2 == 1) || (n >= 540 && n <= 548 && n % 2 == 0);
}

// A file whose every fixed line is distinct (marks alternate, counts are
// whole numbers), and sections with lines of their own.
inline QStringList distinctFile()
{
    QStringList lines;
    for (int n = 1; n <= 988; ++n) {
        if (isMarkLine(n)) lines << ((n / 4) % 2 ? QStringLiteral("X") : QString());
        else if (isCountLine(n)) lines << QString::number(n * 3);
        else lines << QStringLiteral("line %1").arg(n);
    }
    // The sections include an empty culture section, a blank line, a tab-indented line and a
    // second combat marker after the history section.
    lines << "##PHYSICAL_DESCRIPTION##" << "Tall and quiet." << "" << "Scar on the left hand."
          << "##COMBAT_DESCRIPTION##" << "Fights with a spear."
          << "##CULTURE_DESCRIPTION##"
          << "##POSSESSIONS_DESCRIPTION##" << "A house in the harbour." << "\tIndented line."
          << "##HISTORY_DESCRIPTION##" << "Born at sea." << "##COMBAT_DESCRIPTION##" << "Last line.";
    return lines;
}

// A GURPS equipment file: name on line 1, weight on line 3.
inline QStringList equipmentFile(const QString& name, const QString& weight)
{
    QStringList l{name, "10", weight};
    while (l.size() < 60) l << QString();
    return l;
}

// A small GURPS library: equipment of every category, advantages,
// disadvantages, skills and spells of two classes.
inline void writeLibrary(const ProgramFolder& pf)
{
    const QString d = "Data/GURPS/";
    // Rope appears under both Weapon and Normal, and Leather Jerkin under both Armor and
    // Construction, each time with a different weight. Broken Scale's weight "heavy" is not a
    // number.
    pf.write(d + "Equipment/Armor/Leather Jerkin.equ", equipmentFile("Leather Jerkin", "7"));
    pf.write(d + "Equipment/Armor/Round Shield.equ", equipmentFile("Round Shield", "6"));
    pf.write(d + "Equipment/Weapon/Spear.equ", equipmentFile("Spear", "5"));
    pf.write(d + "Equipment/Weapon/Dagger.equ", equipmentFile("Dagger", "0.5"));
    pf.write(d + "Equipment/Weapon/Rope.equ", equipmentFile("Rope", "9"));
    pf.write(d + "Equipment/Normal/Rope.equ", equipmentFile("Rope", "2"));
    pf.write(d + "Equipment/Normal/Lantern.equ", equipmentFile("Lantern", "1.5"));
    pf.write(d + "Equipment/Normal/Silver Ring.equ", equipmentFile("Silver Ring", "0.25"));
    pf.write(d + "Equipment/Normal/Broken Scale.equ", equipmentFile("Broken Scale", "heavy"));
    pf.write(d + "Equipment/Transport/Cart.equ", equipmentFile("Cart", "200"));
    pf.write(d + "Equipment/Construction/Timber Beam.equ", equipmentFile("Timber Beam", "40"));
    pf.write(d + "Equipment/Construction/Leather Jerkin.equ", equipmentFile("Leather Jerkin", "70"));
    pf.write(d + "Advantages/Luck.adv", {"Luck", "15", "Supernatural", "Rolls twice."});
    pf.write(d + "Advantages/Fit.adv", {"Fit", "5", "Physical", "Recovers fast."});
    pf.write(d + "Disadvantages/Greed.dis", {"Greed", "-15", "Mental", "Loves money."});
    pf.write(d + "Skills/Boating.ski", {"Boating", "Dexterity", "Average", "", "Small craft."});
    pf.write(d + "Skills/Climbing.ski", {"Climbing", "Dexterity", "Average", "", "Walls."});
    pf.write(d + "Spells/Hedge Magic/Fire/Spark.spe", {"Hedge Magic", "Fire", "Spark", "1", "1 sec", "", "", "", "x"});
    pf.write(d + "Spells/Hedge Magic/Fire/Warm Hands.spe", {"Hedge Magic", "Fire", "Warm Hands", "1", "", "", "", "", "x"});
    pf.write(d + "Spells/Hedge Magic/Plant/Quick Sprout.spe", {"Hedge Magic", "Plant", "Quick Sprout", "2", "", "", "", "", "x"});
    pf.write(d + "Spells/Court Magic/Light/Glow Stone.spe", {"Court Magic", "Light", "Glow Stone", "1", "", "", "", "", "x"});
    pf.write(d + "Spells/Court Magic/Mind/Calm Voice.spe", {"Court Magic", "Mind", "Calm Voice", "2", "", "", "", "", "x"});
    // An empty folder gives the third class, "court Minor", whose name differs from "Court Magic"
    // in letter case.
    pf.mkdir(d + "Spells/court Minor");
}

// A valid character by literal line numbers; `changes` replaces lines.
inline QStringList characterFile(const QString& name, const QMap<int, QString>& changes = {})
{
    // Lines missing from this map come out empty through value(n) below.
    QMap<int, QString> v{{1, name},   {2, "Scout"},  {3, "27"},  {4, "150"}, {5, "10"},  {6, "Medium"},
                         {7, "180"},  {8, "75"},     {9, "0"},   {10, "Attractive"},     {11, "12"},
                         {12, "11"},  {13, "12"},    {14, "10"}, {15, "6"},  {16, "6"},  {17, "20"},
                         {18, "6"},   {19, "2"},     {20, "C"},  {21, "0"},  {22, ""},   {23, "2"},
                         {24, "0"},   {25, "0"},     {26, "40"}, {27, "35"}, {28, "-30"}, {29, "20"},
                         {30, "0"},   {31, "65"},    {32, "11"}, {33, "0"},  {34, "12"}, {35, "1"},
                         {36, "10"},  {37, "0"},     {38, "11"}, {39, "0"},  {40, "10"}, {41, "0"},
                         {42, "12"},  {43, "2"},     {44, "1d-1"}, {45, "1d+1"}, {46, "1"}, {47, "9"},
                         {48, "8"},   {49, "9"},     {50, "+1"}, {51, "0"},  {52, "0"},
                         {53, "Luck"}, {54, "15"},   {55, "Once an hour"},
                         {107, "Greed"}, {108, "-15"},
                         {161, "Iron age"}, {162, "3"}, {163, "Harbour towns"}, {164, "1"},
                         {181, "Common"}, {182, "Native"},
                         {199, "Boating"}, {200, "4"}, {201, "Rowboats"},
                         {307, "40"}, {308, "19"}, {309, "0"},
                         {310, "X"}, {311, "Leather Jerkin"}, {312, "1"}, {313, "worn"},
                         {366, "X"}, {367, "Spear"}, {368, "2"}, {369, "ash shaft"},
                         {422, "Platinum coins"}, {423, "0"}, {424, "Gold coins"}, {425, "12"},
                         {426, "Electrum coins"}, {427, "0"}, {428, "Silver coins"}, {429, "30"},
                         {430, "Copper coins"}, {431, "5"}, {432, "0.01"},
                         {433, "Silver Ring"}, {434, "2"}, {435, "grandmother's"},
                         {451, ""}, {452, "Lantern"}, {453, "1"}, {454, ""},
                         {539, "Platinum coins"}, {540, "1"}, {541, "Gold coins"}, {542, "100"},
                         {543, "Electrum coins"}, {544, "0"}, {545, "Silver coins"}, {546, "0"},
                         {547, "Copper coins"}, {548, "0"},
                         {549, "Cart"}, {550, "1"}, {551, "in the barn"},
                         {609, "Hedge Magic"}, {610, "Self-taught"},
                         {611, "Fire"}, {612, "12"}, {613, "Spark"},
                         {674, "Plant"}, {675, "10"}, {676, "Quick Sprout"}};
    // Changes replace or add lines. Keys outside 1 to 988 never reach the output, because only
    // that range is read.
    for (auto it = changes.begin(); it != changes.end(); ++it) v[it.key()] = it.value();
    QStringList lines;
    for (int n = 1; n <= 988; ++n) lines << v.value(n);
    // The free-text sections follow the fixed lines, each opened by its marker line and ending
    // with the two history lines.
    lines << "##PHYSICAL_DESCRIPTION##" << "Weathered face." << "##COMBAT_DESCRIPTION##" << "Prefers reach."
          << "##CULTURE_DESCRIPTION##" << "Knows the tides." << "##POSSESSIONS_DESCRIPTION##" << "A boat share."
          << "##HISTORY_DESCRIPTION##" << "Grew up on the quay." << "Left at sixteen.";
    return lines;
}

inline gurpscharacterfile::GURPSCharacter parsed(const QStringList& lines)
{
    gurpscharacterfile::GURPSCharacter c;
    // The lines are parsed under the name "test.chr"; only the filled character is returned.
    gurpscharacterfile::parse(RecordLines(QStringLiteral("test.chr"), plat::TextLines(lines)), c);
    return c;
}

} // namespace gurpstest
