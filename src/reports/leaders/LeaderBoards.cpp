// Cutting the leader lists into boards.
#include "reports/leaders/LeaderBoards.h"

#include "state/roster/OnePlayer.h"

#include <algorithm>

namespace {

// One man's own row and his combined row, which holds it and shows his club. His rows for two
// clubs, and his starter's and reliever's rows for one club, are each a part of his season and a
// line of the board, even when they hold the same figure; so is his row for the club that the
// combined row does not hold, as when a trade joined him to a row of his already there.
bool oneMansRepeat(const LeaderEntry& a, const LeaderEntry& b)
{
    if (a.combined == b.combined || a.teamID != b.teamID)
        return false;
    const LeaderEntry& combined = a.combined ? a : b;
    const LeaderEntry& own = a.combined ? b : a;
    if (combined.playerID != 0 && own.CombinedPlayerID != combined.playerID)
        return false;
    if (!a.LahmanPlayerID.trimmed().isEmpty() && !b.LahmanPlayerID.trimmed().isEmpty())
        return OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
    return a.playerName == b.playerName;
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
            if (!written.empty() && oneMansRepeat(written.back(), entry))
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
