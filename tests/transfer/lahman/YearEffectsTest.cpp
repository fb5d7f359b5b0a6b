// The 1985 year effects: the rows the common database ships are those the 1985 files give, and
// they agree with figures worked out by hand from the same files; without batters faced, as the
// early years' files are, the rates per batter faced come from each line's estimate, and without
// the batters' strikeouts the catchers' share of strikeout putouts comes from the pitchers'.
#include "LahmanTestSupport.h"

#include "data/schema/CommonSchema.h"
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/YearEffects.h"

namespace {

std::vector<ComputedYearEffect> computed1985(const QString& change = {})
{
    auto result = openLahmanSource(lahman1985Folder() + "/Teams.csv");
    EXPECT_EQ(result.status, LahmanOpenStatus::Loaded);
    if (!change.isEmpty())
        result.source->db().execute(change);
    return computeYearEffects(result.source->db(), 1985);
}

const SeedRow* shippedRow(const TableSchema& table, const QString& name)
{
    for (const auto& row : table.rows)
        for (const auto& [field, value] : row.values)
            if (field == "EraName" && value.toText() == name)
                return &row;
    return nullptr;
}

} // namespace

TEST(YearEffects1985, TheShippedRowsAreThoseOfThe1985Files)
{
    const auto computed = computed1985();
    ASSERT_EQ(computed.size(), 3u);
    const TableSchema years = yearsTable();
    for (const auto& effect : computed) {
        const SeedRow* shipped = shippedRow(years, effect.EraName);
        ASSERT_NE(shipped, nullptr) << effect.EraName.toStdString();
        // The computed fields first, as computed; after them a league's calibration (its 30 cells
        // with their colours and its scales).
        ASSERT_GE(shipped->values.size(), effect.fields.size()) << effect.EraName.toStdString();
        const std::vector<std::pair<QString, Value>> computedPart(
            shipped->values.begin(), shipped->values.begin() + std::ptrdiff_t(effect.fields.size()));
        EXPECT_TRUE(computedPart == effect.fields) << effect.EraName.toStdString();
        const bool league = effect.EraName.trimmed().endsWith(QLatin1String("AL"))
            || effect.EraName.trimmed().endsWith(QLatin1String("NL"));
        EXPECT_EQ(shipped->values.size(), effect.fields.size() + (league ? 60 + std::size(YearEffectScaleFields) : 0u))
            << effect.EraName.toStdString();
        for (const auto& [field, value] : shipped->values)
            EXPECT_TRUE(years.def.hasField(field)) << field.toStdString();
    }
}

TEST(YearEffects1985, AgreeWithTheFiguresWorkedOutByHand)
{
    const auto computed = computed1985();
    ASSERT_EQ(computed.size(), 3u);
    const auto& combined = computed[0];
    const auto& al = computed[1];
    const auto& nl = computed[2];
    EXPECT_EQ(combined.EraName, " 1985 Combined");
    EXPECT_EQ(al.EraName, "1985 AL");
    EXPECT_EQ(nl.EraName, "1985 NL");
    const struct {
        const ComputedYearEffect& effect;
        const char* field;
        double expected;
    } cases[] = {
        {al, "PAFactor", 0.893692},
        {nl, "PAFactor", 0.891142},
        {al, "HitAvg", 0.233461},
        {al, "SinglesAvg", 0.160954},
        {al, "DoublesAvg", 0.041204},
        {al, "TriplesAvg", 0.006108},
        {al, "HRAvg", 0.025195},
        {nl, "HitAvg", 0.224701},
        {nl, "HRAvg", 0.019280},
        {al, "SOAvg", 0.136234},
        {nl, "SOAvg", 0.144521},
        {al, "BBAvg", 0.086353},
        {nl, "BBAvg", 0.086287},
        {al, "HBPRate", 0.004847},
        {al, "RBIAvg", 0.112635},
        {al, "SHRate", 0.007496},
        {nl, "SHRate", 0.012199},
        {al, "AvgSOBFP", 0.136218},
        {al, "AvgHBFP", 0.233434},
        {al, "AvgHRBFP", 0.025192},
        {al, "AvgBBBFP", 0.086344},
        {nl, "AvgSOBFP", 0.144511},
        {al, "SSErrorsRate", 0.14609},
        {al, "SSPORate", 1.42356},
        {al, "SSARate", 2.50547},
        {al, "SSDPRate", 0.55002},
        {nl, "SSErrorsRate", 0.16142},
        {nl, "SSARate", 2.81070},
        {al, "CPctPOSO", 0.93998},
        {nl, "CPctPOSO", 0.93410},
        {al, "SBRate", 0.671415},
        {al, "RunsRate", 0.119345},
        {al, "SBAvg", 0.016901},
        {combined, "PAFactor", 0.892517},
        {combined, "HitAvg", 0.229425},
        {al, "HitRate", 1},
        {nl, "SORate", 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.effect.field(c.field).toDouble(), c.expected, 0.0000051)
            << c.effect.EraName.toStdString() << " " << c.field;
    const struct {
        const ComputedYearEffect& effect;
        const char* field;
        qint64 expected;
    } wholes[] = {
        {al, "AvgSPBFGame", 28},
        {al, "AvgSPIPOutsGame", 20},
        {al, "AvgRPBFGame", 7},
        {al, "AvgRPIPOutsGame", 5},
        {nl, "AvgRPBFGame", 6},
        {nl, "AvgRPIPOutsGame", 4},
        {al, "yearID", 1985},
        {al, "EraRangeStart", 0},
        {al, "DefAdjustment", 0},
    };
    for (const auto& c : wholes)
        EXPECT_EQ(c.effect.field(c.field), Value(c.expected)) << c.effect.EraName.toStdString() << " " << c.field;
    // The finish page suggests the mean of the two leagues' factors.
    EXPECT_NEAR((al.field("PAFactor").toDouble() + nl.field("PAFactor").toDouble()) / 2, 0.892, 0.0005);
}

TEST(YearEffects1985, WithoutBattersFacedTheRatesComeFromEachLinesEstimate)
{
    const auto counted = computed1985();
    const auto estimated = computed1985(QStringLiteral("UPDATE Pitching SET BFP = NULL"));
    ASSERT_EQ(estimated.size(), counted.size());
    for (std::size_t k = 0; k < counted.size(); ++k) {
        SCOPED_TRACE(counted[k].EraName.toStdString());
        for (const char* rate : {"AvgSOBFP", "AvgHBFP", "AvgHRBFP", "AvgBBBFP"})
            EXPECT_NEAR(estimated[k].field(rate).toDouble() / counted[k].field(rate).toDouble(), 1, 0.05) << rate;
        for (const char* perGame : {"AvgSPBFGame", "AvgRPBFGame"})
            EXPECT_NEAR(estimated[k].field(perGame).toDouble(), counted[k].field(perGame).toDouble(), 1) << perGame;
    }
    // A line with BFP 0 is estimated too; one with nothing to estimate from counts for nothing.
    const auto zero = computed1985(QStringLiteral("UPDATE Pitching SET BFP = 0"));
    const auto unknown = computed1985(QStringLiteral("UPDATE Pitching SET BFP = NULL, H = NULL WHERE lgID = 'NL'"));
    EXPECT_EQ(zero[1].field("AvgSOBFP"), estimated[1].field("AvgSOBFP"));
    EXPECT_EQ(unknown[2].field("AvgSOBFP").toDouble(), 0);
}

// Lahman's batting lines have no SO before 1913; the catchers' share of putouts that are
// strikeouts comes from the pitchers' then, or every catcher's rating stands on his staff's
// strikeouts.
TEST(YearEffects1985, WithoutBattersStrikeoutsTheCatchersShareComesFromThePitchers)
{
    const auto counted = computed1985();
    const auto early = computed1985(QStringLiteral("UPDATE Batting SET SO = NULL"));
    ASSERT_EQ(early.size(), counted.size());
    for (std::size_t k = 0; k < counted.size(); ++k) {
        SCOPED_TRACE(counted[k].EraName.toStdString());
        // 1985 had no interleague games: each league's batters struck out as often as its pitchers
        EXPECT_NEAR(early[k].field("CPctPOSO").toDouble(), counted[k].field("CPctPOSO").toDouble(), 1e-12);
        EXPECT_EQ(early[k].field("SOAvg").toDouble(), 0) << "the batters' own rate stays unknown";
    }
}
