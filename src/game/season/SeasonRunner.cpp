// The play-to run, one game per call.
#include "game/season/SeasonRunner.h"

#include "data/RestInjuryReduction.h"
#include "data/ScheduleDates.h"
#include "data/StatsReset.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "data/schema/RowJournal.h"
#include "game/data/GameRosters.h"
#include "game/engine/GameEngine.h"
#include "game/gameover/GameOverRunner.h"
#include "game/play/PlayResolution.h"
#include "game/posting/PostingDriver.h"
#include "game/pregame/GameStart.h"
#include "game/pregame/ReadinessChecks.h"
#include "game/pregame/ScheduleList.h"
#include "game/setup/GameScreenLoad.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupMessages.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/FlushToDisk.h"
#include "platform/sys/FailureText.h"
#include "program/Program.h"

#include <QDir>

#include <ctime>
#include <utility>

namespace {

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

Prompt promptOf(const PreGameRefusal& refusal)
{
    return refusalPrompt(QStringLiteral("PlayTo"), refusal.text, refusal.title);
}

const QString NoBallparkText = QStringLiteral("Home Team does not have a ballpark defined.\n"
                                              "Go to Organize Teams and choose ballpark for Home Team.");

// Each game of a run plays the same as when it is replayed alone from its seed, whatever was
// played before it in the same process.
GameSeams seamsFor(const SeasonRunOptions& options, std::uint64_t seed)
{
    return options.seams ? options.seams(seed) : GameSeams::headless(seed);
}

// The batter rows whose statistics the game's posting wrote, as it wrote them (an injury written
// alone leaves the figures as they stand).
std::vector<LeaderBoard::WrittenRow> writtenBatterFigures(const Program& program)
{
    std::vector<LeaderBoard::WrittenRow> written;
    for (Side s : BothSides) {
        const GameSide& side = program.game.side(s);
        for (const WrittenPlayerRow& row : program.gameOver.side(s).WrittenBatterRows) {
            if (!row.statistics)
                continue;
            const BatterRecord& b = side.Batters[row.index];
            written.push_back({side.Team.teamID, b.playerID, b.Avg, b.SLG, b.AB, b.BB, b.HBP, b.HR});
        }
    }
    return written;
}

// What a run that stops at its result files tells: every file not written, and what became of its
// game. A game posted with a batch that then fails to commit is not posted after all; the batch's
// failure says so.
Prompt filesNotWrittenPrompt(const QString& which, const QStringList& files, const QString& posting)
{
    const QString what = files.size() == 1 ? QStringLiteral("A result file of %1").arg(which)
                                           : QStringLiteral("%1 result files of %2").arg(files.size()).arg(which);
    QString text = QStringLiteral("%1 could not be written, and the run stopped there:\n%2")
                       .arg(what, files.join(QLatin1Char('\n')));
    if (!posting.isEmpty())
        text += QLatin1Char('\n') + posting;
    return refusalPrompt(QStringLiteral("ResultFileNotWritten"), text, QStringLiteral("Game Results"));
}

// The failure told with what the run lost or kept; a failure that names its file and what to do
// is still shown so, in the play-to window's report as in the tool's.
DbError withRunText(const DbError& error, const QString& text)
{
    return error.namesItsPlace() ? DbError::naming(error.code(), text) : DbError(error.code(), text);
}

} // namespace

SeasonRunner::SeasonRunner(Program& program, SeasonRunOptions options)
    : program_(program)
    , options_(std::move(options))
    , rolesBefore_(program.game.Roles)
{
    program_.pregame.PlayToActive = true;
    program_.pregame.PlayToLastGameID = options_.lastGameID;
    program_.pregame.QuitQuickPlay = false;
    program_.pregame.ResumingSavedGame = false;
    memory_.setBeforeReadingPlayers([this](const QString& teamID) { writeHeldRows(teamID); });
    // Only the score-sheet result file reads the grids after a game: no window shows them here and
    // a run saves no game.
    ScoreSheet& sheet = program_.game.scoreSheet;
    sheet.kept = options_.finish.SaveScoreSheet;
    if (!sheet.kept)
        sheet.reset();
    program_.game.activeChart.shown = false;
}

SeasonRunner::~SeasonRunner()
{
    if (ended())
        return;
    try {
        endRun(RunEnd::StopRequested);
    } catch (const std::exception&) {
        // The lists are read again when the window next needs them.
    }
}

void SeasonRunner::requestStop()
{
    program_.pregame.QuitQuickPlay = true;
}

std::optional<PlayedGame> SeasonRunner::endRun(RunEnd why, std::optional<Prompt> message)
{
    if (ended())
        return std::nullopt;
    end_ = why;
    message_ = std::move(message);
    const auto restoreProgram = [this] {
        program_.game.scoreSheet.kept = true;
        program_.game.activeChart.shown = true;
        program_.game.Roles = rolesBefore_;
        program_.pregame.PlayToActive = false;
        program_.pregame.PlayToGameIdx = 0;
    };
    // What ended the run is told before what failed at its end (a full disk, most likely both).
    const auto withEndMessage = [this](const QString& failure) {
        return message_ && !message_->text.isEmpty() ? message_->text + QLatin1Char('\n') + failure : failure;
    };
    const std::optional<UnwrittenFiles> unwritten = std::exchange(filesNotWritten_, std::nullopt);
    try {
        commitBatch();
    } catch (const DbError& error) {
        restoreProgram();
        if (why == RunEnd::FilesNotWritten && unwritten && unwritten->postedToBatch)
            message_ = filesNotWrittenPrompt(unwritten->which, unwritten->files, QString());
        throw withRunText(error, withEndMessage(error.message()));
    } catch (...) {
        restoreProgram();
        throw;
    }
    try {
        writeHeldRows();
    } catch (const DbError& error) {
        restoreProgram();
        // The rows are in the season's journal, which its next opening writes.
        throw withRunText(error,
            withEndMessage(QStringLiteral("The games played are posted, but their players' season rows could not "
                                          "be written now; they are written when the season is next opened. %1")
                               .arg(error.message())));
    } catch (...) {
        restoreProgram();
        throw;
    }
    restoreProgram();
    // Outside tournament mode a followed list is already what the season holds.
    if (program_.rules.TourneyMode != 0)
        rereadLists();
    return std::nullopt;
}

void SeasonRunner::rereadLists()
{
    Database& season = *program_.season.SeasonDb;
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    program_.roster.TeamList = readAllTeams(season, tourneyMode ? -1 : 0);
    DiskGameFiles files;
    GetSchedData(program_.pregame, season, tourneyMode,
        SeasonFolder{program_.app.DataPath, program_.season.ActiveSeasonName}, files, options_.today);
}

// The rows still to be written written before the season is read: those of games posted on their
// own, and all the held ones when the club's (every club's for an empty teamID) are among them.
// Between batches the held rows are only in the journal, and are written in a transaction of
// their own.
void SeasonRunner::writeHeldRows(const QString& teamID)
{
    if (!batch_)
        WriteKeptPostingRows(program_);
    if (!(teamID.isEmpty() ? held_.changed() : held_.changed(teamID)))
        return;
    if (batch_) {
        WriteHeldRows(program_, held_);
        return;
    }
    Transaction written(*program_.season.SeasonDb);
    WriteHeldRows(program_, held_);
    written.commit();
}

void SeasonRunner::commitBatch()
{
    if (!batch_)
        return;
    // The batch's postings are gone with it: what the run kept of them no longer holds, and the
    // earlier batches' rows are written from the journal before anything reads them. Their games'
    // result files go too, so that none tells of a game the season does not hold; those that
    // cannot be removed are answered.
    const auto forgetBatch = [this] {
        batch_.reset();
        QStringList kept;
        for (const QString& path : std::exchange(batchFiles_, {}))
            if (!resultFiles_.remove(path))
                kept << QDir::toNativeSeparators(path);
        held_.clear();
        held_.logLines.clear();
        memory_.postingsLost();
        try {
            WriteJournalledRows(*program_.season.SeasonDb);
        } catch (const DbError&) {
            // They stay in the journal, for the season's next opening.
        }
        return kept;
    };
    // The commit names the batch's result files in the season, and a power cut after it must not
    // leave them empty: they reach the disk first, together, once a batch.
    if (!batchFiles_.isEmpty())
        (void)flushAllToDisk(batchFiles_); // one the system cannot flush is as written as any file
    try {
        JournalHeldRows(program_, held_);
        batch_->commit();
    } catch (const DbError& error) {
        const int lost = gamesInBatch_;
        postedInBatch_ = 0;
        const QStringList kept = forgetBatch();
        const QString lostText = lost == 1
            ? QStringLiteral("The last game played was not posted; it is played again at the next run.")
            : QStringLiteral("The last %1 games played were not posted; they are played again at the next run.")
                  .arg(lost);
        const QString them = lost == 1 ? QStringLiteral("it") : QStringLiteral("them");
        const QString before = postedCommitted_ == 0
            ? QStringLiteral("No game of this run was posted before %1.").arg(them)
            : postedCommitted_ == 1
            ? QStringLiteral("The game posted before %1 in this run stays posted.").arg(them)
            : QStringLiteral("The %1 games posted before %2 in this run stay posted.").arg(postedCommitted_).arg(them);
        QString text = QStringLiteral("%1 %2 %3").arg(lostText, before, error.message());
        if (!kept.isEmpty())
            text += QLatin1Char('\n') + resultFilesKeptText(kept);
        throw withRunText(error, text);
    } catch (...) {
        (void)forgetBatch();
        throw;
    }
    batch_.reset();
    batchFiles_.clear();
    gamesInBatch_ = 0;
    postedCommitted_ += std::exchange(postedInBatch_, 0);
}

void SeasonRunner::refreshListedGame(int k)
{
    Database& season = *program_.season.SeasonDb;
    const ScheduleListEntry& entry = program_.pregame.ScheduleList[size_t(k - 1)];
    rereadTeamRecords(season, program_.roster.TeamList, {entry.VisitorTeamIndex, entry.HomeTeamIndex});
    // A batch writes its team rows as it commits: until then the held ones are the records.
    for (TeamListEntry& listed : program_.roster.TeamList)
        if (const auto held = held_.teams.find(listed.TeamIdx); held != held_.teams.end()) {
            listed.W = qint16(held->second.W);
            listed.L = qint16(held->second.L);
        }
    DiskGameFiles files;
    RefreshListedGame(program_.pregame, season, size_t(k - 1),
        SeasonFolder{program_.app.DataPath, program_.season.ActiveSeasonName}, files);
}

void SeasonRunner::run(const std::function<void(const PlayedGame&)>& played)
{
    while (!ended())
        if (auto game = playNext(); game && played)
            played(*game);
}

std::optional<PlayedGame> SeasonRunner::playNext()
{
    if (ended())
        return std::nullopt;
    if (!journalWritten())
        return std::nullopt;
    PreGame& pregame = program_.pregame;
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    for (; k_ <= pregame.ListedGameCount(); ++k_) {
        const ScheduleListEntry& entry = pregame.ScheduleList[size_t(k_ - 1)];
        if (entry.Played || (tourneyMode && entry.GameNotNeeded)) {
            // The game the run was to end with was left unplayed by its series' end: the run
            // ends there, as it would have after playing it.
            if (!entry.Played && entry.GameID == options_.lastGameID)
                return endRun(RunEnd::LastGamePlayed);
            continue;
        }
        if (!pregame.PlayToActive)
            return endRun(RunEnd::StopRequested);
        if (passedOverDate_.isValid() && entry.GameDate > passedOverDate_)
            return endRun(RunEnd::HumanManagedDay);
        const double startStart = cpuMs();
        if (!startGame(k_)) {
            if (ended())
                return std::nullopt;
            continue; // passed over: a team a person always manages
        }
        const double startMs = cpuMs() - startStart;

        if (options_.postingBatch > 1 && !batch_)
            batch_ = std::make_unique<Transaction>(*program_.season.SeasonDb);
        PlayedGame played;
        played.listIndex = k_;
        played.GameID = pregame.CurrentGameID;
        played.seed = gameSeed(options_.runSeed, pregame.CurrentGameID);
        played.setUpMs = startMs;
        try {
            playGame(played);
        } catch (const std::exception& failure) {
            QString why = QStringLiteral("Game %1 (seed %2) stopped: %3")
                              .arg(played.GameID)
                              .arg(played.seed)
                              .arg(failureText(failure));
            // What the set-up would have told a person often says why (a manager's row it could
            // not read).
            QStringList told = played.notes;
            told.removeDuplicates();
            if (!told.isEmpty())
                why += QStringLiteral("\nBefore it, its set-up told: ") + told.join(QStringLiteral("; "));
            endRun(RunEnd::GameStopped, refusalPrompt(QStringLiteral("GameStopped"), why, ScheduledGameTitle));
            return played;
        }
        if (ended())
            return played;
        ++gamesPlayed_;
        if (played.posted)
            ++(batch_ ? postedInBatch_ : postedCommitted_);
        if (batch_ && ++gamesInBatch_ >= options_.postingBatch) {
            const double commitStart = cpuMs();
            commitBatch();
            played.finishMs += cpuMs() - commitStart;
        }
        afterGame(k_, played);
        ++k_;
        return played;
    }
    return endRun(RunEnd::EndOfList);
}

// A run builds on the player rows as the tables hold them: what the journal cannot write first
// ends it, before it reads or posts anything.
bool SeasonRunner::journalWritten()
{
    if (journalChecked_)
        return true;
    const UnwrittenJournal left = WritePostingJournal(program_);
    if (left.blocksPlay()) {
        endRun(RunEnd::JournalNotWritten,
            refusalPrompt(QLatin1String(JournalNotWritten), left.text(), QLatin1String(UnwrittenJournalTitle)));
        return false;
    }
    journalChecked_ = true;
    return true;
}

bool SeasonRunner::startGame(int k)
{
    PreGame& pregame = program_.pregame;
    GameState& game = program_.game;
    const ScheduleListEntry& entry = pregame.ScheduleList[size_t(k - 1)];
    pregame.CurrentGameID = entry.GameID;
    pregame.GameDate = entry.GameDate;
    pregame.GameDayNbr = std::int16_t(entry.GameDate.dayOfYear());
    game.Visitor.TeamIdx = entry.VisitorTeamIndex;
    game.Home.TeamIdx = entry.HomeTeamIndex;
    game.Visitor.LineupNbr = entry.VisitorLineupNbr;
    game.Home.LineupNbr = entry.HomeLineupNbr;
    if (program_.rules.TourneyMode != 0)
        pregame.Series = SeriesValues{entry.TourneyRound, entry.NbrOfRounds, entry.GamesNeededToWin, entry.SeriesNbr,
            entry.AdvanceToSeriesNbr, entry.AdvanceToSeriesNbrL, entry.LosersBracket};

    PreGameContext context{game, pregame, *program_.season.SeasonDb, program_.rules, rolesBefore_, &memory_};
    for (Side side : BothSides)
        if (auto failed = ReadTeam(context, side, PreGameWindow::Scheduled)) {
            stoppingSide_ = side;
            endRun(RunEnd::NotReady, promptOf(*failed));
            return false;
        }
    if (game.Visitor.Team.AlwaysHumanManaged || game.Home.Team.AlwaysHumanManaged) {
        passedOverDate_ = entry.GameDate;
        return false;
    }
    if (pregame.GameParkID == 0) {
        stoppingSide_ = Side::Home;
        endRun(RunEnd::NoBallpark, promptOf(PreGameRefusal{NoBallparkText, ScheduledGameTitle}));
        return false;
    }

    game.Roles = ManagerRoles::all(true);
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        if (SelectTeamByIndex(program_.roster, team.TeamIdx))
            team.TeamName = program_.roster.SelTeamName;
    }
    const bool useDH = pregame.UseDH;
    for (Side side : BothSides) {
        const GameSide& team = game.side(side);
        auto failed = CheckDepthCharts(side, team.Lineups, useDH);
        if (!failed)
            failed = CheckCompLineups(PreGameWindow::Scheduled, side, team.Lineups, useDH, team.LineupNbr);
        if (failed) {
            stoppingSide_ = side;
            endRun(RunEnd::NotReady, promptOf(*failed));
            return false;
        }
    }

    ClearGameLineups(game);
    ClearGameRosters(game);
    for (Side side : BothSides)
        game.side(side).UnrestedPitchersUsed = false;
    pregame.ExhibitionGame = false;
    game.InGameLineupChange = false;
    game.GameIsOver = false;
    pregame.PlayToGameIdx = std::int16_t(k);
    return true;
}

void SeasonRunner::playGame(PlayedGame& played)
{
    GameState& game = program_.game;
    const double setUpStart = cpuMs();
    GameSeams seams = seamsFor(options_, played.seed);
    Database& season = *program_.season.SeasonDb;
    const bool tourneyMode = program_.rules.TourneyMode != 0;
    const UnattendedSetup setup = SetupUnattendedLineups(
        program_, *seams.random,
        [&] {
            if (tourneyMode) {
                writeHeldRows();
                held_.clear();
                memory_.playersChanged();
                reduceRestAndInjuryDays(season, tourneyMode);
                return;
            }
            // The held rows and kept players are counted down with the season's tables: nothing
            // is written or read again for it, and the held rows are still written once, as the
            // batch commits. Games posted on their own have their rows written first.
            if (!batch_)
                WriteKeptPostingRows(program_);
            const RosterLoadRules rules = rosterLoadRules(program_);
            reduceRestAndInjuryDays(season, false, [&](ReducedTable table) {
                held_.daysReduced(table);
                memory_.daysReduced(table, rules);
            });
        },
        &memory_);
    played.notes << setup.status;
    if (!setup.ready) {
        endRun(RunEnd::SetupRefused, setup.refusal);
        return;
    }
    const GameScreenLoad load
        = LoadGameScreenData(program_, false, gamesPlayed_ > 0 ? PlayCharts::Keep : PlayCharts::Load, &memory_);
    if (load.refusal) {
        endRun(
            RunEnd::SetupRefused, refusalPrompt(QStringLiteral("GameData"), load.refusal->text, load.refusal->title));
        return;
    }
    for (const Prompt& notice : load.notices)
        played.notes << notice.text;
    if (!batch_ && options_.finish.SaveStats)
        ReadAheadPostingRows(program_);

    game.GameOverPending = false;
    game.Modes.QuickPlayStopReached = false;
    game.Modes.QuickPlayStopInning = 0;
    game.Modes.SpectatorMode = false;
    game.Modes.QuickPlayActive = true;
    game.play.PreviousPlayAvailable = false;
    GameEngine engine(program_, std::move(seams));
    registerPlayResolution(engine);
    const double playStart = cpuMs();
    played.setUpMs += playStart - setUpStart;
    engine.start();
    const double finishStart = cpuMs();
    played.playMs = finishStart - playStart;
    played.visitorRuns = game.Visitor.Runs;
    played.homeRuns = game.Home.Runs;
    if (!game.GameIsOver) {
        QString why = QStringLiteral("Game %1 (seed %2) stopped before its end.").arg(played.GameID).arg(played.seed);
        if (!game.GameCannotGoOn.isEmpty())
            why += QLatin1Char(' ') + game.GameCannotGoOn;
        endRun(RunEnd::GameStopped, refusalPrompt(QStringLiteral("GameStopped"), why, ScheduledGameTitle));
        return;
    }
    if (options_.proveGame)
        played.faults = options_.proveGame(game);
    const double postingStart = cpuMs();
    finishGame(played);
    played.finishMs = cpuMs() - postingStart;
}

void SeasonRunner::finishGame(PlayedGame& played)
{
    GameOverRunner runner(program_, resultFiles_, options_.today);
    runner.setHeldRows(batch_ ? &held_ : nullptr);
    const GameOverOutcome outcome = runner.finishUnattended(options_.finish);
    played.posted = outcome.posted();
    played.notes << outcome.problems;
    for (const QString& problem : outcome.problems)
        if (!outcome.filesNotWritten.contains(problem) && !resultNotes_.contains(problem))
            resultNotes_ << problem;
    if (outcome.posted() && batch_)
        batchFiles_ << outcome.filesWritten;
    if (!outcome.filesNotWritten.isEmpty()) {
        const GameState& game = program_.game;
        filesNotWritten_ = UnwrittenFiles{
            QStringLiteral("game %1 (%2 at %3, %4)")
                .arg(program_.pregame.CurrentGameID)
                .arg(game.Visitor.Team.teamID, game.Home.Team.teamID, scheduleDateText(program_.pregame.GameDate)),
            outcome.filesNotWritten,
            outcome.posted()
                ? QStringLiteral("The game is posted; its schedule row names only the result files that were written.")
                : outcome.reason.text,
            outcome.posted() && batch_ != nullptr};
    }
    if (outcome.posted()) {
        const GameState& game = program_.game;
        std::vector<std::int32_t> combined;
        std::vector<std::int32_t> combinedPitchers;
        for (Side side : BothSides) {
            const SidePosting& posting = program_.gameOver.side(side);
            for (const PostedBatterLine& line : posting.PostedBatterLines)
                if (line.CombinedPlayerID != 0)
                    combined.push_back(line.CombinedPlayerID);
            for (const PostedPitcherLine& line : posting.PostedPitcherLines)
                if (line.CombinedPlayerID != 0)
                    combinedPitchers.push_back(line.CombinedPlayerID);
        }
        // A tournament's games are posted into its own tables, not the season's rows kept.
        if (program_.rules.TourneyMode == 0) {
            const RosterLoadRules rules = rosterLoadRules(program_);
            for (Side s : BothSides) {
                const GameSide& side = game.side(s);
                const SidePosting& posting = program_.gameOver.side(s);
                memory_.keepTeamRecord(side.TeamIdx, side.Team.W, side.Team.L);
                memory_.keepPosted(side.Team.teamID, rules, side.Batters, posting.WrittenBatterRows, side.Pitchers,
                    posting.WrittenPitcherRows);
            }
            memory_.startsPlayed(game);
            combinedPitchers.insert(combinedPitchers.end(), combined.begin(), combined.end());
            memory_.combinedRowsWritten(combinedPitchers);
            memory_.posted(*program_.season.SeasonDb, writtenBatterFigures(program_), combined);
            return;
        }
        memory_.posted(*program_.season.SeasonDb, {game.Visitor.Team.teamID, game.Home.Team.teamID}, combined);
        return;
    }
    const bool unasked = outcome.reason.id == QLatin1String(StatsNotSaved);
    if (options_.endWhenNotPosted || !unasked)
        endRun(RunEnd::NotPosted, outcome.reason);
}

void SeasonRunner::afterGame(int k, const PlayedGame& played)
{
    PreGame& pregame = program_.pregame;
    const bool followList = options_.rereadLists && program_.rules.TourneyMode == 0;
    if (followList) {
        refreshListedGame(k);
    } else {
        ScheduleListEntry& entry = pregame.ScheduleList[size_t(k - 1)];
        entry.Played = true;
        if (!played.posted) {
            entry.VisitorScore = std::uint8_t(played.visitorRuns);
            entry.HomeScore = std::uint8_t(played.homeRuns);
        }
    }
    if (filesNotWritten_) {
        endRun(RunEnd::FilesNotWritten,
            filesNotWrittenPrompt(filesNotWritten_->which, filesNotWritten_->files, filesNotWritten_->posting));
        return;
    }
    const ScheduleListEntry& entry = pregame.ScheduleList[size_t(k - 1)];
    if (entry.GameID == options_.lastGameID) {
        endRun(RunEnd::LastGamePlayed);
        return;
    }
    if (pregame.QuitQuickPlay) {
        endRun(RunEnd::StopRequested);
        return;
    }
    if (options_.gameLimit > 0 && gamesPlayed_ >= options_.gameLimit) {
        endRun(RunEnd::GameLimit);
        return;
    }
    // A tournament's posting fills the later rounds' games and closes a decided series: a run
    // that keeps its own list reads it again all the same.
    if (!followList && (options_.rereadLists || program_.rules.TourneyMode != 0))
        rereadLists();
}
