// The scheduled-games window on the offscreen platform: a game chosen and played from it with both
// sides the computer's, the game its keys and calendar pick, its layout in every language, the
// refusals with their messages, and a season it cannot load or write told with the reason.
#include "game/pregame/PreGameWindowsFixture.h"

#include "support/WindowChecks.h"

#include "data/schema/RowJournal.h"
#include "game/gameover/GameOverRunner.h"
#include "game/seams/GameFiles.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "platform/forms/Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>

#include <cerrno>

namespace pregame_windows_tests {
namespace {

TEST_F(PreGameWindows, AScheduledGameIsPlayedFromTheWindowWithBothSidesTheComputers)
{
    const qint32 gameID = addGame("05/10/1985", visitors, home);
    program->settings.QuickPlayMode = -1;
    bool finished = false;
    PreGameLinks links;
    links.lineups.gameSeams = [](Program& p) { return frmGame::windowSeams(p, 7); };
    links.lineups.screen.gameOver = [&](frmGame& screen) {
        DiskGameFiles files;
        GameOverRunner runner(*program, files, QDate(2024, 6, 1));
        finished = runner.finish(GameOverDefaults(*program)).posted();
        screen.close();
    };
    frmPreSchedGame* window = openScheduled(std::move(links));
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Play Scheduled Game(s):  Replay Season");
    EXPECT_EQ(
        window->lblResultsMsg->text(), "Double click played game to view results\n0 games played out of 1 scheduled");
    EXPECT_FALSE(window->chkNext->isEnabled()) << "nothing can start before a game is picked";
    emit window->grdSched->hoverChanged(1, 5);
    EXPECT_EQ(window->grdSched->toolTip(), "VIS Starter 1(0-0) vs HOM Starter 1(0-0)") << "the probable starters";
    emit window->grdSched->hoverChanged(1, 6);
    EXPECT_EQ(window->grdSched->toolTip(), "") << "outside the team columns";

    clickRow(window->grdSched, 1);
    EXPECT_EQ(window->selection().SelGameID, gameID);
    EXPECT_EQ(program->game.Visitor.TeamName, "Visiting Club") << "the name without the blank before its record";
    ASSERT_TRUE(window->chkNext->isEnabled());
    EXPECT_TRUE(window->roles.computer[0]->isChecked());
    EXPECT_FALSE(window->chkHostInternet->isEnabled()) << "no internet play";

    window->chkNext->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes().shown.empty()) << boxes().last().text.toStdString();
    auto* lineups = openWindow<frmGameLineups>("frmGameLineups");
    ASSERT_TRUE(lineups) << "the lineup window takes over";
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);
    EXPECT_EQ(menu.returns, 0) << "the menu stays hidden for the game";

    lineups->cmdPlay->click();
    EXPECT_TRUE(finished) << "the game was played to its end and posted";
    EXPECT_EQ(playedCount(), 1);
}

// The arrow keys move the highlight over the day's games, and the game highlighted is the one the
// game buttons play (the buttons used to keep the game last clicked, or stay off without a click).
TEST_F(PreGameWindows, TheGameTheArrowKeysHighlightIsTheGameThatIsPlayed)
{
    const qint32 first = addGame("05/10/1985", visitors, home);
    const qint32 second = addGame("05/10/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->grdSched->setFocus();
    ASSERT_FALSE(window->chkNext->isEnabled());

    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, first);
    EXPECT_TRUE(window->chkNext->isEnabled());
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, second);
    EXPECT_EQ(program->game.Visitor.TeamName, "Third Club");

    clickRow(window->grdSched, 1);
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->grdSched->row(), 2);
    EXPECT_EQ(window->selection().SelGameID, second) << "the highlighted row, not the one clicked";
    EXPECT_EQ(program->game.Home.TeamName, "Visiting Club");
    EXPECT_TRUE(boxes().shown.empty()) << boxes().last().text.toStdString();
}

// Another day picked in the calendar lists its games with none highlighted, and the game buttons
// wait for one of them: they used to stay on for the game of the day left, which no longer shows.
TEST_F(PreGameWindows, AnotherDayInTheCalendarWaitsForOneOfItsGames)
{
    addGame("05/10/1985", visitors, home);
    const qint32 nextDay = addGame("05/11/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->Calendar->setSelectedDate(QDate(1985, 5, 10));
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->chkNext->isEnabled());

    QWidget* days = window->Calendar->findChild<QWidget*>("qt_calendar_calendarview");
    ASSERT_TRUE(days);
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    ASSERT_EQ(window->Calendar->selectedDate(), QDate(1985, 5, 11));
    for (CommandButton* button : {window->chkNext, window->chkPlayTo, window->chkHostInternet})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window->roles.computer[0]->isEnabled());

    window->grdSched->setFocus();
    QTest::keyClick(window->grdSched, Qt::Key_Down);
    EXPECT_EQ(window->selection().SelGameID, nextDay);
    EXPECT_TRUE(window->chkNext->isEnabled());
}

// Back from the schedule editor, where the game picked may have gone, the days are listed again
// with none highlighted: the game buttons wait for a game of the list as it now stands.
TEST_F(PreGameWindows, BackFromTheScheduleEditorTheWindowWaitsForAGame)
{
    const qint32 picked = addGame("05/10/1985", visitors, home);
    addGame("05/10/1985", third, visitors);
    frmPreSchedGame* window = openScheduled();
    ASSERT_EQ(selectFirstGameOf(window, QDate(1985, 5, 10)), picked);
    ASSERT_TRUE(window->chkNext->isEnabled());

    db().execute("DELETE FROM Schedule WHERE GameID = ?", {picked});
    window->returnFromEditor();
    EXPECT_TRUE(window->grdSched->selectionModel()->selectedIndexes().isEmpty());
    for (CommandButton* button : {window->chkNext, window->chkPlayTo, window->chkHostInternet})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window->roles.computer[0]->isEnabled());
}

// A season whose journal holds an entry it cannot write: each way into a game first asks whether
// to discard it, and plays nothing unless the person does.
TEST_F(PreGameWindows, ADamagedJournalIsOfferedForDiscardingBeforeAnyGameIsPlayed)
{
    const qint32 last = addGame("05/10/1985", visitors, home);
    setRoles(0);
    JournalClubRows(db(), "HOM", {{QStringLiteral("Nowhere"), {"G"}, {{1, {1}}}}});
    PreGameLinks links;
    links.playToPauseMs = 0;
    links.playToSeed = 5;
    frmPreSchedGame* window = openScheduled(std::move(links));
    clickRow(window->grdSched, 1);
    ASSERT_EQ(window->selection().SelGameID, last);
    for (CommandButton* button : {window->chkNext, window->chkPlayTo}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes().shown.clear();
        boxes().answerNext(MsgAnswer::No);
        button->click();
        ASSERT_EQ(boxes().shown.size(), 1u);
        EXPECT_EQ(boxes().last().title, "Season Statistics Not Written");
        EXPECT_TRUE(boxes().last().text.contains("HOM: its entry is damaged")) << boxes().last().text.toStdString();
        EXPECT_TRUE(boxes().last().text.endsWith("the game logs keep the games."));
        EXPECT_FALSE(window->playToRunning());
        EXPECT_EQ(openWindow<frmGameLineups>("frmGameLineups"), nullptr);
        EXPECT_EQ(JournalledClubs(db()), QStringList{"HOM"});
    }

    // Discarded, the run is asked for and plays.
    boxes().shown.clear();
    boxes().answerNext(MsgAnswer::Yes);
    boxes().answerNext(MsgAnswer::Yes);
    window->chkPlayTo->click();
    waitForPlayThru(window);
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().last().title, "Quick Play Selected Games");
    EXPECT_TRUE(JournalledClubs(db()).isEmpty());
    EXPECT_EQ(playedCount(), 1);
}

TEST_F(PreGameWindows, EveryMonthsNameStandsClearOfTheCalendarsMenuArrow)
{
    frmPreSchedGame* window = openScheduled();
    const QStringList underArrow = monthsUnderMenuArrow(*window->Calendar);
    EXPECT_TRUE(underArrow.isEmpty()) << qPrintable(underArrow.join(QLatin1Char('\n')));
}

// The short day names of Arabic and Persian are words wider than a day's column, and showed cut
// over the days.
TEST_F(PreGameWindows, EveryTextReadsWholeInEachDesktopLanguage)
{
    addGame("05/11/1985", visitors, home);
    inEachLanguage([&] {
        frmPreSchedGame* window = openScheduled();
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        delete window;
    });
}

// The grid always holds more rows than it shows: its scroll bar takes its room from the two
// team columns, which read whole without scrolling across.
TEST_F(PreGameWindows, TheDaysGamesShowBothTeamsWholeWithoutScrollingAcross)
{
    addGame("05/11/1985", visitors, third);
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    QCoreApplication::processEvents();
    GridView& games = *window->grdSched;
    EXPECT_TRUE(games.verticalScrollBar()->isVisible());
    EXPECT_EQ(games.horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(games.horizontalScrollBar()->isVisible());
    const QStringList unreadable = unreadableTexts(*window).filter(QStringLiteral("grdSched"));
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

// Names and records longer than the team columns ("Tampa Bay Devil Rays (100-62)") widen them, and
// the grid and the window with them, still on the screen; the next day of short names keeps the
// room in the team columns.
TEST_F(PreGameWindows, LongTeamNamesWidenTheDaysGamesAndTheWindowOnTheScreen)
{
    const GameReadyTeam longest
        = addGameReadyTeam(db(), "TBA", "Tampa Bay Devil Rays", {{"ParkID", 3}, {"W", 100}, {"L", 62}, {"Pct", 0.617}});
    const GameReadyTeam longer = addGameReadyTeam(db(), "ARI", "Arizona Diamondbacks", {{"ParkID", 3}});
    addGame("05/10/1985", longest, longer);
    addGame("05/10/1985", home, visitors);
    addGame("05/11/1985", visitors, third);
    frmPreSchedGame* window = openScheduled();
    const int rulesWidth = twipsToPixels(10350);
    for (const QDate day : {QDate(1985, 5, 10), QDate(1985, 5, 11), QDate(1985, 5, 10)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        window->Calendar->setSelectedDate(day);
        QCoreApplication::processEvents();
        GridView& games = *window->grdSched;
        EXPECT_FALSE(games.horizontalScrollBar()->isVisible());
        const QStringList unreadable = unreadableTexts(*window).filter(QStringLiteral("grdSched"));
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        EXPECT_GT(window->width(), rulesWidth);
        EXPECT_EQ(window->width() - 1 - games.geometry().right(), twipsToPixels(10350 - 10200))
            << "the grid keeps its margin";
        const QRect screen = window->screen()->geometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << "on the screen";
    }
}

// A played game's row opens its result file when the file is there, and says so when it is gone.
TEST_F(PreGameWindows, APlayedGamesResultFileGoneIsToldAndNotOpened)
{
    addGame("05/10/1985", visitors, home,
        {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}, {"ResultsFile1", "BoxScore1.htm"}});
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 10));
    QCoreApplication::processEvents();

    ASSERT_TRUE(QDir().mkpath(folder.path() + "/DATA08/Replay/Game Results"));
    emit window->grdSched->cellDoubleClicked(1, 2);
    EXPECT_TRUE(folder.fakes.shell->urls.isEmpty());
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text,
        "The result file \"BoxScore1.htm\" is no longer in the folder \""
            + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/Game Results") + "\".");
    EXPECT_EQ(boxes().last().title, "Play Scheduled Games");

    QFile box(folder.path() + "/DATA08/Replay/Game Results/BoxScore1.htm");
    ASSERT_TRUE(box.open(QIODevice::WriteOnly));
    box.write("<HTML>");
    box.close();
    emit window->grdSched->cellDoubleClicked(1, 2);
    ASSERT_EQ(folder.fakes.shell->urls.size(), 1);
    EXPECT_EQ(QUrl(folder.fakes.shell->urls[0]).toLocalFile(), box.fileName());
    EXPECT_EQ(boxes().shown.size(), 1u);
}

TEST_F(PreGameWindows, TheScheduledWindowRefusesWithItsMessages)
{
    addGame("05/10/1985", visitors, home, {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}});
    const qint32 dayBefore = addGame("05/11/1985", visitors, third);
    addGame("05/12/1985", third, home);
    addGame("05/12/1985", home, visitors);
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 0}});
    frmPreSchedGame* window = openScheduled();

    const auto pressOn = [&](const QDate& day, int row, CommandButton* button) {
        boxes().shown.clear();
        window->Calendar->setSelectedDate(day);
        clickRow(window->grdSched, row);
        window->chkNext->setEnabled(true);
        window->chkPlayTo->setEnabled(true);
        button->click();
        return boxes().shown.empty() ? QString() : boxes().last().text;
    };
    const QString noPark
        = "Home Team does not have a ballpark defined.\nGo to Organize Teams and choose ballpark for Home Team.";
    const struct {
        QDate day;
        int row;
        CommandButton* button;
        QString text;
    } cases[] = {
        {QDate(1985, 5, 10), 1, window->chkNext, "Please select un-played game"},
        {QDate(1985, 5, 10), 1, window->chkPlayTo, "Please select un-played game"},
        {QDate(1985, 5, 12), 1, window->chkNext, "Scheduled games must be played sequentially"},
        {QDate(1985, 5, 12), 1, window->chkPlayTo, noPark},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pressOn(c.day, c.row, c.button), c.text) << c.button->objectName().toStdString();
        EXPECT_EQ(boxes().last().title, "Play Scheduled Game");
        EXPECT_TRUE(window->isVisible()) << "the window stays for the user to put it right";
    }
    EXPECT_FALSE(window->playToRunning());

    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 3}});
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(window->selection().SelGameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    window->returnFromEditor(); // the list read again, with the saved-game mark
    EXPECT_EQ(
        pressOn(QDate(1985, 5, 12), 2, window->chkPlayTo), "Please complete saved game(s) before using Quick Play.");

    // A game saved on an earlier day than the one listed is in the run too.
    ASSERT_TRUE(saved.rename(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(dayBefore) + ".txt"));
    window->returnFromEditor();
    EXPECT_EQ(
        pressOn(QDate(1985, 5, 12), 2, window->chkPlayTo), "Please complete saved game(s) before using Quick Play.");
    EXPECT_FALSE(window->playToRunning());
}

// A season edited by hand with a game's teams left empty: the window's load is told with the
// field and the file, not the bare number.
TEST_F(PreGameWindows, AGameWithAFieldOfNoValueIsToldWithTheFieldAndTheFile)
{
    const qint32 game = addGame("05/10/1985", visitors, home);
    db().execute("UPDATE Schedule SET VisitorTeamIndex = NULL WHERE GameID = ?", {game});
    openScheduled();
    ASSERT_FALSE(boxes().shown.empty());
    const QString told = boxes().last().text;
    EXPECT_TRUE(told.contains("frmPreSchedGame,Form_Load,Runtime Error:  94\nInvalid use of Null: field "
                              "Schedule.VisitorTeamIndex of the database file "
        + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/ZOLT Replay.mdb")
        + " holds no value: restore it from a backup\n"))
        << told.toStdString();
}

// The same with a word, or a number too large, typed where a number of the field belongs.
TEST_F(PreGameWindows, AGameWithAWordOrANumberTooLargeInANumericFieldIsToldWithTheFieldAndTheFile)
{
    const qint32 game = addGame("05/10/1985", visitors, home);
    const struct {
        const char* stored;
        const char* told;
    } cases[] = {{"'xyz'", "Runtime Error:  13\nType mismatch: field Schedule.VisitorTeamIndex of the database file "},
        {"-99999999999", "Runtime Error:  6\nOverflow: field Schedule.VisitorTeamIndex of the database file "}};
    for (const auto& c : cases) {
        db().execute(
            QStringLiteral("UPDATE Schedule SET VisitorTeamIndex = %1 WHERE GameID = ?").arg(c.stored), {game});
        boxes().shown.clear();
        frmPreSchedGame* window = openScheduled();
        ASSERT_FALSE(boxes().shown.empty()) << c.stored;
        const QString told = boxes().last().text;
        EXPECT_TRUE(told.contains(
            QString::fromLatin1(c.told) + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/ZOLT Replay.mdb")))
            << told.toStdString();
        window->close();
    }
}

// A game whose date is no day (a season brought in an archive, or edited by hand) is told with
// the field, the file and the text, where the box gave the bare error number.
TEST_F(PreGameWindows, AGameWhoseDateIsNoDayIsToldWithTheFieldTheFileAndTheText)
{
    addGame("05/10/1985", visitors, home);
    addGame("02/30/1985", visitors, home);
    openScheduled();
    ASSERT_FALSE(boxes().shown.empty());
    const QString told = boxes().last().text;
    EXPECT_TRUE(told.contains("frmPreSchedGame,Form_Load,Runtime Error:  13\nType mismatch: field Schedule.GameDate "
                              "of the database file "
        + QDir::toNativeSeparators(folder.path() + "/DATA08/Replay/ZOLT Replay.mdb")
        + " holds \"02/30/1985\" where a date mm/dd/yyyy belongs: restore it from a backup\n"))
        << told.toStdString();
}

} // namespace
} // namespace pregame_windows_tests
