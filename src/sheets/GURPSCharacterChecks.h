#pragma once
// The checks that the GURPS character sheet's OK button runs before it saves,
// in their fixed order, over the texts the sheet holds (as a GURPSCharacter:
// the sheet's texts are the file's lines). Only the first failure counts: it
// names its message and the page that holds the field.
#include "sheets/GURPSCharacterFile.h"

#include <QString>
#include <optional>

namespace gurpscharacterchecks {

// The twelve pages of the sheet, in tab order.
enum Page : int {
    PageGeneral,      // "1. General"
    PageCombat,       // "2. Combat"
    PageAdvantages,   // "3. Advantages and Disadvantages"
    PageSkills1,      // "4.1 Skills"
    PageSkills2,      // "4.2 Skills"
    PageEquipment1,   // "5.1 Equipment"
    PageEquipment2,   // "5.2 Equipment"
    PageEquipment3,   // "5.3 Equipment"
    PageMagic1,       // "6.1 Magic and Other Powers"
    PageMagic2,       // "6.2 Magic and Other Powers"
    PageMagic3,       // "6.3 Magic and Other Powers"
    PageHistory,      // "7. History"
    PageCount
};

struct Failure {
    QString message;
    Page page;
    int line;  // the file line of the failing field (0 for a section)
};

// The nine size words, in the order of the size list.
const QStringList& sizeWords();

// The first failing check over the sheet's texts; none when all pass.
// Equipment rows are looked up below appFolder in the folders of ruleSystem.
// The name rule holds for a name other than that of the opened file, `opened`.
std::optional<Failure> firstFailure(const gurpscharacterfile::GURPSCharacter& c, const QString& appFolder,
                                    const QString& ruleSystem, const QString& opened = QString());

// The section that holds a line equal to a section marker, as a failure (the
// file would not read back as saved); none when every section is clean.
std::optional<Failure> sectionFailure(const gurpscharacterfile::GURPSCharacter& c);

// The maneuverability class rule: empty, or a single capital letter A to Z.
bool isClassLetter(const QString& text);

} // namespace gurpscharacterchecks
