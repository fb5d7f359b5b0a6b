// The memory of a run of games.
#include "game/setup/RunMemory.h"

const std::vector<LineupRecord>& RunMemory::lineups(Database& season, const QString& teamID)
{
    auto found = lineups_.find(teamID);
    if (found == lineups_.end())
        found = lineups_.emplace(teamID, readTeamLineups(season, teamID)).first;
    return found->second;
}

const ActualStatsSet& RunMemory::actualStats(Database& season, const QString& teamID)
{
    auto found = actualStats_.find(teamID);
    if (found == actualStats_.end())
        found = actualStats_.emplace(teamID, LoadActualStats(season, teamID)).first;
    return found->second;
}

const std::vector<ActualFieldingEntry>& RunMemory::actualFielding(Database& season, const QString& teamID)
{
    auto found = actualFielding_.find(teamID);
    if (found == actualFielding_.end())
        found = actualFielding_.emplace(teamID, loadActualFielding(season, teamID)).first;
    return found->second;
}

const LeaderBoard& RunMemory::leaders(Database& season, bool tourneyTables)
{
    if (!leaders_)
        leaders_.emplace(season, tourneyTables);
    return *leaders_;
}

void RunMemory::posted(
    Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs)
{
    if (leaders_)
        leaders_->refresh(season, teamIDs, playerIDs);
}
