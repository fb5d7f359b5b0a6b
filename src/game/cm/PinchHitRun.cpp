// The computer manager's pinch hitters and pinch runners.
#include "game/cm/PinchHitRun.h"

#include "game/cm/CmChange.h"
#include "game/cm/PlayerAvailability.h"
#include "game/cm/Relief.h"
#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/lineup/PlayerLookup.h"
#include "game/setup/ActualUsageRule.h"
#include "program/Program.h"
#include "vocabulary/SameText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int DepthEntries = 5;
constexpr int SlowestRunRating = 1;

const BatterRecord* findBatter(const GameSide& side, std::int32_t playerID)
{
    const auto found = std::find_if(side.Batters.begin(), side.Batters.end(),
        [playerID](const BatterRecord& batter) { return batter.playerID == playerID; });
    return found == side.Batters.end() ? nullptr : &*found;
}

// The first five entries of the side's depth chart for `position` that are among its batters;
// nothing when it has no such chart.
std::optional<std::vector<std::int32_t>> depthChart(const GameSide& side, const QString& position)
{
    const LineupRecord* chart = FirstLineupOfType(side, QStringLiteral("D"), position);
    if (chart == nullptr)
        return std::nullopt;
    std::vector<std::int32_t> entries;
    entries.reserve(DepthEntries);
    for (int k = 0; k < DepthEntries && chart->playerID[std::size_t(k)] != 0; ++k)
        if (findBatter(side, chart->playerID[std::size_t(k)]) != nullptr)
            entries.push_back(chart->playerID[std::size_t(k)]);
    return entries;
}

// The Lahman IDs of the side's real-life batting lines that mark a player of two clubs: only a
// batter with one of them can be below his share of the club's games.
std::vector<QStringView> twoClubPlayers(const GameSide& side)
{
    std::vector<QStringView> ids;
    for (const ActualBattingUsage& line : side.ActualStats)
        if (line.OtherClub)
            ids.push_back(line.playerID);
    return ids;
}

bool available(GameEngine& engine, Side side, std::int32_t playerID)
{
    return CheckBenchPlayer(engine, side, playerID) == Unavailable::None;
}

// Puts `playerID` into the slot of the side's lineup in use as a pinch hitter or runner, records
// the change and puts the chart in force.
bool sendIn(
    GameEngine& engine, Side side, int slot, std::int32_t playerID, const QString& position, const QString& role)
{
    GameState& game = engine.game();
    GameSide& team = game.side(side);
    LineupRecord* lineup = LineupInUse(team);
    if (lineup == nullptr)
        return false;
    const FoundPlayer found = LookupPlayerName(team, playerID, QStringLiteral("B"));
    if (!ConfirmComputerMove(engine, side, found.name, BatterHandMark(found.hand), role))
        return false;
    const std::size_t k = std::size_t(slot - 1);
    lineup->playerID[k] = playerID;
    lineup->Position[k] = position;
    lineup->PlayerType[k] = QStringLiteral("B");
    game.CompMgrSubstitutionMade = true;
    team.DefenseChanged = false;
    RecordComputerChange(engine, side, slot);
    engine.putSheet(ChartSheet::Pitcher);
    if (!game.Modes.QuickPlayStopReached && game.GameIsOver)
        game.InGameLineupChange = false;
    return true;
}

// Whether the man in `slot` is the batter `playerID`: a pitcher there may carry the same number.
bool batterInSlot(const LineupDetails& lineup, int slot, std::int32_t playerID)
{
    return lineup.PlayerType[slot] == TextCode("B") && lineup.PlayerID[slot] == playerID;
}

bool isBlank(const QString& position)
{
    return position.trimmed().isEmpty();
}

} // namespace

bool PinchHitter(GameEngine& engine, Side side)
{
    const GameSide& team = engine.game().side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const int slot = lineup.BatterUp;
    if (slot < 1 || slot > 9 || isBlank(lineup.Position[slot]))
        return false;
    const QString position = lineup.Position[slot];
    std::vector<std::int32_t> candidates;
    if (position == TextCode("P ")) {
        if (ChooseReliever(engine, side) == 0)
            return false;
        if (auto chart = depthChart(team, QStringLiteral("PH")))
            candidates = std::move(*chart);
        candidates.reserve(candidates.size() + team.Batters.size());
        for (const BatterRecord& batter : team.Batters)
            candidates.push_back(batter.playerID);
    } else {
        auto chart = depthChart(team, position);
        if (!chart || chart->empty() || batterInSlot(lineup, slot, chart->front()))
            return false;
        candidates = std::move(*chart);
    }
    // With actual usage a player of two clubs below his share of the club's games comes first.
    if (ActualUsageInForce(engine.game(), engine.program().rules))
        if (const std::vector<QStringView> twoClubs = twoClubPlayers(team); !twoClubs.empty())
            std::stable_partition(candidates.begin(), candidates.end(), [&](std::int32_t id) {
                const BatterRecord* batter = findBatter(team, id);
                return batter && std::any_of(twoClubs.begin(), twoClubs.end(), [&](QStringView two) {
                    return sameText(two, batter->LahmanPlayerID);
                }) && BatterBelowClubShare(team, *batter);
            });
    for (std::int32_t candidate : candidates) {
        if (batterInSlot(lineup, slot, candidate) || !available(engine, side, candidate))
            continue;
        return sendIn(engine, side, slot, candidate, position == TextCode("P ") ? QStringLiteral("PH") : position,
            QStringLiteral(" as a pinch hitter."));
    }
    return false;
}

bool PinchRunner(GameEngine& engine, Side side)
{
    const GameSide& team = engine.game().side(side);
    const LineupDetails& lineup = team.LineupDetails;
    const int slot = lineup.RunnerOnSecond != 0 ? lineup.RunnerOnSecond : lineup.RunnerOnFirst;
    if (slot < 1 || slot > 9)
        return false;
    const QString position = lineup.Position[slot];
    std::vector<std::int32_t> candidates;
    if (position == TextCode("P ")) {
        if (ChooseReliever(engine, side) == 0)
            return false;
        for (const BatterRecord& batter : team.Batters)
            candidates.push_back(batter.playerID);
    } else {
        if (isBlank(position))
            return false;
        auto chart = depthChart(team, position);
        if (!chart)
            return false;
        candidates = std::move(*chart);
    }
    const auto rating = [&team](std::int32_t id) { return findBatter(team, id)->runRating; };
    std::stable_sort(
        candidates.begin(), candidates.end(), [&](std::int32_t a, std::int32_t b) { return rating(a) > rating(b); });
    for (std::int32_t candidate : candidates) {
        if (rating(candidate) <= SlowestRunRating)
            return false;
        if (!available(engine, side, candidate))
            continue;
        return sendIn(engine, side, slot, candidate, position == TextCode("P ") ? QStringLiteral("PR") : position,
            QStringLiteral(" as a pinch runner."));
    }
    return false;
}
