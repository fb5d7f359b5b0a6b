// Choosing the year-effect cells: the model's shortfall is made up cell by cell at what each
// cell converts, on the chart numbers that hold year effects, one direction per result.
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include "state/game/ActiveChart.h"

#include <gtest/gtest.h>

namespace {

// A league of one pitcher whose chart passes every throw on, and one batter with singles on
// 30..39, doubles on 26..29, home runs on 20 and 21, strikeouts on 22 and 23 and outs elsewhere.
PlateAppearanceModel plainLeague()
{
    ChartCellSet cells;
    // Every number starts as a red "G", an out; the ranges put below overwrite some of them, so
    // 10..19, 24 and 25 stay outs.
    cells.text.fill(QStringLiteral("G"));
    cells.colour.fill(ChartColour::Red);
    // Both ends are included, and a chart number becomes an index by taking FirstChartNumber off.
    const auto put = [&](int from, int to, const char* text, qint64 colour) {
        for (int number = from; number <= to; ++number) {
            cells.text[size_t(number - FirstChartNumber)] = QLatin1String(text);
            cells.colour[size_t(number - FirstChartNumber)] = colour;
        }
    };
    put(30, 39, "1", ChartColour::Green);
    put(26, 29, "2", ChartColour::Green);
    put(20, 21, "HR", ChartColour::Green);
    // A strikeout has no text of its own here; the blue colour alone tells it from the other
    // cells.
    put(22, 23, "", ChartColour::Blue);
    LeagueCharts league;
    ModelBatter batter;
    // The same shares against both hands, so the pitcher's hand cannot change what the model
    // expects.
    batter.vsLeft = batter.vsRight = batterChartShares(cells);
    batter.plateAppearances = 500;
    league.batters.push_back(batter);
    ModelPitcher pitcher;
    pitcher.cells.text.fill(QString());
    pitcher.cells.colour.fill(ChartColour::Green);
    pitcher.battersFaced = 500;
    league.pitchers.push_back(pitcher);
    return PlateAppearanceModel(league, 0, 0);
}

YearRow blankRow()
{
    // The row without any year effect: what the model expects with it is the charts' own result,
    // the base the aims are scaled from.
    YearRow row;
    row.fill(YearCode::Blank);
    return row;
}

} // namespace

TEST(YearEffectCalibration, MakesUpEachShortfallAndStaysOffTheReservedNumbers)
{
    const PlateAppearanceModel model = plainLeague();
    const PaShares charts = model.expected(blankRow());
    // Factors on the charts' shares, 1.0 meaning nothing to make up. The first three cases ask for
    // more or the same, the last for fewer home runs and doubles.
    const struct {
        double homeRuns, doubles, strikeouts;
    } cases[] = {{1.25, 1.0, 1.0}, {1.0, 1.2, 1.08}, {1.3, 1.25, 1.1}, {0.8, 0.9, 1.0}};
    for (const auto& c : cases) {
        // The home run factor differs in all four cases, so it is enough to name the one that
        // failed.
        SCOPED_TRACE(c.homeRuns);
        // Results that are not scaled keep the charts' share as their aim.
        PaShares aims = charts;
        share(aims, PaResult::HomeRun) *= c.homeRuns;
        share(aims, PaResult::Double) *= c.doubles;
        share(aims, PaResult::Strikeout) *= c.strikeouts;
        const YearRow row = calibrateYearRow(model, aims);
        const PaShares after = model.expected(row);
        // The tolerance is relative to the aim, as cells convert in steps: for 1.25 times the
        // charts' home runs, anything from about 1.21 to 1.29 times passes.
        for (PaResult result : {PaResult::HomeRun, PaResult::Double, PaResult::Strikeout})
            EXPECT_NEAR(share(after, result) / share(aims, result), 1, 0.03) << int(result);
        for (int number = 10; number <= 39; ++number) {
            const YearCode code = row[size_t(number - FirstChartNumber)];
            if (!holdsYearEffect(number))
                EXPECT_EQ(code, YearCode::Blank) << number;
        }
        // Raising and lowering the same result in one row would cancel out and waste cells, hence
        // one direction only.
        const auto has = [&](YearCode code) { return std::find(row.begin(), row.end(), code) != row.end(); };
        EXPECT_FALSE(has(YearCode::HomeRun) && has(YearCode::FewerHomeRuns));
        EXPECT_FALSE(has(YearCode::Double) && has(YearCode::FewerDoubles));
        // Checked both ways: the lowering code must be there for 0.8 and must be absent for 1.0
        // and above.
        EXPECT_EQ(has(YearCode::FewerHomeRuns), c.homeRuns < 1);
    }
}

TEST(YearEffectCalibration, SinglesShortGetYearSinglesAndWalksOverGetYearOuts)
{
    const PlateAppearanceModel model = plainLeague();
    const PaShares charts = model.expected(blankRow());
    const auto has
        = [](const YearRow& row, YearCode code) { return std::find(row.begin(), row.end(), code) != row.end(); };
    PaShares aims = charts;
    share(aims, PaResult::Single) *= 1.08;
    const YearRow more = calibrateYearRow(model, aims);
    EXPECT_TRUE(has(more, YearCode::Single));
    EXPECT_FALSE(has(more, YearCode::Ground)) << "a row raises singles or lowers them, never both";
    // Only the direction is checked here, not how near the singles come to 1.08 times.
    EXPECT_GT(share(model.expected(more), PaResult::Single), share(charts, PaResult::Single));
    // Starts again from the charts, so the 1.08 on singles is gone. All four results are then 5%
    // too many, and "G" cells turn the surplus into outs.
    aims = charts;
    share(aims, PaResult::Single) *= 0.95;
    share(aims, PaResult::Double) *= 0.95;
    share(aims, PaResult::HomeRun) *= 0.95;
    share(aims, PaResult::Strikeout) *= 0.95;
    const YearRow fewer = calibrateYearRow(model, aims);
    EXPECT_TRUE(has(fewer, YearCode::Ground));
    // A pass's correction starts from the row placed: it keeps the "G" it has but adds none.
    const YearRow blank = blankRow();
    // The same aims gave a "G" in the call without a placed row, so only the row passed in can
    // make the difference.
    EXPECT_FALSE(has(calibrateYearRow(model, aims, &blank), YearCode::Ground));
    EXPECT_TRUE(has(calibrateYearRow(model, aims, &fewer), YearCode::Ground));
}

TEST(YearEffectCalibration, ChartsThatMeetTheLeagueGetNoCells)
{
    const PlateAppearanceModel model = plainLeague();
    // The aims are exactly what the blank row gives, so the whole row is compared: not even a code
    // for triples or singles may slip in.
    EXPECT_EQ(calibrateYearRow(model, model.expected(blankRow())), blankRow());
}

TEST(YearEffectCalibration, CodesAreTheEditorsTexts)
{
    // Blank is one space, not an empty text, and the year single is "1+", which differs from the
    // "1" of a chart's own single.
    const std::pair<YearCode, const char*> codes[] = {{YearCode::Blank, " "}, {YearCode::HomeRun, "HR"},
        {YearCode::FewerHomeRuns, "(HR)"}, {YearCode::Double, "2"}, {YearCode::FewerDoubles, "(2)"},
        {YearCode::Triple, "3"}, {YearCode::FewerTriples, "(3)"}, {YearCode::Strikeout, "K"}, {YearCode::Single, "1+"},
        {YearCode::Ground, "G"}};
    for (const auto& [code, text] : codes)
        EXPECT_EQ(yearCodeText(code), QLatin1String(text));
}
