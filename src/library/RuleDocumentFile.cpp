/*
 * Reads and writes user rule documents as line lists, and derives a document's extension, marker,
 * kind and path from a kind word. read and write use the same layout, except line index 2: read
 * skips it and write always fills it with "#DESCRIPTION". ExtOf and MarkerOf map the same three
 * kind words, and FilePath joins Folder with ExtOf, so a name and a kind together fix the file.
 */
#include "library/RuleDocumentFile.h"
#include "platform/Paths.h"

RuleDocumentFile RuleDocumentFile::read(const plat::TextLines& lines)
{
    RuleDocumentFile d;
    d.Name = lines.line(0);
    d.Marker = lines.line(1);
    // Index 2, the "#DESCRIPTION" line, is skipped without being checked, and the text starts at
    // index 3.
    d.Text = lines.from(3);
    return d;
}

QStringList RuleDocumentFile::write() const
{
    return QStringList{Name, Marker, QStringLiteral("#DESCRIPTION")} + Text;
}

QString RuleDocumentFile::ExtOf(const QString& kind)
{
    if (kind == QLatin1String("Table")) return QStringLiteral(".tab");
    if (kind == QLatin1String("Other")) return QStringLiteral(".oth");
    // Any kind word other than the two above, including "Rule" and an empty word, falls back to
    // the rule extension.
    return QStringLiteral(".rul");
}

QString RuleDocumentFile::MarkerOf(const QString& kind)
{
    if (kind == QLatin1String("Table")) return QStringLiteral("#TABLE");
    if (kind == QLatin1String("Other")) return QStringLiteral("#OTHER");
    return QStringLiteral("#RULE");
}

QString RuleDocumentFile::KindOfMarker(const QString& marker)
{
    if (marker == QLatin1String("#RULE")) return QStringLiteral("Rule");
    if (marker == QLatin1String("#TABLE")) return QStringLiteral("Table");
    if (marker == QLatin1String("#OTHER")) return QStringLiteral("Other");
    // Markers are compared exactly, so "#rule", or a marker with a trailing blank, gives an empty
    // kind.
    return QString();
}

QString RuleDocumentFile::Folder(const QString& dataFolder)
{
    return plat::path(dataFolder, QStringLiteral("Tables and Rules"), QStringLiteral("User"));
}

QString RuleDocumentFile::FilePath(const QString& dataFolder, const QString& name, const QString& kind)
{
    return plat::path(Folder(dataFolder), name + ExtOf(kind));
}
