// Cutting the leader lists into boards.
#include "reports/leaders/LeaderBoards.h"

#include "state/roster/OnePlayer.h"

LeaderLists cutBoards(const LeaderLists& lists, int lgFilter, int rows)
{
    LeaderLists boards;
    for (size_t board = 0; board < lists.size(); ++board) {
        LeaderList& written = boards[board];
        for (const LeaderEntry& entry : lists[board]) {
            if (rows != AllLeaders && int(written.size()) >= rows)
                break;
            if (lgFilter != 0 && entry.lgIdx != lgFilter)
                continue;
            if (!written.empty()
                && OnePlayer(
                    written.back().LahmanPlayerID, written.back().playerName, entry.LahmanPlayerID, entry.playerName))
                continue;
            written.push_back(entry);
        }
    }
    return boards;
}

int boardRows(const LeaderLists& lists, int rows)
{
    return rows == AllLeaders ? int(lists.front().size()) : rows;
}
