// Saving the game in progress to its saved-game file and resuming it: the file's writer and
// reader, and the commands the game screen and the pre-game windows call.
//
// The file is version 3: a first line "TPB-SAVE,3", the 27 records of the original layout (with
// extra trailing items on the player, lineup, fielding and pitcher lines), name=value lines for
// the rest of the game's state and the position of its random stream, and last the end record
// that proves the file whole (SavedGameSeal.h). Version 2 is the same without the end record; a
// file without the first line is read as version 1, the original layout.
#pragma once

#include "game/seams/GameFiles.h"
#include "game/seams/GameRandom.h"
#include "state/game/GameState.h"
#include "state/gamedata/BallparkData.h"
#include "state/gamedata/YearEffectData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

struct GameSeams;
struct Program;

inline constexpr int SavedGameVersion = 3;
inline constexpr QLatin1StringView SavedGameFirstLine{"TPB-SAVE,3"};
// The most players, lineups or box-score lines of one side the file holds.
inline constexpr int SavedGameMaxCount = 32767;

// One score-sheet grid as the file holds it: its size and its texts, row by row.
struct SavedScoreGrid {
    int rows = 0;
    int cols = 0;
    std::vector<QString> cells;
};

// One cell of the chart in force as the file holds it.
struct SavedChartCell {
    QString text;
    std::optional<std::uint32_t> back, fore;
    int align = -1; // GridAlign; -1 left as the grid has it
};

// The chart in force when the game was saved: a resumed game goes on with it instead of putting
// its sheet in force again, so that no decision made then is made a second time.
struct SavedChart {
    int rows = 0;
    int cols = 0;
    int currentRow = 1;
    std::map<std::pair<int, int>, SavedChartCell> cells;
    std::map<int, int> widths; // column -> twips
};

// A saved game read back, not yet put into the program.
struct SavedGame {
    SavedGame();
    int version = SavedGameVersion;
    std::unique_ptr<GameState> game; // sides, game-wide state, roles, the throw in progress
    // The set-up values of the file.
    std::int16_t GameParkID = 0;
    std::int16_t GameDayNbr = 0;
    std::int32_t CurrentGameID = 0;
    std::int16_t LeagueCount = 0;
    std::int16_t SelectedEraID = 0;
    bool UseDH = false;
    // The internet roles when the game was saved: the host's mark, the side the guest managed
    // ("V", "H" or empty) and the copy that held control ("H", "G" or empty).
    bool InternetHost = false;
    QString GuestTeamSide;
    QString InternetControl;
    BallparkData Park; // the fields the file holds; the others stay as they are
    YearEffectData Era;
    std::array<SavedScoreGrid, 5> ScoreSheet; // Teams, VisitorBatters, VisitorPitchers, HomeBatters, HomePitchers
    float GameTimeSeconds = 0;
    std::optional<GameRandomPosition> Random; // none in a version-1 file
    std::optional<SavedChart> Chart; // none in a version-1 file
};

// The file's text of the game in progress: both sides, the park and year effect in force, the
// score sheet, the playing time `gameTimeSeconds` and the stream position `random` (when the
// game's stream has one). Lineup indexes are written as they are.
QByteArray FormatSavedGame(Program& program, std::optional<GameRandomPosition> random, float gameTimeSeconds);

// The name=value lines of the game's state that the file holds after its records, each as the
// file writes it, without the random stream's position: an internet game's resumed state
// travels in them.
QStringList FormatGameStateLines(GameState& game);
// Puts such lines into the game: a name not among them leaves its field as it is. A line that
// is not name=value, or a value of the wrong kind or out of range, answers the fault with the
// game unchanged; otherwise the chart in force the lines hold, if any, comes back.
struct GameStateLinesRead {
    bool read = false;
    QString fault;
    std::optional<SavedChart> chart;
};
GameStateLinesRead ReadGameStateLines(const QStringList& lines, GameState& game);

// Puts a saved score sheet into the game's five grids, with the alignment each column takes.
void PutSavedScoreSheet(ScoreSheet& sheet, const std::array<SavedScoreGrid, 5>& saved);
// Puts the saved chart in force back, so that the game goes on with it.
void PutSavedChart(ActiveChart& chart, const SavedChart& saved);

// Reads a saved game's text, version 1, 2 or 3. Nothing of the program changes. A file that is
// short, out of step, holds an item of the wrong kind or out of range, or (for a scheduled game)
// puts both sides on one club answers the fault; so does a version-3 file whose end record does
// not prove it whole.
struct SavedGameParse {
    std::unique_ptr<SavedGame> saved;
    QString fault; // where and what, when saved is null
};
enum class SavedGameKind { Scheduled, Exhibition };
SavedGameParse ParseSavedGame(const QByteArray& bytes, SavedGameKind kind = SavedGameKind::Scheduled);

// The saved-game file of the game the program is set up for (CurrentGameID, or the season's
// exhibition game).
QString SavedGamePath(const Program& program);

struct [[nodiscard]] SaveOutcome {
    bool saved = false;
    QString message; // why not, to show the user; empty when saved
};
// Writes the game in progress to its file through the game's files (written whole, then put
// in place of an older copy, which a failure leaves as it was). The text is read back first: a
// game the file could not bring back is not written, and the message says why. Sets
// GameTimeSeconds from the game's clock. The game itself does not change.
SaveOutcome SaveGame(Program& program, GameSeams& seams);

struct [[nodiscard]] ResumeOutcome {
    bool resumed = false;
    QString message; // why not, to show the user; empty when resumed
    // Where the game's stream stood when it was saved; nothing for a version-1 file, whose game
    // throws on from a fresh stream.
    std::optional<GameRandomPosition> random;
    // The chart in force came back with the game: resume with GameEngine::resume(true).
    bool chartInForce = false;
};
// Reads the saved game of the program's set-up and puts it into the program: both sides, the
// set-up values, the park and year effect, the score sheet, the line score, the throw in
// progress and the playing time before (CarriedGameSeconds). Then, as for a new game, loads
// the defensive era, the charts and sounds of play and the real-life usage; a version-1 file
// also has its lineup details rebuilt and the tendencies and starter counts of computer-managed
// sides read again. A missing, damaged or short file changes nothing and answers the message; so
// does a file of clubs the season does not have or the schedule no longer gives the game, and a
// scheduled game's file naming a player his club's rows no longer hold.
// The caller makes the engine (with SeededGameRandom(*random) when there is one) and calls
// GameEngine::resume(chartInForce). Raises DbError when a database fails.
ResumeOutcome ResumeSavedGame(Program& program, GameFiles& files);

// Removes the saved game of the program's set-up, when there is one: after the game is
// finished, or when the user quits without saving. False, with why, when a file there could not be
// removed.
FileRemoval DeleteSavedGame(const Program& program, GameFiles& files);

// The play-by-play greeting of a resumed game: the park, the teams (names cut before a bracketed
// code), the half-inning and inning, and who leads.
QString ResumeGreeting(const Program& program);
