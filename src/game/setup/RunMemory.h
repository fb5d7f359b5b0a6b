// What a run of games (play-to, quick play) keeps from one game to the next instead of reading it
// from the season each game: the clubs' saved lineups, real-life lines, real-life fielding, leagues
// and computer managers, which no game changes; their team rows and players, whose fields games
// change are taken from what each posting wrote; and the computer manager's leader lists, which
// each posting brings up to date. A game set up without one reads everything from the season.
#pragma once

#include "data/RestInjuryReduction.h"
#include "data/actual/ActualStats.h"
#include "data/roster/ActualFielding.h"
#include "data/roster/Lineups.h"
#include "data/roster/RosterLoadRules.h"
#include "game/data/Ballpark.h"
#include "game/data/LeaderBoard.h"
#include "game/data/YearEffect.h"
#include "game/seams/Prompter.h"
#include "game/setup/ActualUsageLines.h"
#include "game/setup/ClubSchedule.h"
#include "game/setup/StartsByHand.h"
#include "game/setup/TeamSetupRow.h"
#include "state/game/GameOverState.h"
#include "state/game/GameSide.h"
#include "state/game/Tendencies.h"
#include "state/gamedata/BaselineAverages.h"
#include "state/gamedata/DefensiveEraData.h"
#include "state/gamedata/YearEffectData.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/LineupList.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class Database;
struct GameState;
struct LeagueRules;

class RunMemory {
public:
    // A club's saved lineups, real-life lines and fielding, read from the season the first time.
    // Raise DbError.
    const LineupList& lineups(Database& season, const QString& teamID);
    // Puts a club's kept lineups into a side's `lineups` (TakeTeamLineups). A side's copy of another
    // club's is kept for that club's next game, so that a side changing one lineup a game copies
    // each club's lineups once in the run.
    void takeLineups(LineupList& lineups, Database& season, const QString& teamID);
    const ActualUsageLoad& actualUsage(Database& season, const QString& teamID);
    const std::vector<ActualFieldingEntry>& actualFielding(Database& season, const QString& teamID);

    // A club's team row, read from the season the first time; its wins and losses after that are
    // the ones the run's postings wrote (keepTeamRecord), which the leader lists take with the
    // posting's batter rows (posted) instead of reading every club's. Nothing (and nothing kept)
    // when the season does not hold the row exactly once. Raise DbError.
    const TeamSetupRow* team(Database& season, std::int32_t teamIdx);
    void keepTeamRecord(std::int32_t teamIdx, std::int16_t W, std::int16_t L);
    // A league's rows as the set-up reads them, and a club's computer manager's tendencies (nothing
    // when its row is missing, doubled or holds a tendency that is no byte), from the season the
    // first time. Raise DbError.
    const LeagueSetupRow& league(Database& season, std::uint8_t lgIdx);
    const std::optional<Tendencies>& tendencies(Database& season, const QString& teamID);

    // A club's batters and pitchers as the loaders read them: read whole the first time; after
    // that their statistics, rest and injuries (which games change) are the ones the run's
    // postings wrote (keepPosted), read again only after something else may have written them
    // (playersChanged). Under rules that lay the tournament's rows over the season's, read whole
    // every time. Raise DbError.
    std::vector<BatterRecord> batters(Database& season, const QString& teamID, const RosterLoadRules& rules);
    std::vector<PitcherRecord> pitchers(Database& season, const QString& teamID, const RosterLoadRules& rules);

    // After a posting into the season's player tables: the rows it wrote of `teamID`, taken from
    // the side's records as the posting left them. Players who are not the ones kept (the side's
    // list differs) have the club read again next time. Combined rows, which may stand with any
    // club, have every club holding one of `combinedIDs` read again.
    void keepPosted(const QString& teamID, const RosterLoadRules& rules, const std::vector<BatterRecord>& batters,
        const std::vector<WrittenPlayerRow>& writtenBatters, const std::vector<PitcherRecord>& pitchers,
        const std::vector<WrittenPlayerRow>& writtenPitchers);
    void combinedRowsWritten(const std::vector<std::int32_t>& combinedIDs);
    // Something other than the run's postings wrote the players' rows (the rest and injury days
    // lowered): every club's changing fields are read again.
    void playersChanged();
    // The season's table counted down (reduceRestAndInjuryDays): the kept players' fields that
    // table's rows give them counted down the same way, instead of read again.
    void daysReduced(ReducedTable table, const RosterLoadRules& rules);
    // The postings kept since the last commit are gone (a failed batch): the team rows and the
    // players' changing fields are read again.
    void postingsLost();

    // Whether a side's club holds a batter's and a pitcher's record of one name
    // (NamesABatterAndAPitcher), worked out once a run for each club: no game renames a player.
    bool namesABatterAndAPitcher(const GameSide& side);
    // Whether two of a side's club's batters' records carry one name (NamesTwoBatters), once a run.
    bool namesTwoBatters(const GameSide& side);
    // A side's chart cell the rules cannot settle (damagedChartRefusal), checked once a run for
    // each club: no game changes a chart.
    const std::optional<Prompt>& damagedChart(const GameSide& side, bool defensiveEraCharts);
    // The game's defensive era's cell the rules cannot settle (damagedEraRefusal), checked once a
    // run for each era.
    const std::optional<Prompt>& damagedEra(std::int16_t eraID, const DefensiveEraData& era);

    // A side's steal usage (CountStealUsage) of its club's kept real-life lines and batters,
    // counted once while the club's batters are the ones kept.
    void countStealUsage(GameSide& side);

    // What a club's batters started by the opposing starter's hand, read from the season's game
    // logs the first time (ReadStartsByHand, with the club's games from the schedule the run read
    // once while none of them has been posted since); after that the run's games count into it
    // (startsPlayed, after each game posted into the season). Raise DbError.
    const StartsByHand& startsByHand(
        Database& season, const QString& teamID, std::int32_t teamIdx, const LeagueRules& rules);
    void startsPlayed(const GameState& game);

    // A home team's ballpark and an era's year effect with its baseline, from the common database
    // the first time (which does not change during a run). An era not found is not kept: nothing
    // is answered. Raise DbError.
    struct YearEffectLoad {
        YearEffectData era;
        BaselineAverages baseline;
    };
    const std::optional<BallparkLoad>& ballpark(Database& common, const QString& dataPath, std::int16_t parkID);
    const YearEffectLoad* yearEffect(Database& common, std::int16_t eraID);
    // An era's play scales (eraPlayScales), from the common database the first time.
    EraPlayScales playScales(Database& common, std::int16_t eraID);
    // A defensive era, from the common database the first time; one not found is not kept.
    const DefensiveEraData* defensiveEra(Database& common, std::int16_t eraID);

    // Called before players' rows are read from the season, with the club's teamID (empty for
    // every club's): a run that holds rows it has not written yet writes them there.
    void setBeforeReadingPlayers(std::function<void(const QString& teamID)> hook)
    {
        beforeReadingPlayers_ = std::move(hook);
    }

    // The leader lists; read from the season the first time.
    const LeaderBoard& leaders(Database& season, bool tourneyTables);
    // After a posting: the leaders' rows of the clubs and of the traded players' combined rows it
    // wrote read again.
    void posted(Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs);
    // The same from the batter rows the posting wrote, as it wrote them (they may not be in the
    // season yet), and the traded players' combined rows read again.
    void posted(Database& season, const std::vector<LeaderBoard::WrittenRow>& written,
        const std::vector<std::int32_t>& playerIDs);

private:
    std::map<std::int32_t, TeamSetupRow> teams_;
    std::map<std::uint8_t, LeagueSetupRow> leagues_;
    std::map<QString, std::optional<Tendencies>> tendencies_;
    // A club's lineups as read, and a side's copy of them given back.
    struct KeptLineups {
        LineupList read;
        LineupList copy;
    };
    std::map<QString, KeptLineups> lineups_;
    ActualStatsReader actualReader_;
    std::map<QString, ActualUsageLoad> actualUsage_;
    std::map<QString, std::vector<ActualFieldingEntry>> actualFielding_;
    // A club's LahmanFielding rows (none without the table), read once for its real-life lines
    // and its real-life fielding and dropped when both are kept.
    std::map<QString, std::optional<FieldingRows>> fieldingRows_;
    const FieldingRows* fieldingRows(Database& season, const QString& teamID);
    void dropFieldingRowsIfTaken(const QString& teamID);
    std::map<QString, StartsByHand> startsByHand_;
    std::optional<ScheduleOfClubs> schedule_;
    std::set<std::int32_t> postedSinceSchedule_; // the clubs (TeamIdx) whose games were posted since
    // A club's players, and whether their changing fields are still those of the season.
    template <class Record> struct KeptPlayers {
        std::vector<Record> players;
        bool current = true;
    };
    std::map<QString, KeptPlayers<BatterRecord>> batters_;
    // A club's steal usage, counted from its kept batters (cleared when they are read whole).
    struct StealUsage {
        std::int32_t attempts = 0;
        OneBased<std::int32_t, 6> timesOnFirst;
    };
    std::map<QString, StealUsage> stealUsage_;
    std::map<QString, KeptPlayers<PitcherRecord>> pitchers_;
    std::map<QString, std::optional<Prompt>> damagedCharts_;
    std::map<QString, bool> batterAndPitcherNamed_;
    std::map<QString, bool> twoBattersNamed_;
    std::map<std::int16_t, std::optional<Prompt>> damagedEras_;
    std::map<std::int16_t, std::optional<BallparkLoad>> ballparks_;
    std::map<std::int16_t, YearEffectLoad> yearEffects_;
    std::map<std::int16_t, EraPlayScales> playScales_;
    std::map<std::int16_t, DefensiveEraData> defensiveEras_;
    std::optional<LeaderBoard> leaders_;
    // The team rows the postings wrote since the leader lists last took them.
    std::vector<LeaderBoard::WrittenTeam> writtenTeams_;
    std::function<void(const QString& teamID)> beforeReadingPlayers_;
};

// Puts a club's saved lineups into `lineups`: the run's kept ones, shared until the side changes
// one (a side holding its copy of them gets the ones it changed put back), or without a run's
// memory those read from the season. Raises DbError.
void TakeTeamLineups(LineupList& lineups, Database& season, const QString& teamID, RunMemory* memory);
