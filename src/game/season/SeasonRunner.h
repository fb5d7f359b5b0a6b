// Play-to as logic: the unplayed games of the schedule list played one after another by the
// computer, each set up, played, posted and its result files written, without any window. A
// window or a tool drives it one game per call.
#pragma once

#include "game/posting/HeldRows.h"
#include "game/seams/GameFiles.h"
#include "game/seams/GameSeams.h"
#include "game/seams/Prompter.h"
#include "game/setup/RunMemory.h"
#include "state/game/GameOverState.h"
#include "state/game/ManagerRoles.h"
#include "state/game/Side.h"

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct GameState;
struct Program;
class Transaction;

// Why a run ended.
enum class RunEnd {
    Running,
    LastGamePlayed, // the game chosen as the last one was played
    StopRequested, // requestStop(): after the game under way
    GameLimit, // the number of games asked for was played
    EndOfList, // no unplayed game is left in the list
    HumanManagedDay, // a game of an always human-managed team was passed over and its day is done
    NoBallpark, // the home team of the next game has no ballpark
    NotReady, // a readiness check of the next game failed
    SetupRefused, // the unattended set-up refused a team
    GameStopped, // the game could not be played to its end
    NotPosted, // the game was not posted; it is not played again
    JournalNotWritten, // the season's journal holds rows it cannot write: no game was played
    FilesNotWritten, // a result file of the game just finished could not be written
};

struct SeasonRunOptions {
    std::int32_t lastGameID = 0; // the run ends after this game; 0 for no such game
    int gameLimit = 0; // the run ends after this many games; 0 for no limit
    std::uint64_t runSeed = 0; // each game's throws come from gameSeed(runSeed, GameID)
    GameOverOptions finish; // the game-over choices of every game (the game settings' by default)
    // A game not posted ends the run (the stored settings say not to post, or the posting failed).
    // When false, a game left unposted because nobody asked for posting counts as played in the
    // list and the run goes on; a refused or failed posting still ends it.
    bool endWhenNotPosted = true;
    // The schedule list and the team list follow each game, as the window shows them: the game's
    // own row and its two teams' records read again (the whole schedule and team list in
    // tournament mode, where a posting also fills later games). When false the run keeps its own list, marking the
    // games it plays, except in tournament mode, where the lists are read again after each game all the same.
    bool rereadLists = true;
    // Games posted in one transaction. A crash loses at most the games of the batch under way,
    // which stay unplayed in the season and are played again; a game is never posted in part.
    // 1: each game is in the season as soon as it is posted. Above 1 (outside tournament mode),
    // the clubs' player and fielding rows are held from one posting to the next: each commit puts
    // those still to be written into the season's journal of rows, and they are written into their
    // tables once, when the run ends or before the run reads them again. A run killed in between
    // leaves them to the season's next opening.
    int postingBatch = 1;
    // The seams of each game, from its seed; the quiet headless ones by default.
    std::function<GameSeams(std::uint64_t seed)> seams;
    QDate today = QDate::currentDate(); // for the schedule's saved-game marks
    // Proves each finished game before it is posted: what it answers goes to PlayedGame::faults
    // (FinishedGameFaults proves the box score and the decision).
    std::function<QStringList(const GameState&)> proveGame;
};

// One game of the run.
struct PlayedGame {
    int listIndex = 0; // k: the game's place in the schedule list, from 1
    std::int32_t GameID = 0;
    std::uint64_t seed = 0; // replays the game alone
    int visitorRuns = 0;
    int homeRuns = 0;
    bool posted = false;
    QStringList notes; // what the set-up would have told a person, files not written
    QStringList faults; // what options.proveGame found in the finished game
    // Processor time of the game's steps, in milliseconds.
    double setUpMs = 0;
    double playMs = 0;
    double finishMs = 0;
};

class SeasonRunner {
public:
    // Starts a run over pregame.ScheduleList (read by the caller): PlayToActive set, the stop
    // request cleared, the manager roles kept to be put back when the run ends.
    SeasonRunner(Program& program, SeasonRunOptions options);
    ~SeasonRunner();
    SeasonRunner(const SeasonRunner&) = delete;
    SeasonRunner& operator=(const SeasonRunner&) = delete;

    // Plays the next unplayed game of the list in list order and answers it; nothing when the run
    // has ended before a game could be played (endReason() and endMessage() say why). A game that
    // ends the run (the last one, a stop request, a game not posted, a result file of it that
    // could not be written) is still answered, and ended() is then true. Each game: its teams
    // read, both sides given to the computer, the readiness checks, the unattended set-up, the
    // game played to its end, the unattended finish. Before the first game the rows postings left
    // in the season's journal are written (WritePostingJournal): a journal that holds what it
    // cannot write ends the run at once (JournalNotWritten, its message naming the season's file
    // and each club's entry). A result file that cannot be written ends the run after its game
    // (FilesNotWritten, its message naming the file, why, and whether the game is posted: it is,
    // whole, when posting was asked for, its schedule row naming only the files written).
    std::optional<PlayedGame> playNext();

    // Plays until the run ends, telling `played` after each game.
    void run(const std::function<void(const PlayedGame&)>& played = {});

    // "Quit QuickPlay": the game under way finishes; no further game starts.
    void requestStop();

    bool ended() const { return end_ != RunEnd::Running; }
    RunEnd endReason() const { return end_; }
    // The message that goes with the end: the refusal, the failed check, the posting's failure.
    const std::optional<Prompt>& endMessage() const { return message_; }
    // The side of the game in pregame.CurrentGameID that kept it from starting: the one that failed
    // its readiness check (NotReady) or the home side without a ballpark (NoBallpark).
    std::optional<Side> stoppingSide() const { return stoppingSide_; }
    int gamesPlayed() const { return gamesPlayed_; }
    // What the games' finishes told besides result files not written (a team logo that could not
    // be copied beside the result files), each line once, in the order first told.
    const QStringList& resultNotes() const { return resultNotes_; }

private:
    std::optional<PlayedGame> endRun(RunEnd why, std::optional<Prompt> message = std::nullopt);
    [[nodiscard]] bool startGame(int k);
    void playGame(PlayedGame& played);
    void finishGame(PlayedGame& played);
    void afterGame(int k, const PlayedGame& played);
    [[nodiscard]] bool journalWritten();
    void rereadLists();
    void refreshListedGame(int k);
    void commitBatch();
    void writeHeldRows(const QString& teamID = QString());

    Program& program_;
    SeasonRunOptions options_;
    int k_ = 1; // next position in the list
    int gamesPlayed_ = 0;
    QDate passedOverDate_; // the day of a game passed over for a human-managed team
    RunEnd end_ = RunEnd::Running;
    std::optional<Prompt> message_;
    QStringList resultNotes_;
    std::optional<Side> stoppingSide_;
    ManagerRoles rolesBefore_; // put back when the run ends
    RunMemory memory_; // what the games read of the season, kept from one game to the next
    std::unique_ptr<Transaction> batch_; // the postings not yet committed
    HeldRows held_; // the run's rows, read once, journalled at each commit and written at its end
    DiskGameFiles resultFiles_; // remembers the results folder and the logo copies for the run
    int gamesInBatch_ = 0;
    QStringList batchFiles_; // the result files of the games posted into the batch under way
    int postedInBatch_ = 0; // games of the batch under way that were posted into it
    int postedCommitted_ = 0; // games of this run posted and in the season
    bool journalChecked_ = false;
    // The result files a game could not write; they end the run once its game is counted.
    struct UnwrittenFiles {
        QString which; // the game
        QStringList files; // "<path>: <why>" of each
        QString posting; // what became of the game
        bool postedToBatch = false; // posted with a batch still to be committed
    };
    std::optional<UnwrittenFiles> filesNotWritten_;
};
