// What every throw shares, whatever sheet settles it: the start of the throw, handing a result to
// the runners, closing a settled play, and the next sheet.
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class GameEngine;
struct GameState;

// Whether a result or cell text is one of the codes.
inline bool isOneOf(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (text == QLatin1String(code))
            return true;
    return false;
}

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
