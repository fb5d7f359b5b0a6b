// The game data a new game loads when its game screen opens.
#include "game/setup/GameScreenLoad.h"

#include "game/data/Ballpark.h"
#include "game/data/ChartLoaders.h"
#include "game/data/YearEffect.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/LineupDetailsBuild.h"
#include "program/Program.h"

QString CutTeamName(const QString& name)
{
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    if (bracket < 2)
        return name;
    return name.left(bracket - 1);
}

GameScreenLoad LoadGameScreenData(Program& program, bool internetGuest, PlayCharts charts)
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
    if (!internetGuest) {
        const auto park = LoadBallpark(common, program.app.DataPath, pregame.GameParkID);
        useBallpark(program.gameData, park);
        if (!park) {
            load.refusal = BallparkNotFound;
            return load;
        }
    }
    game.InGameLineupChange = -1;
    game.GameIsOver = 0;
    if (rules.UseYearEffects != 0) {
        program.gameData.NormalizeEraID = 0;
        if (!internetGuest
            && !LoadYearEffects(common, true, pregame.SelectedEraID, program.gameData, program.gameData)) {
            load.refusal = YearEffectNotFound;
            return load;
        }
        for (Side side : BothSides)
            GetLineupDetails(program, side);
    }
    if (rules.UseParkEffects != 0)
        for (Side side : BothSides)
            GetLineupDetails(program, side);
    BuildScoreSheetGrids(game.scoreSheet, game, pregame.UseDH != 0, rules.CatcherORating != 0);

    if (charts == PlayCharts::Load) {
        LoadMgrDecChart(common, program.gameData);
        LoadBuntChart(common, program.gameData);
        LoadStolenBaseChart(common, program.gameData);
        LoadErrorRatingChart(common, program.gameData);
        LoadFieldingChart(common, program.gameData);
        LoadGamePlaySounds(common, program.gameData);
        if (rules.UseYellowXInjuryChart != 0)
            LoadYellowXChartInjuries(common, program.gameData);
        else
            LoadYellowXChartBasic(common, program.gameData);
    }

    game.BetweenInningsSoundPlayed.assign(BetweenInningsSoundCount, 0);
    for (Side side : BothSides) {
        const SideRoles& roles = game.Roles.side(side);
        if (roles.Game == 0 && roles.Subs == 0)
            continue;
        if (program.season.SeasonDb)
            if (auto error = GetComputerMgr(game, *program.season.SeasonDb, side))
                load.notices.push_back(*error);
        CountAvailableStarters(game, pregame, side);
    }
    return load;
}
