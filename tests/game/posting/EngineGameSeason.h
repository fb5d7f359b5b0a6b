// A season of two clubs ready for whole games, which the engine plays in quick play to be posted.
#pragma once

#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/setup/GameSetup.h"
#include "game/setup/SetupFixture.h"
#include "support/GameFakes.h"

#include "data/LeagueRulesLoader.h"
#include "data/ScheduleDates.h"
#include "data/roster/TeamVsTeam.h"

namespace posting_tests {

class EngineGameSeason : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        readyForWholeGames();
        LoadPitcherRestRows(db(), program->rules);
        RebuildTeamVsTeam(db());
    }

    // Sets up and plays the scheduled game `gameId` in quick play, throwing from `seed`.
    void play(qint32 gameId, std::uint64_t seed)
    {
        pregame().CurrentGameID = gameId;
        pregame().GameDate
            = scheduleDate(db().scalar("SELECT GameDate FROM Schedule WHERE GameID = ?", {gameId}).toText());
        for (Side side : BothSides)
            game().side(side) = GameSide{.TeamIdx = side == Side::Visitor ? visitors.teamIdx : home.teamIdx};
        game().GameIsOver = game().HomeNinthNotPlayed = false;
        SeededGameRandom setupRandom(seed);
        ASSERT_TRUE(SetupUnattendedLineups(*program, setupRandom, [] {}).ready);
        BuildScoreSheetGrids(game().scoreSheet, game(), false, false);
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(seed, std::uint64_t(gameId)));
        GameEngine engine(*program, std::move(seams));
        registerPlayResolution(engine);
        game().Modes.QuickPlayActive = true;
        engine.start();
        ASSERT_TRUE(game().GameIsOver);
    }

    qint64 number(const QString& sql, const Params& params = {})
    {
        return db().scalar(sql, params).orIfNull(0).toInt64();
    }

    FakeGameSeams fakes;
};

} // namespace posting_tests
