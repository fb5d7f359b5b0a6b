// The real 1985 season, built as the season road builds it and its first few hundred scheduled
// games played and posted: every team's head-to-head wins and losses add up to its record, each
// pair's two counts to the games they played against each other, and the standings show each
// team's posted record.
#include "reports/standings/StandingsModel.h"
#include "reports/standings/TeamVsTeamModel.h"

#include "program/Program.h"
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"
#include "transfer/lahman/road/SeasonRoad.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int GamesPlayed = 250;

TEST(PlayedTeamVsTeam1985, HeadToHeadCountsAddUpToEachTeamsRecord)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    CheckedRunOptions options;
    options.runSeed = 52;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    ASSERT_EQ(run.posted, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");

    Database& db = seasonDatabase(*program);
    // Every ordered pair of different leagues is in the full export's matrices, so each team's
    // wins and losses are the sums across its rows and down its columns.
    const TvTModel model = buildAllTeamVsTeam(db, true);
    std::map<QString, int> wins;
    std::map<QString, int> losses;
    for (const TvTMatrix& matrix : model.matrices)
        for (qsizetype row = 0; row < matrix.rowIds.size(); ++row)
            for (qsizetype column = 0; column < matrix.columnIds.size(); ++column) {
                const int count = matrix.cells[std::size_t(row)][std::size_t(column)].value_or(0);
                wins[matrix.rowIds[row]] += count;
                losses[matrix.columnIds[column]] += count;
            }
    int teams = 0;
    for (auto rs = db.openRecordset("SELECT teamID, W, L FROM ZOLTTeams"); !rs.eof(); rs.moveNext(), ++teams) {
        const QString id = rs["teamID"].toText().trimmed();
        EXPECT_EQ(wins[id], rs["W"].toLong()) << id.toStdString();
        EXPECT_EQ(losses[id], rs["L"].toLong()) << id.toStdString();
    }
    EXPECT_EQ(teams, 26);

    // Each pair's two counts are the games the two played against each other.
    for (auto rs = db.openRecordset(
             "SELECT a.TeamIndex AS team, a.vsTeamIndex AS opponent, a.vsTeamWins + b.vsTeamWins AS counted, "
             "(SELECT COUNT(*) FROM Schedule s WHERE s.Played <> 0 AND ((s.VisitorTeamIndex = a.TeamIndex AND "
             "s.HomeTeamIndex = a.vsTeamIndex) OR (s.VisitorTeamIndex = a.vsTeamIndex AND s.HomeTeamIndex = "
             "a.TeamIndex))) "
             "AS played FROM TeamVsTeam a JOIN TeamVsTeam b ON b.TeamIndex = a.vsTeamIndex AND b.vsTeamIndex = "
             "a.TeamIndex WHERE a.TeamIndex < a.vsTeamIndex");
         !rs.eof(); rs.moveNext())
        EXPECT_EQ(rs["counted"].toLong(), rs["played"].toLong())
            << rs["team"].toLong() << " against " << rs["opponent"].toLong();

    int standingsTeams = 0;
    for (const StandingsBlock& block : buildStandings(db).blocks)
        for (const StandingsTeam& team : block.teams) {
            ++standingsTeams;
            const auto posted = db.openRecordset("SELECT W, L FROM ZOLTTeams WHERE fullName = ?", {team.fullName});
            EXPECT_EQ(team.W, posted["W"].toLong()) << team.fullName.toStdString();
            EXPECT_EQ(team.L, posted["L"].toLong()) << team.fullName.toStdString();
        }
    EXPECT_EQ(standingsTeams, 26);
}

} // namespace
