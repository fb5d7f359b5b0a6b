// The memory of a run of games.
#include "game/setup/RunMemory.h"

#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "game/data/DefensiveEra.h"
#include "game/data/YearEffect.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/ChartCellCheck.h"
#include "game/setup/CmTendencies.h"
#include "platform/db/Database.h"
#include "state/game/GameState.h"
#include "state/roster/OnePlayer.h"

#include <algorithm>

namespace {

// The value kept under `key`, read and kept the first time it is asked for.
template <class Map, class Key, class Read>
const typename Map::mapped_type& keptOrRead(Map& kept, const Key& key, Read read)
{
    // The read runs only on a miss and before anything is stored, so one that throws leaves no
    // entry and the next call tries again. An empty optional is stored like any other value:
    // "nothing found" is remembered and not asked again.
    auto found = kept.find(key);
    if (found == kept.end())
        found = kept.emplace(key, read()).first;
    return found->second;
}

// The players of `teamID` kept in `kept`: read whole when not kept yet, their changing fields read
// again when no longer current, or whole when the team's rows are no longer the ones kept.
template <class Kept, class ReadWhole, class Reread>
auto keptPlayers(std::map<QString, Kept>& kept, const QString& teamID, ReadWhole readWhole, Reread reread)
{
    // The return type is a plain auto, so the caller gets a copy of the players. A game can change
    // its own records without touching the kept ones.
    auto found = kept.find(teamID);
    try {
        if (found == kept.end()) {
            found = kept.emplace(teamID, Kept{readWhole()}).first;
        } else if (!found->second.current) {
            // A reread that answers false means the kept rows no longer match the team's, so the
            // whole team is read in their place. The entry counts as current only after one of the
            // two has succeeded.
            if (!reread(found->second.players))
                found->second.players = readWhole();
            found->second.current = true;
        }
    } catch (...) {
        // A reread that throws may have updated only some of the players, so the entry goes and
        // the next call reads the team whole. When the first read throws, nothing was stored and
        // found is still the end.
        if (found != kept.end())
            kept.erase(found);
        throw;
    }
    return found->second.players;
}

// The rows a posting wrote taken into the kept players; false when the side's players are not the
// ones kept.
template <class Record, class Keep>
bool keepWritten(
    std::vector<Record>& kept, const std::vector<Record>& side, const std::vector<WrittenPlayerRow>& written, Keep keep)
{
    // Written rows are addressed by index, so both lists must hold the same players in the same
    // order. All of this is checked before the first row is taken: a false answer leaves the kept
    // players untouched.
    if (side.size() != kept.size())
        return false;
    for (size_t i = 0; i < side.size(); ++i)
        if (side[i].playerID != kept[i].playerID)
            return false;
    for (const WrittenPlayerRow& row : written)
        keep(side[row.index], row.statistics, kept[row.index]);
    return true;
}

// Whether the club's players are read from the season this time.
template <class Kept>
bool needsReading(const std::map<QString, Kept>& kept, const QString& teamID, const RosterLoadRules& rules)
{
    const auto found = kept.find(teamID);
    // A load that overlays the tournament neither uses nor fills the kept players, so it counts as
    // a read every time.
    return rules.overlaysTournament() || found == kept.end() || !found->second.current;
}

template <class Kept> void forgetHolders(std::map<QString, Kept>& kept, const std::vector<std::int32_t>& playerIDs)
{
    // One matching player makes his whole club out of date, as the flag is held per club. The
    // players stay, so the next load can reread just their changing fields.
    for (auto& [teamID, club] : kept)
        for (const auto& player : club.players)
            if (std::find(playerIDs.begin(), playerIDs.end(), player.playerID) != playerIDs.end())
                club.current = false;
}

} // namespace

const TeamSetupRow* RunMemory::team(Database& season, std::int32_t teamIdx)
{
    auto found = teams_.find(teamIdx);
    if (found == teams_.end()) {
        std::optional<TeamSetupRow> row = readTeamSetupRow(season, teamIdx);
        // A missing row is not remembered, unlike the empty answers keptOrRead stores, so the next
        // call looks for it again.
        if (!row)
            return nullptr;
        found = teams_.emplace(teamIdx, std::move(*row)).first;
    }
    return &found->second;
}

void RunMemory::keepTeamRecord(std::int32_t teamIdx, std::int16_t W, std::int16_t L)
{
    // Noted even when the team's row is not kept, because posted hands these records to the leader
    // board. The kept row, if there is one, is brought up to date here without another read.
    writtenTeams_.push_back({teamIdx, W, L});
    if (auto found = teams_.find(teamIdx); found != teams_.end()) {
        found->second.W = W;
        found->second.L = L;
    }
}

const LeagueSetupRow& RunMemory::league(Database& season, std::uint8_t lgIdx)
{
    return keptOrRead(leagues_, lgIdx, [&] { return readLeagueSetupRow(season, lgIdx); });
}

const std::optional<Tendencies>& RunMemory::tendencies(Database& season, const QString& teamID)
{
    return keptOrRead(tendencies_, teamID, [&] { return readTendencies(season, teamID); });
}

const LineupList& RunMemory::lineups(Database& season, const QString& teamID)
{
    return keptOrRead(lineups_, teamID, [&] { return KeptLineups{readTeamLineups(season, teamID), {}}; }).read;
}

void RunMemory::takeLineups(LineupList& lineups, Database& season, const QString& teamID)
{
    // This call makes sure the club has an entry, so the find on the next line can be used without
    // a check. The this-> is needed because the parameter hides the method's name.
    const LineupList& read = this->lineups(season, teamID);
    KeptLineups& club = lineups_.find(teamID)->second;
    // When the caller's list belongs to another club, the two change places: going from club A to
    // club B, the list is moved to A's copy and B's stored copy is moved out to the caller. A
    // later return to A finds its copy again. A list that belongs to no kept club is overwritten.
    if (!lineups.ownCopyOf(read)) {
        for (auto& [otherID, other] : lineups_)
            if (lineups.ownCopyOf(other.read)) {
                other.copy = std::move(lineups);
                break;
            }
        lineups = std::move(club.copy);
        // A moved-from list has no contents to rely on, so the slot gets a fresh empty one.
        club.copy = LineupList();
    }
    lineups.take(read);
}

const FieldingRows* RunMemory::fieldingRows(Database& season, const QString& teamID)
{
    // A season without the table is kept as an empty optional, so the table is looked for once per
    // team. Callers then get null, which is different from a team whose rows are empty.
    const std::optional<FieldingRows>& rows = keptOrRead(fieldingRows_, teamID, [&] {
        return season.tableExists(QStringLiteral("LahmanFielding"))
            ? std::optional<FieldingRows>(actualReader_.fieldingRows(season, teamID))
            : std::nullopt;
    });
    return rows ? &*rows : nullptr;
}

void RunMemory::dropFieldingRowsIfTaken(const QString& teamID)
{
    // The raw rows feed two results, actual usage and actual fielding. Once both are stored for
    // the team the rows have served their purpose; until then they stay, so the second result
    // needs no new read.
    if (actualUsage_.count(teamID) != 0 && actualFielding_.count(teamID) != 0)
        fieldingRows_.erase(teamID);
}

const ActualUsageLoad& RunMemory::actualUsage(Database& season, const QString& teamID)
{
    if (const auto found = actualUsage_.find(teamID); found != actualUsage_.end())
        return found->second;
    // Without the table the load reads it itself, and raises what it raises.
    const ActualUsageLoad& kept
        = actualUsage_
              .emplace(teamID, actualUsageOf(actualReader_.load(season, teamID, false, fieldingRows(season, teamID))))
              .first->second;
    // Only after the result is stored: the load works through a pointer into the rows, and the
    // drop tests for the stored result.
    dropFieldingRowsIfTaken(teamID);
    return kept;
}

const std::vector<ActualFieldingEntry>& RunMemory::actualFielding(Database& season, const QString& teamID)
{
    if (const auto found = actualFielding_.find(teamID); found != actualFielding_.end())
        return found->second;
    const FieldingRows* rows = fieldingRows(season, teamID);
    // Without the table the team gets an empty list, which is kept like any other.
    const std::vector<ActualFieldingEntry>& kept
        = actualFielding_.emplace(teamID, rows ? actualFieldingOf(*rows) : std::vector<ActualFieldingEntry>())
              .first->second;
    dropFieldingRowsIfTaken(teamID);
    return kept;
}

std::vector<BatterRecord> RunMemory::batters(Database& season, const QString& teamID, const RosterLoadRules& rules)
{
    // The callback, when set, must run before the season is read, and only when a read will
    // follow. Players that are kept and current are handed out without it.
    if (beforeReadingPlayers_ && needsReading(batters_, teamID, rules))
        beforeReadingPlayers_(teamID);
    const auto readWhole = [&] {
        // The steal counts were made from the players being replaced. A reread of statistics alone
        // does not pass through here and leaves the counts standing.
        stealUsage_.erase(teamID);
        return readTeamBatters(season, teamID, rules, actualFielding(season, teamID));
    };
    if (rules.overlaysTournament())
        return readWhole();
    return keptPlayers(batters_, teamID, readWhole,
        [&](std::vector<BatterRecord>& batters) { return rereadBatterStatistics(season, teamID, rules, batters); });
}

std::vector<PitcherRecord> RunMemory::pitchers(Database& season, const QString& teamID, const RosterLoadRules& rules)
{
    if (beforeReadingPlayers_ && needsReading(pitchers_, teamID, rules))
        beforeReadingPlayers_(teamID);
    const auto readWhole = [&] { return readTeamPitchers(season, teamID, rules); };
    // Tournament players are handed straight to the caller, so the kept ones stay free of
    // tournament figures.
    if (rules.overlaysTournament())
        return readWhole();
    return keptPlayers(pitchers_, teamID, readWhole,
        [&](std::vector<PitcherRecord>& pitchers) { return rereadPitcherStatistics(season, teamID, rules, pitchers); });
}

void RunMemory::countStealUsage(GameSide& side)
{
    const QString& teamID = side.Team.teamID;
    const auto kept = batters_.find(teamID);
    const auto samePlayers = [&] {
        const std::vector<BatterRecord>& players = kept->second.players;
        return players.size() == side.Batters.size()
            && std::equal(players.begin(), players.end(), side.Batters.begin(),
                [](const BatterRecord& a, const BatterRecord& b) { return a.playerID == b.playerID; });
    };
    // The kept counts hold only for the kept batters, so a side with other men, or the same men in
    // another order, is counted by itself and nothing is stored. The end test comes first because
    // samePlayers follows the iterator.
    if (kept == batters_.end() || !kept->second.current || !samePlayers()) {
        CountStealUsage(side);
        return;
    }
    auto found = stealUsage_.find(teamID);
    if (found == stealUsage_.end()) {
        CountStealUsage(side);
        found = stealUsage_.emplace(teamID, StealUsage{side.ActualStealAttempts, side.ActualTimesOnFirst}).first;
    }
    // After a first count this writes back the same values; on later calls it takes the place of
    // counting.
    side.ActualStealAttempts = found->second.attempts;
    side.ActualTimesOnFirst = found->second.timesOnFirst;
}

const std::optional<BallparkLoad>& RunMemory::ballpark(Database& common, const QString& dataPath, std::int16_t parkID)
{
    return keptOrRead(ballparks_, parkID, [&] { return LoadBallpark(common, dataPath, parkID); });
}

EraPlayScales RunMemory::playScales(Database& common, std::int16_t eraID)
{
    return keptOrRead(playScales_, eraID, [&] { return eraPlayScales(common, eraID); });
}

const RunMemory::YearEffectLoad* RunMemory::yearEffect(Database& common, std::int16_t eraID)
{
    auto found = yearEffects_.find(eraID);
    if (found == yearEffects_.end()) {
        YearEffectLoad load;
        // A failed load is not stored, so null is answered now and the load is tried again next
        // time.
        if (!LoadYearEffects(common, true, eraID, load.era, load.baseline))
            return nullptr;
        found = yearEffects_.emplace(eraID, std::move(load)).first;
    }
    return &found->second;
}

bool RunMemory::namesABatterAndAPitcher(const GameSide& side)
{
    auto found = batterAndPitcherNamed_.find(side.Team.teamID);
    // Kept by team, so the first answer stands for later games of that team; playersChanged and
    // postingsLost do not clear it.
    if (found == batterAndPitcherNamed_.end())
        found = batterAndPitcherNamed_.emplace(side.Team.teamID, NamesABatterAndAPitcher(side.Batters, side.Pitchers))
                    .first;
    return found->second;
}

bool RunMemory::namesTwoBatters(const GameSide& side)
{
    auto found = twoBattersNamed_.find(side.Team.teamID);
    if (found == twoBattersNamed_.end())
        found = twoBattersNamed_.emplace(side.Team.teamID, NamesTwoBatters(side.Batters)).first;
    return found->second;
}

const std::optional<Prompt>& RunMemory::damagedChart(const GameSide& side, bool defensiveEraCharts)
{
    auto found = damagedCharts_.find(side.Team.teamID);
    if (found == damagedCharts_.end())
        found = damagedCharts_.emplace(side.Team.teamID, damagedChartRefusal(side, defensiveEraCharts)).first;
    return found->second;
}

const std::optional<Prompt>& RunMemory::damagedEra(std::int16_t eraID, const DefensiveEraData& era)
{
    auto found = damagedEras_.find(eraID);
    // An empty optional, for an era that gives no refusal, is stored too, so the check runs once
    // per era.
    if (found == damagedEras_.end())
        found = damagedEras_.emplace(eraID, damagedEraRefusal(era)).first;
    return found->second;
}

const DefensiveEraData* RunMemory::defensiveEra(Database& common, std::int16_t eraID)
{
    auto found = defensiveEras_.find(eraID);
    if (found == defensiveEras_.end()) {
        std::optional<DefensiveEraData> era = LoadDefensiveEra(common, eraID);
        if (!era)
            return nullptr;
        found = defensiveEras_.emplace(eraID, std::move(*era)).first;
    }
    return &found->second;
}

const LeaderBoard& RunMemory::leaders(Database& season, bool tourneyTables)
{
    // The callback gets an empty team ID here, since the board is not read for one team. It runs
    // before the board is built, and for a board already built only if that one reads the season.
    if (beforeReadingPlayers_ && (!leaders_ || leaders_->readsSeason()))
        beforeReadingPlayers_(QString());
    if (!leaders_)
        leaders_.emplace(season, tourneyTables);
    return *leaders_;
}

void RunMemory::posted(
    Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs)
{
    // This form refreshes the board from the season itself, so the team records noted by
    // keepTeamRecord are dropped unused.
    writtenTeams_.clear();
    if (leaders_)
        leaders_->refresh(season, teamIDs, playerIDs);
}

void RunMemory::posted(
    Database& season, const std::vector<LeaderBoard::WrittenRow>& written, const std::vector<std::int32_t>& playerIDs)
{
    // Moved out and cleared before any return, so this posting's records cannot be counted again
    // with the next one, even when there is no board.
    const std::vector<LeaderBoard::WrittenTeam> teams = std::move(writtenTeams_);
    writtenTeams_.clear();
    if (!leaders_ || leaders_->takeWritten(season, written, playerIDs, &teams))
        return;
    if (beforeReadingPlayers_)
        beforeReadingPlayers_(QString());
    // Reached only when the board could not take the written rows; it is then read again in full,
    // after the callback.
    leaders_->reload(season);
}

void RunMemory::keepPosted(const QString& teamID, const RosterLoadRules& rules,
    const std::vector<BatterRecord>& batters, const std::vector<WrittenPlayerRow>& writtenBatters,
    const std::vector<PitcherRecord>& pitchers, const std::vector<WrittenPlayerRow>& writtenPitchers)
{
    // Only current players are updated, since the others will be reread anyway. If the side's
    // players differ from the kept ones, keepWritten answers false and the club is marked for
    // rereading.
    if (auto found = batters_.find(teamID); found != batters_.end() && found->second.current)
        found->second.current = keepWritten(found->second.players, batters, writtenBatters,
            [&](const BatterRecord& written, bool statistics, BatterRecord& kept) {
                keepWrittenBatterFields(written, statistics, rules, kept);
            });
    if (auto found = pitchers_.find(teamID); found != pitchers_.end() && found->second.current)
        found->second.current = keepWritten(found->second.players, pitchers, writtenPitchers,
            [&](const PitcherRecord& written, bool statistics, PitcherRecord& kept) {
                keepWrittenPitcherFields(written, statistics, rules, kept);
            });
}

void RunMemory::combinedRowsWritten(const std::vector<std::int32_t>& combinedIDs)
{
    if (combinedIDs.empty())
        return;
    forgetHolders(batters_, combinedIDs);
    forgetHolders(pitchers_, combinedIDs);
}

void RunMemory::playersChanged()
{
    // Only the flags change. The players are kept so that the next load can try the shorter reread
    // before a whole read.
    for (auto& [teamID, club] : batters_)
        club.current = false;
    for (auto& [teamID, club] : pitchers_)
        club.current = false;
}

void RunMemory::daysReduced(ReducedTable table, const RosterLoadRules& rules)
{
    // The count-down is applied to the kept players of every club, current or not, so a club that
    // was current stays so and needs no reread.
    if (table == ReducedTable::Batters) {
        for (auto& [teamID, club] : batters_)
            for (BatterRecord& batter : club.players)
                reduceRowDays(batter);
        return;
    }
    // The loaders read a pitcher's injury only with injuries in use (otherwise it stays 0, which
    // the count-down leaves), and his season rest only outside a league of type "P".
    const bool rest = rules.TourneyType != QLatin1String("P");
    for (auto& [teamID, club] : pitchers_)
        for (PitcherRecord& pitcher : club.players)
            reduceRowDays(pitcher, rest);
}

void RunMemory::postingsLost()
{
    // Everything that may include results of the lost postings goes: team rows, noted records and
    // starts. The schedule and the list of clubs that played since it was read go together, as the
    // list means nothing without that schedule. Lineups, leagues and charts stay.
    teams_.clear();
    writtenTeams_.clear();
    startsByHand_.clear();
    schedule_.reset();
    postedSinceSchedule_.clear();
    playersChanged();
}

const StartsByHand& RunMemory::startsByHand(
    Database& season, const QString& teamID, std::int32_t teamIdx, const LeagueRules& rules)
{
    return keptOrRead(startsByHand_, teamID, [&] {
        // The schedule held in memory lacks the games this club has played since it was read, so
        // its starts are read from the season directly.
        if (postedSinceSchedule_.count(teamIdx) != 0)
            return ReadStartsByHand(season, teamID, teamIdx, rules);
        // Read at the first need and then shared, so one read serves all clubs that have not
        // played since.
        if (!schedule_)
            schedule_ = ScheduleOfClubs::read(season);
        return ReadStartsByHand(season, teamID, schedule_->of(teamIdx, rules));
    });
}

void RunMemory::startsPlayed(const GameState& game)
{
    for (Side side : BothSides) {
        // Without a held schedule there is nothing to fall behind. If clubs 3 and 7 play while one
        // is held, both are noted, and a later first request for either goes to the season.
        if (schedule_)
            postedSinceSchedule_.insert(game.side(side).TeamIdx);
        const auto kept = startsByHand_.find(game.side(side).Team.teamID);
        // Starts already kept are carried forward by adding this game, with the other side as
        // opponent; a club not kept is left to startsByHand.
        if (kept != startsByHand_.end())
            kept->second.addGame(game.side(side), game.side(opposite(side)));
    }
}

void TakeTeamLineups(LineupList& lineups, Database& season, const QString& teamID, RunMemory* memory)
{
    if (memory)
        memory->takeLineups(lineups, season, teamID);
    else
        lineups = readTeamLineups(season, teamID);
}
