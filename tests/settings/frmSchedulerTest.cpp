// The schedule editor and its report window, driven through their controls.
#include "settings/schedule/windows/frmScheduler.h"
#include "ScheduleRig.h"
#include "app/MainWindowRig.h"
#include "game/seams/GameFiles.h"
#include "league/organiser/windows/frmLeagues.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/QtFileDialogs.h"
#include "settings/schedule/ScheduleDay.h"
#include "settings/schedule/windows/TeamDropLabel.h"
#include "settings/schedule/windows/frmSchedReport.h"
#include "support/ClubsSavedGame.h"
#include "support/ContrastChecks.h"
#include "support/Unwritable.h"
#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the schedule editor by mouse clicks, key presses and drop events, then checks the
// Schedule table, the window's grid and the recorded message boxes. The dialogs are fakes that
// reply from queues, so a test queues its answers and file choices before it presses the button
// that asks for them. Links are filled before open(), which hands them to the new window. Test and
// window share one database: rows stored with addGame() are the ones the window lists, and games()
// shows what the window stored. One test uses a rig of its own to reach the editor through the
// main menu and the league organiser.
struct SchedulerWindowTest : ::testing::Test, ScheduleRig {
    // A QPointer turns null when its window is deleted, so a test may delete the window itself and
    // the destructor's delete then does nothing.
    QPointer<frmScheduler> window;
    SchedulerLinks links;
    QTemporaryDir files;
    int resets = 0;

    // The fixture holds no pointer to report windows, so they are found by type among the
    // top-level widgets. This body runs before the ScheduleRig base is destroyed, so the windows
    // go while the program and database they use still exist.
    ~SchedulerWindowTest() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmSchedReport*>(top))
                delete top;
        delete window.data();
    }
    void open()
    {
        window = new frmScheduler(*program, links);
        window->show();
        // Clicks are aimed at positions on the screen, so the window must be shown first. A failed
        // ASSERT here leaves only this helper: the test is marked failed but runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    RecordingFileDialogs& dialogs() { return *folder.fakes.files; }
    const MessageBoxRequest& lastMessage() { return boxes().last(); }
    void press(CommandButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Row 0 is the heading, so the first game of the day is row 1.
    GridModel& day() { return window->grdSched->grid(); }

    // Presses the team's entry in the list and drops it on a label.
    void dragTeam(const QString& team, QWidget* label)
    {
        QListWidget* list = window->lstTeams;
        const auto found = list->findItems(QStringLiteral("Club %1 (%1)").arg(team), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << team.toStdString();
        // visualItemRect() gives a place relative to the viewport. For an entry scrolled out of
        // sight that place lies outside it, and the click would miss.
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        // The press is what chooses the team. No mouse move follows, so Qt starts no drag of its
        // own, and the drop is sent as an event instead.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        drop(label);
    }
    // A drag from the list entering the label and dropped there.
    static void drop(QWidget* label)
    {
        QMimeData data;
        // The bytes are the same for every team, so the team that lands on the label is decided by
        // the earlier press in the list, not by this payload.
        data.setData(QLatin1String(ListItemsMimeType), QByteArray("item"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A drop is preceded by an enter event, as in a real drag. sendEvent() returns after the
        // label has handled the event, so the mime data may live on the stack.
        QApplication::sendEvent(label, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        GridView* grid = window->grdSched;
        const QPoint at = grid->visualRect(grid->model()->index(row, SchedVisitorNameCol)).center();
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the grid around it. With Shift as modifier the selection stretches from the row clicked
        // before to this one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, at);
    }
    void showDay(QDate date) { window->Calendar->setSelectedDate(date); }
};

// Whether a file name matches a file-dialog filter ("Text (*.txt)|*.txt;*.TXT") when patterns
// are matched with their letter case, as some platform dialogs do.
bool filterShowsWithCase(const QString& filter, const QString& fileName)
{
    // Only the part after the first bar holds patterns. From "Text (*.txt)|*.txt;*.TXT" come *.txt
    // and *.TXT; the expressions keep letter case, so "GL1985.TXT" is matched by the second alone.
    for (const QString& pattern : filter.section(QLatin1Char('|'), 1).split(QLatin1Char(';')))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(fileName).hasMatch())
            return true;
    return false;
}

} // namespace

TEST_F(SchedulerWindowTest, The1985GameLogBecomesTheSeasonsScheduleFromTheWindow)
{
    program->app.DataPath = folder.path();
    open();
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball Schedule Editor: 1985 Season");
    EXPECT_EQ(window->lstTeams->count(), 26);
    // Items count from zero in the order of the team codes, so item 12 is the thirteenth code,
    // MIL.
    EXPECT_EQ(window->lstTeams->item(12)->text(), "Club MIL (MIL)");
    // A day without games still has text in row 1, which is why tests count games with
    // listedGameCount() and not by filled rows.
    EXPECT_EQ(day().text(1, SchedHomeNameCol), "None scheduled");
    EXPECT_TRUE(window->chkTourneySetup->isVisible());
    EXPECT_EQ(window->chkTourneySetup->text(), "Setup &Tournament");
    EXPECT_FALSE(window->chkTourneySetup->isEnabled());

    dialogs().choices.push_back(retrosheetFile("GL1985.TXT"));
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImportGameLog);

    // The two boxes are the question answered with Yes and the closing message. The file dialog
    // comes between them, so its choice has to be queued before the press as well.
    ASSERT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(boxes().shown[0].title, "Import Schedule from Game Logs");
    EXPECT_EQ(boxes().shown[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(dialogs().asked.size(), 1u);
    EXPECT_EQ(dialogs().asked[0].title, "Select Game Log Import File");
    EXPECT_EQ(dialogs().asked[0].folder, folder.path());
    for (const char* name : {"GL1985.TXT", "1985SKED.TXT", "gl1985.txt"})
        EXPECT_TRUE(filterShowsWithCase(dialogs().asked[0].filter, QLatin1String(name))) << name;
    // The same filter must also survive the change to Qt's own form, where the patterns stand in
    // brackets after the name, parted by spaces.
    EXPECT_EQ(qtFileFilter(dialogs().asked[0].filter), "RetroSheet Import File (*.txt *.TXT)");
    EXPECT_EQ(lastMessage().text, "Schedule has been successfully imported.");
    EXPECT_EQ(lastMessage().title, "Import Schedule");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Success));

    EXPECT_EQ(scheduleRows(), 2103);
    // The window's own total has to agree with the table, which shows that it counted again after
    // the import.
    EXPECT_EQ(window->schedGameCount(), 2103);
    // The import moves the calendar to 04/08/1985, so the grid shows that day's five games without
    // a click.
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 4, 8));
    EXPECT_EQ(window->listedGameCount(), 5);
    EXPECT_EQ(day().text(1, SchedVisitorNameCol), "Club TEX");
    EXPECT_EQ(day().text(1, SchedHomeNameCol), "Club BAL");
    EXPECT_EQ(day().text(1, SchedStatusCol), "Un-played");
    EXPECT_FALSE(window->lblProgress->isVisible());
}

TEST_F(SchedulerWindowTest, ADayOfMoreThanTenGamesScrollsInsideTheWindow)
{
    program->app.DataPath = folder.path();
    open();
    dialogs().choices.push_back(retrosheetFile("GL1985.TXT"));
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImportGameLog);
    ASSERT_EQ(scheduleRows(), 2103);

    // A day of fifteen games (doubleheaders) and a day of five.
    for (const QDate date : {QDate(1985, 9, 14), QDate(1985, 4, 8)}) {
        showDay(date);
        // The expectation follows from the count: fifteen games are more than ten and need the
        // scroll bar, five do not. With the long day first, the second pass also checks that the
        // bar goes away again.
        const bool scrolls = window->listedGameCount() > 10;
        EXPECT_EQ(window->grdSched->verticalScrollBar()->isVisible(), scrolls) << date.toString().toStdString();
        // QRect::right() is the last pixel column inside the rectangle, so the furthest it may
        // reach is the window's width less one.
        EXPECT_LE(window->grdSched->geometry().right(), window->width() - 1) << date.toString().toStdString();
        EXPECT_EQ(screenFitProblem(*window), "") << date.toString().toStdString();
    }
}

TEST_F(SchedulerWindowTest, AFailedImportWarnsAndKeepsTheScheduleAndItsStatistics)
{
    // The game is marked as played because that is what makes the later, successful import offer
    // the statistics reset.
    addGame("05/01/1985", "BOS", "NYA", true);
    links.ResetLeagueStats = [this](Program&) { ++resets; };
    const QString path = files.filePath("bad.txt");
    // The first line is good and only the second names an unknown team. An import that stored
    // lines as it read them would leave TEX@BAL behind, or would already have cleared the old
    // game.
    writeFile(path,
        "\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n"
        "\"19850408\",\"0\",\"Mon\",\"ML4\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n");
    open();
    dialogs().choices.push_back(path);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(dialogs().asked.back().title, "Select Schedule Import File");
    EXPECT_EQ(boxes().shown[0].title, "Import Schedule");
    EXPECT_EQ(lastMessage().text, "Import file visitor team id ML4 was not found - Line 2 - Import Aborted");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
    // Two boxes, the question and the warning: a failed import must not go on to offer the
    // statistics reset.
    EXPECT_EQ(boxes().shown.size(), 2u);
    EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"});

    // With played games, a successful import offers to reset the statistics.
    writeFile(path, "\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n");
    dialogs().choices.push_back(path);
    // Answers are taken in the order they are queued: Yes to the import question, OK to the box
    // that follows it, Yes to the offer to reset the statistics.
    boxes().answerNext(MsgAnswer::Yes);
    boxes().answerNext(MsgAnswer::OK);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_TRUE(lastMessage().text.startsWith("Scheduled games have been imported. Would you also like to reset"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(games(), QStringList{"04/08/1985 TEX@BAL"});

    // No, or a cancelled file choice, changes nothing.
    boxes().answerNext(MsgAnswer::No);
    press(window->chkImport);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    // Two imports and the cancelled choice make three dialogs. The question answered with No
    // opened none, and the last Yes found no queued file, which counts as a cancelled dialog.
    EXPECT_EQ(dialogs().asked.size(), 3u);
    EXPECT_EQ(games(), QStringList{"04/08/1985 TEX@BAL"});
}

// A schedule saved as UTF-16 is refused by its name and leaves the schedule; one saved as UTF-8
// with its mark imports as before.
TEST_F(SchedulerWindowTest, AScheduleSavedAsUtf16IsRefusedByNameAndOneWithTheUtf8MarkImports)
{
    addGame("05/01/1985", "BOS", "NYA", false);
    const QString line = "\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n";
    // WriteBom puts the byte order mark in front of the text, as editors do when they save a file
    // as UTF-16.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QString wide = files.filePath("1985SKED.TXT");
    writeFile(wide, utf16.encode(line));
    open();
    dialogs().choices.push_back(wide);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(lastMessage().text,
        "1985SKED.TXT is saved as UTF-16 text. Save it as plain text (ANSI or UTF-8) and import it again.");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"});

    const QString marked = files.filePath("marked.txt");
    // These three bytes are the UTF-8 form of the byte order mark. Left in the text, they would
    // stand before the opening quote of the first field, the date.
    writeFile(marked, "\xEF\xBB\xBF" + line.toUtf8());
    dialogs().choices.push_back(marked);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(lastMessage().text, "Schedule has been successfully imported.");
    EXPECT_EQ(games(), QStringList{"04/08/1985 TEX@BAL"});
}

// A schedule file, like a game log, is of the season's year when its teams all carry one, as a
// Lahman import leaves them: the 1986 schedule picked for the 1985 season would have replaced it.
TEST_F(SchedulerWindowTest, AScheduleFileOfAnotherYearThanTheSeasonsIsRefusedWithItsLine)
{
    addGame("05/01/1985", "BOS", "NYA", false);
    db().execute("UPDATE ZOLTTeams SET yearID = 1985");
    const QString file = files.filePath("1986SKED.TXT");
    writeFile(file,
        "\"19860407\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1,\"D\",\"\",\"\"\r\n"
        "\"19860408\",\"0\",\"Tue\",\"BOS\",\"AL\",1,\"NYA\",\"AL\",1,\"D\",\"\",\"\"\r\n");
    open();
    dialogs().choices.push_back(file);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(
        lastMessage().text, "Import file date 04/07/1986 is not in 1985, the season's year - Line 1 - Import Aborted");
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
    EXPECT_EQ(games(), QStringList{"05/01/1985 BOS@NYA"});

    // A club imported from another season leaves the season without one year: the file's own
    // year holds.
    db().execute("UPDATE ZOLTTeams SET yearID = 1998 WHERE teamID = 'SEA'");
    // The same file is picked again and only SEA's year has changed, so the different outcome
    // comes from the teams and not from the file.
    dialogs().choices.push_back(file);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(lastMessage().text, "Schedule has been successfully imported.");
    // The extra brackets are needed because the preprocessor does not treat braces as grouping:
    // without them the comma in the list would split it into two macro arguments.
    EXPECT_EQ(games(), (QStringList{"04/07/1986 TEX@BAL", "04/08/1986 BOS@NYA"}));
}

// The editor lets a season run past the new year; the season's own export then imports back.
TEST_F(SchedulerWindowTest, AScheduleRunPastTheNewYearExportsAndImportsBackWhole)
{
    program->app.DataPath = folder.path();
    // The clubs all carry 1985, as in the test where a file of 1986 dates is refused. This file
    // begins on 12/30/1985, and its game of 01/02/1986 has to be accepted along with it.
    db().execute("UPDATE ZOLTTeams SET yearID = 1985");
    addGame("12/30/1985", "TEX", "BAL");
    addGame("01/02/1986", "BOS", "NYA");
    const QStringList before = games();
    open();
    const QString path = files.filePath("1985_SchedExport.txt");
    // Save and open dialogs take their files from the same queue, so the path is queued once for
    // the export and again for the import. The file does not exist yet, so the export asks nothing
    // about replacing it.
    dialogs().choices.push_back(path);
    press(window->chkExport);
    ASSERT_EQ(lastMessage().text, "Schedule has been successfully exported.");
    dialogs().choices.push_back(path);
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_EQ(lastMessage().text, "Schedule has been successfully imported.");
    EXPECT_EQ(games(), before);
}

TEST_F(SchedulerWindowTest, TeamsDraggedOntoVisitorsAndHomeAddGamesOnConsecutiveDays)
{
    open();
    press(window->chkAddGames);
    // The visitor is checked before the home team: with both missing only this message appears,
    // and the one about the home team comes once a visitor is set.
    EXPECT_EQ(lastMessage().text, "Please select Visitor team");
    EXPECT_EQ(lastMessage().title, "Add Scheduled Games");
    EXPECT_EQ(boxes().shown.size(), 1u);

    // A drop with nothing pressed changes nothing.
    drop(window->lblVisitors);
    EXPECT_EQ(window->lblVisitors->text(), "Visitors");
    // Index 0 stands for no team chosen.
    EXPECT_EQ(window->schedVisitorIdx(), 0);

    program->settings.LeagueOrgDropSound = "/sounds/drop.wav";
    // The drop sound depends on this setting: with -1 the first drop plays one sound, and with 0
    // the drop on the home label leaves the count at one.
    program->settings.MiscSounds = -1;
    dragTeam("NYA", window->lblVisitors);
    EXPECT_EQ(window->lblVisitors->text(), "Club NYA (NYA)");
    EXPECT_EQ(window->schedVisitorIdx(), teamIdx["NYA"]);
    ASSERT_EQ(folder.fakes.sound->played.size(), 1u);
    EXPECT_EQ(folder.fakes.sound->played[0].path, "/sounds/drop.wav");
    program->settings.MiscSounds = 0;
    press(window->chkAddGames);
    EXPECT_EQ(lastMessage().text, "Please select Home team");
    dragTeam("BOS", window->lblHome);
    EXPECT_EQ(folder.fakes.sound->played.size(), 1u);

    showDay(QDate(1985, 6, 29));
    // Each game takes the next day, so three games from 06/29 fall on 06/29, 06/30 and 07/01, over
    // the end of a month. The calendar stays on the first day, where only one of them is listed.
    window->cmbNbrGames->setCurrentText("3");
    press(window->chkAddGames);
    EXPECT_EQ(games(), (QStringList{"06/29/1985 NYA@BOS", "06/30/1985 NYA@BOS", "07/01/1985 NYA@BOS"}));
    EXPECT_EQ(window->Calendar->selectedDate(), QDate(1985, 6, 29));
    EXPECT_EQ(window->listedGameCount(), 1);
    EXPECT_EQ(day().text(1, SchedVisitorNameCol), "Club NYA");

    // The teams stay chosen: the same series again gives new games.
    window->cmbNbrGames->setCurrentText("1");
    press(window->chkAddGames);
    EXPECT_EQ(window->listedGameCount(), 2);
    // Two games of the same teams on one day differ only by their GameID, so the id tells the rows
    // apart.
    EXPECT_NE(day().text(1, SchedGameIdCol), day().text(2, SchedGameIdCol));

    window->cmbNbrGames->setCurrentText("8");
    press(window->chkAddGames);
    EXPECT_EQ(lastMessage().text, "Please choose a Number of Games from 1 to 7");
    // Eight is over the limit of seven and is refused before a row is written: the total stays at
    // the three games of the series and the single one after it.
    EXPECT_EQ(scheduleRows(), 4);

    // A team cannot be its own opponent.
    dragTeam("NYA", window->lblHome);
    window->cmbNbrGames->setCurrentText("1");
    press(window->chkAddGames);
    EXPECT_EQ(lastMessage().text, "A team cannot play itself. Please select different Visitor and Home teams");
    EXPECT_EQ(lastMessage().title, "Add Scheduled Games");
    EXPECT_EQ(scheduleRows(), 4);
}

// A stored date has a four-digit year: a series that would run past 12/31/9999 is refused whole,
// where its later games were stored as "01/01/10000" and the schedule could no longer be read.
TEST_F(SchedulerWindowTest, GamesThatWouldRunPastTheLastDayADateHoldsAreRefused)
{
    open();
    dragTeam("NYA", window->lblVisitors);
    dragTeam("BOS", window->lblHome);
    showDay(QDate(9999, 12, 29));
    // Four games would need 12/29, 12/30, 12/31 and 01/01/10000, one day too many. Three end
    // exactly on the last day and are accepted below.
    window->cmbNbrGames->setCurrentText("4");
    press(window->chkAddGames);
    EXPECT_EQ(lastMessage().text, "These games would run past 12/31/9999. Please choose an earlier date");
    EXPECT_EQ(lastMessage().title, "Add Scheduled Games");
    // No row at all may be stored, not even the three whose dates would have been valid.
    EXPECT_EQ(scheduleRows(), 0);

    window->cmbNbrGames->setCurrentText("3");
    press(window->chkAddGames);
    EXPECT_EQ(games(), (QStringList{"12/29/9999 NYA@BOS", "12/30/9999 NYA@BOS", "12/31/9999 NYA@BOS"}));
    EXPECT_EQ(window->listedGameCount(), 1);
}

// ctest's "settings_windows_on_a_small_screen", under each font set.
using SmallScreenScheduler = SchedulerWindowTest;

// The month button is as wide as the shown name by itself: its menu arrow lay over the last
// letter of "November" and "December".
TEST_F(SmallScreenScheduler, EveryMonthsNameStandsClearOfTheMenuArrow)
{
    // The alias gives these tests a suite name of their own over the same fixture, so they can be
    // chosen by name and run apart from the others.
    open();
    const QStringList underArrow = monthsUnderMenuArrow(*window->Calendar);
    EXPECT_TRUE(underArrow.isEmpty()) << qPrintable(underArrow.join(QLatin1Char('\n')));
    EXPECT_TRUE(screenFitProblem(*window).isEmpty()) << qPrintable(screenFitProblem(*window));
}

// The short day names of Arabic and Persian are words wider than a day's column, and showed cut
// over the days.
TEST_F(SmallScreenScheduler, EveryTextReadsWholeInEachDesktopLanguage)
{
    inEachLanguage([&] {
        open();
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        // Deleted inside the callback, so that the next language gets a window built from the
        // start and not one whose texts were already set.
        delete window.data();
    });
}

// A day of more than ten games scrolls in the grid's room, which held twelve rows and 14 of the
// next row's 16 pixels: the grid ends on its last whole row then, and takes its room again for a
// day that does not scroll.
TEST_F(SmallScreenScheduler, ADayThatScrollsEndsOnAWholeRow)
{
    // The indexes run in pairs, 0 and 1, 2 and 3, up to 24 and 25, so the thirteen games use each
    // of the 26 teams once.
    for (int game = 0; game < 13; ++game)
        addGame("07/24/1985", Retro1985Teams[2 * game], Retro1985Teams[2 * game + 1]);
    addGame("07/25/1985", "TEX", "BAL");
    open();
    GridView* grid = window->grdSched;
    showDay(QDate(1985, 7, 24));
    ASSERT_EQ(window->listedGameCount(), 13);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_TRUE(rowsCutAtGridFoot(*window).isEmpty()) << qPrintable(rowsCutAtGridFoot(*window).join('\n'));
    // rowAt() takes a height within the viewport, and the lowest pixel line is the height less
    // one.
    const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
    EXPECT_GE(lastShown, 11); // the header and eleven games, as on a day that does not scroll
    // The top of the last row plus its height must be exactly the viewport's foot: a larger sum
    // would mean a row cut off, a smaller one an empty strip below it.
    EXPECT_EQ(grid->rowViewportPosition(lastShown) + grid->rowHeight(lastShown), grid->viewport()->height());
    const int scrollingHeight = grid->height();

    showDay(QDate(1985, 7, 25));
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    // The shortened height belongs to the scrolling day alone, so the grid must grow again when
    // the bar goes away.
    EXPECT_GT(grid->height(), scrollingHeight);
    // Row 11 is the twelfth row, counting the heading as row 0, and it must fit whole.
    EXPECT_LE(grid->rowViewportPosition(11) + grid->rowHeight(11), grid->viewport()->height());
    EXPECT_TRUE(rowsCutAtGridFoot(*window).isEmpty()) << qPrintable(rowsCutAtGridFoot(*window).join('\n'));
}

TEST_F(SchedulerWindowTest, RemovesTheSelectedUnplayedGames)
{
    // The games are listed in the order they are added: TEX in row 1, NYA in 2, CAL in 3 and SEA
    // in 4. Only TEX is marked as played.
    for (const char* visitor : {"TEX", "NYA", "CAL", "SEA"})
        addGame("04/08/1985", visitor, "BAL", QLatin1String(visitor) == QLatin1String("TEX"));
    open();
    showDay(QDate(1985, 4, 8));
    ASSERT_EQ(window->listedGameCount(), 4);

    press(window->cmdRemoveGames);
    EXPECT_EQ(lastMessage().text, "Please select game(s) to Remove");
    EXPECT_EQ(lastMessage().title, "Remove Scheduled Games");

    // A selection with a played game removes nothing.
    clickRow(2);
    // Clicking row 2 and then row 1 with Shift selects both. NYA alone could be removed, but the
    // played TEX game in row 1 makes the whole selection refused.
    clickRow(1, Qt::ShiftModifier);
    press(window->cmdRemoveGames);
    EXPECT_EQ(lastMessage().text, "Played games cannot be selectively removed. Use Remove All Games");
    EXPECT_EQ(scheduleRows(), 4);

    // Selected from the bottom up.
    clickRow(4);
    // The range is made upwards, from SEA in row 4 to CAL in row 3, so the row clicked last is the
    // upper one. Both must go, whichever end the range started from.
    clickRow(3, Qt::ShiftModifier);
    press(window->cmdRemoveGames);
    EXPECT_EQ(games(), (QStringList{"04/08/1985 TEX@BAL", "04/08/1985 NYA@BAL"}));
    EXPECT_EQ(window->listedGameCount(), 2);

    // Rows without a game are no selection of games.
    clickRow(2);
    clickRow(4, Qt::ShiftModifier);
    // Two games are left, so rows 3 and 4 are blank, and a selection that reaches into them is
    // refused even though row 2 holds NYA. The count taken here proves that a new box came up.
    const size_t shown = boxes().shown.size();
    press(window->cmdRemoveGames);
    EXPECT_EQ(boxes().shown.size(), shown + 1);
    EXPECT_EQ(lastMessage().text, "Please select game(s) to Remove");
    EXPECT_EQ(scheduleRows(), 2);
}

TEST_F(SchedulerWindowTest, RemoveAllOffersTheStatisticsResetOnlyAfterPlayedGames)
{
    addGame("04/08/1985", "TEX", "BAL", true);
    addGame("04/09/1985", "TEX", "BAL");
    links.ResetLeagueStats = [this](Program&) { ++resets; };
    open();
    // The button shows in two cases: on an empty schedule for a tournament, and on one played
    // through for the post season. With one game played and one still to play it is hidden.
    EXPECT_FALSE(window->chkTourneySetup->isVisible());
    boxes().answerNext(MsgAnswer::No);
    press(window->chkRemoveAll);
    EXPECT_EQ(lastMessage().title, "Remove All Scheduled Games");
    EXPECT_EQ(scheduleRows(), 2);

    boxes().answerNext(MsgAnswer::Yes);
    // The second answer is for the reset offer, which follows only because one of the removed
    // games was played. No must leave the reset link uncalled while the games stay removed.
    boxes().answerNext(MsgAnswer::No);
    press(window->chkRemoveAll);
    EXPECT_EQ(scheduleRows(), 0);
    EXPECT_TRUE(lastMessage().text.startsWith("Scheduled games have been removed. Would you also like to reset"));
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(window->chkTourneySetup->isVisible());
    EXPECT_EQ(window->chkTourneySetup->text(), "Setup &Tournament");
    // With no game left to go to, the calendar returns to today.
    EXPECT_EQ(window->Calendar->selectedDate(), QDate::currentDate());
}

// A saved game goes with the row a person removes, by Remove Games, Remove All or an import that
// replaces the schedule: left behind, it would be offered as the game of a row given its number
// later. The saved games of the rows that stay are kept.
TEST_F(SchedulerWindowTest, TheSavedGamesOfRemovedGamesGoWithThem)
{
    program->app.DataPath = folder.path();
    // Writes a saved game where SavedGameFile() places it for this season and GameID, so that the
    // file belongs to that one row, and returns its path for the checks on disk.
    const auto saveGameOf = [this](qint32 gameId, const QString& visitor, const QString& home) {
        const QString path = SavedGameFile(folder.path(), program->season.ActiveSeasonName, gameId, false);
        writeFile(path, clubsSavedGame(teamIdx.at(visitor), visitor, teamIdx.at(home), home, gameId));
        return path;
    };
    const qint32 kept = addGame("04/08/1985", "TEX", "BAL");
    const qint32 removed = addGame("04/08/1985", "NYA", "BAL");
    // This game is on another day than the removed one, so the test also sees that removing from
    // one day leaves the saved games of other days in place.
    const qint32 later = addGame("04/09/1985", "CAL", "BAL");
    const QString keptFile = saveGameOf(kept, "TEX", "BAL");
    const QString removedFile = saveGameOf(removed, "NYA", "BAL");
    const QString laterFile = saveGameOf(later, "CAL", "BAL");
    open();
    showDay(QDate(1985, 4, 8));
    clickRow(2);
    press(window->cmdRemoveGames);
    EXPECT_EQ(games(), (QStringList{"04/08/1985 TEX@BAL", "04/09/1985 CAL@BAL"}));
    EXPECT_FALSE(QFileInfo::exists(removedFile));
    EXPECT_TRUE(QFileInfo::exists(keptFile));
    EXPECT_TRUE(QFileInfo::exists(laterFile));

    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkRemoveAll);
    EXPECT_EQ(scheduleRows(), 0);
    EXPECT_FALSE(QFileInfo::exists(keptFile));
    EXPECT_FALSE(QFileInfo::exists(laterFile));

    // This row goes straight into the table while the calendar stands on another day. The import
    // that replaces the schedule still has to take its saved game along.
    const QString replacedFile = saveGameOf(addGame("04/10/1985", "TEX", "BAL"), "TEX", "BAL");
    dialogs().choices.push_back(retrosheetFile("1985SKED.TXT"));
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    EXPECT_GT(scheduleRows(), 2000);
    EXPECT_FALSE(QFileInfo::exists(replacedFile));
}

// Saved games that cannot go with their rows are named in a warning that fits the screen.
TEST_F(SchedulerWindowTest, SavedGamesThatStayAreNamedByTheFirstFive)
{
    program->app.DataPath = folder.path();
    QString savedGames;
    // The games are alike except for their GameID, which is enough to give each a saved file of
    // its own.
    for (int i = 0; i < 40; ++i) {
        const qint32 game = addGame("04/08/1985", "TEX", "BAL");
        const QString path = SavedGameFile(folder.path(), program->season.ActiveSeasonName, game, false);
        writeFile(path, clubsSavedGame(teamIdx.at("TEX"), "TEX", teamIdx.at("BAL"), "BAL", game));
        savedGames = QFileInfo(path).absolutePath();
    }
    // Removing a file needs write access to the folder that holds it, so making the folder
    // unwritable keeps all forty saved games in place.
    const Unwritable held(savedGames);
    if (!held.made())
        GTEST_SKIP() << "this file system cannot hold a folder unwritable";
    open();
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkRemoveAll);
    // The rows go even though their files cannot. The warning is therefore about files left
    // without a game, which matter once new games are added.
    EXPECT_EQ(scheduleRows(), 0);
    QStringList lines;
    // The warning may not be the last box shown, so it is looked for by its opening words.
    for (const MessageBoxRequest& shown : boxes().shown)
        if (shown.text.startsWith(QLatin1String("The saved games")))
            lines = shown.text.split(QLatin1Char('\n'));
    // Eight lines: the heading, five file names, the count of the rest and the closing advice.
    // Forty files less the five named leave 35, on the seventh line, index 6.
    ASSERT_EQ(lines.size(), 8) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.first(), "The saved games of the removed games could not be removed:");
    EXPECT_EQ(lines[6], "and 35 more");
    EXPECT_EQ(lines.last(), "Remove them before adding or importing games.");
}

// Remove Games over several rows is one change: a row the database refuses part-way keeps every
// chosen row, its saved game and the window's list as they were, and says so.
TEST_F(SchedulerWindowTest, ARowRefusedPartWayRemovesNoneOfTheChosenGames)
{
    program->app.DataPath = folder.path();
    QStringList savedFiles;
    for (const char* visitor : {"TEX", "NYA", "CAL", "SEA"}) {
        const qint32 gameId = addGame("04/08/1985", visitor, "BAL");
        const QString path = SavedGameFile(folder.path(), program->season.ActiveSeasonName, gameId, false);
        writeFile(path, clubsSavedGame(teamIdx.at(visitor), visitor, teamIdx.at("BAL"), "BAL", gameId));
        savedFiles << path;
    }
    const QStringList before = games();
    // The third of the four is refused, after the first two went.
    db().execute(QStringLiteral("CREATE TRIGGER refuseThird BEFORE DELETE ON Schedule WHEN OLD.VisitorTeamIndex = %1 "
                                "BEGIN SELECT RAISE(ABORT, 'the row is held'); END")
                     .arg(teamIdx.at("CAL")));
    open();
    showDay(QDate(1985, 4, 8));
    clickRow(1);
    clickRow(4, Qt::ShiftModifier);
    press(window->cmdRemoveGames);

    // SQLite's ABORT undoes only the statement that failed. With rows deleted one at a time, TEX
    // and NYA come back only if the whole removal is rolled back as one change.
    EXPECT_EQ(games(), before);
    // A deleted file does not come back with a rollback, so the saved games may go only after the
    // removal of the rows is certain.
    for (const QString& path : savedFiles)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(window->listedGameCount(), 4);
    EXPECT_EQ(lastMessage().title, "Remove Scheduled Games");
    EXPECT_TRUE(lastMessage().text.startsWith("The selected games could not be removed; nothing was changed.\n"))
        << lastMessage().text.toStdString();
    EXPECT_TRUE(lastMessage().text.contains("the row is held")) << lastMessage().text.toStdString();

    // With the trigger gone the same selection must succeed, which shows that the refused attempt
    // left no unfinished change in the database.
    db().execute(QStringLiteral("DROP TRIGGER refuseThird"));
    clickRow(1);
    clickRow(4, Qt::ShiftModifier);
    press(window->cmdRemoveGames);
    EXPECT_EQ(scheduleRows(), 0);
    for (const QString& path : savedFiles)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(window->listedGameCount(), 0);
}

TEST_F(SchedulerWindowTest, AllGamesPlayedOffersThePostSeason)
{
    // One played game and no other makes a schedule that is played through, the case in which the
    // post season is offered.
    addGame("04/08/1985", "TEX", "BAL", true);
    QWidget* shownBy = nullptr;
    links.openTourneySetup = [&shownBy](QWidget* editor) { shownBy = editor; };
    open();
    EXPECT_TRUE(window->chkTourneySetup->isVisible());
    EXPECT_EQ(window->chkTourneySetup->text(), "Setup &Post Season");
    // Set here so that the check below can see the button clear it. Cancel uses this flag to
    // choose the window it returns to.
    program->flags.OpenedFromLeagues = true;
    press(window->chkTourneySetup);
    // The link is handed the editor itself, which is hidden but not deleted, so the pointer can
    // still be compared.
    EXPECT_EQ(shownBy, window.data());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(program->flags.OpenedFromLeagues);
}

// A game added to a season played through takes the post season's button away, as the editor
// opened on it would show none, where it stayed and set up a tournament over the season; removed
// again, the button is back, and an imported schedule takes away "Setup Tournament".
TEST_F(SchedulerWindowTest, TheSetUpButtonFollowsTheScheduleAsItChanges)
{
    program->app.DataPath = folder.path();
    addGame("04/08/1985", "TEX", "BAL", true);
    open();
    ASSERT_TRUE(window->chkTourneySetup->isVisible());
    ASSERT_EQ(window->chkTourneySetup->text(), "Setup &Post Season");

    dragTeam("NYA", window->lblVisitors);
    dragTeam("BOS", window->lblHome);
    showDay(QDate(1985, 4, 10));
    window->cmbNbrGames->setCurrentText("1");
    press(window->chkAddGames);
    ASSERT_EQ(scheduleRows(), 2);
    EXPECT_FALSE(window->chkTourneySetup->isVisible());

    // The calendar still stands on 04/10 after the adding, so row 1 is the new NYA@BOS game. It is
    // unplayed and may be removed, which leaves only the played game.
    clickRow(1);
    press(window->cmdRemoveGames);
    ASSERT_EQ(scheduleRows(), 1);
    EXPECT_TRUE(window->chkTourneySetup->isVisible());
    EXPECT_EQ(window->chkTourneySetup->text(), "Setup &Post Season");

    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkRemoveAll);
    ASSERT_EQ(window->chkTourneySetup->text(), "Setup &Tournament");
    dialogs().choices.push_back(retrosheetFile("1985SKED.TXT"));
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkImport);
    ASSERT_GT(scheduleRows(), 2000);
    // The imported games are all still to be played, so neither of the button's two cases holds
    // any longer.
    EXPECT_FALSE(window->chkTourneySetup->isVisible());
}

TEST_F(SchedulerWindowTest, ExportAsksBeforeReplacingAFileAndReportsAFailedWrite)
{
    program->app.DataPath = folder.path();
    addGame("04/08/1985", "TEX", "BAL");
    open();
    const QString path = files.filePath("out.txt");
    dialogs().choices.push_back(path);
    press(window->chkExport);
    EXPECT_EQ(dialogs().asked[0].title, "Specify Export File");
    // The dialog is offered a full path with a file name made from the season's name, and not only
    // a folder.
    EXPECT_EQ(dialogs().asked[0].folder, folder.data08() + "/1985_SchedExport.txt");
    EXPECT_EQ(lastMessage().text, "Schedule has been successfully exported.");
    // The line has twelve quoted fields, of which the first, fourth and seventh hold the date, the
    // visitor and the home team. Those are the places they have in the import lines above, so an
    // export can be read back in.
    EXPECT_EQ(contents(path), "\"19850408\",\"\",\"\",\"TEX\",\"\",\"\",\"BAL\",\"\",\"\",\"\",\"\",\"\"\r\n");

    // The known content shows whether the file was touched: after No it must still read "keep".
    writeFile(path, "keep");
    dialogs().choices.push_back(path);
    boxes().answerNext(MsgAnswer::No);
    press(window->chkExport);
    EXPECT_EQ(lastMessage().text,
        "Do you wish to override the existing file?\nClick Yes to Export Schedule to an existing file, otherwise Click "
        "No.");
    EXPECT_EQ(contents(path), "keep");

    // A folder with the name of a text file exists, so the question about replacing it comes up,
    // and it cannot be opened for writing, so the export fails after the Yes.
    ASSERT_TRUE(QDir(files.path()).mkdir("folder.txt"));
    dialogs().choices.push_back(files.filePath("folder.txt"));
    boxes().answerNext(MsgAnswer::Yes);
    press(window->chkExport);
    EXPECT_EQ(lastMessage().colors, schemeColors(DialogScheme::Warning));
    EXPECT_TRUE(lastMessage().text.startsWith("The schedule could not be written"));
}

TEST_F(SchedulerWindowTest, TheReportWindowShowsTheTallyAndEnablesTheEditorWhenClosed)
{
    addGame("04/08/1985", "TEX", "BAL");
    open();
    press(window->chkReport);
    frmSchedReport* report = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmSchedReport*>(top))
            report = shown;
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->windowTitle(), "Tarquel PC Baseball - Schedule Report");
    EXPECT_FALSE(window->isEnabled());
    const GridModel& grid = report->grdReport->grid();
    // The number of rows depends on the teams and not on the games: with a single game scheduled
    // there are still 26 times 26 and one more, 677.
    EXPECT_EQ(grid.rows(), 26 * 26 + 1);
    EXPECT_EQ(grid.text(2, 0), "Club BAL");
    EXPECT_EQ(grid.text(2, 3), "1");
    EXPECT_EQ(grid.text(3, 1), "TEX");
    EXPECT_EQ(rowsCutAtGridFoot(*report), QStringList());
    QPointer<frmSchedReport> closing(report);
    press(report->cmdOkay);
    // deleteLater() only posts an event, which waits for an event loop that this test does not
    // return to. Sending the posted deletions by hand makes the window go now; report must not be
    // used after this, only closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(SchedulerWindowTest, CancelReturnsToTheWindowThatOpenedTheEditor)
{
    int toLeagues = 0;
    int toGames = 0;
    links.returnToLeagues = [&toLeagues] { ++toLeagues; };
    links.returnToScheduledGames = [&toGames] { ++toGames; };
    program->flags.OpenedFromLeagues = true;
    open();
    press(window->cmdCancel);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(toLeagues, 1);

    program->flags.OpenedFromLeagues = false;
    open();
    // Escape has to act as Cancel does. With the flag off the way back leads to the scheduled
    // games and no longer to the leagues.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(toGames, 1);

    // With neither link set the editor falls back on the main menu, which the rig's menu records
    // as one return.
    links = {};
    open();
    press(window->cmdCancel);
    EXPECT_EQ(menu.returns, 1);
}

TEST(SchedulerFromTheMainMenu, TheLeagueOrganisersScheduleButtonOpensTheEditorAndCancelReturnsThere)
{
    MainWindowRig rig;
    {
        // The inner block lets go of this database handle at its end, so the season is written and
        // closed before the program starts and opens it.
        auto db = Database::open(rig.folder.addSeason("1985", true));
        SeasonBuilder season(*db);
        season.addLeague(1, "American League", "AL");
        for (const QString& team : Retro1985Teams)
            season.addTeam(team, QStringLiteral("Club ") + team);
    }
    ASSERT_TRUE(rig.start());
    rig.window->runCommand(MenuGrid::Leagues, 1);
    frmLeagues* organiser = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmLeagues*>(top); shown && shown->isVisible())
            organiser = shown;
    ASSERT_TRUE(organiser);
    ASSERT_TRUE(organiser->chkSched->isEnabled());
    organiser->chkSched->click();

    frmScheduler* editor = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmScheduler*>(top); shown && shown->isVisible())
            editor = shown;
    ASSERT_TRUE(editor);
    // While the editor is in front, the organiser stays on hand but takes no input, and the main
    // window is hidden.
    EXPECT_FALSE(organiser->isEnabled());
    EXPECT_FALSE(rig.window->isVisible());

    rig.fakes.files->choices.push_back(retrosheetFile("GL1985.TXT"));
    rig.fakes.messages->answerNext(MsgAnswer::Yes);
    editor->chkImportGameLog->click();
    EXPECT_EQ(rig.messages().back().text, "Schedule has been successfully imported.");
    // Read through the program's own season, which proves that an editor opened along this path
    // works on the active database.
    EXPECT_EQ(rig.program->season.SeasonDb->scalar("SELECT COUNT(*) FROM Schedule").toLong(), 2103);

    QPointer<frmScheduler> closing(editor);
    editor->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // Closing the editor must give the organiser its input back, and closing the organiser must do
    // the same for the main window.
    EXPECT_TRUE(organiser->isEnabled());
    EXPECT_TRUE(organiser->isVisible());
    organiser->cmdCancel->click();
    EXPECT_TRUE(rig.window->isEnabled());
}

// Digits typed on the calendar, in the forms of two locales, leave the day picked with the mouse:
// Qt's pop-up for them read most as days of other centuries and added the games there.
TEST_F(SchedulerWindowTest, TypedDatesLeaveThePickedDayAndTheGamesGoThere)
{
    // For each locale the entries mix real dates, days that do not exist, such as 4/31 and 2/29 in
    // 1985, and the order or separator of the other locale.
    const struct {
        const char* locale;
        std::vector<const char*> typed;
    } cases[] = {
        {"en_US", {"03/04/1998", "3/4/1998", "3/4/98", "4/31/1998", "2/29/1985", "04.03.1998"}},
        {"de_DE", {"04.03.1998", "31.04.1998", "29.02.1985", "4.3.98", "3/4/1998"}},
    };
    for (const auto& c : cases) {
        // The default has to change before open(), because widgets take their locale when they are
        // created.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        open();
        EXPECT_EQ(window->Calendar->minimumDate(), QDate(1000, 1, 1));
        EXPECT_EQ(window->Calendar->maximumDate(), QDate(9999, 12, 31));
        dragTeam("NYA", window->lblVisitors);
        dragTeam("BOS", window->lblHome);
        // The calendar's days are drawn by an item view inside it, and that view is what receives
        // the keys when a person types.
        QWidget* days = window->Calendar->findChild<QAbstractItemView*>();
        ASSERT_TRUE(days);
        for (const char* typed : c.typed) {
            SCOPED_TRACE(std::string(c.locale) + " " + typed);
            // Emptied for each entry, so that games() shows only the game added after this typing.
            db().execute("DELETE FROM Schedule");
            // The picked day is a leap day, so a shift by a day, a month or a year would show in
            // the selected date.
            showDay(QDate(1988, 2, 29));
            window->activateWindow();
            days->setFocus();
            QTest::keyClicks(days, QString::fromLatin1(typed));
            // Return confirms what was typed, so the check covers an accepted entry and not only
            // one left unfinished.
            QTest::keyClick(days, Qt::Key_Return);
            EXPECT_EQ(window->Calendar->selectedDate(), QDate(1988, 2, 29));
            press(window->chkAddGames);
            EXPECT_EQ(games(), QStringList{"02/29/1988 NYA@BOS"});
        }
        delete window.data();
    }
    // The default locale belongs to the whole process and would otherwise stay German for the
    // tests that run after this one.
    QLocale::setDefault(QLocale::c());
}

// Qt's calendar draws its weekend days red on the desktop's colours: on a dark desktop the
// heading row's Saturday and Sunday read at 2.5:1 on their grey.
TEST_F(SchedulerWindowTest, TheCalendarsWeekendDaysReadUnderADarkOrHighContrastDesktop)
{
    for (const QPalette& desktop : {darkDesktopPalette(), highContrastDesktopPalette()}) {
        // The palette is in place before the window opens and lasts until the end of this pass;
        // the window is deleted before it goes, so each desktop gets a window of its own.
        const DesktopPalette colours(desktop);
        open();
        // A Wednesday, so the selection's own colours do not cover one of the weekend days that
        // are checked.
        window->Calendar->setSelectedDate(QDate(1985, 4, 10));
        QStringList calendar;
        // faintTexts() looks at the whole window; only entries that begin with the name of Qt's
        // calendar parts count here.
        for (const QString& faint : faintTexts(*window))
            if (faint.startsWith(QLatin1String("qt_calendar")))
                calendar << faint;
        EXPECT_EQ(calendar.join(QLatin1Char('\n')).toStdString(), "");
        delete window.data();
    }
}
