// Whether two records of a club are one man's.
#include "state/roster/OnePlayer.h"

#include <algorithm>

bool OnePlayer(QStringView lahmanA, QStringView nameA, QStringView lahmanB, QStringView nameB)
{
    if (!sameTrimmedText(nameA, nameB))
        return false;
    const QStringView a = trimmedText(lahmanA);
    const QStringView b = trimmedText(lahmanB);
    return a.isEmpty() || b.isEmpty() || sameText(a, b);
}

bool SameLahmanIDs(const PitcherRecord& a, const PitcherRecord& b)
{
    return OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
}

bool OneNamesakePitcher(std::span<const PitcherRecord> staff, std::int32_t id, const PitcherRecord& pitcher)
{
    const auto record = std::find_if(
        staff.begin(), staff.end(), [id](const PitcherRecord& p) { return id != 0 && p.playerID == id; });
    return record == staff.end() || SameLahmanIDs(*record, pitcher);
}
