// The game-over window on the offscreen platform: its starting choices, finishing a played game in
// each format, a refused posting that keeps the window open, and a game on the game screen that
// ends in this window.
#include "game/setup/SetupFixture.h"
#include "support/ChartRecipes.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/setup/GameScreenLoad.h"
#include "game/setup/GameSetup.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameOver.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/ui/GridModel.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace game_over_window_tests {
namespace {

// Hands the window the test's files, which outlive it.
class SharedFiles : public GameFiles {
public:
    // The window takes its files as a unique_ptr and destroys them with itself. Passing this thin
    // forwarder instead lets a test still read the store after the window has gone.
    explicit SharedFiles(MemoryGameFiles& files)
        : files_(files)
    {
    }
    bool write(const QString& path, const QByteArray& bytes) override { return files_.write(path, bytes); }
    std::optional<QByteArray> read(const QString& path) override { return files_.read(path); }
    bool exists(const QString& path) override { return files_.exists(path); }
    FileRemoval remove(const QString& path) override { return files_.remove(path); }

private:
    // Held by reference and not owned: the fixture's store has to live longer than the window that
    // holds this object.
    MemoryGameFiles& files_;
};

// Delivers the deletions that deleteLater() has queued, for all objects, without running an event
// loop. Until then a closed window still exists, and a QPointer to it is not yet null.
void settleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One seeded scheduled game between the fixture teams, played to its end and not yet finished.
class GameOverWindow : public SetupFixture {
protected:
    // The order matters: charts, rest rows and team records go into the database first, then the
    // game is scheduled, and lineups and screen data are built from those. A failed ASSERT in here
    // makes GoogleTest skip the test body, so no test runs on a half-played game.
    void SetUp() override
    {
        SetupFixture::SetUp();
        giveLeagueAverageCharts(db(), visitors.teamId);
        giveLeagueAverageCharts(db(), home.teamId);
        LoadPitcherRestRows(db(), program->rules);
        RebuildTeamVsTeam(db());
        program->season.ActiveSeasonName = QStringLiteral("Replay");
        program->roster.TeamList = readAllTeams(db(), 0);
        program->mainMenu = &menu;
        gameId = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
        pregame().CurrentGameID = gameId;

        // This seed serves the lineups alone. The engine gets its own generator below, seeded from
        // 7 and the game's ID, so both parts come out the same on each run.
        SeededGameRandom random(7);
        ASSERT_TRUE(SetupUnattendedLineups(*program, random, [] {}).ready);
        ASSERT_FALSE(LoadGameScreenData(*program, false).refusal);
        // The finishing test compares the game's roles with this same value once the window has
        // closed.
        game().SavedRoles = ManagerRoles::all(false);
        GameSeams seams = FakeGameSeams::make(fakes);
        // Replaces the random source that came with the fakes. It has to happen before the seams
        // are moved into the engine on the next line.
        seams.random = std::make_unique<SeededGameRandom>(gameSeed(7, gameId));
        GameEngine engine(*program, std::move(seams));
        registerPlayResolution(engine);
        // Quick play is on just around start(), which therefore returns with the whole game
        // played, as the assertion after it checks. The engine is a local and ends with SetUp; the
        // tests work on the game state it leaves in the program.
        game().Modes.QuickPlayActive = true;
        engine.start();
        game().Modes.QuickPlayActive = false;
        ASSERT_TRUE(game().GameIsOver);
    }

    // A test that closed its window leaves a null pointer here, and deleting null does nothing.
    // The queued deletions are delivered as well, so that no widget reaches the next test.
    void TearDown() override
    {
        delete window.data();
        settleDeletes();
    }

    // Opens the window with a leaveGame link that counts its calls and without a score sheet link,
    // which is why the score sheet button stays disabled in these tests. The date is given so that
    // it does not depend on the day of the run.
    void open()
    {
        GameOverLinks links;
        links.leaveGame = [this] { ++left; };
        window = new frmGameOver(*program, std::make_unique<SharedFiles>(files), std::move(links), QDate(2024, 6, 1));
        window->show();
    }

    // Ticks exactly the given boxes and chooses the format.
    void choose(bool scoreSheet, bool boxScore, bool stats, QRadioButton* format)
    {
        // The boxes are set directly, but the format is clicked, so that the button's click
        // handling runs as it would for a user. With a null format the window keeps the one it
        // opened with.
        window->chkScoreSheet->setChecked(scoreSheet);
        window->chkBoxScore->setChecked(boxScore);
        window->chkStats->setChecked(stats);
        if (format)
            format->click();
    }

    // Clicks Finished and then lets a window that closed itself be deleted. Afterwards a null
    // `window` means the game was finished, and a non-null one means the window stayed open.
    void finish()
    {
        window->chkFinished->click();
        settleDeletes();
    }

    // Asks the database and not the game in memory, so it sees what was really posted. A value
    // other than 0 counts as played.
    bool schedulePlayed()
    {
        return db().openRecordset("SELECT Played FROM Schedule WHERE GameID = ?", {gameId})["Played"].toInteger() != 0;
    }

    QStringList writtenNames() const
    {
        QStringList names;
        for (const auto& [path, bytes] : files.files)
            names << path.section(QLatin1Char('/'), -1);
        return names;
    }

    // The season name here has to match the ActiveSeasonName given in SetUp, or the tests would
    // plant and look for the saved game in another place than the window does.
    QString savedGamePath() { return SavedGameFile(program->app.DataPath, QStringLiteral("Replay"), gameId, false); }

    // Serves the engine in SetUp. The messages of the window itself are read from `folder.fakes`.
    FakeGameSeams fakes;
    MemoryGameFiles files;
    RecordingMainMenu menu;
    // Turns null by itself when the window is deleted, which is how the tests tell that it closed.
    QPointer<frmGameOver> window;
    std::int32_t gameId = 0;
    // Calls of leaveGame, added up over all windows a test opens.
    int left = 0;
};

// Mixes -1 and 0 over the settings, so that a box wired to the wrong setting shows up. The
// settings have to be in place before open(), as the window takes its starting choices from them.
TEST_F(GameOverWindow, OpensWithTheLineScoreAndTheChoicesOfTheSettings)
{
    program->settings.SaveScoreSheet = -1;
    program->settings.SaveBoxScore = 0;
    program->settings.SaveStats = -1;
    program->settings.UseReportColors = -1;
    program->settings.ResultsFormat = QStringLiteral("X");
    program->screens.CondensedBoxScore = -1;
    program->screens.IncludeLogosResults = 0;
    open();

    EXPECT_EQ(window->windowTitle(), "Tarquel Baseball - Game Over");
    EXPECT_TRUE(closeMenuRemoved(window));
    EXPECT_EQ(window->lblProgress->text(), "");
    const GridModel& board = window->grdScoreBoard->grid();
    // One column for the name, one for each inning, and four more. A game of nine innings has 9 +
    // 5 = 14 columns, with the innings in 1 to 9 and the runs in column 10, which is Inning + 1.
    EXPECT_EQ(board.cols(), game().Inning + 5);
    EXPECT_EQ(board.text(1, 0), game().Visitor.Team.shortName);
    EXPECT_EQ(board.text(2, game().Inning + 1), QString::number(game().Home.Runs));

    EXPECT_TRUE(window->chkScoreSheet->isChecked());
    EXPECT_FALSE(window->chkBoxScore->isChecked());
    EXPECT_TRUE(window->chkStats->isChecked());
    EXPECT_TRUE(window->chkStats->isVisible());
    EXPECT_TRUE(window->chkUseGameSettingsReportColors->isChecked());
    EXPECT_TRUE(window->chkCondensedBoxScore->isChecked());
    EXPECT_FALSE(window->chkIncludeTeamLogo->isChecked());
    EXPECT_TRUE(window->optExcel->isChecked());
    // The tick and the enabled state are separate: the box keeps the tick from the settings while
    // the Excel format disables it.
    EXPECT_FALSE(window->chkCondensedBoxScore->isEnabled()) << "no condensed workbook";
    EXPECT_TRUE(window->chkFinished->isEnabled());
    EXPECT_FALSE(window->chkScoreSheet2->isEnabled()) << "no score sheet window plugged in";
}

// Save Stats is on in the settings, so the window has to override it. Pass 0 is an exhibition, and
// pass 1 is a guest with the exhibition flag off again, so that each condition is tested alone.
TEST_F(GameOverWindow, SaveStatsIsHiddenForAnExhibitionAndForTheInternetGuest)
{
    program->settings.SaveStats = -1;
    for (int guest = 0; guest < 2; ++guest) {
        pregame().ExhibitionGame = guest == 0;
        program->app.InternetGuest = guest == 1;
        open();
        EXPECT_FALSE(window->chkStats->isVisible()) << guest;
        EXPECT_FALSE(window->chkStats->isChecked()) << guest;
        // The next open() overwrites the pointer, so this window has to be deleted first. After
        // the last pass TearDown finds null.
        delete window.data();
    }
}

// Follows the choices from none to Excel to text, reading chosenOptions() after each click, and
// then checks which of them are written back to the program.
TEST_F(GameOverWindow, FormatAndLookChoicesFollowTheClicks)
{
    // A letter that matches none of the three formats: no button is chosen, and the options report
    // an empty format instead of passing the unknown letter on.
    program->settings.ResultsFormat = QStringLiteral("?");
    program->screens.CondensedBoxScore = 0;
    program->screens.IncludeLogosResults = 0;
    open();
    EXPECT_FALSE(window->optExcel->isChecked() || window->optHTML->isChecked() || window->optText->isChecked());
    EXPECT_EQ(window->chosenOptions().Format, "");

    window->optExcel->click();
    EXPECT_FALSE(window->chkCondensedBoxScore->isEnabled());
    EXPECT_EQ(window->chosenOptions().Format, "X");
    window->optText->click();
    EXPECT_TRUE(window->chkCondensedBoxScore->isEnabled());
    EXPECT_EQ(window->chosenOptions().Format, "T");

    // Condensed and logos are kept for the next game; the format is not.
    window->chkCondensedBoxScore->click();
    window->chkIncludeTeamLogo->click();
    EXPECT_EQ(program->screens.CondensedBoxScore, -1);
    // The logo choice is stored as 1, while the condensed choice above is stored as -1. Code that
    // reads these two has to test for nonzero and not for one common value.
    EXPECT_EQ(program->screens.IncludeLogosResults, 1);
    EXPECT_EQ(program->settings.ResultsFormat, "?");
}

// Runs one finished window for each row. HTML and text give a file for each ticked box, but Excel
// gives a single workbook whether one box is ticked or both, so the last two Excel rows expect the
// same name.
TEST_F(GameOverWindow, FinishedWritesTheChosenFilesInEachFormat)
{
    const struct {
        const char* format;
        bool scoreSheet;
        bool boxScore;
        // Has to be in alphabetical order, since the names found are sorted before they are
        // compared.
        QStringList names;
    } cases[] = {
        {"H", true, true, {"BoxScoreVIS@HOM1.htm", "ScoreSheetVIS@HOM1.htm"}},
        {"T", true, false, {"ScoreSheetVIS@HOM1.txt"}},
        {"T", false, true, {"BoxScoreVIS@HOM1.txt"}},
        {"X", false, true, {"GameResultsVIS@HOM1.xlsx"}},
        {"X", true, true, {"GameResultsVIS@HOM1.xlsx"}},
        {"H", false, false, {}},
    };
    for (const auto& c : cases) {
        files.files.clear();
        // Finishing clears this flag, as the end of the loop checks, so the one played game has to
        // be marked as over again for each row.
        game().GameIsOver = true;
        open();
        QRadioButton* format = c.format == QLatin1String("X") ? window->optExcel
            : c.format == QLatin1String("H")                  ? window->optHTML
                                                              : window->optText;
        choose(c.scoreSheet, c.boxScore, false, format);
        window->chkUseGameSettingsReportColors->setChecked(true);
        finish();
        EXPECT_FALSE(window) << c.format << " closes";
        QStringList names = writtenNames();
        names.sort();
        EXPECT_EQ(names, c.names) << c.format << c.scoreSheet << c.boxScore;
        EXPECT_EQ(program->gameOver.Options.Format, c.format);
        EXPECT_TRUE(program->gameOver.Options.UseReportColors);
        EXPECT_FALSE(game().GameIsOver);
    }
    // The stats box is unticked in each row, so six finished windows have left the schedule
    // untouched. That is also why one game can be finished again and again here.
    EXPECT_FALSE(schedulePlayed()) << "Save Stats was never ticked";
    EXPECT_EQ(left, int(std::size(cases)));
}

// The full path of a resumed game. The saved file is planted under the path the program would use,
// and the count of two names below holds only if that file is gone and both HTML files are there.
TEST_F(GameOverWindow, FinishedPostsTheGameDeletesTheSavedGameAndLeaves)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    open();
    choose(true, true, true, window->optHTML);
    finish();

    EXPECT_FALSE(window);
    EXPECT_TRUE(schedulePlayed());
    EXPECT_FALSE(files.exists(savedGamePath()));
    EXPECT_EQ(writtenNames().size(), 2);
    EXPECT_EQ(game().Roles, ManagerRoles::all(false));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(folder.fakes.messages->shown.empty());
}

// A result file that fails does not undo the posting: the schedule is marked, the other file is
// written, one message names the failed file and the game is left.
TEST_F(GameOverWindow, AFileThatCannotBeWrittenIsNamedAndTheGameStillEnds)
{
    files.unwritable << program->app.DataPath + QStringLiteral("/DATA08/Replay/Game Results/BoxScoreVIS@HOM1.txt");
    open();
    choose(true, true, true, window->optText);
    finish();

    EXPECT_FALSE(window);
    EXPECT_TRUE(schedulePlayed());
    EXPECT_EQ(writtenNames(), QStringList{"ScoreSheetVIS@HOM1.txt"});
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(folder.fakes.messages->shown[0].text.contains("BoxScoreVIS@HOM1.txt"))
        << folder.fakes.messages->shown[0].text.toStdString();
    EXPECT_EQ(left, 1);
}

// Neither file can be written: one box names both and says that the game itself is posted.
TEST_F(GameOverWindow, FilesThatCannotBeWrittenAreAllNamedInOneBoxThatSaysTheGameIsPosted)
{
    // The store is keyed with forward slashes, while the message shows the path with the
    // platform's separators. That is why the check below converts this folder before it searches
    // the text.
    const QString results = program->app.DataPath + QStringLiteral("/DATA08/Replay/Game Results/");
    files.unwritable << results + "ScoreSheetVIS@HOM1.htm" << results + "BoxScoreVIS@HOM1.htm";
    open();
    choose(true, true, true, window->optHTML);
    finish();

    EXPECT_FALSE(window);
    EXPECT_TRUE(schedulePlayed());
    EXPECT_TRUE(writtenNames().isEmpty()) << writtenNames().join(' ').toStdString();
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    const QString told = folder.fakes.messages->shown[0].text;
    EXPECT_TRUE(told.startsWith("2 result files of the game could not be written:\n")) << told.toStdString();
    for (const char* file : {"ScoreSheetVIS@HOM1.htm: ", "BoxScoreVIS@HOM1.htm: "})
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(results) + file)) << told.toStdString();
    EXPECT_TRUE(told.contains("The game itself is posted, and nothing of it is lost")) << told.toStdString();
    EXPECT_EQ(left, 1);
}

// Marking the game as played beforehand makes the posting fail. The test then checks that nothing
// else has happened: no result file, no deleted save, no leaving, and the game still over.
TEST_F(GameOverWindow, ARefusedPostingKeepsTheWindowOpenAndTheSavedGame)
{
    pregame().ResumingSavedGame = true;
    files.files[savedGamePath()] = "saved";
    db().execute("UPDATE Schedule SET Played = 1 WHERE GameID = ?", {gameId});
    open();
    choose(true, true, true, window->optText);
    finish();

    // An ASSERT, because the lines below go through the pointer.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->chkFinished->isEnabled());
    EXPECT_EQ(window->lblProgress->text(), "");
    ASSERT_EQ(folder.fakes.messages->shown.size(), 1u);
    EXPECT_EQ(folder.fakes.messages->shown[0].text, "The stats of this game have already been saved.");
    EXPECT_EQ(folder.fakes.messages->shown[0].title, "Save Game Stats");
    EXPECT_TRUE(files.exists(savedGamePath()));
    // The one file is the saved game planted above.
    EXPECT_EQ(files.files.size(), 1u) << "no result file written";
    EXPECT_TRUE(game().GameIsOver);
    EXPECT_EQ(left, 0);

    // Once the season allows it, Finished posts the game.
    db().execute("UPDATE Schedule SET Played = 0 WHERE GameID = ?", {gameId});
    // The same window is used again with its ticks unchanged, which shows that a refusal leaves it
    // in a state from which the game can be finished.
    finish();
    EXPECT_FALSE(window);
    EXPECT_TRUE(schedulePlayed());
    EXPECT_FALSE(files.exists(savedGamePath()));
    EXPECT_EQ(left, 1);
}

// Builds the window itself, since open() gives no viewScoreSheet link. The link here just notes
// its opener and never enables it again, so the disabled state can be read after the click.
TEST_F(GameOverWindow, ViewScoreSheetDisablesTheWindowWhileItsWindowIsOpen)
{
    GameOverLinks links;
    QWidget* opened = nullptr;
    links.viewScoreSheet = [&](QWidget& opener) { opened = &opener; };
    window = new frmGameOver(*program, std::make_unique<SharedFiles>(files), std::move(links));
    window->show();
    ASSERT_TRUE(window->chkScoreSheet2->isEnabled());
    // Set beforehand so that the check at the end proves the click clears it.
    program->flags.ReportFromGame = true;
    window->chkScoreSheet2->click();
    EXPECT_EQ(opened, window.data());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(program->flags.ReportFromGame);
}

// A game the computer plays against itself on the game screen, watched by a spectator.
TEST(GameOverFromTheScreen, TheEndOfAGameOpensTheWindowAndFinishedLeavesTheGame)
{
    // Uses FixtureGame and not the fixture above, because here the game has to be played on a real
    // game screen and reach the window through the gameOver link.
    FixtureGame fixture;
    Program& program = fixture.program();
    RecordingMainMenu menu;
    program.mainMenu = &menu;
    program.settings.ComputerMgrAutoClick = -1;
    program.settings.PromptSpectatorMode = -1;
    // With all three saves off, the window opens with nothing ticked, and Finished at the end has
    // no stats to post and no file to write.
    program.settings.SaveStats = 0;
    program.settings.SaveScoreSheet = 0;
    program.settings.SaveBoxScore = 0;
    FakeGameSeams fakes;
    GameSeams seams = FakeGameSeams::make(fakes);
    seams.random = std::make_unique<SeededGameRandom>(9);
    // Queued before the fakes' seams go to the screen, so that the answer is ready when the game
    // asks.
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    GameScreenLinks links;
    links.gameOver = [&program](frmGame& screen) { openGameOverWindow(program, screen); };
    QPointer<frmGame> screen = fixture.open(ManagerRoles::all(true), std::move(seams), std::move(links));
    ASSERT_TRUE(screen);

    // The link does not hand the window back, so it is looked for by type among the top-level
    // widgets. Null means it has not opened yet, which is what the wait below polls for.
    const auto gameOverWindow = [] {
        frmGameOver* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* over = qobject_cast<frmGameOver*>(widget))
                found = over;
        return found;
    };
    // The watched game goes on from the window, a plate appearance at a time, to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gameOverWindow() || program.game.GameOverPending; }, 60000));
    // A walk-off waits for a press of Game Over.
    if (!gameOverWindow() && screen->cmdPlay->text() == GameOverCaption)
        screen->cmdPlay->click();
    frmGameOver* window = gameOverWindow();
    ASSERT_NE(window, nullptr) << "the game ended in the game-over window";
    // The raw pointer would dangle once Finished has deleted the window. This one turns null and
    // can still be tested.
    QPointer<frmGameOver> shown(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(window->grdScoreBoard->grid().text(2, program.game.Inning + 1), QString::number(program.game.Home.Runs));

    // The score sheet of the finished game, over a disabled game-over window.
    ASSERT_TRUE(window->chkScoreSheet2->isEnabled());
    window->chkScoreSheet2->click();
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(screen->scoreSheetWindow());
    EXPECT_TRUE(screen->scoreSheetWindow()->isVisible());
    screen->scoreSheetWindow()->hide();
    // The sheet was hidden directly and not through its own Close button, so the test enables the
    // window again itself. Finished would take no click otherwise.
    window->setEnabled(true);

    // Finishing takes down both windows: the game-over window and the hidden game screen behind it
    // are deleted, and the main menu is told of the return.
    window->chkFinished->click();
    settleDeletes();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(screen);
    EXPECT_GE(menu.returns, 1);
    EXPECT_FALSE(program.game.GameIsOver);
}

} // namespace
} // namespace game_over_window_tests
