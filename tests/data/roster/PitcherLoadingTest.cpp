// Loading a team's pitchers: defaults for Nulls, the league's rules, defence texts, rest and
// the tournament overlay.
#include "RosterFixture.h"

#include "data/roster/PitcherLoading.h"
#include "platform/db/DbError.h"

namespace {

// Stores pitcher rows, sets the league's rules on the fixture and checks the records that
// readTeamPitchers makes of them. The rules are read at each load, so a test can change them and
// load the same rows again.
class PitcherLoading : public RosterFixture {
protected:
    std::vector<PitcherRecord> load(const QString& teamId = QStringLiteral("AAA"))
    {
        return readTeamPitchers(*db, teamId, rules);
    }

    // Deletes the stored pitchers first, so it can be called repeatedly and still find one record.
    // A function that returns a value cannot use ASSERT_EQ, so an empty result is only reported,
    // and the last line keeps front() from being called on it.
    PitcherRecord loadOne(const Fields& fields)
    {
        db->execute("DELETE FROM ZOLTPitchers");
        season.addPitcher(QStringLiteral("AAA"), QStringLiteral("Ed Arm"), fields);
        auto pitchers = load();
        EXPECT_EQ(pitchers.size(), 1u);
        return pitchers.empty() ? PitcherRecord{} : pitchers.front();
    }
};

TEST_F(PitcherLoading, RowsFromBeforeTheUpgradeAndMissingRatingsTakeTheirDefaults)
{
    const PitcherRecord p
        = loadOne({{"PitcherAutoOuts", Value()}, {"PowerRating", Value()}, {"SBRating", Value()}, {"BBRating", 0},
            {"SORating", Value()}, {"LahmanPlayerID", Value()}, {"playerName", "Ed Arm    "}, {"ActualTeamID", "f/a"}});
    EXPECT_EQ(p.PitcherAutoOuts + p.PowerRating + p.SBRating, 0);
    // A stored 0 and a Null both give 40 for these two ratings, while the ratings summed above
    // fall back to 0.
    EXPECT_EQ(p.BBRating, 40);
    EXPECT_EQ(p.SORating, 40);
    EXPECT_EQ(p.LahmanPlayerID, "");
    EXPECT_EQ(p.playerName, "Ed Arm");
    // The record's team is taken from ActualTeamID, not from the code the row was loaded by.
    EXPECT_EQ(p.teamID, "f/a");
}

TEST_F(PitcherLoading, ANullWhereTheRowMustHoldAValueIsAnError)
{
    season.addPitcher("AAA", "Ed Arm", {{"tiredRating", Value()}});
    // One bad row fails the whole load; it is not skipped or given a default.
    EXPECT_THROW(load(), DbError);
}

TEST_F(PitcherLoading, DefensiveEraChartsReplaceTheFirstSixCells)
{
    const Fields cells{{"pitch10", "K"}, {"pitch10Color", 16711680}, {"pitch15", "X"}, {"pitch16", "Y"},
        {"pitch16Color", 255}, {"pitch39", "Z"}};
    rules.DefChartEraID = 1;
    PitcherRecord p = loadOne(cells);
    // The fields count from pitch10, so pitch10 to pitch15 are cells 0 to 5, pitch16 is cell 6 and
    // pitch39 is cell 29. Text and colour of the first six are both replaced, including cells the
    // row left unset.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(p.PitchCell[i], "tbd");
        EXPECT_EQ(p.PitchColor[i], 65280);
    }
    EXPECT_EQ(p.PitchCell[6], "Y");
    EXPECT_EQ(p.PitchColor[6], 255);
    EXPECT_EQ(p.PitchCell[29], "Z");
    // Only the value 1 replaces the cells; its neighbours and -1 leave them as stored.
    for (qint32 other : {-1, 0, 2}) {
        rules.DefChartEraID = other;
        p = loadOne(cells);
        EXPECT_EQ(p.PitchCell[0], "K") << other;
        EXPECT_EQ(p.PitchColor[0], 16711680) << other;
        EXPECT_EQ(p.PitchCell[5], "X") << other;
    }
}

TEST_F(PitcherLoading, DefenceTextFromThePositions)
{
    const Fields twoSlots{{"Pos1", "P"}, {"Pos1Rating", 2}, {"Pos1ErrorRating", Value()}, {"Pos2", "LF"},
        {"Pos2Rating", -1}, {"Pos2ErrorRating", "C"}};
    // A Null error letter reads as "V", and letters show only while the rule is on. A slot with no
    // rating given leaves a blank in its place, so "RF D" becomes "RF " without letters. The
    // stored text is used only when no position is held, a blank one counting as none, and the
    // count is then 0.
    const struct {
        qint16 useErrorRatings;
        Fields fields;
        const char* defText;
        int count;
    } cases[] = {
        {-1, twoSlots, "P +2V, LF-1C", 2},
        {0, twoSlots, "P +2, LF-1", 2},
        {-1, {{"Pos3", "RF"}, {"Pos3ErrorRating", "D"}}, "RF D", 1},
        {0, {{"Pos3", "RF"}}, "RF ", 1},
        {-1, {{"Pos1", " "}, {"DefText", "Stored text"}}, "Stored text", 0},
        {-1, {{"DefText", Value()}}, "", 0},
    };
    for (const auto& c : cases) {
        rules.UseErrorRatings = c.useErrorRatings;
        const PitcherRecord p = loadOne(c.fields);
        EXPECT_EQ(p.DefText, c.defText);
        EXPECT_EQ(p.PositionCount, c.count) << c.defText;
    }
}

TEST_F(PitcherLoading, ASecondSlotAloneStaysInItsPlace)
{
    // The slots are not closed up: the empty first one stays, and the count is of positions held,
    // not of the last slot used.
    const PitcherRecord p = loadOne({{"Pos1", ""}, {"Pos2", "P"}, {"Pos2Rating", 1}});
    EXPECT_EQ(p.Position[0], "  ");
    EXPECT_EQ(p.Position[1], "P ");
    EXPECT_EQ(p.ErrorRating[1], "V");
    EXPECT_EQ(p.PositionCount, 1);
}

TEST_F(PitcherLoading, OpponentsAverageNeedsHitsAndAtBats)
{
    // 50 / 200 is 0.25. With no at-bats there is nothing to divide by, so the average is 0.
    EXPECT_DOUBLE_EQ(loadOne({{"OppHits", 50}, {"OppAB", 200}}).OppAvg, 0.25);
    EXPECT_EQ(loadOne({{"OppHits", 50}, {"OppAB", 0}}).OppAvg, 0.0);
    EXPECT_EQ(loadOne({{"OppHits", 0}, {"OppAB", 200}}).OppAvg, 0.0);
}

TEST_F(PitcherLoading, RestAndInjuryFollowTheLeagueRules)
{
    // The same row is loaded under two sets of rules, so the differences come from the rules
    // alone.
    const Fields row{{"PitcherRestDays", 3}, {"PitchedOnDay", 150}, {"IPOutsToday", 18}, {"PitchLessRest", true},
        {"PitchLessRest2", true}, {"InjuryDate", "06/01/1985"}, {"InjuredDaysRemaining", 7}};
    PitcherRecord p = loadOne(row);
    EXPECT_EQ(p.PitcherRestDays, 3);
    EXPECT_EQ(p.PitchedOnDay, 150);
    EXPECT_EQ(p.IPOutsToday, 18);
    // With the rules at their defaults, the stored flags and the injury are hidden from the
    // record.
    EXPECT_EQ(p.PitchLessRest + p.PitchLessRest2, 0);
    EXPECT_EQ(p.InjuryDate, " ");
    EXPECT_EQ(p.InjuredDaysRemaining, 0);

    rules.TourneyType = "P";
    rules.EnhancedPitcherRestRule = -1;
    rules.UseYellowXInjuryChart = -1;
    p = loadOne(row);
    EXPECT_EQ(p.PitcherRestDays, 0);
    EXPECT_EQ(p.PitchedOnDay, 0);
    // The outs pitched today stay, although the rest days and the day he last pitched are dropped
    // for this tournament type.
    EXPECT_EQ(p.IPOutsToday, 18);
    EXPECT_EQ(p.PitchLessRest, -1);
    EXPECT_EQ(p.PitchLessRest2, -1);
    EXPECT_EQ(p.InjuryDate, "06/01/1985");
    EXPECT_EQ(p.InjuredDaysRemaining, 7);
}

TEST_F(PitcherLoading, TournamentStatisticsAndRestAreLaidOver)
{
    const qint32 ace = season.addPitcher("AAA", "Ace",
        {{"Games", 30}, {"W", 15}, {"PitcherRestDays", 2}, {"PitchedOnDay", 200}, {"PitcherAutoOuts", 4}});
    season.addPitcher("AAA", "Mop Up", {{"Games", 40}, {"PitcherRestDays", 1}});
    season.addTeam("AAA", "Aces");
    // The pitchers are stored before the tournament is made, and its rows are changed only
    // afterwards, as there is nothing to update or delete until then.
    season.makeTournament({"AAA"});
    season.update("TourneyPitchers", "playerID", ace,
        {{"playerName", "Ace Tourney  "}, {"Games", 2}, {"W", 1}, {"PitcherRestDays", 4}, {"PitchedOnDay", 3},
            {"IPOutsToday", 21}, {"PitcherAutoOuts", Value()}, {"OppHits", 9}, {"OppAB", 30}});
    // Without a tournament row Mop Up keeps his season figures, and his tournament fields are 0.
    db->execute("DELETE FROM TourneyPitchers WHERE playerName = 'Mop Up'");
    rules.ShowPostSeasonStats = true;
    const auto pitchers = load();
    ASSERT_EQ(pitchers.size(), 2u);
    const PitcherRecord& p = pitchers[0];
    EXPECT_EQ(p.playerName, "Ace Tourney");
    EXPECT_EQ(p.Games, 2);
    EXPECT_EQ(p.TourneyGames, 2);
    EXPECT_EQ(p.W, 1);
    EXPECT_EQ(p.PitcherRestDays, 2); // the season copy stays
    EXPECT_EQ(p.PitchedOnDay, 200);
    EXPECT_EQ(p.TourneyPitcherRestDays, 4);
    EXPECT_EQ(p.TourneyPitchedOnDay, 3);
    EXPECT_EQ(p.IPOutsToday, 21);
    // A Null in the tournament row counts as 0 and still replaces the season's 4.
    EXPECT_EQ(p.PitcherAutoOuts, 0);
    EXPECT_DOUBLE_EQ(p.OppAvg, 0.3);
    const PitcherRecord& mopUp = pitchers[1];
    EXPECT_EQ(mopUp.Games, 40);
    EXPECT_EQ(mopUp.TourneyGames + mopUp.TourneyPitcherRestDays + mopUp.TourneyPitchedOnDay, 0);

    // This switch turns the overlay off even though ShowPostSeasonStats is still on, so the
    // season's 30 games return.
    rules.SinglePlayerMode = true;
    EXPECT_EQ(load()[0].Games, 30);
}

} // namespace
