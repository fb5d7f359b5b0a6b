// The export of a played season in its three forms: the workbook's sheets in the planned order
// and names, the HTML document's frame and headings, the text's title lines, the tournament's
// bracket last, and a stop that leaves the old file.
#include "reports/export/ExportDriver.h"

#include "PlayedExportSeason.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the calls the driver makes. begin() replaces the caption and the units, while steps and
// advanced keep adding up, so a test that runs two exports on one object must read the counts
// between them.
class RecordingProgress : public ExportProgress {
public:
    void begin(const QString& title, int count) override
    {
        caption = title;
        units = count;
    }
    void step(const QString& text) override { steps << text; }
    void advance() override { ++advanced; }
    // With stopAfter at -1 no stop is asked for. Otherwise the answer turns true once that many
    // units are done and stays so: with 2 the driver may finish two units and is then told to
    // stop.
    bool stopRequested() override { return stopAfter >= 0 && advanced >= stopAfter; }
    void teamDataError(const QString& fullName) override { teamErrors << fullName; }

    QString caption;
    int units = 0;
    QStringList steps;
    int advanced = 0;
    int stopAfter = -1;
    QStringList teamErrors;
};

ExportChoices everyReport()
{
    // Standings, team versus team and both leader boards need no line here, because ExportChoices
    // starts with them on.
    ExportChoices choices;
    choices.interLeague = true;
    choices.teamStats = choices.leagueStats = choices.gameResults = choices.injuryReport = true;
    return choices;
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

// Where each text first stands among the lines; -1 when it does not.
int lineOf(const QStringList& lines, const QString& text)
{
    return int(lines.indexOf(text));
}

TEST(ExportDriver, WorkbookSheetsStandInThePlannedOrderAndNames)
{
    const ExportSeason season = playedExportSeason();
    const ExportChoices choices = everyReport();
    QTemporaryDir dir;
    const QString path = dir.filePath("1985 Season_Stats.xlsx");
    RecordingProgress progress;
    const ExportRun run = exportReports(season, choices, ExportForm::Excel, path, progress);
    ASSERT_TRUE(run.written) << run.failedReport.toStdString() << run.error.toStdString();
    EXPECT_EQ(progress.caption, "Tarquel Baseball - Export Stats");
    // Seven reports count one unit each: standings, team versus team, the two leader boards,
    // league stats, game results and injuries. Team stats count one unit for each team.
    EXPECT_EQ(progress.units, 7 + int(season.teams.size()));
    EXPECT_EQ(progress.advanced, progress.units);
    EXPECT_EQ(progress.steps.front(), "Exporting Standings - please wait ... ");

    QString error;
    const auto book = XlsxWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    const QStringList planned
        = plannedSheetNames(choices, Source::Season, season.seasonName, season.teams, season.leagues, false);
    EXPECT_EQ(book->sheetNames(), planned);
    // One sheet per team, one for league stats, batting and pitching boards for the season and for
    // each league, then team versus team, standings, injuries and game results. With 2 teams and 2
    // leagues that is 2 + 1 + 6 + 4 = 13.
    EXPECT_EQ(planned.size(), int(season.teams.size()) + 1 + 2 * (1 + int(season.leagues.size())) + 4);

    const XlsxSheet* leaders = book->sheet("1985 Season Batting Leaders", error);
    ASSERT_TRUE(leaders);
    EXPECT_EQ(leaders->pageSetup().orientation, "landscape");
    EXPECT_EQ(leaders->pageSetup().scale, 70);
    const XlsxSheet* games = book->sheet("1985 Season Game Results", error);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->pageSetup().scale, 90);
    EXPECT_EQ(games->cell(1, 1).text(), "Date");
    const XlsxSheet* standings = book->sheet("1985 Season Standings", error);
    ASSERT_TRUE(standings);
    EXPECT_FALSE(standings->cell(1, 1).text().isEmpty());
    EXPECT_EQ(standings->cell(1, 2).text(), "Won");
}

TEST(ExportDriver, HtmlDocumentHasItsFrameAndEveryHeadingInOrder)
{
    ExportSeason season = playedExportSeason();
    // The colours hold red in the lowest byte: 0x003F40 is red 40, green 3F, blue 00, which HTML
    // writes the other way round as 403F00. White reads the same both ways and could not show a
    // swap.
    season.colours = ReportColours{0x003F40, 0xFFFFFF};
    RecordingProgress progress;
    const ExportDocument document = exportDocument(season, everyReport(), ExportForm::Html, {}, progress);
    ASSERT_TRUE(document.run.written) << document.run.error.toStdString();
    const QStringList lines = linesOf(document.bytes);
    // Guards the indexes below: the frame is made of two lines at the front and two at the back.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[1], "<body bgcolor=#403F00 text=#FFFFFF>");
    EXPECT_EQ(lines[lines.size() - 2], "</BODY>");
    EXPECT_EQ(lines.back(), "</HTML>");

    const QString first = season.leagues.front().shortName;
    const QStringList headings{"1985 Season Standings", "1985 Season Team versus Team", first + " Pitching Leaders",
        "1985 Season Pitching Leaders", first + " Batting Leaders", "1985 Season Batting Leaders",
        "1985 Season League Stats", "1985 Season Game Results", "1985 Season Injury Report"};
    // lineOf() gives -1 for a missing heading, which is not greater than this starting -1 either,
    // so one comparison checks both presence and order.
    int previous = -1;
    for (const QString& heading : headings) {
        const int at = lineOf(lines, "<H3><CENTER>" + heading + "</CENTER></H3>");
        EXPECT_GT(at, previous) << heading.toStdString();
        previous = at;
    }
    // Every team's page, titled by its name.
    for (const TeamListEntry& team : season.teams)
        EXPECT_TRUE(document.bytes.contains((team.fullName + " Team Stats").toUtf8())) << team.fullName.toStdString();
}

TEST(ExportDriver, TextTakesEachReportsTitleLine)
{
    const ExportSeason season = playedExportSeason();
    RecordingProgress progress;
    const ExportDocument document = exportDocument(season, everyReport(), ExportForm::Text, {}, progress);
    ASSERT_TRUE(document.run.written);
    const QStringList lines = linesOf(document.bytes);
    // The first title opens the text with no blank line above it; the later titles are each
    // expected to have one.
    EXPECT_EQ(lines.mid(0, 2), QStringList({"Standings", ""}));
    const int teamVsTeam = lineOf(lines, "Team Vs Team");
    ASSERT_GT(teamVsTeam, 0);
    EXPECT_EQ(lines[teamVsTeam - 1], "");
    EXPECT_EQ(lines[teamVsTeam + 1], "");
    for (const QString& title :
        {season.leagues.back().shortName + " Pitching Leaders", QStringLiteral("1985 Season Pitching Leaders"),
            QStringLiteral("1985 Season Batting Leaders"), QStringLiteral("1985 Season League Stats"),
            QStringLiteral("1985 Season Game Results"), QStringLiteral("1985 Season Injury Report")}) {
        const int at = lineOf(lines, title);
        // Asserted, since a title that is missing or at 0 would send lines[at - 1] outside the
        // list.
        ASSERT_GT(at, 0) << title.toStdString();
        EXPECT_EQ(lines[at - 1], "") << title.toStdString();
    }
}

TEST(ExportDriver, TheTournamentWritesItsTeamsAndTheBracketLast)
{
    ExportSeason season = playedExportSeason(Source::Tournament);
    // The tournament takes the marked teams alone, so these two get a sheet and a unit each. The
    // bracket is built from the same two names.
    season.teams[0].InTourney = season.teams[1].InTourney = true;
    season.bracket = startingBracket(2, false, {season.teams[0].fullName, season.teams[1].fullName});
    ExportChoices choices = everyReport();
    RecordingProgress progress;
    const ExportDocument book = exportDocument(season, choices, ExportForm::Excel, {}, progress);
    ASSERT_TRUE(book.run.written) << book.run.failedReport.toStdString() << book.run.error.toStdString();
    const QStringList planned
        = plannedSheetNames(choices, Source::Tournament, season.seasonName, season.teams, {}, true);
    EXPECT_EQ(book.sheetNames, planned);
    EXPECT_EQ(book.sheetNames.back(), "1985 Season Tourney Bracket");
    EXPECT_FALSE(book.sheetNames.contains("1985 Season Standings"));
    EXPECT_EQ(progress.units, 2 + 6);

    const ExportDocument page = exportDocument(season, choices, ExportForm::Html, {}, progress);
    ASSERT_TRUE(page.run.written);
    const QStringList lines = linesOf(page.bytes);
    EXPECT_GE(lineOf(lines, "<H3><CENTER>1985 Season Tourney Bracket</CENTER></H3>"), 0);
    // The leaders' heading ends with the kind of the season, while the bracket's heading has no
    // such ending.
    EXPECT_GE(lineOf(lines, "<H3><CENTER>1985 Season Batting Leaders (Tournament)</CENTER></H3>"), 0);
    EXPECT_EQ(lineOf(lines, "<H3><CENTER>1985 Season Standings</CENTER></H3>"), -1);
}

TEST(ExportDriver, AStopLeavesTheOldFile)
{
    const ExportSeason season = playedExportSeason();
    QTemporaryDir dir;
    const QString path = dir.filePath("stats.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    RecordingProgress progress;
    progress.stopAfter = 2;
    const ExportRun run = exportReports(season, everyReport(), ExportForm::Text, path, progress);
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.written);
    // Two and not more: the stop is heeded before another unit is done, not at the end of the
    // export.
    EXPECT_EQ(progress.advanced, 2);
    // The file is opened again by its path, so the check would notice a new file put in the old
    // one's place as well as one written over.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

} // namespace
