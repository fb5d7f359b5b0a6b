// The rows held over a batch of postings.
#include "game/posting/HeldRows.h"

#include "data/TeamStreaks.h"
#include "game/posting/FieldingPosting.h"
#include "game/posting/PostingContext.h"
#include "game/posting/SeasonRows.h"

#include <algorithm>

bool HeldRows::holdsPlayer(std::int32_t playerID) const
{
    for (const auto& [teamId, club] : batters)
        if (club.rows.contains(playerID))
            return true;
    for (const auto& [teamId, club] : pitchers)
        if (club.rows.contains(playerID))
            return true;
    return false;
}

namespace {

template <class Club> bool clubChanged(const Club& club)
{
    return std::any_of(
        club.rows.begin(), club.rows.end(), [](const auto& row) { return row.statsChanged || row.injuryChanged; });
}

template <class Clubs> bool anyClubChanged(const Clubs& clubs)
{
    return std::any_of(clubs.begin(), clubs.end(), [](const auto& club) { return clubChanged(club.second); });
}

template <class Clubs> bool clubChanged(const Clubs& clubs, const QString& teamID)
{
    const auto found = clubs.find(teamID);
    return found != clubs.end() && clubChanged(found->second);
}

} // namespace

bool HeldRows::changed() const
{
    const auto fieldingChanged = [](const auto& club) {
        return std::any_of(
            club.second.begin(), club.second.end(), [](const HeldFieldingRow& row) { return row.changed; });
    };
    return !streaksDue.empty() || anyClubChanged(batters) || anyClubChanged(pitchers)
        || std::any_of(fielding.begin(), fielding.end(), fieldingChanged);
}

bool HeldRows::changed(const QString& teamID) const
{
    return clubChanged(batters, teamID) || clubChanged(pitchers, teamID);
}

void HeldRows::clear()
{
    teams.clear();
    batters.clear();
    pitchers.clear();
    fielding.clear();
    streaksDue.clear();
}

void HeldRows::settle()
{
    for (auto& [teamId, club] : batters)
        for (auto& row : club.rows)
            row.statsChanged = row.injuryChanged = false;
    for (auto& [teamId, club] : pitchers)
        for (auto& row : club.rows)
            row.statsChanged = row.injuryChanged = false;
    for (auto& [teamId, rows] : fielding)
        for (HeldFieldingRow& row : rows)
            row.changed = false;
    streaksDue.clear();
}

void WriteHeldRows(const PostingContext& ctx, HeldRows& held)
{
    writeHeldPlayerRows(ctx, held);
    writeHeldFieldingRows(ctx, held);
    for (std::int32_t teamIdx : held.streaksDue)
        UpdateTeamStreaks(ctx.db, teamIdx);
    held.settle();
}
