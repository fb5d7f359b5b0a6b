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
#include "program/Program.h"

#include <memory>
#include <optional>

namespace {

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
    run.finish.SaveStats = true;
    run.rereadLists = false;
    run.proveGame = [&options](const GameState& game) {
        if (options.finished)
            options.finished(game);
        return EndOfGameFaults(game);
    };
    QStringList violations, asked;
    run.seams = [&](std::uint64_t seed) {
        const std::int32_t gameId = program.pregame.CurrentGameID;
        const bool traced = gameId == options.tracedGameID && options.trace;
        program.game.pbp.NarrateUnattended = traced;
        return CheckedGameSeams(program.game, seed, violations, asked,
            QStringLiteral("seed %1 game %2").arg(options.runSeed).arg(gameId),
            traced ? options.trace : std::function<void(const QString&)>());
    };

    auto kept = std::make_unique<SeasonRunner>(program, run);
    SeasonRunner& runner = *kept;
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
        if (const std::optional<PlayedGame> played = runner.playNext())
            tell(*played);
        if (options.killedAfter > 0 && result.games == options.killedAfter) {
            (void)kept.release(); // never ended: nothing of it runs again
            program.season.SeasonDb.reset();
            return result;
        }
    }
    if (runFailed(runner.endReason())) {
        if (runner.endReason() != RunEnd::GameStopped) // a stopped game was counted with the game
            ++result.gamesStopped;
        result.endMessage = runner.endMessage() ? runner.endMessage()->text : QStringLiteral("the run failed");
    }
    result.bookFaults = SeasonBookFaults(season, result.posted);
    return result;
}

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
    for (int k = 0; k < 8; ++k)
        if (total(2 + 2 * k) != total(3 + 2 * k))
            faults << QStringLiteral("teams' %1 %2 against %3 allowed")
                          .arg(QLatin1String(pairs[k]))
                          .arg(total(2 + 2 * k))
                          .arg(total(3 + 2 * k));
    const qint64 scheduled
        = season
              .scalar(
                  QStringLiteral("SELECT COALESCE(SUM(VisitorScore + HomeScore), 0) FROM Schedule WHERE Played <> 0"))
              .toInt64();
    if (scheduled != total(2))
        faults << QStringLiteral("schedule's runs %1 against the teams' %2").arg(scheduled).arg(total(2));
    return faults;
}
