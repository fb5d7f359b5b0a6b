// Whether two records of a club are one man's.
#include "state/roster/OnePlayer.h"

#include "vocabulary/SameText.h"

#include <algorithm>

bool OnePlayer(QStringView lahmanA, QStringView nameA, QStringView lahmanB, QStringView nameB)
{
    const QStringView a = trimmedText(lahmanA);
    const QStringView b = trimmedText(lahmanB);
    if (!a.isEmpty() && !b.isEmpty())
        return sameText(a, b);
    return sameTrimmedText(nameA, nameB);
}

bool OnePitcher(const PitcherRecord& a, const PitcherRecord& b, RecordsTold told)
{
    if (a.playerID != 0 && a.playerID == b.playerID)
        return true;
    if (told == RecordsTold::ByName)
        return sameTrimmedText(a.playerName, b.playerName);
    return OnePlayer(a.LahmanPlayerID, a.playerName, b.LahmanPlayerID, b.playerName);
}

bool OnePitcher(std::span<const PitcherRecord> staff, std::int32_t id, QStringView name, const PitcherRecord& pitcher,
    RecordsTold told)
{
    if (id != 0 && id == pitcher.playerID)
        return true;
    if (told == RecordsTold::ByName)
        return sameTrimmedText(name, pitcher.playerName);
    const auto record = std::find_if(
        staff.begin(), staff.end(), [id](const PitcherRecord& p) { return id != 0 && p.playerID == id; });
    if (record == staff.end())
        return sameTrimmedText(name, pitcher.playerName);
    return OnePitcher(*record, pitcher, told);
}
