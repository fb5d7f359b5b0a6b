// The scheduled lineups window: the team's coming games and its lineups, scheduling a lineup for
// a game and removing it, another team, and lineups imported from a game log.
#include "ManagerWindowRig.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "settings/schedule/windows/frmScheduleLineup.h"
#include "support/DatabaseDump.h"
#include "support/SeasonBuilder.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTest>

namespace {

// Drives the scheduled lineups window as a user would and checks what it shows, what it asks and
// what it stores. The fixture puts two coming games and a played one into the season before any
// window is opened, so the window finds them when it loads. Answers to message boxes and chosen
// files are queued before the click that needs them, because the click runs through to its end
// before it returns. The import tests write their own one-team game log, with one unknown player
// in each lineup so that it stays incomplete.
class ScheduleLineupWindowTest : public ManagerWindowTest {
protected:
    // The away game is a day earlier than the home game, so they appear in grid rows 1 and 2. The
    // played game has the earliest date and would push both down a row if it were listed.
    ScheduleLineupWindowTest()
    {
        SeasonBuilder builder(db());
        awayGame = builder.addScheduledGame("05/10/1985", home.teamIdx, visitors.teamIdx);
        homeGame = builder.addScheduledGame("05/11/1985", visitors.teamIdx, home.teamIdx);
        builder.addScheduledGame("05/09/1985", visitors.teamIdx, home.teamIdx, {{"Played", true}});
    }
    // The QPointer turns null if the window has already been destroyed, and deleting null does
    // nothing.
    ~ScheduleLineupWindowTest() override { delete window.data(); }
    frmScheduleLineup& open()
    {
        window = new frmScheduleLineup(*program, [this] { ++returns; });
        window->show();
        return *window;
    }
    // Rows count the heading as row 0, so the first game is row 1. An item view receives its mouse
    // events on the viewport, and visualRect gives coordinates in that viewport.
    void clickRow(GridView* grid, int row)
    {
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 3)).center());
    }
    // Reads through the window pointer, so open() must have been called.
    QString cell(int row, int col) const { return window->grdSchedLineup->grid().text(row, col); }
    // The home team's game of 05/11 in a game log, and of each day after it up to `games`; the batter
    // "Nobody" is not on the roster. Its path; empty when it could not be written.
    QString writeGameLog(int games = 1) const
    {
        const QString path = QDir(program->app.DataPath).filePath("GL1985.TXT");
        QFile log(path);
        if (!log.open(QIODevice::WriteOnly))
            return QString();
        // Only the first date, 05/11, has a game in the season; each later line names a day on
        // which the team does not play.
        for (int game = 0; game < games; ++game)
            log.write(gameLogLine(QDate(1985, 5, 11).addDays(game)));
        return path;
    }
    // Builds one line of 161 quoted fields, of which only those the import of the home team needs
    // are filled. The date is written as 19850511, the field at index 104 is the home starter, and
    // the batting order begins at index 133.
    QByteArray gameLogLine(QDate date) const
    {
        QStringList items(161, QString());
        items[0] = date.toString("yyyyMMdd");
        items[3] = "VIS";
        items[6] = "HOM";
        items[104] = "HOM Starter 3";
        const char* const order[] = {"CF", "SS", "1B", "RF", "LF", "3B", "2B", "C"};
        const int positions[] = {8, 6, 3, 9, 7, 5, 4, 2};
        // Each batter takes three fields, with the name at 133 + 3k and the position number one
        // further on. For the ninth batter, k = 8, that is 157 for "Nobody" and 158 for position
        // 1, the pitcher, so the import log later reports "Nobody,P".
        for (int k = 0; k < 9; ++k) {
            items[133 + 3 * k] = k < 8 ? "HOM " + QLatin1String(order[k]) : QStringLiteral("Nobody");
            items[134 + 3 * k] = QString::number(k < 8 ? positions[k] : 1);
        }
        // The separator carries the inner quotes and the two ends are added here, so empty fields
        // are quoted as well.
        return ('"' + items.join("\",\"") + "\"\r\n").toLatin1();
    }

    QPointer<frmScheduleLineup> window;
    qint32 awayGame = 0, homeGame = 0;
    int returns = 0;
};

} // namespace

TEST_F(ScheduleLineupWindowTest, TheGamesAndTheFirstLineupShow)
{
    frmScheduleLineup& w = open();
    EXPECT_EQ(w.windowTitle(), "Tarquel PC Baseball - Schedule Lineups:  Home Club  (Season: Replay)");
    const GridModel& games = w.grdSchedLineup->grid();
    // Three rows are the heading and the two unplayed games.
    ASSERT_EQ(games.rows(), 3) << "the played game is not listed";
    EXPECT_EQ(cell(0, 2), "Game Date");
    // The "@" marks a game in which the team shown is the visitor.
    EXPECT_EQ(cell(1, 3), "@ Visiting Club");
    EXPECT_EQ(cell(2, 3), "Visiting Club");
    // A game without a lineup shows a single blank, not an empty text.
    EXPECT_EQ(cell(1, 4), " ");
    EXPECT_EQ(w.cmbTeamLineups->currentText(), "1) Lineup 1");
    EXPECT_EQ(w.txtLineupName->text(), "Lineup 1");
    EXPECT_EQ(w.grdLineups->grid().text(1, 2), "HOM CF");
    EXPECT_EQ(w.grdLineups->grid().text(9, 3), "P ");
    EXPECT_TRUE(w.optvsRight->isChecked());
    EXPECT_FALSE(w.optvsLeft->isEnabled());
    EXPECT_EQ(w.cmbTeams->currentText(), "Home Club (HOM)");
    EXPECT_TRUE(w.chkImport->isEnabled());
    // A lineup with neither hand keeps the hand shown.
    w.cmbTeamLineups->setCurrentIndex(4);
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the user.
    // The test emits it so that the window reacts.
    emit w.cmbTeamLineups->activated(4);
    EXPECT_TRUE(w.optvsRight->isChecked());
    EXPECT_TRUE(w.txtLineupName->text().isEmpty());
}

// The dates read as in every other list of the program's games, whatever the desktop's language:
// the short form of the desktop read "10.05.85" under German and "5/10/85" under American English.
TEST_F(ScheduleLineupWindowTest, TheGamesDatesReadAsTheScheduleWritesThem)
{
    constexpr const char* languages[] = {"C", "en_US", "de_DE", "ar_SA", "ja_JP"};
    inEachLanguage(
        [&] {
            // The window of the language before is deleted first, because open() overwrites the
            // pointer. A new window is needed so that its texts are made under the current
            // language.
            delete window.data();
            open();
            EXPECT_EQ(cell(1, 2), "05/10/1985");
            EXPECT_EQ(cell(2, 2), "05/11/1985");
            const QStringList unreadable = unreadableTexts(*window);
            EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        },
        languages);
}

TEST_F(ScheduleLineupWindowTest, ALineupIsScheduledForAGameAndRemovedWithDel)
{
    frmScheduleLineup& w = open();
    // No game has been clicked yet, so the press ends in a message.
    w.chkScheduleLineup->click();
    EXPECT_EQ(messages().last().text, "Please select a game to schedule the lineup.");
    EXPECT_EQ(messages().last().title, "Team Management - Schedule a Lineup");

    clickRow(w.grdSchedLineup, 2);
    EXPECT_EQ(w.chosenGameID(), homeGame);
    w.chkScheduleLineup->click();
    EXPECT_EQ(cell(2, 4), "Lineup 1");
    EXPECT_EQ(
        db().scalar("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?", {homeGame}).toLong(), home.lineupIds[0]);
    // The choice is cleared after scheduling, so a second press cannot schedule for the same game
    // by accident; 0 means no game chosen.
    EXPECT_EQ(w.chosenGameID(), 0) << "a game is chosen again for the next one";

    // An unnamed lineup is refused.
    w.cmbTeamLineups->setCurrentIndex(4);
    emit w.cmbTeamLineups->activated(4);
    // A game is chosen here so that the refusal can only be about the missing name and not about a
    // missing game.
    clickRow(w.grdSchedLineup, 1);
    w.chkScheduleLineup->click();
    EXPECT_EQ(messages().last().text, "Please select a lineup that has a saved name.");

    clickRow(w.grdSchedLineup, 2);
    // The key goes to the grid and acts on the row clicked just before; that click is needed
    // because scheduling cleared the earlier choice.
    QTest::keyClick(w.grdSchedLineup, Qt::Key_Delete);
    EXPECT_EQ(cell(2, 4), " ");
    EXPECT_EQ(db().scalar("SELECT HomeLineupNbr FROM Schedule WHERE GameID = ?", {homeGame}).toLong(), 0);
    // Both halves of the link are gone: the game's number and the lineup's GameID.
    EXPECT_EQ(db().scalar("SELECT GameID FROM Lineups WHERE LineupID = ?", {home.lineupIds[0]}).toLong(), 0);

    w.chkCancel->click();
    EXPECT_EQ(returns, 1);
}

TEST_F(ScheduleLineupWindowTest, AnotherTeamShowsItsGamesAndCancelReturnsToTheFirst)
{
    frmScheduleLineup& w = open();
    // A game is chosen before the team is changed, so that the check for 0 below shows the change
    // dropping it.
    clickRow(w.grdSchedLineup, 1);
    const int visitorsItem = w.cmbTeams->findData(visitors.teamIdx);
    w.cmbTeams->setCurrentIndex(visitorsItem);
    emit w.cmbTeams->activated(visitorsItem);
    EXPECT_EQ(w.windowTitle(), "Tarquel PC Baseball - Schedule Lineups:  Visiting Club  (Season: Replay)");
    EXPECT_EQ(w.chosenGameID(), 0);
    // The same game seen from the other side: the visiting club hosts it, so its opponent is shown
    // without "@".
    EXPECT_EQ(cell(1, 3), "Home Club");
    EXPECT_EQ(w.grdLineups->grid().text(1, 2), "VIS CF");
    w.chkCancel->click();
    EXPECT_EQ(program->roster.CurrentTeamID, "HOM");
    // The window changes the program's current team while another is shown, so Cancel has to
    // restore the id and the index together.
    EXPECT_EQ(program->roster.CurrentTeamIdx, home.teamIdx);
}

TEST_F(ScheduleLineupWindowTest, AGameLogsLineupsAreImportedAndTheLogPointedTo)
{
    const QString path = writeGameLog();
    ASSERT_FALSE(path.isEmpty());

    frmScheduleLineup& w = open();
    // The answer is queued first because the question is asked and answered inside the click.
    messages().answerNext(MsgAnswer::No);
    w.chkImport->click();
    EXPECT_EQ(messages().last().title, "Import Scheduled Lineups");
    EXPECT_TRUE(folder.fakes.files->asked.empty()) << "No ends the import";

    messages().answerNext(MsgAnswer::Yes);
    folder.fakes.files->choices.push_back(path);
    w.chkImport->click();
    EXPECT_EQ(folder.fakes.files->asked.back().title, "Select Import File");
    EXPECT_EQ(folder.fakes.files->asked.back().filter, "RetroSheet Import File (*.txt)|*.txt");
    const QString logPath = QDir(program->app.DataPath).filePath("DATA08/Replay/HOM_ImportLineupLog.txt");
    EXPECT_EQ(messages().last().text,
        "Lineups have been imported but some lineups are not completed or scheduled. See Import log file "
            + QDir::toNativeSeparators(logPath) + ".");
    QFile written(logPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The whole file is compared, line ending included, so this also shows that nothing else was
    // logged for the one game.
    EXPECT_EQ(written.readAll(), "05/11/1985, Retro Game Log Player Not Found in Season, Nobody,P\r\n");
    // The imported lineup takes the fifth place and has the game's date as its name.
    EXPECT_EQ(w.cmbTeamLineups->itemText(4), "5) 05/11/1985");
    EXPECT_EQ(cell(2, 4), " ") << "incomplete: not scheduled";
    EXPECT_FALSE(w.lblProgress->isVisible());
}

// A log that cannot be written is told in the box, by its first five lines and how many more.
TEST_F(ScheduleLineupWindowTest, ALongLogThatCannotBeWrittenIsToldByItsFirstLines)
{
    // Forty games give 40 lines for the unknown player and 39 for the dates without a game, 79 in
    // all.
    const QString path = writeGameLog(40);
    ASSERT_FALSE(path.isEmpty());
    const QString logPath = QDir(program->app.DataPath).filePath("DATA08/Replay/HOM_ImportLineupLog.txt");
    // A folder with the log's own name makes opening the log for writing fail, while the rest of
    // the import can go ahead.
    ASSERT_TRUE(QDir().mkpath(logPath)) << "a folder in the log's place";

    frmScheduleLineup& w = open();
    messages().answerNext(MsgAnswer::Yes);
    folder.fakes.files->choices.push_back(path);
    w.chkImport->click();
    const QStringList lines = messages().last().text.split(QLatin1Char('\n'));
    // Seven lines are the message, five lines of the log and the closing count.
    ASSERT_EQ(lines.size(), 7) << messages().last().text.toStdString();
    EXPECT_EQ(lines[0],
        "Lineups have been imported but some lineups are not completed or scheduled. The import log "
        "could not be written:");
    EXPECT_EQ(lines[1], "05/11/1985, Retro Game Log Player Not Found in Season, Nobody,P");
    // Of the 79 lines five are shown, which leaves 74.
    EXPECT_EQ(lines[6], "and 74 more") << "a line for each game, another for each date the season lacks";
}

// The import cannot be stopped, and the window takes the presses made while it works only when it
// is over: a Cancel pressed then is not taken, so the window stays on the lineups imported with
// its message, the team screen waits, and Cancel is taken again afterwards.
TEST_F(ScheduleLineupWindowTest, ACancelPressedWhileTheImportWorksIsNotTaken)
{
    const QString path = writeGameLog();
    ASSERT_FALSE(path.isEmpty());
    frmScheduleLineup& w = open();
    // Read before the import so that the later comparison proves the list has changed.
    const QString lineupBefore = w.cmbTeamLineups->itemText(4);
    // Nothing lets the window's events run between Import's press and the end of its work: these
    // wait in the queue as a person's press during the import does.
    const QPointF centre = QRectF(w.chkCancel->rect()).center();
    // Posted events wait in the queue, whereas QTest::mouseClick would deliver them at once and
    // close the window before the import began. Qt takes ownership of the posted events, so they
    // are not deleted here. The release reports no button as still held down.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(w.chkCancel,
            new QMouseEvent(type, centre, w.chkCancel->mapToGlobal(centre), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    messages().answerNext(MsgAnswer::Yes);
    folder.fakes.files->choices.push_back(path);
    w.chkImport->click();

    // The pointer is checked before w is used again, since the reference would dangle if the
    // window had been deleted.
    ASSERT_TRUE(window) << "the window was closed partway";
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(returns, 0) << "the team screen waits";
    EXPECT_TRUE(messages().last().text.startsWith("Lineups have been imported but some lineups are not completed"))
        << qPrintable(messages().last().text);
    EXPECT_NE(lineupBefore, "5) 05/11/1985");
    EXPECT_EQ(w.cmbTeamLineups->itemText(4), "5) 05/11/1985");
    // Controls that stayed disabled after the import would leave the user unable to go on.
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.chkCancel, w.chkImport, w.cmbTeams, w.cmbTeamLineups, w.grdSchedLineup, w.grdLineups, w.txtLineupName})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

    // This press is delivered directly, after the import, and now closes the window.
    QTest::mouseClick(w.chkCancel, Qt::LeftButton);
    EXPECT_EQ(returns, 1);
}

TEST_F(ScheduleLineupWindowTest, AGameLogSavedAsUtf16IsRefusedByNameAndImportsNothing)
{
    const QString path = writeGameLog();
    ASSERT_FALSE(path.isEmpty());
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadWrite));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The text is decoded as Latin-1 because the log was written that way, then encoded again with
    // a byte order mark in front.
    const QByteArray wide = utf16.encode(QString::fromLatin1(log.readAll()));
    // The old bytes are removed before the new ones are written, so that the file holds nothing
    // but UTF-16.
    log.resize(0);
    log.write(wide);
    // Closing writes out what is still buffered, so the window reads the complete file.
    log.close();
    const QString before = dumpDatabase(db());

    frmScheduleLineup& w = open();
    messages().answerNext(MsgAnswer::Yes);
    folder.fakes.files->choices.push_back(path);
    w.chkImport->click();
    EXPECT_EQ(messages().last().text,
        "GL1985.TXT is saved as UTF-16 text. Save it as plain text (ANSI or UTF-8) and import it again.");
    EXPECT_EQ(dumpDatabase(db()), before);
}

// A schedule that cannot be read leaves the window without games; an import then would replace
// the team's saved lineups by unscheduled ones. It stops before it asks anything.
TEST_F(ScheduleLineupWindowTest, NoImportReplacesTheLineupsWhenTheGamesCannotBeRead)
{
    const QString path = writeGameLog();
    ASSERT_FALSE(path.isEmpty());
    // Without its date column the schedule cannot be read as a list of games, while the Lineups
    // table stays intact and can still be compared.
    db().execute("ALTER TABLE Schedule DROP COLUMN GameDate");
    // Joins each lineup's name and GameID into one text, so a replaced lineup or a lost link shows
    // as a difference.
    const auto lineupRows
        = [this] { return db().scalar("SELECT group_concat(LineupName || ':' || GameID, ';') FROM Lineups").toText(); };
    const QString before = lineupRows();
    frmScheduleLineup& w = open();
    ASSERT_TRUE(messages().last().text.contains("frmScheduleLineup,LoadTeamGames,"));
    // Opening the window has already reported the failure once, so the messages are counted from
    // here.
    const std::size_t shown = messages().shown.size();

    // The answer and the file are supplied although neither should be used: an import that did go
    // ahead would run through and change the lineups compared below.
    messages().answerNext(MsgAnswer::Yes);
    folder.fakes.files->choices.push_back(path);
    w.chkImport->click();

    // Exactly one new message means that the failure was reported and the question before an
    // import was not asked.
    EXPECT_EQ(messages().shown.size(), shown + 1) << "the games that cannot be read are told again";
    EXPECT_TRUE(messages().last().text.contains("frmScheduleLineup,LoadTeamGames,"));
    EXPECT_TRUE(folder.fakes.files->asked.empty());
    EXPECT_EQ(lineupRows(), before);
}
