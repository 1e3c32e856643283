#pragma once
// The game file Data/<system>/Games/<name>.gam: the whole current game, one
// value a line, every Group and GroupMember field in record order, then the
// group list's text, the shown group and the shown world and location.
// Written in the "v2.07" form; the older form without the tag and with six
// round-event lines per group is still read.
//
// After those lines, a game whose locations were populated keeps their
// names: the line "##POPULATED_LOCATIONS##", then one location a line to the
// end of the file. Readers that stop after the shown location ignore it; a
// file without it loads with no location populated.
#include "game/GameRecords.h"
#include "platform/FileSystem.h"

#include <QString>
#include <QStringList>

struct SavedGame {
    Groups LoadedGroups;
    QString GroupListText;  // the text of the main window's group list
    QString ShownGroup;     // the group whose window was open; empty when none
    QString WorldShown;     // the world of the open world map; empty when none
    QString LocationShown;  // the location of the open location map; empty when none
    // The locations whose population was created in this game.
    QStringList PopulatedLocations;
    bool operator==(const SavedGame&) const = default;
};

namespace gamefile {

inline const QString Tag = QStringLiteral("v2.07");
inline const QString PopulatedMarker = QStringLiteral("##POPULATED_LOCATIONS##");
constexpr int GroupFieldLines = 32;
// The line of Group.Day in a group block, the first of its six clock fields
// (day, month, year, hour, minute, round).
constexpr int DateLine = 11;
constexpr int OlderRoundEventSlots = 6;
constexpr int MemberBlockLines = 166;
constexpr int GroupBlockLines = 222;  // without its members

QString gamesFolder(const QString& appFolder, const QString& ruleSystem);
QString filePath(const QString& appFolder, const QString& ruleSystem, const QString& gameName);

// The lines of the game file.
QStringList format(const SavedGame& game);
// The same lines as the file's bytes (UTF-8, CR LF), built without a list.
QByteArray encode(const SavedGame& game);
// Writes the game file atomically; the result carries the reason of a failure.
plat::FileResult write(const QString& path, const SavedGame& game);

struct ReadResult {
    bool ok = false;
    SavedGame game;
    // Why the read failed, with the file and line.
    QString error;
};

// Reads the lines of a game file (either form); `path` names it in errors;
// token sets are checked against the token bitmaps below appFolder. A value
// that does not convert, a count the file cannot hold and a group date the
// clock cannot show (outside its range, or outside the group's calendar when
// that calendar below appFolder reads) refuse the file:
// "<path>, line <n>: <why>".
ReadResult parse(const QStringList& lines, const QString& appFolder, const QString& path = QString());
// Reads a game file; a missing file is a failure.
ReadResult read(const QString& path, const QString& appFolder);

// Token-set fallback: a set whose bitmap is missing becomes "Tavorin - Black";
// a colour word of the older form becomes the set of that colour.
QString worldTokenSet(const QString& line, const QString& appFolder);
QString locationToken(const QString& line, const QString& appFolder);

} // namespace gamefile
