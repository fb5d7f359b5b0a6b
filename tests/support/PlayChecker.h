// A check that rides along with a checked game: it hears the game start, every settled play, every
// sheet put in force, every narrative event told and the game's end, and answers each with the
// faults it found (none when all is well). Checkers may also keep what they saw across games.
#pragma once

#include "state/game/ChartSheet.h"

#include <QStringList>

struct GameState;
struct Program;

class PlayChecker {
public:
    virtual ~PlayChecker() = default;
    // True when the games are to be narrated for this checker although nobody watches.
    virtual bool hearsNarrative() const { return false; }
    // A game is about to be played under the program's rules.
    virtual void gameStarts(const Program& /*program*/) { }
    virtual QStringList afterPlay(const GameState& /*game*/) { return {}; }
    virtual QStringList sheetPutInForce(const GameState& /*game*/, ChartSheet /*sheet*/) { return {}; }
    // An event told: its key is the game's pbp.PlayByPlayEvent.
    virtual QStringList told(const GameState& /*game*/) { return {}; }
    // The game played to its end, or stopped short of it.
    virtual QStringList gameEnded(const GameState& /*game*/) { return {}; }
};
