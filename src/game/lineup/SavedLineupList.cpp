// The saved-lineup list.
#include "game/lineup/SavedLineupList.h"

#include "game/codes/TextCode.h"
#include "game/lineup/LineupWindowState.h"
#include "state/game/GameSide.h"

#include <algorithm>

namespace {

// Turns a side's lineup records into the window's list and keeps the window's indexes for that
// side in step with it. SavedLineupEntries filters the records, FillSavedLineupList adds the
// entries to select, and ChooseSavedLineup and CreateSavedLineup put a lineup in use. An index
// into the list counts listed entries from 0, while side.LineupIdx counts all records from 1, so
// the lineupID is what links the two.
bool isBattingLineup(const LineupRecord& lineup)
{
    return lineup.LineupType == TextCode("L");
}

// A team's rows hold fifty batting lineups from the start; those never given a name or a player
// are no saved lineup, unless the side uses the row or the schedule names it.
bool isListed(const GameSide& side, std::size_t index)
{
    const LineupRecord& lineup = side.Lineups[index];
    if (!isBattingLineup(lineup))
        return false;
    const bool hasPlayer
        = std::any_of(lineup.playerID.begin(), lineup.playerID.end(), [](qint32 id) { return id != 0; });
    // LineupIdx 0 means none in use and can match no record, since index + 1 is at least 1.
    // LineupNbr needs its own test for 0, or a record with ID 0 would count as scheduled.
    return !lineup.LineupName.trimmed().isEmpty() || hasPlayer || std::size_t(side.LineupIdx) == index + 1
        || (side.LineupNbr != 0 && lineup.lineupID == side.LineupNbr);
}

} // namespace

std::vector<SavedLineupEntry> SavedLineupEntries(const GameSide& side)
{
    std::vector<SavedLineupEntry> entries;
    for (std::size_t i = 0; i < side.Lineups.size(); ++i) {
        const LineupRecord& lineup = side.Lineups[i];
        // The number shown is the record's place, not the entry's: with only records 1 and 3
        // listed, the entries at 0 and 1 read " 1) " and " 3) ".
        if (isListed(side, i))
            entries.push_back({QLatin1Char(' ') + QString::number(i + 1) + QStringLiteral(") ") + lineup.LineupName,
                lineup.lineupID});
    }
    return entries;
}

SavedLineupFill FillSavedLineupList(GameSide& side, Side which, LineupWindowState& state, bool ignoreSchedLineups)
{
    SavedLineupFill fill{SavedLineupEntries(side), {}};
    int& scheduled = state.schedListIndex(which);
    scheduled = -1;
    if (side.LineupNbr != 0 && !ignoreSchedLineups)
        for (std::size_t i = 0; i < fill.entries.size(); ++i)
            if (fill.entries[i].lineupID == side.LineupNbr)
                scheduled = int(i);
    if (scheduled != -1)
        fill.selections.push_back(scheduled);
    if (state.chosenListIndex(which) != -1)
        fill.selections.push_back(state.chosenListIndex(which));
    // The starter is written only when nothing is about to be selected. The first batting record
    // takes him even if it is an empty row that the list leaves out.
    if (side.LineupIdx == 0 && !state.inGameChange() && side.StarterID != 0 && fill.selections.empty()) {
        for (LineupRecord& lineup : side.Lineups.edit())
            if (isBattingLineup(lineup)) {
                lineup.playerIDP = side.StarterID;
                break;
            }
    }
    return fill;
}

LoadedLineup ChooseSavedLineup(GameSide& side, Side which, LineupWindowState& state,
    const std::vector<SavedLineupEntry>& entries, int index, bool inGameChange, bool useDH)
{
    if (index < 0 || index >= int(entries.size()))
        return {};
    state.SelectedLineupID = entries[std::size_t(index)].lineupID;
    const LoadedLineup loaded = GetBatterLineup(side, state.SelectedLineupID, inGameChange, useDH);
    // The scheduled entry is not recorded, so selecting it first while the list is filled leaves
    // the remembered choice alone.
    if (index != state.schedListIndex(which))
        state.chosenListIndex(which) = index;
    return loaded;
}

int CreateSavedLineup(GameSide& side)
{
    LineupRecord lineup;
    lineup.lineupID = side.Lineups.empty() ? 1 : side.Lineups.back().lineupID + 1;
    lineup.LineupType = QStringLiteral("L");
    side.Lineups.edit().push_back(lineup);
    // This must come before the entries are built: the new record is given no name or player, so
    // being in use is what gets it listed. As the last record it is also the last entry.
    side.LineupIdx = std::int16_t(side.Lineups.size());
    return int(SavedLineupEntries(side).size()) - 1;
}
