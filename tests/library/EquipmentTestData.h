#pragma once
// Equipment files and pictures for the equipment window tests.
#include <QList>
#include <QPair>
#include <QStringList>
#include <QBuffer>
#include <QColor>
#include <QImage>

// JPEG data of a small picture of one colour.
inline QByteArray jpegOf(const QColor& colour)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// The lines of a built-in equipment file: a valid item of the type word
// (lines numbered from 1 in `set` override the defaults). The lines are
// placed at the numbers of the file layout (68 fixed lines, then the
// description), not at the editor's own constants.
inline QStringList builtinItem(const QString& name, const QString& type, const QList<QPair<int, QString>>& set = {})
{
    QStringList lines(68);
    auto put = [&](int n, const QString& text) {
        while (lines.size() < n) lines << QString();
        lines[n - 1] = text;
    };
    put(1, name);
    put(2, QStringLiteral("10 gp"));  // value
    put(3, QStringLiteral("2"));      // weight
    put(10, type);
    if (type == QLatin1String("Weapon")) {
        put(18, QStringLiteral("1"));       // range
        put(19, QStringLiteral("Medium"));  // weapon size
    }
    if (type == QLatin1String("Armor")) put(20, QStringLiteral("2"));          // armor rating
    if (type == QLatin1String("Transport")) put(29, QStringLiteral("500"));    // maximum weight
    for (const auto& [n, t] : set) put(n, t);
    return lines;
}

// A GURPS equipment file: 69 fixed lines, then the description.
inline QStringList gurpsItem(const QString& name, const QString& type, const QList<QPair<int, QString>>& set = {})
{
    QStringList lines(69);
    auto put = [&](int n, const QString& text) {
        while (lines.size() < n) lines << QString();
        lines[n - 1] = text;
    };
    put(1, name);
    put(3, QStringLiteral("3"));  // weight
    put(9, type);
    if (type == QLatin1String("Transport")) put(30, QStringLiteral("800"));  // maximum weight
    for (const auto& [n, t] : set) put(n, t);
    return lines;
}
