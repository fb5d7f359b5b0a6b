// The batting side's bases as the base-running rules move them: every runner carries his
// reached-on-error mark and the pitcher who answers for him from base to base, and every run goes
// through ScoreRunner.
#pragma once

#include "game/running/RunnerAdvance.h"
#include "state/game/Side.h"

#include <cstdint>

class GameEngine;
struct LineupDetails;

// Bases are numbered 1 to 3.
class Bases {
public:
    Bases(GameEngine& engine, Side side);

    // The batting slot of the runner on `base`; 0 when it is empty.
    std::uint8_t runner(int base) const;
    bool on(int base) const { return runner(base) != 0; }
    bool loaded() const { return on(1) && on(2) && on(3); }
    bool empty() const { return !on(1) && !on(2) && !on(3); }
    // The reached-on-error mark of the runner on `base` (-1 or 0).
    bool mark(int base) const;

    // The runner on `from` takes base `to` with his mark; `from` is empty afterwards.
    void move(int from, int to);
    // The runner on `base` is out and leaves the bases.
    void out(int base);
    // The batter up takes `base`, marked as reached on an error or not, answered for by the
    // current pitcher.
    void batterTo(int base, bool onError);
    // The runner on `base` (or the batter, BatterBox) scores; see ScoreRunner.
    bool score(int base, RunCredit credit);

private:
    std::uint8_t& slotAt(int base);
    bool& markAt(int base);
    std::uint8_t& pitcherAt(int base);

    GameEngine& engine_;
    Side side_;
    LineupDetails& lineup_;
};
