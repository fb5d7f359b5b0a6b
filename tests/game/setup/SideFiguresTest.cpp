// A post-season side's players read again during play: their figures change, and what the game has
// done to them stays (the poor chart of a released resting pitcher, the rest, an injury).
#include "game/setup/SideFigures.h"
#include "SetupFixture.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/TeamData.h"

#include "data/ScheduleDates.h"

namespace {

// Builds a post-season game that is already under way and then has its players' figures read
// again. The set-up gives each player one set of figures for the regular season and another for
// the post season, and lets the game leave its own marks on the records after the sides are built.
// The tests reload the figures and check two things: H and W come from the season asked for, and
// the marks are still there.
class SideFiguresTest : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        SeasonBuilder builder(db());
        builder.makeTournament({"VIS", "HOM"});
        program->rules.TourneyMode = -1;
        program->rules.TourneyType = "P";
        program->rules.UseYellowXInjuryChart = -1;
        restingID = visitors.relievers[1];
        // Having pitched the day before with 3 days of rest to serve, he is still resting on the
        // game's date. The row must be written before BuildTeamData reads it.
        builder.update("TourneyPitchers", "playerID", restingID,
            {{"PitcherRestDays", 3}, {"PitchedOnDay", pregame().GameDayNbr - 1}, {"Games", 3}});
        batterID = visitors.batters.begin()->second;
        for (Side side : BothSides)
            ASSERT_FALSE(BuildTeamData(*program, side));
        ASSERT_EQ(game().Visitor.RestingPitchers.size(), 1u);

        // During play: the visitors run out of rested pitchers and a batter is hurt.
        ASSERT_TRUE(WarnNoRestedPitchers(game(), Side::Visitor));
        ASSERT_EQ(resting().tiredRating, 40) << "the poor chart";
        // Remembered now, since a reload could bring back his normal chart.
        poorChart = resting().PitchCell.texts();
        BatterRecord& hurt = batter();
        hurt.InjuryDate = scheduleDateText(pregame().GameDate);
        hurt.InjuryNbrDate = pregame().GameDayNbr;
        hurt.InjuredDays = hurt.InjuredDaysRemaining = 4;

        // The figures the reload is for.
        builder.update("TourneyBatters", "playerID", batterID, {{"H", 7}});
        builder.update("TourneyPitchers", "playerID", restingID, {{"W", 2}});
        // The two seasons hold different numbers, 7 and 150 hits, 2 and 11 wins, so a reading
        // shows which one it came from. All are written after the sides were built, so only a
        // reload can bring them in.
        updateBatter(batterID, {{"H", 150}});
        updatePitcher(restingID, {{"W", 11}});
    }

    // Looked up by ID at each call, so no reference is kept across a reload that may replace the
    // records.
    PitcherRecord& resting()
    {
        for (PitcherRecord& pitcher : game().Visitor.Pitchers)
            if (pitcher.playerID == restingID)
                return pitcher;
        throw std::logic_error("no resting pitcher");
    }
    BatterRecord& batter()
    {
        for (BatterRecord& each : game().Visitor.Batters)
            if (each.playerID == batterID)
                return each;
        throw std::logic_error("no batter");
    }
    void expectTheGamesChangesKept()
    {
        EXPECT_EQ(resting().tiredRating, 40);
        EXPECT_EQ(resting().PitchCell.texts(), poorChart) << "he pitches on the poor chart for the rest of the game";
        EXPECT_EQ(resting().TourneyPitcherRestDays, 3);
        EXPECT_EQ(resting().TourneyGames, 3) << "his appearance limit counts the post season's games";
        ASSERT_EQ(game().Visitor.RestingPitchers.size(), 1u) << "the rest in force is the post season's";
        EXPECT_EQ(game().Visitor.RestingPitchers[0].playerID, restingID);
        EXPECT_EQ(batter().InjuredDaysRemaining, 4) << "the injury of this game is posted with it";
        EXPECT_EQ(batter().InjuryDate, scheduleDateText(pregame().GameDate));
    }

    qint32 restingID = 0;
    qint32 batterID = 0;
    SharedCellTexts::Texts poorChart;
};

} // namespace

TEST_F(SideFiguresTest, AChangeDuringPlayReadsThePostSeasonFiguresAndKeepsWhatTheGameDid)
{
    PostSeasonReload(*program, PostSeasonMoment::DuringPlay);
    EXPECT_EQ(batter().H, 7);
    EXPECT_EQ(resting().W, 2);
    expectTheGamesChangesKept();
}

// The lineup window's statistics toggle shows the regular season's figures and back.
TEST_F(SideFiguresTest, TheStatisticsToggleChangesOnlyTheFigures)
{
    // Regular season first, then back, so the second pass also shows that the marks survive two
    // reloads in a row.
    for (const bool postSeason : {false, true}) {
        SCOPED_TRACE(postSeason ? "post season" : "regular season");
        program->flags.ShowPostSeasonStats = postSeason;
        ReloadSideFigures(*program, Side::Visitor);
        // Works the rest out again after the figures have changed; the resting list must still
        // follow the post season's rest even while regular-season figures are shown.
        GetPitcherRest(game(), pregame().GameDate, pregame().GameDayNbr, true);
        EXPECT_EQ(batter().H, postSeason ? 7 : 150);
        EXPECT_EQ(resting().W, postSeason ? 2 : 11);
        expectTheGamesChangesKept();
    }
}
