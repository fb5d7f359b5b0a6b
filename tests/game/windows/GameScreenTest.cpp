// The game screen on the offscreen platform: a game between two ready teams driven by scripted
// throws through a half-inning, the play controls handing presses to the engine, and leaving.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/RecordingMainMenu.h"

#include "game/posting/HeldRows.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/sys/ColorContrast.h"
#include "program/Program.h"
#include "reports/kit/ReportFormat.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace gamescreen {

const PlayDice QuietDice{50, 50, 50, 25, 30, 1, 50, 50, 50, 50, 25};

// Chart numbers of the recipe pitcher's chart.
constexpr int PitcherWalk = 20;
constexpr int PitcherStrikeout = 16;
constexpr int PitcherSwing = 33;

// What a link was told, kept by the test: the screen that owns the link frees it as it closes.
struct NetLinkRecord {
    QStringList sent;
    bool closed = false;
};

class RecordingNetLink : public NetLink {
public:
    explicit RecordingNetLink(NetLinkRecord& record)
        : record_(record)
    {
    }
    bool live() const override { return true; }
    bool holdsControl() const override { return true; }
    bool manages(Side) const override { return true; }
    void send(const QString& message) override { record_.sent << message; }
    void close() override { record_.closed = true; }
    std::optional<QString> receive() override { return std::nullopt; }

private:
    NetLinkRecord& record_;
};

// A pause that runs a step of the test while the engine is inside a play.
class SteppingPacer : public Pacer {
public:
    std::function<void()> step;
    void pause(double, PauseKind) override
    {
        if (auto run = std::exchange(step, nullptr))
            run();
    }
};

class GameScreen : public ::testing::Test {
protected:
    // A person manages the visitors, the computer the home team. The throws are scripted, or
    // come from a seed.
    void open(GameScreenLinks links = {}, std::optional<std::uint64_t> seed = std::nullopt)
    {
        ManagerRoles roles = ManagerRoles::all(false);
        roles.Home = {true, true, true};
        GameSeams seams = FakeGameSeams::make(fakes);
        if (seed)
            seams.random = std::make_unique<SeededGameRandom>(*seed);
        seams = withNet(std::move(seams));
        screen = fixture.open(roles, std::move(seams), std::move(links));
        ASSERT_TRUE(screen);
    }
    GameSeams withNet(GameSeams seams)
    {
        if (net)
            seams.net = std::move(net);
        return seams;
    }
    // The next press throws this chart number.
    void script(int chartNumber) { fakes.random->chart(chartNumber).playDice(QuietDice); }
    void press() { screen->cmdPlay->click(); }
    GameState& game() { return fixture.program().game; }
    QString chartText(int row, int col) { return screen->grdActiveChart->grid().text(row, col); }
    QString battingOrder(int row, int col) { return screen->grdPlayers->grid().text(row, col); }
    QString lineScore(int row, int col) { return screen->grdScoreBoard->grid().text(row, col); }

    NetLinkRecord sentTo; // first, so that it outlives every window that holds a link to it
    FixtureGame fixture;
    FakeGameSeams fakes;
    std::unique_ptr<NetLink> net;
    QPointer<frmGame> screen;
};

TEST_F(GameScreen, OpensAtTheTopOfTheFirstWithThePanelsFilled)
{
    open();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->windowTitle(), "Tarquel PC Baseball - Visiting Club (0-0) @ Home Club (0-0)");
    EXPECT_TRUE(game().InGameLineupChange);
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Pitcher);
    // The home pitcher's chart in force; the computer decides for the side in the field.
    EXPECT_EQ(chartText(1, 0), "HOM Starter 1 (S)");
    EXPECT_EQ(chartText(0, PitcherWalk - 9), QString::number(PitcherWalk));
    EXPECT_EQ(chartText(1, PitcherWalk - 9), "BB");
    EXPECT_EQ(screen->cmdPlay->text(), "Computer &Result");
    EXPECT_EQ(screen->lblBanner->text(),
        "Click Computer Result or Press ALT+R for game play, click other buttons as needed.");
    // The home team in the field, the visitors' leadoff man at the plate.
    EXPECT_EQ(screen->lblC->text(), "C 3");
    EXPECT_EQ(screen->lblP->text(), "Starter 1 1");
    EXPECT_TRUE(screen->lblRH->isVisibleTo(screen));
    EXPECT_EQ(screen->lblRH->text(), "CF B");
    EXPECT_FALSE(screen->lblLH->isVisibleTo(screen));
    EXPECT_FALSE(screen->lblBR1->isVisibleTo(screen));
    EXPECT_EQ(battingOrder(1, 2), "1>");
    EXPECT_EQ(battingOrder(1, 3), "VIS CF");
    EXPECT_EQ(screen->lblLineupTeamName->text(), "Visiting Club");
    EXPECT_EQ(lineScore(1, 0), "Club");
    EXPECT_EQ(lineScore(1, 1), "");
    EXPECT_EQ(screen->lblOuts->text(), "Outs: 0");
    EXPECT_EQ(screen->lblVisitorPlayerName->text(), "VIS CF CF  (R)");
    EXPECT_EQ(screen->lblHomePlayerName->text(), "HOM Starter 1 (R)");
    EXPECT_EQ(screen->grdHomePlayer->grid().text(2, 1), "1") << "G of this game";
    // The rows the game's posting will take are read while it is played.
    const auto& kept = fixture.program().season.KeptRows;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rows.teams.size(), 2u);
    EXPECT_EQ(kept->rows.batters.size(), 2u);
}

TEST_F(GameScreen, ThePlayByPlayIsWrittenInTheColoursPickedForIt)
{
    constexpr std::uint32_t Teal = 0x606000;
    constexpr std::uint32_t Yellow = 0x00FFFF;
    fixture.program().settings.PlayByPlayBackColor = qint32(Teal);
    fixture.program().settings.PlayByPlayForeColor = qint32(Yellow);
    open();
    QPlainTextEdit* text = screen->txtPlayByPlay;
    const QImage drawn = text->viewport()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() - 2), winColor(Teal));
    EXPECT_EQ(text->palette().color(QPalette::Text), winColor(Yellow));
}

TEST_F(GameScreen, TheChartShowsItsParkAndYearRowsWhole)
{
    fixture.program().rules.UseParkEffects = fixture.program().rules.UseYearEffects = -1;
    fixture.giveHomeLeagueAnEra();
    open();
    GridView* chart = screen->grdActiveChart;
    ASSERT_EQ(chart->grid().rows(), 4) << "the pitcher's chart with the park and the year rows";
    const int textHeight = QFontMetrics(chart->font()).height();
    for (int row = 0; row < chart->grid().rows(); ++row) {
        EXPECT_GE(chart->rowHeight(row), textHeight) << "row " << row;
        EXPECT_LE(chart->rowViewportPosition(row) + chart->rowHeight(row), chart->viewport()->height())
            << "row " << row << " shown whole";
    }
    // Nothing that stands on the field is covered by the taller chart.
    const QRect chartPlace = chart->geometry();
    for (const char* name : {"framPlayByPlay", "lblBanner"}) {
        const QWidget* onField = screen->findChild<QWidget*>(name);
        ASSERT_TRUE(onField);
        if (onField->isVisible() && onField->geometry().top() > chartPlace.top())
            EXPECT_GT(onField->geometry().top(), chartPlace.bottom()) << name;
    }
}

TEST_F(GameScreen, FieldLabelsReadWholeAndCoverNoneOfEachOther)
{
    // The home club in dark red on red, in the field first.
    fixture.program().season.SeasonDb->execute(
        "UPDATE ZOLTTeams SET HmBackClr = ?, HmForeClr = ? WHERE teamID = 'HOM'", {0x0000FF, 0x000080});
    open(GameScreenLinks{}, 5);
    for (int presses = 0; presses < 40 && screen; ++presses) {
        screen->cmdPlay->click();
        std::vector<const QLabel*> shown;
        for (int k = 0; k < FieldLabelCount; ++k)
            if (const QLabel* label = screen->fieldLabel(FieldLabel(k)); label->isVisibleTo(screen))
                shown.push_back(label);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QLabel& label = *shown[i];
            EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << qPrintable(label.text());
            const std::uint32_t text = winColorNumber(label.palette().color(QPalette::WindowText));
            const std::uint32_t back = winColorNumber(label.palette().color(QPalette::Window));
            EXPECT_GE(contrastRatio(text, back), 3.0) << qPrintable(label.objectName()) << " reads on its colour";
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(label.geometry().intersects(shown[j]->geometry()))
                    << qPrintable(label.objectName() + " covers " + shown[j]->objectName()) << " after press "
                    << presses;
        }
        if (HasFailure())
            break;
    }
    ASSERT_TRUE(screen);
    for (const QLabel* name : {screen->lblHomePlayerName, screen->lblHomeTeamName}) {
        const std::uint32_t text = winColorNumber(name->palette().color(QPalette::WindowText));
        const std::uint32_t back = winColorNumber(name->palette().color(QPalette::Window));
        EXPECT_EQ(back, 0x0000FFu) << "the club's own colour";
        EXPECT_GE(contrastRatio(text, back), 3.0) << qPrintable(name->objectName());
    }
}

TEST_F(GameScreen, FollowsTheEngineThroughAHalfInning)
{
    open();
    script(PitcherWalk);
    press();
    EXPECT_EQ(fakes.random->script.size(), 0u);
    EXPECT_TRUE(screen->lblBR1->isVisibleTo(screen));
    EXPECT_EQ(screen->lblBR1->text(), "CF 2") << "the runner's label ends with his run rating";
    EXPECT_EQ(battingOrder(1, 2), "1");
    EXPECT_EQ(battingOrder(2, 2), "2>");
    EXPECT_EQ(screen->lblRH->text(), "SS B");
    EXPECT_EQ(screen->lbl10Dice->text(), "2");
    EXPECT_EQ(screen->lblDice1->text().toInt() + screen->lblDice2->text().toInt(), 0);

    for (int out = 1; out <= 2; ++out) {
        script(PitcherStrikeout);
        press();
        EXPECT_EQ(screen->lblOuts->text(), QStringLiteral("Outs: %1").arg(out));
    }
    EXPECT_EQ(lineScore(1, 1), "") << "a scoreless half-inning in progress";
    script(PitcherStrikeout);
    press();

    // The home team bats against the visitors' starter, whom a person manages.
    EXPECT_EQ(game().HalfInning, Side::Home);
    EXPECT_EQ(lineScore(1, 1), "0");
    EXPECT_EQ(lineScore(2, 1), "");
    EXPECT_EQ(screen->lblOuts->text(), "Outs: 0");
    EXPECT_FALSE(screen->lblBR1->isVisibleTo(screen));
    EXPECT_EQ(screen->lblLineupTeamName->text(), "Home Club");
    EXPECT_EQ(battingOrder(1, 3), "HOM CF");
    EXPECT_EQ(battingOrder(1, 2), "1>");
    EXPECT_EQ(chartText(1, 0), "VIS Starter 1 (S)");
    EXPECT_EQ(screen->lblP->text(), "Starter 1 1");
    EXPECT_EQ(screen->cmdPlay->text(), "Play &Result Pitcher");
    EXPECT_EQ(screen->lblBanner->text(), AfterPressBanner);
    EXPECT_EQ(screen->lblHomePlayerName->text(), "HOM CF CF  (R)");
    EXPECT_EQ(screen->lblVisitorPlayerName->text(), "VIS Starter 1 (R)");
    EXPECT_TRUE(screen->chkcurrPrev->isEnabled()) << "a play has been settled";

    // The batter's chart after a swing.
    script(PitcherSwing);
    press();
    EXPECT_EQ(game().play.SheetCode, ChartSheet::Batter);
    EXPECT_EQ(chartText(1, 0), "HOM CF");
    EXPECT_EQ(chartText(1, 31), "vsR");
    EXPECT_EQ(screen->cmdPlay->text(), "Computer &Result") << "the computer decides for the home team at bat";
    EXPECT_FALSE(screen->chkIntBB->isEnabled());
}

TEST_F(GameScreen, APersonPlaysAWholeGameAgainstTheComputer)
{
    int handedOver = 0;
    GameScreenLinks links;
    links.gameOver = [&](frmGame&) { ++handedOver; };
    open(std::move(links), 6); // on these charts, a game the home team wins with a walk-off
    // The person holds runners the computer's steals put on third.
    fakes.prompter->answers.assign(100, PromptAnswer::No);
    bool gameOverCaption = false;
    bool walkOff = false;
    int presses = 0;
    while (handedOver == 0 && presses < 2000) {
        // A reminder holds the screen until its OK.
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible()) {
            EXPECT_FALSE(screen->isEnabled());
            walkOff = walkOff || reminder->windowTitle() == QLatin1String("Game Over");
            reminder->cmdOK->click();
        }
        gameOverCaption = gameOverCaption || screen->cmdPlay->text() == GameOverCaption;
        press();
        ++presses;
    }
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(game().GameIsOver);
    EXPECT_GE(game().Inning, 9);
    EXPECT_NE(game().Visitor.Runs, game().Home.Runs);
    EXPECT_EQ(lineScore(1, 11), QString::number(game().Visitor.Runs));
    EXPECT_EQ(lineScore(2, 11), QString::number(game().Home.Runs));
    EXPECT_EQ(screen->cmdPlay->text(), GameOverCaption);
    EXPECT_FALSE(screen->chkIntBB->isEnabled());
    EXPECT_GT(game().Home.Runs, game().Visitor.Runs);
    EXPECT_TRUE(walkOff && gameOverCaption) << "a walk-off waits for a press of Game Over";
}

TEST_F(GameScreen, AWalkOffWaitingForGameOverShowsTheWinningPlay)
{
    open(GameScreenLinks{}, 6); // on these charts, the home team wins 4-3 in the ninth
    fakes.prompter->answers.assign(100, PromptAnswer::No);
    for (int presses = 0; presses < 2000 && !game().GameOverPending && !game().GameIsOver; ++presses) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        press();
    }
    ASSERT_TRUE(game().GameOverPending);
    // The visitors' pitcher with the winning hit and run against him.
    const UsedPitcherSlot& pitcher = *game().Visitor.currentPitcher();
    const GridModel& panel = screen->grdVisitorPlayer->grid();
    EXPECT_EQ(panel.text(2, 2), inningsText(pitcher.IPOuts));
    EXPECT_EQ(panel.text(2, 3), QString::number(pitcher.OppHits));
    EXPECT_EQ(panel.text(2, 6), QString::number(pitcher.OppRuns));
    EXPECT_EQ(panel.text(2, 9), QString::number(pitcher.BF));
    // No runner is shown on a base the winning run has left.
    const LineupDetails& batting = game().Home.LineupDetails;
    EXPECT_EQ(screen->lblBR1->isVisibleTo(screen), batting.RunnerOnFirst != 0);
    EXPECT_EQ(screen->lblBR2->isVisibleTo(screen), batting.RunnerOnSecond != 0);
    EXPECT_EQ(screen->lblBR3->isVisibleTo(screen), batting.RunnerOnThird != 0);
}

TEST_F(GameScreen, PlayControlsHandTheirThrowToTheEngine)
{
    fixture.program().settings.ManualDiceRolls = -1;
    fixture.program().settings.AuxChartsAutoClick = -1; // the intentional walk against the computer's pitcher
    open();
    ASSERT_TRUE(screen->cmdManualRoll->isVisibleTo(screen));
    EXPECT_EQ(screen->cmbManualDice->count(), 30);
    EXPECT_EQ(screen->cmbManualDice->itemData(0).toInt(), 10);

    // A chart number chosen by hand: no throw of 216, only the play dice.
    fakes.random->playDice(QuietDice);
    screen->cmbManualDice->setCurrentIndex(PitcherWalk - 10);
    screen->cmdManualRoll->click();
    EXPECT_EQ(game().play.ChartRoll, PitcherWalk);
    EXPECT_EQ(game().Visitor.LineupDetails.RunnerOnFirst, 1);

    // A column of the chart: column 7 is chart number 16.
    fakes.random->playDice(QuietDice);
    screen->grdActiveChart->cellClicked(1, PitcherStrikeout - 9);
    EXPECT_EQ(game().play.ChartRoll, PitcherStrikeout);
    EXPECT_EQ(game().Outs, 1);
    screen->grdActiveChart->cellClicked(1, 0);
    EXPECT_EQ(game().Outs, 1) << "the row labels settle nothing";

    // The intentional walk is asked first; declined, nothing happens. Issued, it throws and puts
    // the batter on.
    ASSERT_TRUE(screen->chkIntBB->isEnabled());
    fakes.prompter->answers = {PromptAnswer::No, PromptAnswer::Yes};
    screen->chkIntBB->click();
    EXPECT_EQ(game().Visitor.LineupDetails.RunnerOnFirst, 1);
    script(PitcherStrikeout);
    screen->chkIntBB->click();
    ASSERT_EQ(fakes.prompter->asked.size(), 2u);
    EXPECT_EQ(fakes.prompter->asked[1].text.toStdString(),
        "Issue Intentional Walk for computer managed Club?\nClick Yes to issue walk, otherwise Click No.");
    EXPECT_EQ(game().Visitor.LineupDetails.RunnerOnSecond, 1);
    EXPECT_EQ(game().Visitor.LineupDetails.RunnerOnFirst, 3);
    EXPECT_TRUE(fakes.random->script.empty());
}

// Enter presses the command the person tabbed to, as Space does; elsewhere it is the play's key.
// (Tabbed to Intentional BB, Enter used to throw the dice instead.)
TEST_F(GameScreen, EnterPressesTheFocusedCommandAndElsewhereThePlay)
{
    fixture.program().settings.AuxChartsAutoClick = -1; // the intentional walk against the computer's pitcher
    open();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    ASSERT_TRUE(screen->chkIntBB->isEnabled());
    // A button given the focus without the keys shows no focus: Enter stays the play's.
    screen->chkIntBB->setFocus();
    script(PitcherStrikeout);
    QTest::keyClick(screen->chkIntBB, Qt::Key_Return);
    EXPECT_EQ(game().Outs, 1);
    EXPECT_TRUE(fakes.prompter->asked.empty());

    screen->grdPlayers->setFocus();
    for (int tab = 0; tab < 20 && !screen->chkIntBB->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(screen->chkIntBB->hasFocus());
    fakes.prompter->answers = {PromptAnswer::No};
    QTest::keyClick(screen->chkIntBB, Qt::Key_Return);
    ASSERT_EQ(fakes.prompter->asked.size(), 1u) << "the walk is asked for";
    EXPECT_EQ(game().Outs, 1) << "no pitch was thrown";

    screen->grdPlayers->setFocus();
    script(PitcherStrikeout);
    QTest::keyClick(screen->grdPlayers, Qt::Key_Return);
    EXPECT_EQ(game().Outs, 2);
}

TEST_F(GameScreen, TheErrorLabelStandsBesideTheChargedFielderUntilItIsHidden)
{
    open();
    screen->errorFielder(QStringLiteral("SS"));
    EXPECT_TRUE(screen->lblErrorFielder->isVisible());
    EXPECT_EQ(screen->lblErrorFielder->text(), "E6");
    EXPECT_EQ(screen->lblErrorFielder->geometry().right() + 1 + 4, screen->lblSS->x()) << "60 twips to its left";
    EXPECT_EQ(screen->lblErrorFielder->y(), screen->lblSS->y());
    screen->errorFielder(QString());
    EXPECT_FALSE(screen->lblErrorFielder->isVisible());
}

TEST_F(GameScreen, ChartClicksNeedManualRolls)
{
    open();
    screen->grdActiveChart->cellClicked(1, 5);
    EXPECT_EQ(game().play.ChartRoll, 0) << "nothing thrown: the script would have failed";
    EXPECT_FALSE(screen->cmdManualRoll->isVisibleTo(screen));
}

TEST_F(GameScreen, PreviousPlayShowsTheKeptChartAndComesBack)
{
    open();
    script(PitcherSwing);
    press();
    ASSERT_EQ(game().play.SheetCode, ChartSheet::Batter);
    screen->chkcurrPrev->click();
    EXPECT_EQ(screen->chkcurrPrev->text(), "C&urrent Play");
    EXPECT_EQ(chartText(1, 0), "HOM Starter 1 (S)");
    EXPECT_FALSE(screen->cmdPlay->isEnabled());
    EXPECT_EQ(game().activeChart.grid().text(1, 0), "VIS CF") << "the chart in force is untouched";
    screen->chkcurrPrev->click();
    EXPECT_EQ(screen->chkcurrPrev->text(), "&Previous Play");
    EXPECT_EQ(chartText(1, 0), "VIS CF");
    EXPECT_TRUE(screen->cmdPlay->isEnabled());
}

TEST_F(GameScreen, TheFirstPromptNamesThePlayButtonAPersonPitchingPresses)
{
    screen = fixture.open(ManagerRoles::all(false), FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->cmdPlay->text(), "Play &Result Pitcher");
    EXPECT_EQ(screen->lblBanner->text(), AfterPressBanner);
}

TEST_F(GameScreen, PreviousPlayFromTheStealChartComesBackToIt)
{
    open();
    script(PitcherWalk);
    press();
    ASSERT_TRUE(screen->chkSteal->isEnabled());
    fakes.prompter->answers = {PromptAnswer::Yes};
    screen->chkSteal->click();
    ASSERT_EQ(game().play.SheetCode, ChartSheet::Steal);
    ASSERT_TRUE(screen->chkcurrPrev->isEnabled()) << "the steal chart keeps the pitcher's chart as the previous play";
    screen->chkcurrPrev->click();
    EXPECT_EQ(chartText(1, 0), "HOM Starter 1 (S)");
    EXPECT_FALSE(screen->cmdPlay->isEnabled());
    screen->chkcurrPrev->click();
    EXPECT_EQ(chartText(1, 0), "Steal of 2B Chart");
    EXPECT_EQ(screen->cmdPlay->text(), "Play &Result SB");
    EXPECT_EQ(screen->lblBanner->text(), "Click Play Result or Press ALT+R for Stolen Base result.");
    EXPECT_TRUE(screen->cmdPlay->isEnabled());
}

TEST_F(GameScreen, EscapeLeavesWithoutSavingAndGivesTheRolesBack)
{
    RecordingMainMenu menu;
    fixture.program().mainMenu = &menu;
    net = std::make_unique<RecordingNetLink>(sentTo);
    int closedWindows = 0;
    GameScreenLinks links;
    links.closeGameWindows = [&] { ++closedWindows; };
    open(std::move(links));
    const ManagerRoles chosen = game().Roles;
    const GameSettings settings = fixture.program().settings;
    // Roles forced for a spectated quick play, which Esc interrupts.
    game().SavedRoles = chosen;
    game().Roles = ManagerRoles::all(true);
    game().Modes.SpectatorMode = true;

    QTest::keyClick(screen->grdActiveChart, Qt::Key_Escape);
    // The fakes go with the screen's engine.
    EXPECT_TRUE(fakes.files->files.empty()) << "no saved game";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen) << "the screen closed";
    EXPECT_EQ(menu.returns, 1);
    EXPECT_EQ(closedWindows, 1);
    EXPECT_EQ(game().Roles, chosen);
    EXPECT_FALSE(game().Modes.SpectatorMode);
    EXPECT_EQ(fixture.program().settings.CompRoadMgrGame, settings.CompRoadMgrGame);
    EXPECT_FALSE(game().InGameLineupChange);
    EXPECT_EQ(sentTo.sent, QStringList{"QG,Opponent has quit session."});
    EXPECT_TRUE(sentTo.closed);
}

TEST_F(GameScreen, EscapeDuringAPlayWaitsForThePlayToEnd)
{
    fixture.program().settings.PlayResultDelay = 1;
    auto pacer = std::make_unique<SteppingPacer>();
    SteppingPacer* pauses = pacer.get();
    open();
    // The pacer of the running engine is the fakes'; swap in the stepping one.
    screen->engine().seams().pacer = std::move(pacer);
    pauses->step = [&] { QTest::keyClick(screen->grdActiveChart, Qt::Key_Escape); };
    script(PitcherWalk);
    press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(game().Visitor.LineupDetails.RunnerOnFirst, 1) << "the play was settled whole";
}

// A club's photograph larger than the screen: read once for the game, at the size that covers the
// screen, not again at each play.
TEST_F(GameScreen, AClubsLargePictureIsReadOnceForTheGame)
{
    const QDir images(fixture.program().app.DataPath + "/Team Images");
    ASSERT_TRUE(images.mkpath("."));
    const QSize screenSize = QGuiApplication::primaryScreen()->size();
    QImage photo(screenSize * 2, QImage::Format_RGB32);
    photo.fill(Qt::darkBlue);
    ASSERT_TRUE(photo.save(images.filePath("Club photo.png")));
    fixture.program().season.SeasonDb->execute("UPDATE ZOLTTeams SET ImageFile = 'Club photo.png'");
    open({}, 9);
    const QPixmap first = screen->aicTeam->pixmap();
    EXPECT_EQ(first.size(), screenSize);
    for (int presses = 0; presses < 200 && game().Inning < 3 && !game().GameIsOver; ++presses) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        press();
    }
    EXPECT_EQ(game().Inning, 3) << "both clubs have batted";
    EXPECT_EQ(screen->aicTeam->pixmap().cacheKey(), first.cacheKey());
}

TEST_F(GameScreen, AParkThatCannotBeReadStopsTheGame)
{
    RecordingMainMenu menu;
    fixture.program().mainMenu = &menu;
    fixture.program().season.SeasonDb->execute("UPDATE ZOLTTeams SET ParkID = 999 WHERE teamID = 'HOM'");
    open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    const auto& shown = fixture.folder().fakes.messages->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Error reading Ballpark data - contact Tarquel");
    EXPECT_EQ(menu.returns, 1);
}

// A damaged year effect stops the game at its load, reported like any failure, and leaves the
// person at the main menu, not without a window.
TEST_F(GameScreen, AYearEffectThatCannotBeReadStopsTheGameAndGivesTheMenuBack)
{
    RecordingMainMenu menu;
    fixture.program().mainMenu = &menu;
    fixture.program().rules.UseYearEffects = -1;
    fixture.giveHomeLeagueAnEra();
    fixture.program().CommonDb->execute("UPDATE ZOLTYears SET Roll17 = NULL");
    open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    const auto& shown = fixture.folder().fakes.messages->shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("ZOLTYears.Roll17")) << qPrintable(shown[0].text);
    EXPECT_EQ(menu.returns, 1);
}

} // namespace gamescreen

namespace gamescreen {

TEST_F(GameScreen, TheNewHalfInningIsShownBeforeTheQuestionAboutAnIncompleteLineup)
{
    open();
    // Two out in the top of the first, a runner on first; the visitors, whom a person manages,
    // have two left fielders and no right fielder to take the field with.
    game().Outs = 2;
    game().Visitor.LineupDetails.RunnerOnFirst = 1;
    game().Visitor.LineupDetails.BatterUp = 2;
    game().Visitor.LineupDetails.Position[4] = QStringLiteral("LF");
    screen->labelsChanged();
    screen->sheetChanged(ChartSheet::Pitcher);
    ASSERT_TRUE(screen->lblBR1->isVisible());
    ASSERT_TRUE(screen->chkSteal->isEnabled());
    const QString visitorsBatter = screen->lblLH->isVisible() ? screen->lblLH->text() : screen->lblRH->text();

    struct Seen {
        bool runnerShown = true;
        bool stealEnabled = true;
        QString batter;
        QString lineScore;
    };
    std::optional<Seen> seen;
    fakes.prompter->whileAsked = [&](const Prompt& prompt) {
        if (prompt.id != QLatin1String("PositionsIncomplete"))
            return;
        seen = Seen{screen->lblBR1->isVisible(), screen->chkSteal->isEnabled(),
            screen->lblLH->isVisible() ? screen->lblLH->text() : screen->lblRH->text(), lineScore(1, 1)};
    };
    script(PitcherStrikeout);
    press();
    ASSERT_TRUE(seen) << "the question was put";
    EXPECT_FALSE(seen->runnerShown) << "the bases are cleared";
    EXPECT_FALSE(seen->stealEnabled);
    EXPECT_EQ(seen->batter, screen->lblLH->isVisible() ? screen->lblLH->text() : screen->lblRH->text())
        << "the home team's batter is up";
    EXPECT_NE(seen->batter, visitorsBatter);
    EXPECT_EQ(seen->lineScore, "0") << "the visitors' first inning is written";
    EXPECT_EQ(lineScore(1, 1), "0");
}

} // namespace gamescreen
