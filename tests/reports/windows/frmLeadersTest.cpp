// The leaders windows offscreen: league tabs and the number of leaders cutting the lists read at
// load, the tournament's caption and tables, exports through the recording dialogs, the twin
// link, and print through the recording printer.
#include "reports/windows/frmLeadersBatting.h"
#include "reports/windows/frmLeadersPitching.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/leaders/LeaderPage.h"
#include "reports/windows/ReportLinkLabel.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum Board { Hits = 0, HR = 3 };

class LeadersWindows : public ::testing::Test {
protected:
    LeadersWindows()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::BattingLeaders,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmLeadersBatting(p, r); });
        reports.registerWindow(ReportKind::PitchingLeaders,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmLeadersPitching(p, r); });
    }
    ~LeadersWindows() override
    {
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // `leagues` leagues of one team each; in league n, batters "Ln Bm" with 10 x n + m hits.
    void season(int leagues)
    {
        SeasonBuilder builder(*program->season.SeasonDb);
        for (int lgIdx = 1; lgIdx <= leagues; ++lgIdx) {
            builder.addLeague(lgIdx, QStringLiteral("League %1").arg(lgIdx), QStringLiteral("L%1").arg(lgIdx));
            const QString team = QStringLiteral("T%1").arg(lgIdx);
            builder.addTeam(team, QStringLiteral("Team %1").arg(lgIdx), {{"lgIdx", lgIdx}, {"W", 5}, {"L", 5}});
            for (int m = 1; m <= 6; ++m)
                builder.addBatter(team, QStringLiteral("L%1 B%2").arg(lgIdx).arg(m),
                    {{"lgIdx", lgIdx}, {"H", 10 * lgIdx + m}, {"HR", m == 1 ? 1 : 0}});
            builder.addPitcher(team, QStringLiteral("L%1 P").arg(lgIdx), {{"lgIdx", lgIdx}, {"W", lgIdx}});
        }
    }

    LeadersWindow* open(ReportKind kind = ReportKind::BattingLeaders)
    {
        return static_cast<LeadersWindow*>(reports.show(*program, kind));
    }

    static QString cell(LeadersWindow* window, int board, int row, int col)
    {
        return window->tables[std::size_t(board)]->grid().text(row, col);
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

TEST_F(LeadersWindows, TabsAndTheNumberOfLeadersCutTheListsReadAtLoad)
{
    season(3);
    LeadersWindow* window = open();
    EXPECT_EQ(window->objectName(), "frmLeadersBatting");
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Batting Leaders:  1985 Season");
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Batting Leaders");
    ASSERT_TRUE(window->tabLeagues->isVisibleTo(window));
    EXPECT_EQ(window->tabLeagues->count(), 4);
    EXPECT_EQ(window->tabLeagues->tabText(0), "1985 Season");
    EXPECT_EQ(window->lblLeaders[11]->text(), "Walks");
    const GridModel& hits = window->tables[Hits]->grid();
    EXPECT_EQ(hits.rows(), 10);
    EXPECT_EQ(hits.cols(), 3);
    EXPECT_EQ(cell(window, Hits, 0, 0), "L3 B6");
    EXPECT_EQ(cell(window, Hits, 0, 1), "T3");
    EXPECT_EQ(cell(window, Hits, 0, 2), "36");
    EXPECT_EQ(hits.colWidth(0), 1800);
    // Scroll bars at the default font size: only on a board without a leader, or past ten rows.
    EXPECT_EQ(window->grdLeaders[HR]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->grdLeaders[1]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    window->tabLeagues->setCurrentIndex(2);
    EXPECT_EQ(window->lblHeader->text(), "League 2 Batting Leaders");
    EXPECT_EQ(cell(window, Hits, 0, 0), "L2 B6");
    EXPECT_EQ(cell(window, Hits, 5, 0), "L2 B1");
    EXPECT_EQ(cell(window, Hits, 6, 0), "");
    EXPECT_EQ(cell(window, HR, 0, 0), "L2 B1");

    // Rows added now are not seen: the lists were read at load.
    SeasonBuilder(*program->season.SeasonDb).addBatter("T2", "Late Man", {{"lgIdx", 2}, {"H", 99}});
    window->cmbNbrLeaders->setCurrentText("All");
    EXPECT_EQ(window->tables[Hits]->grid().rows(), 18) << "the whole list's length, every league's";
    EXPECT_EQ(cell(window, Hits, 0, 0), "L2 B6");
    EXPECT_EQ(window->grdLeaders[Hits]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window->tables[HR]->grid().rows(), 3) << "each board its own list's length";
    EXPECT_EQ(window->grdLeaders[HR]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    window->cmbNbrLeaders->setCurrentText("3");
    EXPECT_EQ(window->tables[Hits]->grid().rows(), 3);
    EXPECT_EQ(window->tables[HR]->grid().rows(), 3);
    EXPECT_EQ(cell(window, Hits, 2, 0), "L2 B4");

    window->tabLeagues->setCurrentIndex(0);
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Batting Leaders");
    EXPECT_EQ(cell(window, Hits, 0, 0), "L3 B6");
}

TEST_F(LeadersWindows, ExportsWriteTheBoardsAsShownUnderTheTabsName)
{
    season(2);
    LeadersWindow* window = open();
    window->tabLeagues->setCurrentIndex(1);
    window->cmbNbrLeaders->setCurrentText("3");
    const QString text = folder.path() + "/leaders.txt";
    const QString html = folder.path() + "/leaders.htm";
    const QString workbook = folder.path() + "/leaders.xlsx";
    folder.fakes.files->choices = {text, html, workbook};
    window->chkExportText->click();
    window->chkExportHTML->click();
    window->chkExportExcel->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 3u);
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/1985 Season_L1_Batting_Leaders"));
    EXPECT_EQ(folder.fakes.files->asked[0].filter, "Tarquel PC Baseball Export Batting Leaders (*.txt)|*.txt");
    EXPECT_EQ(folder.fakes.files->asked[2].filter, "Tarquel PC Baseball Export Batting Leaders (*.xlsx)|*.xlsx");

    const auto read = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    ResultLines expectedText;
    writeLeadersText(window->shownBoards(), LeaderKind::Batting, Place::Window, 3, expectedText);
    const QByteArray writtenText = read(text);
    EXPECT_EQ(writtenText, expectedText.bytes());
    EXPECT_EQ(writtenText.count("\r\n"), 35) << "at least ten rows a band";
    EXPECT_TRUE(writtenText.contains("L1 B6"));
    EXPECT_FALSE(writtenText.contains("L2 B6"));

    ResultLines expectedPage;
    writeLeadersPage(window->shownBoards(), LeaderKind::Batting, "League 1", 3, std::nullopt, expectedPage);
    EXPECT_EQ(read(html), expectedPage.bytes());
    EXPECT_TRUE(read(workbook).startsWith("PK"));
    for (const MessageBoxRequest& shown : folder.fakes.messages->shown)
        EXPECT_TRUE(shown.text.startsWith("Written to ")) << "each export says where it went";
}

TEST_F(LeadersWindows, OneLeagueHasNoTabsAndItsPageAndWorkbookCarryTheLeague)
{
    season(1);
    LeadersWindow* window = open(ReportKind::PitchingLeaders);
    EXPECT_EQ(window->objectName(), "frmLeadersPitching");
    EXPECT_FALSE(window->tabLeagues->isVisibleTo(window));
    EXPECT_EQ(window->lblLeaders[0]->text(), "Wins");
    EXPECT_EQ(window->pageHeading(), "League 1");
    folder.fakes.files->choices = {folder.path() + "/a.txt", folder.path() + "/b.htm"};
    window->chkExportText->click();
    window->chkExportHTML->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 2u);
    // The text keeps the tab of the last selection (none yet); the page takes the hidden strip's.
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/1985 Season_Pitching_Leaders"));
    EXPECT_TRUE(folder.fakes.files->asked[1].folder.endsWith("/1985 Season_L1_Pitching_Leaders"));

    RecordingPrinting& printer = *folder.fakes.printing;
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].orientation, PageOrientation::Landscape);
    EXPECT_TRUE(printer.printed[0].visibleControls.contains("grdLeaders11"));
    for (const char* hidden : {"cmbNbrLeaders", "lblAnother", "chkExportExcel", "chkPrint", "cmdCancel", "tabLeagues"})
        EXPECT_FALSE(printer.printed[0].visibleControls.contains(hidden)) << hidden;
    EXPECT_TRUE(window->cmbNbrLeaders->isVisible());
    EXPECT_FALSE(window->tabLeagues->isVisibleTo(window)) << "one league: the strip stays hidden";
}

TEST_F(LeadersWindows, AllShowsEveryBoardWholeInTheWindowAndItsExports)
{
    // One winner; twelve relievers who pitched but won nothing, longer lists than the Wins list.
    season(1);
    SeasonBuilder builder(*program->season.SeasonDb);
    for (int m = 1; m <= 12; ++m)
        builder.addPitcher("T1", QStringLiteral("Reliever %1").arg(m), {{"lgIdx", 1}, {"Games", 20 + m}});
    LeadersWindow* window = open(ReportKind::PitchingLeaders);
    window->cmbNbrLeaders->setCurrentText("All");
    constexpr int Games = 5;
    EXPECT_EQ(window->tables[0]->grid().rows(), 1);
    ASSERT_EQ(window->tables[Games]->grid().rows(), 12);
    EXPECT_EQ(cell(window, Games, 0, 0), "Reliever 12");
    EXPECT_EQ(cell(window, Games, 11, 0), "Reliever 1");

    const QString text = folder.path() + "/all.txt";
    const QString html = folder.path() + "/all.htm";
    folder.fakes.files->choices = {text, html};
    window->chkExportText->click();
    window->chkExportHTML->click();
    for (const QString& path : {text, html}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray written = file.readAll();
        EXPECT_TRUE(written.contains("Reliever 1 ") || written.contains("Reliever 1<"))
            << path.toStdString() << ": the twelfth of the Games board";
    }
}

// Names as long as Player Settings takes, in the window as it opens: a long name takes the room the
// club and the figure leave, and only a name longer still is cut; never the club or the figure,
// on a board of ten rows or on one that scrolls.
TEST_F(LeadersWindows, ALongestNameLeavesTheClubAndTheFigureInView)
{
    season(1);
    SeasonBuilder builder(*program->season.SeasonDb);
    builder.addBatter("T1", "Maximiliano Wolfensteiner", {{"lgIdx", 1}, {"H", 269}});
    builder.addPitcher("T1", "Wolfgang Mmmmmmmmmmmmmmmm", {{"lgIdx", 1}, {"Games", 80}});
    constexpr int Games = 5;
    const struct {
        ReportKind kind;
        int board;
        const char* name;
        const char* leaders;
        bool whole;
    } cases[] = {{ReportKind::BattingLeaders, Hits, "Maximiliano Wolfensteiner", "10", true},
        {ReportKind::BattingLeaders, Hits, "Maximiliano Wolfensteiner", "15", true},
        {ReportKind::PitchingLeaders, Games, "Wolfgang Mmmmmmmmmmmmmmmm", "15", false}};
    for (const auto& c : cases) {
        LeadersWindow* window = open(c.kind);
        window->cmbNbrLeaders->setCurrentText(c.leaders);
        QCoreApplication::processEvents();
        const GridView& grid = *window->grdLeaders[std::size_t(c.board)];
        const QString where = QStringLiteral("%1 of %2 leaders").arg(c.name, c.leaders);
        ASSERT_EQ(cell(window, c.board, 0, 0), c.name);
        const int right = grid.columnViewportPosition(2) + grid.columnWidth(2);
        EXPECT_LE(right, grid.viewport()->width()) << qPrintable(where) << ": the figure lies past the board's edge";
        EXPECT_GE(grid.columnWidth(0), 60) << qPrintable(where) << ": the name keeps half its design width";
        const QStringList unreadable = unreadableTexts(*window).filter(grid.objectName() + QLatin1Char(':'));
        EXPECT_TRUE(unreadable.filter(QStringLiteral("column")).isEmpty())
            << qPrintable(where + QLatin1Char('\n') + unreadable.join(QLatin1Char('\n')));
        EXPECT_EQ(unreadable.filter(QStringLiteral("elided")).isEmpty(), c.whole)
            << qPrintable(where + QLatin1Char('\n') + unreadable.join(QLatin1Char('\n')));
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeadersWindows, FromTheTournamentWindowItReadsTheTournamentWithoutTabs)
{
    season(2);
    SeasonBuilder builder(*program->season.SeasonDb);
    builder.makeTournament({"T1", "T2"});
    builder.update("TourneyBatters", "playerName", "L1 B1", {{"H", 50}});
    program->flags.ReportFromTourney = true;
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    LeadersWindow* window = open();
    EXPECT_EQ(window->source(), Source::Tournament);
    EXPECT_TRUE(window->windowTitle().endsWith("1985 Season (Post Season)"));
    EXPECT_FALSE(window->tabLeagues->isVisibleTo(window));
    EXPECT_EQ(window->lblStandings->text(), "Tournament Results");
    EXPECT_EQ(cell(window, Hits, 0, 0), "L1 B1");
    EXPECT_EQ(cell(window, Hits, 0, 2), "50");
}

TEST_F(LeadersWindows, TheTwinLinkOpensTheOtherWindowAndCancelClosesBoth)
{
    season(1);
    QPointer<LeadersWindow> batting = open();
    EXPECT_EQ(batting->lblTwinLeaders->objectName(), "lblLeadersPitching");
    QTest::mouseRelease(batting->lblTwinLeaders, Qt::LeftButton, {}, QPoint(2, 2));
    QPointer<ReportWindow> pitching = reports.loaded(ReportKind::PitchingLeaders);
    ASSERT_TRUE(pitching);
    EXPECT_TRUE(pitching->isVisible());
    EXPECT_TRUE(batting->isVisible());
    pitching->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(batting);
    EXPECT_FALSE(pitching);
    EXPECT_EQ(menu.returns, 1);
}

} // namespace
