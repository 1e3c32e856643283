#pragma once
// Where the program tables of a rule system live: the folder
// Data/<rule system>/Tables and Rules/Main below the program folder.
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

namespace programtables {

// The path of one table file of the rule system in use.
QString tablePath(const QString& appFolder, const QString& ruleSystem, const QString& fileName);

// The first `count` lines of a file, padded with empty lines when it is shorter.
QStringList firstLines(const QStringList& lines, int count);

// The message shown when a table file could not be written; the window that
// tried stays open with the user's values. It names the file and the
// system's reason.
QString saveFailedMessage(const QString& path, const plat::FileResult& result);

// What every table record shares: where its file `Table::FileName` lives and
// its load from there (a missing file reads as no lines). The record derives
// from it and gives its own `read`.
template <class Table>
struct ProgramTable {
    static QString path(const QString& appFolder, const QString& ruleSystem)
    {
        return tablePath(appFolder, ruleSystem, Table::FileName);
    }
    static Table load(const QString& path) { return Table::read(plat::readLines(path)); }
};

} // namespace programtables
