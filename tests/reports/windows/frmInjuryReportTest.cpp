// The injury report window offscreen: both tabs, the tournament's players, an export of both
// lists and print through the seams.
#include "reports/windows/frmInjuryReport.h"

#include "platform/forms/CommandButton.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/games/InjuryWriters.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// One club has two injured batters and one injured pitcher, each with a different date and number
// of days, so a value found in the grid points to one player. Tests may add to the season through
// builder before open(), which makes the window from the registered factory. Files, messages and
// printing go to the fakes under folder.
class InjuryWindow : public ::testing::Test {
protected:
    InjuryWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::InjuryReport,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmInjuryReport(p, r); });
        // Kept as a member because the tournament test goes on building the same season. It works
        // on the program's database, so it is declared after program and destroyed before it.
        builder = std::make_unique<SeasonBuilder>(*program->season.SeasonDb);
        builder->addTeam("BOS", "Boston");
        builder->addBatter(
            "BOS", "Jim Rice", {{"InjuryDate", "05/01/1985"}, {"InjuredDays", 12}, {"InjuredDaysRemaining", 12}});
        builder->addBatter(
            "BOS", "Wade Boggs", {{"InjuryDate", "05/02/1985"}, {"InjuredDays", 30}, {"InjuredDaysRemaining", 30}});
        // Injured for 5 days with 2 left, while for both batters the two numbers are equal.
        builder->addPitcher(
            "BOS", "Roger Clemens", {{"InjuryDate", "05/03/1985"}, {"InjuredDays", 5}, {"InjuredDaysRemaining", 2}});
    }
    ~InjuryWindow() override
    {
        // The windows are closed and their deferred deletions delivered while the program and the
        // menu still exist.
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmInjuryReport* open() { return static_cast<frmInjuryReport*>(reports.show(*program, ReportKind::InjuryReport)); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
    std::unique_ptr<SeasonBuilder> builder;
};

TEST_F(InjuryWindow, BattersThenPitchersTabAndTheExportOfBoth)
{
    frmInjuryReport* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Injury Report:  1985 Season");
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Injury Report");
    EXPECT_EQ(window->lblInjuryHeader->text(), "Injured Batters");
    const GridModel& batters = window->table->grid();
    // A heading and the two batters. Boggs comes first although Rice was added first, so the rows
    // do not follow the order of entry.
    ASSERT_EQ(batters.rows(), 3);
    EXPECT_EQ(batters.text(0, 3), "Nbr Days");
    EXPECT_EQ(batters.text(1, 1), "Wade Boggs");
    EXPECT_EQ(batters.text(2, 4), "12");
    // Both tabs share one table: changing the tab refills it and renames the heading above, which
    // is why the grid is read anew below.
    window->tabInjuries->setCurrentIndex(1);
    EXPECT_EQ(window->lblInjuryHeader->text(), "Injured Pitchers");
    ASSERT_EQ(window->table->grid().rows(), 2);
    EXPECT_EQ(window->table->grid().text(1, 2), "Boston");

    const QString path = folder.path() + "/injuries.htm";
    // No file exists at this path yet, so no answer to an overwrite question is queued.
    folder.fakes.files->choices = {path};
    window->chkExportHTML->click();
    EXPECT_TRUE(folder.fakes.files->asked.at(0).folder.endsWith("/DATA08/1985 Season/1985 Season_Injury_Report"));
    EXPECT_EQ(folder.fakes.files->asked.at(0).filter, "Tarquel Baseball Injury Report (*.htm)|*.htm");
    ResultLines expected;
    writeInjuryPage(window->injuries(), "1985 Season", std::nullopt, expected);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll();
    EXPECT_EQ(page, expected.bytes());
    // The comparison above uses the window's own lists and would hold even if one were empty. The
    // names prove that batters and pitchers are both on the page, though only the pitchers' tab is
    // showing.
    EXPECT_TRUE(page.contains("Wade Boggs") && page.contains("Roger Clemens"));
}

TEST_F(InjuryWindow, TournamentPlayersAndPortraitPrint)
{
    builder->makeTournament({"BOS"});
    // The same pitcher gets another injury in the tournament's table, 10/02 in place of the
    // season's 05/03, so the date shows which table was read.
    builder->update("TourneyPitchers", "playerName", "Roger Clemens",
        {{"InjuryDate", "10/02/1985"}, {"InjuredDays", 3}, {"InjuredDaysRemaining", 3}});
    // Both values are set before the window opens and reads them. Type "P" gives the caption its
    // "(Post Season)".
    program->flags.ReportFromTourney = true;
    program->rules.TourneyType = "P";
    frmInjuryReport* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Injury Report:  1985 Season (Post Season)");
    ASSERT_EQ(window->injuries().pitchers.size(), 1u);
    EXPECT_EQ(window->injuries().pitchers[0].InjuryDate, "10/02/1985");

    window->chkPrint->click();
    RecordingPrinting& printer = *folder.fakes.printing;
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].orientation, PageOrientation::Portrait);
    // The tabs and export boxes are off the page, but the heading naming the printed list stays.
    // The last check shows the tabs back on the window once printing is over.
    EXPECT_FALSE(printer.printed[0].visibleControls.contains("tabInjuries"));
    EXPECT_FALSE(printer.printed[0].visibleControls.contains("chkExportText"));
    EXPECT_TRUE(printer.printed[0].visibleControls.contains("lblInjuryHeader"));
    EXPECT_TRUE(window->tabInjuries->isVisible());
}

} // namespace
