// The saving steps of a finished game.
#include "game/gameover/GameOverRunner.h"

#include "game/ResultNames.h"
#include "game/gameover/GameTime.h"
#include "game/gameover/ResumedGameFile.h"
#include "game/posting/PostingDriver.h"
#include "game/writers/ResultGame.h"
#include "game/writers/ResultWriters.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

GameOverOptions GameOverDefaults(const Program& program)
{
    const GameSettings& settings = program.settings;
    GameOverOptions options;
    options.SaveScoreSheet = settings.SaveScoreSheet != 0 ? -1 : 0;
    options.SaveBoxScore = settings.SaveBoxScore != 0 ? -1 : 0;
    const bool statsHidden = program.pregame.ExhibitionGame != 0 || program.app.InternetGuest != 0;
    options.SaveStats = !statsHidden && settings.SaveStats != 0 ? -1 : 0;
    options.CondensedBoxScore = program.screens.CondensedBoxScore != 0 ? -1 : 0;
    options.UseReportColors = settings.UseReportColors != 0 ? -1 : 0;
    options.IncludeLogosResults = program.screens.IncludeLogosResults == 1 ? 1 : 0;
    options.Format = settings.ResultsFormat;
    return options;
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
    if (!outcome.completed)
        return outcome;
    if (!DeleteResumedGameFile(program_, files_))
        outcome.problems << QStringLiteral("The saved game file could not be deleted.");
    program_.game.Roles = program_.game.SavedRoles;
    return outcome;
}

GameOverOutcome GameOverRunner::finishUnattended(const GameOverOptions& options)
{
    return saveResults(options);
}

GameOverOutcome GameOverRunner::saveResults(const GameOverOptions& options)
{
    GameOver& gameOver = program_.gameOver;
    gameOver.Options = options;
    const PlayTime time = SplitGameTime(program_.game.GameTimeSeconds);
    gameOver.PlayTimeHours = std::int16_t(time.hours);
    gameOver.PlayTimeMinutes = std::int16_t(time.minutes);
    gameOver.PlayTimeSeconds = std::int16_t(time.seconds);

    GameOverOutcome outcome;
    const std::optional<ResultFormat> format = resultFormatOf(options.Format);
    const bool scoreSheet = options.SaveScoreSheet != 0;
    const bool boxScore = options.SaveBoxScore != 0;
    const bool someOutput = format && (scoreSheet || boxScore);

    NamedResults named;
    if (someOutput) {
        named = NameResultFiles(program_, *format, scoreSheet, boxScore, options.IncludeLogosResults == 1);
        if (!named.failure.isEmpty())
            outcome.problems << named.failure;
    }
    ResultLogos logos = named.logos;
    if (format && *format != ResultFormat::Text && options.IncludeLogosResults == 1) {
        const QString folder = joinPath(
            program_.app.DataPath, QStringLiteral("\\DATA08\\%1\\Game Results").arg(program_.season.ActiveSeasonName));
        logos = CopyResultLogos(folder, program_.game.Visitor.Team.LogoPath, program_.game.Home.Team.LogoPath);
    }

    const bool exhibition = program_.pregame.ExhibitionGame != 0;
    if (options.SaveStats != 0 && !exhibition && program_.app.InternetGuest == 0) {
        const ResultNames& names = named.names;
        const ResultFileNames stored = resultFileNames(scoreSheet, boxScore, format == ResultFormat::Excel,
            names.ExcelResultsFile, names.ScoreSheetResultsFile, names.BoxScoreResultsFile);
        const PostingOutcome posting = PostGameStats(program_, stored);
        if (!posting.posted()) {
            outcome.reason = posting.reason;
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

    if (someOutput && named.failure.isEmpty()) {
        const ResultGame result = resultGameOf(program_, logos, today_);
        const ResultFilesOutcome written = WriteResultFiles(result, named.names, *format, scoreSheet, boxScore, files_);
        outcome.problems << written.notWritten;
    }
    program_.game.GameIsOver = 0;
    outcome.completed = true;
    return outcome;
}
