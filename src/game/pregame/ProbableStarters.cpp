// The probable starters of a scheduled game.
#include "game/pregame/ProbableStarters.h"

#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/StartingPitcher.h"
#include "program/Program.h"
#include "state/game/GameState.h"

// Fills a throwaway GameState with both teams' pitchers and lineups, has the pitchers' rest worked
// out on it for the game's date, and lets ProbableStartersText build the answer from that same
// state. The first team that is not listed or has no pitchers ends the call without a text.
std::optional<QString> ProbableStartersForGame(const Program& program, const ProbableStartersGame& scheduled)
{
    Database& season = *program.season.SeasonDb;
    const RosterLoadRules rules = rosterLoadRules(program);
    GameState scratch;
    const struct {
        Side side;
        std::int32_t teamIdx;
        std::int16_t lineupNbr;
    } teams[] = {{Side::Visitor, scheduled.visitorTeamIdx, scheduled.visitorLineupNbr},
        {Side::Home, scheduled.homeTeamIdx, scheduled.homeLineupNbr}};
    for (const auto& team : teams) {
        const TeamListEntry* entry = findTeamByIndex(program.roster.TeamList, team.teamIdx);
        if (!entry)
            return std::nullopt;
        GameSide& side = scratch.side(team.side);
        side.TeamIdx = team.teamIdx;
        side.LineupNbr = team.lineupNbr;
        side.Pitchers = readTeamPitchers(season, entry->teamID, rules);
        if (side.Pitchers.empty())
            return std::nullopt;
        side.Lineups = readTeamLineups(season, entry->teamID);
    }
    const bool tourneyMode = program.rules.TourneyMode != 0;
    // Needs both sides filled by the loop above and must come before the text is built.
    // dayOfYear() is at most 366, so the narrowing loses nothing.
    GetPitcherRest(scratch, scheduled.gameDate, std::int16_t(scheduled.gameDate.dayOfYear()), tourneyMode);
    return ProbableStartersText(scratch, program.rules);
}
