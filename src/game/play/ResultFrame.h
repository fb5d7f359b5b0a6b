// What every throw shares, whatever sheet settles it: the start of the throw, handing a result to
// the runners, closing a settled play, and the next sheet.
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class GameEngine;
struct GameState;

// The start of every throw (the engine's throw frame): the lineup in use reset to the one play
// started with (outside quick play), the play dice thrown, the flags of the last throw cleared.
// An intentional walk is settled here. Returns whether the sheet in force settles the throw.
bool BeginThrow(GameEngine& engine);

// Hands play.ResultCode to the runner advancement of the side at bat. After the third out a double
// play or forced ground ball is a ground out and a sacrifice fly a fly out, and only a ground out
// with a FielderChoicePercent of 74 or less goes on (its fielder is found first).
void ProcessPlayResult(GameEngine& engine);

// The steps of closing a play that a sheet may leave out.
struct ClosingSteps {
    bool markScoreSheet = true;
    bool checkEndOfInning = true;
    bool advanceBattingOrder = true;
};
// Records the settled play in the box score (UpdateBoxScore), then what follows from the record:
// a home run's runs batted in and the runs scored are told (with the crowd's cheer where the
// runners are not animated), the fielding side's pitcher is held to his limit while the
// half-inning goes on, the error label is shown beside a charged fielder for 1.5 seconds (not in
// quick play), and the play's runs, earned runs and RBI are cleared. A missing box-score line is
// reported through the error log and the rest of the record is left out. Does nothing once the
// game is over or while quick play waits at its stop.
void RecordPlay(GameEngine& engine);
// Closes a settled play: the box score, the score-sheet mark, the scoreboard, the end of the
// half-inning or the game, and the next batter. Returns false when the game is over.
bool ClosePlay(GameEngine& engine, ClosingSteps steps = {});
// Puts the next plate appearance's sheet in force: the stamina sheet when a stamina throw is due
// and no lineup screen waits for one, else the pitcher's chart.
void PutNextSheet(GameEngine& engine);

// play.Result shows the rolled cell of the chart in force (a blank for an empty cell).
void ShowRolledCell(GameEngine& engine);
// The result is shown: the view is told, and a game in view pauses PlayResultDelay seconds.
void ResultPause(GameEngine& engine);

// Plays the animation `name` (it becomes play.AnimationName) where the game is shown.
void Animate(GameEngine& engine, const char* name);

// The narratives a throw adds after its result ("OutIsError", "ParkResultHit", ...), each named
// by its key and narrated in the order its sheet gives.
class ResultNarratives {
public:
    void set(const char* key) { keys_.push_back(key); }
    void narrate(GameEngine& engine, std::initializer_list<const char*> order) const;

private:
    std::vector<const char*> keys_;
};
