// Writes the reports of a small played season in every form, for the checks that open them in
// real programs (tests/external): the export window's workbook, HTML document and text file, each
// report window's workbook and page, and the web site.
//     report_samples NEW-FOLDER
// leaves NEW-FOLDER/workbooks/*.xlsx, NEW-FOLDER/pages/*.htm (the window pages and the export's
// document), NEW-FOLDER/Website, NEW-FOLDER/report-pages.txt (the pages the reports wrote, the
// site's copies of the game result files left out, one path a line) and NEW-FOLDER/names.txt
// (the names the pages must show as text, one a line, UTF-8).
#include "reports/export/ExportDriver.h"
#include "reports/export/WebSite.h"
#include "reports/games/GameResultsWriters.h"
#include "reports/games/InjuryWriters.h"
#include "reports/kit/FileWrite.h"
#include "reports/leaders/LeaderBoards.h"
#include "reports/leaders/LeaderMinimums.h"
#include "reports/leaders/LeaderPage.h"
#include "reports/leaders/LeaderWriters.h"
#include "reports/leaguestats/LeagueStatsWriters.h"
#include "reports/standings/StandingsPage.h"
#include "reports/standings/StandingsWriters.h"
#include "reports/standings/TeamVsTeamWriters.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "support/ReportsFixtureSeason.h"

#include "platform/db/Database.h"
#include "platform/xlsx/XlsxWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

// Plays one fixture season, builds a model of each report from it and writes that model as a
// workbook and as a page. The helpers print a failure to stderr and return false; main gathers the
// results in one flag, so a failed report does not stop the later ones but still shows in the exit
// code. Exit code 2 means wrong usage, 1 a failure and 0 that everything was written. The list of
// pages comes last because it is read from the finished site and pages folder.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "report_samples: %s could not be written\n", qPrintable(path));
        return false;
    }
    return true;
}

// Turns the sheet into bytes first and creates no file if that fails, printing the writer's error
// instead. The bytes are dereferenced after that check.
bool writeWorkbook(const QString& path, const XlsxOutSheet& sheet)
{
    const XlsxWriteResult result = xlsxWorkbookBytes({sheet});
    if (!result.bytes) {
        std::fprintf(stderr, "report_samples: %s: %s\n", qPrintable(path), qPrintable(result.error));
        return false;
    }
    return writeFile(path, *result.bytes);
}

// The callback fills an empty ResultLines in memory, and the finished page is then written in one
// go, so the page writers need to know nothing of files.
bool writePage(const QString& path, const std::function<void(ResultLines&)>& write)
{
    ResultLines lines;
    write(lines);
    return writeFile(path, lines.bytes());
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when it is constructed;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Checked after the QApplication is made, since Qt takes its own options out of argc and argv.
    // The count is tested first, so argv[1] is not read when it is missing. An existing folder is
    // refused because old pages in it would end up in the list written below.
    if (argc != 2 || QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::fprintf(stderr, "usage: report_samples NEW-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also makes missing parents, so the output folder itself comes into being here.
    if (!QDir().mkpath(out.filePath("workbooks")) || !QDir().mkpath(out.filePath("pages"))) {
        std::fprintf(stderr, "report_samples: %s could not be made\n", argv[1]);
        return 1;
    }

    const std::unique_ptr<ReportsFixtureSeason> fixture = playReportsFixtureSeason(7, 19);
    // A season that stopped early would give incomplete samples, so nothing is exported unless the
    // number of games posted equals the number scheduled.
    if (fixture->run.posted != fixture->scheduledGames) {
        std::fprintf(stderr, "report_samples: the season was not played: %s\n", qPrintable(fixture->run.endMessage));
        return 1;
    }
    // A reference obtained from the fixture, which therefore has to live as long as the reports
    // are being built.
    Database& db = fixture->db();
    const ExportSeason season = fixture->exportSeason();
    const ReportColours colours = *season.colours;
    // The pages take the back and fore colours alone, converted for HTML; the workbooks get the
    // whole set.
    const HtmlColours pageColours = htmlColoursOf(colours.back, colours.fore);
    bool ok = true;

    // The export window's three forms and the web site.
    ExportChoices every;
    // Switches on these six options; the same choices then serve the three export forms and the
    // web site.
    every.interLeague = every.teamStats = every.showPitcherBatting = every.leagueStats = every.gameResults
        = every.injuryReport = true;
    ExportProgress progress;
    // The HTML document goes to pages, where the listing at the end finds it; the text file stays
    // at the top of the folder, outside both subfolders.
    for (const auto& [path, form] : {std::pair{out.filePath("workbooks/Every Report.xlsx"), ExportForm::Excel},
             {out.filePath("pages/Every Report.htm"), ExportForm::Html},
             {out.filePath("Every Report.txt"), ExportForm::Text}}) {
        const ExportRun run = exportReports(season, every, form, path, progress);
        if (!run.written) {
            std::fprintf(stderr, "report_samples: %s: %s %s\n", qPrintable(path), qPrintable(run.failedReport),
                qPrintable(run.error));
            ok = false;
        }
    }
    // The result is kept because its list of files is needed again for report-pages.txt.
    const ExportRun site = buildWebSite(season, every, out.filePath(DefaultWebFolderName), progress);
    if (!site.written) {
        std::fprintf(
            stderr, "report_samples: web site: %s %s\n", qPrintable(site.failedReport), qPrintable(site.error));
        ok = false;
    }

    // Each report window's workbook and page, coloured as the windows export them.
    const auto both = [&](const QString& name, const std::function<void(XlsxOutSheet&)>& sheet,
                          const std::function<void(ResultLines&)>& page) {
        // The name serves as the sheet's name and as the file name of both outputs, so two calls
        // with the same name would overwrite each other's files.
        XlsxOutSheet workbookSheet(name);
        sheet(workbookSheet);
        // The write stands to the left of && so that it runs even after an earlier failure; with
        // ok first, one failure would skip all the files that follow. Once false, ok stays false.
        ok = writeWorkbook(out.filePath("workbooks/" + name + ".xlsx"), workbookSheet) && ok;
        ok = writePage(out.filePath("pages/" + name + ".htm"), page) && ok;
    };
    const StandingsModel standings = buildStandings(db);
    both(
        "Standings", [&](XlsxOutSheet& sheet) { writeStandingsXlsx(standings, Place::Window, colours, sheet); },
        [&](ResultLines& lines) { writeStandingsPage(standings, season.seasonName, pageColours, lines); });
    TvTOptions tvtOptions;
    tvtOptions.interLeague = true;
    const TvTModel tvt = buildTeamVsTeam(db, tvtOptions);
    both(
        "Team Vs Team", [&](XlsxOutSheet& sheet) { writeTeamVsTeamXlsx(tvt, colours, sheet); },
        [&](ResultLines& lines) { writeTeamVsTeamPage(tvt, season.seasonName, pageColours, lines); });
    const TeamStatsModel team = loadExportTeam(season, season.teams[2], progress); // the club named in markup
    TeamStatsOptions teamOptions;
    teamOptions.showPitcherBatting = true;
    both(
        "Team Stats",
        [&](XlsxOutSheet& sheet) { writeTeamStatsXlsx(team, Place::Window, teamOptions, colours, sheet); },
        [&](ResultLines& lines) {
            writeTeamStatsHtml(team, Place::Window, teamOptions, TeamStatsPageTitle{}, pageColours, lines);
        });
    // Worked out once from the average number of games per team and shared by the batting and
    // pitching boards.
    const LeaderMinimums minimums = leaderMinimums(averageTeamGames(db, Source::Season), Source::Season, Place::Window);
    for (const LeaderKind kind : {LeaderKind::Batting, LeaderKind::Pitching}) {
        // The same 10 goes to the cut and to both writers, so a change has to be made in all three
        // calls.
        const LeaderLists boards = cutBoards(loadLeaders(db, Source::Season, kind, minimums), 0, 10);
        both(
            leadersName(kind),
            [&](XlsxOutSheet& sheet) { writeLeadersXlsx(boards, kind, Place::Window, 10, colours, sheet); },
            [&](ResultLines& lines) {
                writeLeadersPage(boards, kind, season.seasonName + " " + leadersName(kind), 10, pageColours, lines);
            });
    }
    const LeagueStatsModel leagueStats = buildLeagueStats(db, Source::Season, season.seasonName);
    both(
        "League Stats", [&](XlsxOutSheet& sheet) { writeLeagueStatsXlsx(leagueStats, Place::Window, colours, sheet); },
        [&](ResultLines& lines) { writeLeagueStatsHtml(leagueStats, Place::Window, pageColours, lines); });
    const GameResultsModel results = buildGameResults(db, Source::Season, season.resultsFolder);
    both(
        "Game Results", [&](XlsxOutSheet& sheet) { writeGameResultsXlsx(results, Place::Window, colours, sheet); },
        [&](ResultLines& lines) { writeGameResultsPage(results, season.seasonName, pageColours, lines); });
    const InjuryModel injuries = buildInjuries(db, Source::Season);
    both(
        "Injury Report", [&](XlsxOutSheet& sheet) { writeInjuryXlsx(injuries, Place::Window, colours, sheet); },
        [&](ResultLines& lines) { writeInjuryPage(injuries, season.seasonName, pageColours, lines); });

    QStringList reportPages;
    const QStringList resultFiles = QDir(season.resultsFolder).entryList(QDir::Files);
    // A site page whose name also occurs in the season's results folder is taken as a copy of a
    // game result file. The rest are listed with the site folder in front, relative to the output
    // folder.
    for (const QString& name : site.files)
        if (name.endsWith(QLatin1String(".htm")) && !resultFiles.contains(name))
            reportPages << QStringLiteral("%1/%2").arg(QLatin1String(DefaultWebFolderName), name);
    // Read from the disk, so it picks up the window pages and the exported document alike.
    for (const QString& name : QDir(out.filePath("pages")).entryList({"*.htm"}, QDir::Files))
        reportPages << QStringLiteral("pages/") + name;
    // The added newline ends the last path, so each entry is a complete line.
    ok = writeFile(out.filePath("report-pages.txt"), (reportPages.join('\n') + '\n').toUtf8()) && ok;
    ok = writeFile(out.filePath("names.txt"), (fixture->names.join('\n') + '\n').toUtf8()) && ok;
    // Printed even if a report failed; the exit code tells whether all were written.
    std::printf("%d games played; the reports are in %s\n", fixture->run.posted, argv[1]);
    return ok ? 0 : 1;
}
