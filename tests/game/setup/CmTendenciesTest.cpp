// The computer manager's tendencies from the team's row, and the starters it counts on: resting
// namesakes, exhibitions, and the second game of a doubleheader.
#include "game/setup/CmTendencies.h"
#include "SetupFixture.h"

namespace {

// Checks two steps of the computer manager's set-up against the fixture's database and game. One
// test changes a club's stored row and sees what GetComputerMgr leaves on the side or reports. The
// other fills the side's pitchers and the pregame schedule in memory and compares
// CountAvailableStarters after each change. Steps within a test build on one another, so their
// order matters.
class CmTendenciesTest : public SetupFixture {
protected:
    // Leaves both IDs unset, so at first only the name can link two records of one man.
    PitcherRecord pitcher(const QString& name, const char* type, quint8 rest)
    {
        PitcherRecord p;
        p.playerName = name;
        p.pitcherType = type;
        p.PitcherRestDays = rest;
        return p;
    }
    ScheduleListEntry listed(qint32 gameId, const QDate& date, qint32 visitorIdx, qint32 homeIdx)
    {
        ScheduleListEntry entry;
        entry.GameID = gameId;
        entry.GameDate = date;
        entry.VisitorTeamIndex = visitorIdx;
        entry.HomeTeamIndex = homeIdx;
        return entry;
    }
};

} // namespace

TEST_F(CmTendenciesTest, TheTendenciesComeFromTheTeamsOneRow)
{
    game().Home.Team.teamID = "HOM";
    db().execute("UPDATE ComputerManager SET Bunting = 1, RelieverUsage = 3, DefensiveSubs = 9 WHERE teamID = 'HOM'");
    EXPECT_FALSE(GetComputerMgr(game(), db(), Side::Home));
    // A copy, not a reference, so the failed reads below can be compared with the last good one.
    const Tendencies read = game().Home.Tendencies;
    EXPECT_EQ(read, (Tendencies{1, 2, 2, 2, 2, 3, 9}));

    const struct {
        const char* name;
        const char* sql;
    } broken[] = {
        {"a second row", "INSERT INTO ComputerManager (teamID) VALUES ('HOM')"},
        {"no row", "DELETE FROM ComputerManager WHERE teamID = 'HOM'"},
    };
    // The cases run in order on one table: the delete removes both the first row and the duplicate
    // just added.
    for (const auto& b : broken) {
        db().execute(b.sql);
        const auto error = GetComputerMgr(game(), db(), Side::Home);
        ASSERT_TRUE(error) << b.name;
        EXPECT_EQ(error->text, "Computer Manager data error - contact Tarquel") << b.name;
        EXPECT_EQ(error->title, "Computer Manager") << b.name;
        EXPECT_EQ(game().Home.Tendencies, read) << b.name << ": the last values stay";
    }
    // The club has exactly one row again, so the error here comes from the null and not from the
    // row count.
    db().execute("INSERT INTO ComputerManager (teamID, PinchHitting) VALUES ('HOM', NULL)");
    EXPECT_TRUE(GetComputerMgr(game(), db(), Side::Home)) << "an empty tendency";
}

TEST_F(CmTendenciesTest, StartersCountUnlessANamesakeRestsAndOneLessForASecondGameInARow)
{
    GameSide& side = game().Home;
    // Four are starters: Trey is out on his own two rest days and Ace on the reliever's one, which
    // leaves Deuce and Four.
    side.Pitchers = {pitcher("Ace", "S", 0), pitcher("Deuce", "S", 0), pitcher("Trey", "S", 2), pitcher("Ace", "R", 1),
        pitcher("Four", "S", 0), pitcher("Pen", "R", 0)};
    EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 2) << "Ace rests under his reliever's record";

    for (std::size_t at = 0; at < side.Pitchers.size(); ++at)
        side.Pitchers[at].playerID = qint32(at + 1);
    side.Pitchers[0].LahmanPlayerID = "aceac01";
    side.Pitchers[3].LahmanPlayerID = "aceac02";
    EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 3)
        << "the resting reliever is another man of Ace's name";
    side.Pitchers[3].LahmanPlayerID = "aceac01";
    EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 2) << "the reliever's record is Ace's";

    pregame().ExhibitionGame = true;
    EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 4) << "an exhibition counts every starter";
    // Must be off again, since the schedule cases start from the two starters left by the shared
    // ID.
    pregame().ExhibitionGame = false;

    const QDate day = pregame().GameDate;
    const qint32 us = side.TeamIdx, them = visitors.teamIdx;
    // A list known to be in date order is searched from the day's first game: the same answers.
    for (const bool inDateOrder : {false, true}) {
        SCOPED_TRACE(inDateOrder ? "in date order" : "searched from the start");
        pregame().ScheduleInDateOrder = inDateOrder;
        // Games 7 and 8 stand next to each other with the same visitor and home club, so 2
        // starters become 1. Yesterday's game 5 gives the date-ordered search an entry to pass
        // over.
        pregame().ScheduleList
            = {listed(5, day.addDays(-1), them, us), listed(7, day, them, us), listed(8, day, them, us)};
        EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 1);
        // The result is also stored on the side, not just returned.
        EXPECT_EQ(side.AvailableStarters, 1);
        // An empty staff gives 0, not -1.
        EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Visitor), 0) << "the visitors have no pitchers here";

        // Game 6, with the clubs' sides swapped, stands between the two, so nothing is taken off.
        pregame().ScheduleList = {listed(7, day, them, us), listed(6, day, us, them), listed(8, day, them, us)};
        EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 2) << "the games are not one after the other";
        pregame().ScheduleList = {listed(7, day, them, us), listed(9, day.addDays(1), them, us)};
        EXPECT_EQ(CountAvailableStarters(game(), pregame(), Side::Home), 2) << "one game on the day";
    }
}
