#pragma once
// The list of saved games shown by the save and load dialogs: one entry per
// game file, its name and its modification date, either name first (sorted
// by name) or date first (sorted by the file's modification time).
#include "platform/Controls.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace gamelist {

struct Entry {
    QString name;    // file name without ".gam"
    QDateTime time;  // the file's modification time
};

// The "*.gam" files of a games folder.
QVector<Entry> scan(const QString& gamesFolder);

// The entry's text: "<name>\t<date>" in the user's short date format, or
// "<yyyy/MM/dd>\t<name>" when the date comes first.
QString entryText(const Entry& e, bool nameFirst);

// Fills the list with the entries in the order of the form: by name ignoring
// letter case, or oldest first (names in order within one time).
void fill(plat::TListBox* list, QVector<Entry> entries, bool nameFirst);

// The entries a list holds (to refill it in the other form).
QVector<Entry> entriesOf(const plat::TListBox* list);

// The name part of the list's entry at row.
QString nameAt(const plat::TListBox* list, int row, bool nameFirst);

} // namespace gamelist
