// The year-effect load: the era row, then the baseline that its averages are measured against.
#include "game/data/YearEffect.h"

#include "game/data/FieldReading.h"
#include "platform/db/Database.h"

#include <utility>

namespace {

using DoubleField = std::pair<const char*, double YearEffectData::*>;

// The Double fields between PAFactor and AvgRPBFGame, in the order they are read.
const DoubleField eraDoubles[] = {
    {"PAFactor", &YearEffectData::EraPAFactor},
    {"PErrorsRate", &YearEffectData::EraPErrorsRate},
    {"PPORate", &YearEffectData::EraPPORate},
    {"PARate", &YearEffectData::EraPARate},
    {"PDPRate", &YearEffectData::EraPDPRate},
    {"CErrorsRate", &YearEffectData::EraCErrorsRate},
    {"CPORate", &YearEffectData::EraCPORate},
    {"CARate", &YearEffectData::EraCARate},
    {"CDPRate", &YearEffectData::EraCDPRate},
    {"CPctPOSO", &YearEffectData::EraCPctPOSO},
    {"1BErrorsRate", &YearEffectData::Era1BErrorsRate},
    {"1BPORate", &YearEffectData::Era1BPORate},
    {"1BARate", &YearEffectData::Era1BARate},
    {"1BDPRate", &YearEffectData::Era1BDPRate},
    {"2BErrorsRate", &YearEffectData::Era2BErrorsRate},
    {"2BPORate", &YearEffectData::Era2BPORate},
    {"2BARate", &YearEffectData::Era2BARate},
    {"2BDPRate", &YearEffectData::Era2BDPRate},
    {"3BErrorsRate", &YearEffectData::Era3BErrorsRate},
    {"3BPORate", &YearEffectData::Era3BPORate},
    {"3BARate", &YearEffectData::Era3BARate},
    {"3BDPRate", &YearEffectData::Era3BDPRate},
    {"SSErrorsRate", &YearEffectData::EraSSErrorsRate},
    {"SSPORate", &YearEffectData::EraSSPORate},
    {"SSARate", &YearEffectData::EraSSARate},
    {"SSDPRate", &YearEffectData::EraSSDPRate},
    {"OFErrorsRate", &YearEffectData::EraOFErrorsRate},
    {"OFPORate", &YearEffectData::EraOFPORate},
    {"OFARate", &YearEffectData::EraOFARate},
    {"OFDPRate", &YearEffectData::EraOFDPRate},
    {"BBRate", &YearEffectData::EraBBRate},
    {"SORate", &YearEffectData::EraSORate},
    {"HBPRate", &YearEffectData::EraHBPRate},
    {"HitAvg", &YearEffectData::EraHitAvg},
    {"SinglesAvg", &YearEffectData::EraSinglesAvg},
    {"DoublesAvg", &YearEffectData::EraDoublesAvg},
    {"TriplesAvg", &YearEffectData::EraTriplesAvg},
    {"HRAvg", &YearEffectData::EraHRAvg},
    {"SOAvg", &YearEffectData::EraSOAvg},
    {"BBAvg", &YearEffectData::EraBBAvg},
    {"HitRate", &YearEffectData::EraHitRate},
    {"SinglesRate", &YearEffectData::EraSinglesRate},
    {"DoublesRate", &YearEffectData::EraDoublesRate},
    {"TriplesRate", &YearEffectData::EraTriplesRate},
    {"HRRate", &YearEffectData::EraHRRate},
    {"SBRate", &YearEffectData::EraSBRate},
    {"RunsRate", &YearEffectData::EraRunsRate},
    {"SBAvg", &YearEffectData::EraSBAvg},
    {"SHRate", &YearEffectData::EraSHRate},
    {"AvgBBBFP", &YearEffectData::EraAvgBBBFP},
    {"AvgHBFP", &YearEffectData::EraAvgHBFP},
    {"AvgHRBFP", &YearEffectData::EraAvgHRBFP},
};

// Fills `era` in place, field by field, so a Null that raises an error partway leaves the fields
// before it already set. NormalizeEraID is not touched here; it belongs to the baseline lookup.
void readEra(const Recordset& rs, YearEffectData& era)
{
    era.EraId = rs["EraId"].toLong();
    era.EraName = rs["EraName"].toRequiredText();
    era.EraYearID = rs["yearID"].toInteger();
    era.EraRangeStart = rs["EraRangeStart"].toInteger();
    era.EraRangeEnd = rs["EraRangeEnd"].toInteger();
    // Each table entry pairs a column name with the member that receives it, so another Double
    // column needs only a new entry in eraDoubles.
    for (const auto& [field, member] : eraDoubles)
        era.*member = rs[field].toDouble();
    era.EraAvgRPBFGame = rs["AvgRPBFGame"].toInteger();
    era.EraAvgRPIPOutsGame = rs["AvgRPIPOutsGame"].toInteger();
    era.EraAvgSOBFP = rs["AvgSOBFP"].toDouble();
    era.EraAvgSPBFGame = rs["AvgSPBFGame"].toInteger();
    era.EraAvgSPIPOutsGame = rs["AvgSPIPOutsGame"].toInteger();
    era.EraRBIAvg = rs["RBIAvg"].toDouble();
    era.EraDefAdjustment = rs["DefAdjustment"].toInteger();
    // The columns are numbered from 10 and the arrays are filled from 1: k = 1 reads Roll10 and
    // Roll10Color, k = 30 reads Roll39 and Roll39Color. Element 0 is not written.
    for (int k = 1; k <= 30; ++k) {
        era.EraRoll[k] = rs[QStringLiteral("Roll%1").arg(k + 9)].toRequiredText();
        era.EraRollColor[k] = rs[QStringLiteral("Roll%1Color").arg(k + 9)].toLong();
    }
}

void setDefaultBaseline(BaselineAverages& baseline)
{
    // The values are matched to the members by position, so their order here must follow the
    // declaration order of BaselineAverages.
    baseline = {DefaultHitAvg, DefaultSinglesAvg, DefaultDoublesAvg, DefaultTriplesAvg, DefaultHRAvg, DefaultSOAvg,
        DefaultBBAvg};
}

// Finds the era's baseline and takes its averages; a baseline not found exactly once is no
// error and leaves the averages as they are.
void loadBaseline(Database& common, YearEffectData& era, BaselineAverages& baseline)
{
    Recordset rs = [&] {
        // An era with no range of its own and no baseline chosen is measured against the row whose
        // range holds its year: year 1925 matches a range from 1920 to 1941. Both placeholders
        // take that same year, and overlapping ranges would give more than one row, which counts
        // as not found.
        if (era.EraRangeStart == 0 && era.NormalizeEraID == 0)
            return common.openRecordset(
                QStringLiteral("SELECT * FROM ZOLTYears WHERE (((ZOLTYears.EraRangeStart) <= ?) AND "
                               "((ZOLTYears.EraRangeEnd) >= ?))"),
                {era.EraYearID, era.EraYearID});
        // Without a positive ID, the baseline's EraId is the era's range start with its sign
        // turned: a start of 1920 looks up EraId -1920. The result is stored in the era before the
        // query, so it stays there even when no row is found.
        if (era.NormalizeEraID <= 0)
            era.NormalizeEraID = -era.EraRangeStart;
        return common.openRecordset(
            QStringLiteral("SELECT * FROM ZOLTYears WHERE ZOLTYears.EraId = ?"), {era.NormalizeEraID});
    }();
    if (rs.recordCount() != 1)
        return;
    readBaselineHitAverages(rs, baseline);
    baseline.NormalizeSOAvg = rs["SOAvg"].toDouble();
    baseline.NormalizeBBAvg = rs["BBAvg"].toDouble();
    // Records which row the year lookup settled on. If that ID is 1 or more, a later
    // LoadYearEffects with this same era takes the short path and reads only the baseline.
    if (era.EraRangeStart == 0)
        era.NormalizeEraID = rs["EraId"].toLong();
}

} // namespace

bool LoadYearEffects(
    Database& common, bool useYearEffects, std::int16_t SelectedEraID, YearEffectData& era, BaselineAverages& baseline)
{
    // Both `era` and `baseline` keep what they held, so a true result does not by itself mean that
    // anything was loaded.
    if (!useYearEffects || SelectedEraID == 0)
        return true;
    // The defaults are not set on this path: if the baseline row is not found, the averages the
    // caller passed in stay in force.
    if (era.NormalizeEraID >= 1) {
        // The caller holds the era (the editor's own edits among them): only the baseline is read.
        loadBaseline(common, era, baseline);
        return true;
    }
    // Clearing the era would lose this value, which loadBaseline needs to choose its query. Here
    // it is 0 or negative, since positive IDs have already returned above.
    const std::int32_t normalizeEraId = era.NormalizeEraID;
    era = YearEffectData{};
    era.NormalizeEraID = normalizeEraId;
    auto rs
        = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE ZOLTYears.EraId = ?"), {SelectedEraID});
    // This return comes before the defaults are set, so the baseline averages remain those of the
    // caller although the era has been cleared.
    if (rs.recordCount() != 1)
        return false;
    readEra(rs, era);
    // Must come before loadBaseline, which leaves the averages alone when its row is not found;
    // without this, those of an earlier era would carry over.
    setDefaultBaseline(baseline);
    // With all five hit averages at 0 there is nothing to measure against a baseline, so the
    // defaults stand and no lookup is made. One figure other than 0 is enough to go on.
    if (era.EraHitAvg == 0 && era.EraSinglesAvg == 0 && era.EraDoublesAvg == 0 && era.EraTriplesAvg == 0
        && era.EraHRAvg == 0)
        return true;
    loadBaseline(common, era, baseline);
    return true;
}

EraPlayScales eraPlayScales(Database& common, std::int16_t eraID)
{
    EraPlayScales scales;
    // Era 0 means no era is selected, so the scales stay at 1 and no query is made.
    if (eraID == 0)
        return scales;
    Recordset rs = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {eraID});
    if (rs.recordCount() != 1)
        return scales;
    // Each scale is read with its own fallback of 1, so a database lacking one of these columns
    // still supplies the others.
    scales.StealScale = positiveOr(rs, u"StealScale", 1);
    scales.StealSuccessScale = positiveOr(rs, u"StealSuccessScale", 1);
    scales.OutErrorScale = positiveOr(rs, u"OutErrorScale", 1);
    return scales;
}
