// The end of a finished game as logic: the result files named, the game posted, the files
// written, and, when a person finishes it, the saved file of a resumed game deleted and the
// manager roles put back. The game-over window and the season runner both call it.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/GameOverState.h"

#include <QDate>
#include <QStringList>

#include <optional>

class GameFiles;
struct HeldRows;
struct Program;
struct ResultFilesOutcome;
struct ResultNames;
enum class ResultFormat;

struct [[nodiscard]] GameOverOutcome {
    enum class Status { Posted, NotPosted };
    Status status = Status::NotPosted;
    // Why the game was not posted: the posting's own refusal or failure, or that nobody asked for
    // it ("StatsNotSaved") or that the game is not posted at all ("ExhibitionNotPosted").
    Prompt reason;
    // The steps after the posting ran. False only when a posting asked for was refused or failed:
    // then nothing after it ran (no file written, the roles and a saved file as they were), so
    // the game can be finished again.
    bool completed = false;
    QStringList problems; // result files that could not be named or written, one line each
    // Of those, the result files asked for that could not be named or written, "<path>: <why>",
    // in the order they were tried.
    QStringList filesNotWritten;
    QStringList filesWritten; // the path of each result file written

    bool posted() const { return status == Status::Posted; }
};

// What a person is told of a finished game's problems: every result file not written, in one
// message, with whether the game itself was posted; then the other problems, one line each. Empty
// when there were none.
QString gameOverProblemsText(const GameOverOutcome& outcome);

// The ids of the reasons a game is not posted though nothing failed.
inline constexpr const char* StatsNotSaved = "StatsNotSaved";
inline constexpr const char* ExhibitionNotPosted = "ExhibitionNotPosted";
inline constexpr const char* ResumedGameNotPosted = "ResumedGameNotPosted";

// The choices the game-over window starts with: the score sheet, box score and statistics from
// the game settings ("Save Stats" off for an exhibition game and on the internet guest), the
// format from the settings' letter, condensed and logos as last chosen, the report colours from
// the settings.
GameOverOptions GameOverDefaults(const Program& program);

class GameOverRunner {
public:
    // `today` dates an exhibition game's files.
    GameOverRunner(Program& program, GameFiles& files, QDate today = QDate::currentDate());

    // Who is asked whether a resumed game whose box score does not add up is posted all the same;
    // without one, such a game is not posted.
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }
    // An unattended run's batch: the posting reads and holds the clubs' rows there (PostGameStats).
    void setHeldRows(HeldRows* held) { held_ = held; }

    // The game-over window's Finished: sets program.gameOver.Options and the playing time, then
    // the result files are named (a workbook, HTML or text when a file is asked for), the logos
    // copied into the season's results folder (not for text), the game posted when "Save Stats"
    // is asked for and it is no exhibition, the files written and, for a posted game, the names of
    // those written kept in its schedule row (the posting names none, so a stop before the files
    // leaves a row that names no file), GameIsOver cleared; then a resumed game's saved file is
    // deleted and the six roles are put back from SavedRoles. A resumed game (its saved file may
    // have been damaged) whose finished box score does not add up is posted only when the
    // prompter's person says so: otherwise nothing runs ("ResumedGameNotPosted", not completed),
    // and the game can be finished again, posted or not. A posting refused for the journal's damaged
    // entries (JournalNotWritten) is tried again once the prompter's person has discarded them.
    GameOverOutcome finish(const GameOverOptions& options);

    // The same saving steps with nobody there, for play-to: no saved file is deleted and the
    // roles stay with the computer, since the run goes on with its next game.
    GameOverOutcome finishUnattended(const GameOverOptions& options);

private:
    GameOverOutcome saveResults(const GameOverOptions& options);
    // The refusal when the game is a resumed one whose box score does not prove and nobody says to
    // post it all the same.
    [[nodiscard]] std::optional<Prompt> unprovenResumedGame();
    // Asked when the posting was refused for the journal's damaged entries: whether the prompter's
    // person discards them, told what that costs. True once they are gone and nothing else is left.
    [[nodiscard]] bool damagedJournalDiscarded();
    // Names the files written in the posted game's schedule row; a failure is one of the problems.
    void recordWrittenFiles(
        const ResultNames& names, ResultFormat format, const ResultFilesOutcome& written, GameOverOutcome& outcome);

    Program& program_;
    GameFiles& files_;
    QDate today_;
    Prompter* prompter_ = nullptr;
    HeldRows* held_ = nullptr;
};
