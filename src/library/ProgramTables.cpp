/*
 * Builds the path of a rule system's table file, pads a file's lines to a fixed count, and words
 * the message for a failed save.
 */
#include "library/ProgramTables.h"
#include "platform/Paths.h"

#include <QDir>

namespace programtables {

QString tablePath(const QString& appFolder, const QString& ruleSystem, const QString& fileName)
{
    return plat::dataPath(appFolder, ruleSystem, QStringLiteral("Tables and Rules"),
                      QStringLiteral("Main"), fileName);
}

QStringList firstLines(const QStringList& lines, int count)
{
    // Three lines with count 5 give those three and two empty ones; 120 lines with count 100 give
    // the first 100.
    QStringList out = lines.mid(0, count);
    while (out.size() < count) out << QString();
    return out;
}

QString saveFailedMessage(const QString& path, const plat::FileResult& result)
{
    return QStringLiteral("The table could not be saved to \"%1\"%2. Nothing was changed; "
                          "the window stays open.")
        .arg(QDir::toNativeSeparators(path), result.reasonNote());
}

} // namespace programtables
