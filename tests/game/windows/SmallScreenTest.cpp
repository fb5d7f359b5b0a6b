// The windows that lay themselves out for the screen, on the smallest screen the program
// accepts: ctest runs these with TARQUEL_TEST_SCREEN=1024x768 (the test "game_windows_on_a_small_
// screen"); on the usual test screen they are skipped.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TallTabsStyle.h"
#include "support/WindowChecks.h"

#include "game/lineup/LineupGrid.h"
#include "game/windows/PlayPrompt.h"
#include "game/windows/frmBoxScore.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmReminder.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/ScrollingPage.h"
#include "program/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>

#include <set>

#include <utility>

#include <gtest/gtest.h>

namespace smallscreen {

bool onSmallScreen()
{
    return QGuiApplication::primaryScreen()->size() == QSize(1024, 768);
}

// The window system's answers (a maximised window's new size) and the layouts that follow.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// What the lineup window reads besides the game: the season's league and the menu it returns to.
void giveTheLineupWindowItsLeague(FixtureGame& fixture, RecordingMainMenu& menu)
{
    SeasonBuilder(*fixture.program().season.SeasonDb).addLeague(1, "Test League", "TL");
    fixture.program().mainMenu = &menu;
}

// The lineup window and the game screen of a game both sides of which people manage, the screen
// opening the window for its changes.
std::pair<QPointer<frmGameLineups>, QPointer<frmGame>> openTheLineupWindowBesideAGame(
    FixtureGame& fixture, RecordingMainMenu& menu, FakeGameSeams& fakes)
{
    giveTheLineupWindowItsLeague(fixture, menu);
    QPointer<frmGameLineups> window = new frmGameLineups(fixture.program(), {});
    GameScreenLinks links;
    links.openLineupScreen = [window](frmGame& screen, Side side, LineupChangeReason reason) {
        if (window)
            window->openForChange(screen, side, reason);
    };
    return {window, fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes), std::move(links))};
}

void expectMaximisedAndWhole(QWidget* window)
{
    ASSERT_TRUE(window);
    settle();
    EXPECT_TRUE(window->isMaximized()) << qPrintable(window->objectName());
    const QString problem = screenFitProblem(*window);
    EXPECT_TRUE(problem.isEmpty()) << qPrintable(window->objectName() + ": " + problem);
    EXPECT_TRUE(clippedCaptions(*window).isEmpty()) << qPrintable(clippedCaptions(*window).join('\n'));
    // A whole screen leaves room for every control: nothing scrolls.
    if (const auto* page = window->findChild<ScrollingPage*>())
        EXPECT_FALSE(page->scrolls()) << qPrintable(window->objectName());
}

TEST(SmallScreen, TheLineupWindowIsMaximisedWithEveryControlInside)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    RecordingMainMenu menu;
    giveTheLineupWindowItsLeague(fixture, menu);
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, false, false};
    fixture.program().game.Roles = roles;
    FakeGameSeams fakes;
    LineupWindowLinks links;
    links.gameSeams = [&fakes](Program&) { return FakeGameSeams::make(fakes); };
    QPointer<frmGameLineups> window = openPreGameLineups(fixture.program(), std::move(links));
    expectMaximisedAndWhole(window);
    // Every roster view reads whole, each cell in full and what lies past the grid's edge reached by
    // scrolling: where the person sets the lineup, and where the computer does and the grids only
    // show it.
    for (const char* side : {"the person's", "the computer's"}) {
        for (int tab = 0; window && tab < window->tabRoster->count(); ++tab) {
            window->tabRoster->setCurrentIndex(tab);
            settle();
            const QStringList unreadable = unreadableTexts(*window);
            EXPECT_TRUE(unreadable.isEmpty())
                << side << " " << qPrintable(window->tabRoster->tabText(tab) + ":\n" + unreadable.join('\n'));
        }
        if (window)
            window->chkOpponent->click();
    }
    if (window)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

// Under a style with taller tabs than the design's, the roster's tabs take their height and its
// grids stand below them.
TEST(SmallScreen, TheLineupWindowsTabsReadWholeAboveTheRosterUnderTallerTabs)
{
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    QApplication::setStyle(new TallTabsStyle);
    FixtureGame fixture;
    RecordingMainMenu menu;
    giveTheLineupWindowItsLeague(fixture, menu);
    FakeGameSeams fakes;
    LineupWindowLinks links;
    links.gameSeams = [&fakes](Program&) { return FakeGameSeams::make(fakes); };
    QPointer<frmGameLineups> window = openPreGameLineups(fixture.program(), std::move(links));
    ASSERT_TRUE(window);
    QStringList problems;
    for (int tab = 0; tab < window->tabRoster->count(); ++tab) {
        window->tabRoster->setCurrentIndex(tab);
        settle();
        for (const QString& problem : unreadableTexts(*window))
            if (problem.startsWith(QLatin1String("tabRoster")))
                problems << window->tabRoster->tabText(tab) + ": " + problem;
        for (auto* grid : window->findChildren<GridView*>())
            if (grid->isVisible() && grid->geometry().intersects(window->tabRoster->geometry()))
                problems << window->tabRoster->tabText(tab) + ": " + grid->objectName() + " under the tabs";
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));
}

// The "Pitcher Rest: " caption names every pitcher the pitcher views blank for rest or for his
// appearances, however many: late in a long game of a club with a small staff that is most of it.
TEST(SmallScreen, ThePitcherRestCaptionReadsWholeWithMostOfTheStaffRestingOrOverused)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    RecordingMainMenu menu;
    FakeGameSeams fakes;
    const auto [window, screen] = openTheLineupWindowBesideAGame(fixture, menu, fakes);
    ASSERT_TRUE(screen);
    GameSide& visitors = fixture.program().game.Visitor;
    visitors.SeasonGamesPlayed = 20;
    PitcherRecord model = visitors.Pitchers.front();
    visitors.Pitchers.clear();
    const char* names[] = {"Bert Blyleven", "John Butcher", "Ron Davis", "Frank Eufemia", "Pete Filson",
        "Rick Lysander", "Ken Schrom", "Mike Smithson", "Frank Viola", "Curt Wardle"};
    for (int k = 0; k < 10; ++k) {
        PitcherRecord pitcher = model;
        pitcher.playerID = model.playerID + 100 + k;
        pitcher.playerName = QString::fromLatin1(names[k]);
        pitcher.Games = k < 6 ? 14 : 1;
        visitors.Pitchers.push_back(pitcher);
        if (k >= 4)
            visitors.RestingPitchers.push_back(RestingPitcherEntry{pitcher.playerName, pitcher.playerID, 3});
    }
    window->openForChange(*screen, Side::Visitor, LineupChangeReason::LineupButton);
    window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
    settle();
    ASSERT_TRUE(window->lblPitcherRest->isVisible());
    EXPECT_TRUE(window->lblPitcherRest->text().contains(QLatin1String("Rick Lysander(app)")))
        << qPrintable(window->lblPitcherRest->text());
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join('\n'));
    window->close();
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

TEST(SmallScreen, TheLineupShowsEverySlotAndColumnDuringAChange)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    RecordingMainMenu menu;
    FakeGameSeams fakes;
    const auto [window, screen] = openTheLineupWindowBesideAGame(fixture, menu, fakes);
    ASSERT_TRUE(screen);
    // A long name of the season's kind, with a runner's mark.
    GameSide& visitors = fixture.program().game.Visitor;
    const std::int32_t first = visitors.LineupDetails.PlayerID[1];
    for (BatterRecord& batter : visitors.Batters)
        if (batter.playerID == first)
            batter.playerName = QStringLiteral("Oddibe McDowell");
    visitors.LineupDetails.RunnerOnFirst = 1;
    window->openForChange(*screen, Side::Visitor, LineupChangeReason::LineupButton);
    settle();
    const GridView& lineup = *window->grdLineups;
    EXPECT_EQ(lineup.grid().text(1, LineupNameCol), QStringLiteral("Oddibe McDowell<1>"));
    EXPECT_FALSE(lineup.horizontalScrollBar()->isVisible()) << "the number, the name and the position side by side";
    EXPECT_FALSE(lineup.verticalScrollBar()->isVisible()) << "the nine slots and the pitcher";
    // The roster beside it, moved aside, keeps its tabs whole and inside the window.
    EXPECT_GT(window->tabRoster->x(), lineup.geometry().right());
    const QStringList unreadable = unreadableTexts(*window);
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join('\n'));
    EXPECT_TRUE(screenFitProblem(*window).isEmpty()) << qPrintable(screenFitProblem(*window));
    window->close();
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

TEST(SmallScreen, TheGameScreenAndItsScoreWindowsAreMaximisedWithEveryControlInside)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    fixture.program().rules.UseParkEffects = fixture.program().rules.UseYearEffects = -1;
    fixture.giveHomeLeagueAnEra();
    FakeGameSeams fakes;
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, true, true};
    GameSeams seams = FakeGameSeams::make(fakes);
    seams.random = std::make_unique<SeededGameRandom>(5);
    QPointer<frmGame> screen = fixture.open(roles, std::move(seams));
    expectMaximisedAndWhole(screen);
    ASSERT_TRUE(screen);
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    expectMaximisedAndWhole(sheet);
    ASSERT_TRUE(sheet);
    sheet->cmdBoxScore->click();
    expectMaximisedAndWhole(sheet->boxScore());
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

// Every prompt line and play caption the sheets put up, by who decides, one-click results and
// the injury chart's three throws, read whole where the screen shows them.
TEST(SmallScreen, EveryPromptAndPlayCaptionReadsWholeOnTheGameScreen)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    std::set<QString> banners{FirstBanner, AfterPressBanner};
    std::set<QString> captions{FirstPlayCaption, GameOverCaption};
    for (const char* sheet : {"P", "PS", "B", "BBSO", "X", "XI", "Bt", "S", "M"})
        for (int ways = 0; ways < 64; ++ways) {
            GameState game;
            game.HalfInning = Side::Visitor;
            game.play.SheetCode = chartSheetOfCode(QLatin1String(sheet)).value();
            game.play.PitcherModifier = ways & 1 ? QStringLiteral("SO") : QStringLiteral("BB");
            game.Roles.Home.Game = ways & 2;
            game.Roles.Visitor.Game = ways & 4;
            game.play.InjuryCheckPending = ways & 8;
            game.play.InjuredRole = ways & 16 ? QStringLiteral("SS") : QString();
            GameSettings settings;
            settings.ComputerMgrAutoClick = ways & 32 ? -1 : 0;
            for (const PlayStanding standing : {PlayStanding{}, PlayStanding{true, true}, PlayStanding{true, false}}) {
                const PlayPrompt prompt = sheetPrompt(game, settings, standing);
                if (prompt.banner)
                    banners.insert(*prompt.banner);
                if (prompt.caption)
                    captions.insert(*prompt.caption);
            }
        }
    FixtureGame fixture;
    fixture.program().settings.ShowBanner = -1; // as a new data folder has it
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    settle();
    ASSERT_TRUE(screen->lblBanner->isVisible());
    const QRegularExpression playControls(QStringLiteral("^(lblBanner|cmdPlay)"));
    for (const QString& banner : banners) {
        screen->lblBanner->setText(banner);
        const QStringList cut = unreadableTexts(*screen).filter(playControls);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    }
    for (const QString& caption : captions) {
        screen->cmdPlay->setText(caption);
        const QString cut = clippedCaption(*screen->cmdPlay);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut);
    }
    EXPECT_GE(banners.size(), 20u) << "the prompts of every sheet";
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

TEST(SmallScreen, TheGameScreenOfATournamentGameReadsWhole)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    FakeGameSeams fakes;
    GameScreenLinks links;
    links.openReport = [](frmGame&, ReportLink) {};
    // The season is one in tournament mode once its game is set up.
    links.engineMade = [&fixture](frmGame&) {
        fixture.program().rules.TourneyMode = -1;
        fixture.program().rules.TourneyType = QStringLiteral("T");
    };
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes), std::move(links));
    ASSERT_TRUE(screen);
    settle();
    EXPECT_EQ(screen->lblStandings->text(), QStringLiteral("Tournament Results"));
    // The links under "Reports" whole.
    const QStringList cutLinks = unreadableTexts(*screen).filter(QRegularExpression(QStringLiteral("^lbl")));
    EXPECT_TRUE(cutLinks.isEmpty()) << qPrintable(cutLinks.join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

// Clubs of short names as long as Team Settings takes (20 letters): the defence line under the line
// score cuts the names, never the home side's auto outs and total at its end.
TEST(SmallScreen, TheAutoOutsLineKeepsBothSidesFiguresBesideTheLongestShortNames)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    fixture.program().season.SeasonDb->execute(QStringLiteral("UPDATE ZOLTTeams SET shortName = CASE teamID WHEN 'VIS' "
                                                              "THEN 'Sea Dogs of Nanducks' ELSE 'Angels of Anaheimers' "
                                                              "END"));
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    settle();
    const QLabel& line = *screen->lblAutoOuts;
    const GameSide& home = fixture.program().game.Home;
    EXPECT_TRUE(line.text().endsWith(QStringLiteral(": %1 (%2)").arg(home.AutoOutsText).arg(home.DRTotal)))
        << qPrintable(line.text());
    EXPECT_TRUE(line.text().contains(QStringLiteral("Sea Dogs"))) << qPrintable(line.text());
    const QStringList cut = unreadableTexts(*screen).filter(QStringLiteral("lblAutoOuts"));
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SmallScreen, TheBattingOrderShowsACatchersRatingsWhole)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    fixture.program().rules.CatcherORating = -1;
    // The visitors bat first: their catchers' rating with both catcher's marks, as wide as it gets.
    fixture.program().season.SeasonDb->execute(
        QStringLiteral("UPDATE ZOLTBatters SET CatcherIRating = -1, CatcherORating = -1, Pos1Rating = -10 "
                       "WHERE playerID IN (?, ?)"),
        {fixture.visitors.batters.at("C"), fixture.visitors.batters.at("C2")});
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    settle();
    const GridModel& order = screen->grdPlayers->grid();
    bool shown = false;
    for (int row = 1; row <= 9; ++row)
        shown = shown || order.text(row, 5).endsWith(QLatin1String(" I O"));
    EXPECT_TRUE(shown) << "the catcher's rating carries both marks";
    const QStringList cut = unreadableTexts(*screen).filter(QRegularExpression(QStringLiteral("^grdPlayers")));
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

TEST(SmallScreen, TheGameScreensChartDrawsItsWidestResultsWhole)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    settle();
    GridView& chart = *screen->grdActiveChart;
    const QStringList widest = {"(hr)", "(SF)", "(1+)", "(2b)", "vsR"};
    for (int at = 0; at < widest.size(); ++at)
        chart.grid().setText(1, 1 + at, widest[at]);
    settle();
    for (int at = 0; at < widest.size(); ++at) {
        const QModelIndex cell = chart.model()->index(1, 1 + at);
        QFont font = chart.font();
        font.setBold(cell.data(GridModel::BoldRole).toBool());
        EXPECT_GE(drawnTextWidth(chart, cell), QFontMetrics(font).horizontalAdvance(widest[at]) - 3)
            << qPrintable(widest[at]) << " in a column of " << chart.columnWidth(1 + at);
    }
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

// A workhorse's season late in the year: "125.1" innings beside "106" hits, each with room about it.
TEST(SmallScreen, ThePlayerPanelsShowASeasonsFiguresApart)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    fixture.program().season.SeasonDb->execute(
        QStringLiteral("UPDATE ZOLTPitchers SET Games = 41, IPOuts = 376, OppHits = 106, OppBB = 132, OppSO = 181, "
                       "OppRuns = 149, ER = 145, BF = 911"));
    fixture.program().season.SeasonDb->execute(QStringLiteral(
        "UPDATE ZOLTBatters SET AB = 681, R = 124, H = 238, HR = 62, RBI = 184, BB = 170, SO = 199, SB = 130"));
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    settle();
    for (const GridView* panel : {screen->grdVisitorPlayer, screen->grdHomePlayer}) {
        const int line = panel->showGrid() ? 1 : 0;
        const QFontMetrics metrics(panel->font());
        for (int row = 0; row < panel->grid().rows(); ++row)
            for (int col = 0; col < panel->grid().cols(); ++col) {
                const QString text = panel->grid().text(row, col);
                EXPECT_GE(panel->columnWidth(col) - line, metrics.horizontalAdvance(text) + 2)
                    << qPrintable(panel->objectName() + ": \"" + text + "\"");
            }
    }
    EXPECT_EQ(screen->grdHomePlayer->grid().text(1, 2), QStringLiteral("125.1"));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

TEST(SmallScreen, TheScoreSheetAndBoxScoreOfAWholeGameReadWhole)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    FakeGameSeams fakes;
    GameSeams seams = FakeGameSeams::make(fakes);
    fakes.prompter->answers.assign(100, PromptAnswer::No);
    seams.random = std::make_unique<SeededGameRandom>(9);
    bool over = false;
    GameScreenLinks links;
    links.gameOver = [&over](frmGame&) { over = true; };
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, true, true};
    QPointer<frmGame> screen = fixture.open(roles, std::move(seams), std::move(links));
    for (int presses = 0; screen && !over && presses < 2000; ++presses) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        screen->cmdPlay->click();
    }
    ASSERT_TRUE(screen && over);
    screen->chkScore->click();
    frmScoreSheet* sheet = screen->scoreSheetWindow();
    ASSERT_TRUE(sheet);
    settle();
    EXPECT_TRUE(unreadableTexts(*sheet).isEmpty()) << qPrintable(unreadableTexts(*sheet).join('\n'));
    sheet->cmdBoxScore->click();
    settle();
    EXPECT_TRUE(unreadableTexts(*sheet->boxScore()).isEmpty())
        << qPrintable(unreadableTexts(*sheet->boxScore()).join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

} // namespace smallscreen

namespace smallscreen {

// Batting lines and pitchers added to a side's box score, as pinch hitters, double switches and
// relievers add them, with a substitute named in as many of its score sheet's slots.
void useMorePlayers(GameSide& side, ScoreSheet& sheet, Side which, int batters, int pitchers, int substitutes)
{
    while (int(side.GameBatters.size()) < batters) {
        GameBatterEntry line = side.GameBatters.front();
        line.PlayerName = QStringLiteral("Pinch Hitter %1").arg(side.GameBatters.size());
        line.Position = QStringLiteral("PH");
        side.GameBatters.push_back(line);
    }
    while (int(side.UsedPitchers.size()) < pitchers) {
        UsedPitcherSlot reliever = side.UsedPitchers.front();
        reliever.PitcherName = QStringLiteral("Reliever %1").arg(side.UsedPitchers.size());
        side.UsedPitchers.push_back(reliever);
    }
    GridModel& order = sheet.batters(which);
    for (int slot = 1; slot <= substitutes; ++slot) {
        order.setText(slot, 5, order.text(slot, 5) + QStringLiteral(", Sub Name(7)"));
        order.setRowHeight(slot, 480);
    }
    sheet.battersLook(which) = {true, substitutes > 0};
}

// Every grid's last row in view whole and the window on the screen; the visitors' batters and
// pitchers whole where the home club's grids spare them the room.
void expectWholeRows(QWidget* window, bool visitorsWhole)
{
    ASSERT_TRUE(window);
    settle();
    EXPECT_TRUE(screenFitProblem(*window).isEmpty()) << qPrintable(screenFitProblem(*window));
    const QStringList cut = rowsCutAtGridFoot(*window);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(window->objectName() + ":\n" + cut.join('\n'));
    if (!visitorsWhole)
        return;
    for (const char* name : {"grdVisitorBatters", "grdVisitorPitchers"}) {
        const auto* grid = window->findChild<GridView*>(QLatin1String(name));
        ASSERT_TRUE(grid);
        const int last = grid->model()->rowCount() - 1;
        EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height())
            << qPrintable(window->objectName()) << " " << name << ": every line in view";
    }
}

// An NL game of pinch hitters and double switches: 12 or more batting lines and 6 or more pitchers.
TEST(SmallScreen, TheScoreSheetAndBoxScoreOfClubsThatUsedManyPlayersEndOnWholeRows)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    struct Case {
        int visitorBatters, visitorPitchers, visitorSubstitutes, homeBatters, homePitchers, homeSubstitutes;
        bool boxScoreVisitorsWhole;
    };
    const Case cases[] = {
        {13, 5, 1, 10, 2, 0, true},
        {12, 7, 3, 9, 1, 0, true},
        {17, 8, 8, 16, 8, 8, false},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(testing::Message() << with.visitorBatters << " and " << with.homeBatters << " batters");
        FixtureGame fixture;
        FakeGameSeams fakes;
        QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
        ASSERT_TRUE(screen);
        GameState& game = fixture.program().game;
        useMorePlayers(game.Visitor, game.scoreSheet, Side::Visitor, with.visitorBatters, with.visitorPitchers,
            with.visitorSubstitutes);
        useMorePlayers(
            game.Home, game.scoreSheet, Side::Home, with.homeBatters, with.homePitchers, with.homeSubstitutes);
        screen->chkScore->click();
        frmScoreSheet* sheet = screen->scoreSheetWindow();
        expectWholeRows(sheet, false);
        ASSERT_TRUE(sheet);
        sheet->cmdBoxScore->click();
        expectWholeRows(sheet->boxScore(), with.boxScoreVisitorsWhole);
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
    }
}

} // namespace smallscreen

namespace smallscreen {

// A substitute's long name after a starter's: the slot's names take three lines in a wide font.
TEST(SmallScreen, TheScoreSheetShowsEveryNameOfASlotWhole)
{
    if (!onSmallScreen())
        GTEST_SKIP() << "for a 1024 x 768 screen";
    FixtureGame fixture;
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    ScoreSheet& sheet = fixture.program().game.scoreSheet;
    GridModel& order = sheet.batters(Side::Home);
    order.setText(6, 5, QStringLiteral("Kevin Polcovich, Abraham Nunez(9)"));
    order.setRowHeight(6, 2 * order.rowHeight(6));
    sheet.battersLook(Side::Home).WordWrap = true;
    screen->chkScore->click();
    frmScoreSheet* window = screen->scoreSheetWindow();
    ASSERT_TRUE(window);
    settle();
    EXPECT_TRUE(unreadableTexts(*window).isEmpty()) << qPrintable(unreadableTexts(*window).join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before the season goes
}

// On any screen: the game screen takes whatever height the screen leaves it, its controls on a page
// as tall as they reach (721 pixels), which scrolls in a window shorter than that; and its batting
// order shows every row whole.
TEST(GameScreenHeight, TheScreenMayBeShorterThanItsControlsWhichStandOnAPageThatReachesThem)
{
    FixtureGame fixture;
    FakeGameSeams fakes;
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes), {});
    ASSERT_TRUE(screen);
    settle();
    EXPECT_LE(screen->minimumHeight(), 768 - 30 - 51);
    const auto* page = screen->findChild<ScrollingPage*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->leastSize().height(), 721);
    for (const QWidget* control : page->page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(screen))
            EXPECT_LE(control->geometry().bottom() + 1, page->leastSize().height())
                << qPrintable(control->objectName());
    // At its design's size (this screen leaves it its normal state) the ninth batter reads whole.
    const QStringList cut = rowsCutAtGridFoot(*screen).filter(QRegularExpression(QStringLiteral("^grdPlayers")));
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace smallscreen
