// The saving steps of a finished game.
#include "game/gameover/GameOverRunner.h"

#include "game/gameover/GameTime.h"
#include "game/gameover/ResultFileRecord.h"
#include "game/gameover/ResumedGameFile.h"
#include "game/posting/PostingDriver.h"
#include "game/record/BoxScoreProof.h"
#include "game/save/SavedGame.h"
#include "game/writers/ResultGame.h"
#include "game/writers/ResultNames.h"
#include "game/writers/ResultWriters.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteAheadLog.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <QDir>

// Ends a finished game in a fixed order: the result files are named, the game is posted, the files
// are written, and the schedule row then takes the names of those written. finish and
// finishUnattended both go through saveResults; finish alone adds the saved file's deletion and
// the return of the roles. A refused or failed posting returns early with completed still false
// and GameIsOver still set, so the same game can be finished again. Questions go through
// prompter_, and having no prompter counts as a no.
GameOverOptions GameOverDefaults(const Program& program)
{
    const GameSettings& settings = program.settings;
    GameOverOptions options;
    options.SaveScoreSheet = settings.SaveScoreSheet != 0;
    options.SaveBoxScore = settings.SaveBoxScore != 0;
    // An exhibition game or the internet guest starts with Save Stats off whatever the setting
    // says. saveResults tests the same two conditions again, so ticking the option later still
    // posts nothing.
    const bool statsHidden = program.pregame.ExhibitionGame || program.app.InternetGuest;
    options.SaveStats = !statsHidden && settings.SaveStats != 0;
    options.CondensedBoxScore = program.screens.CondensedBoxScore != 0;
    options.UseReportColors = settings.UseReportColors != 0;
    options.IncludeLogosResults = program.screens.IncludeLogosResults == 1;
    options.Format = settings.ResultsFormat;
    return options;
}

QString gameOverProblemsText(const GameOverOutcome& outcome)
{
    QStringList lines;
    const QStringList& files = outcome.filesNotWritten;
    if (!files.isEmpty()) {
        lines << (files.size() == 1
                ? QStringLiteral("A result file of the game could not be written:")
                : QStringLiteral("%1 result files of the game could not be written:").arg(files.size()));
        lines << files;
        if (outcome.posted())
            lines << QStringLiteral("The game itself is posted, and nothing of it is lost; its schedule row names only "
                                    "the result files that were written.");
    }
    // saveResults puts each unwritten file in both lists with the same text, so one copy is taken
    // out here for each file and no file is told twice. What remains is, for instance, a logo not
    // copied or a saved file not deleted.
    QStringList others = outcome.problems;
    for (const QString& file : files)
        others.removeOne(file);
    lines << others;
    return lines.join(QLatin1Char('\n'));
}

GameOverRunner::GameOverRunner(Program& program, GameFiles& files, QDate today)
    : program_(program)
    , files_(files)
    , today_(today)
{
}

GameOverOutcome GameOverRunner::finish(const GameOverOptions& options)
{
    GameOverOutcome outcome = saveResults(options);
    // The saved file and the roles must stay as they are here, because the game is still to be
    // finished again.
    if (!outcome.completed)
        return outcome;
    // A failed deletion only adds a problem line; the outcome keeps its completed and posted
    // state.
    if (const FileRemoval removal = DeleteResumedGameFile(program_, files_); !removal)
        outcome.problems << QStringLiteral("The saved game file %1 could not be deleted (%2).")
                                .arg(QDir::toNativeSeparators(SavedGamePath(program_)), removal.why);
    program_.game.Roles = program_.game.SavedRoles;
    return outcome;
}

GameOverOutcome GameOverRunner::finishUnattended(const GameOverOptions& options)
{
    return saveResults(options);
}

std::optional<Prompt> GameOverRunner::unprovenResumedGame()
{
    // Only a resumed game is put to the proof; any other goes on to the posting unchecked.
    if (!program_.pregame.ResumingSavedGame)
        return std::nullopt;
    const QStringList faults = FinishedGameFaults(program_.game);
    if (faults.isEmpty())
        return std::nullopt;
    constexpr qsizetype FaultsShown = 5;
    // At most five faults are listed, so seven give five lines and "... and 2 more".
    QString list = faults.mid(0, FaultsShown).join(QLatin1Char('\n'));
    if (faults.size() > FaultsShown)
        list += QStringLiteral("\n... and %1 more").arg(faults.size() - FaultsShown);
    const QString title = QStringLiteral("Save Game Stats");
    const Prompt question{QStringLiteral("ResumedGameUnproven"),
        QStringLiteral("This game was resumed from a saved file, and its box score does not add up:\n%1\n\n"
                       "The saved file may have been damaged. Post the game's statistics all the same?")
            .arg(list),
        title, PromptButtons::YesNo, PromptTone::GameWarning};
    // An empty answer means the posting may go on. Without a prompter, or with any answer but Yes,
    // the refusal below is returned.
    if (prompter_ && prompter_->ask(question) == PromptAnswer::Yes)
        return std::nullopt;
    return Prompt{QLatin1String(ResumedGameNotPosted),
        QStringLiteral("The game was not posted, and nothing else was saved. Finish it again to post it all "
                       "the same, or without Save Stats to keep only its result files."),
        title, PromptButtons::OK, PromptTone::Refusal};
}

bool GameOverRunner::damagedJournalDiscarded()
{
    if (!prompter_)
        return false;
    // The journal is written once more first, so the question rests on what is still left now
    // rather than on the posting's earlier refusal.
    const UnwrittenJournal left = WritePostingJournal(program_);
    if (!left.discardable())
        return false;
    const Prompt question{QLatin1String(JournalNotWritten), left.discardQuestion(),
        QLatin1String(UnwrittenJournalTitle), PromptButtons::YesNo, PromptTone::Refusal};
    if (prompter_->ask(question) != PromptAnswer::Yes)
        return false;
    // Agreeing is not enough: whatever still blocks play after the discard makes this false, and
    // the caller then keeps the first refusal.
    return !DiscardDamagedJournalEntries(*program_.season.SeasonDb, left).blocksPlay();
}

GameOverOutcome GameOverRunner::saveResults(const GameOverOptions& options)
{
    GameOver& gameOver = program_.gameOver;
    // The options and the playing time are stored before anything can refuse, so a game that is
    // not posted has them set too.
    gameOver.Options = options;
    const PlayTime time = SplitGameTime(program_.game.GameTimeSeconds);
    gameOver.PlayTimeHours = std::int16_t(time.hours);
    gameOver.PlayTimeMinutes = std::int16_t(time.minutes);
    gameOver.PlayTimeSeconds = std::int16_t(time.seconds);

    GameOverOutcome outcome;
    const bool exhibition = program_.pregame.ExhibitionGame;
    const bool posting = options.SaveStats && !exhibition && !program_.app.InternetGuest;
    // Asked before any file is named or logo copied, so a refusal leaves nothing behind. With Save
    // Stats off the question is skipped and the game can still have its result files.
    if (posting)
        if (auto refusal = unprovenResumedGame()) {
            outcome.reason = std::move(*refusal);
            return outcome;
        }

    // Without a format no result file is named or written, but the posting goes on all the same.
    const std::optional<ResultFormat> format = resultFormatOf(options.Format);
    const bool scoreSheet = options.SaveScoreSheet;
    const bool boxScore = options.SaveBoxScore;
    const bool someOutput = format && (scoreSheet || boxScore);

    NamedResults named;
    if (someOutput) {
        named = NameResultFiles(program_, files_, *format, scoreSheet, boxScore, options.IncludeLogosResults);
        // A naming failure does not stop the posting; it only keeps the writing step further down
        // from running. It goes in both lists, as gameOverProblemsText expects.
        if (!named.failure.isEmpty()) {
            outcome.problems << named.failure;
            outcome.filesNotWritten << named.failure;
        }
    }
    ResultLogos logos = named.logos;
    // For text files, or with logos not wanted, the logos from the naming step stand. The copy
    // comes before the posting, so a posting that then fails does not undo it.
    if (format && *format != ResultFormat::Text && options.IncludeLogosResults) {
        const QString folder = joinPath(
            program_.app.DataPath, QStringLiteral("\\DATA08\\%1\\Game Results").arg(program_.season.ActiveSeasonName));
        logos = CopyResultLogos(files_, folder, program_.game.Visitor.Team.LogoPath, program_.game.Home.Team.LogoPath);
    }

    if (posting) {
        // The schedule row names the result files only once they are written (below): a stop in
        // between leaves a posted game that names no file, never one naming files not there.
        PostingOutcome posted = PostGameStats(program_, {}, held_);
        // Only the journal's refusal earns a second try, and only one; if that fails too, its
        // reason is the one reported.
        if (!posted.posted() && posted.reason.id == QLatin1String(JournalNotWritten) && damagedJournalDiscarded())
            posted = PostGameStats(program_, {}, held_);
        // Returning here skips the writing of the files and leaves status at NotPosted.
        if (!posted.posted()) {
            outcome.reason = posted.reason;
            return outcome;
        }
        outcome.status = GameOverOutcome::Status::Posted;
    } else if (exhibition) {
        outcome.reason = Prompt{QLatin1String(ExhibitionNotPosted),
            QStringLiteral("An exhibition game is not posted to the season statistics."), {}};
    } else {
        outcome.reason = Prompt{
            QLatin1String(StatsNotSaved), QStringLiteral("The game was not posted: Save Stats was not chosen."), {}};
    }

    // Being posted is no condition here: an exhibition game, or one finished without Save Stats,
    // gets its files as well.
    if (someOutput && named.failure.isEmpty()) {
        // A tournament game's box scores carry its series' standing as the posting left it.
        const QString series = program_.rules.TourneyMode != 0 ? program_.pregame.SeriesStatusText : QString();
        const ResultGame result = resultGameOf(program_, logos, today_, series);
        const ResultFilesOutcome written = WriteResultFiles(result, named.names, *format, scoreSheet, boxScore, files_);
        // Logos not copied go in the problems alone, so they are not counted among the result
        // files that could not be written.
        outcome.problems << written.notWritten << logos.notCopied;
        outcome.filesNotWritten << written.notWritten;
        outcome.filesWritten = written.written;
        if (outcome.posted())
            recordWrittenFiles(named.names, *format, written, outcome);
    }
    // Reached even when some files could not be written: those are reported as problems, and the
    // game still counts as finished.
    program_.game.GameIsOver = false;
    outcome.completed = true;
    return outcome;
}

void GameOverRunner::recordWrittenFiles(
    const ResultNames& names, ResultFormat format, const ResultFilesOutcome& written, GameOverOutcome& outcome)
{
    // Gives the path back only if that very string is in the written list, otherwise an empty one.
    // If the box score failed and the score sheet did not, boxScore is empty and scoreSheet keeps
    // its path.
    const auto ifWritten
        = [&](const QString& path) { return !path.isEmpty() && written.written.contains(path) ? path : QString(); };
    const QString excel = ifWritten(names.ExcelResultsFile);
    const QString scoreSheet = ifWritten(names.ScoreSheetResultsFile);
    const QString boxScore = ifWritten(names.BoxScoreResultsFile);
    // The workbook holds either box; its name alone says it was written.
    const ResultFileNames stored = resultFileNames(!scoreSheet.isEmpty() || !excel.isEmpty(), !boxScore.isEmpty(),
        format == ResultFormat::Excel, excel, scoreSheet, boxScore);
    try {
        // The posting's own commit has waited for the disk; this one need not: lost with the
        // machine, it leaves a posted game that names no file, as a stop before it would. The
        // names are none of the rows the posting kept for the next.
        WriteKeepingPostingRows(program_, [&](Database& season) {
            // The guard must outlive the update below, so it is a named local that lasts until the
            // lambda returns.
            const UnwaitedCommits unwaited(season);
            RecordResultFileNames(season, program_.rules.TourneyMode != 0, program_.pregame.CurrentGameID, stored);
        });
    } catch (const DbError& error) {
        // The posting is already committed by now, so the error becomes a problem line and the
        // outcome stays posted.
        outcome.problems << QStringLiteral("The game was posted, but the names of its result files could not be "
                                           "kept with it: %1")
                                .arg(error.message());
    }
}
