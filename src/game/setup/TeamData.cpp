// A side's team data for a game.
#include "game/setup/TeamData.h"

#include "data/InjuryCountdown.h"
#include "data/actual/ActualStats.h"
#include "data/roster/ActualFielding.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "game/data/YearEffect.h"
#include "game/setup/ActualUsageLines.h"
#include "game/setup/ActualUsageRule.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/RunMemory.h"
#include "game/setup/SetupMessages.h"
#include "game/setup/TeamLogo.h"
#include "game/setup/TeamSetupRow.h"
#include "program/Program.h"
#include "state/roster/OnePlayer.h"

namespace {

Prompt teamDataError()
{
    return refusalPrompt(
        QStringLiteral("TeamDataError"), QStringLiteral("Team data error - contact Tarquel"), ChoosePitchersTitle);
}

// Stores the ids that the later steps of BuildTeamData look up by: teamID for players and
// real-life lines, lgIdx for the league. It has to run before them.
void readTeamRow(Program& program, Side side, const TeamSetupRow& row)
{
    GameSide& team = program.game.side(side);
    GameTeamRecord& record = team.Team;
    record.teamID = row.teamID;
    record.lgIdx = row.lgIdx;
    record.divIdx = row.divIdx;
    // Only the pair of colours for this side is written; the record's other pair keeps what it
    // held.
    if (side == Side::Visitor) {
        record.RdBackClr = row.RdBackClr;
        record.RdForeClr = row.RdForeClr;
    } else {
        record.HmBackClr = row.HmBackClr;
        record.HmForeClr = row.HmForeClr;
    }
    record.fullName = row.fullName;
    record.shortName = row.shortName;
    record.ComputerManaged = row.ComputerManaged;
    record.W = row.W;
    record.L = row.L;
    // Taken from the season's record before a tournament can replace W and L, so 90-72 stays 162
    // here even when the side then gets a 3-1 tournament record.
    team.SeasonGamesPlayed = std::int16_t(record.W + record.L);
    // A club without an anthem or a picture has none: the last game's club of this side is gone.
    if (side == Side::Home)
        record.AnthemType = row.AnthemType;
    record.LogoPath = teamLogoPath(program.app.DataPath, row.ImageFile);
    record.ImageFile = row.ImageFile;
    if (side != Side::Home)
        return;

    PreGame& pregame = program.pregame;
    const LeagueRules& rules = program.rules;
    // With HometeamDH at 0 the record keeps its former HomeDH, which the next statement then
    // ignores.
    if (rules.HometeamDH != 0)
        record.HomeDH = row.HomeDH;
    // LeagueDH at -1 is enough by itself. With LeagueDH 0 and HometeamDH -1 the club's own flag
    // decides; with both 0 there is no designated hitter.
    pregame.UseDH = rules.LeagueDH == -1 || (rules.HometeamDH == -1 && record.HomeDH);
    // A park chosen beforehand wins over the club's own, and a club without a park (0) leaves the
    // choice open.
    if (row.ParkID != 0 && pregame.GameParkID == 0)
        pregame.GameParkID = row.ParkID;
}

// Goes by the league index in the home side's record, so the home team row must be stored first.
void readHomeLeague(Program& program, Database& season, RunMemory* memory)
{
    const std::uint8_t lgIdx = program.game.Home.Team.lgIdx;
    const LeagueSetupRow league = memory ? memory->league(season, lgIdx) : readLeagueSetupRow(season, lgIdx);
    program.pregame.LeagueCount = league.count;
    program.pregame.SelectedEraID = league.EraID;
}

// The side's real-life lines, kept only when the team has real-life batting and pitching; the
// game's totals are this team's.
void readActualUsage(GameState& game, GameSide& team, Database& season, RunMemory* memory = nullptr)
{
    // Owns the loaded lines when there is no run memory; with one it stays empty and nothing is
    // loaded here.
    const ActualUsageLoad read = memory ? ActualUsageLoad() : actualUsageOf(LoadActualStats(season, team.Team.teamID));
    const ActualUsageLoad& actual = memory ? memory->actualUsage(season, team.Team.teamID) : read;
    // These two totals belong to the game, not to the side, so the side loaded last sets them.
    game.ActualTeamAB = actual.teamAB;
    game.ActualTeamIPOuts = actual.teamIPOuts;
    team.ActualTeamGames = std::int16_t(actual.teamGames);
    team.ActualStats = actual.batting;
    team.ActualPitchingStats = actual.pitching;
}

// The play scales of the era of the club's league; all 1 without one.
void readEraScales(Program& program, Database& season, GameSide& team, RunMemory* memory)
{
    EraPlayScales scales;
    if (program.CommonDb) {
        const std::uint8_t lgIdx = team.Team.lgIdx;
        // Goes by the side's own league rather than SelectedEraID, so two clubs from leagues of
        // different eras get different scales.
        const LeagueSetupRow league = memory ? memory->league(season, lgIdx) : readLeagueSetupRow(season, lgIdx);
        scales = memory ? memory->playScales(*program.CommonDb, league.EraID)
                        : eraPlayScales(*program.CommonDb, league.EraID);
    }
    team.StealScale = scales.StealScale;
    team.StealSuccessScale = scales.StealSuccessScale;
    team.OutErrorScale = scales.OutErrorScale;
}

// Replaces both player lists and then redoes what depends on them: the two naming flags and the
// injury countdown. BuildTeamData and ReloadSidePlayers share it, so a reload keeps flags and
// lists in step.
void readPlayers(Program& program, Database& season, GameSide& team, RunMemory* memory)
{
    const RosterLoadRules rules = rosterLoadRules(program);
    if (memory) {
        team.Batters = memory->batters(season, team.Team.teamID, rules);
        team.Pitchers = memory->pitchers(season, team.Team.teamID, rules);
    } else {
        team.Batters = readTeamBatters(season, team.Team.teamID, rules, loadActualFielding(season, team.Team.teamID));
        team.Pitchers = readTeamPitchers(season, team.Team.teamID, rules);
    }
    team.BatterAndPitcherNamed
        = memory ? memory->namesABatterAndAPitcher(team) : NamesABatterAndAPitcher(team.Batters, team.Pitchers);
    team.TwoBattersNamed = memory ? memory->namesTwoBatters(team) : NamesTwoBatters(team.Batters);
    // The countdown runs up to the game's date, so GameDate must be set before players are read.
    const QDate& gameDate = program.pregame.GameDate;
    for (BatterRecord& batter : team.Batters)
        countInjuryToGameDay(batter, gameDate);
    for (PitcherRecord& pitcher : team.Pitchers)
        countInjuryToGameDay(pitcher, gameDate);
}

} // namespace

// The order matters: the team row gives the ids, a tournament row then replaces W and L, and only
// after that are the games played worked out. A refusal at the tournament row leaves the side with
// its new team row but the players it had before.
std::optional<Prompt> BuildTeamData(Program& program, Side side, RunMemory* memory)
{
    Database& season = seasonDatabase(program);
    GameState& game = program.game;
    GameSide& team = game.side(side);
    const bool tourneyMode = program.rules.TourneyMode != 0;
    {
        // Holds the row when no run memory is used, so that the pointer below has something to
        // point to; both end with this block. A null pointer means the team was not found.
        const std::optional<TeamSetupRow> read = memory ? std::nullopt : readTeamSetupRow(season, team.TeamIdx);
        const TeamSetupRow* row = memory ? memory->team(season, team.TeamIdx) : read ? &*read : nullptr;
        if (!row)
            return teamDataError();
        readTeamRow(program, side, *row);
    }
    if (side == Side::Home)
        readHomeLeague(program, season, memory);

    program.flags.ShowPostSeasonStats = tourneyMode;
    if (tourneyMode) {
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT * FROM TourneyTeams WHERE TourneyTeams.TeamIdx = ?"), {team.TeamIdx});
        if (rs.recordCount() != 1)
            return teamDataError();
        // From here on the record in force is the tournament's: a club at 3-1 gets
        // TourneyGamesPlayed 4, and SetGamesPlayed below also arrives at 4 outside an exhibition.
        team.Team.W = rs["W"].orIfNull(0).toInteger();
        team.Team.L = rs["L"].orIfNull(0).toInteger();
        team.TourneyGamesPlayed = std::int16_t(team.Team.W + team.Team.L);
    }
    SetGamesPlayed(team, program.pregame.ExhibitionGame);

    readActualUsage(game, team, season, memory);
    readEraScales(program, season, team, memory);

    // Emptied before the read, so that a DbError on the batters leaves no players of the previous
    // club behind.
    team.Batters.clear();
    team.Pitchers.clear();
    readPlayers(program, season, team, memory);
    // Not a refusal: the caller gets no message and has to look at the lists. Steal usage is not
    // counted either.
    if (team.Batters.empty() || team.Pitchers.empty()) {
        team.Lineups.clear();
        return std::nullopt;
    }
    if (memory)
        memory->countStealUsage(team);
    else
        CountStealUsage(team);
    // Lineups are taken after the players, once it is known that the side has both batters and
    // pitchers.
    TakeTeamLineups(team.Lineups, season, team.Team.teamID, memory);
    if (!program.pregame.ExhibitionGame)
        GetPitcherRest(game, program.pregame.GameDate, program.pregame.GameDayNbr, tourneyMode);
    return std::nullopt;
}

// Works from W and L as they stand, so it must be called again whenever they are replaced.
void SetGamesPlayed(GameSide& side, bool exhibitionGame)
{
    side.GamesPlayed = exhibitionGame ? 0 : std::int16_t(side.Team.W + side.Team.L);
}

void ReloadSidePlayers(Program& program, Side side, RunMemory* memory)
{
    GameSide& team = program.game.side(side);
    readPlayers(program, seasonDatabase(program), team, memory);
}

// Passes no run memory, so the lines come from the database. Steal usage is counted afterwards, in
// the same order as in BuildTeamData.
void ReloadActualUsage(GameState& game, GameSide& side, Database& season)
{
    readActualUsage(game, side, season);
    CountStealUsage(side);
}

void ReloadEraScales(Program& program, GameSide& side)
{
    readEraScales(program, seasonDatabase(program), side, nullptr);
}
