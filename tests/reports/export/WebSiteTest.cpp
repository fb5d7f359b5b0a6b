// The web site of a played season: every link of every page resolves to a file of the folder,
// the manifest lists what was written, a rebuild deletes only the builder's own files, a folder
// the builder did not make is refused, a logo that cannot be copied is told as the site's failure,
// and a team name that is markup is escaped and its page linked.
#include "reports/export/WebSite.h"

#include "PageChecks.h"
#include "PlayedExportSeason.h"
#include "platform/db/Database.h"
#include "reports/kit/HtmlText.h"
#include "support/FileSizeLimit.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds sites from the one shared played season into temporary folders and compares what lies on
// disk with what the builder says it wrote. listing() reads the folder and manifest() the
// builder's own list, both in sorted order so that they can be compared directly. The tests run
// against the same database, so those that rename a team put the name back straight after the
// build, before an assertion can end the test. Later tests damage the surroundings, by a size
// limit, an unwritable or missing folder or a stop, and check what is told and what is left.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList manifest(const QString& folder)
{
    QFile file(QDir(folder).filePath(WebSiteManifestName));
    // A missing manifest gives the same empty list as one without names, so a comparison with the
    // written files fails either way.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty parts are skipped, so a line feed at the end does not add an empty name.
    QStringList names = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

ExportChoices everyReport()
{
    ExportChoices choices;
    // Logos stay out; the tests that need them make their own choices.
    choices.teamStats = choices.leagueStats = choices.gameResults = choices.injuryReport = true;
    return choices;
}

TEST(WebSite, PagesLinkEachOtherAndARebuildDeletesOnlyItsOwnFiles)
{
    ExportSeason season = playedExportSeason();
    // A team named in markup: its page keeps to the folder and its name shows as text.
    Database& db = *season.db;
    const qint32 renamed = season.teams[0].TeamIdx;
    const QString formerName = season.teams[0].fullName;
    const QString markup = QStringLiteral("<b>X</b> & Co");
    db.execute("UPDATE ZOLTTeams SET fullName = ? WHERE TeamIdx = ?", {markup, renamed});
    // The season holds its own copy of the team list, so the name is changed there as well as in
    // the table, which the reports also read.
    season.teams[0].fullName = markup;

    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), QString());
    ExportProgress progress;
    const ExportRun first = buildWebSite(season, everyReport(), folder, progress);
    // Restored before the assertion, which would otherwise leave the markup name in the database
    // for the tests that follow.
    db.execute("UPDATE ZOLTTeams SET fullName = ? WHERE TeamIdx = ?", {formerName, renamed});
    ASSERT_TRUE(first.written) << first.failedReport.toStdString() << first.error.toStdString();
    // An empty site name makes the folder "Website".
    EXPECT_TRUE(folder.endsWith("/Website"));

    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    QStringList written = first.files;
    // The run gives its files in the order of writing, so they are sorted before being compared
    // with the sorted lists.
    written.sort();
    EXPECT_EQ(manifest(folder), written);
    QStringList onDisk = listing(folder);
    // The manifest lies in the folder but does not list itself.
    onDisk.removeAll(WebSiteManifestName);
    EXPECT_EQ(onDisk, written);

    // The summary, a page per team and per report, and the result files' copies.
    const int resultFiles = int(QDir(season.resultsFolder).entryList(QDir::Files).size());
    EXPECT_GT(resultFiles, 0);
    // One summary, a page for each team, six reports and the copied result files: 10 teams and 30
    // result files would give 47.
    EXPECT_EQ(written.size(), 1 + int(season.teams.size()) + 6 + resultFiles);
    // The angle brackets and the slash each become an underscore, while the blanks and the
    // ampersand stay in the file name.
    EXPECT_TRUE(written.contains("_b_X__b_ & Co.htm"));
    QFile summary(QDir(folder).filePath("1985 Season_Summary.htm"));
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    const QString summaryText = QString::fromUtf8(summary.readAll());
    EXPECT_TRUE(summaryText.contains("&lt;b&gt;X&lt;/b&gt; &amp; Co"));
    EXPECT_FALSE(summaryText.contains(markup));
    // The renamed team is left out because its raw name must not appear; its escaped form was
    // checked above.
    for (const TeamListEntry& team : season.teams)
        if (team.TeamIdx != renamed)
            EXPECT_TRUE(summaryText.contains("'>" + team.fullName + "</a>")) << team.fullName.toStdString();
    EXPECT_TRUE(summaryText.endsWith("<a href='TeamVersusTeam.htm'>Team Versus Team</a><BR>"
                                     "<a href='BattingLeaders.htm'>Batting Leaders</a><BR>"
                                     "<a href='PitchingLeaders.htm'>Pitching Leaders</a><BR>"
                                     "<a href='LeagueStats.htm'>League Stats</a><BR>"
                                     "<a href='GameResults.htm'>Game Results</a><BR>"
                                     "<a href='InjuryReport.htm'>Injury Report</a><BR>\r\n</BODY>\r\n</HTML>\r\n"));

    // The user's own file stays through a rebuild; the builder's files are made again.
    QFile own(QDir(folder).filePath("notes.txt"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    // Closed at once, so the file is complete on disk before the folder is listed and rebuilt.
    own.close();
    const QStringList before = listing(folder);
    ExportChoices fewer = everyReport();
    fewer.injuryReport = false;
    // The season is read anew and has the team's former name again, so this build also has to drop
    // the page made under the markup name.
    const ExportRun second = buildWebSite(playedExportSeason(), fewer, folder, progress);
    ASSERT_TRUE(second.written) << second.error.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("notes.txt")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("InjuryReport.htm")));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("_b_X__b_ & Co.htm")));
    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    // The injury report goes and nothing replaces it; the markup page goes and the page of the
    // former name comes. With the user's file in both lists, that makes one file fewer.
    EXPECT_EQ(listing(folder).size(), before.size() - 1);

    const QStringList afterSecond = listing(folder);
    const ExportRun third = buildWebSite(playedExportSeason(), fewer, folder, progress);
    ASSERT_TRUE(third.written);
    // The same choices again must neither add nor lose a file, so nothing builds up from one
    // rebuild to the next.
    EXPECT_EQ(listing(folder), afterSecond);
    QStringList again = third.files;
    again.sort();
    QStringList secondFiles = second.files;
    secondFiles.sort();
    EXPECT_EQ(again, secondFiles);
}

// The game results page links to the files its games name; the site is still built when some or
// all of them are not in the season's folder, but the person is told which links lead nowhere.
TEST(WebSite, ResultFilesTheGameResultsPageLinksButTheSiteLacksAreTold)
{
    enum class Damage { None, OneFileGone, TwoFilesGone, FolderGone, FileInTheFoldersPlace };
    const struct {
        Damage damage;
        const char* notice; // what the notice holds; empty for none
    } cases[] = {
        {Damage::None, ""},
        {Damage::OneFileGone, "result files its game results page links to is not in the folder"},
        {Damage::TwoFilesGone, "result files its game results page links to are not in the folder"},
        {Damage::FolderGone, "Game Results\" is not there, so none of the"},
        {Damage::FileInTheFoldersPlace, "Game Results\" is not a folder, so none of the"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        // The played season is shared by the tests: its result files are damaged in a copy.
        ExportSeason season = playedExportSeason();
        QTemporaryDir copy;
        const QDir shared(season.resultsFolder);
        // Only the path is changed; the database is still the shared one, so the game results go
        // on naming all the files, including those removed here.
        season.resultsFolder = QDir(copy.path()).filePath("Game Results");
        QDir results(season.resultsFolder);
        ASSERT_TRUE(results.mkpath("."));
        const QStringList files = shared.entryList(QDir::Files, QDir::Name);
        // The cases below remove the first two files, so there must be two.
        ASSERT_GE(files.size(), 2);
        for (const QString& name : files)
            ASSERT_TRUE(QFile::copy(shared.filePath(name), results.filePath(name)));
        switch (c.damage) {
        case Damage::None:
            break;
        case Damage::TwoFilesGone:
            // Removes the second file and then falls through to remove the first, so this case
            // differs from the next by one file only.
            ASSERT_TRUE(results.remove(files[1]));
            [[fallthrough]];
        case Damage::OneFileGone:
            ASSERT_TRUE(results.remove(files[0]));
            break;
        case Damage::FolderGone:
        case Damage::FileInTheFoldersPlace:
            ASSERT_TRUE(results.removeRecursively());
            // The folder has to be gone first, since a file cannot be opened for writing under the
            // name of an existing folder.
            if (c.damage == Damage::FileInTheFoldersPlace) {
                QFile file(season.resultsFolder);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
            break;
        }
        QTemporaryDir dir;
        ExportProgress progress;
        const ExportRun run = buildWebSite(season, everyReport(), webFolderPath(dir.path(), QString()), progress);
        ASSERT_TRUE(run.written) << run.error.toStdString();
        // An intact folder must give no notice at all, not merely one without these words.
        if (!*c.notice) {
            EXPECT_EQ(run.notice, QString());
            continue;
        }
        EXPECT_TRUE(run.notice.startsWith("The web site was built, but ")) << run.notice.toStdString();
        EXPECT_TRUE(run.notice.contains(QString::fromUtf8(c.notice))) << run.notice.toStdString();
        // The files were listed in order of name, so files[0] is the one removed, and it must be
        // the only one named.
        if (c.damage == Damage::OneFileGone)
            EXPECT_TRUE(run.notice.endsWith(", so its link leads nowhere: " + files[0] + "."))
                << run.notice.toStdString();
        if (c.damage == Damage::TwoFilesGone)
            EXPECT_TRUE(run.notice.endsWith("their links lead nowhere: " + files[0] + ", " + files[1] + "."))
                << run.notice.toStdString();
    }
}

// Two clubs of one name (a club imported from another season keeps its name): each has its own
// page, and the standings link each to its own.
TEST(WebSite, TwoTeamsOfOneNameHaveAPageEach)
{
    ExportSeason season = playedExportSeason();
    Database& db = *season.db;
    // Copies, not references: the name in the list is overwritten below, and the old one is needed
    // to restore the table.
    const TeamListEntry first = season.teams[0];
    const TeamListEntry second = season.teams[1];
    db.execute("UPDATE ZOLTTeams SET fullName = ? WHERE TeamIdx = ?", {first.fullName, second.TeamIdx});
    season.teams[1].fullName = first.fullName;
    // Both pages carry the same team name, so they are told apart by a player: the batter with the
    // most at bats, the lower id deciding a tie.
    const auto bestBatter = [&db](const QString& teamID) {
        return db.scalar("SELECT playerName FROM ZOLTBatters WHERE teamID = ? ORDER BY AB DESC, playerID", {teamID})
            .toText()
            .trimmed();
    };

    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), QString());
    ExportProgress progress;
    const ExportRun run = buildWebSite(season, everyReport(), folder, progress);
    db.execute("UPDATE ZOLTTeams SET fullName = ? WHERE TeamIdx = ?", {second.fullName, second.TeamIdx});
    ASSERT_TRUE(run.written) << run.error.toStdString();

    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    const int resultFiles = int(QDir(season.resultsFolder).entryList(QDir::Files).size());
    EXPECT_EQ(run.files.size(), 1 + int(season.teams.size()) + 6 + resultFiles);
    const auto page = [&folder](const QString& name) {
        QFile file(QDir(folder).filePath(name));
        // A page that cannot be opened reads as empty text, so the checks that it holds a name
        // fail and need no assertion here.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString firstPage = page(first.fullName + ".htm");
    // The second team of the name gets " (2)" before the extension; the first keeps the plain file
    // name.
    const QString secondPage = page(first.fullName + " (2).htm");
    EXPECT_TRUE(firstPage.contains(bestBatter(first.teamID)));
    EXPECT_FALSE(firstPage.contains(bestBatter(second.teamID)));
    EXPECT_TRUE(secondPage.contains(bestBatter(second.teamID)));
    const QString summary = page("1985 Season_Summary.htm");
    EXPECT_TRUE(summary.contains("href='" + hrefRelative(first.fullName + ".htm") + "'>"));
    EXPECT_TRUE(summary.contains("href='" + hrefRelative(first.fullName + " (2).htm") + "'>"));
}

TEST(WebSite, TheTournamentsSiteShowsItsBracketWithItsTeamsPagesOnly)
{
    ExportSeason season = playedExportSeason(Source::Tournament);
    // Only these two clubs take part, so the site must hold two team pages although the season has
    // more teams.
    season.teams[0].InTourney = season.teams[1].InTourney = true;
    season.bracket = startingBracket(2, false, {season.teams[0].fullName, season.teams[1].fullName});
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), QString());
    ExportProgress progress;
    const ExportRun run = buildWebSite(season, everyReport(), folder, progress);
    ASSERT_TRUE(run.written) << run.failedReport.toStdString() << run.error.toStdString();
    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    QStringList pages = run.files;
    pages.sort();
    // No team versus team, and no result file of the season: the tournament copies its own only.
    QStringList expected{"1985 Season_Summary.htm", season.teams[0].fullName + ".htm",
        season.teams[1].fullName + ".htm", "BattingLeaders.htm", "PitchingLeaders.htm", "LeagueStats.htm",
        "GameResults.htm", "InjuryReport.htm"};
    expected.sort();
    EXPECT_EQ(pages, expected);
    QFile summary(QDir(folder).filePath("1985 Season_Summary.htm"));
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(summary.readAll());
    EXPECT_TRUE(text.contains("<H3><CENTER>1985 Season Tourney Bracket</CENTER></H3>"));
    EXPECT_TRUE(text.startsWith("<HTML>\r\n<BODY>\r\n")) << "the bracket page is a whole document too";
    for (int team : {0, 1})
        EXPECT_TRUE(text.contains(">" + season.teams[team].fullName + "<")) << team;
}

TEST(WebSite, TeamLogosAreCopiedBesideTheirPagesAndReplacedByARebuild)
{
    ExportSeason season = playedExportSeason();
    Database& db = *season.db;
    const QString images = QDir(season.rules.DataPath).filePath("Team Images");
    ASSERT_TRUE(QDir().mkpath(images));
    // The lambda returns nothing, as a fatal assertion requires. The file closes when it ends, so
    // its bytes are on disk before the build.
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeFile(QDir(images).filePath("logo1.png"), "first");
    db.execute("UPDATE ZOLTTeams SET ImageFile = 'logo1.png' WHERE TeamIdx = ?", {season.teams[0].TeamIdx});
    ExportChoices choices;
    choices.includeLogos = true;
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), "Logos");
    ExportProgress progress;
    const ExportRun first = buildWebSite(season, choices, folder, progress);
    ASSERT_TRUE(first.written) << first.error.toStdString();
    EXPECT_TRUE(manifest(folder).contains("logo1.png"));
    EXPECT_EQ(brokenSiteLinks(folder), QStringList());

    // The same name with other contents. QFile::copy does not overwrite an existing file, so a
    // plain copy over the old logo would leave "first" in place.
    writeFile(QDir(images).filePath("logo1.png"), "second");
    const ExportRun second = buildWebSite(season, choices, folder, progress);
    db.execute("UPDATE ZOLTTeams SET ImageFile = NULL WHERE TeamIdx = ?", {season.teams[0].TeamIdx});
    ASSERT_TRUE(second.written);
    QFile copied(QDir(folder).filePath("logo1.png"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "second");
}

TEST(WebSite, ALogoThatDoesNotFitIsToldAsTheSitesFailure)
{
    ExportSeason season = playedExportSeason();
    const QString images = QDir(season.rules.DataPath).filePath("Team Images");
    ASSERT_TRUE(QDir().mkpath(images));
    {
        // The inner block closes the file, so all 400 KiB are written before the limit below is
        // set.
        QFile logo(QDir(images).filePath("big.png"));
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write(QByteArray(400 * 1024, 'x'));
    }
    season.db->execute("UPDATE ZOLTTeams SET ImageFile = 'big.png' WHERE TeamIdx = ?", {season.teams[0].TeamIdx});
    ExportChoices choices;
    choices.includeLogos = true;
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), "Full");
    ExportProgress progress;
    ExportRun run;
    {
        // The limit of 307200 bytes is below the logo's 409600, so the copy cannot be completed.
        // It is held around the build alone.
        const FileSizeLimit full(300 * 1024);
        run = buildWebSite(season, choices, folder, progress);
    }
    EXPECT_FALSE(run.written);
    // For a logo, the failed report is the name of the image file, as no report is being written.
    EXPECT_EQ(run.failedReport, "big.png");
    EXPECT_TRUE(run.error.contains(QDir::toNativeSeparators(QDir(folder).filePath("big.png"))))
        << run.error.toStdString();
    // The part that did fit must not stay behind as a damaged image.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("big.png")));
}

// A rebuild whose file cannot be written part-way (a full disk) keeps the site built before whole:
// every file as it was, and nothing of the rebuild in the folder.
TEST(WebSite, ARebuildRefusedPartWayKeepsTheSiteBuiltBefore)
{
    const ExportSeason season = playedExportSeason();
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), "Website");
    ExportProgress progress;
    const ExportRun first = buildWebSite(season, everyReport(), folder, progress);
    ASSERT_TRUE(first.written);
    // The contents are kept as well as the names, so a file rewritten with other bytes would be
    // noticed.
    QMap<QString, QByteArray> before;
    QString largest;
    qint64 largestSize = 0;
    for (const QString& name : listing(folder)) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.insert(name, file.readAll());
        if (name.endsWith(".htm") && file.size() > largestSize) {
            largest = name;
            largestSize = file.size();
        }
    }
    // The largest page comes after the summary and the teams' pages, which the rebuild writes first.
    ASSERT_GT(first.files.indexOf(largest), int(season.teams.size()));

    ExportRun run;
    {
        // One byte less than the largest page needs: smaller pages still fit and this one does
        // not.
        const FileSizeLimit full(rlim_t(largestSize - 1));
        run = buildWebSite(season, everyReport(), folder, progress);
    }
    EXPECT_FALSE(run.written);
    EXPECT_EQ(run.failedReport, largest);
    EXPECT_TRUE(run.error.startsWith(QDir::toNativeSeparators(QDir(folder).filePath(largest)) + " cannot be written: "))
        << run.error.toStdString();
    QMap<QString, QByteArray> after;
    for (const QString& name : listing(folder)) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        after.insert(name, file.readAll());
    }
    // The names are compared first, so a failure lists them; the contents are then compared
    // without printing whole pages.
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before);
    // No subfolder may be left either, hidden ones included, in case the rebuild gathered its
    // files in one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The next build that can write replaces the site as before.
    const ExportRun again = buildWebSite(season, everyReport(), folder, progress);
    ASSERT_TRUE(again.written) << again.error.toStdString();
    EXPECT_EQ(brokenSiteLinks(folder), QStringList());
    QStringList rebuilt = listing(folder);
    rebuilt.sort();
    EXPECT_EQ(rebuilt, before.keys());
}

TEST(WebSite, AFolderTheBuilderDidNotMakeIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), "Photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    // An empty file is enough: what matters is that the folder holds something and has no manifest
    // from the builder.
    QFile photo(QDir(folder).filePath("team.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    ExportProgress progress;
    const ExportRun run = buildWebSite(playedExportSeason(), everyReport(), folder, progress);
    EXPECT_FALSE(run.written);
    EXPECT_EQ(run.error, "Folder Photos was not built by this program");
    EXPECT_EQ(listing(folder), QStringList({"team.jpg"}));
}

TEST(WebSite, AFolderThatCannotBeWrittenIsNamedWithTheSystemsReason)
{
    const ExportSeason season = playedExportSeason();
    ExportProgress progress;
    // The season's folder refuses a new site folder; a site built before refuses its rebuild.
    for (const bool builtBefore : {false, true}) {
        SCOPED_TRACE(builtBefore);
        QTemporaryDir dir;
        const QString folder = webFolderPath(dir.path(), "Website");
        // Built while the folder can still be written; the mark below is set only for the second
        // build.
        if (builtBefore)
            ASSERT_TRUE(buildWebSite(season, everyReport(), folder, progress).written);
        // In the first round the site folder does not exist, so this list is empty and must stay
        // empty.
        const QStringList before = listing(folder);
        // A new site needs its parent folder to be writable, a rebuild the site folder itself.
        // Declared after dir, so it is destroyed before the temporary folder is removed.
        const Unwritable mark(builtBefore ? folder : dir.path());
        if (!mark.made())
            GTEST_SKIP() << "this file system cannot make a folder unwritable";
        const ExportRun run = buildWebSite(season, everyReport(), folder, progress);
        EXPECT_FALSE(run.written);
        const QString told = builtBefore ? "cannot be written: " : "could not be made: ";
        EXPECT_TRUE(run.error.startsWith("Folder " + QDir::toNativeSeparators(folder) + " " + told))
            << run.error.toStdString();
        // The message has to go on after the fixed words; the system's own wording differs, so
        // only its presence is checked.
        EXPECT_GT(run.error.size(), run.error.indexOf(told) + told.size()) << "the reason follows";
        // The person is told about the folder, not about the manifest, a file they never asked
        // for.
        EXPECT_FALSE(run.error.contains(WebSiteManifestName)) << run.error.toStdString();
        EXPECT_EQ(listing(folder), before);
    }
}

// The season's folder renamed in a file manager while the program holds its season open: the site
// is refused, and no folder of the old name is made to hold it.
TEST(WebSite, ASeasonFolderMovedAwayIsToldAndNotMadeAgain)
{
    QTemporaryDir dir;
    // This path is never created, which gives the builder the same situation as a folder that was
    // moved away.
    const QString seasonFolder = dir.filePath("1985 Season");
    const QString folder = webFolderPath(seasonFolder, "Site");
    ExportProgress progress;
    const ExportRun run = buildWebSite(playedExportSeason(), everyReport(), folder, progress);
    EXPECT_FALSE(run.written);
    // Both paths are filled in by one call, so a percent sign in the first is not taken for a
    // place to fill.
    EXPECT_EQ(run.error,
        QStringLiteral("Folder %1 could not be made: the season's folder %2 is no longer there")
            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(seasonFolder)));
    EXPECT_FALSE(QFileInfo::exists(seasonFolder));
}

TEST(WebSite, AStopWhilePagesAreMadeTouchesNothing)
{
    class StopAtOnce : public ExportProgress {
    public:
        // Answers yes from the first time it is asked, so the build is stopped at its earliest
        // check.
        bool stopRequested() override { return true; }
    } progress;
    QTemporaryDir dir;
    const QString folder = webFolderPath(dir.path(), "Site");
    const ExportRun run = buildWebSite(playedExportSeason(), everyReport(), folder, progress);
    EXPECT_TRUE(run.stopped);
    // Not even an empty site folder may exist, so nothing on disk is made before the stop is
    // noticed.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
