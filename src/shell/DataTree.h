#pragma once
// The data folder tree below the program folder and the start-up steps that
// prepare it: creating missing folders, rewriting the older world tileset's
// layer files, and moving data of the older single-system layout into the
// built-in system's folders.
#include <QString>
#include <QStringList>

namespace datatree {

// The fifteen record folders below Data/<system>, in creation order.
const QStringList& recordFolders();

// Step 1: creates each missing folder of the tree (Utilities, Graphics and
// the tilesets are not created).
void createDataTree(const QString& appFolder);

// Step 2: for each layer file of the current world tileset, writes the same
// file of the older set with "Tavorin 2.x\" (any letter case) in the first
// line of each seven-line entry replaced by "Tavorin 1.x - Vessick\".
// Nothing is written when the older set's folder does not exist, and a layer
// file that already holds what would be written is left untouched.
void rewriteOlderTileset(const QString& appFolder);
// The rewrite of one layer file (whole entries of seven lines): each line
// keeps its own bytes, whatever their encoding, except for the replaced set
// name, and every line ends in CR LF.
QByteArray olderTilesetBytes(const QByteArray& currentFile);

// Step 3: carries the older layout's folders into Data/Tavorin (and the rule
// tables into both systems). A file is deleted only after its copy
// succeeded; an old folder is removed only when nothing is left in it.
void migrateOldLayout(const QString& appFolder);

// Moves a folder with its contents into destFolder; true on success.
bool MoveDir(const QString& folder, const QString& destFolder);
// Removes a folder only when it is empty.
bool DelDir(const QString& folder);

} // namespace datatree
