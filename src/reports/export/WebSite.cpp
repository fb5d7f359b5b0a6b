// The web site builder.
#include "reports/export/WebSite.h"

#include "platform/sys/FolderListing.h"
#include "platform/sys/Paths.h"
#include "reports/bracket/BracketWriters.h"
#include "reports/games/GameResultsWriters.h"
#include "reports/games/InjuryWriters.h"
#include "reports/kit/FileWrite.h"
#include "reports/kit/Names.h"
#include "reports/leaders/LeaderBoards.h"
#include "reports/leaders/LeaderWriters.h"
#include "reports/leaguestats/LeagueStatsWriters.h"
#include "reports/standings/StandingsWriters.h"
#include "reports/standings/TeamVsTeamWriters.h"
#include "reports/teamstats/TeamStatsWriters.h"
#include "vocabulary/SameText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// Builds a web site of linked pages for a season or tournament and puts it in a folder. Builder
// first makes all its pages in memory, one unit of work at a time, so a stop or a failed report
// leaves the disk untouched. It then writes the pages, result files and logos into a build folder
// inside the site and moves them into place. A manifest in the site lists the files of the last
// build: it marks the folder as one that may be built into and tells the next build what to clear.
struct Stopped { };

// A finished page, held in memory until write puts it on disk under this name.
struct Page {
    QString name;
    QByteArray bytes;
};

struct ReportPage {
    ExportReport report;
    const char* fileName;
    const char* linkText;
};

// The row order is the order of the pages and of their links on the summary page. Standings and
// Team Stats have no row: the standings are part of the summary page, and each team gets a page of
// its own. Each file name must end in a four-character extension, which the Builder's constructor
// cuts off.
constexpr ReportPage ReportPages[] = {
    {ExportReport::TeamVsTeam, "TeamVersusTeam.htm", "Team Versus Team"},
    {ExportReport::BattingLeaders, "BattingLeaders.htm", "Batting Leaders"},
    {ExportReport::PitchingLeaders, "PitchingLeaders.htm", "Pitching Leaders"},
    {ExportReport::LeagueStats, "LeagueStats.htm", "League Stats"},
    {ExportReport::GameResults, "GameResults.htm", "Game Results"},
    {ExportReport::InjuryReport, "InjuryReport.htm", "Injury Report"},
};

// A name of the manifest that stands for a file right in the folder.
bool plainFileName(const QString& name)
{
    // The names that pass are joined to the site's folder and may be deleted there, so one with a
    // separator, or "..", would reach outside it.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QStringList manifestNames(const QString& folder)
{
    QFile manifest(QDir(folder).filePath(QString::fromLatin1(WebSiteManifestName)));
    if (!manifest.open(QIODevice::ReadOnly))
        return {};
    // Trimming drops a carriage return at the end of a line, and the empty piece after the last
    // line break fails plainFileName.
    QStringList names;
    for (const QString& line : QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n')))
        if (const QString name = line.trimmed(); plainFileName(name))
            names << name;
    return names;
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A file of the last build: a link is removed itself, a file held read-only too.
void removeSiteFile(const QString& path)
{
    const QFileInfo file(path);
    // Links are tested first because isFile follows them: a link to a file would otherwise pass as
    // that file, and the permission change below would fall on its target. A folder matches
    // neither branch and stays.
    if (file.isSymLink()) {
        QFile::remove(file.filePath());
    } else if (file.isFile()) {
        // Windows refuses to delete a read-only file, so the owner's write permission is added
        // first.
        if (!file.isWritable())
            QFile(file.filePath()).setPermissions(file.permissions() | QFile::WriteOwner);
        QFile::remove(file.filePath());
    }
}

// The folder a build writes its files into before they go into the site, and what a build
// stopped there left in it.
void removeBuildFolder(const QString& folder)
{
    // Failure is ignored on purpose: what stays behind does not stop create_directory in write,
    // which accepts a folder that is already there.
    std::error_code ignored;
    std::filesystem::remove_all(fsPath(QDir(folder).filePath(QString::fromLatin1(WebSiteBuildFolderName))), ignored);
}

// Why the folder cannot take the site, or nothing.
QString folderRefusal(const QString& folder)
{
    const QFileInfo info(folder);
    // A folder not there yet is no refusal, as prepareWebFolder can make it.
    if (!info.exists())
        return {};
    if (!info.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(info.fileName());
    const QDir dir(folder);
    // Hidden and system files count too, so a folder that merely looks empty is not taken over.
    // Subfolders do not count: a folder holding nothing but subfolders is accepted, while one with
    // a single file and no manifest is refused.
    const bool hasFiles = !dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
    if (hasFiles && !QFileInfo::exists(dir.filePath(QString::fromLatin1(WebSiteManifestName))))
        return QStringLiteral("Folder %1 was not built by this program").arg(info.fileName());
    return {};
}

// The result files the site copies: all of them for the season, the post season's or the
// tournament's for those.
QString resultFilePrefix(const ExportSeason& season)
{
    // An empty prefix matches every file name in resultCopies, so both the season and a tournament
    // of any other type take all the files.
    if (season.source != Source::Tournament)
        return {};
    if (season.tourneyType == QLatin1String("P"))
        return QStringLiteral("Post");
    if (season.tourneyType == QLatin1String("T") || season.tourneyType == QLatin1String("D"))
        return QStringLiteral("Tourney");
    return {};
}

class Builder {
public:
    // Keeps references to the season, the choices and the progress, so all three must outlive the
    // Builder. The names of the fixed pages go to pageNames_ before the teams' do, because those
    // pages keep their names whatever take returns, while a team's page uses the name it is given.
    Builder(const ExportSeason& season, const ExportChoices& choices, const QString& folder, ExportProgress& progress)
        : season_(season)
        , choices_(choices)
        , folder_(folder)
        , progress_(progress)
        , html_(exportHtmlColours(season))
        , teams_(reportTeams(season.teams, season.source))
    {
        pageNames_.take(fileNamePart(summaryPageName(season.seasonName)).chopped(4));
        for (const ReportPage& page : ReportPages)
            pageNames_.take(QString::fromLatin1(page.fileName).chopped(4));
        // Two clubs may share a name (one imported from another season keeps its own), so a page
        // belongs to a team ID; the bracket, which names its teams, links to the first of a name.
        for (const TeamListEntry& team : teams_)
            if (!teamPages_.contains(team.teamID)) {
                const QString page = pageNames_.take(team.fullName) + QStringLiteral(".htm");
                teamPages_.insert(team.teamID, page);
                if (!namedPages_.contains(team.fullName))
                    namedPages_.insert(team.fullName, page);
            }
    }

    // The folder is checked before any page is made, so that a refusal comes at once and not after
    // all the work. prepareWebFolder checks it again afterwards, since it may have changed
    // meanwhile, and makes it if needed. Once write begins, a stop is no longer asked about.
    ExportRun run()
    {
        ExportRun run;
        try {
            if (const QString refusal = folderRefusal(folder_); !refusal.isEmpty()) {
                run.error = refusal;
                return run;
            }
            progress_.begin(QStringLiteral("Tarquel Baseball - Build Website"), units());
            makePages();
            if (const WebFolderPrep prep = prepareWebFolder(folder_); !prep.ready) {
                run.error = prep.refusal;
                return run;
            }
            write(run);
        } catch (const Stopped&) {
            // Stopped does not derive from std::exception, so the handler below cannot mistake a
            // stop for a failure.
            run.stopped = true;
        } catch (const std::exception& error) {
            // unit_ still holds the text of the unit that threw. An error raised while writing is
            // put down to "Build Website", which write sets.
            run.failedReport = unitName(unit_);
            run.error = QString::fromUtf8(error.what());
        }
        return run;
    }

private:
    // The tournament has no Team Versus Team page, as its bracket is drawn on the summary page
    // instead.
    std::vector<ExportReport> reportPages() const
    {
        std::vector<ExportReport> pages;
        for (const ReportPage& page : ReportPages)
            if (choices_.ticked(page.report)
                && !(page.report == ExportReport::TeamVsTeam && season_.source == Source::Tournament))
                pages.push_back(page.report);
        return pages;
    }

    // Must equal the number of unit calls in makePages, or the progress ends short of its maximum
    // or beyond it. A season of 12 teams with three of the report pages ticked has 1 + 12 + 3 =
    // 16. The team pages count whether or not Team Stats is ticked.
    int units() const { return 1 + int(teams_.size()) + int(reportPages().size()); }

    // Stops are heard here, before the work starts, so a unit once begun runs to its end. Work
    // that throws is not counted as done. An empty text marks the summary page, which announces no
    // step but still needs a name for a failure.
    template <typename Work> void unit(const QString& text, Work work)
    {
        if (progress_.stopRequested())
            throw Stopped{};
        unit_ = text.isEmpty() ? QStringLiteral("Summary page") : text;
        if (!text.isEmpty())
            progress_.step(text);
        work();
        progress_.advance();
    }

    QString teamPage(const TeamListEntry& team) const { return teamPages_.value(team.teamID); }

    // The summary page stays open through the whole run: its heading and standings or bracket come
    // first, the links to the report pages last. The standings and the bracket are written without
    // regard to their ticks.
    void makePages()
    {
        // Every page is one whole document: one head, one body line and both of them closed.
        ResultLines summary;
        summary.line(QStringLiteral("<HTML>"));
        summary.line(bodyLine(html_));
        summary.line(htmlHeading(season_.seasonName, QStringLiteral(" Web Reports")));
        summary.line(QString());
        // Gives an empty name for a team without a page.
        const auto linkTo = [this](const QString& fullName) { return namedPages_.value(fullName); };
        unit(QString(), [&] {
            if (season_.source == Source::Tournament) {
                summary.line(QString());
                summary.line(htmlHeading(season_.seasonName, QStringLiteral(" Tourney Bracket")));
                writeBracketHtml(exportBracket(season_), summary, linkTo);
            } else {
                summary.line(htmlHeading(season_.seasonName, QStringLiteral(" Standings")));
                summary.line(QString());
                writeStandingsHtml(buildStandings(*season_.db), html_, summary,
                    [this](const StandingsTeam& team) { return teamPages_.value(team.teamID); });
            }
        });
        for (const TeamListEntry& team : teams_)
            unit(teamProgressText(team.fullName), [&] { teamPageOf(team); });
        summary.line(QStringLiteral("<BR>"));
        summary.line(QStringLiteral("<BR>"));
        QString links;
        for (ExportReport report : reportPages()) {
            // The search cannot come up empty, since reportPages takes its reports from this same
            // table.
            const ReportPage& page = *std::find_if(std::begin(ReportPages), std::end(ReportPages),
                [report](const ReportPage& entry) { return entry.report == report; });
            unit(progressText(report), [&] {
                ResultLines lines;
                reportPage(report, lines);
                pages_.push_back({QString::fromLatin1(page.fileName), lines.bytes()});
            });
            links += QStringLiteral("<a href='%1'>%2</a><BR>")
                         .arg(QString::fromLatin1(page.fileName), QString::fromLatin1(page.linkText));
        }
        summary.line(links);
        summary.line(QStringLiteral("</BODY>"));
        summary.line(QStringLiteral("</HTML>"));
        // The summary page is finished last but put first, so it also leads the manifest and the
        // list of files in the run's result.
        pages_.insert(pages_.begin(), Page{summaryPageName(season_.seasonName), summary.bytes()});
    }

    void teamPageOf(const TeamListEntry& team)
    {
        const TeamStatsModel model = loadExportTeam(season_, team, progress_);
        TeamStatsPageTitle title;
        title.ending = exportPageEnding(season_.source, season_.tourneyType);
        // Three states reach the writer: no logo name set when logos are not wanted, an empty one
        // when they are wanted but the team's file is missing, and the file's name otherwise.
        if (choices_.includeLogos) {
            const QFileInfo logo(model.logoPath);
            title.logoFileName = !model.logoPath.isEmpty() && logo.isFile() ? logo.fileName() : QString();
            // Copying waits until write. Teams that share one logo file share one entry, so it is
            // copied once.
            if (!title.logoFileName->isEmpty())
                logos_.insert(logo.fileName(), logo.absoluteFilePath());
        }
        ResultLines lines;
        writeTeamStatsHtml(
            model, Place::WebSite, {choices_.showPitcherBatting, choices_.includeLogos}, title, html_, lines);
        pages_.push_back({teamPage(team), lines.bytes()});
    }

    void reportPage(ExportReport report, ResultLines& lines)
    {
        const QString& season = season_.seasonName;
        lines.line(QStringLiteral("<HTML>"));
        lines.line(bodyLine(html_));
        switch (report) {
        case ExportReport::TeamVsTeam:
            lines.line(htmlHeading(season, QStringLiteral(" Team versus Team")));
            writeTeamVsTeamHtml(buildAllTeamVsTeam(*season_.db, choices_.interLeague), html_, lines);
            break;
        case ExportReport::BattingLeaders:
        case ExportReport::PitchingLeaders:
            leadersPage(report == ExportReport::BattingLeaders ? LeaderKind::Batting : LeaderKind::Pitching, lines);
            break;
        case ExportReport::LeagueStats:
            lines.line(htmlHeading(season, QStringLiteral(" League Stats")));
            lines.line(QString());
            writeLeagueStatsHtml(buildLeagueStats(*season_.db, season_.source, season,
                                     {.leaguePasses = season_.source == Source::Season}),
                Place::WebSite, html_, lines);
            break;
        case ExportReport::GameResults: {
            opened(lines, QStringLiteral(" Game Results"));
            const GameResultsModel model = buildGameResults(*season_.db, season_.source, season_.resultsFolder);
            // Remembers each file the page links to, so that missingResultsNotice can compare them
            // with what was copied. A name may be noted more than once here.
            for (const GameResultRow& game : model.games)
                for (const ResultFile* file : {&game.file1, &game.file2})
                    if (file->linked())
                        linkedResults_ << file->name;
            writeGameResultsHtml(model, Place::WebSite, html_, lines);
            break;
        }
        case ExportReport::InjuryReport:
            opened(lines, QStringLiteral(" Injury Report"));
            writeInjuryHtml(buildInjuries(*season_.db, season_.source), html_, lines);
            break;
        // Neither report has a row in ReportPages, so these cases are not reached from makePages.
        // They are listed so that the switch covers the whole enum.
        case ExportReport::Standings:
        case ExportReport::TeamStats:
            break;
        }
        lines.line(QStringLiteral("</BODY>"));
        lines.line(QStringLiteral("</HTML>"));
    }

    void opened(ResultLines& lines, const QString& title)
    {
        lines.line(QString());
        lines.line(htmlHeading(season_.seasonName, title));
        lines.line(QString());
    }

    // The lists are loaded once and cut anew for each board. Here the leagues come first, in their
    // own order, and the board of all of them, cut with 0, comes last. A tournament has that last
    // board alone.
    void leadersPage(LeaderKind kind, ResultLines& lines)
    {
        const bool batting = kind == LeaderKind::Batting;
        const QString suffix = batting ? QStringLiteral(" Batting Leaders") : QStringLiteral(" Pitching Leaders");
        const LeaderLists lists = loadExportLeaders(season_, kind);
        if (season_.source == Source::Season)
            for (const LeagueEntry& league : season_.leagues) {
                lines.line(QString());
                lines.line(htmlHeading(league.shortName, suffix));
                lines.line(QString());
                writeLeadersHtml(
                    cutBoards(lists, league.lgIdx, ExportLeaderCount), kind, ExportLeaderCount, html_, lines);
            }
        lines.line(QString());
        lines.line(htmlHeading(season_.seasonName, suffix));
        lines.line(QString());
        writeLeadersHtml(cutBoards(lists, 0, ExportLeaderCount), kind, ExportLeaderCount, html_, lines);
    }

    // The result files to copy: name and source path.
    std::vector<std::pair<QString, QString>> resultCopies() const
    {
        std::vector<std::pair<QString, QString>> copies;
        if (!choices_.gameResults || season_.resultsFolder.isEmpty())
            return copies;
        const QString prefix = resultFilePrefix(season_);
        const QDir results(season_.resultsFolder);
        for (const QFileInfo& file : results.entryInfoList(QDir::Files, QDir::Name))
            if (file.fileName().startsWith(prefix, Qt::CaseInsensitive) && !ours(file.fileName()))
                copies.emplace_back(file.fileName(), file.absoluteFilePath());
        return copies;
    }

    bool ours(const QString& name) const
    {
        for (const Page& page : pages_)
            if (page.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return name == QLatin1String(WebSiteManifestName);
    }

    // Until the manifest is rewritten, the work stays inside the build folder, and a refusal
    // leaves the old site as it was. After that the old files go, the new ones are moved in, and
    // the manifest is written again. run.written is set once all files are in place.
    void write(ExportRun& run)
    {
        const QDir dir(folder_);
        // Read now, because the manifest is overwritten further down.
        const QStringList previous = manifestNames(folder_);
        const auto copies = resultCopies();
        std::vector<std::pair<QString, QString>> logos;
        // A file of the logo's name that the last manifest does not list was put there by someone
        // else and is left alone. One that is listed came from the last build and is replaced.
        for (auto logo = logos_.cbegin(); logo != logos_.cend(); ++logo)
            if ((!QFileInfo::exists(dir.filePath(logo.key())) || previous.contains(logo.key())) && !ours(logo.key()))
                logos.emplace_back(logo.key(), logo.value());
        QStringList names;
        for (const Page& page : pages_)
            names << page.name;
        for (const auto& copy : copies)
            names << copy.first;
        // A name listed twice would be moved twice, and the second move would find nothing to
        // move.
        for (const auto& logo : logos)
            if (!names.contains(logo.first, Qt::CaseInsensitive))
                names << logo.first;

        // Every file is written into a folder of its own first, so that one the disk refuses
        // part-way leaves the site built before as it was.
        unit_ = QStringLiteral("Build Website");
        const QString build = dir.filePath(QString::fromLatin1(WebSiteBuildFolderName));
        std::error_code made;
        // A build folder left by an earlier run is no error here. One that truly cannot be made is
        // reported as the site's folder refusing to be written.
        std::filesystem::create_directory(fsPath(build), made);
        if (made) {
            run.error = QStringLiteral("Folder %1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(folder_), QString::fromStdString(made.message()));
            return;
        }
        const QDir built(build);
        // The person is told the file's place in the site, not in the build folder, which is
        // removed here and would mean nothing to them.
        const auto refused = [&](const QString& name, const WriteStatus& status) {
            run.failedReport = name;
            run.error = QString(status.error)
                            .replace(QDir::toNativeSeparators(built.filePath(name)),
                                QDir::toNativeSeparators(dir.filePath(name)));
            removeBuildFolder(folder_);
        };
        for (const Page& page : pages_)
            if (const WriteStatus status = writeWholeFile(built.filePath(page.name), page.bytes); !status)
                return refused(page.name, status);
        for (const auto& [name, source] : copies)
            if (const WriteStatus status = copyFile(source, built.filePath(name)); !status)
                return refused(name, status);
        for (const auto& [name, source] : logos)
            if (const WriteStatus status = copyFile(source, built.filePath(name)); !status)
                return refused(name, status);

        // The manifest names the files of both builds while they change places, so a build
        // stopped among them is still cleared by the next.
        QStringList listed = names;
        // If the last build had A.htm and B.htm and this one has B.htm and C.htm, the manifest now
        // lists B, C and A. A.htm is then removed, B.htm and C.htm are moved in, and the final
        // manifest lists B and C.
        for (const QString& name : previous)
            if (!listed.contains(name))
                listed << name;
        if (const WriteStatus status = writeWholeFile(dir.filePath(QString::fromLatin1(WebSiteManifestName)),
                (listed.join(QLatin1Char('\n')) + '\n').toUtf8());
            !status) {
            // What refuses the hidden manifest is the folder.
            run.error = status.reason.isEmpty() ? status.error
                                                : QStringLiteral("Folder %1 cannot be written: %2")
                                                      .arg(QDir::toNativeSeparators(folder_), status.reason);
            removeBuildFolder(folder_);
            return;
        }
        // Old files must go before the new ones come in. The names are compared with case, so on a
        // disk that ignores case, an old "boston.htm" removed after the move would take the new
        // "Boston.htm" with it.
        for (const QString& name : previous)
            if (!names.contains(name))
                removeSiteFile(dir.filePath(name));
        for (const QString& name : names) {
            std::error_code moved;
            // The build folder lies inside the site, so this is a move on the same disk, and it
            // replaces an old file of that name. If a move fails, the files already moved stay and
            // are listed in run.files, run.written stays false, and the manifest still names them
            // all for the next build.
            std::filesystem::rename(fsPath(built.filePath(name)), fsPath(dir.filePath(name)), moved);
            if (moved) {
                run.failedReport = name;
                run.error
                    = QStringLiteral("%1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(dir.filePath(name)), QString::fromStdString(moved.message()));
                removeBuildFolder(folder_);
                return;
            }
            run.files << name;
        }
        removeBuildFolder(folder_);
        // A manifest that still names the files of the build before clears them too: harmless.
        (void)writeWholeFile(
            dir.filePath(QString::fromLatin1(WebSiteManifestName)), (names.join(QLatin1Char('\n')) + '\n').toUtf8());
        run.written = true;
        run.notice = missingResultsNotice(copies);
    }

    // What a person is told when the game results page links to result files the site does not
    // hold: their folder gone, unreadable or short of some of them. Empty when none is missing.
    QString missingResultsNotice(const std::vector<std::pair<QString, QString>>& copies) const
    {
        QSet<QString> copied;
        for (const auto& copy : copies)
            copied.insert(copy.first);
        QStringList missing;
        for (const QString& name : linkedResults_)
            if (!copied.contains(name) && !missing.contains(name))
                missing << name;
        if (missing.isEmpty())
            return {};
        const QString folder = QDir::toNativeSeparators(season_.resultsFolder);
        // Counts each linked file once, however many games name it.
        const qsizetype linked = QSet<QString>(linkedResults_.cbegin(), linkedResults_.cend()).size();
        const QString start = QStringLiteral("The web site was built, but ");
        const QString noneInTheSite = linked == 1
            ? QStringLiteral(", so the result file its game results page links to is not in the site.")
            : QStringLiteral(", so none of the %1 result files its game results page links to is in the site.")
                  .arg(linked);
        // When the folder itself is the trouble, that one reason is given in place of a list of
        // names.
        if (QString problem = folderProblem(season_.resultsFolder); !problem.isEmpty()) {
            // "The folder ..." goes on in the middle of a sentence.
            if (problem.startsWith(QLatin1Char('T')))
                problem[0] = problem[0].toLower();
            return start + problem + noneInTheSite;
        }
        // With 7 of 9 files missing, the notice says "7 of the 9 result files", then gives five
        // names "and 2 more".
        constexpr int Named = 5;
        QString names = QStringList(missing.mid(0, Named)).join(QStringLiteral(", "));
        if (missing.size() > Named)
            names += QStringLiteral(" and %1 more").arg(missing.size() - Named);
        const QString which = missing.size() == 1 && linked == 1
            ? QStringLiteral("the result file its game results page links to is")
            : QStringLiteral("%1 of the %2 result files its game results page links to %3")
                  .arg(missing.size())
                  .arg(linked)
                  .arg(missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        // All four values go into one arg call, which fills the places in a single pass. Chained
        // calls would treat a "%1" inside a folder or file name as a place to fill.
        return start
            + QStringLiteral("%1 not in the folder \"%2\", so %3: %4.")
                  .arg(which, folder,
                      missing.size() == 1 ? QStringLiteral("its link leads nowhere")
                                          : QStringLiteral("their links lead nowhere"),
                      names);
    }

    // References to the caller's objects, valid for the length of the buildWebSite call.
    const ExportSeason& season_;
    const ExportChoices& choices_;
    QString folder_;
    ExportProgress& progress_;
    std::optional<HtmlColours> html_;
    // Every team of the season, or those in the tournament. Each gets a page.
    std::vector<TeamListEntry> teams_;
    PageNames pageNames_;
    QHash<QString, QString> teamPages_; // team ID -> page
    QHash<QString, QString> namedPages_; // full name -> the page of the first team of that name
    QMap<QString, QString> logos_; // file name -> source
    QStringList linkedResults_; // the result files the game results page links to
    // Complete, with the summary page first, once makePages returns.
    std::vector<Page> pages_;
    // The text of the unit last begun, kept to name what failed.
    QString unit_;
};

} // namespace

bool webFolderNameAccepted(const QString& name)
{
    // A control character (a pasted tab or line break) is no more a Windows folder's than these.
    for (const QChar c : name)
        if (QStringView(u"\\/:*?><|\"").contains(c) || c.unicode() < 0x20)
            return false;
    // Compared without case. The season's result files are kept in a folder of that name, and the
    // site must not be built among them.
    if (name.toUpper() == QLatin1String("GAME RESULTS"))
        return false;
    // Refuses names made of dots alone, such as "..", where the count of dots equals the length.
    // An empty name would match too, but is accepted because webFolderPath puts the default name
    // in its place.
    return name.isEmpty() || name.count(QLatin1Char('.')) != name.size();
}

// The test takes control characters but not spaces, so a name pasted with a line break at its end
// loses the break and keeps its spaces.
QString typedWebFolderName(const QString& text)
{
    return trimmedWhere(text, [](QChar c) { return c.unicode() < 0x20; }).toString();
}

QString webFolderPath(const QString& seasonFolder, const QString& name)
{
    return QDir(seasonFolder).filePath(name.isEmpty() ? QString::fromLatin1(DefaultWebFolderName) : name);
}

// The Builder's constructor relies on the four characters of ".htm" at the end.
QString summaryPageName(const QString& seasonName)
{
    return seasonName + QStringLiteral("_Summary.htm");
}

WebFolderPrep prepareWebFolder(const QString& folder)
{
    WebFolderPrep prep;
    if (prep.refusal = folderRefusal(folder); !prep.refusal.isEmpty())
        return prep;
    QDir dir(folder);
    if (!dir.exists()) {
        // The season's folder is never made: one moved or deleted while the program ran would come
        // back in its old place holding only the site.
        const QString seasonFolder = QFileInfo(folder).absolutePath();
        // The season's folder is checked by name so that the refusal can say which of the two is
        // gone. create_directory makes just the last folder of a path and would fail without its
        // parent.
        if (!QFileInfo(seasonFolder).isDir()) {
            prep.refusal = QStringLiteral("Folder %1 could not be made: the season's folder %2 is no longer there")
                               .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(seasonFolder));
            return prep;
        }
        std::error_code error;
        std::filesystem::create_directory(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
        if (error) {
            prep.refusal = QStringLiteral("Folder %1 could not be made: %2")
                               .arg(QDir::toNativeSeparators(folder), QString::fromStdString(error.message()));
            return prep;
        }
        prep.ready = true;
        return prep;
    }
    // Clears what a stopped build left behind. This comes after folderRefusal, so a folder that
    // was refused is left untouched.
    removeBuildFolder(folder);
    prep.ready = true;
    return prep;
}

// The Builder serves this one call, which keeps its references valid, and starts each build with
// empty page and logo lists.
ExportRun buildWebSite(
    const ExportSeason& season, const ExportChoices& choices, const QString& folder, ExportProgress& progress)
{
    return Builder(season, choices, folder, progress).run();
}
