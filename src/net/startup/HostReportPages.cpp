/*
 * Runs the guest's report writers one after another, each writing a fixed file name in the active
 * season's folder, and reads each file straight back as the text to send. One local helper joins
 * the two steps, so a page whose writing or reading fails is missing from the result while the
 * later ones are still tried. The source, season or tournament, is settled once from the rules and
 * decides both the figures and which page stands for the standings.
 */
#include "net/startup/HostReportPages.h"

#include "data/roster/RosterLoading.h"
#include "platform/db/DbError.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"
#include "reports/leaders/LeaderPage.h"
#include "reports/leaguestats/LeagueStatsPage.h"
#include "reports/standings/StandingsPage.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "tourney/TourneyGuestPage.h"

#include <QFile>

namespace {

// An empty file still gives a page, with an empty text; nothing is returned just when the file
// cannot be opened. The read stops at the size the guest keeps at most.
std::optional<QString> readPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.read(kMaxGuestPageBytes));
}

} // namespace

std::vector<HostReportPage> writeHostReportPages(Program& program)
{
    std::vector<HostReportPage> pages;
    // Without a season database there is nothing to report on, so the list stays empty and no file
    // is touched.
    if (!program.season.SeasonDb)
        return pages;
    Database& season = *program.season.SeasonDb;
    const QString& seasonName = program.season.ActiveSeasonName;
    const QString folder = joinPath(program.app.DataPath, QStringLiteral("\\DATA08\\") + seasonName);
    const Source source = program.rules.TourneyMode != 0 ? Source::Tournament : Source::Season;
    // The status is tested before the file is read: a page left under the same name by an earlier
    // game would otherwise travel as this game's.
    const auto add = [&](GuestReportPage page, const QString& name, auto write) {
        const QString path = joinPath(folder, name);
        const WriteStatus status = write(path);
        if (!status)
            return;
        if (auto text = readPage(path))
            pages.push_back({page, *text});
    };
    add(GuestReportPage::BattingLeaders, guestLeadersPageName(LeaderKind::Batting), [&](const QString& path) {
        return writeGuestLeadersPage(
            season, LeaderKind::Batting, source, seasonName, program.rules.TourneyType, std::nullopt, path);
    });
    add(GuestReportPage::PitchingLeaders, guestLeadersPageName(LeaderKind::Pitching), [&](const QString& path) {
        return writeGuestLeadersPage(
            season, LeaderKind::Pitching, source, seasonName, program.rules.TourneyType, std::nullopt, path);
    });
    // In a tournament the standings link opens the tournament's results: the guest gets its bracket.
    if (source == Source::Season)
        add(GuestReportPage::Standings, QString::fromLatin1(GuestStandingsPageName),
            [&](const QString& path) { return writeGuestStandingsPage(season, seasonName, std::nullopt, path); });
    else
        add(GuestReportPage::Standings, QString::fromLatin1(GuestBracketPageName), [&](const QString& path) {
            // A DbError here becomes a failed status, which costs the guest this page alone; from
            // the other writers it passes on to the caller.
            try {
                return writeGuestBracketPage(season, program.rules.TourneyType, seasonName, path);
            } catch (const DbError& error) {
                return WriteStatus{false, error.message(), {}};
            }
        });
    add(GuestReportPage::LeagueStats, QString::fromLatin1(GuestLeagueStatsPageName), [&](const QString& path) {
        return writeGuestLeagueStatsPage(season, source, seasonName, program.rules.TourneyType, std::nullopt, path);
    });
    // The team page covers the two clubs of the game in hand, visitors first, as the game was set
    // up with them.
    std::vector<GuestTeam> teams;
    for (const GameSide* side : {&program.game.Visitor, &program.game.Home})
        teams.push_back({{side->TeamIdx, side->Team.teamID}, side->Team.fullName});
    add(GuestReportPage::TeamStats, QString::fromLatin1(GuestTeamStatsPageName), [&](const QString& path) {
        return writeGuestTeamStatsPage(season, source, rosterLoadRules(program), teams, std::nullopt, path);
    });
    return pages;
}
