// The export's plan: the units of work, the headings' endings, the sheet names and their order,
// and the web folder names refused.
#include "reports/export/ExportPlan.h"
#include "reports/export/WebSite.h"

#include <gtest/gtest.h>

namespace {

// Marks the first inTourney teams: teams(24, 8) makes 24 teams, of which Team 1 to Team 8 play in
// the tournament.
std::vector<TeamListEntry> teams(int count, int inTourney)
{
    std::vector<TeamListEntry> list;
    for (int at = 1; at <= count; ++at) {
        TeamListEntry team;
        team.TeamIdx = at;
        team.teamID = QStringLiteral("T%1").arg(at);
        team.fullName = QStringLiteral("Team %1").arg(at);
        team.InTourney = at <= inTourney;
        list.push_back(team);
    }
    return list;
}

// Turns off the four reports that a fresh ExportChoices has on; the others start off, as the zero
// units and anyReport() below confirm.
ExportChoices none()
{
    ExportChoices choices;
    choices.standings = choices.teamVsTeam = choices.battingLeaders = choices.pitchingLeaders = false;
    return choices;
}

TEST(ExportPlan, UnitsCountEachReportAndEachTeamWritten)
{
    ExportChoices standingsAndTeams = none();
    standingsAndTeams.standings = standingsAndTeams.teamStats = true;
    ExportChoices teamStatsOnly = none();
    teamStatsOnly.teamStats = true;
    // For the season, 25 is one unit of standings and 24 teams. For the tournament, 8 counts the
    // marked teams alone, and ticking standings adds nothing.
    const struct {
        ExportChoices choices;
        Source source;
        int expected;
    } cases[] = {
        {none(), Source::Season, 0},
        {ExportChoices{}, Source::Season, 4}, // the four reports ticked when the window opens
        {standingsAndTeams, Source::Season, 25}, {teamStatsOnly, Source::Tournament, 8}, // the tournament's 8 teams
        {standingsAndTeams, Source::Tournament, 8}, // no standings for the tournament
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportUnits(c.choices, c.source, teams(24, 8)), c.expected) << c.expected;
    EXPECT_FALSE(none().anyReport());
}

TEST(ExportPlan, HeadingEndingsFollowTheSourceAndTheTournamentsKind)
{
    // P gives the post season, while T and D share one ending. For the season the kind makes no
    // difference: even P gives an empty ending.
    EXPECT_EQ(seasonKindEnding(Source::Tournament, "P"), " (Post Season)");
    EXPECT_EQ(seasonKindEnding(Source::Tournament, "T"), " (Tournament)");
    EXPECT_EQ(seasonKindEnding(Source::Tournament, "D"), " (Tournament)");
    EXPECT_EQ(seasonKindEnding(Source::Season, "P"), "");
    EXPECT_EQ(htmlHeading("A&B", " League Stats"), "<H3><CENTER>A&amp;B League Stats</CENTER></H3>");
}

TEST(ExportPlan, SheetNamesCutTheSeasonSoNoneIsLongerThanThirty)
{
    // The limit of 30 is one below Excel's 31 for a sheet name. The ending is kept whole and the
    // season gives way: " Pitching Leaders" has 17 characters, which leaves 13 of the season,
    // "Twenty Charac". " Standings" has 10, so the 20 of the season fit and the name is exactly 30
    // long.
    const QString season = QStringLiteral("Twenty Characters 20");
    ASSERT_EQ(season.size(), 20);
    EXPECT_EQ(exportSheetName(ExportReport::Standings, season), season + " Standings");
    EXPECT_EQ(exportSheetName(ExportReport::PitchingLeaders, season), "Twenty Charac Pitching Leaders");
    EXPECT_EQ(exportSheetName(ExportReport::BattingLeaders, season), "Twenty Charact Batting Leaders");
    EXPECT_EQ(exportSheetName(ExportReport::InjuryReport, season), "Twenty Character Injury Report");
    EXPECT_EQ(bracketSheetName(season), "Twenty Charact Tourney Bracket");
    for (ExportReport report :
        {ExportReport::Standings, ExportReport::TeamVsTeam, ExportReport::PitchingLeaders, ExportReport::BattingLeaders,
            ExportReport::LeagueStats, ExportReport::GameResults, ExportReport::InjuryReport})
        EXPECT_LE(exportSheetName(report, season).size(), 30);
}

TEST(ExportPlan, SheetsStandInTheOrderTheExportLeavesThem)
{
    ExportChoices all;
    all.teamStats = all.leagueStats = all.gameResults = all.injuryReport = true;
    // The leagues come out in reverse, NL before AL, and standings stand near the end although the
    // export starts with them. The tournament case passes an empty list and so gets just the
    // season-wide boards.
    const std::vector<LeagueEntry> leagues{{"American League", "AL", 1}, {"National League", "NL", 2}};
    EXPECT_EQ(plannedSheetNames(all, Source::Season, "1985", teams(2, 0), leagues, false),
        QStringList({"Team 1", "Team 2", "1985 League Stats", "1985 Batting Leaders", "NL Batting Leaders",
            "AL Batting Leaders", "1985 Pitching Leaders", "NL Pitching Leaders", "AL Pitching Leaders",
            "1985 Team Vs Team", "1985 Standings", "1985 Injury Report", "1985 Game Results"}));
    // The tournament: its teams only, no league boards, no standings, the bracket last.
    EXPECT_EQ(plannedSheetNames(all, Source::Tournament, "1985", teams(3, 2), {}, true),
        QStringList({"Team 1", "Team 2", "1985 League Stats", "1985 Batting Leaders", "1985 Pitching Leaders",
            "1985 Injury Report", "1985 Game Results", "1985 Tourney Bracket"}));
}

TEST(WebFolderName, RefusedNames)
{
    // An empty name passes. Characters that Windows forbids in file names are refused, as are
    // control characters and names of dots alone, while ".site" passes. "Game Results" is refused
    // whatever its case, but just as the whole name, so a trailing " 2" or a leading blank lets it
    // through. A name of 25 characters still passes.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"", true},
        {"Website", true},
        {"My Site", true},
        {"a/b", false},
        {"a\\b", false},
        {"c:", false},
        {"a*", false},
        {"a?", false},
        {"a>", false},
        {"a<", false},
        {"a|b", false},
        {"a\"b", false},
        {"Game Results", false},
        {"gAME rESULTS", false},
        {"Game Results 2", true},
        {" Game Results", true},
        {".", false},
        {"..", false},
        {"...", false},
        {".site", true},
        {"Twenty-five characters!!!", true},
        {"Web\tSite", false},
        {"Site\n", false},
        {"Site\r\n", false},
        {"\x01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webFolderNameAccepted(QString::fromUtf8(c.name)), c.accepted) << c.name;
}

} // namespace
