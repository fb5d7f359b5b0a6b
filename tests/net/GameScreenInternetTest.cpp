// Two game screens in one process, each the screen of its own copy, joined by the in-memory
// pipes: the control light, the request and return button, the countdown, the wait labels and the
// Synchronize menu follow who holds control, and the game ends the same on both.
#include "ManualTimers.h"

#include "game/windows/frmGame.h"
#include "net/ingame/InternetChat.h"
#include "net/ingame/InternetPlay.h"
#include "net/session/NetSession.h"
#include "net/windows/GameScreenChat.h"
#include "net/windows/GameScreenInternet.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/net/MemoryPipe.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "settings/game/windows/frmSettingsGame.h"
#include "support/CheckedGameSeams.h"
#include "support/ContrastChecks.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/GameRecordText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Sets just these three pauses to zero and leaves the other timings at their defaults, so a test
// need not move the manual clock past them.
NetTimings noPauses()
{
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    return timings;
}

// One copy: its season, its session and its game screen.
struct ScreenCopy {
    ScreenCopy(Timers& timers, bool host)
        : session(fixture.program(), timers, noPauses())
        , chat(fixture.program(), session)
        , host(host)
    {
    }
    // The screen's link speaks to this copy's session: it goes first, not at a later event turn.
    ~ScreenCopy() { delete screen.data(); }
    // A copy would share the screen pointer that the destructor deletes, and the beep callback
    // given out in open() would still point at the first object.
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    // Starts the session, then builds the screen on it. Both copies pass the same release text and
    // time stamp but different dice seeds, so equal game records later show that results crossed
    // the pipes and not that the two sides happened to roll alike. The pipe ends must already be
    // attached to the session when this is called.
    void open(Timers& timers, const QString& guestSide, std::uint64_t diceSeed)
    {
        Program& program = fixture.program();
        const QDateTime stamp(QDate(1998, 4, 1), QTime(19, 5, 0));
        if (host)
            session.startHosting(QStringLiteral("Release 13.4"), stamp);
        else
            session.startJoining(QStringLiteral("Release 13.4"), stamp);
        // Both copies are told the same side. With "V" the guest manages the visitors, so the
        // host's home team fields and pitches first; with "H" the guest fields first.
        program.net.GuestTeamSide = guestSide;
        GameScreenLinks links;
        plugGameScreenInternet(links, session, timers, [this] { ++beeps; });
        plugGameScreenChat(links, chat);
        links.gameSettings
            = [&program](frmGame& shown) -> QWidget* { return frmSettingsGame::openFromGame(program, shown); };
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<RecordingRandom>(diceSeed);
        auto link = std::make_unique<InternetPlay>(program, session);
        // The raw pointer is taken before the move, because link is null afterwards. The link goes
        // into the screen's seams, so play must not be used once the screen has been deleted.
        play = link.get();
        seams.net = std::move(link);
        screen = fixture.open(ManagerRoles::all(false), std::move(seams), std::move(links));
    }

    Program& program() { return fixture.program(); }
    GameState& game() { return fixture.program().game; }
    RecordingMessageBoxes& boxes() { return *fixture.folder().fakes.messages; }
    // Reads the light from the colour it is drawn with, not from who holds control, so tests can
    // compare the two. Green counts as lit and every other colour as unlit.
    bool lit() const
    {
        return winColorNumber(screen->shapInternetControl->palette().window().color()) == Palette::Green;
    }

    // The order of these members matters: session is built from the fixture's program and chat
    // from the session. Destruction runs the other way round, so the program outlives both.
    FixtureGame fixture;
    NetSession session;
    InternetChat chat;
    bool host;
    FakeGameSeams fakes;
    InternetPlay* play = nullptr;
    // Becomes null by itself when the screen is deleted, so the delete in the destructor does
    // nothing if the screen has already gone.
    QPointer<frmGame> screen;
    int beeps = 0;
};

inline QString gameRecord(const GameState& game)
{
    return gameRecordText(game);
}

// A host and a guest on one manual clock.
struct TwoScreens {
    // `effects`: the chart shows its ballpark and year-effect rows.
    explicit TwoScreens(const QString& guestSide, int pauseSeconds = 0, bool effects = false)
        : host(timers, true)
        , guest(timers, false)
    {
        // Rules, settings and pipe ends are put in place for both copies before either screen
        // opens, so a screen finds them ready when it is built. The host takes end 0 and the guest
        // end 1 on both pipes; the two channels must not be mixed, since each session reads main
        // and side traffic separately.
        for (ScreenCopy* copy : {&host, &guest}) {
            if (effects) {
                copy->program().rules.UseParkEffects = -1;
                copy->program().rules.UseYearEffects = -1;
                copy->fixture.giveHomeLeagueAnEra(); // a game under year effects needs one
            }
            copy->program().settings.InternetPauseTime = std::uint8_t(pauseSeconds);
            copy->program().settings.ManualDiceRolls = -1; // shown outside internet play
            copy->session.attach(NetChannel::Main, mainPipe.takeEnd(copy->host ? 0 : 1));
            copy->session.attach(NetChannel::Side, sidePipe.takeEnd(copy->host ? 0 : 1));
        }
        host.open(timers, guestSide, 101);
        guest.open(timers, guestSide, 202);
    }

    // Pumps the pipes and runs what is due, without moving the clock.
    void pump()
    {
        // The short circuit sets an order: the side pipe is pumped only when the main pipe has
        // nothing to deliver, and a timer runs only when both are empty. After each step the loop
        // starts again at the main pipe, so a message sent by a timer is delivered before the next
        // timer runs.
        while (mainPipe.pump() || sidePipe.pump() || timers.runOne()) { }
    }
    // Pumps and moves the clock on until nothing is left to run.
    void settle()
    {
        // The limit turns two copies that keep setting each other to work into a failed test
        // instead of a hang.
        for (int i = 0; i < 100000; ++i) {
            pump();
            const auto next = timers.nextDue();
            if (!next)
                return;
            // Jumps straight to the next due time. The maximum keeps the clock from running
            // backwards: with now at 5 and a timer due at 4, it stays at 5.
            timers.now = std::max(timers.now, *next);
        }
        // Reports the failure without stopping the test, so the caller's own checks still run
        // after it.
        ADD_FAILURE() << "the copies never came to rest";
    }

    // The copy whose Roll Dice button may be pressed, when exactly one may.
    ScreenCopy* onlyPlayable()
    {
        // Equal answers mean that both copies may roll or that neither may, and both cases give
        // null. Callers must check for null before they use the result; in the middle of a game it
        // means that control is held twice or lost.
        const bool hostMay = host.screen->cmdPlay->isEnabled();
        const bool guestMay = guest.screen->cmdPlay->isEnabled();
        if (hostMay == guestMay)
            return nullptr;
        return hostMay ? &host : &guest;
    }

    // The clock and the pipes are declared before the copies, whose sessions keep using them, so
    // they are built first and destroyed last.
    ManualTimers timers;
    MemoryPipe mainPipe, sidePipe;
    ScreenCopy host, guest;
};

bool waitsFor(ScreenCopy& copy, NextInput::Kind kind)
{
    return copy.screen->engine().nextInput().kind == kind;
}

bool finished(ScreenCopy& copy)
{
    // A game whose end is still pending counts as finished too, so the two copies need not have
    // reached the same one of these states for a play loop to stop.
    return waitsFor(copy, NextInput::Kind::GameOver) || waitsFor(copy, NextInput::Kind::GameOverPending);
}

// Plays a whole game twice, once with the guest as visitors and once as the home team. Each turn
// cancels open lineup changes, finds the one copy that may roll, presses its button and lets both
// settle. The records are compared after every move, so a difference is reported at the move that
// caused it and not at the end.
TEST(GameScreenInternet, OnlyTheHolderIsLitAndPlaysAndTheGameEndsTheSameOnBoth)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(guestSide);
        // The effects are switched on to give the chart its extra rows, which is the harder case
        // for the check below that the chat frame does not overlap it.
        TwoScreens copies{QLatin1String(guestSide), 0, true};
        // Set on the host alone, which is why the last message is expected on the host's screen
        // and not on the guest's when the game is over.
        copies.host.program().app.VQMFunctionsMode = true; // the maker's mode shows the last message
        copies.settle();
        for (ScreenCopy* copy : {&copies.host, &copies.guest}) {
            frmGame& screen = *copy->screen;
            EXPECT_TRUE(screen.shapInternetControl->isVisible() && screen.lblInternetControl->isVisible());
            // The constructor switched manual dice on, so these controls are hidden because of
            // internet play and not because of the setting.
            EXPECT_FALSE(screen.cmdManualRoll->isVisible() || screen.cmbManualDice->isVisible());
            const QAction* synch = screen.findChild<QAction*>(QStringLiteral("mnuSynch"));
            ASSERT_NE(synch, nullptr);
            EXPECT_EQ(synch->text(), "Synchronize Internet Play");
            EXPECT_TRUE(synch->isEnabled());
            // The menu bar is drawn in the desktop's colours, where its title reads.
            auto* bar = screen.findChild<QMenuBar*>(QStringLiteral("mnuBar"));
            ASSERT_NE(bar, nullptr);
            // The cast only satisfies actionGeometry, which takes a pointer to a non-const action;
            // the action is not changed.
            EXPECT_GE(drawnContrast(*bar, bar->actionGeometry(const_cast<QAction*>(synch))), ReadableContrast);
            // The opponent's actions read below the chart, however many rows it has.
            EXPECT_FALSE(screen.framInternetChat->geometry().intersects(screen.grdActiveChart->geometry()))
                << screen.grdActiveChart->grid().rows() << " chart rows";
        }
        int moves = 0;
        bool hostThrew = false, guestThrew = false;
        while (!(finished(copies.host) && finished(copies.guest))) {
            ASSERT_LT(++moves, 3000) << "the game never ended";
            for (ScreenCopy* copy : {&copies.host, &copies.guest})
                if (waitsFor(*copy, NextInput::Kind::LineupChange)) {
                    // Nobody is there to choose a lineup, so the change is cancelled on whichever
                    // copy waits for one. Running the pending work afterwards lets the engine go
                    // on to its next input before the playable copy is looked for.
                    copy->screen->engine().lineupChangeCancelled();
                    copy->screen->engine().runPending();
                }
            ScreenCopy* holder = copies.onlyPlayable();
            ASSERT_NE(holder, nullptr) << "exactly one copy may roll, after move " << moves;
            ScreenCopy& other = holder == &copies.host ? copies.guest : copies.host;
            ASSERT_TRUE(holder->play->holdsControl());
            EXPECT_TRUE(holder->lit()) << "after move " << moves;
            EXPECT_FALSE(other.lit()) << "after move " << moves;
            EXPECT_FALSE(holder->screen->chkInternetControl->isVisible());
            (holder == &copies.host ? hostThrew : guestThrew) = true;
            holder->screen->cmdPlay->click();
            copies.settle();
            ASSERT_EQ(gameRecord(copies.host.game()).toStdString(), gameRecord(copies.guest.game()).toStdString())
                << "after move " << moves;
        }
        // Shows that control really changed hands during the game; a game thrown from one copy
        // alone could still have matching records.
        EXPECT_TRUE(hostThrew && guestThrew);
        // Baseball has no tied result, so equal runs would mean that the game stopped too early.
        EXPECT_NE(copies.host.game().Visitor.Runs, copies.host.game().Home.Runs);
        // The maker's mode shows the last play result, sent or applied; the guest's label stays hidden.
        EXPECT_TRUE(copies.host.screen->lblWebPlayResult->isVisible());
        EXPECT_TRUE(copies.host.screen->lblWebPlayResult->text().contains(QLatin1String(":GPR,")))
            << copies.host.screen->lblWebPlayResult->text().toStdString();
        EXPECT_FALSE(copies.guest.screen->lblWebPlayResult->isVisible());
        for (ScreenCopy* copy : {&copies.host, &copies.guest}) {
            EXPECT_FALSE(copy->screen->lblPleaseWait->isVisible());
            EXPECT_FALSE(copy->screen->lblInternetWait->isVisible());
            copy->screen->close();
        }
    }
}

// With one-click results the play button of the pitcher's chart reads "Play Result Pitcher" in an
// internet game; the prompt names that button on both copies, plate appearance after plate appearance.
TEST(GameScreenInternet, WithOneClickResultsThePitchersChartPromptNamesItsPlayButton)
{
    TwoScreens copies{QStringLiteral("V")};
    for (ScreenCopy* copy : {&copies.host, &copies.guest})
        copy->program().settings.ComputerMgrAutoClick = -1;
    copies.settle();
    int pitchersCharts = 0;
    // Sixty moves are enough here, and the loop stops sooner if the host's game ends. No whole
    // game is needed, because each move repeats the same check.
    for (int moves = 0; moves < 60 && !finished(copies.host); ++moves) {
        for (ScreenCopy* copy : {&copies.host, &copies.guest}) {
            if (copy->game().play.SheetCode != ChartSheet::Pitcher)
                continue;
            // Counted per copy, so one pitcher's chart shown on both screens adds two.
            ++pitchersCharts;
            EXPECT_EQ(copy->screen->cmdPlay->text(), "Play &Result Pitcher") << "after move " << moves;
            EXPECT_EQ(copy->screen->lblBanner->text(), AfterPressBanner)
                << (copy->host ? "host" : "guest") << ", after move " << moves;
        }
        ScreenCopy* holder = copies.onlyPlayable();
        ASSERT_NE(holder, nullptr) << "after move " << moves;
        holder->screen->cmdPlay->click();
        copies.settle();
    }
    // Without this the test would pass even if no pitcher's chart had ever come up and nothing had
    // been checked.
    EXPECT_GT(pitchersCharts, 0);
    for (ScreenCopy* copy : {&copies.host, &copies.guest})
        copy->screen->close();
}

// The pipes move only when the test pumps them, so the time between the click and settle() stands
// for a result in transit. In it the thrower may neither play nor synchronize; once the result has
// been delivered the wait label goes, Synchronize opens again and the records agree.
TEST(GameScreenInternet, WhileAPlayResultIsOnItsWayTheHolderWaitsForTheOpponent)
{
    TwoScreens copies{QStringLiteral("V")};
    copies.settle();
    frmGame& host = *copies.host.screen;
    ASSERT_TRUE(host.cmdPlay->isEnabled()) << "the host fields first";
    host.cmdPlay->click();
    // Nothing has gone through the pipes yet: the play result is still on its way.
    EXPECT_TRUE(host.lblInternetWait->isVisible());
    EXPECT_EQ(host.lblInternetWait->text(), "Please wait for opponent result ...");
    EXPECT_FALSE(copies.host.lit());
    EXPECT_FALSE(host.cmdPlay->isEnabled() || host.chkIntBB->isEnabled() || host.chkLineup->isEnabled());
    EXPECT_FALSE(host.findChild<QAction*>(QStringLiteral("mnuSynch"))->isEnabled());
    copies.settle();
    EXPECT_FALSE(host.lblInternetWait->isVisible());
    EXPECT_TRUE(host.findChild<QAction*>(QStringLiteral("mnuSynch"))->isEnabled());
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(copies.guest.game()));
}

TEST(GameScreenInternet, TheOpponentsPlayClosesGamePlaySettingsUnsaved)
{
    TwoScreens copies{QStringLiteral("V")};
    copies.settle();
    frmGame& guest = *copies.guest.screen;
    const std::uint8_t delay = copies.guest.program().settings.PlayResultDelay;
    guest.chkSettings->click();
    QPointer<frmSettingsGame> settings;
    // The click hands back no window, so the settings form is searched for among the application's
    // top-level windows. Hidden ones are passed over, as they could be left from something else.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmSettingsGame*>(window); shown && shown->isVisible())
            settings = shown;
    ASSERT_TRUE(settings);
    // Picks an index other than the saved number, 4 when it is 3 and otherwise 3, so the form
    // holds a choice that has not been saved when the play arrives.
    settings->cmbResultDelay->setCurrentIndex(delay == 3 ? 4 : 3);
    // The game screen is disabled while its settings are open; the check after the play shows that
    // closing them enables it again.
    ASSERT_FALSE(guest.isEnabled());
    ASSERT_TRUE(copies.host.screen->cmdPlay->isEnabled()) << "the host fields first";
    copies.host.screen->cmdPlay->click();
    copies.settle();
    // Qt carries out deleteLater() from a running event loop, and the test has none. Sending the
    // deferred deletions by hand lets the QPointer become null if the form was closed for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(settings);
    EXPECT_TRUE(guest.isEnabled());
    EXPECT_EQ(copies.guest.program().settings.PlayResultDelay, delay) << "nothing saved";
    EXPECT_TRUE(copies.guest.boxes().shown.empty()) << "nobody asked";
    EXPECT_EQ(gameRecord(copies.host.game()), gameRecord(copies.guest.game()));
}

// Follows one button through three rounds: granted and used as a return button, given back, then
// refused. In each round the holder's answer is queued before the click, because the message box
// opens and is answered inside settle(), with nobody to press it.
TEST(GameScreenInternet, ARequestForControlIsGrantedThroughTheButtonGivenBackAndRefused)
{
    TwoScreens copies{QStringLiteral("V")};
    copies.settle();
    frmGame& host = *copies.host.screen;
    frmGame& guest = *copies.guest.screen;
    ASSERT_TRUE(copies.host.lit() && !copies.guest.lit()) << "the host fields first";
    ASSERT_TRUE(guest.chkInternetControl->isVisible() && guest.chkInternetControl->isEnabled());
    EXPECT_EQ(guest.chkInternetControl->text(), "Request Game Con&trol");

    // Granted: the host's person is asked (after the beep) and says Yes.
    copies.host.boxes().answerNext(MsgAnswer::Yes);
    guest.chkInternetControl->click();
    // The request is still in the pipe here; closing the button keeps a second press from sending
    // another one.
    EXPECT_FALSE(guest.chkInternetControl->isEnabled()) << "nothing more until the answer";
    copies.settle();
    EXPECT_EQ(copies.host.beeps, 1);
    EXPECT_EQ(copies.host.boxes().last().title, "Request Internet Control");
    EXPECT_FALSE(copies.host.lit());
    EXPECT_FALSE(host.cmdPlay->isEnabled() || host.chkIntBB->isEnabled() || host.chkLineup->isEnabled());
    EXPECT_TRUE(copies.guest.lit());
    EXPECT_TRUE(guest.chkInternetControl->isVisible() && guest.chkInternetControl->isEnabled());
    // The button stays visible on a copy that got control by asking, with the caption changed to a
    // return. A copy that holds control through play is not shown the button at all, as the check
    // on the host below expects.
    EXPECT_EQ(guest.chkInternetControl->text(), "Return Game Con&trol");
    // The guest's visitors bat with the bases empty: no throw, bunt or steal, but its lineup.
    EXPECT_FALSE(guest.cmdPlay->isEnabled() || guest.chkBunt->isEnabled() || guest.chkSteal->isEnabled());
    EXPECT_TRUE(guest.chkLineup->isEnabled());

    // Given back: the host plays again, the guest may ask again at once.
    guest.chkInternetControl->click();
    copies.settle();
    EXPECT_TRUE(copies.host.lit());
    EXPECT_TRUE(host.cmdPlay->isEnabled() && host.chkIntBB->isEnabled());
    EXPECT_FALSE(host.chkInternetControl->isVisible());
    EXPECT_FALSE(copies.guest.lit());
    EXPECT_TRUE(guest.chkInternetControl->isVisible() && guest.chkInternetControl->isEnabled());
    EXPECT_EQ(guest.chkInternetControl->text(), "Request Game Con&trol");

    // Refused: control stays with the host, whose controls are set again.
    copies.host.boxes().answerNext(MsgAnswer::No);
    guest.chkInternetControl->click();
    copies.settle();
    EXPECT_EQ(copies.host.beeps, 2);
    EXPECT_TRUE(copies.host.lit() && host.cmdPlay->isEnabled());
    EXPECT_FALSE(copies.guest.lit() || guest.cmdPlay->isEnabled());
    EXPECT_TRUE(guest.chkInternetControl->isVisible() && guest.chkInternetControl->isEnabled());
    EXPECT_EQ(guest.txtChatMsg->toPlainText(), "Game Control Request Denied") << "told in Opponent Actions";
    EXPECT_TRUE(host.txtChatMsg->toPlainText().isEmpty());
    // A refusal must leave both copies naming the same holder. If only one of them changed, they
    // would disagree about who may play.
    EXPECT_EQ(copies.host.program().net.InternetControl, "H");
    EXPECT_EQ(copies.guest.program().net.InternetControl, "H");
}

// Uses pump() throughout, because settle() would move the clock on to the next timer and run the
// whole countdown out. Time passes only where the test advances it.
TEST(GameScreenInternet, TheHolderWaitsOutTheCountdownBeforeItMayPlay)
{
    TwoScreens copies(QStringLiteral("H"), 3);
    copies.pump();
    ScreenCopy& guest = copies.guest; // the guest's home team fields first
    frmGame& screen = *guest.screen;
    ASSERT_TRUE(guest.play->holdsControl());
    EXPECT_TRUE(screen.lblInternetWait->isVisible());
    EXPECT_EQ(screen.lblInternetWait->text(), "Opponent wait 0:03");
    EXPECT_FALSE(guest.lit());
    EXPECT_FALSE(screen.cmdPlay->isEnabled() || screen.chkIntBB->isEnabled() || screen.chkLineup->isEnabled());
    copies.timers.advance(1.0);
    copies.pump();
    EXPECT_EQ(screen.lblInternetWait->text(), "Opponent wait 0:02");
    EXPECT_FALSE(screen.cmdPlay->isEnabled());
    // Now 2.9 of the 3 seconds have passed. The label already reads 0:00 with a tenth of a second
    // left, so the label alone does not show that the wait is over; the next 0.15 brings the total
    // to 3.05 and ends it.
    copies.timers.advance(1.9);
    copies.pump();
    EXPECT_EQ(screen.lblInternetWait->text(), "Opponent wait 0:00");
    copies.timers.advance(0.15);
    copies.pump();
    EXPECT_FALSE(screen.lblInternetWait->isVisible());
    EXPECT_TRUE(guest.lit());
    EXPECT_TRUE(screen.cmdPlay->isEnabled() && screen.chkIntBB->isEnabled());
    // The copy without control has no countdown of its own.
    EXPECT_FALSE(copies.host.screen->lblInternetWait->isVisible());
    EXPECT_FALSE(copies.host.screen->cmdPlay->isEnabled());

    // Control granted to the host's batting side (no pause there) and handed back: the guest's
    // pitcher's chart comes back with its countdown.
    guest.boxes().answerNext(MsgAnswer::Yes);
    copies.host.screen->chkInternetControl->click();
    copies.pump();
    ASSERT_TRUE(copies.host.play->holdsControl());
    EXPECT_FALSE(copies.host.screen->lblInternetWait->isVisible());
    copies.host.screen->chkInternetControl->click();
    copies.pump();
    ASSERT_TRUE(guest.play->holdsControl());
    // The countdown starts again from its full three seconds, even though the guest had already
    // waited them out before it lent control away.
    EXPECT_EQ(screen.lblInternetWait->text(), "Opponent wait 0:03");
    EXPECT_FALSE(guest.lit() || screen.cmdPlay->isEnabled());
    // A single step just past three seconds; the label must go even when the clock jumps over the
    // seconds in between.
    copies.timers.advance(3.05);
    copies.pump();
    EXPECT_FALSE(screen.lblInternetWait->isVisible());
    EXPECT_TRUE(guest.lit() && screen.cmdPlay->isEnabled());
}

TEST(GameScreenInternet, SynchronizeAsksFirstAndThenSendsTheState)
{
    TwoScreens copies{QStringLiteral("H")};
    copies.settle();
    // Eight throws first, so that the state to be sent comes from a game under way and not from
    // its opening position.
    for (int i = 0; i < 8; ++i) {
        ScreenCopy* holder = copies.onlyPlayable();
        ASSERT_NE(holder, nullptr);
        holder->screen->cmdPlay->click();
        copies.settle();
    }
    // The host's copy has drifted; the guest synchronises.
    GameState& drifted = copies.host.game();
    // Changes the host's score directly and sends no message, so the guest cannot know of it: if
    // both had 1 run, the host now has 4. The cast is needed because the addition is done in int.
    drifted.Visitor.Runs = std::int16_t(drifted.Visitor.Runs + 3);
    QAction* synch = copies.guest.screen->findChild<QAction*>(QStringLiteral("mnuSynch"));
    ASSERT_NE(synch, nullptr);
    copies.guest.boxes().answerNext(MsgAnswer::No);
    synch->trigger();
    copies.settle();
    const MessageBoxRequest& asked = copies.guest.boxes().last();
    EXPECT_EQ(asked.title, "Tarquel PC Baseball Internet Play");
    EXPECT_TRUE(asked.text.startsWith("This function will synchronize the current Internet game status."));
    EXPECT_TRUE(asked.text.endsWith(
        "  \n\nClick Yes to synchronize the current game status with your opponent, otherwise Click No."));
    // The difference must survive a No. If it had already gone, the state would have been sent
    // without consent and the Yes below would prove nothing.
    EXPECT_NE(drifted.Visitor.Runs, copies.guest.game().Visitor.Runs) << "No sends nothing";
    EXPECT_EQ(copies.guest.beeps, 0) << "the menu's question has no beep";

    copies.guest.boxes().answerNext(MsgAnswer::Yes);
    synch->trigger();
    copies.settle();
    // Compares the whole game record and not only the runs that were altered. drifted is a
    // reference to the host's live game, so it shows the state after the synchronization.
    EXPECT_EQ(gameRecord(drifted), gameRecord(copies.guest.game()));
    EXPECT_EQ(copies.host.program().net.InternetControl, copies.guest.program().net.InternetControl);
    // Equal records are not enough: control must also come out with exactly one copy, or the game
    // could not go on.
    EXPECT_NE(copies.onlyPlayable(), nullptr) << "one copy plays on";
}

} // namespace
