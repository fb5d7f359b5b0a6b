// Whole seeded games between the set-up fixture's two clubs with league-average charts, played by
// the computer in quick play; each test watches the plays through a view of its own.
#pragma once

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"
#include "support/SeededGame.h"

#include <memory>

struct SeededPlay {
    RunnerChoices choices = RunnerChoices::Plain;
    std::uint64_t stream = 1; // which of the seed's streams throws the game's dice
    bool narrate = false;
};

class SeededGameFixture : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadErrorRatingChart(*program->CommonDb, program->gameData);
        LoadFieldingChart(*program->CommonDb, program->gameData);
        LoadMgrDecChart(*program->CommonDb, program->gameData);
    }

    // Readies the game of `seed` and plays it to its end with `view` watching; returns the view.
    template <class View> View& play(std::uint64_t seed, SeededPlay how, std::unique_ptr<View> view)
    {
        EXPECT_TRUE(readySeededGame(*program, seed, how.choices));
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, how.stream));
        View& watching = *view;
        seams.view = std::move(view);
        engine = std::make_unique<GameEngine>(*program, std::move(seams));
        registerPlayResolution(*engine);
        game().Modes.QuickPlayActive = -1;
        if (how.narrate) {
            game().pbp.NarrateUnattended = true;
            game().pbp.PlayByPlayText.clear();
        }
        engine->start();
        return watching;
    }

    FakeGameSeams fakes;
    std::unique_ptr<GameEngine> engine;
};
