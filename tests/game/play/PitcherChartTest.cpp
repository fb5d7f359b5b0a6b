// The pitcher's chart: each kind of cell under the park and year words and the pitcher's
// tiredness, the walk and strikeout sub-chart, and a two-strike bunt.
#include "PlayFixture.h"

using namespace playtest;

namespace {

// Plays single throws against a hand-made home pitcher's chart and checks what each cell leads to:
// a settled play, a move to the batter's sheet, or the walk and strikeout sub-chart. Tests first
// set cells, rules and ratings, then call startGame, which builds the active chart from them, and
// then roll a number. Runners and play codes are set after startGame, since it clears the bases
// and begins a new game. The visitors bat, so the results appear in their lineup while tiredness
// and errors belong to the home side.
class PitcherChart : public PlayFixture {
protected:
    // The park and year rows' cell of chart number `number`; an empty word leaves the row out.
    void effectRows(int number, const char* park, const char* year)
    {
        // The rule flags use -1 for on and 0 for off.
        program.rules.UseParkEffects = *park ? -1 : 0;
        program.rules.UseYearEffects = *year ? -1 : 0;
        // Blanking both rows first removes the word an earlier case left at another number.
        program.gameData.ParkRoll.fill(QStringLiteral(" "));
        program.gameData.EraRoll.fill(QStringLiteral(" "));
        // The rows count from 1 for chart number 10, so number 30 is index 21.
        program.gameData.ParkRoll[number - 9] = QLatin1String(park);
        program.gameData.EraRoll[number - 9] = QLatin1String(year);
    }
};

} // namespace

TEST_F(PitcherChart, EachCellUnderTheWordsAndTirednessSettlesOrSwings)
{
    enum Tiredness { Rested, Intermediate, Tired };
    // Each row is one throw. For example, a blank green 30 with park word "F" settles as a fly
    // out: one out, the pitcher's sheet again and the second batter up. Without the word it
    // swings: no out, the batter's sheet and the leadoff man still up.
    const struct {
        const char* name;
        int number;
        const char* text;
        std::uint32_t colour;
        const char* park;
        const char* year;
        Tiredness tired;
        const char* result;
        // "B" means the play goes on to the batter's sheet; "P" means it was settled and the next
        // batter faces the pitcher's sheet.
        const char* sheetAfter;
        int outs;
        // What the pitcher's cell passes on to the batter's sheet; empty when it passes nothing.
        const char* modifier;
    } cases[] = {
        {"blank green swings", 30, " ", Green, "", "", Rested, "Swing", "B", 0, ""},
        {"park F makes a fly out", 30, " ", Green, "F", "", Rested, "F", "P", 1, ""},
        {"park F leaves a red cell", 30, "G", Red, "F", "", Rested, "G", "P", 1, ""},
        {"park F leaves a blue cell", 30, " ", Blue, "F", "", Rested, "K", "P", 1, ""},
        {"year G makes a ground out", 30, "1+", Green, "", "G", Rested, "G", "P", 1, ""},
        {"year K swings for a strikeout", 30, " ", Green, "", "K", Rested, "SwingK", "B", 0, "SwingK"},
        {"defence out on its number", 12, "D", Green, "", "", Rested, "G", "P", 1, ""},
        {"defence cell off its numbers swings", 16, "D", Green, "", "", Rested, "Swing", "B", 0, ""},
        {"defence cell of a tired pitcher is a single", 16, "D", Green, "", "", Tired, "1+", "P", 0, ""},
        {"intermediate pitcher gives 13 away", 13, "D", Green, "", "", Intermediate, "1+", "P", 0, ""},
        {"intermediate pitcher holds 14", 14, "D", Green, "", "", Intermediate, "Swing", "B", 0, ""},
        {"green 1+", 29, "1+", Green, "", "", Rested, "1+", "P", 0, ""},
        {"green K", 27, "K", Green, "", "", Rested, "SwingK", "B", 0, "SwingK"},
        {"green (hr)", 33, "(hr)", Green, "", "", Rested, "SwingHR", "B", 0, "HRReduced"},
        {"green HR", 38, "HR", Green, "", "", Rested, "SwingHR", "B", 0, "HRIncreased"},
        {"blue strikes out", 21, " ", Blue, "", "", Rested, "K", "P", 1, ""},
        {"blue of a tired pitcher swings", 21, " ", Blue, "", "", Intermediate, "SwingK", "B", 0, "SwingK"},
        {"red of a tired pitcher swings", 28, "DP", Red, "", "", Tired, "Swing", "B", 0, ""},
        {"red 10..15 stays an out", 12, "G", Red, "", "", Tired, "G", "P", 1, ""},
        {"yellow blank walks", 26, " ", Yellow, "", "", Rested, "BB", "P", 0, ""},
        {"yellow H hits the batter", 17, "H", Yellow, "", "", Rested, "HBP", "P", 0, ""},
        {"white E is an error", 39, "E", White, "", "", Rested, "E", "P", 0, ""},
        {"unlisted cell swings", 39, "E", Red + 1, "", "", Rested, "Swing", "B", 0, ""},
        {"park 1+ turns a swing into a single", 30, " ", Green, "1+", "", Rested, "1+", "P", 0, ""},
        {"year 1+ leaves a swing for a strikeout", 27, "K", Green, "", "1+", Rested, "SwingK", "B", 0, "SwingK"},
        {"park HR word only rides along", 30, " ", Green, "HR", "", Rested, "Swing", "B", 0, ""},
    };
    lineup(Side::Home).AutoOutRoll12 = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pitcherCell(c.number, c.text, c.colour);
        effectRows(c.number, c.park, c.year);
        // Both flags are written for each case, so tiredness from the case before cannot carry
        // over.
        lineup(Side::Home).PitcherTired = c.tired == Tired;
        lineup(Side::Home).PitcherIntermediateTired = c.tired == Intermediate;
        startGame();
        roll(c.number);
        EXPECT_EQ(play().ResultCode, QLatin1String(c.result));
        EXPECT_EQ(sheetCode(play().SheetCode), QLatin1String(c.sheetAfter));
        EXPECT_EQ(game().Outs, c.outs);
        EXPECT_EQ(play().PitcherModifier, QLatin1String(c.modifier));
        EXPECT_EQ(lineup(Side::Visitor).BatterUp, QLatin1String(c.sheetAfter) == "B" ? 1 : 2) << "the next batter";
        // Back to the fixture's blank green, so that the next case has just one special cell.
        pitcherCell(c.number, " ", Green);
    }
}

TEST_F(PitcherChart, TheParkWordReachesTheBatterSheet)
{
    pitcherCell(30, " ", Green);
    effectRows(30, "HR", "(2)");
    startGame();
    // The fourth row is the column heading in row 0; the pitcher is row 1, park row 2 and year row
    // 3.
    EXPECT_EQ(game().activeChart.grid().rows(), 4) << "pitcher, park and year rows";
    EXPECT_EQ(game().activeChart.grid().text(3, 30 - 9), "(2)") << "the year row after the park row";
    roll(30);
    EXPECT_EQ(play().ParkModifier, "HRIncreased");
    EXPECT_EQ(play().YearModifier, "DoubleReduced");
    EXPECT_EQ(play().SheetCode, ChartSheet::Batter);
}

TEST_F(PitcherChart, AWildPitchKeepsTheBatterUpAndMovesTheRunner)
{
    pitcherCell(19, "WP", Yellow);
    startGame();
    // Runners are held as batting-order slots, so 5 is the fifth batter. Set after startGame,
    // which empties the bases.
    lineup(Side::Visitor).RunnerOnFirst = 5;
    roll(19);
    EXPECT_EQ(play().ResultCode, "WP");
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 1);
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnSecond, 5);
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
}

TEST_F(PitcherChart, AWalkOrStrikeoutGoesToTheSubChartOnlyWithAValue)
{
    program.rules.BatterBBSORating = -1;
    batter(Side::Visitor, 1).SORating = 24;
    // A rating of 40 lies above the highest chart number, 39, and so counts as no value. The
    // fixture gives it to the other batters as well.
    batter(Side::Visitor, 1).BBRating = 40;
    pitcherCell(30, " ", Blue);
    pitcherCell(26, " ", Yellow);
    startGame();

    roll(30);
    ASSERT_EQ(play().SheetCode, ChartSheet::WalkStrikeout);
    EXPECT_EQ(game().activeChart.grid().text(1, 32), "24");
    EXPECT_EQ(game().activeChart.grid().text(0, 32), "SO");
    EXPECT_EQ(game().activeChart.grid().cellForeColor(1, 32), White);
    // With a strikeout value of 24, a throw of 24 goes on to the batter's sheet, while 23, tried
    // in the next game, is a strikeout.
    roll(24);
    EXPECT_EQ(play().ResultCode, "Swing") << "the value itself is a swing";
    EXPECT_EQ(play().SheetCode, ChartSheet::Batter);
    EXPECT_EQ(game().activeChart.grid().text(1, 31), "vsR");

    startGame();
    roll(30);
    roll(23);
    EXPECT_EQ(play().ResultCode, "K");
    // The out still counts as one from the pitcher's chart, although the sub-chart decided it.
    EXPECT_TRUE(play().PitcherChartOut);
    EXPECT_EQ(game().Outs, 1);

    roll(26);
    EXPECT_EQ(play().ResultCode, "BB") << "the second batter has no walk value: the walk stands";
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 2);
}

TEST_F(PitcherChart, AfterATwoStrikeFoulBunt35And36StrikeTheBatterOut)
{
    pitcherCell(35, " ", Green);
    // All three cells are blank green and would swing by themselves, so the strikeouts on 35 and
    // 36 come from the bunt code. The code is used up by the throw whichever way it ends.
    for (int number : {35, 36, 34}) {
        startGame();
        play().BuntPlayCode = QStringLiteral("2K");
        roll(number);
        EXPECT_EQ(play().ResultCode, number == 34 ? "Swing" : "K") << number;
        EXPECT_TRUE(play().BuntPlayCode.isEmpty());
    }
}

TEST_F(PitcherChart, TheDefensiveEraFillsTenToFifteenByTheFieldingSidesTotal)
{
    program.rules.DefChartEraID = 1;
    DefensiveEraData& era = program.gameData;
    for (int band = 1; band <= DefEraBands; ++band) {
        // The bands leave gaps: band 1 covers 0 to 5 and band 2 covers 10 to 15. A total of 7
        // falls in a gap and takes the band below it, and 250, past the last range, takes band 18.
        era.DefEraStartRange[band] = std::uint8_t((band - 1) * 10);
        era.DefEraEndRange[band] = std::uint8_t((band - 1) * 10 + 5);
        era.DefEraTenValue[band] = QStringLiteral("band %1").arg(band);
        era.DefEraFifteenValue[band] = QStringLiteral("G");
        era.DefEraFifteenColor[band] = qint32(Red);
    }
    // Number 16 is the first cell after the era's stretch, so this "K" shows that the filling
    // stops at 15.
    pitcherCell(16, "K", Blue);
    const struct {
        int total, band;
    } cases[] = {{-3, 1}, {0, 1}, {5, 1}, {7, 1}, {10, 2}, {15, 2}, {18, 2}, {175, 18}, {250, 18}};
    for (const auto& c : cases) {
        game().Home.DRTotal = std::int16_t(c.total);
        startGame();
        const ActiveChart& chart = game().activeChart;
        EXPECT_EQ(chart.cellText(1, 10), QStringLiteral("band %1").arg(c.band)) << c.total;
        EXPECT_EQ(chart.cellColor(1, 15), Red);
        EXPECT_EQ(chart.cellText(1, 16), "K") << "the pitcher's own cells from 16 on";
    }
    // A total above the last range is only matched to the top band; the stored number stays as it
    // was.
    EXPECT_EQ(game().Home.DRTotal, 250);
    game().Home.DRTotal = -3;
    startGame();
    EXPECT_EQ(game().Home.DRTotal, 0) << "a negative total is kept as 0";
}

TEST_F(PitcherChart, AnIntentionalWalkForcesTheRunnersAndChargesNoErrorOfTheLastPlay)
{
    startGame();
    lineup(Side::Visitor).RunnerOnFirst = 7;
    play().ErrorFielderPos = QStringLiteral("SS"); // left by the last play
    // This control draws its own chart number, so one has to be scripted. A 30 on this blank green
    // chart would be a swing, yet the result must be a walk.
    fakes.random->chart(30);
    fakes.random->playDice(quietDice());
    engine->playControl({PlayControl::Kind::IntentionalWalk});
    EXPECT_EQ(play().ResultCode, "BB");
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 1);
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnSecond, 7);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 2);
    EXPECT_EQ(game().Home.Errors, 0);
    EXPECT_FALSE(play().IntentionalWalkPending);
}

TEST_F(PitcherChart, APitcherWithoutAnIdIsFoundThroughHisSidesCurrentLine)
{
    pitcherCell(20, "BB", Yellow);
    lineup(Side::Home).PitcherID = 0;
    startGame();
    // The home side's ids start at 200 and its pitcher gets 50 more, hence 250.
    EXPECT_EQ(lineup(Side::Home).PitcherID, 250);
    EXPECT_EQ(game().activeChart.grid().text(1, 0), "HOM Pitcher (S)");
    EXPECT_EQ(game().activeChart.cellText(1, 20), "BB");

    lineup(Side::Home).PitcherID = 0;
    // With the id missing in the used-pitcher line too, nobody can be found, and the game must
    // still start on the pitcher's sheet.
    game().Home.UsedPitchers.back().PitcherID = 0;
    startGame();
    EXPECT_TRUE(game().activeChart.grid().text(1, 0).isEmpty());
    EXPECT_TRUE(game().activeChart.cellText(1, 20).isEmpty()) << "the row stays empty";
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
}
