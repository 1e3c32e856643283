#pragma once
// User rule documents: Data/<system>/Tables and Rules/User/<name><ext>
//   1 name, 2 the kind's marker ("#RULE", "#TABLE", "#OTHER"),
//   3 "#DESCRIPTION", 4.. the text.
// The kind is given by the extension: ".rul" Rule, ".tab" Table, ".oth" Other.
#include "platform/TextFile.h"

#include <QStringList>

struct RuleDocumentFile {
    QString Name;
    QString Marker;  // line 2 as read or to be written
    QStringList Text;

    static RuleDocumentFile read(const plat::TextLines& lines);
    QStringList write() const;

    // ".rul", ".tab", ".oth" for a kind word (".rul" for anything else).
    static QString ExtOf(const QString& kind);
    // "#RULE", "#TABLE", "#OTHER" for a kind word; and the kind of a marker
    // (empty when the line is none of the three).
    static QString MarkerOf(const QString& kind);
    static QString KindOfMarker(const QString& marker);
    static QString Folder(const QString& dataFolder);
    static QString FilePath(const QString& dataFolder, const QString& name, const QString& kind);
};
