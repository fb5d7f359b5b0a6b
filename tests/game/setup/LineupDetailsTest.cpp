// A side's lineup details from its saved lineup: the DR total and its automatic outs, ratings
// out of position, the pitcher with and without the DH, stamina, the park and year adjustments,
// real-life usage, and what a second build keeps.
#include "SetupFixture.h"
#include "game/setup/LineupDetailsBuild.h"

#include "game/setup/TeamData.h"
#include "vocabulary/ChartColours.h"

#include <algorithm>

namespace {

// Builds the lineup details of one side from its saved lineup and checks the totals, ratings and
// marks that come out. SetUp() loads both teams and puts lineup 1 in use; a test then changes the
// loaded lineup, the players or the rules and calls GetLineupDetails, often several times on the
// same side. Changes to loaded records count at once, but changes to database rows need a reload
// first. Most expected totals start from 18, the DR total of the fixture's regulars with their
// pitcher.
class LineupDetailsTest : public SetupFixture {
protected:
    void SetUp() override
    {
        // The base must run first, since it makes the season that BuildTeamData reads. A failed
        // ASSERT in here keeps the test's body from running.
        SetupFixture::SetUp();
        for (Side side : BothSides) {
            ASSERT_FALSE(BuildTeamData(*program, side));
            game().side(side).LineupIdx = 1;
        }
    }
    GameSide& visitor() { return game().Visitor; }
    // LineupIdx counts from 1 and the list from 0. The lineup is looked up at each call, so
    // LineupIdx must be set before this is used to change a lineup.
    LineupRecord& lineupInUse() { return visitor().Lineups.edit()[size_t(visitor().LineupIdx - 1)]; }
    int slotOf(const char* position)
    {
        for (int slot = 1; slot <= 9; ++slot)
            if (visitor().LineupDetails.Position[slot] == QString(position).leftJustified(2))
                return slot;
        return 0;
    }
};

} // namespace

TEST(AutoOuts, EachBandOfDRTotalsHasItsChartNumbers)
{
    // The neighbours 76 and 77, and 108 and 109, stand on either side of a band's edge, -1 lies
    // below the first band and 500 far beyond the start of the last. A higher total does not
    // simply add numbers: 25 gives 14 alone, 31 gives 11 and 12.
    const struct {
        int total;
        std::vector<int> charts;
    } cases[] = {{-1, {}}, {0, {10}}, {9, {10}}, {10, {11}}, {25, {14}}, {31, {11, 12}}, {76, {13, 14, 15}},
        {77, {10, 12, 14, 15}}, {108, {11, 12, 13, 14, 15}}, {109, {10, 11, 12, 13, 14, 15}},
        {500, {10, 11, 12, 13, 14, 15}}};
    for (const auto& c : cases)
        EXPECT_EQ(AutoOutChartNumbers(c.total), c.charts) << c.total;
}

TEST_F(LineupDetailsTest, RegularsAtTheirPositionsWithThePitcherBatting)
{
    db().execute("UPDATE ZOLTBatters SET CatcherIRating = -1 WHERE playerID = ?", {visitors.batters["C"]});
    // The players were loaded in SetUp(), so the changed catcher's rating is not seen until they
    // are read again.
    ReloadSidePlayers(*program, Side::Visitor);
    // Planted by hand because only the visitors are built here. The score sheet must still show
    // the home side's text in its own row.
    game().Home.AutoOutsText = "10 ";
    GetLineupDetails(*program, Side::Visitor);
    const LineupDetails& details = visitor().LineupDetails;
    // 3 for the catcher, 7 times 2 for the other regulars and 1 for the pitcher make 18, whose
    // only automatic out is chart number 12.
    EXPECT_EQ(visitor().DRTotal, 18) << "eight regulars (the catcher 3, the others 2) and the pitcher 1";
    EXPECT_EQ(visitor().AutoOutsText, "12 ");
    EXPECT_TRUE(details.AutoOutRoll12);
    EXPECT_FALSE(details.AutoOutRoll10 || details.AutoOutRoll11 || details.AutoOutRoll13);
    EXPECT_EQ(details.PlayerName[1], "VIS CF");
    EXPECT_EQ(details.PitcherID, visitors.starters[0]);
    EXPECT_EQ(details.PlayerType[9], "P");
    EXPECT_EQ(details.PositionRating[9], details.PitcherPositionRating);
    EXPECT_TRUE(details.CatcherIRating);
    EXPECT_FALSE(details.CatcherORating);
    EXPECT_EQ(game().scoreSheet.Teams.text(1, 0), "12 ");
    EXPECT_EQ(game().scoreSheet.Teams.text(2, 0), "10 ");
}

TEST_F(LineupDetailsTest, APitcherSentToTheFieldLeavesThePitchersChartMarkAlone)
{
    // The starter's chart has neither red nor blue; a reliever's has red, and he plays second base
    // batting ninth, after the starter.
    const qint32 reliever = visitors.relievers[0];
    // All pitchers lose their red and blue cells first, so the one red cell given to the reliever
    // below is the only thing that could raise the mark.
    for (PitcherRecord& pitcher : visitor().Pitchers)
        std::replace_if(
            pitcher.PitchColor.begin(), pitcher.PitchColor.end(),
            [](qint32 colour) { return colour == qint32(ChartColour::Red) || colour == qint32(ChartColour::Blue); }, 0);
    for (PitcherRecord& pitcher : visitor().Pitchers)
        if (pitcher.playerID == reliever)
            pitcher.PitchColor[0] = qint32(ChartColour::Red);
    LineupRecord& lineup = lineupInUse();
    // A slot number counted from 1. If no second baseman were found this would be past 9, and the
    // ASSERT below would stop the test.
    const int second
        = int(std::find(lineup.Position.begin(), lineup.Position.end(), "2B") - lineup.Position.begin()) + 1;
    ASSERT_LT(second, 9);
    ASSERT_EQ(lineup.PlayerType[8], "P");
    // The starter is copied out of the ninth place before the reliever overwrites it; the other
    // way round he would be lost.
    lineup.playerID[size_t(second - 1)] = lineup.playerID[8];
    lineup.PlayerType[size_t(second - 1)] = "P";
    lineup.Position[size_t(second - 1)] = "P ";
    // PlayerType stays "P" in this place, so the man at second base still counts as a pitcher by
    // type. Only his position tells him from the pitcher of the game.
    lineup.playerID[8] = reliever;
    lineup.Position[8] = "2B";
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_EQ(visitor().LineupDetails.Position[9], "2B");
    EXPECT_FALSE(visitor().LineupDetails.PitcherChartHasRedOrBlue) << "the chart in force is the starter's";
}

TEST_F(LineupDetailsTest, APlayerOutOfPositionTakesTheLeaguesRating)
{
    program->rules.COutOfPos = -2;
    program->rules.COutOfPosErrorRating = "W";
    const int catcherSlot = 8;
    // Only the player changes; the slot still asks for a catcher, which this infielder is not.
    lineupInUse().playerID[catcherSlot - 1] = visitors.batters["IF"];
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_EQ(visitor().LineupDetails.Position[catcherSlot], "C ");
    EXPECT_EQ(visitor().LineupDetails.PositionRating[catcherSlot], -2);
    EXPECT_EQ(visitor().LineupDetails.ErrorRating[catcherSlot], "W");
    // The catcher's 3 goes and the rule's -2 comes in: 18 - 3 - 2 = 13.
    EXPECT_EQ(visitor().DRTotal, 18 - 3 - 2);

    // A change in play blanks the slot a player is dropped on until his position is chosen: the
    // slot keeps its letter, not that of an empty entry of his positions.
    lineupInUse().Position[catcherSlot - 1] = "  ";
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_EQ(visitor().LineupDetails.ErrorRating[catcherSlot], "W");
    // The position is put back so that the next step differs only in its player.
    lineupInUse().Position[catcherSlot - 1] = "C ";

    lineupInUse().playerID[catcherSlot - 1] = 4242;
    GetLineupDetails(*program, Side::Visitor);
    EXPECT_EQ(visitor().LineupDetails.PlayerID[catcherSlot], 0) << "a player not on the roster leaves the slot empty";
    // The empty slot adds nothing, not even the out-of-position rating: 18 - 3 = 15.
    EXPECT_EQ(visitor().DRTotal, 15);
}

TEST_F(LineupDetailsTest, WithTheDHTheDesignatedHitterRatesNothingAndThePitcherCountsOnce)
{
    pregame().UseDH = true;
    program->rules.PitcherStamina = -1;
    // Set before lineupInUse() is called, so that the pitcher below goes into the DH lineup and
    // not into lineup 1.
    visitor().LineupIdx = 3;
    // With the DH the pitcher has no place among the nine and comes from this separate field.
    lineupInUse().playerIDP = visitors.starters[2];
    visitor().Pitchers[2].tiredRating = 0;
    GetLineupDetails(*program, Side::Visitor);
    const LineupDetails& details = visitor().LineupDetails;
    EXPECT_EQ(details.Position[9], "DH");
    EXPECT_EQ(details.PositionRating[9], 0);
    EXPECT_EQ(details.PitcherID, visitors.starters[2]);
    // The DH's 0 takes the pitcher's place in the order, and the pitcher's 1 is still added once,
    // so the total is again 18. Counting him both ways would give 19.
    EXPECT_EQ(visitor().DRTotal, 18);
    EXPECT_EQ(details.PitcherTiredRating, 10) << "a stored 0 counts as 10";
    EXPECT_TRUE(game().StaminaCheckDue);
}

TEST_F(LineupDetailsTest, ParkAndYearAdjustTheTotalOnlyOncePlayIsUnderWay)
{
    program->rules.UseParkEffects = program->rules.UseYearEffects = -1;
    program->gameData.ParkDefAdjustment = 4;
    program->gameData.EraDefAdjustment = -1;
    GetLineupDetails(*program, Side::Visitor);
    // Both adjustments are set and switched on, but without a change during play they must not
    // count yet.
    EXPECT_EQ(visitor().DRTotal, 18);

    game().InGameLineupChange = true;
    // Marks left by play, planted so that a second build which started from blank details would be
    // caught.
    visitor().LineupDetails.BatterUp = 4;
    visitor().LineupDetails.RunnerOnSecond = 2;
    visitor().LineupDetails.ScoredOnPlay[1] = 7;
    GetLineupDetails(*program, Side::Visitor);
    // 18 + 4 - 1 = 21, which moves the automatic out from 12 to 13.
    EXPECT_EQ(visitor().DRTotal, 21);
    EXPECT_EQ(visitor().AutoOutsText, "13 ");
    EXPECT_EQ(visitor().LineupDetails.BatterUp, 4) << "play's own fields are kept";
    EXPECT_EQ(visitor().LineupDetails.RunnerOnSecond, 2);
    EXPECT_EQ(visitor().LineupDetails.ScoredOnPlay[1], 7);
}

TEST_F(LineupDetailsTest, TheAutomaticOutsShownAreEveryChartOfTheTotalsBand)
{
    program->rules.UseParkEffects = -1;
    // Without this the park adjustment would be ignored and every case would show the band of 18.
    game().InGameLineupChange = true;
    // Added to 18, the adjustments give -1, 0, 29, 77 and 109: below all bands, the lowest total
    // that has one, and three with several numbers.
    const struct {
        int parkAdjustment; // to the eighteen of the lineup in use
        const char* text;
    } cases[] = {{-19, ""}, {-18, "10 "}, {11, "11 12 "}, {59, "10 12 14 15 "}, {91, "10 11 12 13 14 15 "}};
    // The details are rebuilt for each case on the same side, so the total must start from the
    // lineup every time and not from the adjusted total of the case before.
    for (const auto& c : cases) {
        program->gameData.ParkDefAdjustment = c.parkAdjustment;
        GetLineupDetails(*program, Side::Visitor);
        const LineupDetails& details = visitor().LineupDetails;
        EXPECT_EQ(visitor().AutoOutsText, c.text) << c.parkAdjustment;
        EXPECT_EQ(game().scoreSheet.Teams.text(1, 0), c.text) << c.parkAdjustment;
        const bool flags[] = {details.AutoOutRoll10, details.AutoOutRoll11, details.AutoOutRoll12,
            details.AutoOutRoll13, details.AutoOutRoll14, details.AutoOutRoll15};
        // Checks the flags both ways: a number in the text must have its flag set, and a number
        // not in it must have its flag clear, also when the case before had set it.
        for (int chart = 10; chart <= 15; ++chart)
            EXPECT_EQ(flags[chart - 10], QString(c.text).contains(QString::number(chart)))
                << c.parkAdjustment << " chart " << chart;
    }
}

TEST_F(LineupDetailsTest, RealLifeUsageDiffersBetweenTheSidesForALineWithoutGames)
{
    SeasonBuilder builder(db());
    for (const GameReadyTeam* team : {&visitors, &home}) {
        // Gives keys such as "viscf" and "homcf", so the two teams' real-life lines stay apart.
        const QString prefix = team->teamId.toLower();
        db().execute(
            "UPDATE ZOLTBatters SET LahmanPlayerID = ? WHERE playerID = ?", {prefix + "cf", team->batters.at("CF")});
        db().execute(
            "UPDATE ZOLTBatters SET LahmanPlayerID = ? WHERE playerID = ?", {prefix + "ss", team->batters.at("SS")});
        db().execute(
            "UPDATE ZOLTPitchers SET LahmanPlayerID = ? WHERE playerID = ?", {prefix + "p", team->starters[0]});
        db().execute(
            "INSERT INTO LahmanBatting (playerID, ZOLTTeamID, G, AB, vsLeftAB, vsRightAB) VALUES (?, ?, 0, 10, 4, 6)",
            {prefix + "cf", team->teamId});
        db().execute("INSERT INTO LahmanBatting (playerID, ZOLTTeamID, G, AB, vsLeftAB, vsRightAB) VALUES (?, ?, 100, "
                     "350, 150, 200)",
            {prefix + "ss", team->teamId});
        db().execute(
            "INSERT INTO LahmanPitching (playerID, ZOLTteamID, G, GS, IPOuts, BFP) VALUES (?, ?, 30, 30, 600, 810)",
            {prefix + "p", team->teamId});
    }
    for (Side side : BothSides) {
        // The real-life lines were added after SetUp() had loaded the teams, so both are built
        // again, and the lineup in use is chosen again as well.
        ASSERT_FALSE(BuildTeamData(*program, side));
        game().side(side).LineupIdx = 1;
    }
    // 10 + 350 for one team. It stays 360 although both sides were built, so the figure does not
    // add up over the teams.
    ASSERT_EQ(game().ActualTeamAB, 360);
    for (Side side : BothSides)
        GetLineupDetails(*program, side);
    // The line has 10 at-bats and 0 games, so no average can be taken. The two sides settle this
    // differently, and the test holds them to it: giving both the same treatment would change one
    // side's figure.
    EXPECT_EQ(game().Visitor.LineupDetails.ActualABPerGame[1], 0) << "the visitors pass over a line without games";
    EXPECT_EQ(game().Home.LineupDetails.ActualABPerGame[1], 3) << "the home team counts it as 3";
    // 350 at-bats in 100 games. A half goes to the even number, so rounding with a function that
    // takes halves upward would agree here but not at 2.5.
    EXPECT_EQ(game().Visitor.LineupDetails.ActualABPerGame[2], 4) << "3.5 goes to the even 4";
    // 600 outs in 30 games make 20, and the 810 batters faced make 27.
    EXPECT_EQ(game().Home.LineupDetails.PitcherActualOutsPerGame, 20);
    EXPECT_EQ(game().Home.LineupDetails.PitcherActualBFPerGame, 27);
}
