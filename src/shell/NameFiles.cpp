/*
 * Builds the name generator's paths, reads and writes its index and name lists as plain line files
 * through plat, checks whether a name type may name files, and draws random names. Paths start at
 * CategoryFolder and end at IndexPath or ListPath, and ListFileName gives the three file names
 * that isUsableType checks and ListPath joins. Only generateName draws random values, and nothing
 * here keeps state.
 */
#include "shell/NameFiles.h"
#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace namefiles {

const QStringList& Categories()
{
    static const QStringList categories{QStringLiteral("Fantasy"), QStringLiteral("Modern"),
                                        QStringLiteral("Sci-fi")};
    return categories;
}

QString PatronymicMarker()
{
    return QStringLiteral("son of");
}

bool NameValidity(const QString& type)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|_.");
    // An empty type passes, as the loop never runs.
    for (QChar c : type)
        if (forbidden.contains(c)) return false;
    return true;
}

QString NameValidityMessage()
{
    return QStringLiteral("Name type must not contain the following characters: \\ / : * ? \" < > |");
}

bool isUsableType(const QString& type)
{
    if (!NameValidity(type)) return false;
    // For type Elves this checks Elves - Male.nam, Elves - Female.nam and Elves - Last.nam.
    for (NameList list : {NameList::Male, NameList::Female, NameList::Last})
        if (!plat::isSafeComponent(ListFileName(type, list))) return false;
    return true;
}

QString typeRefusal(const QString& appFolder, const QString& category, const QString& type)
{
    const QString index = IndexPath(appFolder, category);
    const int at = int(plat::readLines(index).indexOf(type));
    return at < 0 ? NameValidityMessage() : plat::lineError(index, at + 1, NameValidityMessage());
}

QString CategoryFolder(const QString& appFolder, const QString& category)
{
    return plat::path(appFolder, QStringLiteral("Utilities"), QStringLiteral("Name Generator"), category);
}

QString IndexPath(const QString& appFolder, const QString& category)
{
    return plat::path(CategoryFolder(appFolder, category), QStringLiteral("Index.dat"));
}

QString ListFileName(const QString& type, NameList list)
{
    switch (list) {
    case NameList::Male: return type + QStringLiteral(" - Male.nam");
    case NameList::Female: return type + QStringLiteral(" - Female.nam");
    // Last leaves the switch so the shared return below gives its file name, and that return also
    // covers any value outside the three.
    case NameList::Last: break;
    }
    return type + QStringLiteral(" - Last.nam");
}

QString ListPath(const QString& appFolder, const QString& category, const QString& type, NameList list)
{
    return plat::path(CategoryFolder(appFolder, category), ListFileName(type, list));
}

QStringList readIndex(const QString& appFolder, const QString& category)
{
    return plat::readLines(IndexPath(appFolder, category));
}

plat::FileResult writeIndex(const QString& appFolder, const QString& category, const QStringList& types)
{
    QStringList lines;
    // Empty entries are dropped, so Elves, an empty entry and Dwarves write two lines.
    for (const QString& t : types)
        if (!t.isEmpty()) lines << t;
    return plat::writeLines(IndexPath(appFolder, category), lines);
}

QStringList readList(const QString& path)
{
    return plat::readLines(path);
}

plat::FileResult writeList(const QString& path, const QStringList& names)
{
    return plat::writeLines(path, names);
}

QString generateName(const QStringList& firstNames, const QStringList& lastNames, bool male)
{
    // If either list is empty the result is an empty name, and no draw is made.
    if (firstNames.isEmpty() || lastNames.isEmpty()) return QString();
    const QString first = firstNames.at(plat::Random(int(firstNames.size())));
    const QString last = lastNames.at(plat::Random(int(lastNames.size())));
    if (last != PatronymicMarker()) return first + QLatin1Char(' ') + last;
    // This is a third, separate draw: with first name Arin, a last name equal to the marker and
    // parent Bor, a male name reads Arin son of Bor. The parent may come out the same as the first
    // name.
    const QString parent = firstNames.at(plat::Random(int(firstNames.size())));
    return first + QLatin1Char(' ') + (male ? QStringLiteral("son of") : QStringLiteral("daugther of"))
           + QLatin1Char(' ') + parent;
}

} // namespace namefiles
