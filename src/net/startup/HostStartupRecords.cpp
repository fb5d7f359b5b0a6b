/*
 * Turns the game the host has set up into the ordered list of steps that the transfer sends. The
 * header comes first and announces how many players, lineups and real-life lines each side has;
 * the steps after it are built from the same lists, so the game must not change between making the
 * header and making the steps. A separate check compares those lists with what the records can
 * carry and words the refusal for the host. Most groups show their progress text with their first
 * record, and some show it even when they have nothing to send.
 */
#include "net/startup/HostStartupRecords.h"

#include "net/startup/records/ActualUsageRecord.h"
#include "net/startup/records/BallparkRecord.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "net/startup/records/ResumedGameRecords.h"
#include "net/startup/records/SavedLineupRecord.h"
#include "net/startup/records/YearEffectRecord.h"
#include "program/Program.h"

#include <algorithm>
#include <utility>

namespace {
// The counts are read from the side's lists as they stand. They are a promise to the guest, which
// sizes its own lists by them before the players arrive, so they must match the records addSide
// and addActualUsage make.
StartupHeader::Team teamOf(const GameSide& side, bool visitor)
{
    const GameTeamRecord& t = side.Team;
    StartupHeader::Team team;
    team.fullName = t.fullName;
    team.shortName = t.shortName;
    team.teamID = t.teamID;
    team.teamIdx = side.TeamIdx;
    // A club has one pair of colours for the road and one for home; the side it plays on in this
    // game picks the pair that travels.
    team.backColour = visitor ? t.RdBackClr : t.HmBackClr;
    team.foreColour = visitor ? t.RdForeClr : t.HmForeClr;
    team.imageFile = t.ImageFile;
    team.batters = int(side.Batters.size());
    team.pitchers = int(side.Pitchers.size());
    team.lineups = int(side.Lineups.size());
    team.W = t.W;
    team.L = t.L;
    team.actualBatting = int(side.ActualStats.size());
    team.actualPitching = int(side.ActualPitchingStats.size());
    return team;
}

// Adds a side's batters, pitchers and saved lineups, in that order. The records are numbered from
// 1, so the player at position 0 of the list travels as number 1, and the guest takes 1 off again
// to find the place.
void addSide(std::vector<StartupStep>& steps, const GameSide& side, bool visitor, const StartupHeader& header,
    bool tourneyRestInForce)
{
    const QString team = visitor ? QStringLiteral("Visitor") : QStringLiteral("Home");
    const auto groupText = [&](const char* what) {
        return QStringLiteral("Sending %1 Team %2 data to guest - please wait ..  ").arg(team, QLatin1String(what));
    };
    // The same test of the header decides in hostStartupSteps whether the real-life lines are
    // sent, so the players' records and those lines agree on whether they travel.
    const bool links = header.actualRowsTravel();
    // The first record of a group carries the text and the others an empty one: three batters give
    // the batting text, then two empty texts. An empty group still gets one step, with its text
    // and no record.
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

// A side's real-life batting lines, then its pitching lines, under one progress text.
void addActualUsage(std::vector<StartupStep>& steps, const GameSide& side, bool visitor)
{
    QString progress = QStringLiteral("Sending %1 Team actual data to guest - please wait ..  ")
                           .arg(visitor ? QStringLiteral("Visitor") : QStringLiteral("Home"));
    // The exchange hands the text to the first record and leaves an empty string for the rest. A
    // side with pitching lines but no batting lines shows it with its first pitching line; a side
    // with neither adds no step, unlike an empty group in addSide.
    const auto add = [&](StartupRecord record) {
        steps.push_back({std::exchange(progress, QString()), std::move(record)});
    };
    for (std::size_t i = 0; i < side.ActualStats.size(); ++i)
        add(encodeActualBatting(visitor ? MessageCode::VLB : MessageCode::HLB, int(i + 1), side.ActualStats[i]));
    for (std::size_t i = 0; i < side.ActualPitchingStats.size(); ++i)
        add(encodeActualPitching(
            visitor ? MessageCode::VLP : MessageCode::HLP, int(i + 1), side.ActualPitchingStats[i]));
}
// The resumed game's state, its box-score lines and its score sheet, each kind under its text.
void addResumedGame(std::vector<StartupStep>& steps, GameState& game, bool useDH)
{
    // Holds the text of the record before, so that a run of one kind shows its text once. RGD,
    // RBD, RBD gives the plain text, the box score text and then an empty one. This counts on
    // resumedGameRecords giving the records of one kind together.
    QString shown;
    for (StartupRecord& record : resumedGameRecords(game, useDH)) {
        const char* what = record.code == MessageCode::RGD ? ""
            : record.code == MessageCode::RBD              ? " box score"
            : record.code == MessageCode::RFD              ? " fielding"
            : record.code == MessageCode::RPD              ? " pitching stats"
                                                           : " score sheet";
        const QString text
            = QStringLiteral("Sending Resumed Game%1 data to guest - please wait ..  ").arg(QLatin1String(what));
        steps.push_back({text == shown ? QString() : text, std::move(record)});
        shown = text;
    }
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
    // Only an exact "H" puts the guest on the home side; an empty or any other value makes the
    // guest the visitors.
    h.guestSide = program.net.GuestTeamSide == QLatin1String("H") ? QLatin1Char('H') : QLatin1Char('V');
    h.exhibition = pregame.ExhibitionGame;
    h.seriesText = seriesText;
    h.resume = pregame.ResumingSavedGame;
    return h;
}

// Stops at the first list that is too long, visitors before home, and names the club, the count
// and the limit. A count equal to the limit passes. The score sheet belongs to the game and not to
// a side, so it is checked once, after both.
std::optional<QString> hostedGameRefusal(const Program& program)
{
    const GameState& game = program.game;
    const bool resumed = program.pregame.ResumingSavedGame;
    for (const GameSide* side : {&game.Visitor, &game.Home}) {
        // One row for each list that may travel: its length, the most the records carry and the
        // words for the message. The last four rows matter only for a resumed game, since a new
        // game sends no box-score lines.
        const struct {
            std::size_t count;
            int most;
            const char* what;
            bool travels;
        } lists[] = {
            {side->Batters.size(), kMaxStartupListCount, "batters", true},
            {side->Pitchers.size(), kMaxStartupListCount, "pitchers", true},
            {side->Lineups.size(), kMaxStartupListCount, "saved lineups and depth charts", true},
            {side->ActualStats.size(), kMaxStartupActualCount, "real-life batting lines", true},
            {side->ActualPitchingStats.size(), kMaxStartupActualCount, "real-life pitching lines", true},
            {side->GameBatters.size(), kMaxResumedLines, "batting lines in the saved game", resumed},
            {side->GameFielders.size(), kMaxResumedLines, "fielding lines in the saved game", resumed},
            {side->UsedPitchers.size(), kMaxResumedLines, "pitching lines in the saved game", resumed},
            {side->RestingPitchers.size(), kMaxResumedLines, "resting pitchers", resumed},
        };
        for (const auto& list : lists)
            if (list.travels && list.count > std::size_t(list.most))
                return QStringLiteral("This game cannot be played over the Internet: %1 has %2 %3, more than the %4 "
                                      "an Internet game can send. It can be played on this computer.")
                    .arg(side->Team.fullName.trimmed())
                    .arg(list.count)
                    .arg(QLatin1String(list.what))
                    .arg(list.most);
    }
    if (resumed) {
        const ScoreSheet& sheet = game.scoreSheet;
        // The larger of rows and columns is tested against the one limit, so a grid that is too
        // long either way is refused, and the message gives both figures.
        for (const GridModel* grid :
            {&sheet.Teams, &sheet.VisitorBatters, &sheet.VisitorPitchers, &sheet.HomeBatters, &sheet.HomePitchers})
            if (std::max(grid->rows(), grid->cols()) > kMaxSheetSide)
                return QStringLiteral("This game cannot be played over the Internet: its score sheet has %1 rows and "
                                      "%2 columns, more than the %3 an Internet game can send. It can be played on "
                                      "this computer.")
                    .arg(grid->rows())
                    .arg(grid->cols())
                    .arg(kMaxSheetSide);
    }
    return std::nullopt;
}

// The guest takes the records in as they come, so the order is part of the protocol: the header
// sizes its lists, and the league rules are in force there before the players are decoded. A
// resumed game comes last, as its lines name players who must already be on their sides.
std::vector<StartupStep> hostStartupSteps(
    Program& program, const StartupHeader& header, const std::vector<HostReportPage>& pages)
{
    std::vector<StartupStep> steps;
    steps.push_back({QStringLiteral("Sending startup data to guest - please wait ..  "), encodeStartupHeader(header)});
    steps.push_back({QStringLiteral("Sending League Rules to guest - please wait ..  "),
        encodeLeagueRules(program.rules, program.settings.ComputerMgrAutoClick != 0)});
    // The cast takes the ballpark's part of the game data, which holds the year effects as well.
    steps.push_back({QStringLiteral("Sending Ballpark data to guest - please wait ..  "),
        encodeBallpark(static_cast<const BallparkData&>(program.gameData))});
    // With year effects off the step stays, without a record, so the host's window still shows the
    // text. The guest learns from the league rules whether to expect the record.
    std::optional<StartupRecord> yearEffect;
    if (program.rules.UseYearEffects != 0)
        yearEffect = encodeYearEffect(static_cast<const YearEffectData&>(program.gameData));
    steps.push_back({QStringLiteral("Sending Year Effect data to guest - please wait ..  "), yearEffect});
    // An exhibition game is left out even while the season is in tournament mode.
    const bool tourneyRestInForce = program.rules.TourneyMode != 0 && !program.pregame.ExhibitionGame;
    addSide(steps, program.game.Visitor, true, header, tourneyRestInForce);
    addSide(steps, program.game.Home, false, header, tourneyRestInForce);
    // The outer loop sets the order, whatever the order of `pages`; a page missing there adds no
    // step. The lines have no progress text, so the host's window keeps the last one shown.
    for (GuestReportPage kind : kGuestReportPages)
        for (const HostReportPage& page : pages)
            if (page.page == kind)
                for (StartupRecord& line : pageRecords(page))
                    steps.push_back({QString(), std::move(line)});
    if (header.actualRowsTravel()) {
        addActualUsage(steps, program.game.Visitor, true);
        addActualUsage(steps, program.game.Home, false);
    }
    if (header.resume)
        addResumedGame(steps, program.game, program.pregame.UseDH);
    return steps;
}
