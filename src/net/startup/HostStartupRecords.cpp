#include "net/startup/HostStartupRecords.h"

#include "net/startup/records/BallparkRecord.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "net/startup/records/SavedLineupRecord.h"
#include "net/startup/records/YearEffectRecord.h"
#include "program/Program.h"

namespace {
StartupHeader::Team teamOf(const GameSide& side, bool visitor)
{
    const GameTeamRecord& t = side.Team;
    StartupHeader::Team team;
    team.fullName = t.fullName;
    team.shortName = t.shortName;
    team.teamID = t.teamID;
    team.teamIdx = side.TeamIdx;
    team.backColour = visitor ? t.RdBackClr : t.HmBackClr;
    team.foreColour = visitor ? t.RdForeClr : t.HmForeClr;
    team.imageFile = t.ImageFile;
    team.batters = int(side.Batters.size());
    team.pitchers = int(side.Pitchers.size());
    team.lineups = int(side.Lineups.size());
    team.W = t.W;
    team.L = t.L;
    // No actual-usage records travel, so the header announces none.
    team.actualBatting = 0;
    team.actualPitching = 0;
    return team;
}

bool sendsLahmanLinks(const StartupHeader& h)
{
    return h.visitor.actualBatting > 0 && h.visitor.actualPitching > 0 && h.home.actualBatting > 0
        && h.home.actualPitching > 0;
}

void addSide(std::vector<StartupStep>& steps, const GameSide& side, bool visitor, const StartupHeader& header,
    bool tourneyRestInForce)
{
    const QString team = visitor ? QStringLiteral("Visitor") : QStringLiteral("Home");
    const auto groupText = [&](const char* what) {
        return QStringLiteral("Sending %1 Team %2 data to guest - please wait ..  ").arg(team, QLatin1String(what));
    };
    const bool links = sendsLahmanLinks(header);
    const auto add = [&](const char* what, std::vector<StartupRecord> records) {
        if (records.empty()) {
            steps.push_back({groupText(what), std::nullopt});
            return;
        }
        for (std::size_t i = 0; i < records.size(); ++i)
            steps.push_back({i == 0 ? groupText(what) : QString(), std::move(records[i])});
    };
    std::vector<StartupRecord> batters;
    for (std::size_t i = 0; i < side.Batters.size(); ++i)
        batters.push_back(
            encodeBatter(visitor ? MessageCode::SVB : MessageCode::SHB, int(i + 1), side.Batters[i], links));
    add("batting", std::move(batters));
    std::vector<StartupRecord> pitchers;
    for (std::size_t i = 0; i < side.Pitchers.size(); ++i)
        pitchers.push_back(encodePitcher(
            visitor ? MessageCode::SVP : MessageCode::SHP, int(i + 1), side.Pitchers[i], links, tourneyRestInForce));
    add("pitching", std::move(pitchers));
    std::vector<StartupRecord> lineups;
    for (std::size_t i = 0; i < side.Lineups.size(); ++i)
        lineups.push_back(
            encodeSavedLineup(visitor ? MessageCode::SVL : MessageCode::SHL, int(i + 1), side.Lineups[i]));
    add("lineup", std::move(lineups));
}
} // namespace

StartupHeader hostStartupHeader(const Program& program, const QString& seriesText)
{
    const GameState& game = program.game;
    const PreGame& pregame = program.pregame;
    StartupHeader h;
    h.visitor = teamOf(game.Visitor, true);
    h.home = teamOf(game.Home, false);
    h.anthemType = game.Home.Team.AnthemType.isEmpty() ? QStringLiteral(" ") : game.Home.Team.AnthemType;
    h.homeDH = game.Home.Team.HomeDH;
    h.parkID = pregame.GameParkID;
    h.date = pregame.GameDate;
    h.dayNbr = pregame.GameDayNbr;
    h.gameID = pregame.CurrentGameID;
    h.leagueCount = pregame.LeagueCount;
    h.eraID = pregame.SelectedEraID;
    h.guestSide = program.net.GuestTeamSide == QLatin1String("H") ? QLatin1Char('H') : QLatin1Char('V');
    h.exhibition = pregame.ExhibitionGame != 0;
    h.seriesText = seriesText;
    h.resume = pregame.ResumingSavedGame != 0;
    return h;
}

std::vector<StartupStep> hostStartupSteps(const Program& program, const StartupHeader& header)
{
    std::vector<StartupStep> steps;
    steps.push_back({QStringLiteral("Sending startup data to guest - please wait ..  "), encodeStartupHeader(header)});
    steps.push_back({QStringLiteral("Sending League Rules to guest - please wait ..  "),
        encodeLeagueRules(program.rules, program.settings.ComputerMgrAutoClick != 0)});
    steps.push_back({QStringLiteral("Sending Ballpark data to guest - please wait ..  "),
        encodeBallpark(static_cast<const BallparkData&>(program.gameData))});
    std::optional<StartupRecord> yearEffect;
    if (program.rules.UseYearEffects != 0)
        yearEffect = encodeYearEffect(static_cast<const YearEffectData&>(program.gameData));
    steps.push_back({QStringLiteral("Sending Year Effect data to guest - please wait ..  "), yearEffect});
    const bool tourneyRestInForce = program.rules.TourneyMode != 0 && program.pregame.ExhibitionGame == 0;
    addSide(steps, program.game.Visitor, true, header, tourneyRestInForce);
    addSide(steps, program.game.Home, false, header, tourneyRestInForce);
    return steps;
}
