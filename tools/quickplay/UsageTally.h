// How the computer managers used their pitchers over a run: the pitcher's-chart throws and how
// many of them a tired pitcher made, and the batters faced by starters and relievers.
#pragma once

#include "game/seams/GameRandom.h"

#include <memory>

struct GameState;

struct UsageTally {
    long long pitcherThrows = 0;
    long long tiredThrows = 0; // of pitcherThrows, by a pitcher with PitcherTired set
    long long starterThrows = 0; // of pitcherThrows, by the side's starter
    long long tiredStarterThrows = 0; // of starterThrows, by a tired starter
    long long starts = 0;
    long long starterBatters = 0;
    long long reliefOutings = 0;
    long long relieverBatters = 0;

    // The finished game's used pitchers: the first of each side started.
    void addGame(const GameState& game);
};

// The game's throws, passed on unchanged; each throw of 216 made while the pitcher's chart is in
// force is counted, with whether the pitcher throwing is tired and whether he started.
class TallyingRandom : public GameRandom {
public:
    TallyingRandom(std::unique_ptr<GameRandom> throws, const GameState& game, UsageTally& tally);
    int roll(int range) override;
    std::optional<GameRandomPosition> position() const override { return throws_->position(); }

private:
    std::unique_ptr<GameRandom> throws_;
    const GameState& game_;
    UsageTally& tally_;
};
