// Whole games saved at their input points and resumed in a second program over the same season.
#pragma once

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/save/SavedGame.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"

#include <functional>

namespace saved_game_test {

// The chart numbers each throw settled, in order.
class ThrowLog : public GameView {
public:
    std::vector<int>* rolls = nullptr;
    void rolled(int chartRoll, int) override { rolls->push_back(chartRoll); }
};

// Everything a finished (or stopped) game shows: the score sheet's cells, the line score, the box
// score's lines and where the game stands.
QString gameDump(const GameState& game);

class SavedGames : public SetupFixture {
protected:
    void SetUp() override;

    // Sets a game up from `seed` on `program` with charts full of choices for the runners, and
    // makes its engine (computer managers, a person's roll for every throw).
    void prepare(std::uint64_t seed);
    // Presses Roll until the game is over, calling `atInput` at every input point first.
    void playToEnd(GameEngine& engine, const std::function<void()>& atInput = {});
    // A second program over the same season, as a later session would open it.
    std::unique_ptr<Program> secondProgram();
    // Resumes the saved game of `files` into `target` and plays it to its end; the rolls of the
    // resumed game are added to `rolls`.
    void resumeAndFinish(Program& target, GameFiles& files, std::vector<int>& rolls);

    FakeGameSeams fakes;
    std::unique_ptr<GameEngine> engine;
    std::vector<int> rolls;
    QString seasonPath;
};

} // namespace saved_game_test
