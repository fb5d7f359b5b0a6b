/*
 * Reads and writes the year effects kept in ZOLTYears. Rows become list entries or a loaded era
 * with its baseline; a new era is made from the one shown before, and factors can be worked out
 * from averages. Saving goes through one field writer for both an existing and a new row, inside a
 * transaction that is committed only once the row is updated.
 */
#include "settings/parks/YearEffectRecords.h"

#include "platform/db/Database.h"
#include "platform/ui/Palette.h"

namespace {

// The same limit as in the check of a typed year, so a year that passes there also appears in the
// list.
constexpr int HighestListedYear = 9000;

std::vector<ComboEntry> entriesOf(Recordset rs)
{
    std::vector<ComboEntry> entries;
    // A null name becomes a blank entry rather than dropping the row, so its key can still be
    // chosen.
    for (; !rs.eof(); rs.moveNext())
        entries.push_back({rs["EraName"].orIfNull(QString()).toText(), rs["EraId"].toLong()});
    return entries;
}

// The row must already be open for change through edit() or addNew(), and the caller must call
// update() afterwards. The key, the averages and the walk factor are not written.
void writeEra(Recordset& row, const YearEffectData& era)
{
    row.setField(QStringLiteral("EraName"), era.EraName);
    row.setField(QStringLiteral("SinglesRate"), era.EraSinglesRate);
    row.setField(QStringLiteral("DoublesRate"), era.EraDoublesRate);
    row.setField(QStringLiteral("TriplesRate"), era.EraTriplesRate);
    row.setField(QStringLiteral("HRRate"), era.EraHRRate);
    row.setField(QStringLiteral("HitRate"), era.EraHitRate);
    row.setField(QStringLiteral("SORate"), era.EraSORate);
    row.setField(QStringLiteral("DefAdjustment"), era.EraDefAdjustment);
    row.setField(QStringLiteral("yearID"), era.EraYearID);
    // The sign tells a link from a span: baseline 12 is stored as -12, and since
    // LoadNormalizationCombo wants a start above 0, a row saved here is not offered as a
    // normalisation era.
    row.setField(QStringLiteral("EraRangeStart"), std::int16_t(-era.NormalizeEraID));
    for (int k = 1; k <= ChartCells; ++k) {
        // The field names start at 10: cell 1 goes to Roll10 and Roll10Color.
        const QString field = QStringLiteral("Roll%1").arg(k + 9);
        row.setField(field, era.EraRoll[k]);
        row.setField(field + QStringLiteral("Color"), era.EraRollColor[k]);
    }
}

} // namespace

std::vector<ComboEntry> LoadYearEffectCombo(Database& common)
{
    return entriesOf(common.openRecordset(
        QStringLiteral("SELECT * FROM ZOLTYears WHERE yearID <= ? ORDER BY ZOLTYears.yearID, ZOLTYears.EraName ASC"),
        {HighestListedYear}));
}

std::vector<ComboEntry> LoadNormalizationCombo(Database& common)
{
    return entriesOf(common.openRecordset(QStringLiteral(
        "SELECT * FROM ZOLTYears WHERE (((ZOLTYears.EraRangeStart) > 0) AND ((ZOLTYears.EraRangeEnd) > 0))")));
}

bool loadYearEffectForEditor(
    Database& common, std::int16_t SelectedEraID, YearEffectData& era, BaselineAverages& baseline)
{
    return LoadYearEffects(common, true, SelectedEraID, era, baseline);
}

YearEffectData newYearEffectDefaults(const YearEffectData& shown)
{
    // Starts from a copy, so a field not reset below, such as NormalizeEraID, carries over from
    // the era shown.
    YearEffectData era = shown;
    era.EraName.clear();
    era.EraYearID = 0;
    era.EraHitRate = era.EraSinglesRate = era.EraDoublesRate = era.EraTriplesRate = era.EraHRRate = 1;
    era.EraSORate = era.EraBBRate = 1;
    era.EraDefAdjustment = 0;
    era.EraHitAvg = era.EraSinglesAvg = era.EraDoublesAvg = era.EraTriplesAvg = era.EraHRAvg = 0;
    era.EraSOAvg = era.EraBBAvg = 0;
    era.EraPAFactor = era.EraHBPRate = era.EraSBRate = era.EraRunsRate = era.EraSHRate = 0;
    for (double* rate : {&era.EraPErrorsRate, &era.EraPPORate, &era.EraPARate, &era.EraCErrorsRate, &era.EraCPORate,
             &era.EraCARate, &era.Era1BErrorsRate, &era.Era1BPORate, &era.Era1BARate, &era.Era2BErrorsRate,
             &era.Era2BPORate, &era.Era2BARate, &era.Era2BDPRate, &era.Era3BErrorsRate, &era.Era3BPORate,
             &era.Era3BARate, &era.EraSSErrorsRate, &era.EraSSPORate, &era.EraSSARate, &era.EraSSDPRate,
             &era.EraOFErrorsRate, &era.EraOFPORate, &era.EraOFARate})
        *rate = 0;
    for (int k = 1; k <= ChartCells; ++k) {
        // A blank cell holds one space, not an empty text.
        era.EraRoll[k] = QStringLiteral(" ");
        era.EraRollColor[k] = std::int32_t(Palette::Green);
    }
    return era;
}

BaselineAverages builtInBaseline()
{
    return {DefaultHitAvg, DefaultSinglesAvg, DefaultDoublesAvg, DefaultTriplesAvg, DefaultHRAvg, DefaultSOAvg,
        DefaultBBAvg};
}

// Strikeout and walk averages are not asked for; without them setYearFactorsFromAverages can give
// those two factors as 0.
bool hasEraAverages(const YearEffectData& era)
{
    return era.EraHitAvg != 0 && era.EraSinglesAvg != 0 && era.EraDoublesAvg != 0 && era.EraTriplesAvg != 0
        && era.EraHRAvg != 0;
}

void setYearFactorsFromAverages(YearEffectData& era, const BaselineAverages& baseline)
{
    // An average of 0.260 over a baseline of 0.250 gives 1.04. The test for 0 is made per factor,
    // so one missing baseline average does not hold back the others and no division by 0 occurs.
    const auto factor = [](double& rate, double average, double baselineAverage) {
        if (baselineAverage != 0)
            rate = average / baselineAverage;
    };
    factor(era.EraHitRate, era.EraHitAvg, baseline.NormalizeHitAvg);
    factor(era.EraSinglesRate, era.EraSinglesAvg, baseline.NormalizeSinglesAvg);
    factor(era.EraDoublesRate, era.EraDoublesAvg, baseline.NormalizeDoublesAvg);
    factor(era.EraTriplesRate, era.EraTriplesAvg, baseline.NormalizeTriplesAvg);
    factor(era.EraHRRate, era.EraHRAvg, baseline.NormalizeHRAvg);
    factor(era.EraSORate, era.EraSOAvg, baseline.NormalizeSOAvg);
    factor(era.EraBBRate, era.EraBBAvg, baseline.NormalizeBBAvg);
}

YearSaveResult SaveYearEffect(Database& common, const YearEffectData& era, std::optional<std::int16_t> eraID)
{
    Transaction transaction(common);
    YearSaveResult result;
    if (eraID) {
        auto rows
            = common.openTable(QStringLiteral("ZOLTYears"), {.where = QStringLiteral("EraId = ?"), .params = {*eraID}});
        // Refuses both a missing row and a key found more than once, and returns before anything
        // is edited or committed.
        if (rows.recordCount() != 1)
            return {0, YearEffectNotFound.text};
        rows.edit();
        writeEra(rows, era);
        rows.update();
        result.EraId = *eraID;
    } else {
        // The condition 0 matches no row: the table is opened only to add one.
        auto rows = common.openTable(QStringLiteral("ZOLTYears"), {.where = QStringLiteral("0")});
        rows.addNew();
        // Takes the new row's key while the row is still pending, for the caller to select the
        // saved era by; writeEra leaves that field alone.
        result.EraId = rows[QStringLiteral("EraId")].toLong();
        writeEra(rows, era);
        rows.update();
    }
    transaction.commit();
    return result;
}
