#pragma once
// Paths of the data tree. Paths are handled with '/' inside the program;
// relative paths read from data files may use '\' and are accepted too.
// Every file operation resolves its path component by component without
// regard to letter case: the exact name when it exists, otherwise the entry
// that matches ignoring case ("TRANSPORT" finds "Transport").
#include <QString>
#include <QStringList>

namespace plat {

// Turns every '\' into '/'.
QString normalized(const QString& path);

// Joins a folder and relative parts with single '/' separators. The parts
// may themselves hold several components ("Tables and Rules\\Main").
QString joinPath(const QString& folder, const QStringList& parts);
template <class... P>
QString path(const QString& folder, const P&... parts)
{
    return joinPath(folder, QStringList{QString(parts)...});
}

// A path below the data folder of a rule system: appFolder + "Data/<system>/"
// followed by the parts; with no parts, the data folder itself.
template <class... P>
QString dataPath(const QString& appFolder, const QString& ruleSystem, const P&... parts)
{
    return joinPath(appFolder, QStringList{QStringLiteral("Data"), ruleSystem, QString(parts)...});
}

// A name from outside (typed, or read from a data file) may become a path
// component only when this is true: not empty, no '/' or '\', not "." or "..",
// no NUL.
bool isSafeComponent(const QString& name);

// The path as it exists on disk: each existing component in its real
// spelling; components that do not exist are kept as given.
QString resolve(const QString& path);

// True when a and b name the same file or folder once resolved.
bool samePath(const QString& a, const QString& b);

// The last component of a path, and the path without it (ending in '/').
QString fileNameOf(const QString& path);
QString folderOf(const QString& path);
// The file name without its last extension ("Sword.eqp" -> "Sword").
QString baseNameOf(const QString& fileName);

} // namespace plat
