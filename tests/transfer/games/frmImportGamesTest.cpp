// The import window offscreen: its list and the games left out, the refusals, an import of some
// games and then of the rest with the result files and logos, and an archive the season refuses.
#include "ExportFixture.h"

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/windows/frmImportGames.h"

#include "league/organiser/GameArchiveCheck.h"
#include "league/organiser/LeagueOrganiser.h"
#include "platform/forms/CommandButton.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

namespace import_window_tests {
namespace {

// Counts two calls the import window makes on its organiser: the recount of played games after an
// import, and the return when the window is done.
struct RecordingOrganiser : LeagueOrganiser {
    int returns = 0;
    int recounts = 0;
    void BuildTeamAlignments() override { }
    void CheckForPlayedSchedGames() override { ++recounts; }
    void returnToOrganiser() override { ++returns; }
};

// The order in a test matters. The constructor puts two unplayed games and their players in the
// season, unpacked() writes the archive's files to the Temp folder, and only then does open()
// build the window, which reads those files and sorts the games into listed and left out. Changes
// to the files after that would come too late for the list.
class ImportWindowTest : public export_fixture::ExportFixture {
protected:
    ImportWindowTest()
    {
        SeasonBuilder season(db());
        // The ids of these players go into the export lines, so the lines name players the season
        // knows.
        hitter = season.addBatter("BOS", "Hal Hitter");
        catcher = season.addBatter("CAL", "Cal Catcher");
        arms = {season.addPitcher("BOS", "Bo Arm"), season.addPitcher("CAL", "Cal Arm")};
        // Scheduled but not played, which a game must be to be offered for import.
        first = season.addScheduledGame("04/08/1985", bos, cal);
        second = season.addScheduledGame("04/09/1985", bos, cal);
        QDir().mkpath(temp());
    }
    ~ImportWindowTest() override
    {
        // Held as QPointers because deleting one window may take others with it; those entries are
        // null by the time the loop reaches them.
        QList<QPointer<QWidget>> windows;
        for (QWidget* shown : QApplication::topLevelWidgets())
            windows << shown;
        for (const auto& shown : windows)
            delete shown.data();
    }

    QString temp() const { return gameImportFolder(folder.path(), Season); }

    // A record that adds up with the lines unpacked() writes for it. The visitors score 5 and the
    // home score keeps its default, which the list shows as 0.
    ScheduleExportRecord game(qint32 id, const QString& date, int innings = 9)
    {
        ScheduleExportRecord record;
        record.GameID = id;
        record.GameDate = date;
        record.VisitorTeamIndex = bos;
        record.HomeTeamIndex = cal;
        record.VisitorScore = 5;
        record.Innings = std::uint8_t(innings);
        record.VisitorAB = 4;
        record.HomeAB = 3;
        // Three outs an inning for both sides: 27 for 9 innings, 33 for 11.
        record.VisitorIPOuts = record.HomeIPOuts = std::int16_t(3 * innings);
        // Named after the id, so the games' result files do not overwrite one another in the
        // shared folder.
        record.ResultsFile1 = QStringLiteral("Box%1.htm").arg(id);
        return record;
    }

    // The three export files in the season's Temp folder, as the organiser leaves them: each game
    // a batter and a pitcher of each side whose lines add up to its record.
    void unpacked(const std::vector<ScheduleExportRecord>& games, int tourneyGame = 0)
    {
        // The three files are built up in memory and written once at the end, so a second call
        // replaces the earlier contents instead of adding to them.
        QString schedule, batters, pitchers;
        for (const ScheduleExportRecord& g : games) {
            schedule += exportLine(g);
            // One batter carries his side's whole total: Boston's has 4 at bats and 5 runs,
            // California's 3 at bats and 0 runs. The sums therefore equal the schedule record,
            // unless a test changes one of the two.
            for (const auto& [team, player, ab, runs] : {std::tuple{"BOS", hitter, g.VisitorAB, g.VisitorScore},
                     std::tuple{"CAL", catcher, g.HomeAB, g.HomeScore}}) {
                BatterExportRecord line;
                line.GameID = g.GameID;
                line.GameDate = g.GameDate;
                line.TeamID = QLatin1String(team);
                line.PlayerID = player;
                line.AB = ab;
                line.R = runs;
                line.Position = QStringLiteral("CF");
                // The tournament mark goes on the batter and pitcher lines; the schedule line is
                // written without it.
                line.TourneyGame = std::int16_t(tourneyGame);
                batters += exportLine(line);
            }
            // In the same way one pitcher a side takes all the outs of the game.
            for (const auto& [team, player, outs] :
                {std::tuple{"BOS", arms[0], g.VisitorIPOuts}, std::tuple{"CAL", arms[1], g.HomeIPOuts}}) {
                PitcherExportRecord line;
                line.GameID = g.GameID;
                line.GameDate = g.GameDate;
                line.TeamID = QLatin1String(team);
                line.PlayerID = player;
                line.IPOuts = outs;
                line.Position = QStringLiteral("P");
                line.TourneyGame = std::int16_t(tourneyGame);
                pitchers += exportLine(line);
            }
            writeFile(temp() + "/" + g.ResultsFile1, "box score");
        }
        writeFile(temp() + "/ZOLT Schedule Export.txt", schedule.toUtf8());
        writeFile(temp() + "/ZOLT Batter Export.txt", batters.toUtf8());
        writeFile(temp() + "/ZOLT Pitcher Export.txt", pitchers.toUtf8());
        writeFile(temp() + "/Logo.JPG", "logo");
    }

    // Calls the constructor directly and not openOn(), so a test can look at the window even when
    // the archive was refused.
    frmImportGames& open()
    {
        window = new frmImportGames(*program, organiser);
        window->show();
        return *window;
    }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < window->lstGames->count(); ++row)
            texts << window->lstGames->item(row)->text();
        return texts;
    }
    const MessageBoxRequest& lastMessage() const { return folder.fakes.messages->last(); }
    // Asks the database, not the window, so it tells what was really imported.
    bool played(qint32 id) { return db().scalar("SELECT Played FROM Schedule WHERE GameID = ?", {id}).toBool(); }

    RecordingOrganiser organiser;
    QPointer<frmImportGames> window;
    qint32 hitter = 0, catcher = 0, first = 0, second = 0;
    // Index 0 is Boston's pitcher, index 1 California's; unpacked() relies on that order.
    std::array<qint32, 2> arms{};
};

// One bad game must not hold up the others: it is left out with its reason and the sound one is
// still offered.
TEST_F(ImportWindowTest, AGameWhoseLinesDoNotAddUpIsLeftOutAndNamed)
{
    unpacked({game(first, "04/08/1985"), game(second, "04/09/1985")});
    // The schedule file gives the first game a score its batters did not make.
    ScheduleExportRecord swapped = game(first, "04/08/1985");
    // The schedule now says Boston 0, California 5, while the batter lines still say 5 and 0.
    // Boston's mismatch is the one reported: "hold 5 runs, the game 0".
    std::swap(swapped.VisitorScore, swapped.HomeScore);
    // Rewrites the schedule file alone; the batter and pitcher files keep the totals from
    // unpacked().
    writeFile(
        temp() + "/ZOLT Schedule Export.txt", (exportLine(swapped) + exportLine(game(second, "04/09/1985"))).toUtf8());
    open();
    EXPECT_EQ(listed(), QStringList{"04/09/1985 Boston Red Sox 5, California Angels 0"});
    EXPECT_EQ(lastMessage().text,
        QStringLiteral("These games of the archive do not add up and are left out:\nGame %1 of 04/08/1985: the lines "
                       "of BOS hold 5 runs, the game 0.")
            .arg(first));
    // The reason is also kept in the window, where it can be read after the message box is closed.
    EXPECT_TRUE(window->txtLeftOut->toPlainText().contains(
        QStringLiteral("Game %1 of 04/08/1985: the lines of BOS").arg(first)));
    EXPECT_FALSE(played(first));
}

TEST_F(ImportWindowTest, AGameSavedHereInTheMiddleOfPlayIsLeftOutUntilItIsFinishedOrQuit)
{
    unpacked({game(first, "04/08/1985"), game(second, "04/09/1985")});
    // The id in the file name is what ties a saved game to the schedule, so only the first game
    // counts as in the middle of play.
    const QString saved = seasonFolder() + QStringLiteral("/SaveGame%1.txt").arg(first);
    writeFile(saved, "a game in progress");
    open();
    EXPECT_EQ(listed(), QStringList{"04/09/1985 Boston Red Sox 5, California Angels 0"});
    // Why is in the window, not behind a hover: the person has something to do before importing it.
    EXPECT_TRUE(window->lblLeftOut->isVisible());
    EXPECT_TRUE(window->txtLeftOut->isVisible());
    EXPECT_EQ(window->txtLeftOut->toPlainText(),
        QStringLiteral("Game %1 of 04/08/1985: it is saved here in the middle of play; finish it, or quit it without "
                       "saving, to import it")
            .arg(first));
    // The reasons must stand below the list and above the buttons. QRect::bottom() is the last
    // pixel row inside a widget: one at 10 with height 20 ends at 29.
    for (QWidget* below : {static_cast<QWidget*>(window->lblLeftOut), static_cast<QWidget*>(window->txtLeftOut)})
        EXPECT_LE(window->lstGames->geometry().bottom(), below->geometry().top()) << below->objectName().toStdString();
    EXPECT_LE(window->txtLeftOut->geometry().bottom(), window->chkImportGames->geometry().top());
    // Select All reaches the listed games only, so the saved game stays unplayed though the
    // archive holds it.
    window->chkSelectAll->click();
    window->chkImportGames->click();
    EXPECT_FALSE(played(first));
    EXPECT_TRUE(played(second));
    EXPECT_TRUE(QFile::exists(saved)) << "the person's game is kept";
}

// Two imports from one unpacked archive. The files in Temp have to outlive the first one, because
// the second game is still to be read from them, and go when the window closes.
TEST_F(ImportWindowTest, ImportsTheChosenGamesThenTheRestAndCloses)
{
    // Set before the window opens; it is the reason the logo is expected among the results at the
    // end.
    program->screens.IncludeLogosResults = 1;
    // The first two match the schedule, the second with 11 innings for the "(11 inn)" suffix. No
    // game 999 is scheduled, so it must be counted and named as left out.
    unpacked({game(first, "04/08/1985"), game(second, "04/09/1985", 11), game(999, "04/10/1985")});
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarquel PC Baseball - Import Games to Replay 1985 Season"));
    EXPECT_EQ(listed(),
        (QStringList{"04/08/1985 Boston Red Sox 5, California Angels 0",
            "04/09/1985 Boston Red Sox 5, California Angels 0 (11 inn)"}));
    EXPECT_TRUE(window->lblLeftOut->isVisible());
    EXPECT_EQ(window->lblLeftOut->text(),
        "Games left out (not in this season's schedule, already played, or not matching it): 1");
    EXPECT_EQ(window->txtLeftOut->toPlainText(), "Game 999 of 04/10/1985: not in this season's schedule");

    window->chkImportGames->click();
    EXPECT_EQ(lastMessage().text, "There are no games selected for Import");
    EXPECT_EQ(lastMessage().title, "Tarquel Baseball Import Games");
    // The refused click changed nothing in the season.
    EXPECT_FALSE(played(first));

    window->lstGames->item(0)->setSelected(true);
    window->chkImportGames->click();
    EXPECT_EQ(lastMessage().text, "Selected Games Have Been Imported.");
    EXPECT_TRUE(played(first));
    EXPECT_FALSE(played(second));
    EXPECT_TRUE(QFile::exists(resultsFolder() + "/Box" + QString::number(first) + ".htm"));
    EXPECT_EQ(listed().size(), 1);
    // The played games are recounted after a part import too, while the window stays open and the
    // organiser has not been returned to.
    EXPECT_EQ(organiser.recounts, 1);
    EXPECT_EQ(organiser.returns, 0);
    EXPECT_TRUE(QFile::exists(temp() + "/ZOLT Schedule Export.txt")); // kept for the rest

    window->chkSelectAll->click();
    window->chkImportGames->click();
    EXPECT_TRUE(played(second));
    EXPECT_TRUE(QFile::exists(resultsFolder() + "/Logo.JPG"));
    EXPECT_EQ(organiser.returns, 1);
    // Lets the window's deferred deletion happen now, as no event loop runs in the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Hidden files are included, because entryList() would otherwise pass over one left behind.
    EXPECT_TRUE(QDir(temp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The mark on the player lines is enough for the refusal, which comes while the window opens. Its
// title then stays without the season's name and its list empty, leaving Cancel as the way out.
TEST_F(ImportWindowTest, TournamentGamesInASeasonOutsideTournamentModeAreRefused)
{
    unpacked({game(first, "04/08/1985")}, 1);
    open();
    EXPECT_EQ(lastMessage().text,
        "Active Season is not in Tournament Mode - Cannot import tournament games into season that is NOT in "
        "Tournament Mode.");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarquel PC Baseball - Import Games"));
    EXPECT_EQ(window->lstGames->count(), 0);

    // Cancel hands control back once and clears the unpacked files, the same tidying as after a
    // complete import.
    window->cmdCancel->click();
    EXPECT_EQ(organiser.returns, 1);
    EXPECT_FALSE(played(first));
    EXPECT_TRUE(QDir(temp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// An archive whose files cannot be read is not valid, as one that lacks a file: the person is told
// why and stays in the organiser, with no window left on an empty list.
TEST_F(ImportWindowTest, AnArchiveWhoseFilesCannotBeReadIsToldAndOpensNoWindow)
{
    unpacked({game(first, "04/08/1985"), game(second, "04/09/1985")});
    // Cuts the schedule file in the middle of its first line. A line of 101 bytes loses 50 and
    // keeps 51, so its last fields are missing; the second game is not in the file at all.
    QByteArray cut = exportLine(game(first, "04/08/1985")).toUtf8();
    cut.chop(cut.size() / 2);
    writeFile(temp() + "/ZOLT Schedule Export.txt", cut);
    // A null result tells the caller that no window was left open.
    EXPECT_EQ(frmImportGames::openOn(*program, organiser), nullptr);
    EXPECT_TRUE(lastMessage().text.startsWith("Import file is not valid.\n")) << lastMessage().text.toStdString();
    // Text must follow the fixed opening, so the person learns the reason and not just that the
    // file is refused.
    EXPECT_GT(lastMessage().text.size(), QStringLiteral("Import file is not valid.\n").size());
    EXPECT_EQ(lastMessage().title, "Tarquel PC Baseball Import Games");
    // A window given up during opening may still await its deferred deletion; it is sent first so
    // that the loop below finds only what really remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* shown : QApplication::topLevelWidgets())
        EXPECT_NE(shown->objectName(), "frmImportGames");
    EXPECT_TRUE(QDir(temp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(played(first));

    // The refusal emptied the folder, so the files are written again. The same call now gives a
    // window, which shows that the null above came from the damaged file.
    unpacked({game(first, "04/08/1985")});
    QPointer<frmImportGames> sound = frmImportGames::openOn(*program, organiser);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->lstGames->count(), 1);
    delete sound.data();
}

// A missing result file does not stop the import. The game is played, the person is told, and the
// name is cleared so that the season does not point to a file it lacks.
TEST_F(ImportWindowTest, AResultFileTheArchiveLacksIsToldAndNotNamed)
{
    unpacked({game(first, "04/08/1985")});
    // Removed after unpacked() wrote it, so the schedule line still names it.
    QFile::remove(temp() + QStringLiteral("/Box%1.htm").arg(first));
    open();
    window->chkSelectAll->click();
    window->chkImportGames->click();
    EXPECT_EQ(lastMessage().text,
        QStringLiteral("Selected Games Have Been Imported.\n\nThe result file Box%1.htm of game 04/08/1985 Boston Red "
                       "Sox 5, California Angels 0 is not in the archive; the game does not name it.")
            .arg(first));
    EXPECT_TRUE(played(first));
    EXPECT_EQ(db().scalar("SELECT ResultsFile1 FROM Schedule WHERE GameID = ?", {first}).toText(), QString());
}

using SmallScreenImportWindow = ImportWindowTest;

// However many games are left out, and however long why, the count, the list of why and the
// buttons read whole below the games the person can pick.
TEST_F(SmallScreenImportWindow, TheGamesLeftOutReadWholeBelowTheList)
{
    // Adds more scheduled games to those of the constructor, for the left-out games that need a
    // schedule entry.
    SeasonBuilder season(db());
    std::vector<ScheduleExportRecord> games{game(first, "04/08/1985"), game(second, "04/09/1985")};
    // Odd steps make scheduled games with a saved game, even steps make ids the season lacks, so
    // the list mixes a long reason with a short one. The ids from 5000 up must stay clear of those
    // the schedule hands out.
    for (int at = 0; at < 200; ++at) {
        // Days run from 01 to 28 and start over: step 0 gives 05/01, step 27 gives 05/28, step 28
        // gives 05/01 again.
        const QString date = QStringLiteral("05/%1/1985").arg(at % 28 + 1, 2, 10, QLatin1Char('0'));
        const qint32 id = at % 2 ? season.addScheduledGame(date, bos, cal) : 5000 + at;
        if (at % 2)
            writeFile(seasonFolder() + QStringLiteral("/SaveGame%1.txt").arg(id), "a game in progress");
        games.push_back(game(id, date));
    }
    for (const int leftOut : {1, 6, 200}) {
        SCOPED_TRACE(leftOut);
        // The two importable games come first, so each pass takes them and the next 1, 6 or 200:
        // 3, 8 or 202 games in all, the last being the whole vector.
        unpacked({games.begin(), games.begin() + 2 + leftOut});
        open();
        ASSERT_EQ(window->lstGames->count(), 2);
        // One line a game, with no newline after the last: 200 reasons hold 199 newlines.
        ASSERT_EQ(window->txtLeftOut->toPlainText().count(u'\n') + 1, leftOut);
        const QStringList unreadable = unreadableTexts(*window);
        EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
        // An empty string means that the window fits the screen.
        EXPECT_EQ(screenFitProblem(*window), QString());
        for (QWidget* below : {static_cast<QWidget*>(window->lblLeftOut), static_cast<QWidget*>(window->txtLeftOut)})
            EXPECT_LE(window->lstGames->geometry().bottom(), below->geometry().top());
        EXPECT_LE(window->lblLeftOut->geometry().bottom(), window->txtLeftOut->geometry().top());
        EXPECT_LE(window->txtLeftOut->geometry().bottom(), window->chkSelectAll->geometry().top());
        // Each pass needs a window built on its own files, so this one goes before the next is
        // opened. Should an ASSERT end the test earlier, the fixture's destructor deletes it.
        delete window.data();
    }
}

} // namespace
} // namespace import_window_tests
