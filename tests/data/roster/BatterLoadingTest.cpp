// Loading a team's batters: defaults for Nulls, order, defence texts, injuries, pictures and
// the tournament overlay.
#include "RosterFixture.h"

#include "data/roster/BatterLoading.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>

namespace {

// Each test writes batter rows through the season builder, sets the rules it needs and reads the
// team back with readTeamBatters, comparing the records with what was stored. The rules are passed
// on every load, so a test can change one and load again to see its effect on the same rows.
// Real-life fielding lines are a separate input, fetched with loadActualFielding and handed to the
// load; they only affect the defence text and its position count. The later tests cover which rows
// belong to a team code and when tournament figures replace the season's.
class BatterLoading : public RosterFixture {
protected:
    std::vector<BatterRecord> load(
        const QString& teamId = QStringLiteral("AAA"), const std::vector<ActualFieldingEntry>& actual = {})
    {
        return readTeamBatters(*db, teamId, rules, actual);
    }

    // Meant for one call per test: a second would add another batter to AAA and fail the size
    // check. That check is an EXPECT, which doesn't stop the test, so an empty result is answered
    // with a default record instead of calling front() on an empty vector.
    BatterRecord loadOne(const Fields& fields)
    {
        season.addBatter(QStringLiteral("AAA"), QStringLiteral("Al Dunn"), fields);
        auto batters = load();
        EXPECT_EQ(batters.size(), 1u);
        return batters.empty() ? BatterRecord{} : batters.front();
    }
};

TEST_F(BatterLoading, NullsAndZerosTakeTheirDefaults)
{
    // Null and 0 are both tried, because either one in a walk or strikeout rating turns into 40,
    // while the power and steal ratings fall back to 0. The spaces at the end of the name are
    // dropped on loading.
    season.addBatter("AAA", "Null Ratings   ",
        {{"BBRating", Value()}, {"SORating", 0}, {"vsLPowerRating", Value()}, {"vsRPowerRating", Value()},
            {"SBRating", Value()}, {"LahmanPlayerID", Value()}, {"ActualTeamID", Value()}});
    season.addBatter("AAA", "Kept Ratings",
        {{"BBRating", 40}, {"SORating", 55}, {"vsLPowerRating", 3}, {"vsRPowerRating", 4}, {"SBRating", 5},
            {"LahmanPlayerID", "keptra01"}, {"ActualTeamID", "f/a"}});
    const auto batters = load();
    ASSERT_EQ(batters.size(), 2u);
    const BatterRecord& nulls = batters[0];
    EXPECT_EQ(nulls.playerName, "Null Ratings");
    EXPECT_EQ(nulls.BBRating, 40);
    EXPECT_EQ(nulls.SORating, 40);
    EXPECT_EQ(nulls.vsLPowerRating + nulls.vsRPowerRating + nulls.SBRating, 0);
    EXPECT_EQ(nulls.LahmanPlayerID, "");
    // With no ActualTeamID the record takes the team code of its row; a stored one, such as "f/a"
    // in the second row, wins over it.
    EXPECT_EQ(nulls.teamID, "AAA");
    const BatterRecord& kept = batters[1];
    EXPECT_EQ(kept.BBRating, 40);
    EXPECT_EQ(kept.SORating, 55);
    EXPECT_EQ(kept.vsLPowerRating, 3);
    EXPECT_EQ(kept.vsRPowerRating, 4);
    EXPECT_EQ(kept.SBRating, 5);
    EXPECT_EQ(kept.teamID, "f/a");
    EXPECT_EQ(kept.GameCounted, 0);
}

TEST_F(BatterLoading, ANewPlayersChartsAreWhiteBlanksWithNoChances)
{
    const BatterRecord b = loadOne({});
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(b.vsLCell[i], " ");
        EXPECT_EQ(b.vsRCell[i], " ");
        // 16777215 is 255 * 65536 + 255 * 256 + 255, full red, green and blue, hence white.
        EXPECT_EQ(b.vsLColor[i], 16777215);
        EXPECT_EQ(b.vsRColor[i], 16777215);
    }
    EXPECT_EQ(b.vsLSinglesChance + b.vsLSOChance + b.vsRHRChance + b.vsRBBorHBPChance, 0.0);
}

TEST_F(BatterLoading, ChartElementsFollowTheChartNumbers)
{
    // Chart columns are numbered 10 to 39 and array elements 0 to 29, so the element is the column
    // number less 10: vsL10 is element 0, vsR25 is 15 and vsL39 is 29.
    const BatterRecord b = loadOne({{"vsL10", "1"}, {"vsL10Color", 65280}, {"vsL39", "F"}, {"vsL39Color", 255},
        {"vsR25", "(1+)"}, {"vsRHRChance", 0.125}});
    EXPECT_EQ(b.vsLCell[0], "1");
    EXPECT_EQ(b.vsLColor[0], 65280);
    EXPECT_EQ(b.vsLCell[29], "F");
    EXPECT_EQ(b.vsLColor[29], 255);
    EXPECT_EQ(b.vsRCell[15], "(1+)");
    EXPECT_EQ(b.vsRHRChance, 0.125);
}

TEST_F(BatterLoading, ANullWhereTheRowMustHoldAValueIsAnError)
{
    // A Null rating has a default, but a Null AB doesn't: loading throws instead of passing it off
    // as 0.
    season.addBatter("AAA", "Al Dunn", {{"AB", Value()}});
    try {
        load();
        FAIL() << "no error";
    } catch (const DbError& error) {
        // Checking the code as well as the type keeps some other database failure from passing for
        // this one.
        EXPECT_EQ(error.code(), DbErrorCode::NullValue);
    }
}

TEST_F(BatterLoading, OrderFollowsTheRules)
{
    // playerID order: Cole, Able, Bell; name order: Able, Bell, Cole; Lahman order: Bell, Cole, Able.
    season.addBatter("AAA", "Cole", {{"LahmanPlayerID", "b2"}});
    season.addBatter("AAA", "Able", {{"LahmanPlayerID", "c3"}});
    season.addBatter("AAA", "Bell", {{"LahmanPlayerID", "a1"}});
    // EnhancedInjury set to -1 gives Lahman order whatever the other two say. Otherwise names
    // decide only when the BBRef tables exist and it isn't a one-player run; the remaining cases
    // fall back to playerID order. The three orders differ from one another, so each result points
    // to a single rule.
    const struct {
        qint16 enhancedInjury;
        bool bbRef, singlePlayer;
        const char* order;
    } cases[] = {
        {-1, true, false, "Bell Cole Able"},
        {-1, false, true, "Bell Cole Able"},
        {0, true, false, "Able Bell Cole"},
        {0, true, true, "Cole Able Bell"},
        {0, false, false, "Cole Able Bell"},
    };
    for (const auto& c : cases) {
        rules.EnhancedInjury = c.enhancedInjury;
        rules.BBRefTablesExist = c.bbRef;
        rules.SinglePlayerMode = c.singlePlayer;
        QStringList names;
        for (const auto& b : load())
            names << b.playerName;
        EXPECT_EQ(names.join(' '), c.order) << c.enhancedInjury << " " << c.bbRef << " " << c.singlePlayer;
    }
}

TEST_F(BatterLoading, DefenceTextFromTheBattersOwnPositions)
{
    // Each position is written as two characters, then the rating with its sign or a space for 0,
    // then the catcher marks, then the error letter if those ratings are in use. So SS, 2, B gives
    // "SS+2B", and C, -1, A with both marks gives "C -1(I)(O)A". A Null error rating reads as V,
    // and blank slots are neither written nor counted. With no position at all, the stored text
    // stays and the count is 0.
    const struct {
        qint16 useErrorRatings;
        Fields fields;
        const char* defText;
        int count;
    } cases[] = {
        {-1, {{"Pos1", "SS"}, {"Pos1Rating", 2}, {"Pos1ErrorRating", "B"}, {"Pos2", "2B"}, {"Pos2ErrorRating", "C"}},
            "SS+2B, 2B C", 2},
        {0, {{"Pos1", "SS"}, {"Pos1Rating", 2}, {"Pos1ErrorRating", "B"}, {"Pos2", "2B"}, {"Pos2ErrorRating", "C"}},
            "SS+2, 2B ", 2},
        {-1,
            {{"Pos1", "C"}, {"Pos1Rating", -1}, {"Pos1ErrorRating", "A"}, {"CatcherIRating", true},
                {"CatcherORating", true}},
            "C -1(I)(O)A", 1},
        {0, {{"Pos2", " "}, {"Pos4", "LF"}, {"Pos4Rating", 1}}, "LF+1", 1},
        {-1, {{"Pos3", "SS"}, {"Pos3ErrorRating", Value()}}, "SS V", 1},
        {-1, {{"Pos3", "SS"}, {"Pos3ErrorRating", ""}}, "SS  ", 1},
        {-1, {{"DefText", "Stored"}, {"Pos1", "  "}}, "Stored", 0},
    };
    int row = 0;
    for (const auto& c : cases) {
        rules.UseErrorRatings = c.useErrorRatings;
        // A team of its own for each case (T1, T2 and so on) keeps earlier batters out of the
        // load.
        const QString team = QStringLiteral("T%1").arg(++row);
        season.addBatter(team, "Case", c.fields);
        const auto batters = load(team);
        ASSERT_EQ(batters.size(), 1u);
        EXPECT_EQ(batters[0].DefText, c.defText) << "case " << row;
        EXPECT_EQ(batters[0].PositionCount, c.count) << "case " << row;
    }
}

TEST_F(BatterLoading, SlotsKeepTheirPlaces)
{
    // Slot n of the row stays at index n - 1 even when slots before it are blank, so SS is found
    // at 2 and LF at 3.
    const BatterRecord b = loadOne({{"Pos2", " "}, {"Pos3", "SS"}, {"Pos3Rating", -2}, {"Pos3ErrorRating", Value()},
        {"Pos4", "LF"}, {"Pos4ErrorRating", "D"}});
    EXPECT_EQ(b.Position[0], "  ");
    EXPECT_EQ(b.Position[1], "  ");
    EXPECT_EQ(b.Position[2], "SS");
    EXPECT_EQ(b.PositionRating[2], -2);
    EXPECT_EQ(b.ErrorRating[2], "V");
    EXPECT_EQ(b.Position[3], "LF");
    EXPECT_EQ(b.ErrorRating[3], "D");
    EXPECT_EQ(b.ErrorRating[0], " ");
    // This counts filled slots and isn't the end of a range: the two positions sit at indexes 2
    // and 3, so a loop over the first two would miss both.
    EXPECT_EQ(b.PositionCount, 2);
}

TEST_F(BatterLoading, RealLifePositionsOrderTheDefenceTextByGames)
{
    rules.UseErrorRatings = -1;
    season.addBatter("AAA", "Two Way",
        {{"LahmanPlayerID", "twowa01"}, {"Pos1", "1B"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "B"}, {"Pos2", "C"},
            {"Pos2Rating", 2}, {"Pos2ErrorRating", "A"}, {"CatcherIRating", true}, {"Pos3", "LF"},
            {"Pos3ErrorRating", "C"}});
    // He holds 1B, C and LF. Sorted by games, C with 95 comes before 1B with 12; SS with 40 is
    // dropped because he has no slot for it, and LF is dropped because it has no real-life line.
    season.addFielding("twowa01", "AAA", "1B", 12);
    season.addFielding("twowa01", "AAA", "SS", 40); // a position he does not hold
    season.addFielding("twowa01", "AAA", "C", 95);
    const auto actual = loadActualFielding(*db, "AAA");
    const auto batters = load("AAA", actual);
    ASSERT_EQ(batters.size(), 1u);
    // Ratings and letters still come from his own slots; the real-life lines only choose and order
    // the positions. They are joined by a bare comma here, but by a comma and a space when the
    // text is built from the slots.
    EXPECT_EQ(batters[0].DefText, "C +2(I)A,1B+1B");
    EXPECT_EQ(batters[0].PositionCount, 2);

    // Without real-life lines the text comes from his own slots.
    EXPECT_EQ(load("AAA")[0].DefText, "1B+1B, C +2(I)A, LF C");
    EXPECT_EQ(load("AAA")[0].PositionCount, 3);
}

TEST_F(BatterLoading, RealLifeLinesOfPositionsHeDoesNotHoldLeaveHisOwnText)
{
    season.addBatter("AAA", "Outfielder", {{"LahmanPlayerID", "outfi01"}, {"Pos1", "LF"}, {"Pos1Rating", 1}});
    // The only real-life line is for a position he doesn't hold, so nothing matches and the text
    // is built from his slots as if no lines had been given.
    season.addFielding("outfi01", "AAA", "SS", 40);
    const auto batters = load("AAA", loadActualFielding(*db, "AAA"));
    EXPECT_EQ(batters[0].DefText, "LF+1");
    EXPECT_EQ(batters[0].PositionCount, 1);
}

TEST_F(BatterLoading, InjuriesAreReadOnlyWhenInUse)
{
    season.addBatter("AAA", "Hurt",
        {{"InjuryDate", "05/01/1985"}, {"InjuryNbrDate", 121}, {"InjuredDays", 9}, {"InjuredDaysRemaining", 4}});
    // The rule acts while loading, so the stored injury is hidden from the record but not erased:
    // the second load, with the rule on, brings all four values back.
    rules.UseYellowXInjuryChart = 0;
    BatterRecord b = load()[0];
    EXPECT_EQ(b.InjuryDate, " ");
    EXPECT_EQ(b.InjuryNbrDate + b.InjuredDays + b.InjuredDaysRemaining, 0);
    rules.UseYellowXInjuryChart = -1;
    b = load()[0];
    EXPECT_EQ(b.InjuryDate, "05/01/1985");
    EXPECT_EQ(b.InjuryNbrDate, 121);
    EXPECT_EQ(b.InjuredDays, 9);
    EXPECT_EQ(b.InjuredDaysRemaining, 4);
}

TEST_F(BatterLoading, PicturesAreFoundWithoutRegardToCaseAndOnlyInTheirFolder)
{
    const QString pictures = folder.path() + "/Player Images";
    QDir().mkpath(pictures);
    QFile(pictures + "/Al_Dunn.JPG").open(QIODevice::WriteOnly);
    // This file does exist, so batter C's missing picture is due to its place outside the folder
    // and not to a missing file.
    QFile(folder.path() + "/outside.jpg").open(QIODevice::WriteOnly);
    season.addBatter("AAA", "A", {{"ImageFile", "al_dunn.jpg"}});
    season.addBatter("AAA", "B", {{"ImageFile", "gone.jpg"}});
    season.addBatter("AAA", "C", {{"ImageFile", "../outside.jpg"}});
    season.addBatter("AAA", "D", {{"ImageFile", Value()}});
    const auto batters = load();
    ASSERT_EQ(batters.size(), 4u);
    // The path carries the spelling found on disk, which a case-sensitive file system needs to
    // open it, while ImageFile keeps the spelling stored in the row.
    EXPECT_EQ(batters[0].ImagePath, pictures + "/Al_Dunn.JPG");
    EXPECT_EQ(batters[0].ImageFile, "al_dunn.jpg");
    EXPECT_EQ(batters[1].ImagePath, "");
    EXPECT_EQ(batters[1].ImageFile, "gone.jpg");
    EXPECT_EQ(batters[2].ImagePath, "");
    EXPECT_EQ(batters[3].ImagePath, "");
    EXPECT_EQ(batters[3].ImageFile, "");
}

TEST_F(BatterLoading, FreeAgentsAndCombinedRowsBelongToTheirOwnCodes)
{
    // Three rows share one name under the codes 998, AAA and 999. Each load must return only the
    // row of its own code, with CombinedPlayerID tying the 999 row to the 998 one.
    const qint32 combined = season.addBatter("998", "Moved Man", {{"AB", 300}});
    season.addBatter("AAA", "Moved Man", {{"NoLongerWithTeam", true}, {"AB", 200}});
    season.addBatter("999", "Moved Man", {{"ActualTeamID", "f/a"}, {"CombinedPlayerID", combined}});
    season.addBatter("BBB", "Stays", {});
    const auto aaa = load("AAA");
    ASSERT_EQ(aaa.size(), 1u);
    // A true flag reads as -1 in the record, so code comparing it with 1 would miss it.
    EXPECT_EQ(aaa[0].NoLongerWithTeam, -1);
    const auto freeAgents = load("999");
    ASSERT_EQ(freeAgents.size(), 1u);
    // The team shown is the stored ActualTeamID, not the code 999 under which the row was loaded.
    EXPECT_EQ(freeAgents[0].teamID, "f/a");
    EXPECT_EQ(freeAgents[0].CombinedPlayerID, combined);
    EXPECT_EQ(load("998")[0].AB, 300);
    EXPECT_TRUE(load("CCC").empty());
}

TEST_F(BatterLoading, TournamentStatisticsAreLaidOverTheSeasons)
{
    const qint32 star = season.addBatter(
        "AAA", "Star", {{"AB", 500}, {"HR", 40}, {"vsLeftAB", 150}, {"BBRating", 70}, {"InjuredDaysRemaining", 2}});
    season.addBatter("AAA", "Bench", {{"AB", 50}});
    season.addBatter("BBB", "Other", {{"AB", 450}});
    season.addTeam("AAA", "Aces");
    // This has to come after the batters are added, since the next step updates the star's
    // tournament row.
    season.makeTournament({"AAA"});
    season.update(
        "TourneyBatters", "playerID", star, {{"AB", 20}, {"HR", 3}, {"vsLeftAB", 6}, {"InjuredDaysRemaining", 5}});
    // Bench loses his tournament row, so the overlay finds nothing for him and his 50 season
    // at-bats must stay.
    db->execute("DELETE FROM TourneyBatters WHERE playerName = 'Bench'");

    rules.ShowPostSeasonStats = true;
    rules.UseYellowXInjuryChart = -1;
    auto batters = load();
    EXPECT_EQ(batters[0].AB, 20);
    EXPECT_EQ(batters[0].HR, 3);
    EXPECT_EQ(batters[0].vsLeftAB, 6);
    EXPECT_EQ(batters[0].InjuredDaysRemaining, 5);
    EXPECT_EQ(batters[0].BBRating, 70); // ratings stay as loaded
    EXPECT_EQ(batters[1].AB, 50); // no tournament row

    rules.UseYellowXInjuryChart = 0;
    // With the injury rule off, neither the season's 2 days nor the tournament's 5 get through.
    EXPECT_EQ(load()[0].InjuredDaysRemaining, 0);

    // A one-player run shows the season's 500 at-bats even though ShowPostSeasonStats is still on.
    // The last check then turns both off, so each condition is seen to stop the overlay by itself.
    rules.SinglePlayerMode = true;
    EXPECT_EQ(load()[0].AB, 500);
    rules.SinglePlayerMode = false;
    rules.ShowPostSeasonStats = false;
    EXPECT_EQ(load()[0].AB, 500);
}

TEST_F(BatterLoading, AnEmptyTeamNeedsNoTournamentTable)
{
    db->dropTable("TourneyBatters"); // a season whose upgrade could not add it
    rules.ShowPostSeasonStats = true;
    EXPECT_TRUE(load("AAA").empty());
    season.addBatter("AAA", "Star");
    // The same load that passed for an empty team now throws: the tournament table is needed only
    // once there is a batter to lay figures over.
    EXPECT_THROW(load("AAA"), DbError); // the team has batters and the tournament table is missing
}

} // namespace
