// The last resort of the computer's injury replacement.
#include "game/tiring/LastResortReplacement.h"

#include "game/codes/TextCode.h"
#include "game/setup/AppearanceLimit.h"
#include "program/Program.h"
#include "state/game/GameSide.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Picks a replacement when the ordinary tests leave nobody, and tells whether the lineup window
// has anyone to offer. The public functions differ only in whom they let in: everyone still with
// the club, or those the offer rules allow. fielderAmong and pitcherAmong drop men already in the
// game, and best ranks the rest. Who has played is read from the batting lines and used pitchers,
// so these must be current before a call. Nothing here changes the side.
bool hasBattingLine(const GameSide& team, std::int32_t playerID, const char* type)
{
    return std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
        return line.PlayerID == playerID && line.PlayerType == QLatin1String(type);
    });
}

// Under any of his records: a starter's and a reliever's record of one man are one man in the game.
bool pitcherInGame(const GameSide& team, const PitcherRecord& pitcher)
{
    // Matches a line to the man by ID and name over all his records, where comparing IDs alone
    // would miss his second one.
    const auto his = [&](std::int32_t id, const QString& name) {
        return OnePitcher(team.Pitchers, id, name, pitcher, team.PitchersTold);
    };
    // Only lines of type "P" count, since a batter may carry the same number. The used pitchers
    // are searched too, for one who pitched without batting.
    const bool batted = std::any_of(team.GameBatters.begin(), team.GameBatters.end(), [&](const GameBatterEntry& line) {
        return line.PlayerType == QLatin1String("P") && his(line.PlayerID, line.PlayerName);
    });
    return batted || std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(), [&](const UsedPitcherSlot& line) {
        return his(line.PitcherID, line.PitcherName);
    });
}

bool anyoneMayPlay(const QString& position)
{
    return position == TextCode("DH") || position == TextCode("PH") || position == TextCode("PR");
}

// Tells a position listed with rating 0 from one not listed at all, which gives no value. Position
// and PositionRating run in parallel.
template <class Record> std::optional<int> ratingAt(const Record& player, const QString& position)
{
    for (std::size_t n = 0; n < player.Position.size(); ++n)
        if (player.Position[n] == position)
            return player.PositionRating[n];
    return std::nullopt;
}

// Smaller is better: unfit last, then the rating (higher first), then the days still to heal.
template <class Record> std::tuple<bool, int, int> rank(const Record& player, int rating)
{
    const bool unfit = player.InjuredDaysRemaining > 0 || player.Inactive != 0;
    // Tuples compare from the left and false sorts before true: a fit man rated 2 gives {false,
    // -2, 0} and beats a hurt one rated 5 with 3 days left, {true, -5, 3}.
    return {unfit, -rating, std::max<int>(0, player.InjuredDaysRemaining)};
}

// The first best of `records` that `eligible` lets in, rated at `position` by `rating`.
template <class Record, class Eligible, class Rating>
const Record* best(const std::vector<Record>& records, Eligible eligible, Rating rating)
{
    const Record* chosen = nullptr;
    std::tuple<bool, int, int> chosenRank;
    for (const Record& record : records) {
        // Men who left the club are dropped here, so even a test that admits everyone cannot bring
        // them back.
        if (record.NoLongerWithTeam != 0 || !eligible(record))
            continue;
        const auto ranked = rank(record, rating(record));
        // Only a strictly better rank replaces the choice, so the earlier man on the roster wins a
        // tie. chosenRank means nothing until someone is chosen.
        if (!chosen || ranked < chosenRank) {
            chosen = &record;
            chosenRank = ranked;
        }
    }
    return chosen;
}

template <class Record> bool fit(const Record& player, const OfferRules& rules)
{
    // An exhibition excuses an injury but not an inactive player.
    return player.NoLongerWithTeam == 0 && player.Inactive == 0
        && (rules.exhibition || player.InjuredDaysRemaining <= 0);
}

bool offeredBatter(const GameSide& team, const BatterRecord& batter, const OfferRules& rules)
{
    return fit(batter, rules) && !hasBattingLine(team, batter.playerID, "B");
}

bool offeredPitcher(const GameSide& team, const PitcherRecord& pitcher, const OfferRules& rules)
{
    // Unlike batters, pitchers are also held to the appearance limit.
    return fit(pitcher, rules) && !pitcherInGame(team, pitcher)
        && !PastAppearanceLimit(pitcher, team, rules.tourneyMode, rules.exhibition);
}

// The last resort among those `allowedBatter` and `allowedPitcher` let in.
template <class AllowedBatter, class AllowedPitcher>
LastResort fielderAmong(
    const GameSide& team, const QString& position, AllowedBatter allowedBatter, AllowedPitcher allowedPitcher)
{
    const auto onBench
        = [&](const BatterRecord& b) { return !hasBattingLine(team, b.playerID, "B") && allowedBatter(b); };
    const bool anyone = anyoneMayPlay(position);
    // The group outweighs fitness: if allowed in, a hurt bench shortstop is taken for "SS" before
    // a healthy outfielder. A listed rating of 0 still qualifies.
    const BatterRecord* batter = best(
        team.Batters, [&](const BatterRecord& b) { return onBench(b) && (anyone || ratingAt(b, position)); },
        [&](const BatterRecord& b) { return ratingAt(b, position).value_or(0); });
    if (batter)
        return {batter->playerID, false, true};
    // Ratings no longer matter, so all get 0, and fitness, days to heal and roster order decide.
    batter = best(team.Batters, onBench, [](const BatterRecord&) { return 0; });
    if (batter)
        return {batter->playerID, false, false};
    const PitcherRecord* pitcher = best(
        team.Pitchers, [&](const PitcherRecord& p) { return !pitcherInGame(team, p) && allowedPitcher(p); },
        [&](const PitcherRecord& p) { return ratingAt(p, position).value_or(0); });
    // The pitcher flag must travel with the ID, because callers need it to look in the right
    // roster.
    if (pitcher)
        return {pitcher->playerID, true, anyone || ratingAt(*pitcher, position).has_value()};
    return {};
}

template <class AllowedPitcher> std::int32_t pitcherAmong(const GameSide& team, AllowedPitcher allowedPitcher)
{
    const PitcherRecord* pitcher = best(
        team.Pitchers, [&](const PitcherRecord& p) { return !pitcherInGame(team, p) && allowedPitcher(p); },
        [](const PitcherRecord&) { return 0; });
    return pitcher ? pitcher->playerID : 0;
}

// Takes any record type, so one test serves batters and pitchers.
const auto Everyone = [](const auto&) { return true; };

} // namespace

OfferRules OfferRulesOf(const Program& program)
{
    // Two flags of the same type are filled in the order OfferRules declares them; swapping them
    // would still compile.
    return {program.pregame.ExhibitionGame, program.rules.TourneyMode != 0};
}

LastResort LastResortFielder(const GameSide& team, const QString& position)
{
    return fielderAmong(team, position, Everyone, Everyone);
}

std::int32_t LastResortPitcher(const GameSide& team)
{
    return pitcherAmong(team, Everyone);
}

LastResort OfferedFielder(const GameSide& team, const QString& position, const OfferRules& rules)
{
    return fielderAmong(
        team, position, [&](const BatterRecord& b) { return offeredBatter(team, b, rules); },
        [&](const PitcherRecord& p) { return offeredPitcher(team, p, rules); });
}

std::int32_t OfferedPitcher(const GameSide& team, const OfferRules& rules)
{
    return pitcherAmong(team, [&](const PitcherRecord& p) { return offeredPitcher(team, p, rules); });
}

bool AnyoneToOffer(const GameSide& team, const QString& position, const OfferRules& rules)
{
    // Any bench batter will do whatever his position, just as OfferedFielder ends up taking one.
    // For "P " only pitchers count, and for other places they are the reserve.
    if (position != TextCode("P ") && std::any_of(team.Batters.begin(), team.Batters.end(), [&](const BatterRecord& b) {
            return offeredBatter(team, b, rules);
        }))
        return true;
    return std::any_of(team.Pitchers.begin(), team.Pitchers.end(),
        [&](const PitcherRecord& p) { return offeredPitcher(team, p, rules); });
}
