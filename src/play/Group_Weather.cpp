// The group window's weather, day and night and visibility: the roll from
// the terrain's weather table, the user's choice in the weather box, its
// hint and description, and the map's visibility.
#include "game/CurrentGame.h"
#include "game/Weather.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "play/Form_Group.h"
#include "play/Form_WeatherDescription.h"
#include "play/GroupWindowHost.h"
#include "play/WeatherPictures.h"
#include "play/WorldMapView.h"

#include <QDir>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace {

// The options of a kind; none when it has no options file, or when the file
// is refused (which is said).
std::optional<weather::Options> optionsOf(const QString& appFolder, const QString& kind)
{
    // Three outcomes: no file gives nothing and says nothing; a file that is found but not usable
    // shows its error and gives nothing; a usable file gives its options. Each call reads the file
    // again, so a refused file is reported at every hint update.
    const weather::OptionsRead read = weather::readOptions(appFolder, kind);
    if (!read.found) return std::nullopt;
    if (!read.usable()) {
        plat::ShowMessage(QStringLiteral("ERROR"), read.options.error);
        return std::nullopt;
    }
    return read.options;
}

// A tooltip shows the hint's carriage returns as line breaks.
QString shownHint(QString hint)
{
    return hint.replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed();
}

} // namespace

QString TfrmGroup::weatherKindShown() const
{
    // The combo starts with index -1, so before any choice the kind is empty.
    const int i = cmbGroupWeather->ItemIndex();
    return i >= 0 ? cmbGroupWeather->itemText(i) : QString();
}

void TfrmGroup::updateWeatherHint()
{
    const QString kind = weatherKindShown();
    if (kind.isEmpty()) {
        cmbGroupWeather->setToolTip(QString());
        return;
    }
    // Options may be missing, and the hint is then built from the kind alone.
    const auto options = optionsOf(AppFolder, kind);
    // A roll hides the hint while its kind has no options; the next roll
    // to a kind with options shows it again.
    cmbGroupWeather->setToolTip(WeatherHintShown ? shownHint(weather::hint(kind, options ? &*options : nullptr))
                                                 : QString());
}

void TfrmGroup::RecalculateWeather(const QString& terrainName)
{
    if (!hasGroup()) return;
    Group& g = group();
    const QString table = weather::tablePath(AppFolder, g.WorldName, terrainName);
    if (!table.isEmpty() && plat::fileExists(table)) {
        // A month spin beyond the calendar is pulled back: month 14 in a 12-month calendar rolls
        // month 12. Without a calendar, any month up to 99 passes.
        const int months = CalendarLoaded ? std::max(1, GroupCalendar.monthCount()) : 99;
        const int month = std::clamp(spnGroupMonth->Value(), 1, months);
        const int draw = plat::Random(10);
        const weather::Roll roll = weather::roll(plat::readLines(table), month, draw);
        if (!roll.ok) {
            // The weather stays as it was; the rates below still follow it.
            plat::ShowMessage(QStringLiteral("ERROR"),
                              QStringLiteral("%1, line %2: the weather of month %3 is not a whole number.")
                                  .arg(QDir::toNativeSeparators(table))
                                  .arg(10 * (month - 1) + draw + 1)
                                  .arg(month));
        } else {
            cmbGroupWeather->setItemIndex(roll.index);
            g.Weather = roll.kind;
            // This readOptions call shows no message, unlike optionsOf. It only decides whether
            // the rolled kind's hint is shown.
            WeatherHintShown = weather::readOptions(AppFolder, roll.kind).usable();
            updateWeatherHint();
        }
    }
    // The movement rate and estimate are recomputed even when there is no table or the roll
    // failed, so they follow the current weather.
    if (!g.Members.isEmpty()) RecalculateGroupMovementRate();
    if (WorldMapView* map = groupWorldMap()) {
        map->RecalculateGroupEstimatedMovementTime(GroupIndex, group().Weather, group().TerrainAffectsMovement);
        edtGroupEstimatedMovementTime->setText(group().EstimatedMovementTime);
    }
}

void TfrmGroup::cmbGroupWeatherChange()
{
    if (!hasGroup()) return;
    Group& g = group();
    g.Weather = weatherKindShown();
    updateWeatherHint();
    // With no members, the rate is the number typed in the edit. A negative number is set to 0
    // before the estimate, and text that is not a number is left as it is.
    if (g.Members.isEmpty()) {
        if (WorldMapView* map = groupWorldMap()) {
            int rate = 0;
            if (plat::TryStrToInt(edtGroupMovementRate->Text(), rate) && rate < 0) {
                g.MovementRate = 0;
                edtGroupMovementRate->setText(QStringLiteral("0"));
            }
            // This reads the checkbox, not the group's stored TerrainAffectsMovement.
            map->RecalculateGroupEstimatedMovementTime(GroupIndex, g.Weather,
                                                       chkGroupTerrainAffectsMovement->isChecked());
            edtGroupEstimatedMovementTime->setText(group().EstimatedMovementTime);
        }
    } else {
        RecalculateGroupMovementRate();
    }
    RecalculateVisibility();
}

void TfrmGroup::cmdGroupShowWeatherDescriptionClick()
{
    const int index = cmbGroupWeather->ItemIndex();
    const QString kind = weatherKindShown();
    if (kind.isEmpty()) return;
    const QString file = weather::optionsPath(AppFolder, kind);
    // Kinds without an options file have no description, and the click does nothing.
    if (file.isEmpty() || !plat::fileExists(file)) return;
    // The dialog is created once, with this window as its Qt parent, and reused on later clicks.
    if (!m_weatherDescription) m_weatherDescription = new TfrmWeatherDescription(this);
    m_weatherDescription->AppFolder = AppFolder;
    m_weatherDescription->WeatherName = kind;
    // The picture is taken by row index, the same lookup the combo uses for its own pictures.
    m_weatherDescription->imgWeatherDescription->setPixmap(weatherpictures::picture(index));
    m_weatherDescription->ShowModal();
}

bool TfrmGroup::isDay() const
{
    // Without a calendar the group is always in day.
    if (!CalendarLoaded) return true;
    return calendar::isDay(GroupCalendar, spnGroupHour->Value());
}

void TfrmGroup::RecalculateDayNight()
{
    if (!CalendarLoaded || !hasGroup()) return;
    QString label = lblGroupDayOrNight->text();
    // When settleDayNight returns false, neither the label nor the weather changes. Otherwise the
    // new label is written and the weather is rolled again from the current terrain's table.
    if (!weather::settleDayNight(label, isDay())) return;
    lblGroupDayOrNight->setText(label);
    RecalculateWeather(group().TerrainName);
}

void TfrmGroup::RecalculateVisibility()
{
    if (!hasGroup()) return;
    const QString world = group().WorldName;
    // Every open map of the group's world is updated, not only the first.
    for (WorldMapView* map : Host->worldMaps())
        if (map->WorldName() == world) map->RecalculateVisibility(GroupIndex, isDay(), group().Weather);
}
