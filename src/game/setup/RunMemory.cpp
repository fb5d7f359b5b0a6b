// The memory of a run of games.
#include "game/setup/RunMemory.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "game/data/YearEffect.h"

namespace {

// The players of `teamID` kept in `kept`, their changing fields read again; read whole when not
// kept yet or when the team's rows are no longer the ones kept.
template <class Record, class ReadWhole, class Reread>
std::vector<Record> keptPlayers(
    std::map<QString, std::vector<Record>>& kept, const QString& teamID, ReadWhole readWhole, Reread reread)
{
    auto found = kept.find(teamID);
    try {
        if (found == kept.end())
            found = kept.emplace(teamID, readWhole()).first;
        else if (!reread(found->second))
            found->second = readWhole();
    } catch (...) {
        if (found != kept.end())
            kept.erase(found);
        throw;
    }
    return found->second;
}

} // namespace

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

std::vector<BatterRecord> RunMemory::batters(Database& season, const QString& teamID, const RosterLoadRules& rules)
{
    const auto readWhole = [&] { return readTeamBatters(season, teamID, rules, actualFielding(season, teamID)); };
    if (rules.overlaysTournament())
        return readWhole();
    return keptPlayers(batters_, teamID, readWhole,
        [&](std::vector<BatterRecord>& batters) { return rereadBatterStatistics(season, teamID, rules, batters); });
}

std::vector<PitcherRecord> RunMemory::pitchers(Database& season, const QString& teamID, const RosterLoadRules& rules)
{
    const auto readWhole = [&] { return readTeamPitchers(season, teamID, rules); };
    if (rules.overlaysTournament())
        return readWhole();
    return keptPlayers(pitchers_, teamID, readWhole,
        [&](std::vector<PitcherRecord>& pitchers) { return rereadPitcherStatistics(season, teamID, rules, pitchers); });
}

const std::optional<BallparkLoad>& RunMemory::ballpark(Database& common, const QString& dataPath, std::int16_t parkID)
{
    auto found = ballparks_.find(parkID);
    if (found == ballparks_.end())
        found = ballparks_.emplace(parkID, LoadBallpark(common, dataPath, parkID)).first;
    return found->second;
}

const RunMemory::YearEffectLoad* RunMemory::yearEffect(Database& common, std::int16_t eraID)
{
    auto found = yearEffects_.find(eraID);
    if (found == yearEffects_.end()) {
        YearEffectLoad load;
        if (!LoadYearEffects(common, true, eraID, load.era, load.baseline))
            return nullptr;
        found = yearEffects_.emplace(eraID, std::move(load)).first;
    }
    return &found->second;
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
