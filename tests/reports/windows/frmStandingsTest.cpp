// The standings window offscreen: blocks and tabs, the expanded columns and the one-league list,
// an export through the recording dialogs, and print through the recording printer.
#include "reports/windows/frmStandings.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "program/Program.h"
#include "reports/standings/StandingsWriters.h"
#include "support/ContrastChecks.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class StandingsWindow : public ::testing::Test {
protected:
    StandingsWindow()
        : program(folder.makeProgram())
    {
        program->mainMenu = &menu;
        program->season.ActiveSeasonName = "1985 Season";
        program->season.SeasonDb = Database::open(folder.addSeason("1985 Season", true));
        reports.registerWindow(ReportKind::Standings,
            [](Program& p, ReportWindows& r) -> ReportWindow* { return new frmStandings(p, r); });
    }
    ~StandingsWindow() override
    {
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Two leagues of `divisions` divisions, two teams in each division.
    void season(int divisions)
    {
        SeasonBuilder builder(*program->season.SeasonDb);
        builder.addLeague(1, "American League", "AL");
        builder.addLeague(2, "National League", "NL");
        int divIdx = 0;
        for (int lgIdx = 1; lgIdx <= 2; ++lgIdx)
            for (int at = 0; at < divisions; ++at) {
                ++divIdx;
                builder.addDivision(divIdx, QStringLiteral("Division %1").arg(divIdx), lgIdx);
                for (int w : {6, 4})
                    builder.addTeam(QStringLiteral("T%1%2").arg(divIdx).arg(w),
                        QStringLiteral("Team %1-%2").arg(divIdx).arg(w),
                        {{"lgIdx", lgIdx}, {"divIdx", divIdx}, {"W", w}, {"L", 10 - w}, {"Pct", w / 10.0}});
            }
    }

    frmStandings* open() { return static_cast<frmStandings*>(reports.show(*program, ReportKind::Standings)); }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;
    ReportWindows reports;
};

TEST_F(StandingsWindow, ShowsABlockPerDivisionExpandedOrNotAndTheOneLeagueList)
{
    season(2);
    frmStandings* window = open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Standings:  1985 Season");
    EXPECT_EQ(window->lblHeader->text(), "1985 Season Standings");
    EXPECT_FALSE(window->tabStandings->isVisibleTo(window));
    for (int at = 0; at < 4; ++at)
        EXPECT_TRUE(window->grdStandings[at]->isVisibleTo(window));
    EXPECT_EQ(window->lblDivision[2]->text(), "National League Division 3");
    const GridModel& first = window->tables[0]->grid();
    ASSERT_EQ(first.rows(), 3);
    EXPECT_EQ(first.cols(), 11);
    EXPECT_EQ(first.text(0, 9), "Strk");
    EXPECT_EQ(first.text(1, 0), "Team 1-6");
    EXPECT_EQ(first.text(1, 4), "");
    EXPECT_EQ(first.text(2, 3), ".400");
    EXPECT_EQ(first.text(2, 4), "2");

    window->chkExpanded->setChecked(false);
    EXPECT_EQ(window->tables[0]->grid().cols(), 7);

    window->chkOneLeague->setChecked(true);
    EXPECT_TRUE(window->grdStandings[0]->isVisibleTo(window));
    EXPECT_FALSE(window->grdStandings[1]->isVisibleTo(window));
    EXPECT_EQ(window->lblDivision[0]->text(), "American League and National League");
    const GridModel& all = window->tables[0]->grid();
    ASSERT_EQ(all.rows(), 9);
    EXPECT_TRUE(all.text(1, 0).startsWith(" 1. Team "));
    EXPECT_TRUE(all.text(8, 0).startsWith(" 8. Team "));
}

TEST_F(StandingsWindow, UnderADarkOrHighContrastDesktopItsCaptionsReadOnItsWhitePage)
{
    season(2);
    for (const QPalette& desktop : {darkDesktopPalette(), highContrastDesktopPalette()}) {
        const DesktopPalette colours(desktop);
        frmStandings* window = open();
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(faintTexts(*window).join(QLatin1Char('\n')).toStdString(), "");
        window->chkOneLeague->setChecked(true);
        EXPECT_EQ(faintTexts(*window).join(QLatin1Char('\n')).toStdString(), "");
        reports.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StandingsWindow, TabsShowOneLeagueAndItsExportIsNamedForIt)
{
    season(3);
    frmStandings* window = open();
    ASSERT_TRUE(window->tabStandings->isVisibleTo(window));
    EXPECT_EQ(window->tabStandings->tabText(1), "National League");
    EXPECT_FALSE(window->grdStandings[3]->isVisibleTo(window));
    window->tabStandings->setCurrentIndex(1);
    EXPECT_EQ(window->lblDivision[0]->text(), "National League Division 4");

    const QString path = folder.path() + "/standings.txt";
    folder.fakes.files->choices = {path};
    window->chkExportText->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/1985 Season_NL_Standings"));
    ResultLines expected;
    writeStandingsText(window->shownModel(), expected);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written, expected.bytes());
    EXPECT_TRUE(written.startsWith("National League Division 4   \tWon"));
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(folder.fakes.messages->last().text, "Written to " + QDir::toNativeSeparators(path));
}

TEST_F(StandingsWindow, TheOneListNamesEveryLeagueItHoldsAndHidesTheLeagueTabs)
{
    season(3);
    frmStandings* window = open();
    window->tabStandings->setCurrentIndex(1);
    window->chkOneLeague->setChecked(true);
    EXPECT_EQ(window->lblDivision[0]->text(), "American League and National League");
    EXPECT_EQ(window->tables[0]->grid().rows(), 13);
    EXPECT_FALSE(window->tabStandings->isVisibleTo(window));

    const QString path = folder.path() + "/all.txt";
    folder.fakes.files->choices = {path};
    window->chkExportText->click();
    ASSERT_EQ(folder.fakes.files->asked.size(), 1u);
    EXPECT_TRUE(folder.fakes.files->asked[0].folder.endsWith("/DATA08/1985 Season/1985 Season_Standings"));

    window->chkOneLeague->setChecked(false);
    EXPECT_TRUE(window->tabStandings->isVisibleTo(window));
    EXPECT_EQ(window->lblDivision[0]->text(), "National League Division 4");
}

TEST_F(StandingsWindow, ALeagueNameWithAnAmpersandReadsWholeOnItsTab)
{
    season(3);
    program->season.SeasonDb->execute("UPDATE Leagues SET lgName = 'Atlantic & Pacific' WHERE lgIdx = 2");
    frmStandings* window = open();
    ASSERT_TRUE(window->tabStandings->isVisibleTo(window));
    EXPECT_EQ(window->tabStandings->tabText(1), "Atlantic && Pacific");
    EXPECT_TRUE(QKeySequence::mnemonic(window->tabStandings->tabText(1)).isEmpty()) << "no letter taken for a key";
}

TEST_F(StandingsWindow, ExportsUnderTheOfferedNameTakeTheirTypesExtensionAndKeepApart)
{
    season(2);
    frmStandings* window = open();
    const QString offered = folder.path() + "/DATA08/1985 Season/1985 Season_Standings";
    for (CommandButton* command : {window->chkExportHTML, window->chkExportText, window->chkExportExcel}) {
        if (!command->isEnabled())
            continue;
        folder.fakes.files->choices = {offered}; // the offered name, accepted as it is
        command->click();
    }
    EXPECT_TRUE(QFile::exists(offered + ".htm"));
    EXPECT_TRUE(QFile::exists(offered + ".txt"));
    EXPECT_EQ(QFile::exists(offered + ".xlsx"), window->chkExportExcel->isEnabled());
    EXPECT_FALSE(QFile::exists(offered)) << "no file without its type";
    for (const MessageBoxRequest& shown : folder.fakes.messages->shown)
        EXPECT_TRUE(shown.text.startsWith("Written to ")) << "no question: each file is new";
    ASSERT_FALSE(folder.fakes.messages->shown.empty());
    EXPECT_EQ(folder.fakes.messages->shown[0].text, "Written to " + QDir::toNativeSeparators(offered + ".htm"));
}

TEST_F(StandingsWindow, HtmlAndWorkbookExportsWriteWholeFiles)
{
    season(1);
    frmStandings* window = open();
    const QString html = folder.path() + "/standings.htm";
    const QString workbook = folder.path() + "/standings.xlsx";
    folder.fakes.files->choices = {html, workbook};
    window->chkExportHTML->click();
    window->chkExportExcel->click();
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().startsWith("<HTML>\r\n"));
    QFile book(workbook);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_TRUE(book.readAll().startsWith("PK"));
    EXPECT_EQ(folder.fakes.files->asked.at(1).filter, "Tarquel PC Baseball Export Standings (*.xlsx)|*.xlsx");
}

TEST_F(StandingsWindow, PrintsLandscapeFittedToThePageWithoutItsCommands)
{
    season(1);
    frmStandings* window = open();
    RecordingPrinting& printer = *folder.fakes.printing;
    window->chkPrint->click();
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto& page = printer.printed[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    EXPECT_DOUBLE_EQ(page.scale, 1.0) << "as large as the page allows";
    EXPECT_TRUE(page.visibleControls.contains("grdStandings0"));
    EXPECT_TRUE(page.visibleControls.contains("chkUseGameSettingsReportColors"));
    for (const char* hidden : {"chkExportExcel", "chkPrint", "cmdCancel", "chkOneLeague"})
        EXPECT_FALSE(page.visibleControls.contains(hidden)) << hidden;
    EXPECT_TRUE(window->chkPrint->isVisible());
}

} // namespace

TEST_F(StandingsWindow, ALongSeasonNameInCapitalsReadsWholeInTheHeader)
{
    program->season.ActiveSeasonName = "NORTHWESTERN LEAGUES";
    season(1);
    frmStandings* window = open();
    window->show();
    QCoreApplication::processEvents();
    const QLabel* header = window->lblHeader;
    EXPECT_GE(header->width(), header->sizeHint().width());
    EXPECT_GE(header->x(), 0);
    EXPECT_LE(header->geometry().right(), window->width());
    for (const QString& problem : unreadableTexts(*window))
        EXPECT_FALSE(problem.startsWith("lblHeader")) << problem.toStdString();
}

// League and division names as long as the organiser takes (50 characters each): a block's title
// ends before the title beside it, or the window's edge, cut with an ellipsis and whole in its
// tooltip; a title that fits is as it was.
TEST_F(StandingsWindow, TitlesOfTheLongestNamesStopShortOfTheTitleBeside)
{
    season(2);
    program->season.SeasonDb->execute("UPDATE Leagues SET lgName = 'Wonderfully Wide Northwestern Mountain League ' "
                                      "|| lgIdx WHERE lgIdx = 1");
    program->season.SeasonDb->execute("UPDATE Divisions SET divName = 'Westernmost Windswept Woodland Division Number "
                                      "0' || divIdx WHERE divIdx <= 2");
    frmStandings* window = open();
    window->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->lblDivision[1]->isVisible());
    const QString whole
        = "Wonderfully Wide Northwestern Mountain League 1 Westernmost Windswept Woodland Division Number 01";
    for (int at : {0, 1}) {
        const QLabel* title = window->lblDivision[at];
        EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << qPrintable(title->text());
        EXPECT_EQ(title->toolTip(), QString(whole).replace("01", at == 0 ? "01" : "02"));
        EXPECT_LE(title->geometry().right(), window->width());
    }
    EXPECT_LT(window->lblDivision[0]->geometry().right(), window->lblDivision[1]->x());
    const QStringList touching = unreadableTexts(*window).filter("lblDivision");
    EXPECT_TRUE(touching.isEmpty()) << qPrintable(touching.join('\n'));
    EXPECT_EQ(window->lblDivision[2]->text(), "National League Division 3");
    EXPECT_EQ(window->lblDivision[2]->toolTip(), QString());
}

// A club's name as long as its field holds (50 characters) in a division on the left: the blocks
// on the right still show their figures, on screen and so on the printed page.
TEST_F(StandingsWindow, AClubOfTheLongestNameLeavesEveryBlocksFiguresInView)
{
    season(2);
    program->season.SeasonDb->execute("UPDATE ZOLTTeams SET fullName = 'Kansas City Royals and Very Long Name Baseball "
                                      "Cl' WHERE fullName = 'Team 1-6'");
    frmStandings* window = open();
    window->chkExpanded->setChecked(true);
    window->show();
    QCoreApplication::processEvents();
    for (int at = 0; at < 4; ++at) {
        const GridView* grid = window->grdStandings[at];
        ASSERT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << grid->objectName().toStdString();
        EXPECT_LE(grid->geometry().right(), window->width()) << grid->objectName().toStdString();
    }
    EXPECT_GE(window->grdStandings[0]->columnWidth(0), twipsToPixels(2050)) << "the names keep their design room";
}
