/*
 * Locates a weather kind's options file, reads it and parses it into WeatherOptions. load()
 * returns no value when the kind name cannot be a path component or its file is absent. Otherwise
 * it reads the lines and passes them to read() with the label used in messages. read() picks the
 * form from the first line, converts each modifier line in turn and throws at the first one that
 * is not a whole number.
 */
#include "game/WeatherOptions.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace weatheroptions {

QString filePath(const QString& appFolder, const QString& weather)
{
    return plat::path(appFolder, QStringLiteral("Utilities"), QStringLiteral("Weather Options"),
                      weather + QStringLiteral(".cfg"));
}

QString label(const QString& weather)
{
    return QStringLiteral("Utilities\\Weather Options\\") + weather + QStringLiteral(".cfg");
}

WeatherOptions read(const QStringList& lines, const QString& fileLabel)
{
    auto number = [&](int line) {
        // Lines are counted from 1 here. A line past the end of the file reads as empty text, so
        // the list is never indexed out of range.
        const QString t = line <= lines.size() ? lines.at(line - 1) : QString();
        int v = 0;
        // The error message gives the text, the file label and the 1-based line, so the user can
        // find the bad line.
        if (!plat::TryStrToInt(t, v))
            throw plat::EConvertError(
                QStringLiteral("'%1' is not a valid integer value (%2, line %3).").arg(t, fileLabel).arg(line));
        return v;
    };
    WeatherOptions w;
    w.CurrentForm = !lines.isEmpty() && lines.first() == QLatin1String("v2.05");
    if (w.CurrentForm) {
        w.GroundModifier = number(2);
        w.WaterModifier = number(3);
        w.AirModifier = number(4);
        w.VisionModifier = number(5);
        w.Description = lines.mid(5);
    } else {
        w.GroundModifier = number(1);
        w.VisionModifier = number(2);
        w.Description = lines.mid(2);
    }
    return w;
}

std::optional<WeatherOptions> load(const QString& appFolder, const QString& weather)
{
    if (!plat::isSafeComponent(weather)) return std::nullopt;
    const QString path = filePath(appFolder, weather);
    if (!plat::fileExists(path)) return std::nullopt;
    return read(plat::readLines(path), label(weather));
}

} // namespace weatheroptions
