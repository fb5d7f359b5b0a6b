// Cutting the leader lists into boards.
#include "reports/leaders/LeaderBoards.h"

#include "state/roster/OnePlayer.h"

#include <algorithm>

namespace {

bool oneMan(const LeaderEntry& a, const LeaderEntry& b)
{
    if (!a.LahmanPlayerID.trimmed().isEmpty() && !b.LahmanPlayerID.trimmed().isEmpty())
        return OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
    return a.playerName == b.playerName && a.teamID == b.teamID;
}

} // namespace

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
            if (!written.empty() && oneMan(written.back(), entry))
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
