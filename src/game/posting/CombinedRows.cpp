// Combined-statistics rows.
#include "game/posting/CombinedRows.h"

#include "game/posting/Counting.h"
#include "game/posting/PlayerLines.h"
#include "game/posting/RecordRates.h"
#include "game/posting/SidePostingData.h"
#include "reports/kit/Rates.h"

#include <QSet>

namespace {

using PL = PostedPitcherLine;
using P = PitcherRecord;

const struct {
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

} // namespace

void PostCombinedBatterRows(const PostingContext& ctx, const SidePostingData& data)
{
    QSet<std::int32_t> counted;
    for (const PostedBatterLine& line : data.batterLines) {
        if (line.CombinedPlayerID == 0)
            continue;
        BatterRecord totals;
        if (!readCombinedBatter(ctx, line.CombinedPlayerID, totals))
            continue;
        if (!counted.contains(line.CombinedPlayerID)) {
            addCount(totals.G, 1);
            counted.insert(line.CombinedPlayerID);
        }
        addBatterLine(line, totals);
        writeCombinedBatter(ctx, totals);
    }
}

void PostCombinedPitcherRows(const PostingContext& ctx, const SidePostingData& data)
{
    for (const PostedPitcherLine& line : data.pitcherLines) {
        if (line.CombinedPlayerID == 0)
            continue;
        PitcherRecord totals;
        if (!readCombinedPitcher(ctx, line.CombinedPlayerID, totals))
            continue;
        for (const auto& c : PitcherLineCounters)
            addCount(totals.*c.total, line.*c.line);
        totals.Pct = winningPercentage(totals.W, totals.L);
        setPitcherRates(totals);
        writeCombinedPitcher(ctx, totals);
    }
}
