// The computer manager's tendencies and the starters it may use.
#include "game/setup/CmTendencies.h"

#include "game/codes/TextCode.h"
#include "game/setup/RunMemory.h"
#include "game/setup/SetupMessages.h"
#include "platform/db/Database.h"
#include "state/game/GameState.h"
#include "state/game/PreGameState.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>
#include <array>

namespace {

// Loads a team's computer manager settings and counts the starting pitchers it may still use. The
// settings are accepted only as a complete set: one unusable value rejects the row, and the caller
// gets a prompt in place of changed tendencies. The starter count depends on the roster's rest
// days and, outside exhibitions, on where the game stands in the schedule list. Both results are
// stored on the game's side, where later set-up steps can read them.
const char* const TendencyFields[]
    = {"Bunting", "BaseStealing", "BaseRunning", "PinchHitting", "PinchRunning", "RelieverUsage", "DefensiveSubs"};

Prompt dataError()
{
    return refusalPrompt(QStringLiteral("ComputerManagerDataError"),
        QStringLiteral("Computer Manager data error - contact Tarquel"), ComputerManagerTitle);
}

std::int32_t teamIndexOf(const ScheduleListEntry& entry, Side side)
{
    return side == Side::Home ? entry.HomeTeamIndex : entry.VisitorTeamIndex;
}

// The second game of a doubleheader the side plays on the game's date, right after the first.
bool secondGameFollowsFirst(const PreGame& pregame, Side side, std::int32_t teamIdx)
{
    const auto& list = pregame.ScheduleList;
    // Every game before the day's first is of an earlier day when the list is in date order.
    size_t start = 0;
    // The binary search is valid only on a list in date order; otherwise the scan starts at the
    // first entry.
    if (pregame.ScheduleInDateOrder)
        start = size_t(std::lower_bound(list.begin(), list.end(), pregame.GameDate,
                           [](const ScheduleListEntry& entry, QDate day) { return entry.GameDate < day; })
            - list.begin());
    int gamesOfTheDay = 0;
    for (size_t k = start; k < list.size(); ++k) {
        const ScheduleListEntry& entry = list[k];
        if (entry.GameDate > pregame.GameDate)
            return false;
        if (entry.GameDate != pregame.GameDate || teamIndexOf(entry, side) != teamIdx)
            continue;
        // The first game of the day only raises the count to 1; the decision falls at the club's
        // second game on this side.
        if (++gamesOfTheDay < 2)
            continue;
        if (k == 0)
            return false;
        const ScheduleListEntry& before = list[k - 1];
        // The entry directly before must be the same club's on the same side with a lower GameID.
        // Another club's game between the two makes the answer false.
        return before.GameID < entry.GameID && teamIndexOf(before, side) == teamIdx;
    }
    return false;
}

} // namespace

std::optional<Tendencies> readTendencies(Database& season, const QString& teamID)
{
    Recordset rs = season.openRecordset(
        QStringLiteral("SELECT * FROM ComputerManager WHERE ComputerManager.teamID = ?"), {teamID});
    if (rs.recordCount() != 1)
        return std::nullopt;
    std::array<std::uint8_t, 7> values{};
    for (size_t k = 0; k < values.size(); ++k) {
        const Value& value = rs[QLatin1String(TendencyFields[k])];
        // The range is checked before the conversion to a byte, so 256 or -1 rejects the row and
        // cannot be stored as some other value.
        if (value.isNull() || !value.isNumber() || value.toDouble() < 0 || value.toDouble() > 255)
            return std::nullopt;
        values[k] = value.toByte();
    }
    // The values are passed by position, so the order of the field names must match the order of
    // the members of Tendencies.
    return Tendencies{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

std::optional<Prompt> GetComputerMgr(GameState& game, Database& season, Side side, RunMemory* memory)
{
    GameSide& team = game.side(side);
    // With a run's memory this local stays empty and the memory supplies the tendencies; without
    // one the row is read on each call.
    const std::optional<Tendencies> read = memory ? std::nullopt : readTendencies(season, team.Team.teamID);
    const std::optional<Tendencies>& tendencies = memory ? memory->tendencies(season, team.Team.teamID) : read;
    if (!tendencies)
        return dataError();
    team.Tendencies = *tendencies;
    return std::nullopt;
}

std::int16_t CountAvailableStarters(GameState& game, const PreGame& pregame, Side side)
{
    GameSide& team = game.side(side);
    std::int16_t count = 0;
    for (const PitcherRecord& starter : team.Pitchers) {
        if (starter.pitcherType != TextCode("S"))
            continue;
        // Rest days are ignored in an exhibition, and so is the doubleheader deduction below.
        if (pregame.ExhibitionGame) {
            ++count;
            continue;
        }
        // A pitcher may hold a starter's and a reliever's record: either one's rest holds him.
        const bool resting = std::any_of(team.Pitchers.begin(), team.Pitchers.end(),
            [&](const PitcherRecord& p) { return p.PitcherRestDays > 0 && OnePitcher(p, starter, team.PitchersTold); });
        if (!resting)
            ++count;
    }
    // Four rested starters become three for the second game, while a single one is kept. The count
    // is tested first, so the schedule is searched only when a deduction is possible.
    if (!pregame.ExhibitionGame && count > 1 && secondGameFollowsFirst(pregame, side, team.TeamIdx))
        --count;
    team.AvailableStarters = count;
    return count;
}
