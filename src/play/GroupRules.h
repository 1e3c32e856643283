#pragma once
// Rules of the group window that need no window: the size preset chosen from
// the screen, the repair of a typed number, the keys the number edits take,
// a member's summary lines, picture and weapon hint, and the group-name rule.
#include "game/GameRecords.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace grouprules {

// The group window's size preset, changes relative to the designed window.
struct WindowPreset {
    int number = 0;        // 1 to 4
    int scrollDelta = 0;   // change of the member area's height
    int leftDelta = 0;     // change of the window's left edge
    int worldOffsetX = 0;  // columns and rows subtracted when a map is
    int worldOffsetY = 0;  // centred on the group or on a member
    int locationOffsetX = 0;
    int locationOffsetY = 0;
};
// The preset whose width and height ranges both hold the screen; none for a
// screen that matches no preset.
std::optional<WindowPreset> windowPreset(QSize screen);

// The repair of a number edit's text that is not a whole number: an empty
// text becomes "0"; a misplaced minus sign is removed, and of two minus
// signs in a row the first.
QString repairNumber(QString text);

// Typed characters the number edits let through: digits and backspace, and
// the minus sign where a value may be negative.
bool keyAllowed(QChar typed, bool allowMinus);

// The two summary lines of a member's panel.
std::pair<QString, QString> summaryLines(const GroupMember& m, bool gurps);
// The picture file of a member (a character's own picture, a creature's the
// one of its type); empty when the name cannot be a file name.
QString memberPicturePath(const QString& appFolder, const QString& ruleSystem, const GroupMember& m);
// The names of the weapons a character carries, sorted ignoring letter case.
QStringList weaponItems(const GroupMember& m);
// The hint of a weapon in hand, its parts on lines of their own; empty when
// the weapon has no equipment file.
std::optional<QString> weaponHint(const QString& appFolder, const QString& ruleSystem, const QString& weapon);

// The load factors of travel, in percent. Group transport: 100 less the
// share of the transport's capacity that the whole group's load takes (below
// 0 when overloaded). Member transport: 100 less the share of its capacity
// that the member's load takes, 0 when overloaded. Own load: 100 less the
// share of the member's maximum load that it carries, 0 when overloaded. A
// capacity or maximum of 0 carries nothing: factor 100 when there is no
// load, else 0.
double groupTransportFactor(double load, int capacity);
double memberTransportFactor(double load, int capacity);
double ownLoadFactor(double carried, int maxLoad);
// A rate taken with a factor, rounded halves to the even neighbour; kept
// within the range of a whole number.
int rateWithFactor(int rate, double factor);

// The file-name rule for group names: none of \ / : * ? " < > | and no full stop.
bool NameValidity(const QString& name);

// The number that follows a prefix in a component name; -1 when the name
// does not begin with the prefix or no number follows.
int indexAfterPrefix(const QString& componentName, const QString& prefix);

// The first column or row shown when a map is drawn around a position.
inline int firstShown(int position, int margin)
{
    return position - margin < 1 ? 1 : position - margin;
}

} // namespace grouprules
