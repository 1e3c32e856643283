// The program tables of both rule systems: poison types, moon and tide
// strength, character and creature dimensions, trading commodity base prices
// and magic surges. (The maneuverability tables come with the equipment.)
#include "Sample.h"
#include "SampleTableData.h"

namespace {

QString tableFile(const QString& system, const QString& fileName)
{
    return QStringLiteral("Data/") + system + QStringLiteral("/Tables and Rules/Main/") + fileName;
}

} // namespace

void writeTableSample(const SampleFolder& out)
{
    for (const QString& system : {QStringLiteral("Tavorin"), QStringLiteral("GURPS")}) {
        const bool gurps = system == QLatin1String("GURPS");
        out.text(tableFile(system, PoisonTypesTable::FileName), sampletables::poisons(gurps).write());
        out.text(tableFile(system, MoonTideStrengthTable::FileName),
                 sampletables::tides().write(QStringLiteral("##STRENGTH 10##")));
        out.text(tableFile(system, DimensionsTable::FileName), sampletables::dimensions(gurps).write());
        out.text(tableFile(system, BasePricesTable::FileName), sampletables::basePrices(gurps).write());
        out.text(tableFile(system, MagicSurgesTable::FileName), sampletables::surges().write());
    }
}
