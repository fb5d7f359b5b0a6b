// The export driver.
#include "reports/export/ExportDriver.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/bracket/BracketWriters.h"
#include "reports/games/GameResultsWriters.h"
#include "reports/games/InjuryWriters.h"
#include "reports/kit/FileWrite.h"
#include "reports/kit/WorkbookCells.h"
#include "reports/leaders/LeaderBoards.h"
#include "reports/leaders/LeaderWriters.h"
#include "reports/leaguestats/LeagueStatsWriters.h"
#include "reports/standings/StandingsWriters.h"
#include "reports/standings/TeamVsTeamWriters.h"
#include "reports/teamstats/LogoCopy.h"
#include "reports/teamstats/TeamStatsWriters.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// Thrown by unit() and caught in run() to leave the export when a stop is requested. It does not
// derive from std::exception, so a stop is not taken for a failed report.
struct Stopped { };

constexpr int LeadersPrintScale = 70;
constexpr int GameResultsPrintScale = 90;

// Builds one document from the ticked reports. Each report appends its lines to lines_ or its
// sheets to the group kept for that report, and run() turns the lines or the groups into bytes at
// the end. A driver serves one run: lines_ is not emptied and makeWorkbook moves the sheets out of
// their groups.
class Driver {
public:
    Driver(const ExportSeason& season, const ExportChoices& choices, ExportForm form, const QString& logoFolder,
        ExportProgress& progress)
        : season_(season)
        , choices_(choices)
        , form_(form)
        , logoFolder_(logoFolder)
        , progress_(progress)
        , html_(exportHtmlColours(season))
    {
    }

    // Standard exceptions and stops end here and become fields of document.run. `written` is set
    // last, so it stays unset on each path that leaves early.
    ExportDocument run()
    {
        ExportDocument document;
        try {
            // The progress is begun inside the try block, so an error while the units are counted
            // is reported as well; unit_ is still empty then.
            progress_.begin(QStringLiteral("Tarquel Baseball - Export Stats"),
                exportUnits(choices_, season_.source, season_.teams));
            if (form_ == ExportForm::Html) {
                lines_.line(QStringLiteral("<HTML>"));
                lines_.line(bodyLine(html_));
            }
            for (ExportReport report : ticked(choices_, season_.source))
                write(report);
            if (form_ == ExportForm::Html) {
                lines_.line(QStringLiteral("</BODY>"));
                lines_.line(QStringLiteral("</HTML>"));
            }
            if (form_ == ExportForm::Excel)
                makeWorkbook(document);
            else
                document.bytes = lines_.bytes();
            // makeWorkbook reports its failures through run.error and does not throw, so the error
            // text decides whether the document counts as written.
            document.run.written = document.run.error.isEmpty();
        } catch (const Stopped&) {
            document.run.stopped = true;
        } catch (const std::exception& error) {
            // unit_ still holds the text of the unit that threw, as unit() sets it before the work
            // begins.
            document.run.failedReport = unitName(unit_);
            document.run.error = QString::fromUtf8(error.what());
        }
        // A document that is not written carries no bytes, whichever path ended the run.
        if (!document.run.written)
            document.bytes.clear();
        return document;
    }

private:
    // Runs one step of the progress. A stop request is looked at before the unit starts, so this
    // function does not interrupt work under way. The text is stored before the work, so that
    // run() can name a unit that fails, and the progress advances only after the work has
    // returned.
    template <typename Work> void unit(const QString& text, Work work)
    {
        if (progress_.stopRequested())
            throw Stopped{};
        unit_ = text;
        progress_.step(text);
        work();
        progress_.advance();
    }

    bool text() const { return form_ == ExportForm::Text; }
    bool html() const { return form_ == ExportForm::Html; }
    bool excel() const { return form_ == ExportForm::Excel; }

    // Maps a report to its units. Most reports are one unit, team statistics are one for each
    // team. The units started here have to agree with the total that exportUnits gave to begin().
    void write(ExportReport report)
    {
        switch (report) {
        case ExportReport::Standings:
            return unit(progressText(report), [this] { standings(); });
        case ExportReport::TeamVsTeam:
            // In a tournament the team-versus-team choice stands for the bracket, with a progress
            // text of its own.
            if (season_.source == Source::Tournament)
                return unit(QStringLiteral("Exporting Tourney Brackets - please wait ... "), [this] { bracket(); });
            return unit(progressText(report), [this] { teamVsTeam(); });
        case ExportReport::TeamStats:
            // A unit for each team lets the progress move and a stop take effect between teams,
            // and lets a failure name the team. The lambda may hold `team` by reference because
            // unit() runs it before it returns.
            for (const TeamListEntry& team : reportTeams(season_.teams, season_.source))
                unit(teamProgressText(team.fullName), [this, &team] { teamStats(team); });
            return;
        case ExportReport::PitchingLeaders:
            return unit(progressText(report), [this] { leaders(LeaderKind::Pitching, pitching_); });
        case ExportReport::BattingLeaders:
            return unit(progressText(report), [this] { leaders(LeaderKind::Batting, batting_); });
        case ExportReport::LeagueStats:
            return unit(progressText(report), [this] { leagueStats(); });
        case ExportReport::GameResults:
            return unit(progressText(report), [this] { gameResults(); });
        case ExportReport::InjuryReport:
            return unit(progressText(report), [this] { injuries(); });
        }
    }

    // The empty line and title line of text output, or the empty line, heading and empty line of
    // HTML output, that stand before most reports.
    void titled(const QString& title, const QString& htmlName, const QString& htmlTitle)
    {
        if (text()) {
            lines_.line(QString());
            lines_.line(title);
        } else if (html()) {
            lines_.line(QString());
            lines_.line(htmlHeading(htmlName, htmlTitle));
            lines_.line(QString());
        }
    }

    QString ending() const { return seasonKindEnding(season_.source, season_.tourneyType); }

    // Writes its own headings instead of using titled(): no empty line comes before them, and the
    // text title leaves out the season's name.
    void standings()
    {
        const StandingsModel model = buildStandings(*season_.db);
        if (text()) {
            lines_.line(QStringLiteral("Standings"));
            lines_.line(QString());
            writeStandingsText(model, lines_);
        } else if (html()) {
            lines_.line(htmlHeading(season_.seasonName, QStringLiteral(" Standings")));
            lines_.line(QString());
            writeStandingsHtml(model, html_, lines_);
        } else {
            XlsxOutSheet sheet(exportSheetName(ExportReport::Standings, season_.seasonName));
            // The colours are optional; a season without them gets a sheet without the band.
            if (season_.colours)
                colourBand(sheet, {1, 1, 500, 26}, *season_.colours, false);
            writeStandingsXlsx(model, Place::Export, season_.colours, sheet);
            standings_.push_back(std::move(sheet));
        }
    }

    void teamVsTeam()
    {
        const TvTModel model = buildAllTeamVsTeam(*season_.db, choices_.interLeague);
        if (text()) {
            lines_.line(QString());
            lines_.line(QStringLiteral("Team Vs Team"));
            lines_.line(QString());
            writeTeamVsTeamText(model, Place::Export, lines_);
        } else if (html()) {
            lines_.line(QString());
            lines_.line(htmlHeading(season_.seasonName, QStringLiteral(" Team versus Team")));
            writeTeamVsTeamHtml(model, html_, lines_);
        } else {
            XlsxOutSheet sheet(exportSheetName(ExportReport::TeamVsTeam, season_.seasonName));
            writeTeamVsTeamXlsx(model, season_.colours, sheet);
            teamVsTeam_.push_back(std::move(sheet));
        }
    }

    // Text output has no form of the bracket, so the unit passes without writing anything and
    // still counts in the progress.
    void bracket()
    {
        const BracketModel model = exportBracket(season_);
        if (html()) {
            lines_.line(QString());
            lines_.line(htmlHeading(season_.seasonName, QStringLiteral(" Tourney Bracket")));
            writeBracketHtml(model, lines_);
        } else if (excel()) {
            // A bracket without a layout gives no sheet and leaves bracket_ empty. If no other
            // report made a sheet either, makeWorkbook ends with its error.
            if (std::optional<XlsxOutSheet> sheet = bracketWorkbookSheet(model, bracketSheetName(season_.seasonName)))
                bracket_.push_back(std::move(*sheet));
        }
    }

    void teamStats(const TeamListEntry& team)
    {
        // The model is not const because the workbook branch below replaces its logo path.
        TeamStatsModel model = loadExportTeam(season_, team, progress_);
        const TeamStatsOptions options{choices_.showPitcherBatting, choices_.includeLogos};
        // The logo is placed beside a workbook or an HTML document; a text file shows none.
        const QString logo = choices_.includeLogos && !text() && !logoFolder_.isEmpty()
            ? placeLogoBeside(model.logoPath, logoFolder_)
            : QString();
        if (text()) {
            lines_.line(QString());
            writeTeamStatsText(model, Place::Export, options, lines_);
        } else if (html()) {
            lines_.line(QString());
            TeamStatsPageTitle title;
            title.ending = exportPageEnding(season_.source, season_.tourneyType);
            // The page gets only the file name, as the logo lies in the same folder as the
            // document.
            if (choices_.includeLogos)
                title.logoFileName = logo;
            writeTeamStatsHtml(model, Place::Export, options, title, html_, lines_);
        } else {
            // The sheet takes the logo from the copy beside the workbook. Where no copy was
            // placed, the path is cleared so that the model's own logo path is not used.
            model.logoPath = logo.isEmpty() ? QString() : QDir(logoFolder_).filePath(logo);
            XlsxOutSheet sheet(team.fullName);
            writeTeamStatsXlsx(model, Place::Export, options, season_.colours, sheet);
            teams_.push_back(std::move(sheet));
        }
    }

    void leaders(LeaderKind kind, std::vector<XlsxOutSheet>& sheets)
    {
        const ExportReport report
            = kind == LeaderKind::Batting ? ExportReport::BattingLeaders : ExportReport::PitchingLeaders;
        // The lists are loaded once and then cut for each board, so a season with many leagues
        // does not load them again for each.
        const LeaderLists lists = loadExportLeaders(season_, kind);
        const QString suffix
            = kind == LeaderKind::Batting ? QStringLiteral(" Batting Leaders") : QStringLiteral(" Pitching Leaders");
        std::vector<XlsxOutSheet> leagueSheets;
        // Writes one board in the form asked for. Lines go straight to the document, while sheets
        // wait in leagueSheets because the workbook wants them in another order than the one they
        // are made in.
        const auto board = [&](int lgIdx, const QString& title, const QString& headingName, const QString& headingTitle,
                               const QString& sheetName) {
            const LeaderLists boards = cutBoards(lists, lgIdx, ExportLeaderCount);
            titled(title, headingName, headingTitle);
            if (text()) {
                writeLeadersText(boards, kind, Place::Export, ExportLeaderCount, lines_);
            } else if (html()) {
                writeLeadersHtml(boards, kind, ExportLeaderCount, html_, lines_);
            } else {
                XlsxOutSheet sheet(sheetName);
                writeLeadersXlsx(boards, kind, Place::Export, ExportLeaderCount, season_.colours, sheet);
                sheet.setLandscape(true);
                sheet.setPrintScale(LeadersPrintScale);
                leagueSheets.push_back(std::move(sheet));
            }
        };
        // Only a season has boards for its single leagues; other sources get just the board of
        // index 0 below.
        if (season_.source == Source::Season)
            for (const LeagueEntry& league : season_.leagues)
                board(league.lgIdx, league.shortName + suffix, league.shortName, suffix,
                    leagueBoardSheetName(report, league.shortName));
        board(0, season_.seasonName + suffix, season_.seasonName, suffix + ending(),
            exportSheetName(report, season_.seasonName));
        // With leagues A and B, leagueSheets holds A, B, all; the group receives all, B, A. The
        // board of index 0 has just been added, so back() has a sheet to give even when there are
        // no leagues.
        if (excel()) {
            // Every league's board first, then the leagues from the last.
            sheets.push_back(std::move(leagueSheets.back()));
            // Starting one past rbegin() skips the sheet that was moved out just above.
            for (auto league = leagueSheets.rbegin() + 1; league != leagueSheets.rend(); ++league)
                sheets.push_back(std::move(*league));
        }
    }

    void leagueStats()
    {
        // The passes for single leagues are asked for only with a season, the same condition under
        // which leaders() writes its league boards.
        const LeagueStatsModel model = buildLeagueStats(
            *season_.db, season_.source, season_.seasonName, {.leaguePasses = season_.source == Source::Season});
        titled(season_.seasonName + QStringLiteral(" League Stats"), season_.seasonName,
            QStringLiteral(" League Stats") + ending());
        if (text()) {
            writeLeagueStatsText(model, Place::Export, lines_);
        } else if (html()) {
            writeLeagueStatsHtml(model, Place::Export, html_, lines_);
        } else {
            XlsxOutSheet sheet(exportSheetName(ExportReport::LeagueStats, season_.seasonName));
            writeLeagueStatsXlsx(model, Place::Export, season_.colours, sheet);
            leagueStats_.push_back(std::move(sheet));
        }
    }

    void gameResults()
    {
        const GameResultsModel model = buildGameResults(*season_.db, season_.source, season_.resultsFolder);
        titled(season_.seasonName + QStringLiteral(" Game Results"), season_.seasonName,
            QStringLiteral(" Game Results") + ending());
        if (text()) {
            writeGameResultsText(model, lines_);
        } else if (html()) {
            writeGameResultsHtml(model, Place::Export, html_, lines_);
        } else {
            XlsxOutSheet sheet(exportSheetName(ExportReport::GameResults, season_.seasonName));
            writeGameResultsXlsx(model, Place::Export, season_.colours, sheet);
            // Landscape and the print scale are set on the sheet here and have no counterpart in
            // the text and HTML forms.
            sheet.setLandscape(true);
            sheet.setPrintScale(GameResultsPrintScale);
            gameResults_.push_back(std::move(sheet));
        }
    }

    void injuries()
    {
        const InjuryModel model = buildInjuries(*season_.db, season_.source);
        titled(season_.seasonName + QStringLiteral(" Injury Report"), season_.seasonName,
            QStringLiteral(" Injury Report") + ending());
        if (text()) {
            writeInjuryText(model, Place::Export, lines_);
        } else if (html()) {
            writeInjuryHtml(model, html_, lines_);
        } else {
            XlsxOutSheet sheet(exportSheetName(ExportReport::InjuryReport, season_.seasonName));
            writeInjuryXlsx(model, Place::Export, season_.colours, sheet);
            injuries_.push_back(std::move(sheet));
        }
    }

    // The sheets in the order the export leaves them (plannedSheetNames).
    void makeWorkbook(ExportDocument& document)
    {
        std::vector<XlsxOutSheet> sheets;
        // This list fixes the order of the sheets whatever order the reports ran in, and
        // plannedSheetNames has to follow the same order. Within a group the sheets stay as they
        // were added.
        for (std::vector<XlsxOutSheet>* group : {&teams_, &leagueStats_, &batting_, &pitching_, &teamVsTeam_,
                 &standings_, &injuries_, &gameResults_, &bracket_})
            for (XlsxOutSheet& sheet : *group)
                sheets.push_back(std::move(sheet));
        // Reached for example when a bracket without a layout was the only report. The error keeps
        // run() from calling the document written.
        if (sheets.empty()) {
            document.run.error = QStringLiteral("no report has a sheet to write");
            return;
        }
        XlsxWriteResult result = xlsxWorkbookBytes(sheets);
        if (!result.bytes) {
            document.run.error = result.error;
            return;
        }
        document.bytes = *result.bytes;
        // The names are taken from the writer's result together with the bytes, so both are set
        // only for a workbook that was made.
        document.sheetNames = result.sheetNames;
    }

    const ExportSeason& season_;
    const ExportChoices& choices_;
    ExportForm form_;
    // Held by value, unlike the season, the choices and the progress: exportReports passes a
    // temporary string.
    QString logoFolder_;
    ExportProgress& progress_;
    std::optional<HtmlColours> html_;
    // The progress text of the latest unit, read when an exception has to be traced to its report.
    QString unit_;
    ResultLines lines_;
    // One group for each report, as vectors because the team and leader reports can add several
    // sheets.
    std::vector<XlsxOutSheet> teams_, leagueStats_, batting_, pitching_, teamVsTeam_, standings_, injuries_,
        gameResults_, bracket_;
};

} // namespace

ExportDocument exportDocument(const ExportSeason& season, const ExportChoices& choices, ExportForm form,
    const QString& logoFolder, ExportProgress& progress)
{
    // The driver lives only for this expression, so the references it keeps stay valid for the
    // whole run.
    return Driver(season, choices, form, logoFolder, progress).run();
}

ExportRun exportReports(const ExportSeason& season, const ExportChoices& choices, ExportForm form, const QString& path,
    ExportProgress& progress)
{
    // The folder of the target file is where logos are placed. That happens while the document is
    // built, before the file itself is written.
    ExportDocument document = exportDocument(season, choices, form, QFileInfo(path).absolutePath(), progress);
    // After a stop or an error nothing is written to `path`, so a file already there stays as it
    // was.
    if (!document.run.written)
        return document.run;
    const WriteStatus status = writeWholeFile(path, document.bytes);
    // Up to here `written` meant that the document was built; from now on it tells whether the
    // file was written.
    document.run.written = status.written;
    if (!status.written)
        document.run.error = status.error;
    else
        document.run.files << path;
    return document.run;
}
