// The input of a lineup-screen roster view, from the game in progress.
#include "game/rostergrids/RosterViewInput.h"

#include "state/game/GameState.h"
#include "state/game/PreGameState.h"
#include "state/season/LeagueRules.h"

// Gathers one side's state from the game, the pre-game and the league rules into the single input
// the builders read. Players, real-life lines and game lists are borrowed as spans, so resizing
// those lists while the input is in use can leave it dangling; the list of lineup pitchers is its
// own copy.
RosterViewInput lineupRosterInput(
    const GameState& game, Side side, const PreGame& pregame, const LeagueRules& rules, const RosterOptions& options)
{
    const GameSide& team = game.side(side);
    RosterViewInput input;
    input.side = side;
    input.batters = team.Batters;
    input.pitchers = team.Pitchers;
    input.actualBatting = team.ActualStats;
    input.actualPitching = team.ActualPitchingStats;
    input.ActualTeamAB = game.ActualTeamAB;
    input.ActualTeamIPOuts = game.ActualTeamIPOuts;
    input.battingLines = team.GameBatters;
    input.usedPitchers = team.UsedPitchers;
    const LineupDetails& lineup = team.LineupDetails;
    // Slots count from 1, so index 0 is not read; a "P" slot whose ID is 0 is skipped.
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.PlayerType[slot] == QLatin1String("P") && lineup.PlayerID[slot] != 0)
            input.pitchersInLineup.push_back(lineup.PlayerID[slot]);
    // A pitcher who also bats can be listed twice, so test this list for membership and do not
    // count it.
    if (lineup.PitcherID != 0)
        input.pitchersInLineup.push_back(lineup.PitcherID);
    input.resting = team.RestingPitchers;
    input.restingReleased = team.RestingReleased;
    input.pitchersTold = team.PitchersTold;
    input.teamGames = team.SeasonGamesPlayed;
    input.teamTourneyGames = team.TourneyGamesPlayed;
    input.UnrestedPitchersUsed = team.UnrestedPitchersUsed;
    input.gameDate = pregame.GameDate;
    input.ExhibitionGame = pregame.ExhibitionGame;
    input.InGameLineupChange = game.InGameLineupChange;
    input.PlayToActive = pregame.PlayToActive;
    input.BatterBBSORating = rules.BatterBBSORating != 0;
    input.PitcherStamina = rules.PitcherStamina != 0;
    input.TourneyMode = rules.TourneyMode != 0;
    input.TourneyType = rules.TourneyType;
    input.options = options;
    return input;
}
