// The plate-appearance model on small leagues whose results can be worked out by hand: what a
// batter's chart holds, what each pitcher's cell passes on, and what a year-effect cell converts.
#include "transfer/lahman/calibration/PlateAppearanceModel.h"

#include "state/game/ActiveChart.h"

#include <gtest/gtest.h>

namespace {

constexpr double Tolerance = 1e-12;

double weight(int number)
{
    static constexpr int units[] = {2, 3, 4, 5, 6, 6, 4, 3, 2, 1};
    return (number / 10) * units[number % 10] / 216.0;
}

ChartCellSet filled(const QString& text, qint64 colour)
{
    ChartCellSet cells;
    cells.text.fill(text);
    cells.colour.fill(colour);
    return cells;
}

void set(ChartCellSet& cells, int number, const QString& text, qint64 colour)
{
    cells.text[size_t(number - FirstChartNumber)] = text;
    cells.colour[size_t(number - FirstChartNumber)] = colour;
}

// A batter whose chart has singles on 30..39 (108/216), a home run on 20 (4/216), a walk on 21
// (6/216), strikeouts on 22..24 (30/216) and outs elsewhere.
ModelBatter batter(int strikeoutRating = 40)
{
    ChartCellSet cells = filled(QStringLiteral("G"), ChartColour::Red);
    for (int number = 30; number <= 39; ++number)
        set(cells, number, QStringLiteral("1"), ChartColour::Green);
    set(cells, 20, QStringLiteral("HR"), ChartColour::Green);
    set(cells, 21, QString(), ChartColour::Yellow);
    for (int number = 22; number <= 24; ++number)
        set(cells, number, QString(), ChartColour::Blue);
    ModelBatter b;
    b.vsLeft = b.vsRight = batterChartShares(cells);
    b.SORating = strikeoutRating;
    b.plateAppearances = 600;
    return b;
}

LeagueCharts league(const ChartCellSet& pitcherCells, const ModelBatter& b = batter())
{
    LeagueCharts charts;
    charts.batters.push_back(b);
    ModelPitcher pitcher;
    pitcher.cells = pitcherCells;
    pitcher.battersFaced = 700;
    charts.pitchers.push_back(pitcher);
    return charts;
}

YearRow blankRow()
{
    YearRow row;
    row.fill(YearCode::Blank);
    return row;
}

} // namespace

TEST(PlateAppearanceModel, BatterChartSharesFollowTheCellsAndTheirWeights)
{
    const PaShares shares = batter().vsRight;
    EXPECT_NEAR(share(shares, PaResult::Single), 108 / 216.0, Tolerance);
    EXPECT_NEAR(share(shares, PaResult::HomeRun), 4 / 216.0, Tolerance);
    EXPECT_NEAR(share(shares, PaResult::Walk), 6 / 216.0, Tolerance);
    EXPECT_NEAR(share(shares, PaResult::Strikeout), 30 / 216.0, Tolerance);
    EXPECT_NEAR(share(shares, PaResult::Out), 68 / 216.0, Tolerance);

    ChartCellSet cells = filled(QStringLiteral("F"), ChartColour::Red);
    const struct {
        const char* text;
        qint64 colour;
        PaResult result;
    } cases[] = {
        {"2*", ChartColour::Green, PaResult::Double},
        {"(2)", ChartColour::Green, PaResult::Double},
        {"3", ChartColour::Green, PaResult::Triple},
        {"(1+)", ChartColour::Green, PaResult::Single},
        {"H", ChartColour::Yellow, PaResult::HitByPitch},
        {"E", ChartColour::White, PaResult::Error},
    };
    for (const auto& c : cases) {
        set(cells, 39, QLatin1String(c.text), c.colour);
        EXPECT_NEAR(share(batterChartShares(cells), c.result), 3 / 216.0, Tolerance) << c.text;
    }
}

TEST(PlateAppearanceModel, BlankGreenPassesEveryThrowToTheBatter)
{
    const PlateAppearanceModel model(league(filled(QString(), ChartColour::Green)), 0, 0);
    const PaShares expected = model.expected(blankRow());
    const PaShares chart = batter().vsRight;
    for (std::size_t k = 0; k < PaResultCount; ++k)
        EXPECT_NEAR(expected[k], chart[k], Tolerance) << k;
}

TEST(PlateAppearanceModel, YearCellsConvertWhatTheyReachOnTheBatterChart)
{
    const PlateAppearanceModel model(league(filled(QString(), ChartColour::Green)), 0, 0);
    const double w = weight(25); // 12/216
    // "HR": every green cell is a home run; "2": singles become doubles; "(HR)": home runs
    // become singles; "K": every cell that is not green is a strikeout, walks among them.
    const PaShares homeRun = model.change(25, YearCode::HomeRun);
    EXPECT_NEAR(share(homeRun, PaResult::HomeRun), w * 108 / 216, Tolerance);
    EXPECT_NEAR(share(homeRun, PaResult::Single), -w * 108 / 216, Tolerance);
    EXPECT_NEAR(share(model.change(25, YearCode::Double), PaResult::Double), w * 108 / 216, Tolerance);
    EXPECT_NEAR(share(model.change(25, YearCode::FewerHomeRuns), PaResult::HomeRun), -w * 4 / 216, Tolerance);
    const PaShares strikeout = model.change(25, YearCode::Strikeout);
    EXPECT_NEAR(share(strikeout, PaResult::Strikeout), w * (68 + 6) / 216, Tolerance);
    EXPECT_NEAR(share(strikeout, PaResult::Walk), -w * 6 / 216, Tolerance);
    EXPECT_NEAR(share(strikeout, PaResult::HomeRun), 0, Tolerance);
}

TEST(PlateAppearanceModel, YearSinglesTakeTheSwingsAndYearOutsEveryCellButRedAndBlue)
{
    ChartCellSet cells = filled(QString(), ChartColour::Green);
    set(cells, 30, QString(), ChartColour::Blue);
    set(cells, 31, QStringLiteral("G"), ChartColour::Red);
    set(cells, 32, QStringLiteral("HR"), ChartColour::Green);
    set(cells, 33, QString(), ChartColour::Yellow);
    const PlateAppearanceModel fresh(league(cells), 0, 0);
    const PlateAppearanceModel tired(league(cells), 0, 1);
    // "1+": the batter's chart is not read where the pitcher's passes a plain swing on; a swing
    // with the pitcher's own word ("HR") reads it, and the blue and red cells keep theirs.
    const auto singleOn = [&](const PlateAppearanceModel& model, int number) {
        return share(model.change(number, YearCode::Single), PaResult::Single);
    };
    EXPECT_NEAR(singleOn(fresh, 25), weight(25) * (1 - 108.0 / 216), Tolerance);
    EXPECT_NEAR(singleOn(fresh, 32), 0, Tolerance);
    EXPECT_NEAR(singleOn(fresh, 30), 0, Tolerance);
    EXPECT_NEAR(singleOn(fresh, 31), 0, Tolerance);
    EXPECT_NEAR(singleOn(tired, 31), weight(31) * (1 - 108.0 / 216), Tolerance) << "a tired pitcher's red cell";
    // "G": an out on the green and yellow cells, the walk included; blue and red keep theirs.
    const auto outOn = [&](int number) { return share(fresh.change(number, YearCode::Ground), PaResult::Out); };
    EXPECT_NEAR(outOn(25), weight(25) * (1 - 68.0 / 216), Tolerance);
    EXPECT_NEAR(share(fresh.change(33, YearCode::Ground), PaResult::Walk), -weight(33), Tolerance);
    EXPECT_NEAR(outOn(30), 0, Tolerance);
    EXPECT_NEAR(outOn(31), 0, Tolerance);
}

TEST(PlateAppearanceModel, PitcherCellsSettleOrPassOnAsTheRulesSay)
{
    ChartCellSet cells = filled(QString(), ChartColour::Green);
    set(cells, 30, QString(), ChartColour::Blue); // strikeout, the sub-chart decides
    set(cells, 31, QStringLiteral("G"), ChartColour::Red); // out, or a swing when tired
    set(cells, 32, QStringLiteral("1+"), ChartColour::Green); // single
    set(cells, 38, QStringLiteral("X"), ChartColour::Yellow); // Yellow X
    set(cells, 10, QStringLiteral("D"), ChartColour::Green); // defence: a single when tired
    const double blue = weight(30), red = weight(31), single = weight(32), x = weight(38), d = weight(10);
    const double hitBatter = 0.25;

    // A batter without a strikeout value (40): the blue cell's strikeout stands.
    const PlateAppearanceModel fresh(league(cells), hitBatter, 0);
    const PaShares f = fresh.expected(blankRow());
    const double ending = 1 - x * (1 - hitBatter);
    const double swing = (1 - blue - red - single - x) / ending;
    EXPECT_NEAR(share(f, PaResult::HitByPitch), x * hitBatter / ending, Tolerance);
    EXPECT_NEAR(share(f, PaResult::Strikeout), blue / ending + swing * 30 / 216, Tolerance);
    EXPECT_NEAR(share(f, PaResult::Single), single / ending + swing * 108 / 216, Tolerance);

    // Tired: the blue cell is a swing that turns every cell but a green one into a strikeout,
    // the red one a swing, the "D" a single.
    const PlateAppearanceModel tired(league(cells), hitBatter, 1);
    const PaShares t = tired.expected(blankRow());
    const double tiredSwing = (1 - blue - single - x - d) / ending;
    EXPECT_NEAR(share(t, PaResult::Strikeout), blue * (68 + 30 + 6) / 216 / ending + tiredSwing * 30 / 216, Tolerance);
    EXPECT_NEAR(
        share(t, PaResult::Single), (single + d) / ending + (tiredSwing + blue / ending) * 108 / 216, Tolerance);

    // A strikeout value of 10 keeps no strikeout on the sub-chart: the batter swings.
    const PlateAppearanceModel swinging(league(cells, batter(10)), hitBatter, 0);
    EXPECT_NEAR(
        share(swinging.expected(blankRow()), PaResult::Strikeout), (swing + blue / ending) * 30 / 216, Tolerance);
}

TEST(PlateAppearanceModel, AStrikeoutCellReachesOnlyTheGreenSwings)
{
    ChartCellSet cells = filled(QString(), ChartColour::Green);
    set(cells, 20, QString(), ChartColour::Blue);
    set(cells, 21, QStringLiteral("1+"), ChartColour::Green);
    set(cells, 22, QStringLiteral("HR"), ChartColour::Green);
    const PlateAppearanceModel model(league(cells), 0, 0);
    EXPECT_NEAR(share(model.change(20, YearCode::Strikeout), PaResult::Strikeout), 0, Tolerance);
    EXPECT_NEAR(share(model.change(21, YearCode::Strikeout), PaResult::Strikeout), 0, Tolerance);
    // The pitcher's "HR" gives way to the green strikeout.
    const PaShares onHomeRun = model.change(22, YearCode::Strikeout);
    EXPECT_NEAR(share(onHomeRun, PaResult::HomeRun), -weight(22) * 108 / 216, Tolerance);
    EXPECT_NEAR(share(onHomeRun, PaResult::Strikeout), weight(22) * 74 / 216, Tolerance);
}

TEST(PlateAppearanceModel, AutomaticOutsTakeTheDefenceNumbers)
{
    ChartCellSet cells = filled(QString(), ChartColour::Green);
    set(cells, 12, QStringLiteral("D"), ChartColour::Green);
    set(cells, 13, QStringLiteral("D"), ChartColour::Green);
    LeagueCharts charts = league(cells);
    charts.pitchers[0].autoOutNumbers = {13};
    const PlateAppearanceModel model(charts, 0, 0);
    const PaShares expected = model.expected(blankRow());
    EXPECT_NEAR(share(expected, PaResult::Out), weight(13) + (1 - weight(13)) * 68 / 216, Tolerance);
}

TEST(PlateAppearanceModel, AnEmptyLeagueExpectsNothing)
{
    const PlateAppearanceModel model(LeagueCharts{}, 0.2, 0.3);
    EXPECT_TRUE(model.empty());
    EXPECT_NEAR(share(model.expected(blankRow()), PaResult::Single), 0, Tolerance);
}

TEST(PlateAppearanceModel, YearEffectsStayOffTheDefenceAndTheYellowX)
{
    for (int number = 10; number <= 39; ++number)
        EXPECT_EQ(holdsYearEffect(number), number >= 16 && number != 38) << number;
}
