// A side's team data for a game.
#include "game/setup/TeamData.h"

#include "data/actual/ActualStats.h"
#include "data/roster/ActualFielding.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/Lineups.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "game/setup/ActualUsageLines.h"
#include "game/setup/PitcherRest.h"
#include "game/setup/RunMemory.h"
#include "game/setup/SetupMessages.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

namespace {

const QString DefaultLogo = QStringLiteral("TarquelBaseballLogo15b.jpg");

Prompt teamDataError()
{
    return refusalPrompt(
        QStringLiteral("TeamDataError"), QStringLiteral("Team data error - contact Tarquel"), ChoosePitchersTitle);
}

bool flagOf(const Recordset& rs, const char* field)
{
    return rs[QLatin1String(field)].orIfNull(0).toBool();
}

QString logoPath(const QString& dataPath, const QString& imageFile)
{
    if (!imageFile.isEmpty())
        if (auto found = findFileIgnoringCase(joinPath(dataPath, QStringLiteral("Team Images")), imageFile))
            return *found;
    return joinPath(programFolder(), DefaultLogo);
}

void readTeamRow(Program& program, Side side, const Recordset& rs)
{
    GameSide& team = program.game.side(side);
    GameTeamRecord& record = team.Team;
    record.teamID = rs["teamID"].toRequiredText();
    record.lgIdx = rs["lgIdx"].orIfNull(0).toByte();
    record.divIdx = rs["divIdx"].orIfNull(0).toByte();
    if (side == Side::Visitor) {
        record.RdBackClr = rs["RdBackClr"].orIfNull(0).toLong();
        record.RdForeClr = rs["RdForeClr"].orIfNull(0).toLong();
    } else {
        record.HmBackClr = rs["HmBackClr"].orIfNull(0).toLong();
        record.HmForeClr = rs["HmForeClr"].orIfNull(0).toLong();
    }
    record.fullName = rs["fullName"].toText();
    record.shortName = rs["shortName"].toText();
    record.ComputerManaged = flagOf(rs, "ComputerManaged");
    record.W = rs["W"].orIfNull(0).toInteger();
    record.L = rs["L"].orIfNull(0).toInteger();
    team.SeasonGamesPlayed = std::int16_t(record.W + record.L);
    if (side == Side::Home && !rs["AnthemType"].isNullOrEmpty())
        record.AnthemType = rs["AnthemType"].toText();
    const QString imageFile = rs["ImageFile"].isNull() ? QString() : rs["ImageFile"].toText();
    record.LogoPath = logoPath(program.app.DataPath, imageFile);
    if (!imageFile.isEmpty())
        record.ImageFile = imageFile;
    if (side != Side::Home)
        return;

    PreGame& pregame = program.pregame;
    const LeagueRules& rules = program.rules;
    if (rules.HometeamDH != 0)
        record.HomeDH = flagOf(rs, "HomeDH");
    pregame.UseDH = rules.LeagueDH == -1 || (rules.HometeamDH == -1 && record.HomeDH);
    const std::int16_t parkId = rs["ParkID"].orIfNull(0).toInteger();
    if (parkId != 0 && pregame.GameParkID == 0)
        pregame.GameParkID = parkId;
}

void readHomeLeague(Program& program, Database& season)
{
    Recordset rs = season.openRecordset(
        QStringLiteral("SELECT * FROM Leagues WHERE Leagues.lgIdx = ?"), {program.game.Home.Team.lgIdx});
    program.pregame.LeagueCount = std::int16_t(rs.recordCount());
    program.pregame.SelectedEraID = rs.empty() ? 0 : rs["EraID"].orIfNull(0).toInteger();
}

// The side's real-life lines, kept only when the team has real-life batting and pitching; the
// game's totals are this team's.
void readActualUsage(GameState& game, GameSide& team, Database& season, RunMemory* memory = nullptr)
{
    team.ActualStats.clear();
    team.ActualPitchingStats.clear();
    const ActualStatsSet read = memory ? ActualStatsSet() : LoadActualStats(season, team.Team.teamID);
    const ActualStatsSet& actual = memory ? memory->actualStats(season, team.Team.teamID) : read;
    game.ActualTeamAB = actual.ActualTeamAB;
    game.ActualTeamIPOuts = actual.ActualTeamIPOuts;
    if (actual.ActualTeamAB < 1 || actual.ActualTeamIPOuts < 1)
        return;
    for (const ActualStatsRecord& line : actual.ActualStats)
        team.ActualStats.push_back(actualBattingUsage(line));
    for (const ActualPitchingRecord& line : actual.ActualPitchingStats)
        team.ActualPitchingStats.push_back(actualPitchingUsage(line));
}

void readPlayers(Program& program, Database& season, GameSide& team, RunMemory* memory)
{
    const RosterLoadRules rules = rosterLoadRules(program);
    if (memory) {
        team.Batters = memory->batters(season, team.Team.teamID, rules);
        team.Pitchers = memory->pitchers(season, team.Team.teamID, rules);
        return;
    }
    team.Batters = readTeamBatters(season, team.Team.teamID, rules, loadActualFielding(season, team.Team.teamID));
    team.Pitchers = readTeamPitchers(season, team.Team.teamID, rules);
}

} // namespace

std::optional<Prompt> BuildTeamData(Program& program, Side side, RunMemory* memory)
{
    Database& season = seasonDatabase(program);
    GameState& game = program.game;
    GameSide& team = game.side(side);
    const bool tourneyMode = program.rules.TourneyMode != 0;
    {
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT * FROM ZOLTTeams WHERE ZOLTTeams.TeamIdx = ?"), {team.TeamIdx});
        if (rs.recordCount() != 1)
            return teamDataError();
        readTeamRow(program, side, rs);
    }
    if (side == Side::Home)
        readHomeLeague(program, season);

    program.flags.ShowPostSeasonStats = tourneyMode ? std::int16_t(-1) : 0;
    if (tourneyMode) {
        Recordset rs = season.openRecordset(
            QStringLiteral("SELECT * FROM TourneyTeams WHERE TourneyTeams.TeamIdx = ?"), {team.TeamIdx});
        if (rs.recordCount() != 1)
            return teamDataError();
        team.Team.W = rs["W"].orIfNull(0).toInteger();
        team.Team.L = rs["L"].orIfNull(0).toInteger();
        team.TourneyGamesPlayed = std::int16_t(team.Team.W + team.Team.L);
    }
    SetGamesPlayed(team, program.pregame.ExhibitionGame);

    readActualUsage(game, team, season, memory);

    team.Batters.clear();
    team.Pitchers.clear();
    team.Lineups.clear();
    readPlayers(program, season, team, memory);
    if (team.Batters.empty() || team.Pitchers.empty())
        return std::nullopt;
    team.Lineups = memory ? memory->lineups(season, team.Team.teamID) : readTeamLineups(season, team.Team.teamID);
    if (!program.pregame.ExhibitionGame)
        GetPitcherRest(game, program.pregame.GameDate, program.pregame.GameDayNbr, tourneyMode);
    return std::nullopt;
}

void SetGamesPlayed(GameSide& side, bool exhibitionGame)
{
    side.GamesPlayed = exhibitionGame ? 0 : std::int16_t(side.Team.W + side.Team.L);
}

void ReloadSidePlayers(Program& program, Side side, RunMemory* memory)
{
    GameSide& team = program.game.side(side);
    readPlayers(program, seasonDatabase(program), team, memory);
}

void ReloadActualUsage(GameState& game, GameSide& side, Database& season)
{
    readActualUsage(game, side, season);
}
