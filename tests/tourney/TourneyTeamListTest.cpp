// The tournament's teams read back with their first-round places and decided series.
#include "tourney/TourneyTeamList.h"

#include "state/season/LeagueRules.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "tourney/TourneyService.h"

#include <gtest/gtest.h>

namespace {

class TourneyTeamListTest : public ::testing::Test {
protected:
    TestDataFolder folder;
    std::unique_ptr<Database> db = Database::open(folder.addSeason("Cup", true));
    LeagueRules rules;
    TourneyTeamList list;
    std::array<std::int32_t, 4> placed{};

    // Four teams, single elimination: series 1 and 2 of three games, the final (3) one game.
    void SetUp() override
    {
        SeasonBuilder(*db).fillSeason(4, 2, 1);
        FinishChoices choices;
        choices.bracketTeams = 4;
        choices.roundGames = {3, 1, 0, 0};
        choices.firstRoundDate = QDate(1985, 10, 1);
        for (int i = 0; i < 4; ++i)
            placed[std::size_t(i)] = choices.slotTeams[std::size_t(i)]
                = db->scalar("SELECT TeamIdx FROM ZOLTTeams WHERE teamID = ?", {QStringLiteral("T0%1").arg(4 - i)})
                      .toLong();
        ASSERT_TRUE(TourneyService(*db, rules, folder.path()).finish(choices).done);
    }

    // Game `index` (from 0, in table order) of a series played and won by `winner`, 5-2.
    void winGame(int series, int index, std::int32_t winner)
    {
        db->execute("UPDATE TourneySchedule SET Played = -1, "
                    "VisitorScore = CASE WHEN VisitorTeamIndex = ?1 THEN 5 ELSE 2 END, "
                    "HomeScore = CASE WHEN HomeTeamIndex = ?1 THEN 5 ELSE 2 END "
                    "WHERE rowid = (SELECT rowid FROM TourneySchedule WHERE SeriesNbr = ?2 ORDER BY rowid "
                    "LIMIT 1 OFFSET ?3)",
            {winner, series, index});
    }

    const TourneyTeamRecord& teamOf(std::int32_t teamIdx)
    {
        for (int i = 1; i <= list.BracketSize; ++i)
            if (list.slot(i).TeamIdx == teamIdx)
                return list.slot(i);
        throw std::out_of_range("no such team");
    }

    std::int32_t firstVisitor(int series)
    {
        return db
            ->scalar(
                "SELECT VisitorTeamIndex FROM TourneySchedule WHERE SeriesNbr = ? ORDER BY rowid LIMIT 1", {series})
            .toLong();
    }
};

TEST_F(TourneyTeamListTest, TeamsPlacesAndADecidedSeries)
{
    const std::int32_t series2Visitor = firstVisitor(2);
    const std::int32_t series2Home = series2Visitor == placed[2] ? placed[3] : placed[2];
    winGame(1, 0, placed[0]);
    winGame(1, 1, placed[1]);
    winGame(1, 2, placed[0]);
    winGame(2, 0, series2Visitor);
    winGame(2, 1, series2Home); // series 2 still going
    // The round counters are not what decides a series.
    db->execute("UPDATE TourneyTeams SET Round1W = 2 WHERE TeamIdx = ?", {series2Visitor});

    LoadTourneyTeams(*db, "T", list);

    ASSERT_EQ(list.BracketSize, 4);
    EXPECT_EQ(list.NbrOfRounds, 2);
    EXPECT_EQ(list.slot(1).TeamIdx, placed[0]); // in the order the set-up wrote them
    EXPECT_EQ(list.slot(1).teamID, "T04");
    const TourneyTeamRecord& winner = teamOf(placed[0]);
    EXPECT_EQ(winner.SeriesWon[1], 1);
    EXPECT_EQ(winner.WinsSeriesText[1], "T04 Wins Series 2-1");
    EXPECT_EQ(winner.WinSeriesText[1], winner.shortName + " Win Series 2-1");
    EXPECT_EQ(teamOf(placed[1]).SeriesLost[1], 1);
    EXPECT_EQ(teamOf(placed[1]).SeriesWon[1], 0);
    EXPECT_EQ(teamOf(placed[2]).SeriesWon[1], 0);
    EXPECT_EQ(teamOf(placed[3]).SeriesWon[1], 0);
    EXPECT_EQ(teamOf(placed[3]).SeriesLost[1], 0);

    // The first team of series k takes place 2k-1, the second 2k, decided or not, though the
    // second visits to open a three-game series.
    ASSERT_EQ(firstVisitor(1), placed[1]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(teamOf(placed[std::size_t(i)]).BracketSlot, i + 1);
    int places = 0;
    for (int i = 1; i <= 4; ++i)
        places |= 1 << list.slot(i).BracketSlot;
    EXPECT_EQ(places, 0b11110);
}

TEST_F(TourneyTeamListTest, TheScanEndsAtTheFirstMissingSeries)
{
    db->execute("UPDATE TourneySchedule SET VisitorTeamIndex = ?, HomeTeamIndex = ? WHERE SeriesNbr = 3",
        {placed[0], placed[3]});
    winGame(3, 0, placed[0]);
    db->execute("DELETE FROM TourneySchedule WHERE SeriesNbr = 2");

    LoadTourneyTeams(*db, "T", list);

    EXPECT_EQ(teamOf(placed[0]).SeriesWon[2], 0);
    EXPECT_EQ(teamOf(placed[3]).BracketSlot, 0);
}

TEST_F(TourneyTeamListTest, EmptyLosersCountsReadAsNoneAndAnUnknownBracketMatchesNoSide)
{
    db->execute("UPDATE TourneyTeams SET LRound1W = NULL, LRound1L = NULL");
    db->execute("UPDATE TourneySchedule SET LosersBracket = NULL WHERE SeriesNbr = 1");
    winGame(1, 0, placed[0]);
    winGame(1, 1, placed[0]);

    LoadTourneyTeams(*db, "T", list);

    EXPECT_EQ(teamOf(placed[0]).LRoundW[1], 0);
    EXPECT_EQ(teamOf(placed[0]).SeriesWon[1], 0);
    EXPECT_EQ(teamOf(placed[0]).BracketSlot, 0);
    EXPECT_EQ(teamOf(placed[2]).BracketSlot, 1); // series 2 takes the count from its start
}

TEST_F(TourneyTeamListTest, AnEmptyTableLeavesTheListAndRounds)
{
    LoadTourneyTeams(*db, "T", list);
    db->execute("DELETE FROM TourneyTeams");

    LoadTourneyTeams(*db, "D", list);

    EXPECT_EQ(list.BracketSize, 0);
    EXPECT_EQ(list.NbrOfRounds, 2);
    EXPECT_EQ(list.slot(1).TeamIdx, placed[0]);
    ClearTourneyTeamList(list);
    EXPECT_EQ(list.slot(1).TeamIdx, 0);
    EXPECT_TRUE(list.slot(1).teamID.isEmpty());
}

TEST(SeriesRounds, ByBracketAndKind)
{
    struct Case {
        int teams;
        bool doubleElimination;
        std::vector<int> rounds; // of series 1, 2, ...
    };
    const Case cases[] = {
        {2, false, {1, 1, 1}},
        {4, false, {1, 1, 2, 2, 2, 3, 3}},
        {4, true, {1, 1, 1, 2, 2, 3}},
        {8, true, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4}},
        {8, false, {1, 1, 1, 1, 2, 2, 3}},
        {16, false, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}},
        {6, false, {0}},
    };
    for (const Case& c : cases)
        for (std::size_t n = 0; n < c.rounds.size(); ++n)
            EXPECT_EQ(seriesRound(c.teams, c.doubleElimination, int(n + 1)), c.rounds[n])
                << c.teams << " teams, series " << n + 1;
}

TEST(BracketRounds, ByBracketAndKindAndAnUnknownSizeKeepsTheRoundsBefore)
{
    const struct {
        int teams;
        bool doubleElimination;
        int previous;
        int rounds;
    } cases[] = {
        {2, false, 0, 1},
        {4, false, 0, 2},
        {4, true, 0, 3},
        {8, false, 0, 3},
        {8, true, 0, 4},
        {16, false, 0, 4},
        {16, true, 0, 4},
        {6, false, 3, 3},
        {0, true, 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundsOfBracket(c.teams, c.doubleElimination, c.previous), c.rounds)
            << c.teams << " teams" << (c.doubleElimination ? ", double elimination" : "");
}

} // namespace
