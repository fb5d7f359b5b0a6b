// Time to post a season's finished game: a season of 26 teams, 1,000 of its 2,106 games played
// before (played schedule rows, game logs and fielding rows), then 200 games posted one after
// another. Each posting is timed in two parts: its statements (the check, both sides, the schedule
// row and the streaks, run inside an enclosing transaction) and the commit that makes them durable.
// Setting up each game's box score is not timed. Built with the tests, not run by ctest:
//     ./build/posting_benchmark                 the database as the program opens it
//     ./build/posting_benchmark "PRAGMA journal_mode = WAL" "PRAGMA synchronous = NORMAL"
// Statements given on the command line run on the season first.
#include "support/FinishedGameBuilder.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamVsTeam.h"
#include "game/posting/PostingDriver.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int Teams = 26;
constexpr int ScheduledGames = 2106;
constexpr int PlayedBefore = 1000;
constexpr int TimedGames = 200;

using finished_game::FinishedGameBuilder;

// Fills the logs and fielding rows the games before would have left, in one transaction.
void fillHistory(Database& db, const std::vector<GameReadyTeam>& teams)
{
    Transaction transaction(db);
    for (int game = 1; game <= PlayedBefore; ++game) {
        db.execute("UPDATE Schedule SET Played = 1, VisitorScore = ?, HomeScore = ? WHERE GameID = ?",
            {game % 7, game % 5, game});
        for (int line = 0; line < 26; ++line) {
            const GameReadyTeam& team = teams[size_t((game + line / 13) % Teams)];
            db.execute("INSERT INTO ZOLTBatterResultsLog (GameID, GameDate, PlayerID, TeamID, AB, H) VALUES (?, "
                       "'05/01/1985', ?, ?, 4, 1)",
                {game, team.batters.at("SS"), team.teamId});
        }
        for (int line = 0; line < 6; ++line)
            db.execute("INSERT INTO ZOLTPitcherResultsLog (GameID, GameDate, PlayerID, TeamID, IPOuts) VALUES (?, "
                       "'05/01/1985', ?, ?, 9)",
                {game, teams[size_t(game % Teams)].starters[0], teams[size_t(game % Teams)].teamId});
    }
    for (const GameReadyTeam& team : teams)
        for (const auto& [position, id] : team.batters)
            db.execute("INSERT INTO FieldingStats (playerID, TeamID, playerType, playerName, Position, GamesAtPos) "
                       "VALUES (?, ?, 'B', 'x', ?, 40)",
                {id, team.teamId, position.left(2)});
    transaction.commit();
}

// A nine-inning game: nine batters a side with a few hits, walks and strikeouts, a starter and a
// reliever.
void playGame(FinishedGameBuilder& g, const GameReadyTeam& visitors, const GameReadyTeam& home, int n)
{
    static const char* const order[] = {"CF", "SS", "1B", "RF", "LF", "3B", "2B", "C", "DH"};
    for (Side s : BothSides) {
        const GameReadyTeam& team = s == Side::Visitor ? visitors : home;
        for (int slot = 0; slot < 9; ++slot) {
            const QString position = QLatin1String(order[slot]);
            g.bat(s, team.batters.at(position), "B", position == "C" ? "C " : position,
                {{"AB", 4}, {"H", (slot + n) % 3}, {"R", (slot + n) % 4 == 0 ? 1 : 0}, {"BB", slot % 5 == 0 ? 1 : 0},
                    {"SO", slot % 3 == 0 ? 1 : 0}, {"vsRightAB", 4}},
                {{"PutOuts", 3}, {"Assists", slot % 2}, {"DoublePlays", slot == 1 ? 1 : 0}});
        }
        g.pitch(
             s, team.starters[size_t(n % 5)], {{"IPOuts", 21}, {"OppHits", 7}, {"OppRuns", 3}, {"ER", 3}, {"BF", 30}})
            .pitch(s, team.relievers[size_t(n % 4)], {{"IPOuts", 6}, {"OppHits", 1}, {"BF", 7}});
    }
    g.finish();
}

void report(const char* what, std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / double(micros.size());
    std::printf("%-10s per game: mean %5.0f us, median %5.0f us, 90th percentile %5.0f us, fastest %5.0f us\n", what,
        mean, micros[micros.size() / 2], micros[micros.size() * 9 / 10], micros.front());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestDataFolder folder;
    auto program = folder.makeProgram();
    program->season.SeasonDb = Database::open(folder.addSeason("Bench", true));
    Database& db = *program->season.SeasonDb;
    std::vector<GameReadyTeam> teams;
    for (int t = 1; t <= Teams; ++t)
        teams.push_back(addGameReadyTeam(
            db, QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0')), QStringLiteral("Team %1").arg(t)));
    RebuildTeamVsTeam(db);
    LoadPitcherRestRows(db, program->rules);
    program->rules.UseYellowXInjuryChart = -1;
    {
        Transaction transaction(db);
        for (int game = 0; game < ScheduledGames; ++game)
            db.execute("INSERT INTO Schedule (GameDate, VisitorTeamIndex, HomeTeamIndex) VALUES ('06/01/1985', ?, ?)",
                {teams[size_t(game % Teams)].teamIdx, teams[size_t((game + 1 + game / Teams) % Teams)].teamIdx});
        transaction.commit();
    }
    fillHistory(db, teams);
    for (int arg = 1; arg < argc; ++arg)
        db.execute(QString::fromLocal8Bit(argv[arg]));

    std::vector<double> work;
    std::vector<double> commits;
    QElapsedTimer clock;
    for (int n = 0; n < TimedGames; ++n) {
        const qint32 gameId = PlayedBefore + 1 + n;
        const auto pair
            = db.openRecordset("SELECT VisitorTeamIndex, HomeTeamIndex FROM Schedule WHERE GameID = ?", {gameId});
        const auto byIdx = [&](qint32 idx) -> const GameReadyTeam& {
            return *std::find_if(
                teams.begin(), teams.end(), [idx](const GameReadyTeam& t) { return t.teamIdx == idx; });
        };
        const GameReadyTeam& visitors = byIdx(pair.field(0).toLong());
        const GameReadyTeam& home = byIdx(pair.field(1).toLong());
        FinishedGameBuilder g(*program, visitors.teamIdx, home.teamIdx, gameId, QDate(1985, 6, 1));
        playGame(g, visitors, home, n);
        Transaction durable(db);
        clock.start();
        const PostingOutcome outcome = PostGameStats(*program);
        work.push_back(clock.nsecsElapsed() / 1e3);
        if (!outcome.posted()) {
            std::fprintf(stderr, "game %d not posted: %s\n", gameId, qPrintable(outcome.reason.text));
            return 1;
        }
        clock.restart();
        durable.commit();
        commits.push_back(clock.nsecsElapsed() / 1e3);
    }
    std::printf("posted %d games of a %d-team season (%d games played before)\n", TimedGames, Teams, PlayedBefore);
    report("statements", work);
    report("commit", commits);
    return 0;
}
