/*
 * Holds the fifteen weather kinds, builds the paths of a terrain's weather table and of a kind's
 * options file, and draws a kind from the table by month and draw. It reads the options in their
 * old or new form and turns them into hint text and a visibility in hexagons. readOptions ties
 * optionsPath to parseOptions. hint and visibility take the parsed options, or null when there are
 * none.
 */
#include "game/Weather.h"

#include "platform/FileSystem.h"
#include "platform/LineError.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>

#include <algorithm>
#include <climits>

namespace weather {

const QStringList& kinds()
{
    // A kind's position in this list is the number the table lines hold; kindIndex gives -1 for a
    // name not in it.
    static const QStringList list{
        "Sunny", "Partly cloudy", "Windy", "Cloudy", "Rainy", "Thunderstorm", "Hurricane", "Foggy",
        "Snowy", "Blizzard", "Artic storm", "Scorching sun", "Desert storm", "Meteor shower", "Acid rain"};
    return list;
}

int kindIndex(const QString& kind)
{
    return int(kinds().indexOf(kind));
}

QString tablePath(const QString& appFolder, const QString& worldName, const QString& terrainName)
{
    // If either name fails the component check, the path is empty.
    if (!plat::isSafeComponent(worldName) || !plat::isSafeComponent(terrainName))
        return {};
    return plat::path(appFolder, "Worlds", worldName, "Weather", terrainName + QStringLiteral(".wea"));
}

QString optionsPath(const QString& appFolder, const QString& kind)
{
    if (!plat::isSafeComponent(kind))
        return {};
    return plat::path(appFolder, "Utilities", "Weather Options", kind + QStringLiteral(".cfg"));
}

Roll roll(const QStringList& tableLines, int month, int draw)
{
    Roll r;
    const qint64 line = 10LL * (month - 1) + draw;
    if (line < 0 || line >= tableLines.size())
        return r;
    int index = 0;
    if (!plat::TryStrToInt(tableLines.at(int(line)), index))
        return r;
    r.ok = true;
    // A number outside the kinds still makes the roll ok, but leaves index and kind at their
    // defaults.
    if (index >= 0 && index < kKindCount) {
        r.index = index;
        r.kind = kinds().at(index);
    }
    return r;
}

Options parseOptions(const QStringList& lines, const QString& fileName)
{
    Options o;
    auto at = [&](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    // A first line of v2.05 marks the form with water and air modifiers. The older form has only
    // ground, then vision.
    o.newForm = at(0) == QLatin1String("v2.05");
    // The line (from 0) of each modifier; -1 for none in this form.
    const int first = o.newForm ? 1 : 0;
    const int groundLine = first, waterLine = o.newForm ? 2 : -1, airLine = o.newForm ? 3 : -1,
              visionLine = o.newForm ? 4 : 1;
    o.ground = at(groundLine);
    o.water = waterLine < 0 ? QString() : at(waterLine);
    o.air = airLine < 0 ? QString() : at(airLine);
    o.vision = at(visionLine);
    o.description = lines.mid(visionLine + 1);
    // Binds each modifier's text to the integer it fills, so one loop converts and checks all
    // four.
    struct Field {
        int line;
        const QString& text;
        int& value;
        const char* what;
    };
    const Field fields[] = {{groundLine, o.ground, o.groundPercent, "movement modifier"},
                            {waterLine, o.water, o.waterPercent, "movement modifier"},
                            {airLine, o.air, o.airPercent, "movement modifier"},
                            {visionLine, o.vision, o.visionHexagons, "vision modifier"}};
    for (const Field& f : fields) {
        if (f.line < 0)
            continue;
        // A text that is not a number reads as 0 rather than failing; only the range is checked.
        f.value = plat::StrToIntDef(f.text, 0);
        // Only the first out-of-range line is reported, but every value is still converted.
        if (o.error.isEmpty() && (f.value < -kMostModifier || f.value > kMostModifier))
            o.error = plat::lineError(fileName, f.line + 1,
                                      QStringLiteral("the %1 must be between %2 and %3")
                                          .arg(QLatin1String(f.what))
                                          .arg(-kMostModifier)
                                          .arg(kMostModifier));
    }
    return o;
}

OptionsRead readOptions(const QString& appFolder, const QString& kind)
{
    OptionsRead r;
    const QString file = optionsPath(appFolder, kind);
    // found stays false for a missing file or an empty path, and no options are parsed.
    if (file.isEmpty() || !plat::fileExists(file))
        return r;
    r.found = true;
    r.options = parseOptions(plat::readLines(file), QDir::toNativeSeparators(file));
    return r;
}

QString hint(const QString& kind, const Options* o)
{
    // Lines are separated by carriage returns. With no options the hint is the kind followed by
    // one separator.
    QString h = kind + QLatin1Char('\r');
    if (!o)
        return h;
    // The modifiers are shown as written in the file, not as their converted values, so a
    // non-number shows as written.
    if (o->newForm)
        h += QStringLiteral("Ground movement modifier: %1%\rWater movement modifier: %2%\r"
                            "Air movement modifier: %3%\rVision modifier: %4 hexagon")
                 .arg(o->ground, o->water, o->air, o->vision);
    else
        h += QStringLiteral("Ground movement modifier: %1%\rVision modifier: %2 hexagon").arg(o->ground, o->vision);
    return h;
}

bool settleDayNight(QString& label, bool day)
{
    const QString want = day ? QStringLiteral("Day") : QStringLiteral("Night");
    const QString other = day ? QStringLiteral("Night") : QStringLiteral("Day");
    // Returns false when the label already holds the wanted word. Otherwise it swaps the other
    // word for it, ignoring case, and reports a change.
    if (label.contains(want))
        return false;
    label.replace(other, want, Qt::CaseInsensitive);
    return true;
}

int visibility(int tileModifiers, const Options* options, bool day)
{
    // At night visibility is 0, whatever the modifiers.
    if (!day)
        return 0;
    // Summed in 64 bits and clamped, so a negative total gives 0: tile modifiers 3 with options -5
    // gives 0.
    const qint64 sum = qint64(tileModifiers) + (options ? options->visionHexagons : 0);
    return int(std::clamp<qint64>(sum, 0, INT_MAX));
}

QString visibilityLabel(bool day, int hexagons)
{
    return (day ? QStringLiteral("Day") : QStringLiteral("Night")) + QStringLiteral(" - Visibility: ") +
           QString::number(hexagons) + QStringLiteral(" hexagons");
}

} // namespace weather
