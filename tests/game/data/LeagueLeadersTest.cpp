// The league leaders for the computer manager, on small team and batter tables.
#include "game/data/LeagueLeaders.h"
#include "game/data/LeaderBoard.h"
#include "platform/db/DbError.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

struct Batter {
    int id;
    int ab;
    int bb;
    int hbp;
    int hr;
    std::optional<double> avg;
    double slg;
    bool gone = false;
};

class LeagueLeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Leaders", true));
        // The season tables come with the template; the tournament twins are made here.
        for (const char* prefix : {"ZOLT", "Tourney"}) {
            if (db().tableExists(QStringLiteral("%1Teams").arg(prefix)))
                continue;
            db().execute(QStringLiteral("CREATE TABLE %1Teams (teamID Text(3), W Integer, L Integer)").arg(prefix));
            db().execute(QStringLiteral("CREATE TABLE %1Batters (playerID Long, teamID Text(3), ActualTeamID Text(3), "
                                        "lgIdx Byte, AB Integer, BB Integer, HBP Integer, HR Integer, Avg Double, "
                                        "SLG Double, NoLongerWithTeam Boolean)")
                             .arg(prefix));
        }
    }

    void addTeams(const char* prefix, std::initializer_list<std::pair<int, int>> records)
    {
        for (auto [w, l] : records)
            db().execute(QStringLiteral("INSERT INTO %1Teams (teamID, W, L) VALUES ('T', ?, ?)").arg(prefix), {w, l});
    }
    void addBatters(const char* prefix, const std::vector<Batter>& batters)
    {
        for (const auto& b : batters)
            db().execute(
                QStringLiteral("INSERT INTO %1Batters (playerID, teamID, ActualTeamID, lgIdx, AB, BB, HBP, HR, "
                               "Avg, SLG, NoLongerWithTeam) VALUES (?, 'T', 'T', 1, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(prefix),
                {b.id, b.ab, b.bb, b.hbp, b.hr, b.avg ? Value(*b.avg) : Value(), b.slg, b.gone});
    }
    // Fillers who never qualify and hit no home run, to make the table n rows long.
    void addFillers(const char* prefix, int count)
    {
        std::vector<Batter> fillers;
        for (int i = 0; i < count; ++i)
            fillers.push_back({1000 + i, 1, 0, 0, 0, 0.001, 0.001});
        addBatters(prefix, fillers);
    }
    std::vector<std::int32_t> list(const std::vector<std::int32_t>& all, int count)
    {
        return {all.begin(), all.begin() + count};
    }
    Database& db() { return *program->season.SeasonDb; }
    LeagueLeadersData& leaders() { return program->gameData; }
    // As the game loads them: the tournament tables for a report opened from the tournament
    // window; lists kept when nothing is loaded.
    void load()
    {
        if (auto loaded = LoadLeagueLeaders(seasonDatabase(*program), program->flags.ReportFromTourney))
            leaders() = *loaded;
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(LeagueLeaders, TheMinimumFollowsTheGamesPlayed)
{
    addTeams("ZOLT", {{3, 2}, {3, 2}}); // 5 games a team: 15.49 gives 15 plate appearances
    addBatters("ZOLT", {{1, 14, 0, 0, 0, 0.500, 0.9}, {2, 13, 1, 1, 0, 0.400, 0.5}, {3, 20, 0, 0, 0, 0.300, 0.4}});
    addFillers("ZOLT", 31); // 34 rows: at most 4 a list
    load();
    EXPECT_EQ(list(leaders().AvgLeaders, leaders().AvgLeaderCount), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(leaders().HRLeaderCount, 0);

    program->flags.ReportFromTourney = true; // 5 games x 2.5 = 12.5 gives the even 12
    addTeams("Tourney", {{3, 2}, {3, 2}});
    addBatters("Tourney", {{7, 12, 0, 0, 0, 0.500, 0.9}, {8, 11, 0, 0, 0, 0.600, 0.9}});
    load();
    EXPECT_EQ(list(leaders().AvgLeaders, leaders().AvgLeaderCount), (std::vector<std::int32_t>{7}));
}

TEST_F(LeagueLeaders, FewerThanTenGamesChangeNothing)
{
    addTeams("ZOLT", {{5, 4}});
    addBatters("ZOLT", {{1, 100, 0, 0, 30, 0.350, 0.6}});
    leaders().HRLeaders = {42};
    leaders().HRLeaderCount = 1;
    load();
    EXPECT_EQ(leaders().HRLeaderCount, 1);
    EXPECT_EQ(leaders().HRLeaders[0], 42);
    EXPECT_EQ(leaders().AvgLeaderCount, 0);
}

TEST_F(LeagueLeaders, EachListHoldsATenthOfTheRowsPlusOne)
{
    addTeams("ZOLT", {{10, 10}, {10, 10}});
    std::vector<Batter> batters;
    for (int i = 1; i <= 36; ++i)
        batters.push_back({i, 100, 5, 1, i, 0.200 + i / 1000.0, 0.300 + i / 1000.0});
    addBatters("ZOLT", batters);
    load(); // 36 rows: m = 3.6 gives 4, so 5 a list
    EXPECT_EQ(leaders().AvgLeaderCount, 5);
    EXPECT_EQ(list(leaders().HRLeaders, leaders().HRLeaderCount), (std::vector<std::int32_t>{36, 35, 34, 33, 32}));
    EXPECT_EQ(leaders().SlgLeaders[0], 36);
}

TEST_F(LeagueLeaders, ZeroOrEmptyAveragesAndReleasedPlayers)
{
    addTeams("ZOLT", {{10, 10}, {10, 10}});
    addBatters("ZOLT",
        {{1, 100, 0, 0, 40, 0.380, 0.700, true}, {2, 100, 0, 0, 0, 0.0, 0.650}, {3, 100, 0, 0, 0, std::nullopt, 0.640},
            {4, 3, 0, 0, 25, 0.333, 0.900}, {5, 100, 0, 0, 10, 0.300, 0.500}});
    addFillers("ZOLT", 15); // 20 rows: at most 3 a list
    load();
    EXPECT_EQ(list(leaders().AvgLeaders, leaders().AvgLeaderCount), (std::vector<std::int32_t>{1, 5}))
        << "a released player can lead in average; no zero or empty average";
    EXPECT_EQ(list(leaders().SlgLeaders, leaders().SlgLeaderCount), (std::vector<std::int32_t>{2, 3, 5}));
    // Two rows hit home runs and stayed: a tenth of 2 rounds to 0, so one leader.
    EXPECT_EQ(list(leaders().HRLeaders, leaders().HRLeaderCount), (std::vector<std::int32_t>{4}))
        << "no minimum for home runs, no released player";
}

TEST_F(LeagueLeaders, NoOpenSeasonIsAnErrorNotACrash)
{
    program->season.SeasonDb.reset();
    EXPECT_THROW(load(), DbError);
}

// A run keeps its leaders on a board: it must answer what the season's query answers, ties in the
// order the rows are stored, and again after a posting has changed a club's rows.
TEST_F(LeagueLeaders, ARunsBoardAnswersAsTheSeasonDoesBeforeAndAfterAPosting)
{
    addTeams("ZOLT", {{6, 4}, {5, 5}});
    addBatters("ZOLT",
        {{7, 40, 3, 0, 2, 0.300, 0.500}, {3, 40, 0, 0, 2, 0.300, 0.500}, {9, 40, 0, 1, 5, 0.250, 0.400, true},
            {4, 40, 0, 0, 5, std::nullopt, 0.400}, {5, 30, 1, 0, 1, 0.300, 0.450}, {6, 35, 0, 0, 0, 0.0, 0.0},
            {8, 38, 0, 0, 3, 0.280, 0.500}});
    addFillers("ZOLT", 30);
    // A traded player's combined row stands with another club; a posting of his new club writes it.
    db().execute("UPDATE ZOLTBatters SET teamID = 'U' WHERE playerID = 5");
    LeaderBoard board(db(), false);
    const auto sameAsTheSeason = [&](const char* when) {
        const auto fromSeason = LoadLeagueLeaders(db(), false);
        const auto fromBoard = board.leaders(db());
        ASSERT_EQ(fromBoard.has_value(), fromSeason.has_value()) << when;
        if (!fromSeason)
            return;
        EXPECT_EQ(fromBoard->AvgLeaders, fromSeason->AvgLeaders) << when;
        EXPECT_EQ(fromBoard->AvgLeaderCount, fromSeason->AvgLeaderCount) << when;
        EXPECT_EQ(fromBoard->SlgLeaders, fromSeason->SlgLeaders) << when;
        EXPECT_EQ(fromBoard->SlgLeaderCount, fromSeason->SlgLeaderCount) << when;
        EXPECT_EQ(fromBoard->HRLeaders, fromSeason->HRLeaders) << when;
        EXPECT_EQ(fromBoard->HRLeaderCount, fromSeason->HRLeaderCount) << when;
    };
    sameAsTheSeason("as read");
    ASSERT_GT(LoadLeagueLeaders(db(), false)->AvgLeaderCount, 2);

    db().execute("UPDATE ZOLTBatters SET Avg = 0.300, SLG = 0.500, HR = 2, AB = 44 WHERE playerID = 4");
    db().execute("UPDATE ZOLTBatters SET Avg = 0.310 WHERE playerID = 8");
    db().execute("UPDATE ZOLTTeams SET W = W + 1 WHERE rowid = 1");
    db().execute("UPDATE ZOLTTeams SET L = L + 1 WHERE rowid = 2");
    db().execute("UPDATE ZOLTBatters SET Avg = 0.320, AB = 45 WHERE playerID = 5");
    board.refresh(db(), {QStringLiteral("T")}, {5});
    sameAsTheSeason("after a posting");

    // A row the board never held (a player added behind the run's back): it reads the season again.
    addBatters("ZOLT", {{11, 50, 0, 0, 9, 0.400, 0.700}});
    board.refresh(db(), {QStringLiteral("T")});
    sameAsTheSeason("after a row was added");
}

// After a posting a run's board takes the batter rows and the two clubs' records as the posting
// wrote them; a record of a club it does not hold has it read every club's.
TEST_F(LeagueLeaders, ARunsBoardTakesThePostedClubsRecordsOrReadsThemAll)
{
    addTeams("ZOLT", {{3, 2}, {3, 2}}); // 5 games a team: 15 plate appearances
    addBatters("ZOLT", {{1, 14, 0, 0, 0, 0.500, 0.9}, {2, 13, 1, 1, 0, 0.400, 0.5}, {3, 20, 0, 0, 0, 0.300, 0.4}});
    addFillers("ZOLT", 31);
    std::vector<std::int32_t> teamIdx;
    for (Recordset rs = db().openRecordset("SELECT TeamIdx FROM ZOLTTeams ORDER BY _rowid_"); !rs.eof(); rs.moveNext())
        teamIdx.push_back(rs.field(0).toLong());
    ASSERT_EQ(teamIdx.size(), 2u);
    LeaderBoard board(db(), false);
    const auto avgLeaders = [&] {
        const auto leaders = board.leaders(db());
        return leaders ? list(leaders->AvgLeaders, leaders->AvgLeaderCount) : std::vector<std::int32_t>{99};
    };
    ASSERT_EQ(avgLeaders(), (std::vector<std::int32_t>{2, 3}));

    // 6 games a team: 19 plate appearances.
    db().execute("UPDATE ZOLTTeams SET W = 4 WHERE TeamIdx = ?", {teamIdx[0]});
    db().execute("UPDATE ZOLTTeams SET L = 3 WHERE TeamIdx = ?", {teamIdx[1]});
    db().execute("UPDATE ZOLTBatters SET Avg = 0.310, AB = 22 WHERE playerID = 3");
    const LeaderBoard::WrittenRow three{"T", 3, 0.310, 0.4, 22, 0, 0, 0};
    std::vector<LeaderBoard::WrittenTeam> posted{{teamIdx[0], 4, 2}, {teamIdx[1], 3, 3}};
    ASSERT_TRUE(board.takeWritten(db(), {three}, {}, &posted));
    EXPECT_EQ(avgLeaders(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(avgLeaders(), list(LoadLeagueLeaders(db(), false)->AvgLeaders, 1));

    // A club the board does not hold: its row may not be in the season yet, so the board is read
    // whole once it is. 13 games: 20 plate appearances, as the season holds them, not as the
    // records given say.
    db().execute("UPDATE ZOLTTeams SET W = 5 WHERE TeamIdx = ?", {teamIdx[0]});
    posted = {{teamIdx[0], 0, 0}, {999, 1, 1}};
    ASSERT_FALSE(board.takeWritten(db(), {three}, {}, &posted));
    board.reload(db());
    EXPECT_EQ(avgLeaders(), (std::vector<std::int32_t>{3}));
    db().execute("UPDATE ZOLTBatters SET AB = 19 WHERE playerID = 3");
    ASSERT_TRUE(board.takeWritten(db(), {{"T", 3, 0.310, 0.4, 19, 0, 0, 0}}));
    EXPECT_EQ(avgLeaders(), std::vector<std::int32_t>{}) << "19 plate appearances are too few for 20";
}
