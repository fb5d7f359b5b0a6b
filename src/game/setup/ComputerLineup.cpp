// The computer manager's lineup.
#include "game/setup/ComputerLineup.h"

#include "game/codes/TextCode.h"
#include "game/seams/GameRandom.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/BatterHandPace.h"
#include "game/setup/CmTendencies.h"
#include "game/setup/RunMemory.h"
#include "game/setup/SetupMessages.h"
#include "program/Program.h"
#include "state/roster/BatterPositions.h"
#include "state/roster/OnePlayer.h"
#include "vocabulary/SameText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr std::int32_t LeftHanded = 255;
constexpr std::int32_t RightHanded = 65280;
// The saved lineups the hand of the opposing starter chooses among.
constexpr size_t HandLineups = 4;
// At-bats over a season are compared with the real-life at-bats per game of a 154-game season.
constexpr double RealLifeSeasonGames = 154;
// The usage rule applies once the team has played more than this many games.
constexpr int UsageRuleAfterGames = 3;

const BatterRecord* findBatter(const GameSide& side, std::int32_t id)
{
    for (const BatterRecord& batter : side.Batters)
        if (batter.playerID == id)
            return &batter;
    return nullptr;
}

bool usable(const BatterRecord* batter)
{
    return batter && batter->InjuredDaysRemaining <= 0 && batter->Inactive == 0 && batter->NoLongerWithTeam == 0;
}

// A pitcher a person saved at a fielding position or as the designated hitter, who cannot take it
// today: he starts the game under this record or his other (one man cannot pitch and field at
// once), or he is hurt, inactive or gone from the club.
bool fieldingPitcherOut(const GameSide& side, const LineupRecord& lineup, size_t slot, bool exhibition)
{
    const QString position = lineup.Position[slot].trimmed();
    if (lineup.PlayerType[slot] != TextCode("P") || position.isEmpty() || position == TextCode("P"))
        return false;
    const std::int32_t id = lineup.playerID[slot];
    if (id == side.StarterID)
        return true;
    for (const PitcherRecord& pitcher : side.Pitchers)
        if (pitcher.playerID == id) {
            const bool starts
                = std::any_of(side.Pitchers.begin(), side.Pitchers.end(), [&](const PitcherRecord& other) {
                      return other.playerID == side.StarterID && OnePitcher(pitcher, other, side.PitchersTold);
                  });
            return starts || (!exhibition && pitcher.InjuredDaysRemaining > 0) || pitcher.Inactive != 0
                || pitcher.NoLongerWithTeam != 0;
        }
    return true;
}

// The man who starts the game on the mound, whose batter's record, where the club holds one for
// him, cannot also field, nor without the designated hitter bat twice; he may be the designated
// hitter.
struct StartingPitcher {
    const PitcherRecord* record = nullptr; // none before a starter is chosen, or no batter of his name
    RecordsTold told = RecordsTold::ByLahmanID;
    bool useDH = false;

    bool heldBy(const BatterRecord& batter, const QString& position) const
    {
        return record && OneManInBothTables(batter, *record, told)
            && !(useDH && trimmedText(position) == QLatin1String("DH"));
    }
};

StartingPitcher startingPitcher(const GameSide& side, bool useDH)
{
    const auto starter = std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& pitcher) { return pitcher.playerID == side.StarterID; });
    if (starter == side.Pitchers.end() || !side.mayHoldManInBothTables()
        || !NamesABatterAndAPitcher(side.Batters, std::span(&*starter, 1)))
        return {nullptr, side.PitchersTold, useDH};
    return {&*starter, side.PitchersTold, useDH};
}

// Whether the batter stands in a slot of the lineup other than element `slot` (0..8; NoSlot
// to look at all nine), under this record or, after a trade to a club that held one, another of
// his. A pitcher saved in the field may carry his number and is another man.
constexpr size_t NoSlot = 9;
bool inOtherSlot(const GameSide& side, const LineupRecord& lineup, size_t slot, std::int32_t batterID)
{
    for (size_t k = 0; k < 9; ++k)
        if (k != slot && lineup.playerID[k] == batterID && lineup.PlayerType[k] != TextCode("P"))
            return true;
    if (!side.mayHoldManInTwoBatterRecords())
        return false;
    const BatterRecord* batter = findBatter(side, batterID);
    for (size_t k = 0; k < 9; ++k) {
        if (k == slot || lineup.PlayerType[k] == TextCode("P"))
            continue;
        const BatterRecord* holder = batter ? findBatter(side, lineup.playerID[k]) : nullptr;
        if (holder && OneBatter(*holder, *batter, side.PitchersTold))
            return true;
    }
    return false;
}

// The lineup in use by the opposing starter's hand: the first of the first four saved lineups
// made against that hand under the game's DH rule; other hands, or no such lineup, keep it.
void chooseLineupByHand(GameSide& side, std::int32_t opposingHand, bool useDH)
{
    const bool againstRight = opposingHand == RightHanded || opposingHand == 0;
    if (!againstRight && opposingHand != LeftHanded)
        return;
    for (size_t k = 0; k < HandLineups && k < side.Lineups.size(); ++k) {
        const LineupRecord& lineup = side.Lineups[k];
        const bool forHand = againstRight ? lineup.BattingvsR != 0 : lineup.BattingvsL != 0;
        if (forHand && lineup.DH == useDH) {
            side.LineupIdx = std::int16_t(k + 1);
            return;
        }
    }
}

bool overRealLifeUsage(const GameSide& side, const BatterRecord& batter)
{
    for (const ActualBattingUsage& line : side.ActualStats) {
        if (!sameText(line.playerID, batter.LahmanPlayerID))
            continue;
        const double realLife = line.AB / RealLifeSeasonGames;
        const int games = side.SeasonGamesPlayed;
        return realLife > 0 && games > UsageRuleAfterGames && double(batter.AB) / games > realLife;
    }
    return false;
}

// What passes a batter over as a substitute with actual usage: his share of the club's games as a
// player of two clubs, and where the season knows the starts by hand his pace against the
// opposing starter's.
enum class Filter { Usage, ShareOnly, None };

struct Substitutes {
    const GameSide& side;
    const BatterHandPace* pace;
    StartingPitcher starter;
    // The regulars this lineup has already given a rest day or replaced, passed over whatever
    // the filter.
    std::vector<std::int32_t> takenOut;
    bool wasTakenOut(std::int32_t id) const
    {
        return std::find(takenOut.begin(), takenOut.end(), id) != takenOut.end();
    }
    bool passedOver(const BatterRecord& batter, Filter filter) const
    {
        if (wasTakenOut(batter.playerID))
            return true;
        if (filter == Filter::None)
            return false;
        return BatterPastClubShare(side, batter) || (filter == Filter::Usage && pace && pace->atPace(batter));
    }
    bool pitchesToday(const BatterRecord& batter, const QString& position) const
    {
        return starter.heldBy(batter, position);
    }
};

bool fromDepthChart(const GameSide& side, LineupRecord& lineup, size_t slot, const Substitutes& subs, Filter filter)
{
    const QString position = lineup.Position[slot];
    const std::int32_t replaced = lineup.playerID[slot];
    for (const LineupRecord& depth : side.Lineups) {
        if (depth.LineupType != TextCode("D") || depth.DepthType != position)
            continue;
        for (size_t entry = 0; entry < 5; ++entry) {
            const std::int32_t id = depth.playerID[entry];
            if (id == 0 || id == replaced || inOtherSlot(side, lineup, slot, id))
                continue;
            const BatterRecord* batter = findBatter(side, id);
            if (!usable(batter) || subs.passedOver(*batter, filter) || subs.pitchesToday(*batter, position))
                continue;
            lineup.playerID[slot] = id;
            return true;
        }
        return false;
    }
    return false;
}

// Which batters of the roster a forced replacement may take: first those who play the slot's
// position, then anyone.
enum class Fielding { AtThePosition, Anyone };

bool fromRoster(
    const GameSide& side, LineupRecord& lineup, size_t slot, const Substitutes& subs, Filter filter, Fielding fielding)
{
    for (const BatterRecord& batter : side.Batters)
        if (usable(&batter) && !subs.passedOver(batter, filter) && !inOtherSlot(side, lineup, NoSlot, batter.playerID)
            && !subs.pitchesToday(batter, lineup.Position[slot])
            && (fielding == Fielding::Anyone || listsPosition(batter, lineup.Position[slot]))) {
            lineup.playerID[slot] = batter.playerID;
            return true;
        }
    return false;
}

// Puts a substitute in the slot: the first usable entry of the position's depth chart, or, for a
// forced replacement, the first usable batter of the roster in no slot, one who plays the
// position before anyone. With `usageKept` (actual usage) a batter passed over for usage
// (Substitutes) is taken only when nobody else is: for a rest day never, for a forced replacement
// a depth-chart entry over his pace by hand before any other batter of the roster, and one past
// his club's share last. Answers whether one was.
bool substitute(GameSide& side, LineupRecord& lineup, size_t slot, bool forced, bool usageKept, const Substitutes& subs)
{
    // A regular taken out of this lineup comes back only where nobody else is free: before a
    // batter who does not play the position, and last of all.
    const Substitutes returning{subs.side, subs.pace, subs.starter, {}};
    if (!usageKept) {
        if (fromDepthChart(side, lineup, slot, subs, Filter::None))
            return true;
        if (!forced)
            return false;
        for (const Fielding fielding : {Fielding::AtThePosition, Fielding::Anyone})
            for (const Substitutes* candidates : {&subs, &returning})
                if (fromRoster(side, lineup, slot, *candidates, Filter::None, fielding))
                    return true;
        return false;
    }
    if (fromDepthChart(side, lineup, slot, subs, Filter::Usage))
        return true;
    if (!forced)
        return false;
    if (fromDepthChart(side, lineup, slot, subs, Filter::ShareOnly))
        return true;
    for (const Fielding fielding : {Fielding::AtThePosition, Fielding::Anyone})
        for (const Substitutes* candidates : {&subs, &returning})
            if (fromRoster(side, lineup, slot, *candidates, Filter::Usage, fielding)
                || fromRoster(side, lineup, slot, *candidates, Filter::ShareOnly, fielding)
                || fromRoster(side, lineup, slot, *candidates, Filter::None, fielding))
                return true;
    return false;
}

// Whether the slot's man plays its position: it is one of his, or its depth chart names him. Anyone
// may be the designated hitter.
bool holderPlaysPosition(const GameSide& side, const LineupRecord& lineup, size_t slot)
{
    const QString& position = lineup.Position[slot];
    if (position.trimmed() == TextCode("DH"))
        return true;
    const std::int32_t id = lineup.playerID[slot];
    const BatterRecord* holder = findBatter(side, id);
    if (holder && listsPosition(*holder, position))
        return true;
    return std::any_of(side.Lineups.begin(), side.Lineups.end(), [&](const LineupRecord& depth) {
        return depth.LineupType == TextCode("D") && depth.DepthType == position
            && std::find(depth.playerID.begin(), depth.playerID.begin() + 5, id) != depth.playerID.begin() + 5;
    });
}

bool replace(GameSide& side, LineupRecord& lineup, size_t slot, bool forced, bool usageKept, Substitutes& subs)
{
    const QString position = lineup.Position[slot];
    if (position.trimmed().isEmpty() || position.trimmed() == TextCode("P"))
        return false;
    const std::int32_t regular = lineup.playerID[slot];
    if (!substitute(side, lineup, slot, forced, usageKept, subs))
        return false;
    if (regular != 0)
        subs.takenOut.push_back(regular);
    return true;
}

// A slot given a substitute, whether by force (a rest day takes only from the depth chart), and who
// stood in the lineup's slots once he was in.
struct FilledSlot {
    size_t slot;
    bool forced;
    std::array<std::int32_t, 9> standing;
};

// A substitute put in a slot at a position he does not play gives it to one who plays it and has
// come free since: a batter the designated hitter's pick took out, or a regular a later slot's
// rest day took out (who comes back, as anywhere, only where nobody else who plays it is free). A
// rest day's slot takes him only from its depth chart, as it took its substitute.
void takeOneWhoPlaysIt(GameSide& side, LineupRecord& lineup, const std::vector<FilledSlot>& filled, bool usageKept,
    const Substitutes& subs)
{
    for (const auto& [slot, forced, standing] : filled) {
        const std::int32_t holder = lineup.playerID[slot];
        const BatterRecord* batter = findBatter(side, holder);
        if (!batter || lineup.PlayerType[slot] != TextCode("B") || lineup.Position[slot].trimmed() == TextCode("DH")
            || listsPosition(*batter, lineup.Position[slot]))
            continue;
        if (!substitute(side, lineup, slot, forced, usageKept, subs))
            continue;
        const std::int32_t id = lineup.playerID[slot];
        const BatterRecord* taken = findBatter(side, id);
        const bool cameFree = std::find(standing.begin(), standing.end(), id) != standing.end();
        if (!taken || !cameFree || !listsPosition(*taken, lineup.Position[slot]))
            lineup.playerID[slot] = holder;
    }
}

// With the pace by hand in a game with the designated hitter: a batter of the club who fielded no
// position, below his pace against the hand, takes the designated hitter's place from anyone but
// another such batter below his; the one furthest below it first.
void placeDesignatedHitterOnly(const Substitutes& subs, LineupRecord& lineup, const BatterHandPace& pace)
{
    const GameSide& side = subs.side;
    size_t slot = NoSlot;
    for (size_t k = 0; k < 9; ++k)
        if (lineup.Position[k].trimmed() == QLatin1String("DH") && lineup.PlayerType[k] == TextCode("B"))
            slot = k;
    if (slot == NoSlot)
        return;
    const auto wanted = [&](const BatterRecord& batter) {
        return usable(&batter) && pace.designatedHitterOnly(batter) && !pace.atPace(batter)
            && !BatterPastClubShare(side, batter) && !subs.wasTakenOut(batter.playerID);
    };
    const BatterRecord* holder = findBatter(side, lineup.playerID[slot]);
    if (holder && wanted(*holder))
        return;
    const BatterRecord* best = nullptr;
    for (const BatterRecord& batter : side.Batters)
        if (wanted(batter) && !inOtherSlot(side, lineup, slot, batter.playerID)
            && (!best || pace.startsShort(batter) > pace.startsShort(*best)))
            best = &batter;
    if (best)
        lineup.playerID[slot] = best->playerID;
}

// A batting slot left without player, position or kind: the place a player taken out of the
// club's lineups held, or the pitcher's place of a lineup saved without him.
bool emptied(const LineupRecord& lineup, size_t slot)
{
    return lineup.playerID[slot] == 0 && lineup.PlayerType[slot].trimmed().isEmpty();
}

// The place the game's rule wants in the lineup that no slot holds: the fielding positions in
// order, then the designated hitter, or without him the pitcher, whose place is the last emptied
// slot (where the starter bats when the lineup names no pitcher's place). Empty when none is
// wanted.
QString wantedPosition(const LineupRecord& lineup, size_t slot, bool useDH)
{
    static const char* const Fielders[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    const auto held = [&](QLatin1StringView position) {
        for (size_t k = 0; k < 9; ++k)
            if (lineup.Position[k].trimmed() == position.trimmed())
                return true;
        return false;
    };
    const bool pitcherWanted = !useDH && !held(QLatin1StringView("P"));
    bool laterEmptied = false;
    for (size_t k = slot + 1; k < 9; ++k)
        laterEmptied = laterEmptied || emptied(lineup, k);
    if (pitcherWanted && !laterEmptied)
        return QStringLiteral("P ");
    for (const char* position : Fielders) {
        const QLatin1StringView code(position);
        if ((useDH || code != QLatin1StringView("DH")) && !held(code))
            return QString(code);
    }
    return pitcherWanted ? QStringLiteral("P ") : QString();
}

void writeStarter(LineupRecord& lineup, std::int32_t starterID, bool useDH)
{
    lineup.playerIDP = starterID;
    if (useDH)
        return;
    size_t slot = 8;
    for (size_t k = 0; k < 9; ++k)
        if (lineup.Position[k] == TextCode("P ")) {
            slot = k;
            break;
        }
    lineup.playerID[slot] = starterID;
    lineup.Position[slot] = QStringLiteral("P ");
    lineup.PlayerType[slot] = QStringLiteral("P");
}

// The pace by hand of the side's batters, outside a tournament, when the club's real-life lines
// hold their starts; the starts so far are the run's, or read into `read`.
std::optional<BatterHandPace> handPace(
    Program& program, Side which, RunMemory* memory, std::optional<StartsByHand>& read)
{
    const GameState& game = program.game;
    const GameSide& side = game.side(which);
    if (program.rules.TourneyMode != 0)
        return std::nullopt;
    const std::int32_t opposingThrows = game.side(opposite(which)).LineupDetails.PitcherThrows;
    const StartsByHand none;
    if (!BatterHandPace::of(side, none, opposingThrows))
        return std::nullopt;
    Database& season = seasonDatabase(program);
    const StartsByHand* played = memory
        ? &memory->startsByHand(season, side.Team.teamID, side.TeamIdx, program.rules)
        : &read.emplace(ReadStartsByHand(season, side.Team.teamID, side.TeamIdx, program.rules));
    return BatterHandPace::of(side, *played, opposingThrows);
}

} // namespace

int RestDayRoll(int percent, std::uint8_t pinchHitting, bool scheduledLineup)
{
    double roll = percent;
    if (pinchHitting == 1)
        roll = std::nearbyint(roll * 0.82);
    else if (pinchHitting == 3)
        roll = std::nearbyint(roll * 1.18);
    return int(scheduledLineup ? roll * 3 : roll);
}

bool KeepsPlace(int slot, const QString& position, int roll)
{
    if (position == TextCode("C "))
        return roll > 30;
    if (slot <= 2)
        return roll > 15;
    if (slot <= 5)
        return roll > 10;
    return roll > 20;
}

std::vector<Prompt> SetComputerLineup(Program& program, Side which, GameRandom& random, bool force, RunMemory* memory)
{
    std::vector<Prompt> notices;
    GameState& game = program.game;
    GameSide& side = game.side(which);
    if (!force && !game.Roles.side(which).Lineups)
        return notices;
    if (auto error = GetComputerMgr(game, seasonDatabase(program), which, memory))
        notices.push_back(*error);

    const bool useDH = program.pregame.UseDH;
    chooseLineupByHand(side, game.side(opposite(which)).LineupDetails.PitcherThrows, useDH);
    const LeagueRules& rules = program.rules;
    if (side.LineupNbr != 0 && rules.IgnoreSchedLineups == 0) {
        for (size_t k = 0; k < side.Lineups.size(); ++k)
            if (side.Lineups[k].lineupID == side.LineupNbr) {
                side.LineupIdx = std::int16_t(k + 1);
                break;
            }
    } else {
        side.LineupNbr = 0;
    }
    if (side.LineupIdx < 1 || size_t(side.LineupIdx) > side.Lineups.size())
        return notices;

    LineupRecord& lineup = side.Lineups.edit(size_t(side.LineupIdx - 1));
    const bool exhibition = program.pregame.ExhibitionGame;
    const bool scheduled = side.LineupNbr != 0;
    const bool usageRule = !scheduled && rules.FactorActualUsage != 0;
    std::optional<StartsByHand> read;
    const std::optional<BatterHandPace> pace
        = usageRule ? handPace(program, which, memory, read) : std::optional<BatterHandPace>();
    Substitutes subs{side, pace ? &*pace : nullptr, startingPitcher(side, useDH), {}};
    std::vector<FilledSlot> filled;
    const auto fill = [&](size_t slot, bool forced) { filled.push_back({slot, forced, lineup.playerID}); };
    for (size_t slot = 0; slot < 9; ++slot) {
        if (emptied(lineup, slot)) {
            // A player who left the club took his place out of the saved lineup: the computer
            // gives it the place the lineup lacks and a substitute as for a regular who is gone.
            const QString position = wantedPosition(lineup, slot, useDH);
            if (position.isEmpty())
                continue;
            lineup.Position[slot] = position;
            lineup.PlayerType[slot] = position == TextCode("P ") ? QStringLiteral("P") : QStringLiteral("B");
            if (lineup.PlayerType[slot] == TextCode("B") && replace(side, lineup, slot, true, usageRule, subs))
                fill(slot, true);
            continue;
        }
        if (fieldingPitcherOut(side, lineup, slot, exhibition)) {
            // His place goes to a substitute as a regular's who is gone; with nobody to take it
            // he keeps it.
            const LineupRecord saved = lineup;
            lineup.playerID[slot] = 0;
            lineup.PlayerType[slot] = QStringLiteral("B");
            if (replace(side, lineup, slot, true, usageRule, subs))
                fill(slot, true);
            else
                lineup = saved;
            continue;
        }
        if (lineup.PlayerType[slot] != TextCode("B"))
            continue;
        const BatterRecord* regular = findBatter(side, lineup.playerID[slot]);
        // A row marked gone stays with the club for its statistics; a lineup that still names it
        // (one stored before the move cleared it) must not play him for the club he left.
        bool forced = !regular || regular->NoLongerWithTeam != 0 || (!exhibition && regular->InjuredDaysRemaining > 0)
            || subs.starter.heldBy(*regular, lineup.Position[slot]);
        if (!forced && regular->Inactive != 0) {
            forced = true;
            if (!program.pregame.PlayToActive)
                notices.push_back(refusalPrompt(QStringLiteral("InactiveReplaced"),
                    regular->playerName + QStringLiteral(" is inactive and has been replaced by Computer Manager."),
                    PreGameLineupsTitle));
        }
        // A regular at his pace sits only for a man who plays his position: with none of them free
        // he keeps it, rather than a catcher taking shortstop.
        bool atPace = false;
        if (!forced && usageRule) {
            forced = BatterPastClubShare(side, *regular);
            atPace = !forced && (pace ? pace->atPace(*regular) : overRealLifeUsage(side, *regular));
            forced = forced || atPace;
        }
        if (!forced) {
            const int roll = RestDayRoll(RandomPercent(random), side.Tendencies.PinchHitting, scheduled);
            if (KeepsPlace(int(slot) + 1, lineup.Position[slot], roll))
                continue;
        }
        if (!replace(side, lineup, slot, forced, usageRule, subs))
            continue;
        if (atPace && !holderPlaysPosition(side, lineup, slot)) {
            lineup.playerID[slot] = regular->playerID;
            subs.takenOut.pop_back();
            continue;
        }
        fill(slot, forced);
    }
    if (pace && useDH)
        placeDesignatedHitterOnly(subs, lineup, *pace);
    takeOneWhoPlaysIt(side, lineup, filled, usageRule, subs);
    writeStarter(lineup, side.StarterID, useDH);
    return notices;
}
