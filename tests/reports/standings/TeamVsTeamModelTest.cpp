// The head-to-head matrices and report of a small season with known results.
#include "reports/standings/TeamVsTeamModel.h"

#include "data/roster/TeamVsTeam.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Sets up five teams in two leagues with known wins for the pairs, and then checks the matrices
// and the report built from them. A win count is stored in one direction, under the winner, so a
// team's losses to an opponent come from the opponent's own row. One such row is removed on
// purpose to tell a pair without a row from a pair with no wins. Each test gets a fresh database
// and differs in the options it passes.
class TeamVsTeamBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("1985 Season", true));
        SeasonBuilder builder(*db);
        builder.addLeague(1, "American League", "AL");
        builder.addLeague(2, "National League", "NL");
        // Wins against each opponent; the season record is their sum.
        const struct {
            const char* id;
            int lgIdx;
        } teams[] = {{"BOS", 1}, {"NYA", 1}, {"TOR", 1}, {"LAN", 2}, {"SFN", 2}};
        // addTeam returns the index under which the pair rows refer to the team. It is kept by
        // team ID for win() and the statements below.
        for (const auto& team : teams)
            idx[team.id] = builder.addTeam(team.id, QStringLiteral("Club %1").arg(team.id), {{"lgIdx", team.lgIdx}});
        // This has to come after the teams are added and before the calls to win(), which update
        // existing pair rows and would change nothing without them.
        RebuildTeamVsTeam(*db);
        win("BOS", "NYA", 5);
        win("NYA", "BOS", 3);
        win("BOS", "TOR", 2);
        win("TOR", "NYA", 4);
        win("LAN", "SFN", 6);
        win("SFN", "LAN", 1);
        win("BOS", "LAN", 1);
        win("BOS", "BOS", 9); // a team's row against itself shows nowhere
        // One direction goes and the other stays: Boston's 2 wins over Toronto remain, but
        // Toronto's count against Boston is gone.
        db->execute("DELETE FROM TeamVsTeam WHERE TeamIndex = ? AND vsTeamIndex = ?", {idx["TOR"], idx["BOS"]});
        // The stored wins are summed after the last change to the pair rows and leave out a team's
        // row against itself. Boston gets 5 + 2 + 1 = 8, without the 9.
        for (const auto& [id, teamIdx] : idx)
            db->execute("UPDATE ZOLTTeams SET W = (SELECT SUM(vsTeamWins) FROM TeamVsTeam WHERE TeamIndex = ? AND "
                        "vsTeamIndex <> TeamIndex) WHERE TeamIdx = ?",
                {teamIdx, teamIdx});
    }

    void win(const char* team, const char* opponent, int wins)
    {
        db->execute("UPDATE TeamVsTeam SET vsTeamWins = ? WHERE TeamIndex = ? AND vsTeamIndex = ?",
            {wins, idx[team], idx[opponent]});
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::map<QString, qint32> idx;
};

TEST_F(TeamVsTeamBuild, LeagueMatricesReadAcrossForWinsAndDownForLosses)
{
    const TvTModel model = buildTeamVsTeam(*db, {});
    ASSERT_EQ(model.matrices.size(), 2u);
    const TvTMatrix& al = model.matrices[0];
    EXPECT_EQ(al.title, "American League (read across for wins, down for losses)");
    EXPECT_EQ(al.rowIds, QStringList({"BOS", "NYA", "TOR"}));
    EXPECT_EQ(al.columnIds, al.rowIds);
    using Cells = std::vector<std::optional<int>>;
    EXPECT_EQ(al.cells[0], (Cells{std::nullopt, 5, 2}));
    // The 0 against Toronto comes from a row in which no wins were set, unlike the empty cell on
    // the diagonal.
    EXPECT_EQ(al.cells[1], (Cells{3, std::nullopt, 0}));
    EXPECT_EQ(al.cells[2], (Cells{std::nullopt, 4, std::nullopt})) << "a pair without a row stays empty";
    // Each row sums to the team's wins within its league.
    EXPECT_EQ(*al.cells[0][1] + *al.cells[0][2], 7);
}

TEST_F(TeamVsTeamBuild, InterLeagueMatricesFollowTheLeagues)
{
    const TvTModel model = buildTeamVsTeam(*db, {0, false, true, {}});
    // Two league matrices come first, followed by one for each ordered pair of leagues, so the
    // inter-league ones start at index 2.
    ASSERT_EQ(model.matrices.size(), 4u);
    EXPECT_EQ(model.matrices[2].title, "AL vs NL (read across for wins)");
    EXPECT_EQ(model.matrices[2].cells[0][0], 1);
    EXPECT_EQ(model.matrices[3].title, "NL vs AL (read across for wins)");
    EXPECT_EQ(model.matrices[3].rowIds, QStringList({"LAN", "SFN"}));
    // The export's every league and every ordered pair.
    EXPECT_EQ(buildAllTeamVsTeam(*db, true).matrices.size(), 4u);
    EXPECT_EQ(buildAllTeamVsTeam(*db, false).matrices.size(), 2u);
}

TEST_F(TeamVsTeamBuild, ReportListsEachTeamThenItsOpponents)
{
    const TvTModel all = buildTeamVsTeam(*db, {});
    ASSERT_GE(all.report.size(), 3u);
    EXPECT_EQ(all.report[0].name, "Club BOS");
    EXPECT_EQ(all.report[0].wins, 8); // 5 + 2 + 1, its row against itself not counted
    const TvTModel boston = buildTeamVsTeam(*db, {0, false, false, "BOS"});
    // The first entry is Boston itself, followed by its two opponents in its own league.
    ASSERT_EQ(boston.report.size(), 3u);
    EXPECT_EQ(boston.report[1].name, "      Versus");
    EXPECT_EQ(boston.report[1].id, "NYA");
    EXPECT_EQ(boston.report[1].wins, 5);
    // Boston's losses are New York's wins from the reverse row. For Toronto that row was deleted,
    // so the losses have no value, which differs from 0.
    EXPECT_EQ(boston.report[1].losses, 3);
    EXPECT_EQ(boston.report[2].id, "TOR");
    EXPECT_FALSE(boston.report[2].losses) << "no reverse row";
    const TvTModel inter = buildTeamVsTeam(*db, {0, false, true, "BOS"});
    // With inter-league play the two National League teams join the list: 1 + 2 + 2 = 5 entries.
    ASSERT_EQ(inter.report.size(), 5u);
    EXPECT_EQ(inter.report[3].id, "LAN");
    EXPECT_EQ(inter.report[3].wins, 1);
}

} // namespace
