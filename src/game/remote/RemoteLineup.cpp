// The other machine's lineups applied to this machine's game.
#include "game/remote/RemoteLineup.h"

#include "game/engine/GameEngine.h"
#include "game/lineup/InGameChange.h"
#include "game/remote/RemotePlay.h"
#include "game/setup/LineupDetailsBuild.h"
#include "game/setup/PitcherRest.h"
#include "program/Program.h"

#include <algorithm>

namespace {

void require(bool holds, const char* what)
{
    if (!holds)
        throw RemoteMismatch(what);
}

const char* const Positions[] = {"  ", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

bool knownPosition(const QString& position)
{
    return std::any_of(std::begin(Positions), std::end(Positions),
        [&](const char* known) { return position == QLatin1String(known); });
}

template <typename Roster> bool onRoster(const Roster& roster, std::int32_t playerID)
{
    return std::any_of(roster.begin(), roster.end(), [&](const auto& player) { return player.playerID == playerID; });
}

void checkLineup(const GameSide& team, const RemoteLineup& lineup)
{
    require(lineup.index >= 1 && lineup.index <= int(team.Lineups.size()) + 1, "a lineup index past the side's list");
    for (const RemoteLineupSlot& slot : lineup.battingSlots) {
        require(knownPosition(slot.position), "a position not on the list");
        if (slot.playerID == 0)
            continue;
        if (slot.playerType == QLatin1String("B"))
            require(onRoster(team.Batters, slot.playerID), "a batter not on the side's roster");
        else if (slot.playerType == QLatin1String("P"))
            require(onRoster(team.Pitchers, slot.playerID), "a pitcher not on the side's roster");
        else
            require(false, "a player without a type");
    }
    require(lineup.playerIDP == 0 || onRoster(team.Pitchers, lineup.playerIDP), "a pitcher not on the side's roster");
}

// The pitcher the lineup's details will take: without the DH the last pitcher batting at P (a
// change that sent the man on the mound to the field sends no pitcher of its own while another
// stands at P), else the lineup's pitcher.
std::int32_t pitcherTaken(const RemoteLineup& lineup, bool useDH)
{
    if (!useDH)
        for (auto slot = lineup.battingSlots.rbegin(); slot != lineup.battingSlots.rend(); ++slot)
            if (slot->playerType == QLatin1String("P") && slot->position == QLatin1String("P "))
                return slot->playerID;
    return lineup.playerIDP;
}

void checkChange(
    const Program& program, const GameSide& team, const RemoteLineup& lineup, const RemoteLineupChanges& changes)
{
    const int lastSlot = program.pregame.UseDH ? 10 : 9;
    for (int slot : changes.changedSlots)
        require(slot >= 1 && slot <= lastSlot, "a changed slot outside the lineup");
    // A pitcher sent to another place in the field is still in the game and may go back to the
    // mound.
    const auto mayPitch = [&](std::int32_t pitcher) {
        if (pitcher == 0 || pitcher == team.LineupDetails.PitcherID)
            return true;
        const bool used = std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
            [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher; });
        return !used || PitcherBattingSlot(team.LineupDetails, pitcher) != 0;
    };
    require(mayPitch(lineup.playerIDP) && mayPitch(pitcherTaken(lineup, program.pregame.UseDH)),
        "a pitcher who has left the game");
}

void store(Program& program, Side side, const RemoteLineup& lineup)
{
    GameSide& team = program.game.side(side);
    if (lineup.index > int(team.Lineups.size())) {
        LineupRecord added;
        added.lineupID = team.Lineups.empty() ? 1 : team.Lineups.back().lineupID + 1;
        added.LineupType = QStringLiteral("L");
        team.Lineups.edit().push_back(added);
    }
    LineupRecord& record = team.Lineups.edit(std::size_t(lineup.index - 1));
    record.DH = false;
    for (std::size_t k = 0; k < 9; ++k) {
        const RemoteLineupSlot& slot = lineup.battingSlots[k];
        record.playerID[k] = slot.playerID;
        record.Position[k] = slot.position;
        record.PlayerType[k] = slot.playerType;
        record.SlotRating[k] = slot.slotValue;
        if (slot.position == QLatin1String("DH"))
            record.DH = true;
    }
    record.playerIDP = lineup.playerIDP;
    team.LineupIdx = std::int16_t(lineup.index);
    GetLineupDetails(program, side);
}

} // namespace

void StoreRemoteLineup(Program& program, Side side, const RemoteLineup& lineup)
{
    checkLineup(program.game.side(side), lineup);
    store(program, side, lineup);
}

void ApplyLineupMessage(GameEngine& engine, Side side, const RemoteLineup& lineup, const RemoteLineupChanges& changes)
{
    Program& program = engine.program();
    GameState& game = engine.game();
    require(!game.GameIsOver, "a lineup after the game");
    const GameSide& team = game.side(side);
    checkLineup(team, lineup);
    checkChange(program, team, lineup, changes);
    // The changing machine built its lineup details with the change of defence marked as the new
    // pitcher took the mound, taking his stamina afresh, so he does not keep his predecessor's
    // fatigue here. Its stamina message may not come: a batter placed later in the same change
    // clears the mark. (The message also comes for a stamina check that waits, with the pitcher
    // left in the game.)
    const std::int32_t coming = pitcherTaken(lineup, program.pregame.UseDH);
    const bool newPitcher = coming != 0 && coming != team.LineupDetails.PitcherID;
    if (newPitcher)
        game.side(side).DefenseChanged = true;
    store(program, side, lineup);
    if (changes.defenceChanged) {
        game.StaminaCheckDue = true;
        game.side(side).DefenseChanged = true;
    }
    // A change this game asked for (a position left open) is the one made.
    RecordLineupChanges(engine, side, changes.changedSlots);
}

void OpponentOutOfPitchers(GameEngine& engine, Side side)
{
    WarnNoRestedPitchers(engine.game(), side);
}
