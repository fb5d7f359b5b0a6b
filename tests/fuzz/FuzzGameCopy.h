// One copy of an internet game for the in-game fuzz entry and the corpus recorder: a data folder
// with a season of two game-ready clubs, made once, and per game a new session, link and engine
// over the same program, every role a person's, the questions answered No.
#pragma once

#include "game/engine/GameEngine.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/NetSession.h"
#include "support/GameFakes.h"
#include "support/TestDataFolder.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class FuzzGameCopy {
public:
    explicit FuzzGameCopy(bool host);
    ~FuzzGameCopy();

    // A new game of `seed` in which the guest manages `guestSide`; the dice from `diceSeed`.
    // False when the lineups could not be made.
    bool begin(Timers& timers, std::uint64_t seed, const QString& guestSide, std::uint64_t diceSeed);
    // The game as it stands, taken on by a new session and engine, as a resumed game is.
    void resumeHere(Timers& timers, std::uint64_t diceSeed);
    // Drops the engine, the link and the session.
    void end();

    GameState& game() { return program->game; }
    bool over() const { return engine->nextInput().kind == NextInput::Kind::GameOver; }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<NetSession> session;
    InternetPlay* play = nullptr;
    std::unique_ptr<GameEngine> engine;
    QStringList violations; // invariants broken after a settled play or at a sheet put in force
    QStringList asked;

private:
    void makeEngine(Timers& timers, std::uint64_t diceSeed);
    bool host_;
};

// One move of whichever copy may move: the holder's throw, a walk-off acknowledged, a lineup
// window closed. The copy that moved; none when neither can.
FuzzGameCopy* makeOneMove(FuzzGameCopy& host, FuzzGameCopy& guest);

// Where the guest of a game between two copies stands as a fuzz fixture: after `moves` moves, at
// rest, with an out in the inning (the middle of an inning); or right after a move of its own,
// before the host has heard of it, waiting for the host's decision.
bool atMidInning(FuzzGameCopy& guest, int moves);
bool awaitingDecision(FuzzGameCopy& guest);
