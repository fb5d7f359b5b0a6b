// A tournament game: posted to the tournament's tables and rounds, marked in the game logs, and
// moving the bracket when it decides its series.
#include "PostingFixture.h"

#include "game/posting/BracketAdvance.h"

namespace posting_tests {
namespace {

// The fixture lays out a small bracket around one game, and the tests post that game or call
// UpdateTourneyBracket directly. SetUp leaves the visitors one win short in series 3, so posting
// the second game decides the series, drops the third game and moves the winner on to series 5.
// That takes the rules' tournament mode, the series values in pregame and the rows of
// TourneySchedule and TourneyTeams, which have to agree with each other. The checks then cover
// both sides: what the tournament tables gained and what the season tables must not.
class TournamentPostingTest : public PostingFixture {
protected:
    // The base set-up has to run first, because the tournament is made from the season and the two
    // clubs it creates.
    void SetUp() override
    {
        PostingFixture::SetUp();
        SeasonBuilder(db()).makeTournament({"VIS", "HOM"});

        program->rules.TourneyMode = -1;
        program->rules.TourneyType = "T";
        // Two wins decide the series and its winner goes on to series 5. The 0 for the loser means
        // that he goes nowhere.
        program->pregame.Series = {.TourneyRound = 2,
            .NbrOfRounds = 3,
            .GamesNeededToWin = 2,
            .SeriesNbr = 3,
            .AdvanceToSeriesNbr = 5,
            .AdvanceToSeriesNbrL = 0,
            .LosersBracket = false};
        // Series 3: the visitors won game 1; this is game 2; game 3 waits. Series 5 has three games.
        tourneyGame(3, "10/01/1985", visitors.teamIdx, home.teamIdx, true);
        tourneyGameId = tourneyGame(3, "10/02/1985", visitors.teamIdx, home.teamIdx, false);
        tourneyGame(3, "10/03/1985", home.teamIdx, visitors.teamIdx, false);
        // The dates are out of order on purpose: the game numbers rise as 10/08, 10/06, 10/07, so
        // teams placed by number instead of by date would land in the wrong games.
        for (const char* date : {"10/08/1985", "10/06/1985", "10/07/1985"})
            tourneyGame(5, date, 0, 0, false);
        // Matches the game already won on 10/01. Round2W is the win count of round 2, the round
        // set in the series values; the total W stays 0.
        db().execute("UPDATE TourneyTeams SET Round2W = 1 WHERE TeamIdx = ?", {visitors.teamIdx});
    }

    qint32 tourneyGame(int series, const char* date, qint32 visitorIdx, qint32 homeIdx, bool played)
    {
        // Numbers start at 101 and are never reused within a test, even after the schedule is
        // emptied.
        const qint32 gameId = ++lastTourneyGameId;
        // A game played before this one was won by its visitors.
        db().execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, SeriesNbr, "
                     "Played, VisitorScore, HomeScore) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {gameId, date, visitorIdx, homeIdx, series, played, played ? 4 : 0, played ? 2 : 0});
        return gameId;
    }

    qint32 tourneyGameId = 0;
    qint32 lastTourneyGameId = 100;
};

TEST_F(TournamentPostingTest, TheGameGoesToTheTournamentTablesAndItsDecidedSeriesMovesTheBracket)
{
    // The batters may already have at-bats before the game, so the season's total is compared with
    // itself and not with 0.
    const qint64 seasonAB = number("SELECT SUM(AB) FROM ZOLTBatters");
    auto g = newGame(tourneyGameId, QDate(1985, 10, 2));
    playTypicalGame(g);
    const PostingOutcome outcome = PostGameStats(*program);
    ASSERT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();

    // Only this game was posted, so the total is 1, while the round's wins go from the stored 1 to
    // 2, which is GamesNeededToWin and decides the series.
    EXPECT_EQ(number("SELECT W FROM TourneyTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 1);
    EXPECT_EQ(number("SELECT Round2W FROM TourneyTeams WHERE TeamIdx = ?", {visitors.teamIdx}), 2);
    EXPECT_EQ(number("SELECT Round2L FROM TourneyTeams WHERE TeamIdx = ?", {home.teamIdx}), 1);
    EXPECT_EQ(game().Visitor.SeriesWins, 2);
    EXPECT_EQ(game().Home.SeriesWins, 0);
    EXPECT_EQ(number("SELECT SUM(AB) FROM TourneyBatters WHERE teamID = 'VIS'"), 31);
    EXPECT_EQ(number("SELECT PitcherRestDays FROM TourneyPitchers WHERE playerID = ?", {visitors.starters[0]}), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneyFieldingStats WHERE TeamID = 'VIS'"), 9);

    // The season is not touched.
    EXPECT_EQ(number("SELECT SUM(AB) FROM ZOLTBatters"), seasonAB);
    EXPECT_EQ(number("SELECT SUM(W + L) FROM ZOLTTeams"), 0);
    EXPECT_EQ(number("SELECT SUM(vsTeamWins) FROM TeamVsTeam"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FieldingStats"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Schedule WHERE Played <> 0"), 0);
    EXPECT_EQ(value("SELECT WinLossStreak FROM ZOLTTeams WHERE TeamIdx = ?", {visitors.teamIdx}).toText(), " ");
    // Tournament and season games share the result logs; the TourneyGame mark alone tells them
    // apart, so no row of this game may carry 0.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog WHERE TourneyGame = 0"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTPitcherResultsLog WHERE TourneyGame <> 0"), 6);

    EXPECT_EQ(number("SELECT VisitorScore FROM TourneySchedule WHERE GameID = ? AND Played <> 0", {tourneyGameId}), 5);
    // One digit for each game of series 3: the first two were played, and only the third is marked
    // as not needed.
    EXPECT_EQ(value("SELECT group_concat(GameNotNeeded, '') FROM TourneySchedule WHERE SeriesNbr = 3").toText(), "001");
    // Series 3 is odd: in a three-game series its winner is at home in the first game, by date.
    EXPECT_EQ(value("SELECT group_concat(VisitorTeamIndex || '-' || HomeTeamIndex, ' ') FROM (SELECT * FROM "
                    "TourneySchedule WHERE SeriesNbr = 5 ORDER BY GameDate)")
                  .toText(),
        QStringLiteral("0-%1 %1-0 %1-0").arg(visitors.teamIdx));
    EXPECT_FALSE(program->flags.ReportFromTourney);
}

// The duplicate is found before the first write, so nothing is half posted: no wins, no log rows,
// and the one played game is still the one SetUp made.
TEST_F(TournamentPostingTest, APlayerWithTwoRowsStopsThePostingBeforeAnythingIsWritten)
{
    db().execute("INSERT INTO TourneyPitchers SELECT * FROM TourneyPitchers WHERE playerID = ?", {home.relievers[3]});
    auto g = newGame(tourneyGameId, QDate(1985, 10, 2));
    playTypicalGame(g);
    const PostingOutcome outcome = PostGameStats(*program);
    EXPECT_FALSE(outcome.posted());
    EXPECT_EQ(outcome.reason.text, "Pitcher database error - contact Tarquel");
    EXPECT_EQ(outcome.reason.title, "Save Team and Player Stats");
    EXPECT_EQ(number("SELECT SUM(W + L) FROM TourneyTeams"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ZOLTBatterResultsLog"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE Played <> 0"), 1);
}

// A decided series of each parity moving its winner into a seven-game series, and a final.
TEST_F(TournamentPostingTest, TheBracketFillsTheSlotsOfTheSeriesLengthByTheFeedingSeries)
{
    // Clears the games of SetUp so that only the series made here can receive teams.
    db().execute("DELETE FROM TourneySchedule");
    // Seven games on 10/11 to 10/17, without teams, ready for the two winners.
    for (int game = 1; game <= 7; ++game)
        tourneyGame(7, qPrintable(QStringLiteral("10/%1/1985").arg(10 + game, 2, 10, QLatin1Char('0'))), 0, 0, false);
    const qint32 unplayed = tourneyGame(4, "10/05/1985", 0, 0, false);
    // The visitors have the 4 wins needed, so team 11 goes on. Coming from an odd series, it takes
    // the visitor's side in games 1, 2, 6 and 7 and the home side in 3, 4 and 5.
    BracketMove move{.SeriesNbr = 3,
        .AdvanceToSeriesNbr = 7,
        .GamesNeededToWin = 4,
        .VisitorSeriesWins = 4,
        .VisitorTeamIdx = 11,
        .HomeTeamIdx = 12};
    UpdateTourneyBracket(db(), move);
    // A whole new value is assigned, so the visitors' 4 wins of the first move are gone; here the
    // home team, 22, has won. Its series is even, and it takes the sides that team 11 left open.
    move = {.SeriesNbr = 4,
        .AdvanceToSeriesNbr = 7,
        .GamesNeededToWin = 4,
        .HomeSeriesWins = 4,
        .VisitorTeamIdx = 21,
        .HomeTeamIdx = 22};
    UpdateTourneyBracket(db(), move);
    EXPECT_EQ(value("SELECT group_concat(VisitorTeamIndex || '-' || HomeTeamIndex, ' ') FROM (SELECT * FROM "
                    "TourneySchedule WHERE SeriesNbr = 7 ORDER BY GameDate)")
                  .toText(),
        "11-22 11-22 22-11 22-11 22-11 11-22 11-22");
    // Series 4 is decided with its game unplayed, so that game is no longer needed.
    EXPECT_TRUE(value("SELECT GameNotNeeded FROM TourneySchedule WHERE GameID = ?", {unplayed}).toBool());

    // The final's winner goes nowhere; a double elimination's loser goes to the losers' series.
    move = {.SeriesNbr = 7,
        .AdvanceToSeriesNbr = 0,
        .AdvanceToSeriesNbrL = 4,
        .GamesNeededToWin = 4,
        .VisitorSeriesWins = 4,
        .VisitorTeamIdx = 11,
        .HomeTeamIdx = 22,
        .losersBracket = true};
    UpdateTourneyBracket(db(), move);
    EXPECT_EQ(number("SELECT VisitorTeamIndex + HomeTeamIndex FROM TourneySchedule WHERE GameID = ?", {unplayed}), 0);
    // None of the seven games was played, so deciding the series marks them all.
    EXPECT_EQ(number("SELECT COUNT(*) FROM TourneySchedule WHERE SeriesNbr = 7 AND GameNotNeeded <> 0"), 7);
}

} // namespace
} // namespace posting_tests
