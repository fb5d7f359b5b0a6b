// The game screen while a play is shown: its commands held (drawn disabled, their clicks dropped)
// until the play is settled; and a game the computer plays against itself, watched here, left
// with Quit Game between two plays, or left by itself once it cannot go on.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"

#include "game/play/InningEnd.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmReminder.h"
#include "platform/db/Database.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace gamescreenhold {

// The other copy of an internet game, connected once the test says so: what this copy sends it
// and whether it closed the connection.
class WatchedLink : public NetLink {
public:
    bool live() const override { return connected; }
    bool holdsControl() const override { return true; }
    bool manages(Side) const override { return true; }
    void send(const QString& message) override { sent << message; }
    void close() override { ++closed; }
    std::optional<QString> receive() override { return std::nullopt; }
    bool connected = false;
    QStringList sent;
    int closed = 0;
};

// Every pause of a play runs the test's step.
class StepEveryPause : public Pacer {
public:
    std::function<void()> step;
    int pauses = 0;
    void pause(double, PauseKind) override
    {
        ++pauses;
        if (step)
            step();
    }
};

// Game files in memory that leave what they hold to the test when the closed game screen drops
// them.
class KeptGameFiles : public MemoryGameFiles {
public:
    explicit KeptGameFiles(std::map<QString, QByteArray>& kept)
        : kept(kept)
    {
    }
    ~KeptGameFiles() override { kept = files; }

private:
    std::map<QString, QByteArray>& kept;
};

class PlayHold : public ::testing::Test {
protected:
    PlayHold() { fixture.program().mainMenu = &menu; }

    // The program's settings as a new data folder ships them, with a result delay so that each
    // play pauses.
    GameScreenLinks countingLinks()
    {
        GameScreenLinks links;
        links.gameSettings = [this](frmGame&) -> QWidget* {
            ++settingsOpened;
            return nullptr;
        };
        links.openReport = [this](frmGame&, ReportLink) { ++reportsOpened; };
        links.openLineupScreen = [this](frmGame&, Side, LineupChangeReason) { ++lineupsOpened; };
        return links;
    }
    void open(const ManagerRoles& roles, std::uint64_t seed, std::deque<PromptAnswer> answers = {})
    {
        GameSeams seams = FakeGameSeams::make(fakes);
        fakes.prompter->answers = std::move(answers);
        auto files = std::make_unique<KeptGameFiles>(savedFiles);
        fakes.files = files.get();
        seams.files = std::move(files);
        seams.random = std::make_unique<SeededGameRandom>(seed);
        auto pacer = std::make_unique<StepEveryPause>();
        pauses = pacer.get();
        seams.pacer = std::move(pacer);
        if (net)
            seams.net = std::move(net);
        screen = fixture.open(roles, std::move(seams), countingLinks());
        ASSERT_TRUE(screen);
    }
    GameState& game() { return fixture.program().game; }
    std::vector<QWidget*> commands() const
    {
        return {screen->cmdPlay, screen->cmdManualRoll, screen->cmbManualDice, screen->chkQuickPlay,
            screen->chkSettings, screen->chkLineup, screen->chkOpp, screen->chkScore, screen->chkcurrPrev,
            screen->chkBunt, screen->chkSteal, screen->chkIntBB, screen->lblStandings, screen->lblLeadersBatting,
            screen->lblLeadersPitching, screen->lblTeamStats, screen->lblLeagueStats};
    }
    // What a person does while the play is shown: clicks every command and link.
    void clickEverything()
    {
        for (QWidget* command : commands()) {
            if (auto* button = qobject_cast<QAbstractButton*>(command))
                button->click();
            else
                QTest::mouseClick(command, Qt::LeftButton);
        }
        screen->cmdQuit->click();
        emit screen->grdActiveChart->cellClicked(1, 5);
    }
    // The number of the plate appearance under way: the batters who have come up.
    int plateAppearances()
    {
        const GameState& g = fixture.program().game;
        int total = 0;
        for (Side side : BothSides)
            for (const GameBatterEntry& line : g.side(side).GameBatters)
                total += line.AB + line.BB + line.HBP + line.SH + line.SF;
        return total;
    }
    QStringList promptIds()
    {
        QStringList ids;
        for (const Prompt& prompt : fakes.prompter->asked)
            ids << prompt.id;
        return ids;
    }

    std::unique_ptr<NetLink> net; // the game's link, when set before open
    // Before the fixture, which may close a game screen still open at the end.
    std::map<QString, QByteArray> savedFiles;
    RecordingMainMenu menu;
    FixtureGame fixture;
    FakeGameSeams fakes;
    StepEveryPause* pauses = nullptr;
    QPointer<frmGame> screen;
    int settingsOpened = 0;
    int reportsOpened = 0;
    int lineupsOpened = 0;
};

TEST_F(PlayHold, ClicksWhileAPlayIsShownAreDroppedAndTheCommandsComeBackAfterIt)
{
    Program& program = fixture.program();
    program.settings.ComputerMgrAutoClick = -1; // one press plays the whole plate appearance
    program.settings.PlayResultDelay = 1;
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, true, true};
    open(roles, 11);
    ASSERT_TRUE(screen->cmdPlay->isEnabled());
    ASSERT_TRUE(screen->chkSettings->isEnabled());
    ASSERT_TRUE(screen->lblStandings->isEnabled());

    QStringList liveDuringPlay;
    int stepsSeen = 0;
    pauses->step = [&] {
        ++stepsSeen;
        for (QWidget* command : commands())
            if (command->isEnabled())
                liveDuringPlay << command->objectName();
        if (screen->cmdQuit->isEnabled())
            liveDuringPlay << "cmdQuit";
        clickEverything();
    };
    const long throwsBefore = screen->engine().throwsMade();
    const int before = plateAppearances();
    screen->cmdPlay->click();
    pauses->step = nullptr;
    ASSERT_GT(stepsSeen, 0) << "the play paused";
    EXPECT_TRUE(liveDuringPlay.isEmpty()) << qPrintable(liveDuringPlay.join(", "));
    EXPECT_EQ(plateAppearances(), before + 1) << "one plate appearance, nothing kept for later";
    EXPECT_LE(screen->engine().throwsMade() - throwsBefore, 4) << "the press's throws alone";
    // Nothing the clicks asked for happens after the play either.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(plateAppearances(), before + 1);
    EXPECT_EQ(settingsOpened, 0);
    EXPECT_EQ(reportsOpened, 0);
    EXPECT_EQ(lineupsOpened, 0);
    EXPECT_FALSE(promptIds().contains(QStringLiteral("QuitSaveGame"))) << "no quit question";
    EXPECT_TRUE(screen);
    // Back as the game allows.
    EXPECT_TRUE(screen->cmdPlay->isEnabled());
    EXPECT_TRUE(screen->cmdQuit->isEnabled());
    EXPECT_TRUE(screen->chkSettings->isEnabled());
    EXPECT_TRUE(screen->chkScore->isEnabled());
    EXPECT_TRUE(screen->lblStandings->isEnabled());
    EXPECT_EQ(screen->lblStandings->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The next press plays the next plate appearance, as ever.
    screen->cmdPlay->click();
    EXPECT_EQ(plateAppearances(), before + 2);
}

class WatchedGame : public PlayHold {
protected:
    // The computer on both sides with 1-Click Result: the spectator's question is answered Yes.
    void watch(std::uint64_t seed)
    {
        Program& program = fixture.program();
        program.settings.ComputerMgrAutoClick = -1;
        program.settings.PromptSpectatorMode = -1;
        program.settings.PlayResultDelay = 1;
        open(ManagerRoles::all(true), seed, {PromptAnswer::Yes});
        ASSERT_TRUE(game().Modes.SpectatorMode);
    }
    // Every pitcher's cell a red "F" and no errors from outs: nobody ever reaches base.
    void leaveNoWayToEndAGame()
    {
        QStringList cells;
        for (int number = 10; number <= 39; ++number)
            cells << QStringLiteral("pitch%1 = 'F', pitch%1Color = 255").arg(number);
        fixture.program().season.SeasonDb->execute("UPDATE ZOLTPitchers SET " + cells.join(", "));
        fixture.program().rules.DoNotCauseErrorsFromOuts = -1;
        fixture.program().rules.DefChartEraID = -1;
    }
    // Lets the watched game go on for that many plate appearances (or to its end).
    void watchFor(int appearances)
    {
        const int until = plateAppearances() + appearances;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !screen || game().GameIsOver || plateAppearances() >= until; }, 30000));
    }
};

TEST_F(WatchedGame, QuitGameAsksBetweenPlaysAndCancelGoesOnWatching)
{
    watch(21);
    // Between plays the screen is the window's again, its commands held but Quit Game.
    EXPECT_TRUE(screen->cmdQuit->isEnabled());
    for (QWidget* command : commands())
        EXPECT_FALSE(command->isEnabled()) << qPrintable(command->objectName());
    watchFor(3);
    ASSERT_FALSE(game().GameIsOver);

    // Pressed while a play is shown, Quit Game waits for the play; the question comes with the
    // next plate appearance not yet thrown.
    bool busyAtQuestion = true;
    bool nextThrowDue = false;
    fakes.prompter->whileAsked = [&](const Prompt&) {
        busyAtQuestion = game().EngineBusy;
        nextThrowDue = game().AutoThrowDue && game().play.SheetCode == ChartSheet::Pitcher;
    };
    int quitDuring = -1;
    pauses->step = [&] {
        if (quitDuring < 0) {
            quitDuring = plateAppearances();
            screen->cmdQuit->click();
            screen->chkSettings->click();
        }
    };
    fakes.prompter->answers.push_back(PromptAnswer::Cancel);
    watchFor(1);
    pauses->step = nullptr;
    ASSERT_GE(quitDuring, 0);
    EXPECT_EQ(promptIds().count(QStringLiteral("QuitSaveGame")), 1);
    EXPECT_FALSE(busyAtQuestion) << "asked between plays";
    EXPECT_TRUE(nextThrowDue) << "once the play under way was settled, before the next one";
    EXPECT_EQ(settingsOpened, 0) << "a press that could not act is not kept";

    // Cancel: the game goes on by itself.
    const int afterCancel = plateAppearances();
    watchFor(2);
    EXPECT_GE(plateAppearances(), afterCancel + 2);
    EXPECT_TRUE(game().Modes.SpectatorMode);

    // Between plays: Yes saves the game and leaves it.
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    screen->cmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(savedFiles.size(), 1u) << "the saved game";
    EXPECT_EQ(menu.returns, 1);
    EXPECT_FALSE(game().Modes.SpectatorMode);
}

TEST_F(WatchedGame, NoMeansQuitWithoutSavingAndNothingIsAskedOnceTheGameIsOver)
{
    watch(5);
    fakes.prompter->answers.push_back(PromptAnswer::No);
    screen->cmdQuit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(savedFiles.empty());
    EXPECT_EQ(menu.returns, 1);

    // Another game, watched to its end: Quit Game asks nothing then.
    FakeGameSeams second;
    fakes = second;
    int gameOvers = 0;
    Program& program = fixture.program();
    program.game.Roles = ManagerRoles::all(true);
    GameSeams seams = FakeGameSeams::make(fakes);
    seams.random = std::make_unique<SeededGameRandom>(6);
    fakes.prompter->answers.push_back(PromptAnswer::Yes);
    GameScreenLinks links = countingLinks();
    links.gameOver = [&](frmGame&) { ++gameOvers; };
    screen = fixture.open(ManagerRoles::all(true), std::move(seams), std::move(links));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().GameIsOver || game().GameOverPending; }, 60000));
    // A walk-off's reminder, then its Game Over button.
    if (game().GameOverPending) {
        if (frmReminder* walkOff = screen->reminderWindow(); walkOff && walkOff->isVisible())
            walkOff->cmdOK->click();
        screen->cmdPlay->click();
    }
    EXPECT_EQ(gameOvers, 1);
    const std::size_t asked = fakes.prompter->asked.size();
    EXPECT_FALSE(screen->cmdQuit->isEnabled());
    EXPECT_TRUE(screen->chkScore->isEnabled()) << "the score sheet of the finished game";
    screen->cmdQuit->click();
    screen->cmdQuit_Click();
    EXPECT_EQ(fakes.prompter->asked.size(), asked) << "no question about a game in progress";
    EXPECT_TRUE(screen);
}

// A watched game tied in its last counted inning on charts where every batter flies out, with no
// errors from outs: once that inning is over the screen says why the game cannot go on and leaves
// it, saving and posting nothing.
TEST_F(WatchedGame, AGameThatCannotGoOnIsToldAndLeftUnsaved)
{
    leaveNoWayToEndAGame();
    watch(8);
    ASSERT_FALSE(game().GameIsOver);
    // The prompter goes with the screen: what it is asked is kept here.
    QStringList told;
    fakes.prompter->whileAsked = [&](const Prompt& prompt) { told << prompt.id + QStringLiteral(": ") + prompt.text; };
    game().Inning = LastCountedInning - 1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen; }, 60000));
    ASSERT_EQ(told.size(), 1) << qPrintable(told.join("\n"));
    EXPECT_TRUE(told[0].startsWith(
        "GameCannotGoOn: The game stops unfinished and is not posted: it is still tied after 255 innings"))
        << qPrintable(told[0]);
    EXPECT_FALSE(game().GameIsOver);
    EXPECT_EQ(game().Visitor.Runs + game().Home.Runs, 0);
    EXPECT_TRUE(savedFiles.empty());
    EXPECT_EQ(menu.returns, 1);
}

// In an internet game both copies reach the end of a game that cannot go on with the same play:
// each leaves it by itself and closes the connection without telling the other it has quit (the
// other would be told it may save the game and resume it).
TEST_F(WatchedGame, AnInternetGameThatCannotGoOnIsLeftWithoutQuittingTheOther)
{
    leaveNoWayToEndAGame();
    // The link goes with the game screen's engine: what it was sent is kept outside it.
    struct KeptLink : WatchedLink {
        QStringList* sentTo = nullptr;
        int* closedTo = nullptr;
        void send(const QString& message) override { *sentTo << message; }
        void close() override { ++*closedTo; }
    };
    QStringList sent;
    int closed = 0;
    auto link = std::make_unique<KeptLink>();
    link->sentTo = &sent;
    link->closedTo = &closed;
    KeptLink& other = *link;
    net = std::move(link);
    watch(8);
    ASSERT_FALSE(game().GameIsOver);
    QStringList told;
    fakes.prompter->whileAsked = [&](const Prompt& prompt) { told << prompt.id; };
    game().Inning = LastCountedInning - 1;
    other.connected = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen; }, 60000));
    EXPECT_EQ(told, QStringList{QStringLiteral("GameCannotGoOn")});
    EXPECT_TRUE(sent.filter(QRegularExpression(QStringLiteral("^QG,"))).isEmpty()) << qPrintable(sent.join('\n'));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(savedFiles.empty());
    EXPECT_EQ(menu.returns, 1);
}

} // namespace gamescreenhold
