// Posted lines, and the game counted into the rows and the team.
#include "game/posting/PlayerLines.h"

#include "data/InjuryCountdown.h"
#include "game/posting/Counting.h"
#include "game/posting/PitcherRestOwed.h"
#include "game/posting/PostingContext.h"
#include "game/posting/RecordRates.h"
#include "game/posting/SidePostingData.h"
#include "reports/kit/Rates.h"
#include "state/game/GameSide.h"
#include "state/game/PitchersGames.h"

#include <optional>

namespace {

using E = GameBatterEntry;
using BL = PostedBatterLine;
using PL = PostedPitcherLine;
using B = BatterPostingFields;
using P = PitcherPostingFields;

// A batter's counters: the box-score line's, the posted line's and the season row's.
const struct {
    // One row of the table drives three places through member pointers: postBatterLine copies
    // entry to line and adds entry to total, and addBatterLine adds line to total. G is absent
    // because a batter may have several lines in one game.
    std::int16_t E::*entry;
    std::int16_t BL::*line;
    qint16 B::*total;
} BatterCounters[] = {{&E::AB, &BL::AB, &B::AB}, {&E::H, &BL::H, &B::H}, {&E::Doubles, &BL::Doubles, &B::Doubles},
    {&E::Triples, &BL::Triples, &B::Triples}, {&E::HR, &BL::HR, &B::HR}, {&E::RBI, &BL::RBI, &B::RBI},
    {&E::BB, &BL::BB, &B::BB}, {&E::SO, &BL::SO, &B::SO}, {&E::HBP, &BL::HBP, &B::HBP}, {&E::SH, &BL::SH, &B::SH},
    {&E::SF, &BL::SF, &B::SF}, {&E::GIDP, &BL::GIDP, &B::GIDP}, {&E::R, &BL::R, &B::R}, {&E::SB, &BL::SB, &B::SB},
    {&E::CS, &BL::CS, &B::CS}, {&E::vsLeftAB, &BL::vsLeftAB, &B::vsLeftAB}, {&E::vsLeftH, &BL::vsLeftH, &B::vsLeftH},
    {&E::vsLeft2B, &BL::vsLeft2B, &B::vsLeft2B}, {&E::vsLeft3B, &BL::vsLeft3B, &B::vsLeft3B},
    {&E::vsLeftHR, &BL::vsLeftHR, &B::vsLeftHR}, {&E::vsLeftRBI, &BL::vsLeftRBI, &B::vsLeftRBI},
    {&E::vsLeftBB, &BL::vsLeftBB, &B::vsLeftBB}, {&E::vsLeftSO, &BL::vsLeftSO, &B::vsLeftSO},
    {&E::vsLeftHBP, &BL::vsLeftHBP, &B::vsLeftHBP}, {&E::vsLeftSH, &BL::vsLeftSH, &B::vsLeftSH},
    {&E::vsLeftSF, &BL::vsLeftSF, &B::vsLeftSF}, {&E::vsLeftGIDP, &BL::vsLeftGIDP, &B::vsLeftGIDP},
    {&E::vsRightAB, &BL::vsRightAB, &B::vsRightAB}, {&E::vsRightH, &BL::vsRightH, &B::vsRightH},
    {&E::vsRight2B, &BL::vsRight2B, &B::vsRight2B}, {&E::vsRight3B, &BL::vsRight3B, &B::vsRight3B},
    {&E::vsRightHR, &BL::vsRightHR, &B::vsRightHR}, {&E::vsRightRBI, &BL::vsRightRBI, &B::vsRightRBI},
    {&E::vsRightBB, &BL::vsRightBB, &B::vsRightBB}, {&E::vsRightSO, &BL::vsRightSO, &B::vsRightSO},
    {&E::vsRightHBP, &BL::vsRightHBP, &B::vsRightHBP}, {&E::vsRightSH, &BL::vsRightSH, &B::vsRightSH},
    {&E::vsRightSF, &BL::vsRightSF, &B::vsRightSF}, {&E::vsRightGIDP, &BL::vsRightGIDP, &B::vsRightGIDP}};

// A pitcher's own batting: no splits.
const struct {
    // Read only by postPitcherBattingLine. The split counters of the entry are dropped here, so a
    // pitcher's at-bat against a left-hander counts in AB alone.
    std::int16_t E::*entry;
    std::int16_t PL::*line;
    qint16 P::*total;
} PitcherBatting[] = {{&E::AB, &PL::AB, &P::AB}, {&E::R, &PL::R, &P::R}, {&E::H, &PL::H, &P::H},
    {&E::Doubles, &PL::Doubles, &P::Doubles}, {&E::Triples, &PL::Triples, &P::Triples}, {&E::HR, &PL::HR, &P::HR},
    {&E::RBI, &PL::RBI, &P::RBI}, {&E::BB, &PL::BB, &P::BB}, {&E::SO, &PL::SO, &P::SO}, {&E::SB, &PL::SB, &P::SB},
    {&E::CS, &PL::CS, &P::CS}, {&E::SH, &PL::SH, &P::SH}, {&E::SF, &PL::SF, &P::SF}, {&E::GIDP, &PL::GIDP, &P::GIDP},
    {&E::HBP, &PL::HBP, &P::HBP}};

using S = UsedPitcherSlot;

// Only what the slot itself carries as a counter. Games, GS, CG, SHO, SV, W and L are not copied
// from a counter but worked out in postPitchingLines.
const struct {
    std::int16_t S::*slot;
    std::int16_t PL::*line;
    qint16 P::*total;
} PitchingCounters[] = {{&S::IPOuts, &PL::IPOuts, &P::IPOuts}, {&S::OppHits, &PL::OppHits, &P::OppHits},
    {&S::OppBB, &PL::OppBB, &P::OppBB}, {&S::BF, &PL::BF, &P::BF}, {&S::OppSO, &PL::OppSO, &P::OppSO},
    {&S::OppRuns, &PL::OppRuns, &P::OppRuns}, {&S::ER, &PL::ER, &P::ER}, {&S::OppHR, &PL::OppHR, &P::OppHR},
    {&S::OppHBP, &PL::OppHBP, &P::OppHBP}, {&S::PitcherAutoOuts, &PL::PitcherAutoOuts, &P::PitcherAutoOuts}};

// Every counter of a pitcher line, pitching and his own batting.
const struct {
    // Read by addPitcherLine, which has only the posted line to go by, so the credits are in the
    // table too. A counter left out here would reach the season row but not totals summed from
    // lines.
    std::int16_t PL::*line;
    qint16 P::*total;
} PitcherLineCounters[] = {{&PL::Games, &P::Games}, {&PL::GS, &P::GS}, {&PL::CG, &P::CG}, {&PL::SHO, &P::SHO},
    {&PL::SV, &P::SV}, {&PL::IPOuts, &P::IPOuts}, {&PL::OppHits, &P::OppHits}, {&PL::OppHR, &P::OppHR},
    {&PL::ER, &P::ER}, {&PL::OppBB, &P::OppBB}, {&PL::OppSO, &P::OppSO}, {&PL::OppIBB, &P::OppIBB},
    {&PL::OppHBP, &P::OppHBP}, {&PL::WP, &P::WP}, {&PL::OppRuns, &P::OppRuns}, {&PL::OppAB, &P::OppAB},
    {&PL::BF, &P::BF}, {&PL::W, &P::W}, {&PL::L, &P::L}, {&PL::PitcherAutoOuts, &P::PitcherAutoOuts}, {&PL::AB, &P::AB},
    {&PL::BB, &P::BB}, {&PL::R, &P::R}, {&PL::H, &P::H}, {&PL::Doubles, &P::Doubles}, {&PL::Triples, &P::Triples},
    {&PL::HR, &P::HR}, {&PL::RBI, &P::RBI}, {&PL::SB, &P::SB}, {&PL::CS, &P::CS}, {&PL::SO, &P::SO},
    {&PL::HBP, &P::HBP}, {&PL::SH, &P::SH}, {&PL::SF, &P::SF}, {&PL::GIDP, &P::GIDP}, {&PL::IBB, &P::IBB}};

// Gives an index rather than a pointer, so that postBattingLines can use it for the row and for
// its counted flag. If an id stands twice, the first row takes the counts.
template <class Record>
std::optional<size_t> firstRecordOf(const std::vector<SeasonRow<Record>>& rows, std::int32_t playerId)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].record.playerID == playerId)
            return i;
    // The callers then post no line and add nothing to the team.
    return std::nullopt;
}

// Takes batters' and pitchers' entries alike, once per entry. Runs and hits are not added here:
// PostSideStats hands the side's Runs and Hits to countGameResult.
void addTeamBatting(TeamSeasonRow& team, const GameBatterEntry& entry)
{
    team.AB += entry.AB;
    team.Doubles += entry.Doubles;
    team.Triples += entry.Triples;
    team.HR += entry.HR;
    team.RBI += entry.RBI;
    team.BB += entry.BB;
    team.SO += entry.SO;
    team.SB += entry.SB;
    team.CS += entry.CS;
    team.SH += entry.SH;
    team.SF += entry.SF;
    team.GIDP += entry.GIDP;
    team.HBP += entry.HBP;
}

// `counted` belongs to this batter's row and outlives the call. Two entries of 2 and 1 AB give two
// posted lines and add 3 to AB, but only 1 to G.
void postBatterLine(const GameBatterEntry& entry, BatterSeasonRow& row, char& counted, SidePostingData& data)
{
    PostedBatterLine line;
    line.PlayerID = entry.PlayerID;
    line.CombinedPlayerID = row.record.CombinedPlayerID;
    B& b = row.record;
    if (!counted) {
        addCount(b.G, 1);
        counted = 1;
    }
    for (const auto& c : BatterCounters) {
        line.*c.line = entry.*c.entry;
        addCount(b.*c.total, entry.*c.entry);
    }
    // Must follow the loop, since the rates are worked out from the totals just raised.
    setBatterRates(b);
    // PostSideStats records this flag beside the index of each row it writes.
    row.statsChanged = true;
    addTeamBatting(data.team, entry);
    data.batterLines.push_back(std::move(line));
}

void postPitcherBattingLine(const GameBatterEntry& entry, PitcherSeasonRow& row, SidePostingData& data)
{
    PostedPitcherLine line;
    line.PlayerID = entry.PlayerID;
    line.CombinedPlayerID = row.record.CombinedPlayerID;
    // Sets this line apart from his pitching line, which postPitchingLines adds separately and
    // which sets no Position.
    line.Position = QStringLiteral("B");
    for (const auto& c : PitcherBatting) {
        line.*c.line = entry.*c.entry;
        addCount(row.record.*c.total, entry.*c.entry);
    }
    // Needed here as well as after pitching: a pitcher who batted but never took the mound gets no
    // other update of his rates.
    setPitcherRates(row.record);
    row.statsChanged = true;
    addTeamBatting(data.team, entry);
    data.pitcherLines.push_back(std::move(line));
}

} // namespace

void postBattingLines(const GameSide& side, SidePostingData& data)
{
    // One flag for each row of data.batters, by the same index. It is char because an element of
    // vector<bool> could not be bound to the char& of postBatterLine.
    std::vector<char> counted(data.batters.size(), 0);
    // A line for each entry at most; the pitchers' pitching lines follow theirs.
    data.batterLines.reserve(data.batterLines.size() + side.GameBatters.size());
    data.pitcherLines.reserve(data.pitcherLines.size() + side.GameBatters.size() + side.UsedPitchers.size());
    for (const GameBatterEntry& entry : side.GameBatters) {
        if (entry.PlayerType == QLatin1String("B")) {
            if (const auto i = firstRecordOf(data.batters, entry.PlayerID))
                postBatterLine(entry, data.batters[*i], counted[*i], data);
        } else if (entry.PlayerType == QLatin1String("P")) {
            if (const auto i = firstRecordOf(data.pitchers, entry.PlayerID))
                postPitcherBattingLine(entry, data.pitchers[*i], data);
        }
    }
    // Once, after the last entry. The team's pitching and fielding rates wait until PostSideStats
    // has posted those figures.
    computeTeamBattingRates(data.team);
}

// PostSideStats calls this after postBattingLines, so a side's pitching lines stand behind its
// pitchers' batting lines. The rows in data.pitchers must have been read already.
void postPitchingLines(const PostingContext& ctx, const GameSide& side, SidePostingData& data)
{
    const std::vector<PitchersGame> games = PitchersGames(side.UsedPitchers);
    // Taken from the whole list before the roster look-up, so a second pitcher who is passed over
    // below still denies the first a CG.
    const bool onlyPitcher = games.size() == 1;
    TeamSeasonRow& team = data.team;
    for (const PitchersGame& game : games) {
        const UsedPitcherSlot& slot = game.line();
        const auto i = firstRecordOf(data.pitchers, slot.PitcherID);
        if (!i)
            continue;
        // Changed in place. keepPosted later copies the rows back to side.Pitchers by index, so
        // their order must not change here.
        PitcherSeasonRow& row = data.pitchers[*i];
        P& p = row.record;
        PostedPitcherLine line;
        line.PlayerID = slot.PitcherID;
        line.CombinedPlayerID = p.CombinedPlayerID;
        line.Games = 1;
        line.InjuryDate = QString::number(slot.InjuryDate);
        line.InjuredDaysRemaining = slot.InjuredDaysRemaining;
        addCount(p.Games, 1);
        for (const auto& c : PitchingCounters) {
            line.*c.line = slot.*c.slot;
            addCount(p.*c.total, slot.*c.slot);
        }
        // Counts pitching lines, not games played: three pitchers posted add 3.
        team.Games += 1;
        team.IPOuts += slot.IPOuts;
        team.OppBB += slot.OppBB;
        team.OppSO += slot.OppSO;
        team.ER += slot.ER;
        team.OppHR += slot.OppHR;
        team.OppHBP += slot.OppHBP;
        team.PitcherAutoOuts += slot.PitcherAutoOuts;
        if (game.started) {
            line.GS = 1;
            addCount(p.GS, 1);
            team.GS += 1;
        }
        if (slot.WinFlag) {
            line.W = 1;
            addCount(p.W, 1);
            // Pct changes only with a decision, and has to be worked out after the new win is
            // counted.
            p.Pct = winningPercentage(p.W, p.L);
        }
        if (slot.LossFlag) {
            line.L = 1;
            addCount(p.L, 1);
            p.Pct = winningPercentage(p.W, p.L);
        }
        if (onlyPitcher) {
            line.CG = 1;
            addCount(p.CG, 1);
            team.CG += 1;
            // A shutout shared by several pitchers credits none of them; the team's SHO is counted
            // in PostSideStats from the opponent's runs.
            if (slot.OppRuns == 0) {
                line.SHO = 1;
                addCount(p.SHO, 1);
            }
        }
        if (slot.SaveFlag) {
            line.SV = 1;
            addCount(p.SV, 1);
            team.SV += 1;
        }
        setPitcherRates(p);
        // Wider than game.started: a pitcher whose slot has type "S" without having started rests
        // by the starters' rows, yet gets no GS.
        const bool startersSlot = game.started || slot.PitcherType == QLatin1String("S");
        // Changes the row's rest fields itself. A reliever with 3 outs in an earlier game of the
        // day and 4 now is looked up with 7.
        const int rest = giveRest(p, startersSlot, slot.IPOuts, ctx.rules, ctx.tourney, ctx.gameDayNbr, ctx.gameDate);
        if (rest > 0) {
            line.PitcherRestDays = quint8(rest);
            line.PitchedOnDay = ctx.gameDayNbr;
        }
        row.statsChanged = true;
        data.pitcherLines.push_back(std::move(line));
    }
}

void addBatterLine(const PostedBatterLine& line, BatterPostingFields& totals)
{
    for (const auto& c : BatterCounters)
        addCount(totals.*c.total, line.*c.line);
    setBatterRates(totals);
}

void addPitcherLine(const PostedPitcherLine& line, PitcherPostingFields& totals)
{
    // The line's Games and credits are summed like any other counter, so nothing has to be worked
    // out again from flags.
    for (const auto& c : PitcherLineCounters)
        addCount(totals.*c.total, line.*c.line);
    // Worked out from the summed W and L, since percentages of single lines cannot be added.
    totals.Pct = winningPercentage(totals.W, totals.L);
    setPitcherRates(totals);
}

void countDownInjuries(const PostingContext& ctx, SidePostingData& data)
{
    // With injuries off the rows are left as they are, and not marked changed on this account.
    if (!ctx.injuries)
        return;
    // An injury of the day an earlier game posted has nothing left to count today.
    for (BatterSeasonRow& row : data.batters)
        if (!row.injuryDayCounted && countDownInjury(row.record, ctx.gameDate))
            row.statsChanged = true;
    // All pitchers read for the roster, whether they appeared or not. The flag is tested first, so
    // countDownInjury is not called for a day already counted.
    for (PitcherSeasonRow& row : data.pitchers)
        if (!row.injuryDayCounted && countDownInjury(row.record, ctx.gameDate))
            row.statsChanged = true;
}
