// Two ready teams set up for a game by the computer, an engine over scripted throws and recorded
// prompts, and the state of a moment of the game written by hand: for the computer manager's
// rules and moves.
#pragma once

#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/GameFakes.h"

#include "game/data/ChartLoaders.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/GameSetup.h"
#include "game/setup/LineupDetailsBuild.h"
#include "state/game/ScoreSheet.h"

namespace cm_tests {

class CmFixture : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        program->settings.DisplayCompMgrChanges = 0;
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        SeededGameRandom setupRandom(1);
        ASSERT_TRUE(SetupUnattendedLineups(*program, setupRandom, [] {}).ready);
        BuildScoreSheetGrids(game().scoreSheet, game(), pregame().UseDH, false);
        engine = std::make_unique<GameEngine>(*program, FakeGameSeams::make(fakes));
        registerPlayResolution(*engine);
        game().HalfInning = Side::Visitor;
        game().Inning = 1;
        game().Outs = 0;
        for (Side side : BothSides) {
            game().side(side).LineupDetails.BatterUp = 1;
            game().side(side).Tendencies = Tendencies{2, 2, 2, 2, 2, 2, 2};
        }
    }

    // The current pitcher of `side` with these figures.
    UsedPitcherSlot& pitcher(Side side, int outs, int runs, int hits = 0, int faced = 5)
    {
        UsedPitcherSlot& p = *game().side(side).currentPitcher();
        p.IPOuts = std::int16_t(outs);
        p.OppRuns = std::int16_t(runs);
        p.OppHits = std::int16_t(hits);
        p.BF = std::int16_t(faced);
        return p;
    }
    void score(int visitors, int home)
    {
        game().Visitor.Runs = std::int16_t(visitors);
        game().Home.Runs = std::int16_t(home);
    }
    // Another pitcher line for `side`, as a reliever who came in.
    void addReliever(Side side, std::int32_t id)
    {
        UsedPitcherSlot line;
        line.PitcherID = id;
        line.PitcherType = QStringLiteral("R");
        game().side(side).UsedPitchers.push_back(line);
        game().side(side).LineupDetails.PitcherID = id;
    }

    FakeGameSeams fakes;
    std::unique_ptr<GameEngine> engine;
};

} // namespace cm_tests
