#pragma once
// Equipment files and pictures for the equipment window tests.
#include "library/EquipmentFile.h"
#include "library/GURPSEquipmentFile.h"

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
// (lines numbered from 1 in `set` override the defaults).
inline QStringList builtinItem(const QString& name, const QString& type, const QList<QPair<int, QString>>& set = {})
{
    EquipmentFile f;
    f.setLine(EquipmentLine::Name, name);
    f.setLine(EquipmentLine::Value, QStringLiteral("10 gp"));
    f.setLine(EquipmentLine::Weight, QStringLiteral("2"));
    f.setLine(EquipmentLine::TypeWord, type);
    if (type == QLatin1String("Weapon")) {
        f.setLine(EquipmentLine::Range, QStringLiteral("1"));
        f.setLine(EquipmentLine::WeaponSize, QStringLiteral("Medium"));
    }
    if (type == QLatin1String("Armor")) f.setLine(EquipmentLine::ArmorRating, QStringLiteral("2"));
    if (type == QLatin1String("Transport")) f.setLine(EquipmentLine::MaxWeight, QStringLiteral("500"));
    for (const auto& [n, t] : set) f.setLine(n, t);
    return f.toLines();
}

inline QStringList gurpsItem(const QString& name, const QString& type, const QList<QPair<int, QString>>& set = {})
{
    GURPSEquipmentFile f;
    f.setLine(GURPSEquipmentLine::Name, name);
    f.setLine(GURPSEquipmentLine::Weight, QStringLiteral("3"));
    f.setLine(GURPSEquipmentLine::TypeWord, type);
    if (type == QLatin1String("Transport")) f.setLine(GURPSEquipmentLine::MaxWeight, QStringLiteral("800"));
    for (const auto& [n, t] : set) f.setLine(n, t);
    return f.toLines();
}
