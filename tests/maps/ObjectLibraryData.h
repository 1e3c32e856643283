#pragma once
// A small object library in a test program folder: views with their format
// files and 40 x 40 piece bitmaps, each piece a flat colour of its own.
#include "support/Fixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QString>

namespace objtest {

inline QByteArray pieceBitmap(QColor colour, int size = 40)
{
    QImage img(size, size, QImage::Format_RGB888);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// The colour of piece n of a view: told apart in previews.
inline QColor pieceColour(int view, int n)
{
    return QColor::fromHsv((view * 40 + n * 23) % 360, 200, 120 + (n * 7) % 120).toRgb();
}

// Writes Objects/<cls>/<object>/<view>/ObjFormat.fmt and the pieces 1 to
// width x height, leaving out the numbers in `missing`.
inline void addView(const ProgramFolder& pf, const QString& cls, const QString& object, int view, int width,
                    int height, const QList<int>& missing = {})
{
    const QString folder = QStringLiteral("Objects/%1/%2/%3/").arg(cls, object).arg(view, 2, 10, QLatin1Char('0'));
    pf.write(folder + "ObjFormat.fmt", {QString::number(width), QString::number(height)});
    for (int n = 1; n <= width * height; ++n)
        if (!missing.contains(n))
            pf.writeBytes(folder + QStringLiteral("%1.bmp").arg(n, 4, 10, QLatin1Char('0')),
                          pieceBitmap(pieceColour(view, n)));
}

} // namespace objtest
