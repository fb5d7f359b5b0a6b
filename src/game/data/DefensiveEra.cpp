// The defensive-era load: one row of 254 fields, band by band.
#include "game/data/DefensiveEra.h"

#include "game/data/FieldReading.h"
#include "platform/db/Database.h"

#include <utility>

namespace {

using CellMembers = std::pair<DefEraTexts DefensiveEraData::*, DefEraColours DefensiveEraData::*>;

// Chart numbers 10 to 15 in field order, with the variables each fills.
const std::pair<const char*, CellMembers> cells[] = {
    {"Ten", {&DefensiveEraData::DefEraTenValue, &DefensiveEraData::DefEraTenColor}},
    {"Eleven", {&DefensiveEraData::DefEraElevenValue, &DefensiveEraData::DefEraElevenColor}},
    {"Twelve", {&DefensiveEraData::DefEraTwelveValue, &DefensiveEraData::DefEraTwelveColor}},
    {"Thirteen", {&DefensiveEraData::DefEraThirteenValue, &DefensiveEraData::DefEraThirteenColor}},
    {"Fourteen", {&DefensiveEraData::DefEraFourteenValue, &DefensiveEraData::DefEraFourteenColor}},
    {"Fifteen", {&DefensiveEraData::DefEraFifteenValue, &DefensiveEraData::DefEraFifteenColor}},
};

} // namespace

// The era is built in a local value and handed over only when every field has been read, so an
// error on a late band leaves the caller's present era untouched.
std::optional<DefensiveEraData> LoadDefensiveEra(Database& common, std::int16_t SelectedEraID)
{
    auto rs = common.openRecordset(
        QStringLiteral("SELECT * FROM DefensiveEras WHERE DefensiveEras.EraID = ?"), {SelectedEraID});
    // No row and duplicate rows are treated alike: an ID that does not name exactly one era picks
    // none.
    if (rs.recordCount() != 1)
        return std::nullopt;
    DefensiveEraData era;
    era.DefEraName = rs["EraName"].toRequiredText();
    // Each band takes 14 fields: two range limits and a colour and a text for six chart numbers.
    // The 18 bands make 252, and EraName and EraID complete the 254.
    for (int band = 1; band <= DefEraBands; ++band) {
        era.DefEraStartRange[band] = rs[QStringLiteral("StartRange%1").arg(band)].toByte();
        era.DefEraEndRange[band] = rs[QStringLiteral("EndRange%1").arg(band)].toByte();
        // The field names are built from the chart number and the band, so band 3 of "Ten" reads
        // TenColor3 and TenValue3. In each pair of members, first is the text array and second the
        // colour array.
        for (const auto& [name, members] : cells) {
            const QString cell = QLatin1String(name);
            (era.*members.second)[band] = rs[QStringLiteral("%1Color%2").arg(cell).arg(band)].toLong();
            (era.*members.first)[band] = rs[QStringLiteral("%1Value%2").arg(cell).arg(band)].toRequiredText();
        }
    }
    return era;
}
