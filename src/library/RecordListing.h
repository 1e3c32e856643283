#pragma once
// The record files of a folder in the order their names are shown: by the
// name with the extension removed, not by the file name, since "Rope
// Ladder.equ" comes before "Rope.equ" but "Rope" before "Rope Ladder".
// Free of widgets.
#include <QString>
#include <QStringList>

namespace lib {

// The file names (not paths) of a folder that end in `ext` (".equ", letter
// case ignored), ordered as plat::listNames orders their names. A missing
// folder gives none.
QStringList filesInNameOrder(const QString& folder, const QString& ext);

} // namespace lib
