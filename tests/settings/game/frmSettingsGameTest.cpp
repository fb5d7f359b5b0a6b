// The game-play settings window, offscreen and driven through its controls: what it shows, its
// click rules, the port check, the leave prompt, the colour samples and the defaults, the
// internet lock, and a game that follows what it saved.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"
#include "support/SecondScreenOpener.h"
#include "support/TestDataFolder.h"

#include "app/GameSettingsLoader.h"
#include "game/windows/frmGame.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"
#include "settings/game/windows/frmSettingsGame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Drives the settings window as a user would and checks what follows from it. A test prepares the
// row with storeAndLoad, calls open, works the controls, and then looks at the recorded message
// boxes, the stored row, the program's settings and the menu's counters. Message boxes and the
// colour dialog are replaced by prepared answers, which must be queued before the click that asks
// for them.
struct GameSettingsWindowTest : ::testing::Test {
    TestDataFolder folder;
    std::unique_ptr<Program> program = folder.makeProgram();
    RecordingMainMenu menu;
    // Turns null by itself when the window is deleted, so closed() and the destructor can use it
    // whether the window is open, hidden or gone.
    QPointer<frmSettingsGame> window;
    std::deque<std::optional<qint32>> colours; // what the colour dialog answers

    GameSettingsWindowTest()
    {
        program->mainMenu = &menu;
        LoadGameSettings(*program);
    }
    // The destructor body runs before the members are destroyed, so a window left open by a failed
    // test goes while the program and the colour queue it refers to still exist.
    ~GameSettingsWindowTest() override { delete window.data(); }

    void open()
    {
        // The queue is read at the moment a colour button is clicked, so answers may be added
        // after opening. An empty queue answers like a cancelled dialog.
        window = new frmSettingsGame(*program, nullptr, [this](qint32) {
            std::optional<qint32> answer = colours.empty() ? std::nullopt : colours.front();
            if (!colours.empty())
                colours.pop_front();
            return answer;
        });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    // QAbstractButton::click does nothing on a disabled button, so a test that clicks a locked
    // control proves nothing about the save behind it.
    void click(QAbstractButton* button) { button->click(); }
    // A window that closed is deleted once the events run.
    bool closed() const { return !window || !window->isVisible(); }
    Value stored(const char* field)
    {
        return program->CommonDb->scalar(QStringLiteral("SELECT %1 FROM GameSettings").arg(QLatin1String(field)));
    }
    // Call this before open(): the window is filled from the program's settings, which are
    // refreshed here after the row is changed.
    void storeAndLoad(const QString& assignments)
    {
        program->CommonDb->execute(QStringLiteral("UPDATE GameSettings SET ") + assignments);
        LoadGameSettings(*program);
    }
};

// Run on a screen of 1920 x 1080 with one of 1024 x 768 to its right (settings_windows_on_two_screens).
struct TwoScreensGameSettings : GameSettingsWindowTest { };

} // namespace

TEST_F(GameSettingsWindowTest, OpeningAndLeavingAtOnceAsksNothingAndReturnsToTheMenu)
{
    open();
    // Filling the controls fires their change signals too, and that must not count as an edit, or
    // leaving at once would bring up the save prompt.
    EXPECT_FALSE(window->settingsChanged());
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Tarquel PC Baseball - Game Play Settings");
    click(window->cmdCancel);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_TRUE(closed());
    EXPECT_EQ(menu.returns, 1);
    // The menu's grids are rebuilt after a save, as a later test sees, and not after a plain
    // leave.
    EXPECT_EQ(menu.gridsBuilt, 0);
}

TEST_F(GameSettingsWindowTest, InconsistentStoredPairsSettleAsTheClickRulesSay)
{
    // All three pairs break a rule: both sound boxes are on, and two followers are on without
    // their leading box.
    storeAndLoad(QStringLiteral("GameSounds = 1, UserGamePlaySounds = 1, GameAnimation = 0, BaseRunnerAnimation = 1, "
                                "PlayByPlayResults = 0, PlayByPlayAndZOLTResults = 1"));
    open();
    // With both sounds stored, the user's own sounds win. For the other two pairs the leading box
    // is switched on and the follower is kept.
    EXPECT_FALSE(window->chkGamePlaySounds->isChecked());
    EXPECT_TRUE(window->chkUserGameSounds->isChecked());
    EXPECT_TRUE(window->chkGameAninmation->isChecked());
    EXPECT_TRUE(window->chkBaseRunnerAnimation->isChecked());
    EXPECT_TRUE(window->chkPlayByPlay->isChecked());
    EXPECT_TRUE(window->chkPlayByPlayAndZOLT->isChecked());
    // Settling the pairs while opening is not an edit, so the corrected state alone does not
    // enable a save.
    EXPECT_FALSE(window->settingsChanged());

    // Unchecking the leading box takes its follower with it; checking either sound box clears the other.
    click(window->chkGameAninmation);
    EXPECT_FALSE(window->chkBaseRunnerAnimation->isChecked());
    click(window->chkPlayByPlay);
    EXPECT_FALSE(window->chkPlayByPlayAndZOLT->isChecked());
    click(window->chkGamePlaySounds);
    EXPECT_FALSE(window->chkUserGameSounds->isChecked());
    // The second click unchecks the box, leaving both sound boxes off, which is allowed.
    click(window->chkGamePlaySounds);
    EXPECT_FALSE(window->chkUserGameSounds->isChecked()) << "unchecking one leaves the other";
    EXPECT_TRUE(window->cmdSave->isEnabled());
    click(window->chkUserGameSounds);
    click(window->cmdSave);
    // The last click before the save checked the user's sounds, so the row now holds a consistent
    // pair in place of the two flags it started with.
    EXPECT_EQ(stored("GameSounds").toFlag(), 0);
    EXPECT_EQ(stored("UserGamePlaySounds").toFlag(), -1);
    EXPECT_EQ(menu.gridsBuilt, 1);
}

TEST_F(GameSettingsWindowTest, TheResultsFormatDecidesWhetherTheCondensedBoxScoreCanBeChosen)
{
    storeAndLoad(QStringLiteral("ResultsFormat = 'X'"));
    open();
    EXPECT_TRUE(window->optExcel->isChecked());
    EXPECT_FALSE(window->chkCondensedBoxScore->isEnabled());
    // The format has to change first, since the condensed box cannot be clicked while it is
    // disabled.
    click(window->optHTML);
    EXPECT_TRUE(window->chkCondensedBoxScore->isEnabled());
    click(window->chkCondensedBoxScore);
    click(window->cmdSave);
    EXPECT_EQ(stored("ResultsFormat").toText(), "H");
    EXPECT_EQ(program->screens.CondensedBoxScore, -1);
}

TEST_F(GameSettingsWindowTest, APortThatIsNoNumberIsRefusedOnSaveAndOnYes)
{
    open();
    window->txtInternetPort->setText(QStringLiteral("12ab"));
    // One window goes through both routes to a save: the Save button, then Yes in the prompt on
    // leaving. The second pass works because the first refusal left the window open with its text
    // unchanged.
    for (bool throughPrompt : {false, true}) {
        // Clearing the record lets each pass count its own boxes: one refusal for Save, but the
        // prompt and then the refusal for Yes.
        boxes().shown.clear();
        if (throughPrompt) {
            boxes().answerNext(MsgAnswer::Yes);
            click(window->cmdCancel);
            ASSERT_EQ(boxes().shown.size(), 2u);
            EXPECT_EQ(boxes().shown[0].title, "Game Play Settings");
            EXPECT_EQ(boxes().shown[0].buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(boxes().shown[0].colors, schemeColors(DialogScheme::SaveChanges));
        } else {
            click(window->cmdSave);
            ASSERT_EQ(boxes().shown.size(), 1u);
        }
        const MessageBoxRequest& refusal = boxes().last();
        EXPECT_EQ(refusal.text, "Internet Local Port must be numeric");
        EXPECT_EQ(refusal.title, "Game Play Settings");
        EXPECT_EQ(refusal.colors, schemeColors(DialogScheme::Warning));
        ASSERT_FALSE(closed()) << "the window stays open";
        // The refused text is left selected, so typing replaces it.
        EXPECT_EQ(window->txtInternetPort->selectedText(), "12ab");
    }
    // Two refusals have left the old port in the row and the menu has not been returned to.
    EXPECT_EQ(stored("InternetLocalPort").toLong(), 51001);
    EXPECT_EQ(menu.returns, 0);

    // 70000 is a number, so it passes the first check and is stopped by the range.
    window->txtInternetPort->setText(QStringLiteral("70000"));
    click(window->cmdSave);
    EXPECT_EQ(boxes().last().text, "Internet Local Port must be between 1024 and 65534");
    window->txtInternetPort->setText(QStringLiteral("2001"));
    click(window->cmdSave);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("InternetLocalPort").toLong(), 2001);
}

TEST_F(GameSettingsWindowTest, AnAddressEchoPageThatIsNoWebAddressIsRefusedAndAnEmptyOneIsKept)
{
    open();
    window->txtAddressEchoUrl->setText(QStringLiteral("file:///etc/passwd"));
    click(window->cmdSave);
    EXPECT_EQ(boxes().last().text, "Address Echo Page must be empty or an http:// or https:// address");
    ASSERT_FALSE(closed());
    EXPECT_EQ(stored("AddressEchoUrl").toText(), "");
    // The surrounding spaces are dropped before storing, both in the row and in the program's
    // settings.
    window->txtAddressEchoUrl->setText(QStringLiteral(" https://echo.example/ip "));
    click(window->cmdSave);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored("AddressEchoUrl").toText(), "https://echo.example/ip");
    EXPECT_EQ(program->settings.AddressEchoUrl, "https://echo.example/ip");
}

TEST_F(GameSettingsWindowTest, ColourDefaultsAreForgottenOnNoAndStoredAsNoColourOnSave)
{
    storeAndLoad(QStringLiteral("ScoreBoardBackColor = 255, ScoreBoardForeColor = 65280, ReportsFontSize = 12"));
    open();
    // The stored number has red in its lowest byte, so 255 becomes QColor(255, 0, 0).
    EXPECT_EQ(window->colorSamples[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The defaults go into the controls alone; the row and the program's settings keep their
    // values until a save.
    click(window->chkDefaults);
    EXPECT_EQ(window->cmbReportsFontSize->currentText(), "8");
    boxes().answerNext(MsgAnswer::Cancel);
    click(window->cmdCancel);
    ASSERT_FALSE(closed()) << "Cancel stays";
    // No closes the window and discards the defaults, where Cancel above kept both the window and
    // the edits.
    boxes().answerNext(MsgAnswer::No);
    click(window->cmdCancel);
    EXPECT_TRUE(closed());
    EXPECT_EQ(program->settings.ScoreBoardBackColor, 255);
    EXPECT_EQ(stored("ReportsFontSize").toLong(), 12);

    open();
    click(window->chkDefaults);
    // Answers are taken in click order: the first button gets the cancelled dialog, the second
    // gets 4210752, which is 64 in each of red, green and blue.
    colours = {std::nullopt, 4210752}; // a cancelled dialog, then a grey
    click(window->foreColorButtons[1]);
    // It is the defaults that enable Save here, as the cancelled dialog adds no change.
    EXPECT_TRUE(window->cmdSave->isEnabled());
    click(window->backColorButtons[3]);
    click(window->cmdSave);
    EXPECT_EQ(stored("ScoreBoardBackColor").toLong(), 0);
    EXPECT_EQ(stored("ScoreBoardForeColor").toLong(), 0);
    EXPECT_EQ(stored("PlayByPlayForeColor").toLong(), 0) << "the cancelled dialog changed nothing";
    EXPECT_EQ(stored("MainGridsBackColor").toLong(), 4210752);
    // Only the background was picked, yet the text colour is stored too, as the built-in 16711680.
    // A pair that differs from the built-in one in either half is written whole.
    EXPECT_EQ(stored("MainGridsForeColor").toLong(), 16711680);
    EXPECT_EQ(stored("ScoreBoardFontSize").toLong(), 9);
    EXPECT_EQ(stored("PlayByPlayFontSize").toLong(), 9);
    EXPECT_EQ(stored("ReportsFontSize").toLong(), 8);
}

TEST_F(GameSettingsWindowTest, TheMenuPictureIsChosenFromThePictureFolderAndStoredOnSave)
{
    for (const char* name : {"Wrigley.jpg", "Fenway.BMP", "notes.txt"}) {
        // Empty files are enough, because the list goes by the file name. The upper-case ending
        // shows that case is ignored, and the text file must be left out.
        QFile file(folder.path() + QStringLiteral("/Ballpark Images/") + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
    }
    storeAndLoad(QStringLiteral("MainMenuImage = 'Missing.jpg'"));
    open();
    EXPECT_EQ(window->FileList->count(), 2) << "the pictures, nothing else";
    ASSERT_GT(window->FileList->count(), 0) << "the data folder's pictures";
    // The stored name matches no file in the folder, so no item is selected on opening.
    EXPECT_EQ(window->FileList->currentItem(), nullptr);
    QListWidgetItem* item = window->FileList->item(0);
    // The name is copied now because the item belongs to the list and goes with the window once
    // the save closes it.
    const QString chosen = item->text();
    emit window->FileList->itemDoubleClicked(item);
    EXPECT_TRUE(window->settingsChanged());
    click(window->cmdSave);
    EXPECT_EQ(stored("MainMenuImage").toText(), chosen);
    EXPECT_EQ(program->settings.MainMenuImage, chosen);
}

// Without its picture folder the window still opens, and says where it looked for the pictures.
TEST_F(GameSettingsWindowTest, APictureFolderGoneIsToldOnceAndTheWindowOpensWithAnEmptyList)
{
    ASSERT_TRUE(QDir(folder.path() + QStringLiteral("/Ballpark Images")).removeRecursively());
    open();
    EXPECT_EQ(window->FileList->count(), 0);
    // The missing folder is reported during opening; the same count after leaving shows it is not
    // reported again.
    ASSERT_EQ(boxes().shown.size(), 1u);
    EXPECT_EQ(boxes().last().text,
        "The folder \"" + QDir::toNativeSeparators(program->app.DataPath + "/Ballpark Images")
            + "\" is not there, so there is no picture to choose.");
    EXPECT_EQ(boxes().last().title, "Game Play Settings");
    EXPECT_EQ(boxes().last().colors, schemeColors(DialogScheme::Warning));
    click(window->cmdCancel);
    EXPECT_TRUE(closed());
    EXPECT_EQ(boxes().shown.size(), 1u);
}

TEST_F(GameSettingsWindowTest, DuringAnInternetGameTheDiceAndRolesCannotChange)
{
    // Being the guest locks the controls; the save tests use the host flag for the same rule.
    program->app.InternetGuest = true;
    open();
    EXPECT_FALSE(window->chkManualDiceRolls->isEnabled());
    // The six pairs of buttons run visitors first, then home, and within a team lineups,
    // substitutions and game play. Index 2 is therefore the visitors' game play and index 5 the
    // home team's.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(window->roleComputer[size_t(i)]->isEnabled());
        EXPECT_FALSE(window->roleHuman[size_t(i)]->isEnabled());
    }
    EXPECT_EQ(window->roleComputer[0]->objectName(), "optRdCompLineups");
    EXPECT_EQ(window->roleHuman[5]->objectName(), "optHomeHumanGame");
    // Unlike click(), setChecked works on a disabled button, so the save itself is put to the
    // test: it must leave the roles out during internet play even if a control has changed.
    window->roleComputer[5]->setChecked(true); // as if it could be clicked
    click(window->cmdSave);
    EXPECT_EQ(stored("CompHomeMgrGame").toFlag(), 0);
    EXPECT_EQ(program->settings.CompHomeMgrGame, 0);
}

namespace {

// Plays a real game screen over fake seams to see that it obeys saved settings. openGame wires the
// screen's links to this fixture, so animations are counted, the end of the game is noted and the
// settings window can be opened from the screen. The fakes stay reachable afterwards, which is how
// the pauses the game asked for are read back.
struct GameFollowsSettings : ::testing::Test {
    FixtureGame fixture;
    FakeGameSeams fakes;
    RecordingMainMenu menu;
    QPointer<frmGame> screen;
    int animations = 0;
    bool over = false;

    Program& program() { return fixture.program(); }

    void openGame()
    {
        // The window refuses to save with a port outside 1024 to 65534, so a usable one is put in
        // before it can be opened from the game.
        program().settings.InternetLocalPort = 51001;
        GameScreenLinks links;
        // The links capture this fixture, so the screen must not go on playing after the fixture
        // is gone.
        links.animate = [this](frmGame&, const AnimationRequest&) { ++animations; };
        links.gameOver = [this](frmGame&) { over = true; };
        links.gameSettings
            = [this](frmGame& shown) -> QWidget* { return frmSettingsGame::openFromGame(program(), shown); };
        GameSeams seams = FakeGameSeams::make(fakes);
        // A fixed seed gives the same plays in every run.
        seams.random = std::make_unique<SeededGameRandom>(28);
        // True hands all six roles to the computer, so the game can advance on the Play button
        // alone.
        screen = fixture.open(ManagerRoles::all(true), std::move(seams), std::move(links));
        ASSERT_TRUE(screen);
        // A hundred prepared refusals keep any prompt during play from waiting for a person.
        fakes.prompter->answers.assign(100, PromptAnswer::No);
    }
    frmSettingsGame* settingsWindow()
    {
        // The game screen opens the window itself and gives the test no pointer, so it is looked
        // up among the top-level widgets. Hidden ones are skipped because a closed window may
        // still be waiting to be deleted.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmSettingsGame*>(top); found && found->isVisible())
                return found;
        return nullptr;
    }
    int resultPauses(double seconds) const
    {
        int count = 0;
        // Comparing doubles with == works here because a whole number of seconds such as 3 is held
        // exactly. Pauses of another kind are not counted even if they last as long.
        for (const auto& [asked, kind] : fakes.pacer->asked)
            count += asked == seconds && kind == PauseKind::Result ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(GameFollowsSettings, AGameAfterASavePlaysWithoutAnimationAndPausesForTheResultDelay)
{
    program().mainMenu = &menu;
    program().settings.InternetLocalPort = 51001;
    // Animation starts switched on, so that its absence later is the result of the save.
    program().settings.GameAnimation = -1;
    program().settings.ChartMode = -1;
    auto* window = new frmSettingsGame(program());
    window->show();
    window->chkGameAninmation->setChecked(false);
    window->chkHideChart->setChecked(false);
    // The list begins at 0, so index 3 is a delay of 3, as the check after the save confirms.
    window->cmbResultDelay->setCurrentIndex(3);
    window->cmdSave->click();
    ASSERT_EQ(program().settings.PlayResultDelay, 3);

    openGame();
    // The limit of 20 presses stops a game that never ends, and the screen is tested because it
    // could close during a press.
    for (int presses = 0; presses < 20 && !over && screen; ++presses)
        screen->cmdPlay->click();
    ASSERT_TRUE(screen);
    EXPECT_EQ(animations, 0);
    // How many results come up depends on the plays, so the test asks for at least one pause of
    // the saved length and not for a fixed number.
    EXPECT_GT(resultPauses(3), 0);
    EXPECT_TRUE(screen->grdActiveChart->isVisible());
    screen->close();
}

TEST_F(GameFollowsSettings, TheGameScreenOpensTheWindowAndTakesItsSettingsAndRolesForThisGameOnly)
{
    openGame();
    ASSERT_TRUE(screen->chkSettings->isEnabled());
    screen->chkSettings->click();
    frmSettingsGame* window = settingsWindow();
    ASSERT_TRUE(window);
    // The game screen is locked while the settings are open, so play cannot go on under a form
    // that is about to change it.
    EXPECT_FALSE(screen->isEnabled());
    EXPECT_TRUE(window->roleComputer[0]->isChecked()) << "the game's roles, not the standing ones";
    // Taken before the save for comparison afterwards. The settings hold flags as -1 or 0, hence
    // the tests against 0.
    const ManagerRoles standing = {{program().settings.CompRoadMgrLineups != 0, program().settings.CompRoadMgrSubs != 0,
                                       program().settings.CompRoadMgrGame != 0},
        {program().settings.CompHomeMgrLineups != 0, program().settings.CompHomeMgrSubs != 0,
            program().settings.CompHomeMgrGame != 0}};
    window->chkHideChart->setChecked(true);
    window->roleHuman[2]->setChecked(true); // visitors' game play to a person
    window->cmdSave->click();

    EXPECT_FALSE(settingsWindow());
    EXPECT_TRUE(screen->isEnabled());
    // False means a person makes the decisions. The visitors' role changes in the running game
    // while the home team's stays with the computer.
    EXPECT_FALSE(program().game.Roles.Visitor.Game);
    EXPECT_TRUE(program().game.Roles.Home.Game);
    const ManagerRoles standingAfter
        = {{program().settings.CompRoadMgrLineups != 0, program().settings.CompRoadMgrSubs != 0,
               program().settings.CompRoadMgrGame != 0},
            {program().settings.CompHomeMgrLineups != 0, program().settings.CompHomeMgrSubs != 0,
                program().settings.CompHomeMgrGame != 0}};
    EXPECT_EQ(standingAfter, standing);
    EXPECT_EQ(program().settings.HideChartDuringGame, -1);
    // The screen that was already open picks up the new setting at once, without being opened
    // again.
    EXPECT_TRUE(screen->imgBaseball1->isVisible()) << "the chart hidden behind the spinning balls";

    // Leaving without saving hands the screen back as it was.
    screen->chkSettings->click();
    // The first window has closed, so the new one must be looked up again.
    window = settingsWindow();
    ASSERT_TRUE(window);
    window->cmdCancel->click();
    EXPECT_TRUE(screen->isEnabled());
    screen->close();
}

TEST_F(TwoScreensGameSettings, TheRoleButtonsTakeTheFontOfTheScreenTheWindowOpensOn)
{
    // The opener is held until the end of the test, because the settings window is expected to
    // follow it to the second screen.
    const auto opener = openerOnSecondScreen();
    if (!opener)
        GTEST_SKIP() << "needs a second screen";
    // The size decides the expected font: 8 points on a screen of 1024 x 768, otherwise 9.
    const bool small = opener->screen()->size() == QSize(1024, 768);
    open();
    EXPECT_EQ(window->screen(), opener->screen());
    EXPECT_EQ(window->findChild<QRadioButton*>("optRdCompLineups")->font().pointSizeF(), small ? 8 : 9);
}
