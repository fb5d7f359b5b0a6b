// The export window offscreen: its boxes in season and tournament mode, the count that stops an
// empty export, an HTML export through the save seam with the overwrite question, and a web site
// built after the folder check and the question, with Standings and Team Stats forced on.
#include "reports/windows/frmExportReports.h"

#include "league/seasons/SeasonPaths.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "reports/export/WebSite.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh data folder, program and season of two clubs, with only Boston entered in
// the tournament. Tests set flags or data first, then call open(), queue answers in the folder's
// fakes and click the window's real buttons. A click runs the whole export or build before it
// returns, so answers must be queued beforehand, and anything done during a run has to come from a
// timer.
class ExportWindow : public ::testing::Test {
protected:
    ExportWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::ExportReports,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmExportReports(p, r); });
        SeasonBuilder builder(*program->season.SeasonDb);
        builder.addLeague(1, "American League", "AL");
        builder.addDivision(1, "East", 1);
        builder.addTeam("BOS", "Boston Red Sox", {{"lgIdx", 1}, {"divIdx", 1}, {"W", 3}, {"L", 1}});
        builder.addTeam("NYA", "New York Yankees", {{"lgIdx", 1}, {"divIdx", 1}, {"W", 1}, {"L", 3}});
        builder.makeTournament({"BOS"});
    }
    // The window holds references to the program and the registry, so it has to go before the
    // members do. Sending the DeferredDelete events carries out pending deleteLater calls at once,
    // as no event loop runs here to do it.
    ~ExportWindow() override
    {
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cast is unchecked and relies on the constructor having registered frmExportReports for
    // this kind. The caller does not delete the window; the destructor closes it through the
    // registry.
    frmExportReports* open()
    {
        return static_cast<frmExportReports*>(reports.show(*program, ReportKind::ExportReports));
    }
    QString seasonFolder() const { return seasonFolderPath(program->app.DataPath, "1985 Season"); }

    // The order of these members matters: the folder is built first because it makes the program,
    // and it is destroyed last, after the program and the open season database within it.
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

TEST_F(ExportWindow, SeasonModeOffersEveryBoxAndRefusesAnEmptyExport)
{
    // Set before the window opens, so that the button is checked in the state it opens with.
    program->app.ExcelAvailable = false;
    frmExportReports* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Export Reports:  1985 Season");
    EXPECT_FALSE(window->chkExportExcel->isEnabled());
    EXPECT_TRUE(window->chkExportText->isEnabled());
    EXPECT_TRUE(window->chkStandings->isVisible());
    EXPECT_TRUE(window->chkStandings->isChecked());
    EXPECT_EQ(window->lblTeamVsTeam->text(), "Team vs Team");
    EXPECT_LE(window->width(), 1024);

    // Clearing these four is enough to empty the selection, which also shows that no other report
    // is selected when the window opens.
    for (QCheckBox* box :
        {window->chkStandings, window->chkTeamVsTeam, window->chkBattingLeaders, window->chkPitchingLeaders})
        box->setChecked(false);
    window->chkExportHTML->click();
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(folder.fakes.messages->last().text, "There were no Reports selected for Export");
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Reports");
    // No file name was asked for, so the refusal comes before the save dialog.
    EXPECT_TRUE(folder.fakes.files->asked.empty());

    // The box writes through to the screen settings at each change, as 1 or 0, without an export
    // having to run.
    window->chkIncludeTeamLogo->setChecked(true);
    EXPECT_EQ(program->screens.IncludeLogosTeamStats, 1);
    window->chkIncludeTeamLogo->setChecked(false);
    EXPECT_EQ(program->screens.IncludeLogosTeamStats, 0);
}

TEST_F(ExportWindow, TournamentModeShowsTheBracketInPlaceOfTeamVersusTeam)
{
    // Both the flag and the tournament type are in place before the window opens, as its title and
    // boxes are checked straight after opening.
    program->flags.ReportFromTourney = true;
    program->rules.TourneyType = "P";
    frmExportReports* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Export Reports:  1985 Season (Post Season)");
    EXPECT_FALSE(window->chkExportText->isEnabled());
    EXPECT_FALSE(window->chkStandings->isVisible());
    EXPECT_FALSE(window->chkStandings->isChecked());
    EXPECT_FALSE(window->chkInterLeague->isVisible());
    EXPECT_EQ(window->lblTeamVsTeam->text(), "Tourney Bracket");
    const ExportSeason season = window->exportSeason();
    EXPECT_EQ(season.source, Source::Tournament);
    EXPECT_TRUE(season.leagues.empty());
    // The export's season still carries both clubs; it is reportTeams that narrows them to the
    // tournament's one entrant, Boston.
    ASSERT_EQ(season.teams.size(), 2u);
    EXPECT_EQ(reportTeams(season.teams, season.source).size(), 1u);
}

// A tournament whose bracket cannot be read fails the export and the web site, saying why,
// rather than writing an empty bracket as the tournament's.
TEST_F(ExportWindow, ABracketThatCannotBeReadFailsTheExportAndTheWebSite)
{
    program->flags.ReportFromTourney = true;
    program->rules.TourneyType = "P";
    // A word in place of a number makes the bracket unreadable, and the message checked below has
    // to name this column.
    program->season.SeasonDb->execute("UPDATE TourneyTeams SET Round1W = 'many'");
    frmExportReports* window = open();
    // In tournament mode this box stands for the bracket, so it must be ticked for the HTML export
    // to read the bad row.
    window->chkTeamVsTeam->setChecked(true);
    const QString path = folder.path() + "/stats.htm";
    folder.fakes.files->choices = {path};
    window->chkExportHTML->click();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_FALSE(folder.fakes.messages->shown.empty());
    const QString exportFailed = folder.fakes.messages->last().text;
    EXPECT_TRUE(exportFailed.startsWith("Export failed: Tourney Brackets: The tournament's bracket cannot be read: "))
        << exportFailed.toStdString();
    EXPECT_TRUE(exportFailed.contains("Round1W")) << exportFailed.toStdString();

    // The web site meets the same bad row from its summary page, so the reason is the same but the
    // page named before it differs. The Yes answers the question asked before the build.
    window->txtWebFolderName->setText("Site");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkBuildWebsite->click();
    EXPECT_TRUE(folder.fakes.messages->last().text.startsWith(
        "Export failed: Summary page: The tournament's bracket cannot be read: "))
        << folder.fakes.messages->last().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(seasonFolder() + "/Site/1985 Season_Summary.htm"));
}

TEST_F(ExportWindow, HtmlExportAsksBeforeReplacingAFileAndWritesTheDocument)
{
    frmExportReports* window = open();
    window->chkGameResults->setChecked(true);
    const QString path = folder.path() + "/stats.htm";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // The first export is answered No and must leave the old contents alone; the second gets the
    // same path again and a Yes.
    folder.fakes.files->choices = {path};
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkExportHTML->click();
    EXPECT_EQ(folder.fakes.files->asked.at(0).title, "Specify Export File");
    EXPECT_TRUE(folder.fakes.files->asked.at(0).folder.endsWith("/DATA08/1985 Season/1985 Season_Stats"));
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Stats");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // Closed so that the same QFile can be opened again after the second export: open() fails on a
    // file that is already open.
    old.close();

    folder.fakes.files->choices = {path};
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkExportHTML->click();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(old.readAll());
    // The document uses CR LF line ends throughout the parts checked here. Standings is in it
    // without being ticked by the test, as that box is on when the window opens.
    EXPECT_TRUE(text.startsWith("<HTML>\r\n<BODY>\r\n<H3><CENTER>1985 Season Standings</CENTER></H3>\r\n"));
    EXPECT_TRUE(text.contains("<H3><CENTER>1985 Season Game Results</CENTER></H3>"));
    EXPECT_TRUE(text.endsWith("</BODY>\r\n</HTML>\r\n"));
    ASSERT_EQ(folder.fakes.messages->shown.size(), 3u) << "the question, then where the document went";
    EXPECT_EQ(folder.fakes.messages->last().text, "Written to " + QDir::toNativeSeparators(path));
    EXPECT_TRUE(window->chkExportHTML->isEnabled());
    EXPECT_FALSE(window->cmdStop->isVisible());
}

// An export reads its ticks at its start: a click on every box while it runs changes none, and
// each box comes back as it was, its tick and whether it could be used, whether the export
// finished or was stopped; a web site's Standings and Team Stats stay on and fixed.
TEST_F(ExportWindow, TheTickBoxesWaitForTheExportsEnd)
{
    frmExportReports* window = open();
    window->chkGameResults->setChecked(true);
    const QList<QCheckBox*> boxes = window->findChildren<QCheckBox*>();
    // Pins the number of boxes, so that the loops below cannot pass by finding none; a box added
    // to the window has to be counted here.
    ASSERT_EQ(boxes.size(), 12);
    // Describes each box as its name, its tick and its availability, ending for example in "
    // ticked on" or " clear off". Comparing the whole list before and after a run shows up a
    // change in either one.
    const auto states = [&] {
        QStringList seen;
        for (const QCheckBox* box : boxes)
            seen << box->objectName() + (box->isChecked() ? " ticked" : " clear") + (box->isEnabled() ? " on" : " off");
        return seen;
    };
    const QStringList before = states();
    const int logos = program->screens.IncludeLogosTeamStats;

    bool stop = false;
    QStringList enabledDuring;
    int runsClicked = 0;
    // The export blocks inside click(), so this zero-interval timer is the way in: it fires when
    // the export lets events through. Until the Stop button shows, the run has not begun and the
    // timer just tries again.
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (!window->cmdStop->isVisible())
            return;
        // Stopped before the clicks, so that events handled during them cannot start a second
        // round; each run gets one.
        during.stop();
        ++runsClicked;
        for (QCheckBox* box : boxes) {
            // Noted before the click, so that a box left usable is named in the failure even if
            // its click happens to change nothing lasting.
            if (box->isEnabled())
                enabledDuring << box->objectName();
            QTest::mouseClick(box, Qt::LeftButton);
        }
        // The lambda holds stop by reference and so sees the value set for the current run.
        if (stop)
            QTest::mouseClick(window->cmdStop, Qt::LeftButton);
    });
    // The finished run comes first on purpose: the last message is checked after both, and it can
    // still name finished.htm only if the stopped run added none.
    const struct {
        const char* file;
        bool stop;
    } runs[] = {{"/finished.htm", false}, {"/stopped.htm", true}};
    for (const auto& run : runs) {
        stop = run.stop;
        folder.fakes.files->choices = {folder.path() + run.file};
        during.start();
        window->chkExportHTML->click();
        // Stops the timer also when it never saw the Stop button, so that it cannot fire into the
        // checks or the next run.
        during.stop();
        EXPECT_EQ(enabledDuring.join(", ").toStdString(), "") << run.file;
        EXPECT_EQ(states().join(", ").toStdString(), before.join(", ").toStdString()) << run.file;
        EXPECT_EQ(program->screens.IncludeLogosTeamStats, logos) << run.file;
        EXPECT_TRUE(window->chkExportHTML->isEnabled());
        EXPECT_FALSE(window->cmdStop->isVisible());
    }
    // Without this count the test would pass even if no click had ever reached a running export.
    ASSERT_EQ(runsClicked, 2) << "each export let the clicks in while it ran";
    EXPECT_EQ(
        folder.fakes.messages->last().text, "Written to " + QDir::toNativeSeparators(folder.path() + "/finished.htm"))
        << "the stopped export says nothing";

    // A web site's two boxes are held on while it builds and given back afterwards.
    window->txtWebFolderName->setText("Site");
    // Cleared first, so that the tick found after the build can only have come from the build
    // itself.
    window->chkStandings->setChecked(false);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    stop = false;
    enabledDuring.clear();
    during.start();
    window->chkBuildWebsite->click();
    during.stop();
    EXPECT_EQ(runsClicked, 3);
    EXPECT_EQ(enabledDuring.join(", ").toStdString(), "");
    EXPECT_TRUE(window->chkStandings->isChecked());
    EXPECT_TRUE(window->chkTeamStats->isChecked());
    EXPECT_TRUE(window->chkStandings->isEnabled());
    EXPECT_TRUE(window->chkTeamStats->isEnabled());
    EXPECT_TRUE(window->txtWebFolderName->isEnabled());
}

// Esc, Cancel's key, stops a run in Cancel's place, from the window or from its progress window,
// and leaves the window open.
TEST_F(ExportWindow, EscapeStopsARunningExportAndLeavesTheWindowOpen)
{
    frmExportReports* window = open();
    // The first pass presses Esc in the export window, the second in the progress window; both
    // must stop the run in the same way.
    for (const bool inProgressWindow : {false, true}) {
        bool pressed = false;
        QTimer during;
        during.setInterval(0);
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!window->cmdStop->isVisible())
                return;
            during.stop();
            pressed = true;
            // The progress window is a top-level window of its own, so it is looked for among the
            // application's windows and not among this window's children.
            QWidget* progress = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == "frmProgress" && widget->isVisible())
                    progress = widget;
            // A failed ASSERT leaves only this lambda. As pressed is already true, the test then
            // goes on to the later checks, but still counts as failed.
            ASSERT_TRUE(progress);
            QWidget* pressedIn = inProgressWindow ? progress : static_cast<QWidget*>(window);
            // The window is made active before the key is sent, because Qt answers a window's
            // shortcuts only while that window is active.
            pressedIn->activateWindow();
            QApplication::setActiveWindow(pressedIn);
            QTest::keyClick(pressedIn, Qt::Key_Escape);
        });
        // Messages add up over both passes, so silence is checked against the count before this
        // run and not against zero.
        const size_t told = folder.fakes.messages->shown.size();
        folder.fakes.files->choices = {folder.path() + "/stopped.htm"};
        during.start();
        window->chkExportHTML->click();
        during.stop();
        ASSERT_TRUE(pressed) << inProgressWindow;
        EXPECT_EQ(folder.fakes.messages->shown.size(), told) << "a stopped export says nothing";
        EXPECT_FALSE(QFile::exists(folder.path() + "/stopped.htm")) << inProgressWindow;
        EXPECT_TRUE(window->isVisible()) << inProgressWindow;
        EXPECT_TRUE(window->cmdCancel->isVisible());
        // No return to the main menu means that Esc did not also act as Cancel. The count becomes
        // 1 only after the last key press, when nothing is running.
        EXPECT_EQ(menu.returns, 0);
    }

    // Between runs Esc is Cancel's again.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(menu.returns, 1);
}

// A name copied from a spreadsheet's cell comes with the cell's line end, which the box does not
// show: the site is built under the name as shown. A tab inside the name is still refused.
TEST_F(ExportWindow, AWebFolderNamePastedWithALineEndBuildsUnderTheNameShown)
{
    frmExportReports* window = open();
    // Goes through the clipboard and paste() as a person would, where setText would skip the
    // pasting. Selecting everything first makes the new text replace the old instead of joining
    // it.
    const auto paste = [window](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        window->txtWebFolderName->selectAll();
        window->txtWebFolderName->paste();
    };
    paste("Web\tSite");
    window->chkBuildWebsite->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Invalid Character specified for web folder name.");

    paste("Site\r\n");
    // The box itself keeps the line end, so it has to be dropped when the site is built. If the
    // box ever trimmed it, the rest of the test would prove nothing.
    ASSERT_EQ(window->txtWebFolderName->text(), "Site\r\n");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkBuildWebsite->click();
    EXPECT_EQ(folder.fakes.messages->last().title, "Build Website") << folder.fakes.messages->last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(seasonFolder() + "/Site/1985 Season_Summary.htm"));
    // The filter matches part of a name, so a second folder whose name is "Site" plus a line end
    // would be listed too and fail the comparison.
    EXPECT_EQ(QDir(seasonFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter("Site"), QStringList{"Site"});
}

TEST_F(ExportWindow, BuildWebsiteChecksTheNameAsksAndBuildsWithStandingsAndTeamPages)
{
    frmExportReports* window = open();
    // Each character here is an ordinary one, but the name is that of the season's own folder for
    // result files, so it is refused with the same message. The whole name is then left selected,
    // ready to be typed over.
    window->txtWebFolderName->setText("Game Results");
    window->chkBuildWebsite->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Invalid Character specified for web folder name.");
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Reports - Build Website");
    EXPECT_EQ(window->txtWebFolderName->selectedText(), "Game Results");

    window->txtWebFolderName->setText("Site");
    // Cleared to show that the build turns it on again. It does so before the question, and the
    // tick stays even when the answer is No.
    window->chkStandings->setChecked(false);
    folder.fakes.messages->answerNext(MsgAnswer::No);
    window->chkBuildWebsite->click();
    EXPECT_EQ(folder.fakes.messages->last().title, "Build Website");
    const QString site = seasonFolder() + "/Site";
    EXPECT_FALSE(QFileInfo::exists(site));
    EXPECT_TRUE(window->chkStandings->isChecked());
    EXPECT_TRUE(window->chkTeamStats->isChecked());
    EXPECT_TRUE(window->chkStandings->isEnabled());

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkBuildWebsite->click();
    const QStringList pages = QDir(site).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(pages.contains("1985 Season_Summary.htm"));
    EXPECT_TRUE(pages.contains("Boston Red Sox.htm"));
    EXPECT_TRUE(pages.contains("New York Yankees.htm"));
    EXPECT_TRUE(pages.contains("BattingLeaders.htm"));
    EXPECT_TRUE(QFileInfo::exists(site + "/" + WebSiteManifestName));
    // The three are the refused name, the question answered No and the question answered Yes.
    EXPECT_EQ(folder.fakes.messages->shown.size(), 3u) << "no message after a finished build";

    // A folder the builder did not make is refused with its own message.
    QDir().mkpath(seasonFolder() + "/Mine");
    QFile own(seasonFolder() + "/Mine/a.txt");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    window->txtWebFolderName->setText("Mine");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkBuildWebsite->click();
    EXPECT_EQ(folder.fakes.messages->last().text, "Folder Mine was not built by this program");
    EXPECT_EQ(QDir(seasonFolder() + "/Mine").entryList(QDir::Files), QStringList({"a.txt"}));
}

// A site whose game results page links to result files the season's folder no longer holds is
// built, and the person is told so once it is.
TEST_F(ExportWindow, ASiteBuiltWithoutItsResultFilesSaysSoOnceBuilt)
{
    // Adds a played game that names a result file in the database, while neither that file nor the
    // Game Results folder is created. It is written before the window opens.
    SeasonBuilder(*program->season.SeasonDb)
        .addScheduledGame("04/08/1985", 1, 2,
            {{"Played", true}, {"VisitorScore", 3}, {"HomeScore", 2}, {"ResultsFile1", "BoxScoreBOS@NYA1.htm"}});
    frmExportReports* window = open();
    window->chkGameResults->setChecked(true);
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    window->chkBuildWebsite->click();
    // No folder name was typed, so the site goes to the name the box offers by itself, Website.
    EXPECT_TRUE(QFileInfo::exists(seasonFolder() + "/Website/GameResults.htm"));
    ASSERT_EQ(folder.fakes.messages->shown.size(), 2u) << "the question, then the notice";
    EXPECT_EQ(folder.fakes.messages->last().title, "Export Reports - Build Website");
    EXPECT_EQ(folder.fakes.messages->last().text,
        "The web site was built, but the folder \"" + QDir::toNativeSeparators(seasonFolder() + "/Game Results")
            + "\" is not there, so the result file its game results page links to is not in the site.");
}

} // namespace
