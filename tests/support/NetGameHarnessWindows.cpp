// The two-copy game resumed through each copy's own windows: at "Done," each copy opens the saved
// game as the program does (its game screen behind the lineup window's resume face), and its game
// screen's engine, dice and person then play on under the harness.
#include "support/NetGameHarness.h"

#include "support/CheckedGameSeams.h"
#include "support/LineupWindowDrag.h"

#include "game/lineup/LineupEditing.h"
#include "game/lineup/LineupGrid.h"
#include "game/rostergrids/RosterView.h"
#include "game/seams/Pacer.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/SessionGame.h"
#include "net/windows/InternetGameStart.h"
#include "net/windows/InternetLinks.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Finds a child control by its object name. A missing one is recorded as a failure but null is
// still returned, so callers check before using it.
template <typename Control> Control* control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// What the engine tells the game screen, told to the harness's checks too.
class TeeView : public GameView {
public:
    // Owns both views and needs both to be set. Each event reaches the shown view first, so the
    // checks run after the screen has taken it in.
    TeeView(std::unique_ptr<GameView> shown, std::unique_ptr<GameView> checked)
        : shown_(std::move(shown))
        , checked_(std::move(checked))
    {
    }
    void sheetChanged(ChartSheet sheet) override
    {
        shown_->sheetChanged(sheet);
        checked_->sheetChanged(sheet);
    }
    void rolled(int chartRoll, int facesThrow) override
    {
        shown_->rolled(chartRoll, facesThrow);
        checked_->rolled(chartRoll, facesThrow);
    }
    void resultShown(const QString& resultCode) override
    {
        shown_->resultShown(resultCode);
        checked_->resultShown(resultCode);
    }
    void narrative(const QString& textAppended) override
    {
        shown_->narrative(textAppended);
        checked_->narrative(textAppended);
    }
    void labelsChanged() override
    {
        shown_->labelsChanged();
        checked_->labelsChanged();
    }
    void panelsChanged() override
    {
        shown_->panelsChanged();
        checked_->panelsChanged();
    }
    void scoreboardChanged() override
    {
        shown_->scoreboardChanged();
        checked_->scoreboardChanged();
    }
    void reminder(const QString& title, const QString& text) override
    {
        shown_->reminder(title, text);
        checked_->reminder(title, text);
    }
    void errorFielder(const QString& position) override
    {
        shown_->errorFielder(position);
        checked_->errorFielder(position);
    }
    void animate(const AnimationRequest& request) override
    {
        shown_->animate(request);
        checked_->animate(request);
    }
    void quickPlayProgress(const QString& text) override
    {
        shown_->quickPlayProgress(text);
        checked_->quickPlayProgress(text);
    }
    void openLineupScreen(Side side, LineupChangeReason reason) override
    {
        shown_->openLineupScreen(side, reason);
        checked_->openLineupScreen(side, reason);
    }

private:
    std::unique_ptr<GameView> shown_;
    std::unique_ptr<GameView> checked_;
};

// The links of the copy's lineup window and game screen.
LineupWindowLinks windowLinks(NetGameHarness& harness, NetGameCopy& copy)
{
    // The seed is copied into the hook, while the harness and the copy are held by reference and
    // so must outlive the windows.
    const std::uint64_t seed = harness.variant().seed;
    LineupWindowLinks links;
    // The copy's person answers the game's questions, as in the harness's own games; the dice
    // are those of the game the screen resumes (the host's saved stream), recorded.
    links.gameSeams = [seed, &harness, &copy](Program&) {
        GameSeams seams = GameSeams::headless(seed);
        // The second number differs between host and guest and between dice and person, so none of
        // the four shares its gameSeed arguments with another.
        seams.random = std::make_unique<RecordingRandom>(gameSeed(seed, copy.host ? 101 : 202));
        auto person = std::make_unique<SeededPrompter>(gameSeed(seed, copy.host ? 303 : 404));
        person->journal = &harness.answers;
        copy.person = person.get();
        seams.prompter = std::move(person);
        seams.pacer = std::make_unique<ZeroPacer>();
        return seams;
    };
    links.screen.engineMade = [&copy](frmGame& screen) {
        GameSeams& seams = screen.engine().seams();
        // The position is read before the dice are replaced, and the recording dice start from it,
        // so the throws go on where the resumed game's stream stood. It is also what the harness
        // compares with to see that the resume itself threw nothing.
        copy.diceAtOpen = seams.random->position();
        if (!copy.diceAtOpen) {
            ADD_FAILURE() << copy.name().toStdString() << ": the game screen's dice cannot be followed";
            return;
        }
        auto dice = std::make_unique<RecordingRandom>(*copy.diceAtOpen);
        copy.dice = dice.get();
        seams.random = std::move(dice);
        auto checks = std::make_unique<InvariantView>(
            copy.game(), *copy.dice, copy.violations, copy.name(), [&copy](const QString& text) {
                if (!text.isEmpty())
                    copy.narrative << text;
            });
        // The screen's own view moves inside the tee, which takes its place in the seams, so the
        // screen keeps receiving what the engine tells.
        seams.view = std::make_unique<TeeView>(std::move(seams.view), std::move(checks));
        copy.engine = &screen.engine();
    };
    // The harness finishes the game itself, and nothing is drawn on a field.
    links.screen.gameOver = [](frmGame&) {};
    links.screen.animate = [](frmGame&, const AnimationRequest&) {};
    return links;
}

} // namespace

void NetGameHarness::openResumedWindows(NetGameCopy& copy)
{
    InternetLinks links;
    links.session = &copy.session;
    links.timers = &timers;
    links.startup = &copy.startup;
    links.chat = copy.chat.get();
    links.game = copy.sessionGame.get();
    links.lineupWindowOpened = [&copy](frmGameLineups& window, InternetGame& parts) {
        plugInternetGameLineups(window, *copy.program, copy.session, parts);
    };
    // Only the host read the saved game, so the guest opens with an empty start and relies on what
    // the start-up brought it.
    const ResumedGameStart resumed = copy.host && hostResumed_ ? *hostResumed_ : ResumedGameStart{};
    copy.program->game.pbp.NarrateUnattended = true;
    copy.lineupWindow = openInternetResumedGame(*copy.program, links, windowLinks(*this, copy), resumed);
    // These point into parts the session game owns. If there is no current game they are left as
    // they were, which the resume's later assertions catch as null.
    if (InternetGame* parts = copy.sessionGame->current()) {
        copy.play = &parts->play;
        copy.exchange = &parts->lineups;
    }
    // Noted after the windows have opened, so any change the opening made to the game is part of
    // it.
    copy.recordAtOpen = gameRecord(copy.game());
    copy.stateAtOpen = resumeState(copy.game());
}

// Takes the copy's windows and net parts down in order of dependence: the engine, play and
// exchange pointers are cleared before what they point into is destroyed. Without a lineup window
// only the net parts go.
void NetGameHarness::closeWindows(NetGameCopy& copy)
{
    if (copy.lineupWindow) {
        if (frmGame* screen = copy.lineupWindow->gameScreen()) {
            copy.engine = nullptr;
            delete screen;
        }
        delete copy.lineupWindow.data();
        // Deferred deletions wait for an event loop; sending them here finishes them before the
        // session game is destroyed below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    copy.play = nullptr;
    copy.exchange = nullptr;
    copy.sessionGame.reset();
}

// A failed ASSERT only leaves this method, so the caller tests for a fatal failure before pressing
// Resume Play.
void NetGameHarness::pinchHitInResumeFace(NetGameCopy& copy)
{
    frmGameLineups& window = *copy.lineupWindow;
    const GameState& game = copy.game();
    const Side side = game.battingSide();
    ASSERT_TRUE(copy.play->manages(side)) << "the copy that resumes the game bats";
    const GameSide& team = game.side(side);
    const int up = team.LineupDetails.BatterUp;
    const std::int32_t pinchHitter = benchBatter(team);
    QString name;
    // The drag picks its player by name, so the bench batter's ID is turned into one; an ID not
    // found leaves it empty and fails the assertion.
    for (const BatterRecord& batter : team.Batters)
        if (batter.playerID == pinchHitter)
            name = batter.playerName;
    ASSERT_FALSE(name.isEmpty()) << "a batter on the bench";
    QTabBar* tabs = control<QTabBar>(window, "tabRoster");
    QComboBox* positions = control<QComboBox>(window, "cmbPos");
    ASSERT_TRUE(tabs && positions);
    tabs->setCurrentIndex(int(RosterViewKind::BatterChart));
    dragToLineup(window, name, up);
    if (::testing::Test::HasFatalFailure())
        return;
    positions->setCurrentIndex(positions->findText(QStringLiteral("PH")));
    // Qt sends activated only for a person's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    emit positions->activated(positions->currentIndex());
    ASSERT_EQ(team.LineupDetails.PlayerName[up], name);
    ASSERT_EQ(team.LineupDetails.Position[up], QStringLiteral("PH"));
    // The same change, for the game played again in one program.
    lineupChanges.push_back(
        {std::size_t(host.throwsByThisCopy + guest.throwsByThisCopy), side, false, [up, pinchHitter](LineupEdit& edit) {
             return DropOnLineup(edit, up, DraggedPlayer{pinchHitter, QStringLiteral("B"), {}, 0}, true).changed
                 && !ChoosePosition(edit, up, QStringLiteral("PH")).refusal;
         }});
}
