// The lineup checks.
#include "game/setup/LineupValidation.h"

#include "game/codes/TextCode.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameState.h"
#include "state/game/OneMansLine.h"
#include "state/roster/OnePlayer.h"
#include "vocabulary/SameText.h"

#include <algorithm>

namespace {

const char* const FieldPositions[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

std::optional<LineupRefusal> refusal(const char* id, const QString& text)
{
    return LineupRefusal{refusalPrompt(QLatin1String(id), text, ChoosePitchersTitle)};
}

// The names the messages give the side, which differ between the rules.
struct SideWords {
    QString team; // "Visitor", "Home"
    QString teams; // "Visitors", "Home"
};

SideWords wordsOf(Side side)
{
    if (side == Side::Visitor)
        return {QStringLiteral("Visitor"), QStringLiteral("Visitors")};
    return {QStringLiteral("Home"), QStringLiteral("Home")};
}

// The saved lineup in use holds at least one of the side's batters (nothing to test without one).
bool savedLineupHoldsABatter(const GameSide& side)
{
    if (side.LineupIdx < 1 || size_t(side.LineupIdx) > side.Lineups.size())
        return true;
    const LineupRecord& lineup = side.Lineups[size_t(side.LineupIdx - 1)];
    return std::any_of(lineup.playerID.begin(), lineup.playerID.end(), [&](std::int32_t id) {
        return std::any_of(side.Batters.begin(), side.Batters.end(),
            [&](const BatterRecord& batter) { return batter.playerID == id; });
    });
}

// The slot holds the man on the pitcher row: his record, or the other record of a man who both
// starts and relieves.
bool pitchersSlot(const GameSide& side, int slot)
{
    const LineupDetails& details = side.LineupDetails;
    if (details.PlayerType[slot] != TextCode("P"))
        return false;
    if (details.PlayerID[slot] == details.PitcherID)
        return true;
    const auto pitcher = std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& record) { return record.playerID == details.PitcherID; });
    return pitcher != side.Pitchers.end()
        && OnePitcher(side.Pitchers, details.PlayerID[slot], details.PlayerName[slot], *pitcher, side.PitchersTold);
}

// Under the DH the pitcher holds no slot: a fielding slot that holds his batter's record, where the
// club holds one of each for him, would have him on the mound and in the field at once.
bool pitcherFieldsAsABatter(const GameSide& side, int slot)
{
    const LineupDetails& details = side.LineupDetails;
    if (details.PlayerType[slot] != TextCode("B") || details.Position[slot] == TextCode("DH") || details.PitcherID == 0
        || !side.mayHoldManInBothTables() || !sameTrimmedText(details.PlayerName[slot], details.PitcherName))
        return false;
    const auto batter = std::find_if(side.Batters.begin(), side.Batters.end(),
        [&](const BatterRecord& record) { return record.playerID == details.PlayerID[slot]; });
    const auto pitcher = std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& record) { return record.playerID == details.PitcherID; });
    return batter != side.Batters.end() && pitcher != side.Pitchers.end()
        && OneManInBothTables(*batter, *pitcher, side.PitchersTold);
}

bool positionsComplete(const GameSide& side, bool useDH)
{
    const LineupDetails& details = side.LineupDetails;
    const auto has = [&](const char* position) {
        for (int slot = 1; slot <= 9; ++slot)
            if (details.Position[slot] == TextCode(position))
                return true;
        return false;
    };
    if (!std::all_of(std::begin(FieldPositions), std::end(FieldPositions), has))
        return false;
    if (!useDH)
        return has("P ");
    // The pitcher cannot also hold a fielding position: it would be his while he pitches.
    for (int slot = 1; slot <= 9; ++slot)
        if (pitchersSlot(side, slot) && details.Position[slot] != TextCode("DH"))
            return false;
    return has("DH") && details.PitcherID != 0;
}

int showByPosIndexOf(const QString& position)
{
    for (size_t k = 0; k < std::size(FieldPositions); ++k)
        if (position == TextCode(FieldPositions[k]))
            return int(k) + 1;
    return 0;
}

template <typename Record, typename Test>
const Record* findMatching(const std::vector<Record>& records, std::int32_t id, Test test)
{
    for (const Record& record : records)
        if (record.playerID == id && test(record))
            return &record;
    return nullptr;
}

bool reliefStarterByRealStarts(const GameSide& side, std::int32_t pitcherID)
{
    const PitcherRecord* pitcher = findMatching(side.Pitchers, pitcherID, [](const PitcherRecord&) { return true; });
    return pitcher && ReliefStarterByRealStarts(side, *pitcher);
}

// The pitcher in the slot when the test holds for his record there or, with `everyRecord`, for
// another of his.
template <typename Test>
const PitcherRecord* pitcherInSlotWhere(const GameSide& side, int slot, Test test, bool everyRecord)
{
    const std::int32_t id = side.LineupDetails.PlayerID[slot];
    const PitcherRecord* own = findMatching(side.Pitchers, id, [](const PitcherRecord&) { return true; });
    if (!own)
        return nullptr;
    const bool holds = test(*own)
        || (everyRecord && std::any_of(side.Pitchers.begin(), side.Pitchers.end(), [&](const PitcherRecord& other) {
               return test(other) && OnePitcher(*own, other, side.PitchersTold);
           }));
    return holds ? own : nullptr;
}

// The Lahman ID of the record in the slot; empty when the side holds none or it has none.
QStringView lahmanIDOf(const GameSide& side, int slot)
{
    const LineupDetails& details = side.LineupDetails;
    return LahmanIDViewOfRecord(side.Batters, side.Pitchers, details.PlayerID[slot], details.PlayerType[slot]);
}

// Two slots of one man: of one name and, where the game tells men by their Lahman IDs and both
// records hold one, of one ID. Two men of one name may play side by side, as after a trade.
bool oneMan(const GameSide& side, int first, int second)
{
    const LineupDetails& details = side.LineupDetails;
    if (!sameText(details.PlayerName[first], details.PlayerName[second]))
        return false;
    return side.PitchersTold == RecordsTold::ByName
        || OnePlayer(
            lahmanIDOf(side, first), details.PlayerName[first], lahmanIDOf(side, second), details.PlayerName[second]);
}

} // namespace

std::optional<LineupRefusal> ValidateLineup(const GameState& game, Side which, const LineupValidationRules& rules)
{
    const GameSide& side = game.side(which);
    const LineupDetails& details = side.LineupDetails;
    const SideWords words = wordsOf(which);

    const auto playerMissing
        = [&] { return refusal(LineupPlayerMissing, QStringLiteral("Player missing in %1 Lineup.").arg(words.team)); };
    if (!savedLineupHoldsABatter(side))
        return playerMissing();
    for (int slot = 1; slot <= 9; ++slot)
        if (details.PlayerID[slot] == 0)
            return playerMissing();
    for (int slot = 1; slot <= 9; ++slot)
        if (details.Position[slot] == TextCode("  ") || trimmedText(details.Position[slot]).isEmpty())
            return refusal(LineupPositionMissing, QStringLiteral("Position missing in %1 Lineup.").arg(words.team));
    for (int first = 1; first <= 9; ++first)
        for (int second = 1; second <= 9; ++second)
            if (first != second && oneMan(side, first, second))
                return refusal(LineupDuplicatePlayer,
                    QStringLiteral("Duplicate player in %1 lineup. ( %2)").arg(words.teams, details.PlayerName[first]));
    if (rules.useDH)
        for (int slot = 1; slot <= 9; ++slot)
            if (pitcherFieldsAsABatter(side, slot))
                return refusal(LineupDuplicatePlayer,
                    QStringLiteral("Duplicate player in %1 lineup. ( %2)").arg(words.teams, details.PlayerName[slot]));
    if (rules.inGameLineupChange)
        return std::nullopt;

    if (!positionsComplete(side, rules.useDH)) {
        const bool homeWithoutDH = which == Side::Home && !rules.useDH;
        return refusal(LineupIncomplete,
            homeWithoutDH ? QStringLiteral("Home Team Lineup is Incomplete")
                          : QStringLiteral("%1 Team Lineup positions are Incomplete").arg(words.team));
    }
    if (details.PitcherType != TextCode("S")
        && !(rules.actualUsage && reliefStarterByRealStarts(side, details.PitcherID)))
        return refusal(
            LineupReliefStarter, QStringLiteral("Selected %1 Relief Pitcher cannot start a game").arg(words.team));
    if (const RestingPitcherEntry* resting = RestingEntryOf(side, details.PitcherID, details.PitcherName))
        return LineupRefusal{RestingStarterRefusal(which, resting->playerName)};

    // A batting slot's man: a batter, or a pitcher other than the one on the pitcher row (who is
    // looked at below), such as one saved at a fielding position.
    const auto batterRefusal
        = [&](const auto& test, const char* state, bool everyRecord) -> std::optional<LineupRefusal> {
        for (int slot = 1; slot <= 9; ++slot) {
            QString name;
            if (details.PlayerType[slot] == TextCode("B")) {
                if (const BatterRecord* batter = findMatching(side.Batters, details.PlayerID[slot], test))
                    name = batter->playerName;
            } else if (details.PlayerType[slot] == TextCode("P") && !pitchersSlot(side, slot)) {
                if (const PitcherRecord* pitcher = pitcherInSlotWhere(side, slot, test, everyRecord))
                    name = pitcher->playerName;
            }
            if (name.isEmpty())
                continue;
            auto refused = refusal(LineupUnfitPlayer,
                QStringLiteral("Selected %1 batter %2 is %3 - cannot start game.")
                    .arg(words.team, name, QLatin1String(state)));
            refused->showByPosIndex = showByPosIndexOf(details.Position[slot]);
            return refused;
        }
        return std::nullopt;
    };
    const auto injured = [](const auto& player) { return player.InjuredDaysRemaining > 0; };
    const auto inactive = [](const auto& player) { return player.Inactive != 0; };
    if (!rules.exhibitionGame)
        if (auto refused = batterRefusal(injured, "injured", true))
            return refused;
    if (auto refused = batterRefusal(inactive, "inactive", false)) {
        refused->showByPosIndex = 0;
        return refused;
    }
    const auto pitcherRefusal = [&](const auto& test, const char* state) -> std::optional<LineupRefusal> {
        if (const PitcherRecord* pitcher = findMatching(side.Pitchers, details.PitcherID, test))
            return refusal(LineupUnfitPlayer,
                QStringLiteral("Selected %1 pitcher %2 is %3 - cannot start game.")
                    .arg(words.team, pitcher->playerName, QLatin1String(state)));
        return std::nullopt;
    };
    if (!rules.exhibitionGame)
        if (auto refused = pitcherRefusal(injured, "injured"))
            return refused;
    return pitcherRefusal(inactive, "inactive");
}

const RestingPitcherEntry* RestingEntryOf(const GameSide& side, const PitcherRecord& pitcher)
{
    for (const RestingPitcherEntry& resting : side.RestingPitchers)
        if (OnePitcher(side.Pitchers, resting.playerID, resting.playerName, pitcher, side.PitchersTold))
            return &resting;
    return nullptr;
}

const RestingPitcherEntry* RestingEntryOf(const GameSide& side, std::int32_t pitcherID, const QString& pitcherName)
{
    const auto pitcher = std::find_if(side.Pitchers.begin(), side.Pitchers.end(),
        [&](const PitcherRecord& record) { return record.playerID == pitcherID; });
    if (pitcher != side.Pitchers.end())
        return RestingEntryOf(side, *pitcher);
    const auto named = std::find_if(side.RestingPitchers.begin(), side.RestingPitchers.end(),
        [&](const RestingPitcherEntry& resting) { return resting.playerName == pitcherName; });
    return named == side.RestingPitchers.end() ? nullptr : &*named;
}

Prompt RestingStarterRefusal(Side side, const QString& name)
{
    return refusalPrompt(QLatin1String(LineupRestingStarter),
        QStringLiteral("Selected %1 Pitcher %2 is resting - cannot start a game").arg(wordsOf(side).team, name),
        ChoosePitchersTitle);
}
