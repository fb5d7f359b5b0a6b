// Whether two records of a club are one man's.
#include "state/roster/OnePlayer.h"

#include <algorithm>

namespace {

// Two IDs that do not tell two men apart: equal, or one of them missing.
bool idsAgree(QStringView lahmanA, QStringView lahmanB)
{
    const QStringView a = trimmedText(lahmanA);
    const QStringView b = trimmedText(lahmanB);
    return a.isEmpty() || b.isEmpty() || sameText(a, b);
}

} // namespace

bool OnePlayer(QStringView lahmanA, QStringView nameA, QStringView lahmanB, QStringView nameB)
{
    return sameTrimmedText(nameA, nameB) && idsAgree(lahmanA, lahmanB);
}

bool SameLahmanIDs(const PitcherRecord& a, const PitcherRecord& b)
{
    return idsAgree(a.LahmanPlayerID, b.LahmanPlayerID);
}

bool OneNamesakePitcher(std::span<const PitcherRecord> staff, std::int32_t id, const PitcherRecord& pitcher)
{
    const auto record = std::find_if(
        staff.begin(), staff.end(), [id](const PitcherRecord& p) { return id != 0 && p.playerID == id; });
    return record == staff.end() || SameLahmanIDs(*record, pitcher);
}
