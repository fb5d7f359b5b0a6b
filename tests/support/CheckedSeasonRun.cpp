// A season played with every play checked.
#include "support/CheckedSeasonRun.h"

#include "support/CheckedGameSeams.h"
#include "support/GameInvariants.h"

#include "data/roster/TeamList.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/seams/GameFiles.h"
#include "game/season/SeasonRunner.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "program/Program.h"

#include <memory>
#include <optional>

namespace {

// Plays a season's scheduled games through a SeasonRunner whose games carry the checking seams,
// then compares the season's tables with one another. The seams of each game fill two lists that
// the whole run shares; after each game these are counted into the result and emptied, so that a
// fault is charged to the game it came from. The team totals and then the game logs are checked
// once the run is over, even if it failed. A run that is killed returns before those checks.
bool runFailed(RunEnd end)
{
    return end == RunEnd::NoBallpark || end == RunEnd::NotReady || end == RunEnd::SetupRefused
        || end == RunEnd::GameStopped || end == RunEnd::NotPosted;
}

} // namespace

CheckedRunResult PlayCheckedSeason(Program& program, const CheckedRunOptions& options)
{
    CheckedRunResult result;
    Database& season = *program.season.SeasonDb;
    const bool tourneyMode = program.rules.TourneyMode != 0;
    // The team list and the schedule are read here, before the runner is made, and the runner is
    // told below not to reread them.
    program.roster.TeamList = readAllTeams(season, tourneyMode ? -1 : 0);
    DiskGameFiles files;
    GetSchedData(program.pregame, season, tourneyMode,
        SeasonFolder{program.app.DataPath, program.season.ActiveSeasonName}, files, QDate::currentDate());

    SeasonRunOptions run;
    run.runSeed = options.runSeed;
    run.lastGameID = options.lastGameID;
    run.gameLimit = options.gameLimit;
    run.postingBatch = options.postingBatch;
    run.finish = GameOverDefaults(program);
    run.finish.SaveScoreSheet = run.finish.SaveBoxScore = options.resultFiles;
    // Stays on whatever the defaults say: the checks at the end compare the statistics the games
    // leave in the season's tables.
    run.finish.SaveStats = true;
    run.rereadLists = false;
    // `finished` hears the game before its faults are worked out, so it is told of a faulty game
    // too.
    run.proveGame = [&options](const GameState& game) {
        if (options.finished)
            options.finished(game);
        return EndOfGameFaults(game);
    };
    QStringList violations, asked;
    // Called for each game with that game's seed. The ID is read at this moment, so the label and
    // the choice of the traced game follow the game about to be played. NarrateUnattended is set
    // either way, which switches the narration off again after the traced game.
    run.seams = [&](std::uint64_t seed) {
        const std::int32_t gameId = program.pregame.CurrentGameID;
        const bool traced = gameId == options.tracedGameID && options.trace;
        program.game.pbp.NarrateUnattended = traced;
        return CheckedGameSeams(program.game, seed, violations, asked,
            QStringLiteral("seed %1 game %2").arg(options.runSeed).arg(gameId),
            traced ? options.trace : std::function<void(const QString&)>());
    };

    // Held by pointer so that the killed run below can let go of the runner without its destructor
    // running.
    auto kept = std::make_unique<SeasonRunner>(program, run);
    SeasonRunner& runner = *kept;
    // Closes the account of one game. A question counts as a violation too: a game with one fault
    // and two questions adds three lines, but only one each to gamesWithViolations and
    // gamesAsking. The lists must be emptied last, or the next game would be charged with these
    // lines again.
    const auto tell = [&](const PlayedGame& played) {
        ++result.games;
        result.posted += played.posted ? 1 : 0;
        const QString game = QStringLiteral("seed %1 game %2").arg(options.runSeed).arg(played.GameID);
        for (const QString& fault : played.faults)
            violations << QStringLiteral("%1 at its end: %2").arg(game, fault);
        if (!asked.isEmpty())
            ++result.gamesAsking;
        for (const QString& question : asked)
            violations << QStringLiteral("%1: %2").arg(game, question);
        if (runner.endReason() == RunEnd::GameStopped)
            ++result.gamesStopped;
        if (!violations.isEmpty())
            ++result.gamesWithViolations;
        result.violations << violations;
        violations.clear();
        asked.clear();
    };
    while (!runner.ended()) {
        // No game may come back, for instance when the run ends instead; the loop condition then
        // decides.
        if (const std::optional<PlayedGame> played = runner.playNext())
            tell(*played);
        if (options.killedAfter > 0 && result.games == options.killedAfter) {
            (void)kept.release(); // never ended: nothing of it runs again
            // `season` refers to this connection and must not be used from here on, hence the
            // return at once. bookFaults stays empty, which here means unchecked.
            program.season.SeasonDb.reset();
            return result;
        }
    }
    if (runFailed(runner.endReason())) {
        if (runner.endReason() != RunEnd::GameStopped) // a stopped game was counted with the game
            ++result.gamesStopped;
        result.endMessage = runner.endMessage() ? runner.endMessage()->text : QStringLiteral("the run failed");
    }
    // Counts the games posted, not those played: a game that was not posted should have added no
    // win or loss.
    result.bookFaults = SeasonBookFaults(season, result.posted);
    return result;
}

// Sums without a GROUP BY give one row even for an empty table, with nulls that are read as 0. No
// row has to be tested for.
QStringList SeasonBookFaults(Database& season, int gamesPosted)
{
    QStringList faults;
    Recordset rs = season.openRecordset(QStringLiteral(
        "SELECT SUM(W), SUM(L), SUM(RF), SUM(RA), SUM(H), SUM(oppH), SUM(BB), SUM(OppBB), SUM(SO), SUM(OppSO), "
        "SUM(HR), SUM(OppHR), SUM(HBP), SUM(OppHBP), SUM(SB), SUM(OpponentSB), SUM(CS), SUM(OpponentCS) "
        "FROM ZOLTTeams"));
    const auto total = [&](int column) { return rs.field(column).orIfNull(0).toInt64(); };
    if (total(0) != gamesPosted || total(1) != gamesPosted)
        faults << QStringLiteral("teams' wins %1 and losses %2 against %3 games posted")
                      .arg(total(0))
                      .arg(total(1))
                      .arg(gamesPosted);
    const char* const pairs[]
        = {"runs", "hits", "walks", "strikeouts", "home runs", "hit batsmen", "steals", "caught stealing"};
    // After wins and losses the query lists pairs, own count first: k = 3, strikeouts, reads
    // columns 8 and 9, SO and OppSO. The query and the names in `pairs` must therefore keep the
    // same order.
    for (int k = 0; k < 8; ++k)
        if (total(2 + 2 * k) != total(3 + 2 * k))
            faults << QStringLiteral("teams' %1 %2 against %3 allowed")
                          .arg(QLatin1String(pairs[k]))
                          .arg(total(2 + 2 * k))
                          .arg(total(3 + 2 * k));
    // A game that ended 5 to 3 adds 8 here and 8 to the teams' RF. COALESCE gives 0 when no game
    // is played.
    const qint64 scheduled
        = season
              .scalar(
                  QStringLiteral("SELECT COALESCE(SUM(VisitorScore + HomeScore), 0) FROM Schedule WHERE Played <> 0"))
              .toInt64();
    if (scheduled != total(2))
        faults << QStringLiteral("schedule's runs %1 against the teams' %2").arg(scheduled).arg(total(2));
    faults << GameLogFaults(season);
    return faults;
}

namespace {

// Each side of each game played, with its logs' batting, its own pitchers' lines and the other
// side's pitchers' lines.
const char* const GameSidesFromTheLogs = R"(
WITH batting AS (
    SELECT GameID, TeamID, SUM(R) AS R, SUM(H) AS H, SUM(BB) AS BB, SUM(SO) AS SO, SUM(HR) AS HR FROM (
        SELECT GameID, TeamID, R, H, BB, SO, HR, TourneyGame FROM ZOLTBatterResultsLog
        UNION ALL SELECT GameID, TeamID, R, H, BB, SO, HR, TourneyGame FROM ZOLTPitcherResultsLog)
    WHERE COALESCE(TourneyGame, 0) = 0 GROUP BY GameID, TeamID),
pitching AS (
    SELECT GameID, TeamID, SUM(OppRuns) AS R, SUM(OppHits) AS H, SUM(OppBB) AS BB, SUM(OppSO) AS SO,
        SUM(OppHR) AS HR, SUM(W) AS W, SUM(L) AS L, SUM(SV) AS SV, SUM(GS) AS GS
    FROM ZOLTPitcherResultsLog WHERE COALESCE(TourneyGame, 0) = 0 GROUP BY GameID, TeamID),
sides AS (
    SELECT s.GameID, v.teamID AS me, h.teamID AS opp, s.VisitorScore AS mine, s.HomeScore AS theirs
    FROM Schedule s JOIN ZOLTTeams v ON v.TeamIdx = s.VisitorTeamIndex JOIN ZOLTTeams h ON h.TeamIdx = s.HomeTeamIndex
    WHERE s.Played <> 0
    UNION ALL
    SELECT s.GameID, h.teamID, v.teamID, s.HomeScore, s.VisitorScore
    FROM Schedule s JOIN ZOLTTeams v ON v.TeamIdx = s.VisitorTeamIndex JOIN ZOLTTeams h ON h.TeamIdx = s.HomeTeamIndex
    WHERE s.Played <> 0)
SELECT sides.GameID, me, mine, theirs, b.R, o.R, b.H, o.H, b.BB, o.BB, b.SO, o.SO, b.HR, o.HR, p.GS, p.W, p.L, p.SV
FROM sides JOIN batting b ON b.GameID = sides.GameID AND b.TeamID = me
    JOIN pitching p ON p.GameID = sides.GameID AND p.TeamID = me
    JOIN pitching o ON o.GameID = sides.GameID AND o.TeamID = opp
ORDER BY sides.GameID, me)";

} // namespace

// Works in two stages: first each side of each game against its score and its opponent, then each
// player's season row against the sum of his logs. The second stage runs only if no side is
// missing from the first.
QStringList GameLogFaults(Database& season)
{
    QStringList faults;
    Recordset rs = season.openRecordset(QString::fromLatin1(GameSidesFromTheLogs));
    int sidesLogged = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // The query joins a side to its own batting and to both sides' pitching, so a side lacking
        // any of these gives no row. Counting the rows shows whether logs are missing.
        ++sidesLogged;
        const auto n = [&](int column) { return rs.field(column).orIfNull(0).toInt64(); };
        const QString side = QStringLiteral("game %1, %2: ").arg(n(0)).arg(rs.field(1).toText());
        const qint64 mine = n(2);
        const qint64 theirs = n(3);
        if (n(4) != mine || n(5) != mine)
            faults << side
                    + QStringLiteral("scored %1, its batters' lines %2, the other side's pitchers' %3")
                          .arg(mine)
                          .arg(n(4))
                          .arg(n(5));
        const char* const counted[] = {"hits", "walks", "strikeouts", "home runs"};
        // Columns 6 to 13 hold the pairs, own batting before the other side's pitching: k = 2,
        // strikeouts, reads columns 10 and 11.
        for (int k = 0; k < 4; ++k)
            if (n(6 + 2 * k) != n(7 + 2 * k))
                faults << side
                        + QStringLiteral("%1 %2 against %3 allowed")
                              .arg(QLatin1String(counted[k]))
                              .arg(n(6 + 2 * k))
                              .arg(n(7 + 2 * k));
        const bool won = mine > theirs;
        // The winner of a 5 to 3 game must show one start, one win, no loss and at most one save;
        // the loser one start, no win, one loss and no save.
        if (n(14) != 1 || n(15) != (won ? 1 : 0) || n(16) != (won ? 0 : 1) || n(17) > (won ? 1 : 0))
            faults << side
                    + QStringLiteral("%1 starts, %2 wins, %3 losses, %4 saves for a %5")
                          .arg(n(14))
                          .arg(n(15))
                          .arg(n(16))
                          .arg(n(17))
                          .arg(won ? QStringLiteral("win") : QStringLiteral("loss"));
    }
    // The players' season rows are their logs' sums once every game played has its logs; a moved
    // player's row of his totals for all his clubs has no logs of its own.
    const qint64 played = season.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Played <> 0")).toInt64();
    // Three games played need six rows. If one side's pitching is missing, both sides of that game
    // drop out and four remain; the sums would then differ for want of logs, so the season rows
    // are not compared.
    if (sidesLogged != 2 * played)
        return faults;
    // Each name in `counts` is used for the season table and for its log alike, so a column added
    // here must exist in both under the same name.
    const struct {
        const char* table;
        const char* log;
        const char* counts;
    } rows[] = {
        {"ZOLTBatters", "ZOLTBatterResultsLog", "AB, H, HR, BB, SO, R"},
        {"ZOLTPitchers", "ZOLTPitcherResultsLog", "IPOuts, W, L, SV, ER, OppHits, GS"},
    };
    for (const auto& row : rows) {
        const QStringList counts = QString::fromLatin1(row.counts).split(QStringLiteral(", "));
        QStringList differs;
        QStringList sums;
        QStringList shown;
        for (const QString& count : counts) {
            // A comparison with null is never true in SQL, so without COALESCE a player with a
            // season row but no logs would pass unseen. As it is, his missing sums count as 0.
            differs << QStringLiteral("COALESCE(p.%1, 0) <> COALESCE(l.%1, 0)").arg(count);
            sums << QStringLiteral("SUM(%1) AS %1").arg(count);
            // Builds the text of the report, season row first: "H 12/11" means 12 hits in the row
            // and 11 in the logs.
            shown << QStringLiteral("'%1 ' || COALESCE(p.%1, 0) || '/' || COALESCE(l.%1, 0)").arg(count);
        }
        // The LEFT JOIN keeps players who have no logs. The condition CombinedPlayerID <> 0 also
        // drops nulls from the inner list; a single null there would make NOT IN true for nobody
        // and hide the mismatches.
        Recordset mismatched = season.openRecordset(
            QStringLiteral(
                "SELECT p.playerID, %5 FROM %1 p LEFT JOIN (SELECT PlayerID, %3 FROM %2 WHERE "
                "COALESCE(TourneyGame, 0) = 0 GROUP BY PlayerID) l ON l.PlayerID = p.playerID WHERE (%4) AND "
                "p.playerID NOT IN (SELECT CombinedPlayerID FROM %1 WHERE CombinedPlayerID <> 0)")
                .arg(QLatin1String(row.table), QLatin1String(row.log), sums.join(QStringLiteral(", ")),
                    differs.join(QStringLiteral(" OR ")), shown.join(QStringLiteral(" || ', ' || "))));
        for (; !mismatched.eof(); mismatched.moveNext())
            faults << QStringLiteral("%1 %2: the season row against the sum of the logs: %3")
                          .arg(QLatin1String(row.table))
                          .arg(mismatched.field(0).toInt64())
                          .arg(mismatched.field(1).toText());
    }
    return faults;
}
