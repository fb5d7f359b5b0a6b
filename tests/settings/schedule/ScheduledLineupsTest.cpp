// A team's coming games with their scheduled lineups, scheduling and removing a lineup, and the
// game set-up playing the lineup scheduled for its game.
#include "settings/schedule/ScheduledLineups.h"

#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "platform/db/DbError.h"
#include "support/DatabaseDump.h"
#include "support/GameFakes.h"

namespace {

// Tests the two-way link between a lineup and a game: Lineups.GameID on one side, VisitorLineupNbr
// or HomeLineupNbr of the schedule row on the other. The helpers add games to the fixture's
// two-team season, write the link and read each side separately, because the two can differ after
// a lineup or game is used again. Tests of refused writes compare a dump of the database before
// and after, so a half-written link shows up. The last test carries a scheduled number into the
// game set-up and looks at who starts.
class ScheduledLineupsTest : public SetupFixture {
protected:
    qint32 addGame(const QString& date, qint32 visitor, qint32 home, bool played = false)
    {
        return SeasonBuilder(db()).addScheduledGame(date, visitor, home, {{"Played", played}});
    }
    qint32 lineupGame(qint32 lineupID)
    {
        return db().scalar("SELECT GameID FROM Lineups WHERE LineupID = ?", {lineupID}).toLong();
    }
    // Gives both sides as "visitor/home", with 0 for a side without a lineup: "0/12" means that
    // only the home team has one, lineup 12.
    QString gameLineups(qint32 gameID)
    {
        Recordset rs
            = db().openRecordset("SELECT VisitorLineupNbr, HomeLineupNbr FROM Schedule WHERE GameID = ?", {gameID});
        return QString::number(rs["VisitorLineupNbr"].toLong()) + '/' + QString::number(rs["HomeLineupNbr"].toLong());
    }
    bool write(qint32 lineupID, qint32 gameID, qint32 teamIdx, bool removing = false)
    {
        // The last value, false, selects the regular schedule; the tournament test therefore calls
        // WriteScheduledLineup itself.
        return WriteScheduledLineup(db(), {lineupID, gameID, teamIdx, removing, false});
    }
};

} // namespace

TEST_F(ScheduledLineupsTest, TheTeamsUnplayedGamesAreListedInDateOrder)
{
    // The latest game is added first, so a list in the order of insertion would fail the checks
    // below.
    const qint32 third = addGame("09/02/1985", home.teamIdx, visitors.teamIdx);
    addGame("04/10/1985", visitors.teamIdx, home.teamIdx, true);
    const qint32 first = addGame("04/11/1985", visitors.teamIdx, home.teamIdx, false);
    const qint32 second = addGame("04/11/1985", home.teamIdx, visitors.teamIdx);
    db().execute("UPDATE Schedule SET HomeLineupNbr = ? WHERE GameID = ?", {home.lineupIds[1], first});

    const std::vector<TeamGameEntry> games = LoadTeamGames(db(), home.teamIdx, false);
    // The test stops on a wrong count, since the lines below index three entries.
    ASSERT_EQ(games.size(), 3u) << "the played game left out";
    EXPECT_EQ(games[0].GameID, first);
    EXPECT_EQ(games[1].GameID, second) << "a doubleheader's games in GameID order";
    EXPECT_EQ(games[2].GameID, third);
    // The team passed in decides which side's number is read. The home club hosts this game, so it
    // is the HomeLineupNbr set above.
    EXPECT_EQ(games[0].lineupNbr(home.teamIdx), home.lineupIds[1]);
    EXPECT_FALSE(games[0].visiting(home.teamIdx));
    EXPECT_EQ(games[0].opponent(home.teamIdx), visitors.teamIdx);
    EXPECT_TRUE(games[1].visiting(home.teamIdx));
    // The stored text is month first: 09/02/1985 is 2 September, not 9 February.
    EXPECT_EQ(games[2].date, QDate(1985, 9, 2));
}

TEST_F(ScheduledLineupsTest, ALineupAndItsGameNameEachOther)
{
    const qint32 game = addGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    const qint32 other = addGame("05/11/1985", visitors.teamIdx, home.teamIdx);
    ASSERT_TRUE(write(home.lineupIds[0], game, home.teamIdx));
    EXPECT_EQ(gameLineups(game), "0/" + QString::number(home.lineupIds[0]));
    EXPECT_EQ(lineupGame(home.lineupIds[0]), game);

    // Another lineup for the same game: the game names it, the first keeps naming the game.
    ASSERT_TRUE(write(home.lineupIds[1], game, home.teamIdx));
    EXPECT_EQ(gameLineups(game), "0/" + QString::number(home.lineupIds[1]));
    // A lineup's GameID alone therefore does not prove that the game uses it; the schedule row has
    // to be read as well.
    EXPECT_EQ(lineupGame(home.lineupIds[0]), game);
    // One lineup for two games: both name it, it names the second.
    ASSERT_TRUE(write(home.lineupIds[1], other, home.teamIdx));
    EXPECT_EQ(gameLineups(other), "0/" + QString::number(home.lineupIds[1]));
    EXPECT_EQ(lineupGame(home.lineupIds[1]), other);
    // The visitors' side.
    ASSERT_TRUE(write(visitors.lineupIds[2], game, visitors.teamIdx));
    // Writing one side leaves the other alone: the home number from the earlier step is still
    // there.
    EXPECT_EQ(gameLineups(game), QString::number(visitors.lineupIds[2]) + '/' + QString::number(home.lineupIds[1]));

    // Removing clears both, even though the other game still names the lineup.
    ASSERT_TRUE(write(home.lineupIds[1], game, home.teamIdx, true));
    EXPECT_EQ(gameLineups(game), QString::number(visitors.lineupIds[2]) + "/0");
    // The lineup named the other game by now, yet removing it from this one still sets its GameID
    // to 0.
    EXPECT_EQ(lineupGame(home.lineupIds[1]), 0);
    EXPECT_EQ(gameLineups(other), "0/" + QString::number(home.lineupIds[1]));
}

TEST_F(ScheduledLineupsTest, ALineupOrGameNotFoundOnceWritesNothing)
{
    const qint32 game = addGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    // The dump is taken after the game is added, so any difference can only come from the two
    // refused writes.
    const QString before = dumpDatabase(db());
    EXPECT_FALSE(write(999999, game, home.teamIdx)) << "no such lineup";
    EXPECT_FALSE(write(home.lineupIds[0], 999999, home.teamIdx)) << "no such game: the lineup is not written either";
    EXPECT_EQ(dumpDatabase(db()), before);
}

TEST_F(ScheduledLineupsTest, AGameRowTheDatabaseRefusesLeavesTheLineupAsItWas)
{
    const qint32 game = addGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    // The trigger makes every update of Schedule fail. In SQLite, ABORT undoes only the failing
    // statement and keeps earlier changes of the same transaction, so the lineup's row returns to
    // its old state only if the whole transaction is rolled back.
    db().execute("CREATE TRIGGER refuse_game BEFORE UPDATE ON Schedule BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = dumpDatabase(db());
    // A database error is thrown on to the caller, while a row that is not found is reported by
    // returning false.
    EXPECT_THROW(write(home.lineupIds[0], game, home.teamIdx), DbError);
    EXPECT_EQ(dumpDatabase(db()), before) << "the lineup written first is rolled back with the game";
}

TEST_F(ScheduledLineupsTest, InTournamentModeTheTournamentScheduleIsWritten)
{
    // The rows are inserted directly because addGame fills the regular schedule. The home club
    // plays in both games, so only the flag set next can keep game 2 off its list.
    db().execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex) "
                 "VALUES (1, '10/01/1985', ?, ?), (2, '10/02/1985', ?, ?)",
        {visitors.teamIdx, home.teamIdx, home.teamIdx, visitors.teamIdx});
    db().execute("UPDATE TourneySchedule SET GameNotNeeded = true WHERE GameID = 2");
    const auto games = LoadTeamGames(db(), home.teamIdx, true);
    ASSERT_EQ(games.size(), 1u) << "a game not needed is not listed";
    ASSERT_TRUE(WriteScheduledLineup(db(), {home.lineupIds[0], 1, home.teamIdx, false, true}));
    EXPECT_EQ(db().scalar("SELECT HomeLineupNbr FROM TourneySchedule WHERE GameID = 1").toLong(), home.lineupIds[0]);
}

TEST_F(ScheduledLineupsTest, TheGameSetUpPlaysTheLineupScheduledForItsGame)
{
    // Lineup 5 is lineup 1 with the fourth starter on the mound and the bench catcher behind the plate.
    const qint32 scheduled
        = qint32(db().scalar("SELECT LineupID FROM Lineups WHERE teamID = 'HOM' AND LineupType = 'L' "
                             "ORDER BY LineupID LIMIT 1 OFFSET 4")
                     .toLong());
    // The fourth starter is bound twice, as playerIDP and as the ninth batter at 'P ', so the
    // pitcher bats and the lineup has no designated hitter. The values are bound by position:
    // their order must follow the question marks, with the LineupID last.
    db().execute(
        "UPDATE Lineups SET LineupName = 'Opener', BattingvsR = -1, playerIDP = ?, "
        "playerID1 = ?, Position1 = 'CF', PlayerType1 = 'B', playerID2 = ?, Position2 = 'SS', PlayerType2 = 'B', "
        "playerID3 = ?, Position3 = '1B', PlayerType3 = 'B', playerID4 = ?, Position4 = 'RF', PlayerType4 = 'B', "
        "playerID5 = ?, Position5 = 'LF', PlayerType5 = 'B', playerID6 = ?, Position6 = '3B', PlayerType6 = 'B', "
        "playerID7 = ?, Position7 = '2B', PlayerType7 = 'B', playerID8 = ?, Position8 = 'C ', PlayerType8 = 'B', "
        "playerID9 = ?, Position9 = 'P ', PlayerType9 = 'P' WHERE LineupID = ?",
        {home.starters[3], home.batters["CF"], home.batters["SS"], home.batters["1B"], home.batters["RF"],
            home.batters["LF"], home.batters["3B"], home.batters["2B"], home.batters["C2"], home.starters[3],
            scheduled});
    const qint32 game = addGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    ASSERT_TRUE(write(scheduled, game, home.teamIdx));

    const TeamGameEntry entry = LoadTeamGames(db(), home.teamIdx, false).at(0);
    // The set-up takes the lineup numbers from the game, so they are copied there from the
    // schedule entry first. The explicit this is needed because the local variable game hides the
    // fixture's method of that name.
    this->game().Visitor.LineupNbr = std::int16_t(entry.VisitorLineupNbr);
    this->game().Home.LineupNbr = std::int16_t(entry.HomeLineupNbr);
    SeededGameRandom random{17};
    const UnattendedSetup setup = SetupUnattendedLineups(*program, random, [] {});
    ASSERT_TRUE(setup.ready) << (setup.refusal ? setup.refusal->text.toStdString() : "");
    const GameSide& side = this->game().Home;
    // The visitors, who have no scheduled lineup, start their first starter. The home club's
    // fourth starter can thus be told apart from the rotation's choice.
    EXPECT_EQ(side.StarterID, home.starters[3]) << "the scheduled lineup's pitcher starts";
    // LineupIdx counts from 1 and is not a LineupID: the row found with OFFSET 4 is lineup 5.
    EXPECT_EQ(side.LineupIdx, 5) << "the scheduled lineup is the lineup in use";
    EXPECT_EQ(this->game().Visitor.LineupNbr, 0);
    EXPECT_EQ(this->game().Visitor.StarterID, visitors.starters[0]) << "no scheduled lineup: the rotation";
}
