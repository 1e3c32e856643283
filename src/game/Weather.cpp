#include "game/Weather.h"

#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <algorithm>

namespace weather {

const QStringList& kinds()
{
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
    if (index >= 0 && index < kKindCount) {
        r.index = index;
        r.kind = kinds().at(index);
    }
    return r;
}

Options parseOptions(const QStringList& lines)
{
    Options o;
    auto at = [&](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    o.newForm = at(0) == QLatin1String("v2.05");
    if (o.newForm) {
        o.ground = at(1);
        o.water = at(2);
        o.air = at(3);
        o.vision = at(4);
        o.description = lines.mid(5);
    } else {
        o.ground = at(0);
        o.vision = at(1);
        o.description = lines.mid(2);
    }
    o.groundPercent = plat::StrToIntDef(o.ground, 0);
    o.waterPercent = plat::StrToIntDef(o.water, 0);
    o.airPercent = plat::StrToIntDef(o.air, 0);
    o.visionHexagons = plat::StrToIntDef(o.vision, 0);
    return o;
}

QString hint(const QString& kind, const Options* o)
{
    QString h = kind + QLatin1Char('\r');
    if (!o)
        return h;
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
    if (label.contains(want))
        return false;
    label.replace(other, want, Qt::CaseInsensitive);
    return true;
}

int visibility(int tileModifiers, const Options* options, bool day)
{
    if (!day)
        return 0;
    return std::max(0, tileModifiers + (options ? options->visionHexagons : 0));
}

QString visibilityLabel(bool day, int hexagons)
{
    return (day ? QStringLiteral("Day") : QStringLiteral("Night")) + QStringLiteral(" - Visibility: ") +
           QString::number(hexagons) + QStringLiteral(" hexagons");
}

} // namespace weather
