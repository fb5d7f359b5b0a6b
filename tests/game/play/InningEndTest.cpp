// The end of a half-inning and of the game: changing sides, the batter up, runners left on base,
// the win marks, walk-offs and the home half not played, extra innings, and the playing time.
#include "PlayFixture.h"

#include "game/play/InningEnd.h"
#include "state/game/GameState.h"
#include "state/game/ScoreSheet.h"

using namespace playtest;

namespace {

// Most of these tests set a situation by hand and call CheckEndOfInning directly, then read the
// sides, the flags and the line score. What a call leaves behind stays for the next one within a
// test, so each loop clears the flags it compares.
class InningEnd : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // The end of a half-inning writes its runs and totals into the line score, so the grids
        // must be built before the first call; tests that do not start a game have no other place
        // for it.
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        for (Side side : BothSides)
            lineup(side).BatterUp = 1;
    }
    // Sets only the half, inning, outs and score. Runners, the runs of the half-inning, the
    // pitchers and the end-of-game flags keep what they had. The half has to be "V" or "H", since
    // the side found is used without a check.
    void situation(const char* half, int inning, int outs, int visitorRuns, int homeRuns)
    {
        game().HalfInning = *sideFromLetter(QLatin1String(half));
        game().Inning = std::uint8_t(inning);
        game().Outs = std::uint8_t(outs);
        game().Visitor.Runs = std::int16_t(visitorRuns);
        game().Home.Runs = std::int16_t(homeRuns);
    }
};

} // namespace

// From the 9th inning on, a home lead ends the game after the top half's third out, or at any
// number of outs in the bottom half. A visitors' lead ends it only after the bottom half's third
// out, and a tie goes on.
TEST_F(InningEnd, TheGameEndsWhenItIsDecidedAndGoesOnWhenItIsNot)
{
    const struct {
        const char* name;
        const char* half;
        int inning, outs, visitorRuns, homeRuns;
        bool quickPlay;
        // A walk-off is over and also pending, waiting to be acknowledged; quick play leaves the
        // second flag off.
        bool over, pending, homeNinthNotPlayed;
        const char* halfAfter;
        int inningAfter;
    } cases[] = {
        {"home ahead after the top of the 9th", "V", 9, 3, 2, 3, false, true, false, true, "V", 9},
        {"home ahead after the top of the 8th", "V", 8, 3, 2, 3, false, false, false, false, "H", 8},
        {"visitors ahead after the top of the 10th", "V", 10, 3, 5, 3, false, false, false, false, "H", 10},
        {"walk-off with one out", "H", 9, 1, 2, 3, false, true, true, false, "H", 9},
        {"walk-off in quick play", "H", 9, 1, 2, 3, true, true, false, false, "H", 9},
        {"home ahead in the 8th", "H", 8, 1, 2, 3, false, false, false, false, "H", 8},
        {"tied after the 9th", "H", 9, 3, 3, 3, false, false, false, false, "V", 10},
        {"visitors ahead after the 11th", "H", 11, 3, 4, 3, false, true, false, false, "H", 11},
        {"tied after the 10th", "H", 10, 3, 1, 1, false, false, false, false, "V", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A finished case leaves these set, and the next one compares them again, so they go back
        // to false first.
        game().GameIsOver = game().GameOverPending = game().HomeNinthNotPlayed = false;
        game().Modes.QuickPlayActive = c.quickPlay;
        situation(c.half, c.inning, c.outs, c.visitorRuns, c.homeRuns);
        CheckEndOfInning(*engine);
        EXPECT_EQ(game().GameIsOver, c.over);
        EXPECT_EQ(game().GameOverPending, c.pending);
        EXPECT_EQ(game().HomeNinthNotPlayed, c.homeNinthNotPlayed);
        // A game that is over does not change sides: the half and the inning stay where the last
        // play was made.
        EXPECT_EQ(sideLetter(game().HalfInning), QLatin1String(c.halfAfter));
        EXPECT_EQ(game().Inning, c.inningAfter);
        // An inning stands in the column one past its number, so the 9th is column 10; row 2 is
        // the home team.
        if (c.homeNinthNotPlayed)
            EXPECT_EQ(game().scoreSheet.Teams.text(2, 10), "x");
    }
}

// The game counts its innings in a byte and a side's plate appearances in 16 bits: tied after the
// last inning it counts, or with a side come to the plate as often as it counts, it stops there,
// neither over nor going on to an inning it would number 0 or batters it could not count.
TEST_F(InningEnd, AGamePastWhatItCountsCannotGoOn)
{
    const struct {
        const char* name;
        const char* half;
        // faced is how often the batting side has come to the plate. It is entered as batters
        // faced by the other side's pitcher.
        int inning, outs, visitorRuns, homeRuns, faced;
        bool over;
        const char* why; // empty: the game goes on
        const char* halfAfter;
    } cases[] = {
        {"tied after the top of the last inning", "V", LastCountedInning, 3, 2, 2, 0, false, "", "H"},
        {"tied after the last inning", "H", LastCountedInning, 3, 2, 2, 0, false, "still tied after 255 innings", "H"},
        {"visitors ahead after the last inning", "H", LastCountedInning, 3, 3, 2, 0, true, "", "H"},
        {"one plate appearance short", "V", 1, 1, 40, 0, MostCountedPlateAppearances - 1, false, "", "V"},
        {"at the most plate appearances", "V", 1, 1, 40, 0, MostCountedPlateAppearances, false,
            "the VIS have come to the plate 32767 times", "V"},
        {"at the most plate appearances with the third out", "V", 3, 3, 40, 0, MostCountedPlateAppearances, false,
            "the VIS have come to the plate 32767 times", "V"},
        {"a walk-off at the most plate appearances", "H", 9, 1, 0, 1, MostCountedPlateAppearances, true, "", "H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().GameIsOver = game().GameOverPending = false;
        // A reason left by the case before would make the next one look stopped.
        game().GameCannotGoOn.clear();
        game().Visitor.Team.shortName = QStringLiteral("VIS");
        // A side's plate appearances are counted by the pitchers who faced it, so the number goes
        // to the side opposite the half being played.
        game().side(opposite(*sideFromLetter(QLatin1String(c.half)))).UsedPitchers[0].BF = std::int16_t(c.faced);
        situation(c.half, c.inning, c.outs, c.visitorRuns, c.homeRuns);
        CheckEndOfInning(*engine);
        EXPECT_EQ(game().GameIsOver, c.over);
        // This comparison does the work where no reason is expected, because each text contains
        // the empty one and the check below then passes whatever is written.
        EXPECT_EQ(game().GameCannotGoOn.isEmpty(), QLatin1String(c.why).isEmpty()) << qPrintable(game().GameCannotGoOn);
        EXPECT_TRUE(game().GameCannotGoOn.contains(QLatin1String(c.why)));
        // A game that cannot go on keeps its half even with the third out made. A decided game is
        // over in the ordinary way first: the walk-off at the limit gives no reason.
        EXPECT_EQ(sideLetter(game().HalfInning), QLatin1String(c.halfAfter));
        EXPECT_EQ(game().Inning, c.inning);
        // Both sides are cleared, because the next case may have the other half batting and would
        // leave this count standing.
        for (Side side : BothSides)
            game().side(side).UsedPitchers[0].BF = 0;
    }
}

// The batter who made the last out is finished, so the visitors' next half begins with number 5
// after 4. The order is moved on while the sides change, before the play's own AdvanceBattingOrder
// is called.
TEST_F(InningEnd, ThreeOutsChangeSidesWithTheNextBatterLeadingOff)
{
    situation("V", 3, 3, 1, 0);
    game().HalfInningRuns = 1;
    game().Visitor.Hits = 2;
    lineup(Side::Visitor).BatterUp = 4;
    lineup(Side::Visitor).RunnerOnFirst = 2;
    lineup(Side::Visitor).RunnerOnThird = 3;
    // The runners left on base are taken from the pitcher's count, not from the bases, so both
    // have to be set for a true picture.
    game().Home.UsedPitchers[0].RunnersOnBase = 2;
    play().ResultCode = QStringLiteral("G");
    CheckEndOfInning(*engine);
    EXPECT_EQ(game().HalfInning, Side::Home);
    EXPECT_EQ(game().Outs, 0);
    EXPECT_EQ(game().HalfInningRuns, 0);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 5);
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst + lineup(Side::Visitor).RunnerOnThird, 0);
    EXPECT_EQ(game().Visitor.LOB, 2);
    EXPECT_EQ(game().Home.UsedPitchers[0].RunnersOnBase, 0);
    EXPECT_EQ(game().Visitor.runsInInning(3), 1);
    const GridModel& teams = game().scoreSheet.Teams;
    EXPECT_EQ(teams.text(1, 4), "1") << "runs of the 3rd";
    // A new line score has room for 12 innings in columns 2 to 13, so runs stand in 14, hits in 15
    // and runners left on base in 17.
    EXPECT_EQ(teams.text(1, 14), "1");
    EXPECT_EQ(teams.text(1, 15), "2");
    EXPECT_EQ(teams.text(1, 17), "2") << "LOB";
    // The first call after a change of sides is used up without moving anyone. Otherwise the home
    // team would lose its leadoff batter; only the second call goes from 1 to 2.
    AdvanceBattingOrder(*engine);
    EXPECT_EQ(lineup(Side::Home).BatterUp, 1) << "the play that changed sides moves nobody on";
    AdvanceBattingOrder(*engine);
    EXPECT_EQ(lineup(Side::Home).BatterUp, 2);

    // The third out came on the bases, so number 9 has not finished his turn and must not be
    // passed over. The end of the home half also raises the inning from 3 to 4.
    situation("H", 3, 3, 1, 0);
    play().ResultCode = QStringLiteral("CS");
    lineup(Side::Home).BatterUp = 9;
    CheckEndOfInning(*engine);
    EXPECT_EQ(lineup(Side::Home).BatterUp, 9) << "caught stealing: he leads off next time";
    EXPECT_EQ(game().Inning, 4);
}

// However the game ends, the runners of its last half-inning are left on base: in the home team's
// losing 9th (or later) and in a walk-off as much as after the visitors' last three outs.
TEST_F(InningEnd, TheLastHalfInningsRunnersAreLeftOnBase)
{
    const struct {
        const char* name;
        const char* half;
        int inning, outs, visitorRuns, homeRuns;
    } cases[] = {
        {"home ahead after the top of the 9th", "V", 9, 3, 2, 3},
        {"visitors ahead after the 9th", "H", 9, 3, 4, 3},
        {"walk-off with one out in the 9th", "H", 9, 1, 2, 3},
        {"visitors ahead after the 11th", "H", 11, 3, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().GameIsOver = game().GameOverPending = false;
        const Side batted = *sideFromLetter(QLatin1String(c.half));
        GameSide& batting = game().side(batted);
        std::vector<UsedPitcherSlot>& pitchers = game().side(opposite(batted)).UsedPitchers;
        // The total is added to, not replaced: 6 from earlier innings, plus 1 and 2 from the two
        // pitchers, make 9. Counting only the pitcher now in the game would give 8.
        batting.LOB = 6;
        pitchers.resize(2);
        pitchers[0].RunnersOnBase = 1; // one runner the reliever inherited
        pitchers[1].RunnersOnBase = 2;
        situation(c.half, c.inning, c.outs, c.visitorRuns, c.homeRuns);
        CheckEndOfInning(*engine);
        EXPECT_TRUE(game().GameIsOver);
        EXPECT_EQ(batting.LOB, 9);
        // The counts are emptied once they are added, so they cannot be added a second time.
        EXPECT_EQ(pitchers[0].RunnersOnBase + pitchers[1].RunnersOnBase, 0);
        // Column 17 still holds this total because none of the cases goes beyond the 12 innings
        // the line score starts with.
        EXPECT_EQ(game().scoreSheet.Teams.text(batted == Side::Visitor ? 1 : 2, 17), "9") << "LOB";
    }
}

// Going on to the 13th puts a new column in at 14 and moves the totals one to the right, so runs
// go from 14 to 15. Code reading a total by its column must allow for this.
TEST_F(InningEnd, ExtraInningsGrowTheLineScore)
{
    situation("H", 12, 3, 2, 2);
    CheckEndOfInning(*engine);
    EXPECT_EQ(game().Inning, 13);
    const GridModel& teams = game().scoreSheet.Teams;
    EXPECT_EQ(teams.text(0, 14), "13");
    EXPECT_EQ(teams.text(0, 15), "R");
    situation("V", 13, 3, 3, 2);
    // The inning's own column takes this number, while the total beside it takes the side's 3
    // runs.
    game().HalfInningRuns = 1;
    CheckEndOfInning(*engine);
    EXPECT_EQ(teams.text(1, 14), "1");
    EXPECT_EQ(teams.text(1, 15), "3");
    EXPECT_EQ(game().Visitor.runsInInning(13), 1);
}

// The visitors lead 2 to 1 in each round. At 14 outs the starter gets no win and his loss mark
// stays; at 15, five full innings, he gets the win and the loss mark goes.
TEST_F(InningEnd, TheStarterWinsAfterFifteenOutsAndAReliefPitcherWhenHisSideGoesAhead)
{
    for (int outs : {14, 15}) {
        UsedPitcherSlot& starter = game().Visitor.UsedPitchers[0];
        // A fresh slot for each round, so the marks of the 14-out round are not read in the 15-out
        // round.
        starter = UsedPitcherSlot{};
        starter.IPOuts = std::int16_t(outs);
        starter.LossFlag = true;
        situation("V", 6, 3, 2, 1);
        CheckEndOfInning(*engine);
        EXPECT_EQ(starter.WinFlag, outs == 15) << outs;
        EXPECT_EQ(starter.LossFlag, outs == 14) << outs;
    }
    // The home side has a second pitcher and leads with one out in the 7th. He gets the win at
    // once, in the middle of the half-inning and without any outs counted for him.
    game().Home.UsedPitchers.resize(2);
    game().Home.UsedPitchers[1].SaveFlag = true;
    situation("H", 7, 1, 2, 3);
    CheckEndOfInning(*engine);
    EXPECT_TRUE(game().Home.UsedPitchers[1].WinFlag);
    EXPECT_FALSE(game().Home.UsedPitchers[1].SaveFlag) << "no save for the winning pitcher";
}

// The home team leads 4 to 3, so the visitors are the losers. Their first save mark is removed and
// the search stops there, leaving the one on the third pitcher.
TEST_F(InningEnd, TheLosersSaveMarkIsTakenAway)
{
    game().Visitor.UsedPitchers.resize(3);
    game().Visitor.UsedPitchers[1].SaveFlag = true;
    game().Visitor.UsedPitchers[2].SaveFlag = true;
    game().Home.UsedPitchers.resize(2);
    game().Home.UsedPitchers[1].SaveFlag = true;
    situation("H", 9, 1, 3, 4);
    ClearLosingSaveMark(*engine);
    EXPECT_FALSE(game().Visitor.UsedPitchers[1].SaveFlag);
    EXPECT_TRUE(game().Visitor.UsedPitchers[2].SaveFlag) << "only the first";
    EXPECT_TRUE(game().Home.UsedPitchers[1].SaveFlag) << "the winners keep theirs";
}

TEST_F(InningEnd, ThePlayingTimeAddsTheTimeBeforeTheGameWasResumed)
{
    fakes.clock->now = 86100;
    startGame();
    // Set after startGame, which clears any carried time; set before it, the 600 seconds would be
    // lost. The result is 1530 seconds on the clock plus 600 carried, 2130 in all.
    game().CarriedGameSeconds = 600;
    fakes.clock->now = 86100 + 1530;
    EndGame(*engine);
    EXPECT_EQ(game().GameTimeSeconds, 2130);
    EXPECT_TRUE(game().GameIsOver);
}

// Both values are put in before the game starts, and neither may survive it. With the 329 kept,
// the time would come out as 623 and not 294.
TEST_F(InningEnd, ANewGameCarriesNoPlayingTimeFromTheResumedGameBeforeIt)
{
    game().CarriedGameSeconds = 329; // left by a resumed game finished before this one
    game().GameTimeSeconds = 600;
    fakes.clock->now = 5000;
    startGame();
    fakes.clock->now = 5000 + 294;
    EndGame(*engine);
    EXPECT_EQ(game().GameTimeSeconds, 294);
}

TEST_F(InningEnd, AWalkOffWildPitchEndsTheGameAndWaitsForTheNextPress)
{
    startGame();
    // The half, score and runner are set after the start, which would otherwise wipe them. The
    // game is tied 3 to 3 with the bottom of the 9th being played, so one run ends it.
    situation("H", 9, 2, 3, 3);
    lineup(Side::Home).BatterUp = 4;
    lineup(Side::Home).RunnerOnThird = 3;
    // Cell 9 is the one for roll 19, as cells count from 0 for roll 10. The visitors' pitcher is
    // the one on the mound in the home half.
    pitcher(Side::Visitor).PitchCell[9] = QStringLiteral("WP");
    pitcher(Side::Visitor).PitchColor[9] = qint32(Yellow);
    // The half was changed by hand after the start, so the pitcher's sheet is put up anew before
    // the roll is read from it.
    engine->putSheet(ChartSheet::Pitcher);
    roll(19);
    EXPECT_EQ(game().Home.Runs, 4);
    // A wild pitch brings the runner in without ending the plate appearance, so the order does not
    // move.
    EXPECT_EQ(lineup(Side::Home).BatterUp, 4) << "the batter stays up";
    EXPECT_TRUE(game().GameIsOver);
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOverPending);
    // The game is already over, so this press of the roll control only acknowledges the end and
    // moves the next input from pending to over.
    engine->playControl(PlayControl::roll());
    EXPECT_EQ(engine->nextInput().kind, NextInput::Kind::GameOver);
    EXPECT_TRUE(fakes.random->script.empty()) << "the acknowledgement throws nothing";
}
