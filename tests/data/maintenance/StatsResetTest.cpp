// The reset of a season's or a tournament's statistics and of its schedule's results, and the
// loading of a team's fielding lines.
#include "MaintenanceFixture.h"

#include "data/ScheduleResultsReset.h"
#include "data/StatsReset.h"
#include "data/TeamFieldingStats.h"
#include "platform/sys/Paths.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>

namespace maintenance_tests {
namespace {

// These tests fill a test database with season and tournament rows, run a reset or a load on it,
// and read the outcome back from three places: the tables, the files in the results folder and the
// messages in shown(). ResetLeagueStats works on the season unless the rules are in tournament
// mode, so each side is seeded with rows and files that must survive a reset of the other.
// ResetScheduleResults and LoadTeamFieldingStats are checked apart from it, the first on a single
// scheduled game and the second on three fielding lines.
class StatsResetTest : public MaintenanceFixture {
protected:
    // Both logs get one row for game 1, differing between calls only in TourneyGame. Calling it
    // once with false and once with true leaves one row of each kind per log, so a count
    // afterwards tells which side a reset deleted.
    void addLogRows(bool tourneyGame)
    {
        db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, PlayerID, TeamID, AB, TourneyGame) VALUES (1, ?, "
                     "'AAA', 4, ?)",
            {batter, tourneyGame});
        db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, PlayerID, TeamID, IPOuts, TourneyGame) VALUES (1, ?, "
                     "'AAA', 27, ?)",
            {pitcher, tourneyGame});
    }
    QString resultsFolder() { return folder.data08() + "/Replay/Game Results"; }
    // The files are empty because the tests look only at their names. The ASSERT leaves this
    // helper alone: a file that can't be opened marks the test as failed, but the test goes on.
    void touch(const QString& name)
    {
        QDir().mkpath(resultsFolder());
        QFile file(resultsFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(StatsResetTest, ASeasonResetClearsTheSeasonAndKeepsTheTournament)
{
    // Without a WHERE clause, both teams take these values. GreatDefensivePlays starts as NULL to
    // show that the reset writes a real 0 there.
    db().execute("UPDATE ZOLTTeams SET W = 50, L = 40, Pct = 0.555, RF = 400, Games = 300, HomeWins = 30, Game1WL = "
                 "'W', WinLossStreak = 'W', StreakNumberGames = 3, GreatDefensivePlays = NULL");
    db().execute("UPDATE ZOLTBatters SET AB = 300, vsLeftAB = 90, vsRightRC = 40.5, InjuryDate = '05/01/1985', "
                 "InjuredDaysRemaining = 3, Inactive = 1");
    db().execute("UPDATE ZOLTPitchers SET W = 9, IPOuts = 400, PitcherRestDays = 2, PitchedOnDay = 120, IPOutsToday = "
                 "3, AB = 20, Throws = 255");
    db().execute("INSERT INTO TeamVsTeam (TeamIndex, vsTeamIndex, vsTeamWins) VALUES (?, ?, 7)", {first, second});
    db().execute(
        "INSERT INTO FieldingStats (playerID, TeamID, playerType, Position, GamesAtPos) VALUES (?, 'AAA', 'B', "
        "'SS', 5)",
        {batter});
    db().execute("UPDATE LeagueRules SET NextResultsFile = 12");
    // The tournament tables get figures of their own, so a season reset that reached them would
    // show up in the last queries.
    SeasonBuilder(db()).makeTournament({"AAA"});
    db().execute("UPDATE TourneyTeams SET W = 50");
    db().execute("UPDATE TourneyBatters SET AB = 300");
    addLogRows(false);
    addLogRows(true);
    // The first three names are season results and must go, the lower-case "scoresheet" included.
    // The other three must stay: a tournament box score and two files that only share a first
    // letter with the results.
    for (const char* name : {"BoxScoreAAA@BBB1.htm", "scoresheetAAA@BBB1.txt", "GameResultsAAA@BBB1.xls",
             "TourneyBoxScoreAAA@BBB3.htm", "Bullpen notes.txt", "BBB.jpg"})
        touch(name);

    ASSERT_TRUE(ResetLeagueStats(*program));

    // Before the reset this sum is 50 + 40 + 400 + 300 + 30 + 3 + 0.555 = 823.555, so a single
    // column left out would show.
    EXPECT_EQ(number("SELECT W + L + RF + Games + HomeWins + StreakNumberGames + Pct FROM ZOLTTeams WHERE TeamIdx = ?",
                  {first}),
        0);
    // Three columns joined give three spaces: a cleared result or streak letter is stored as one
    // space.
    EXPECT_EQ(text("SELECT Game1WL || Game10WL || WinLossStreak FROM ZOLTTeams WHERE TeamIdx = ?", {first}), "   ");
    EXPECT_EQ(number("SELECT GreatDefensivePlays FROM ZOLTTeams WHERE TeamIdx = ?", {first}), 0);
    EXPECT_EQ(number("SELECT AB + vsLeftAB + vsRightRC + InjuredDaysRemaining FROM ZOLTBatters"), 0);
    EXPECT_EQ(text("SELECT InjuryDate FROM ZOLTBatters"), " ");
    EXPECT_EQ(number("SELECT Inactive FROM ZOLTBatters"), 1) << "not a statistic";
    // A season reset clears the rest days and the day last pitched as well, which a post-season
    // reset keeps.
    EXPECT_EQ(number("SELECT W + IPOuts + PitcherRestDays + PitchedOnDay + IPOutsToday + AB FROM ZOLTPitchers"), 0);
    EXPECT_EQ(number("SELECT Throws FROM ZOLTPitchers"), 255);
    EXPECT_EQ(number("SELECT SUM(vsTeamWins) FROM TeamVsTeam"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FieldingStats"), 0);
    EXPECT_EQ(number("SELECT NextResultsFile FROM LeagueRules"), 1);
    EXPECT_EQ(program->rules.NextResultsFile, 0) << "the running copy takes it at the next activation";
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog"), 1);
    // Each log held two rows and keeps one; the flag in the query shows that the survivor is the
    // tournament's.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog WHERE TourneyGame <> 0"), 1);
    EXPECT_EQ(number("SELECT W FROM TourneyTeams"), 50) << "the tournament's tables stay";
    EXPECT_EQ(number("SELECT AB FROM TourneyBatters"), 300);
    // Only the season's result files go; other files of the folder stay, whatever their letter.
    EXPECT_EQ(QDir(resultsFolder()).entryList(QDir::Files, QDir::Name),
        QStringList({"BBB.jpg", "Bullpen notes.txt", "TourneyBoxScoreAAA@BBB3.htm"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back().text, "League stats have been reset");
    EXPECT_EQ(shown().back().title, "Organize Teams and Leagues");
}

TEST_F(StatsResetTest, APostSeasonResetKeepsRestAndItsOwnFilesGo)
{
    SeasonBuilder(db()).makeTournament({"AAA"});
    db().execute("UPDATE TourneyTeams SET W = 5, Games = 7, HomeWins = 2, Round2W = 2, LRound4L = 2");
    db().execute("UPDATE TourneyPitchers SET PitcherRestDays = 2, PitchedOnDay = 280, IPOutsToday = 4, W = 3");
    addLogRows(false);
    addLogRows(true);
    touch("PostSeasonBoxScoreAAA@BBB3.htm");
    touch("BoxScoreAAA@BBB1.htm");
    // These two settings turn the same call to the post-season: tournament tables, tournament log
    // rows and PostSeason files are now its targets.
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";

    ASSERT_TRUE(ResetLeagueStats(*program));

    EXPECT_EQ(number("SELECT W + Round2W + LRound4L FROM TourneyTeams"), 0);
    EXPECT_EQ(number("SELECT Games + HomeWins FROM TourneyTeams"), 0) << "counted by a tournament's posting too";
    // 2 rest days and day 280 are both still there, while IPOutsToday and W in the same row go to
    // 0.
    EXPECT_EQ(number("SELECT PitcherRestDays + PitchedOnDay FROM TourneyPitchers"), 282);
    EXPECT_EQ(number("SELECT IPOutsToday + W FROM TourneyPitchers"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE TourneyGame = 0"), 1);
    // Together the two counts prove that the season's row is the one left: one row has flag 0, and
    // there is just one row in all.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog"), 1);
    EXPECT_EQ(QDir(resultsFolder()).entryList(QDir::Files), QStringList{"BoxScoreAAA@BBB1.htm"});
}

TEST_F(StatsResetTest, ADatabaseFailureChangesNothingAndSaysSo)
{
    db().execute("UPDATE ZOLTTeams SET W = 50");
    // Without this table the reset fails at the database. The wins must then still be there, 50
    // for each of two teams, and the box score must not have been removed.
    db().execute("DROP TABLE FieldingStats");
    touch("BoxScoreAAA@BBB1.htm");
    EXPECT_FALSE(ResetLeagueStats(*program));
    EXPECT_EQ(number("SELECT SUM(W) FROM ZOLTTeams"), 100);
    EXPECT_EQ(QDir(resultsFolder()).entryList(QDir::Files).size(), 1);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().back().text.startsWith("League stats could not be reset; nothing was changed."));
}

// A box score left from before the reset would stand where the replayed game writes its own.
TEST_F(StatsResetTest, AResultFileThatCannotBeRemovedIsNamedAfterTheReset)
{
    touch("BoxScoreAAA@BBB1.htm");
    touch("ScoreSheetAAA@BBB1.htm");
    const QString held = resultsFolder() + "/BoxScoreAAA@BBB1.htm";
    Unwritable locked(held);
    // On Unix-like systems the right to remove a file comes from its folder, so protecting the
    // file alone may not hold it. Where it would still go, the case can't be set up and the test
    // is skipped.
    if (!locked.keepsFromRemoval())
        GTEST_SKIP() << "only root can keep one file of a writable folder from being removed";

    // A file left behind doesn't make the reset fail: the statistics are cleared, the other file
    // is removed, and a second message follows the one reporting success.
    ASSERT_TRUE(ResetLeagueStats(*program));

    EXPECT_EQ(QDir(resultsFolder()).entryList(QDir::Files), QStringList{"BoxScoreAAA@BBB1.htm"});
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "League stats have been reset");
    EXPECT_EQ(shown()[1].text,
        "These game result files could not be removed:\n" + QDir::toNativeSeparators(held)
            + "\nRemove them before playing the games again.");
    EXPECT_EQ(shown()[1].title, "Reset League Stats");
}

TEST_F(StatsResetTest, AResultsFolderThatCannotBeWrittenIsToldByItsFirstFiles)
{
    for (int game = 1; game <= 7; ++game)
        touch(QStringLiteral("BoxScoreAAA@BBB%1.htm").arg(game));
    Unwritable locked(resultsFolder());
    if (!locked.made())
        GTEST_SKIP() << "this file system cannot keep a folder from being written";

    ASSERT_TRUE(ResetLeagueStats(*program));

    ASSERT_EQ(shown().size(), 2u);
    const QStringList lines = shown()[1].text.split('\n');
    // Eight lines are the heading, five file names, "and 2 more" for the rest of the seven, and
    // the closing advice, which puts the count at index 6.
    ASSERT_EQ(lines.size(), 8) << shown()[1].text.toStdString();
    EXPECT_EQ(lines[6], "and 2 more");
}

TEST_F(StatsResetTest, TheScheduleGoesBackToUnplayedKeepingItsGamesAndImportedFigures)
{
    // Every field here starts with a value that a reset must either clear or keep.
    // HomePitcherAutoOuts is NULL and has to come back as 0.
    const qint32 game = SeasonBuilder(db()).addScheduledGame("05/01/1985", first, second,
        {{"Played", true}, {"Imported", true}, {"VisitorScore", 4}, {"Innings", 10}, {"ResultsFile1", "Box.htm"},
            {"DivGame", true}, {"VisitorH", 9}, {"HomeOppH", 9}, {"HomePitcherAutoOuts", Value()}, {"VisitorIBB", 2},
            {"HomeOppAB", 33}});
    EXPECT_TRUE(ResetScheduleResults(*program));
    const Recordset row = db().openRecordset("SELECT * FROM Schedule WHERE GameID = ?", {game});
    EXPECT_EQ(row["Played"].toFlag() + row["Imported"].toFlag() + row["DivGame"].toFlag(), 0);
    EXPECT_EQ(row["VisitorScore"].toInteger() + row["Innings"].toInteger(), 0);
    EXPECT_EQ(row["ResultsFile1"].toText(), " ");
    // Hits go to 0 even for an imported game, unlike the walks and at-bats checked below.
    EXPECT_EQ(row["VisitorH"].toInteger() + row["HomeOppH"].toInteger(), 0);
    EXPECT_EQ(row["HomePitcherAutoOuts"], Value(0));
    EXPECT_EQ(row["VisitorIBB"].toInteger(), 2) << "an imported game's own figures stay";
    EXPECT_EQ(row["HomeOppAB"].toInteger(), 33);
    EXPECT_EQ(row["VisitorTeamIndex"].toLong(), first);
    // Success shows no message; ResetLeagueStats, by contrast, reports it.
    EXPECT_TRUE(shown().empty());

    // With no games in the schedule the reset returns false and reports a data error.
    db().execute("DELETE FROM Schedule");
    EXPECT_FALSE(ResetScheduleResults(*program));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back().text, "Schedule data error - contact Tarquel");
    EXPECT_EQ(shown().back().title, "Reset League Stats");
}

TEST_F(StatsResetTest, ATeamsFieldingLinesComeFromTheTableItsViewShows)
{
    db().execute("INSERT INTO FieldingStats (playerID, TeamID, playerType, playerName, Position, GamesAtPos, PutOuts, "
                 "Assists, Errors, DoublePlays, FieldingPct, GreatDefensivePlays) VALUES "
                 "(1, 'AAA', 'B', 'Utility Man', 'SS', 4, 6, 10, 1, 2, 0.94, NULL), "
                 "(1, 'AAA', 'B', 'Utility Man', '2B', 3, 5, 7, 0, 1, 1.0, 2), "
                 "(2, 'BBB', 'B', 'Other Team', 'C ', 9, 50, 4, 1, 0, 0.98, 0)");
    // The two flags are the post-season view and the one-player run. With both off the season's
    // table is read, and the BBB line is left out.
    const std::vector<FieldingStatsRecord> lines = LoadTeamFieldingStats(db(), "AAA", false, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].PlayerName, "Utility Man");
    // SS comes before 2B, as inserted, so the lines aren't sorted by position name.
    EXPECT_EQ(lines[0].Position, "SS");
    EXPECT_EQ(lines[0].DoublePlays, 2);
    EXPECT_EQ(lines[0].Errors, 1);
    EXPECT_EQ(lines[0].GreatDefensivePlays, 0) << "none stored reads 0";
    EXPECT_EQ(lines[1].GreatDefensivePlays, 2);

    EXPECT_TRUE(LoadTeamFieldingStats(db(), "AAA", true, false).empty())
        << "the post-season view shows the tournament's";
    // The one-player flag outweighs the post-season flag: with both set, the season's two lines
    // come back.
    EXPECT_EQ(LoadTeamFieldingStats(db(), "AAA", true, true).size(), 2u) << "a one-player run reads the season's";
}

} // namespace
} // namespace maintenance_tests
