// The game data a new game loads when its game screen opens.
#include "game/setup/GameScreenLoad.h"

#include "game/data/Ballpark.h"
#include "game/data/ChartLoaders.h"
#include "game/data/YearEffect.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/RunMemory.h"
#include "program/Program.h"

QString CutTeamName(const QString& name)
{
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    if (bracket < 2)
        return name;
    return name.left(bracket - 1);
}

namespace {

// The year effect of the game's era into the game data, as LoadYearEffects reads it; a run's
// memory keeps the era once read.
bool loadYearEffect(Program& program, RunMemory* memory)
{
    Database& common = *program.CommonDb;
    const std::int16_t eraID = program.pregame.SelectedEraID;
    if (!memory || eraID == 0)
        return LoadYearEffects(common, true, eraID, program.gameData, program.gameData);
    const RunMemory::YearEffectLoad* kept = memory->yearEffect(common, eraID);
    if (!kept)
        return LoadYearEffects(common, true, eraID, program.gameData, program.gameData);
    static_cast<YearEffectData&>(program.gameData) = kept->era;
    static_cast<BaselineAverages&>(program.gameData) = kept->baseline;
    return true;
}

// The game's park into the game data; false when it cannot be read. A run's memory keeps each park
// once read.
bool loadGamePark(Program& program, RunMemory* memory)
{
    Database& common = *program.CommonDb;
    const std::int16_t parkID = program.pregame.GameParkID;
    const std::optional<BallparkLoad> read = memory ? std::nullopt : LoadBallpark(common, program.app.DataPath, parkID);
    const std::optional<BallparkLoad>& park = memory ? memory->ballpark(common, program.app.DataPath, parkID) : read;
    useBallpark(program.gameData, park);
    return park.has_value();
}

} // namespace

std::optional<GameDataMessage> LoadGameParkAndEra(Program& program)
{
    if (!loadGamePark(program, nullptr))
        return BallparkNotFound;
    if (program.rules.UseYearEffects != 0) {
        program.gameData.NormalizeEraID = 0;
        if (!loadYearEffect(program, nullptr))
            return YearEffectNotFound;
    }
    return std::nullopt;
}

GameScreenLoad LoadGameScreenData(Program& program, bool internetGuest, PlayCharts charts, RunMemory* memory)
{
    GameScreenLoad load;
    GameState& game = program.game;
    PreGame& pregame = program.pregame;
    const LeagueRules& rules = program.rules;
    Database& common = *program.CommonDb;

    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        team.TeamName = CutTeamName(team.TeamName);
    }
    if (!internetGuest && !loadGamePark(program, memory)) {
        load.refusal = BallparkNotFound;
        return load;
    }
    game.InGameLineupChange = true;
    game.GameIsOver = false;
    if (rules.UseYearEffects != 0) {
        program.gameData.NormalizeEraID = 0;
        if (!internetGuest && !loadYearEffect(program, memory)) {
            load.refusal = YearEffectNotFound;
            return load;
        }
    }
    // The defence's totals with the park's and the era's adjustments.
    if (rules.UseYearEffects != 0 || rules.UseParkEffects != 0)
        for (Side side : BothSides)
            GetLineupDetails(program, side);
    BuildScoreSheetGrids(game.scoreSheet, game, pregame.UseDH, rules.CatcherORating != 0);

    if (charts == PlayCharts::Load) {
        LoadPlayCharts(common, program.gameData, rules.UseYellowXInjuryChart != 0);
        LoadGamePlaySounds(common, program.gameData);
    }

    game.BetweenInningsSoundPlayed.assign(BetweenInningsSoundCount, false);
    for (Side side : BothSides) {
        const SideRoles& roles = game.Roles.side(side);
        if (!roles.Game && !roles.Subs)
            continue;
        if (program.season.SeasonDb)
            if (auto error = GetComputerMgr(game, *program.season.SeasonDb, side, memory))
                load.notices.push_back(*error);
        // A run's set-up has just counted them from the same pitchers.
        if (!memory)
            CountAvailableStarters(game, pregame, side);
    }
    return load;
}
