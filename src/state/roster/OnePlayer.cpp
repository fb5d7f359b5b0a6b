// Whether two records of a club are one man's.
#include "state/roster/OnePlayer.h"

#include <algorithm>
#include <cstdint>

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

bool NamesABatterAndAPitcher(std::span<const BatterRecord> batters, std::span<const PitcherRecord> pitchers)
{
    // A name's length and its first and last letters pass over nearly every batter unlike all the
    // pitchers before the names are compared.
    const auto key = [](QStringView name) -> std::size_t {
        if (name.isEmpty())
            return 0;
        return (std::size_t(name.size()) * 31 + name.front().unicode() * 7 + name.back().unicode()) % 64;
    };
    std::uint64_t keys = 0;
    for (const PitcherRecord& pitcher : pitchers)
        keys |= std::uint64_t(1) << key(trimmedText(pitcher.playerName));
    for (const BatterRecord& batter : batters) {
        const QStringView name = trimmedText(batter.playerName);
        if (!((keys >> key(name)) & 1))
            continue;
        for (const PitcherRecord& pitcher : pitchers)
            if (sameText(name, trimmedText(pitcher.playerName)))
                return true;
    }
    return false;
}

bool NamesTwoBatters(std::span<const BatterRecord> batters)
{
    for (std::size_t k = 0; k < batters.size(); ++k) {
        const QStringView name = trimmedText(batters[k].playerName);
        for (std::size_t j = k + 1; j < batters.size(); ++j)
            if (sameText(name, trimmedText(batters[j].playerName)))
                return true;
    }
    return false;
}
