// The league statistics window offscreen: its tabs by leagues and in a tournament, the grids of
// each tab with their totals, sorting above the totals, the exports through the recording
// dialogs, and print through the recording printer.
#include "reports/windows/frmLeagueStats.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "program/Program.h"
#include "reports/leaguestats/LeagueStatsWriters.h"
#include "reports/windows/ReportLinkLabel.h"
#include "reports/windows/TabRows.h"
#include "reports/windows/TestReportWindow.h"
#include "support/ContrastChecks.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LeagueStatsWindow : public ::testing::Test {
protected:
    LeagueStatsWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::LeagueStats,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmLeagueStats(p, r); });
    }
    ~LeagueStatsWindow() override
    {
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // `leagues` leagues of two teams each: the first of a league hits and pitches better.
    void season(int leagues)
    {
        SeasonBuilder builder(*program->season.SeasonDb);
        const char* const shortNames[] = {"AL", "NL", "FL"};
        const char* const names[3][2] = {{"Aces", "Bears"}, {"Cubs", "Dukes"}, {"Elks", "Foxes"}};
        for (int lgIdx = 1; lgIdx <= leagues; ++lgIdx) {
            builder.addLeague(lgIdx, QStringLiteral("League %1").arg(lgIdx), shortNames[lgIdx - 1]);
            for (int at = 0; at < 2; ++at)
                builder.addTeam(QStringLiteral("T%1%2").arg(lgIdx).arg(at), names[lgIdx - 1][at],
                    {{"lgIdx", lgIdx}, {"W", 6 - 2 * at}, {"L", 4 + 2 * at}, {"RF", 50 + at}, {"RA", 40 + at},
                        {"AB", 300}, {"H", 90 - 10 * at}, {"Avg", (90 - 10 * at) / 300.0}, {"ERA", 3.0 + at},
                        {"Games", 30 + at}, {"IPOuts", 270}, {"FieldingPct", 0.98 - at / 100.0}});
        }
    }

    frmLeagueStats* open() { return static_cast<frmLeagueStats*>(reports.show(*program, ReportKind::LeagueStats)); }

    static QStringList column(const GridModel& grid, int col)
    {
        QStringList texts;
        for (int row = 0; row < grid.rows(); ++row)
            texts << grid.text(row, col);
        return texts;
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

TEST_F(LeagueStatsWindow, ThreeTabsForTheSeasonAndThreePerLeagueInRowsOfThreeOrFour)
{
    for (int leagues : {1, 2, 3}) {
        program->season.SeasonDb = Database::open(folder.addSeason(QStringLiteral("S%1").arg(leagues), false));
        season(leagues);
        frmLeagueStats* window = open();
        EXPECT_EQ(window->tabLeagueStats->count(), 3 + 3 * leagues);
        EXPECT_EQ(window->tabLeagueStats->tabsPerRow(), leagues == 3 ? 4 : 3);
        EXPECT_EQ(window->tabLeagueStats->rowCount(), leagues == 1 ? 2 : 3);
        EXPECT_EQ(window->tabLeagueStats->tabText(0), "1985 Season Batting");
        EXPECT_EQ(window->tabLeagueStats->tabText(3 * leagues + 2),
            QStringLiteral("%1 Fielding").arg(QStringList({"AL", "NL", "FL"})[leagues - 1]));
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeagueStatsWindow, UnderADarkOrHighContrastDesktopItsTabsAndCaptionsRead)
{
    season(2);
    for (const QPalette& desktop : {darkDesktopPalette(), highContrastDesktopPalette()}) {
        const DesktopPalette colours(desktop);
        frmLeagueStats* window = open();
        EXPECT_EQ(faintTexts(*window).join(QLatin1Char('\n')).toStdString(), "");
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeagueStatsWindow, EachTabShowsItsTableWithItsTotalsLast)
{
    season(2);
    frmLeagueStats* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - League Stats");
    EXPECT_EQ(window->lblStatsHeader->text(), "1985 Season Batting");
    const GridModel& batting = window->table->grid();
    EXPECT_EQ(batting.cols(), 24);
    EXPECT_EQ(column(batting, 2), QStringList({"Team", "Aces", "Cubs", "Bears", "Dukes", "Totals"}));
    EXPECT_EQ(column(batting, 3), QStringList({"G", "10", "10", "10", "10", "40"}));
    EXPECT_EQ(column(batting, 13), QStringList({"Avg", ".300", ".300", ".267", ".267", ".283"}));
    EXPECT_EQ(batting.colWidth(0), 1);
    EXPECT_EQ(batting.colWidth(2), 1875);
    const int battingWidth = window->grdPlayers->width();
    EXPECT_LT(window->grdPlayers->height(), 200) << "as tall as its six rows";

    window->tabLeagueStats->setCurrentIndex(7); // NL Pitching
    EXPECT_EQ(window->lblStatsHeader->text(), "NL Pitching");
    const GridModel& pitching = window->table->grid();
    EXPECT_EQ(pitching.cols(), 22);
    EXPECT_EQ(column(pitching, 2), QStringList({"Team", "Cubs", "Dukes", "Totals"}));
    EXPECT_EQ(column(pitching, 8), QStringList({"G", "30", "31", "61"})) << "the appearances, not W + L";
    EXPECT_EQ(column(pitching, 13), QStringList({"IP", "90", "90", "180"}));

    window->tabLeagueStats->setCurrentIndex(5); // AL Fielding
    EXPECT_EQ(window->table->grid().cols(), 13);
    EXPECT_LT(window->grdPlayers->width(), battingWidth * 2 / 3) << "as wide as its columns";
    EXPECT_EQ(column(window->table->grid(), 11), QStringList({"FPct", ".980", ".970", ".000"}))
        << "no chances: .000, whatever the teams store";
}

TEST_F(LeagueStatsWindow, SortsDescendingThenAscendingAndKeepsTheTotalsLast)
{
    season(2);
    frmLeagueStats* window = open();
    emit window->grdPlayers->cellClicked(0, 5); // R
    EXPECT_EQ(column(window->table->grid(), 5), QStringList({"R", "51", "51", "50", "50", "202"}));
    const std::uint32_t reversed = window->table->grid().foreColor();
    EXPECT_EQ(window->table->grid().cellBackColor(1, 5), reversed) << "row 1 restriped";
    emit window->grdPlayers->cellClicked(1, 2); // the first team's name
    EXPECT_EQ(column(window->table->grid(), 2), QStringList({"Team", "Aces", "Bears", "Cubs", "Dukes", "Totals"}));
    emit window->grdPlayers->cellClicked(3, 2); // a lower row does not sort
    EXPECT_EQ(window->table->grid().text(1, 2), "Aces");
}

TEST_F(LeagueStatsWindow, ATournamentHasTheSeasonsThreeTabsAndThreeBlankOnes)
{
    season(2);
    SeasonBuilder(*program->season.SeasonDb).makeTournament({"T10", "T20"});
    program->flags.ReportFromTourney = true;
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "P";
    frmLeagueStats* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - League Stats (Post Season)");
    ASSERT_EQ(window->tabLeagueStats->count(), 6);
    EXPECT_EQ(window->tabLeagueStats->rowCount(), 2);
    EXPECT_EQ(window->tabLeagueStats->tabText(1), "1985 Season Post Season Pitching");
    EXPECT_EQ(window->tabLeagueStats->tabText(4), " ");
    EXPECT_EQ(window->lblStandings->text(), "Tournament Results");
    EXPECT_EQ(window->table->grid().rows(), 4) << "the two tournament teams";

    window->tabLeagueStats->setCurrentIndex(1);
    QPushButton* blank = window->tabLeagueStats->findChild<QPushButton*>("tabLeagueStatsTab4");
    ASSERT_TRUE(blank);
    blank->click();
    EXPECT_EQ(window->tabLeagueStats->currentIndex(), 1);
    EXPECT_FALSE(blank->isChecked());
    EXPECT_EQ(window->lblStatsHeader->text(), "1985 Season Post Season Pitching");
    EXPECT_EQ(window->table->grid().cols(), 22);
}

TEST_F(LeagueStatsWindow, FromTheMenuInTournamentModeTheSeasonsTablesWithTheTournamentsLinks)
{
    season(2);
    SeasonBuilder(*program->season.SeasonDb).makeTournament({"T10", "T20"});
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = "T";
    reports.registerWindow(ReportKind::TeamStats,
        [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmTestReport(p, r, ReportKind::TeamStats); });
    frmLeagueStats* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - League Stats");
    EXPECT_EQ(window->tabLeagueStats->count(), 9);
    EXPECT_EQ(window->table->grid().rows(), 6) << "the season's four teams";
    EXPECT_EQ(window->lblStandings->text(), "Tournament Results");
    QTest::mouseClick(window->lblTeamStats, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(program->flags.ShowPostSeasonStats);
    EXPECT_TRUE(reports.loaded(ReportKind::TeamStats));
}

TEST_F(LeagueStatsWindow, ALoneZeroAmongTheReportColoursBecomesColourOne)
{
    season(1);
    struct Case {
        qint32 back;
        qint32 fore;
        std::uint32_t gridBack;
        std::uint32_t gridFore;
    };
    for (const Case& c : {Case{0, 255, 1, 255}, Case{255, 0, 255, 1}, Case{0, 0, 0x003F40, 0xFFFFFF}}) {
        program->settings.ReportGridsBackColor = c.back;
        program->settings.ReportGridsForeColor = c.fore;
        frmLeagueStats* window = open();
        EXPECT_EQ(window->table->grid().backColor(), c.gridBack) << c.back << "," << c.fore;
        EXPECT_EQ(window->table->grid().foreColor(), c.gridFore) << c.back << "," << c.fore;
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeagueStatsWindow, ExportsEveryPassWhicheverTabIsShown)
{
    season(2);
    frmLeagueStats* window = open();
    window->tabLeagueStats->setCurrentIndex(4);
    const QString text = folder.path() + "/league.txt";
    const QString workbook = folder.path() + "/league.xlsx";
    folder.fakes.files->choices = {text, workbook};
    window->chkExportText->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/1985 Season_League_Stats"));
    ResultLines expected;
    writeLeagueStatsText(window->model(), Place::Window, expected);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written, expected.bytes());
    EXPECT_TRUE(written.startsWith("AL Batting                \tAB\t"));
    EXPECT_TRUE(written.contains("1985 Season Fielding"));

    window->chkExportExcel->click();
    EXPECT_EQ(folder.fakes.files->asked.at(1).filter, "Tarquel PC Baseball Export League Stats (*.xlsx)|*.xlsx");
    QString error;
    const auto book = XlsxWorkbook::open(workbook, error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheetNames(), QStringList({"1985 Season League Stats"}));
    const XlsxSheet* sheet = book->sheet("1985 Season League Stats", error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->pageSetup().orientation, "landscape");
    EXPECT_EQ(sheet->pageSetup().scale, 55);
    EXPECT_NEAR(sheet->columnWidth(1).value_or(0), 23.29, 0.01);
    EXPECT_EQ(sheet->cell(2, 1).text(), "AL Batting");
    EXPECT_EQ(sheet->style(3, 11).numberFormat, "#.000");
    for (const MessageBoxRequest& shown : folder.fakes.messages->shown)
        EXPECT_TRUE(shown.text.startsWith("Written to ")) << "each export says where it went";
}

TEST_F(LeagueStatsWindow, PrintsLandscapeWithoutItsCommandsTabsAndHeading)
{
    season(1);
    frmLeagueStats* window = open();
    RecordingPrinting& printer = *folder.fakes.printing;
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto& page = printer.printed[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_TRUE(page.visibleControls.contains("grdPlayers"));
    EXPECT_TRUE(page.visibleControls.contains("lblStatsHeader"));
    for (const char* hidden : {"chkExportExcel", "chkPrint", "cmdCancel", "tabLeagueStats", "lblHeader"})
        EXPECT_FALSE(page.visibleControls.contains(hidden)) << hidden;
    EXPECT_TRUE(window->tabLeagueStats->isVisible());
}

// A club's name as long as its field holds (50 characters): every table keeps its figures in view,
// on screen and so on the printed page.
TEST_F(LeagueStatsWindow, AClubOfTheLongestNameLeavesEveryColumnInView)
{
    season(2);
    program->season.SeasonDb->execute(
        "UPDATE ZOLTTeams SET fullName = 'Kansas City Royals and Very Long Name Baseball Cl' WHERE fullName = 'Aces'");
    frmLeagueStats* window = open();
    window->show();
    QCoreApplication::processEvents();
    for (int tab = 0; tab < 3; ++tab) {
        window->tabLeagueStats->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->grdPlayers->horizontalScrollBar()->maximum(), 0) << "tab " << tab;
        EXPECT_GE(window->grdPlayers->columnWidth(2), twipsToPixels(window->table->grid().colWidth(2)))
            << "the names keep their design room";
    }
}

// A name cut for the room of the window as it opens reads whole once the window is widened (or
// maximised) to make room for it.
TEST_F(LeagueStatsWindow, ANameCutAsTheWindowOpensReadsWholeWhenTheWindowWidens)
{
    season(1);
    program->season.SeasonDb->execute(
        "UPDATE ZOLTTeams SET fullName = 'Nandu O''Hara Sea Dogs FCX' WHERE fullName = 'Aces'");
    frmLeagueStats* window = open();
    window->showNormal();
    QCoreApplication::processEvents();
    const auto nameRow = [&] {
        for (int row = 0; row < window->table->grid().rows(); ++row)
            if (window->table->grid().text(row, 2).startsWith("Nandu"))
                return row;
        return -1;
    };
    ASSERT_GE(nameRow(), 0);
    const QFontMetrics metrics(window->grdPlayers->font());
    const int needed = metrics.horizontalAdvance(window->table->grid().text(nameRow(), 2));
    ASSERT_LT(window->grdPlayers->columnWidth(2), needed) << "the window as it opens cuts the name";

    window->resize(1000, window->height());
    QCoreApplication::processEvents();
    EXPECT_GE(window->grdPlayers->columnWidth(2), needed);
    EXPECT_EQ(window->grdPlayers->horizontalScrollBar()->maximum(), 0);
}

} // namespace
