// Moves on the real 1985 season as the season road builds it: the clubs' first lineup catchers
// and first starters are released, claimed by or traded to other clubs, every club's computer
// manager is generated again from actual usage (which reads the moved real-life lines), and the
// first scheduled games then play with every play checked, nobody asked anything, and the books
// balanced.
#include "support/CheckedSeasonRun.h"
#include "support/Real1985Season.h"
#include "support/TestDataFolder.h"

#include "charts/manager/ComputerManagerGeneration.h"
#include "charts/manager/ComputerManagerTeam.h"
#include "data/roster/PlayerPictureFolder.h"
#include "league/moves/PlayerMoves.h"
#include "program/Program.h"

#include <gtest/gtest.h>

namespace {

constexpr int GamesPlayed = 150;

// The player of the kind in the first slot of the team's first lineup of that type.
qint32 firstInLineup(Database& db, const QString& teamID, const QString& lineupType, const QString& position = {})
{
    auto lineup = db.openRecordset(
        QStringLiteral("SELECT * FROM Lineups WHERE teamID = ? AND LineupType = ? ORDER BY LineupID LIMIT 1"),
        {teamID, lineupType});
    for (int slot = 1; slot <= 9 && !lineup.eof(); ++slot)
        if (position.isEmpty() || lineup[QStringLiteral("Position%1").arg(slot)].toText().trimmed() == position)
            return lineup[QStringLiteral("playerID%1").arg(slot)].toLong();
    return 0;
}

qint32 poolRowOf(Database& db, PlayerKind kind, const QString& name)
{
    return db
        .scalar(
            QStringLiteral("SELECT playerID FROM %1 WHERE teamID = '999' AND playerName = ?").arg(playerTable(kind)),
            {name})
        .toLong();
}

QString nameOf(Database& db, PlayerKind kind, qint32 playerID)
{
    return db.scalar(QStringLiteral("SELECT playerName FROM %1 WHERE playerID = ?").arg(playerTable(kind)), {playerID})
        .toText();
}

// The clubs of the league (all of them when it is empty) in teamID order.
QStringList teamIDs(Database& db, const QString& league = {})
{
    QStringList teams;
    for (auto rs = db.openRecordset(QStringLiteral("SELECT teamID, lgID FROM ZOLTTeams ORDER BY teamID")); !rs.eof();
         rs.moveNext())
        if (league.isEmpty() || rs.field(1).toText() == league)
            teams << rs.field(0).toText();
    return teams;
}

} // namespace

TEST(MovesOnARealSeason, GamesPlayAfterCatchersAndStartersChangeClubs)
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& db = *program->season.SeasonDb;
    PlayerPictureFolder pictures(program->app.DataPath);

    // Each club in teamID order loses its first lineup's catcher to the pool, from where the next
    // club claims him, and trades its first starter to the club after that.
    const QStringList teams = teamIDs(db);
    ASSERT_EQ(teams.size(), 26);
    for (int t = 0; t < teams.size(); ++t) {
        const QString& team = teams[t];
        const qint32 catcher = firstInLineup(db, team, QStringLiteral("L"), QStringLiteral("C"));
        const qint32 starter = firstInLineup(db, team, QStringLiteral("S"));
        ASSERT_NE(catcher, 0) << team.toStdString();
        ASSERT_NE(starter, 0) << team.toStdString();
        const QString catcherName = nameOf(db, PlayerKind::Batter, catcher);
        ASSERT_TRUE(ReleasePlayer(db, pictures, team, {PlayerKind::Batter, catcher}).ok()) << team.toStdString();
        const qint32 agent = poolRowOf(db, PlayerKind::Batter, catcherName);
        ASSERT_TRUE(DraftPlayer(db, teams[(t + 1) % teams.size()], {PlayerKind::Batter, agent}).ok());
        ASSERT_TRUE(
            TradePlayer(db, pictures, team, teams[(t + 2) % teams.size()], {PlayerKind::Pitcher, starter}).ok());
    }

    ManagerOptions generation;
    generation.GenBasedOnUsage = true;
    generation.GenLineups = true;
    generation.GenDepthCharts = true;
    generation.GenStarters = true;
    generation.GenClosers = true;
    generation.GenRelievers = true;
    for (const QString& team : teams) {
        ComputerManagerTeam roster = loadComputerManagerTeam(db, team);
        const ManagerReport report
            = generateComputerManagerPasses(db, roster, DHLineupChoice::DHAndNoDHLineups, generation);
        ASSERT_EQ(report.outcome, ManagerOutcome::Generated) << team.toStdString();
        EXPECT_EQ(report.problems.join('\n').toStdString(), "") << team.toStdString();
    }

    CheckedRunOptions options;
    options.runSeed = 1985;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.posted, GamesPlayed);
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
    // A moved player's games are posted on his new club's row.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM ZOLTPitchers WHERE CombinedPlayerID <> 0 AND Games > 0 "
                                       "AND teamID NOT IN ('998', '999')"))
                  .toInt64(),
        0);
}

namespace {

// Each club of `league` (every club when empty) trades the player at `position` in its first
// lineup to the next such club and plays on with its lineups as the trade left them, the computer
// manager filling the emptied places: no club's game is refused, and no one plays for the club he
// left.
void playOnAfterTrading(const QString& position, const QString& league = {})
{
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    const SeasonRoadOutcome built = buildReal1985Season(*program, QStringLiteral(TARQUEL_TEST_DATA));
    ASSERT_TRUE(built.built) << built.error.toStdString();
    Database& db = *program->season.SeasonDb;
    PlayerPictureFolder pictures(program->app.DataPath);

    const QStringList teams = teamIDs(db, league);
    for (int t = 0; t < teams.size(); ++t) {
        const qint32 traded = firstInLineup(db, teams[t], QStringLiteral("L"), position);
        ASSERT_NE(traded, 0) << teams[t].toStdString();
        ASSERT_TRUE(
            TradePlayer(db, pictures, teams[t], teams[(t + 1) % teams.size()], {PlayerKind::Batter, traded}).ok());
    }

    CheckedRunOptions options;
    options.runSeed = 1985;
    options.gameLimit = GamesPlayed;
    const CheckedRunResult run = PlayCheckedSeason(*program, options);
    EXPECT_EQ(run.games, GamesPlayed) << run.endMessage.toStdString();
    EXPECT_EQ(run.violations.mid(0, 5).join('\n').toStdString(), "");
    EXPECT_EQ(run.gamesAsking, 0);
    EXPECT_EQ(run.gamesStopped, 0);
    EXPECT_EQ(run.bookFaults.join('\n').toStdString(), "");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ZOLTBatterResultsLog l JOIN ZOLTBatters b ON "
                                       "b.playerID = l.PlayerID WHERE b.NoLongerWithTeam <> 0"))
                  .toInt64(),
        0)
        << "no one plays for the club he left";
}

} // namespace

TEST(MovesOnARealSeason, ClubsThatTradedARegularPlayOnWithoutNewLineups)
{
    playOnAfterTrading(QStringLiteral("2B"));
}

// The club's only DH traded takes the one slot that said "DH" out of its DH lineups.
TEST(MovesOnARealSeason, ClubsThatTradedTheirDHPlayTheirDHGamesOn)
{
    playOnAfterTrading(QStringLiteral("DH"), QStringLiteral("AL"));
}
