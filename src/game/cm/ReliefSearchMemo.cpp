// The relief search's figures kept for a game.
#include "game/cm/ReliefSearchMemo.h"

#include "game/codes/TextCode.h"
#include "state/game/GameSide.h"

#include <algorithm>
#include <cmath>

namespace {

// As the ranking table shows them: three decimals.
double shown(double value)
{
    // Multiplying 0.41234 gives 412.34, which rounds to 412 and comes back as 0.412. Scores that
    // differ only past the third decimal become equal here, so the ranking's next key decides
    // between them.
    return std::round(value * 1000) / 1000;
}

} // namespace

ReliefSearchMemo::PitcherKey ReliefSearchMemo::keyOf(const PitcherRecord& pitcher)
{
    return {pitcher.playerID, pitcher.Games, pitcher.GS, pitcher.SV, pitcher.pitcherType, pitcher.OutChance,
        pitcher.SOChance, pitcher.GreenKChance, pitcher.HRReduceChance};
}

bool ReliefSearchMemo::sameKey(const PitcherKey& key, const PitcherRecord& pitcher)
{
    // The chances are compared exactly, unrounded. For the type, a text still sharing its buffer
    // with the key matches by pointer, without comparing characters.
    return key.playerID == pitcher.playerID && key.games == pitcher.Games && key.starts == pitcher.GS
        && key.saves == pitcher.SV && key.out == pitcher.OutChance && key.strikeout == pitcher.SOChance
        && key.greenStrikeout == pitcher.GreenKChance && key.homeRunReduce == pitcher.HRReduceChance
        && (key.type.constData() == pitcher.pitcherType.constData() || key.type == pitcher.pitcherType);
}

void ReliefSearchMemo::keepFor(const GameSide& side)
{
    // The four-iterator std::equal also fails when the number of pitchers differs. It compares
    // position by position, so a reordered staff starts over too, which paces_ needs because it is
    // indexed by position.
    const bool same = teamID_ == side.Team.teamID && seasonGamesPlayed_ == side.SeasonGamesPlayed
        && actualTeamGames_ == side.ActualTeamGames && realLines_ == side.ActualPitchingStats.size()
        && std::equal(keys_.begin(), keys_.end(), side.Pitchers.begin(), side.Pitchers.end(), sameKey);
    if (same)
        return;
    teamID_ = side.Team.teamID;
    seasonGamesPlayed_ = side.SeasonGamesPlayed;
    actualTeamGames_ = side.ActualTeamGames;
    realLines_ = side.ActualPitchingStats.size();
    keys_.clear();
    keys_.reserve(side.Pitchers.size());
    for (const PitcherRecord& pitcher : side.Pitchers)
        keys_.push_back(keyOf(pitcher));
    // One empty slot per pitcher lets paceOf index directly, so its index must be below the
    // pitcher count seen here.
    paces_.assign(side.Pitchers.size(), std::nullopt);
    ranking_.reset();
}

const ReliefPace& ReliefSearchMemo::paceOf(const GameSide& side, std::size_t index)
{
    // Held by reference so that the pace worked out below stays in the memo for the next call.
    std::optional<ReliefPace>& pace = paces_[index];
    if (!pace)
        pace = ReliefPaceOf(side, side.Pitchers[index]);
    return *pace;
}

const std::vector<RankedPitcher>& ReliefSearchMemo::ranking(const GameSide& side)
{
    if (ranking_)
        return *ranking_;
    std::vector<RankedPitcher>& table = ranking_.emplace();
    table.reserve(side.Pitchers.size());
    for (const PitcherRecord& p : side.Pitchers)
        table.push_back({p.playerID, p.pitcherType == TextCode("S"), p.pitcherType == TextCode("R"),
            shown(p.OutChance + p.SOChance + p.GreenKChance), shown(p.HRReduceChance)});
    // Of two pitchers at 0.412, the one with the higher home-run reduction goes first; when both
    // figures tie, the stable sort keeps the side's order.
    std::stable_sort(table.begin(), table.end(), [](const RankedPitcher& a, const RankedPitcher& b) {
        return a.outScore != b.outScore ? a.outScore > b.outScore : a.hrReduce > b.hrReduce;
    });
    return table;
}
