// Cutting the leader lists into boards.
#include "reports/leaders/LeaderBoards.h"

#include <algorithm>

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
            if (!written.empty() && written.back().playerName == entry.playerName
                && written.back().teamID == entry.teamID)
                continue;
            written.push_back(entry);
        }
    }
    return boards;
}

int boardRows(const LeaderList& list, int rows)
{
    return rows == AllLeaders ? int(list.size()) : rows;
}

int bandRows(const LeaderLists& lists, int rows)
{
    if (rows != AllLeaders)
        return rows;
    std::size_t longest = 0;
    for (const LeaderList& list : lists)
        longest = std::max(longest, list.size());
    return int(longest);
}
