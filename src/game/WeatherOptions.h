#pragma once
// The weather options file Utilities/Weather Options/<weather>.cfg. Two
// forms: line 1 "v2.05", lines 2 to 4 the ground, water and air movement
// modifiers in percent, line 5 the vision modifier in hexagons, then the
// description; or the older form: line 1 the movement modifier (ground),
// line 2 the vision modifier, then the description.
#include <QString>
#include <QStringList>

#include <optional>

struct WeatherOptions {
    bool CurrentForm = false;  // the "v2.05" form
    int GroundModifier = 0;
    int WaterModifier = 0;
    int AirModifier = 0;
    int VisionModifier = 0;
    QStringList Description;
};

namespace weatheroptions {

QString filePath(const QString& appFolder, const QString& weather);
// The path as messages show it.
QString label(const QString& weather);

// Throws plat::EConvertError naming the file (fileLabel) and the line when a
// modifier is not a whole number.
WeatherOptions read(const QStringList& lines, const QString& fileLabel);

// The options of a weather kind; none when the file is missing or the name
// cannot be a file name. Throws as read() does.
std::optional<WeatherOptions> load(const QString& appFolder, const QString& weather);

} // namespace weatheroptions
