#pragma once
// The checks the character sheet runs before it saves, in their fixed order,
// over the values the sheet would write. Only the first failure counts: it
// names the line of the failing value (and so its control and page) and the
// message to show.
#include "sheets/CharacterFile.h"

#include <functional>
#include <optional>

namespace charcheck {

struct Failure {
    int line = 0;
    QString message;
};

// True when <folder>/<name>.equ exists below Data/<system>/Equipment.
using ItemExists = std::function<bool(const QString& folder, const QString& name)>;
ItemExists fileExistence(const QString& appFolder, const QString& ruleSystem);

// The first failing check of a character about to be saved, or nothing. The
// name rule holds for a name other than that of the opened file, `opened`.
std::optional<Failure> firstFailure(const characterfile::CharacterFile& file, const ItemExists& exists,
                                    const QString& opened = QString());

// The lists the three list fields accept, letter case included.
const QStringList& genders();
const QStringList& alignments();
const QStringList& sizes();

// The name rule of character names: none of \ / : * ? " < > | and no full stop.
bool NameValidity(const QString& name);

} // namespace charcheck
