// Combined-statistics rows.
#include "game/posting/CombinedRows.h"

#include "game/posting/Counting.h"
#include "game/posting/PlayerLines.h"
#include "game/posting/SidePostingData.h"

#include <QSet>

// Brings the combined rows up to date from one side's posted lines, a line at a time: the row is
// read, added to and written back before the next line is taken. A player with two lines thus has
// both in his row.
void PostCombinedBatterRows(const PostingContext& ctx, const SidePostingData& data)
{
    QSet<std::int32_t> counted;
    for (const PostedBatterLine& line : data.batterLines) {
        if (line.CombinedPlayerID == 0)
            continue;
        BatterPostingFields totals;
        if (!readCombinedBatter(ctx, line.CombinedPlayerID, totals))
            continue;
        // A batter with two lines raises G by 1, while the counters of both lines are added. He is
        // noted only once his row was read.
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
        PitcherPostingFields totals;
        if (!readCombinedPitcher(ctx, line.CombinedPlayerID, totals))
            continue;
        addPitcherLine(line, totals);
        writeCombinedPitcher(ctx, totals);
    }
}
