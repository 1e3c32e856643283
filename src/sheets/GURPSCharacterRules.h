#pragma once
// The arithmetic of the GURPS character sheet, free of widgets: the
// encumbrance table, the carried weight and the transfer of a carried row
// into the possessions not carried (the coin commands are CoinCommands.h).
#include "sheets/GURPSCharacterFile.h"

#include <QString>
#include <array>
#include <optional>

namespace gurpsrules {

// --- Encumbrance table --------------------------------------------------
// The five values of one row of the table, worked out from the text of its
// source edit; all five empty when the text is empty or not a whole number.
using EncumbranceRow = std::array<QString, 5>;
// Basic lift V: V, 2V, 3V, 6V and 10V (whole numbers; 64-bit, so no value
// the edit can hold overflows).
EncumbranceRow encumbranceValues(const QString& basicLift);
// Basic move V: V, 0.8V, 0.6V, 0.4V and 0.2V as reals.
EncumbranceRow moveValues(const QString& basicMove);
// Dodge V: V down to V - 4.
EncumbranceRow dodgeValues(const QString& dodge);

// --- Carried weight -----------------------------------------------------
// The weight of one unit of an equipment item: line 3 of the item's file in
// one category folder; none when the name is not a usable file name, the file
// is missing, or its weight is not a number of 0 or more.
std::optional<double> itemWeight(const QString& appFolder, const QString& ruleSystem, const QString& category,
                                 const QString& name);
// The sum over the armour and weapon rows, the carried coins, the wealth and
// the other-equipment rows of quantity times item weight (coins: count times
// the weight of one coin). A row counts when it names an item that exists in
// its folder with a weight, and its quantity is a whole number of 1 or more;
// any other row adds nothing and the sum goes on. The coins count when the
// coin weight is a number of 0 or more. Nothing the user typed is changed.
double carriedWeight(const gurpscharacterfile::GURPSCharacter& c, const QString& appFolder,
                     const QString& ruleSystem);
// The folder the rows of a carried family are weighed from.
QString weightCategory(gurpscharacterfile::Family f);

// --- Transfers of carried rows ------------------------------------------
// Moves `amount` of carried row `row` of family f (armour, weapons, other
// equipment or wealth) into the possessions not carried: onto the first
// possession of the same name (letter case counts), else into the first
// possession whose name is empty (name, amount and the row's notes). The
// carried row is emptied when all of it moved, else its quantity drops.
// The caller has checked that the amount is at least 1 and at most the row's
// quantity. Returns false, and changes nothing, when no possession takes it
// or a quantity is not a whole number (error then holds the conversion
// message; it is empty when the possessions are simply full).
bool transferToPossessions(gurpscharacterfile::GURPSCharacter& c, gurpscharacterfile::Family f, int row, int amount,
                           QString* error);

} // namespace gurpsrules
