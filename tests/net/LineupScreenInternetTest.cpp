// Two lineup windows in one process, each the window of its own copy of an internet game, joined
// by the in-memory pipes: lineup control moves with the guest's lineup and by request, the host's
// Play starts the game on both copies, and a change made in one copy's window during play reaches
// the other copy's score sheet.
#include "TwoLineupWindows.h"

#include "game/windows/frmReminder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace lineupwindows;

// Runs the opening once with the guest as visitor and once as home. The steps lean on each other:
// the host stays locked until the guest's lineup arrives, so the host's own choice and its Play
// have to come after the guest's send has settled.
TEST(LineupScreenInternet, TheGuestSendsItsLineupAndTheHostsPlayStartsTheGameOnBoth)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(guestSide);
        // A new pair is built inside the loop, so no lineup, lock or message box from the first
        // pass can be met in the second.
        TwoWindows copies{QLatin1String(guestSide)};
        LineupCopy& host = copies.host;
        LineupCopy& guest = copies.guest;
        // The two sides are worked out from the guest's letter: with "H" guestOwn is Home and
        // hostOwn Visitor. What follows uses these two names, so the same checks serve both
        // passes.
        const Side guestOwn = QLatin1String(guestSide) == QLatin1String("V") ? Side::Visitor : Side::Home;
        const Side hostOwn = guestOwn == Side::Visitor ? Side::Home : Side::Visitor;

        // Each copy shows its own side first; the guest holds lineup control.
        EXPECT_EQ(guest.window->sideShown(), guestOwn);
        EXPECT_EQ(host.window->sideShown(), hostOwn);
        EXPECT_EQ(guest.window->cmdPlay->text(), "Send Lineup");
        EXPECT_EQ(host.window->cmdPlay->text(), "Play");
        // Just one of the two windows may be open to editing at a time. The pair of locks is
        // checked here and again after the send, when it must have swapped.
        EXPECT_TRUE(guest.unlocked());
        EXPECT_TRUE(host.locked());
        EXPECT_EQ(host.internet->chkInternetControl->text(), "Request Lineup Con&trol");
        EXPECT_TRUE(host.internet->lblInternetControl->isVisible());
        // The caption reads whole beside its light, clear of the row's other controls.
        for (LineupCopy* copy : {&host, &guest}) {
            const QLabel& caption = *copy->internet->lblInternetControl;
            // The text is measured in the label's own font and held against the contents
            // rectangle, which leaves out margins and frame, so a longer caption or a larger font
            // fails here before it is cut off on screen.
            EXPECT_LE(caption.fontMetrics().horizontalAdvance(caption.text()), caption.contentsRect().width());
            EXPECT_FALSE(caption.geometry().intersects(copy->internet->shapInternetControl->geometry()));
            EXPECT_FALSE(caption.geometry().intersects(copy->window->lblShowPitcherBat->geometry()));
            EXPECT_FALSE(copy->internet->shapInternetControl->geometry().intersects(
                copy->internet->chkInternetControl->geometry()));
        }

        // The other copy's side is shown, never edited.
        guest.window->chkOpponent->click();
        EXPECT_EQ(guest.window->sideShown(), hostOwn);
        // The negated "or" asks for both controls to be disabled. Either one left enabled fails
        // the line.
        EXPECT_FALSE(guest.window->cmbTeamLineups->isEnabled() || guest.window->grdLineups->isEnabled());
        // The second click returns the window to the guest's own side, which the steps below
        // choose a lineup for and send.
        guest.window->chkOpponent->click();

        // Play is pressed before anything is chosen, so that the click ends in a message box
        // naming the guest's own team. The same button sends the lineup a few lines on.
        guest.window->cmdPlay->click();
        EXPECT_EQ(guest.boxes().last().text,
            guestOwn == Side::Visitor ? "Choose Lineup for Visitor Team" : "Choose Lineup for Home Team");
        guest.chooseLineup();
        guest.window->cmdPlay->click();
        // This has to be read before settle() carries the exchange through. Afterwards the guest
        // is locked for another reason, and the check would no longer show that a second press is
        // shut out during the send.
        EXPECT_FALSE(guest.window->cmdPlay->isEnabled()) << "closed while the lineup is on its way";
        copies.settle();
        EXPECT_TRUE(guest.locked());
        EXPECT_TRUE(host.unlocked());
        EXPECT_EQ(host.window->sideShown(), hostOwn);
        // A reference into the guest's game, the source of what was sent. Names and the pitcher's
        // ID are compared separately because they are separate fields, and one could arrive
        // without the other.
        const LineupDetails& sent = guest.game().side(guestOwn).LineupDetails;
        EXPECT_EQ(host.game().side(guestOwn).LineupDetails.PlayerName, sent.PlayerName);
        EXPECT_EQ(host.game().side(guestOwn).LineupDetails.PitcherID, sent.PitcherID);

        // Showing the guest's side on the host keeps the lineup the guest sent, though the
        // schedule names another.
        const GameReadyTeam& guestTeam = guestOwn == Side::Visitor ? host.fixture.visitors : host.fixture.home;
        // The host's LineupNbr is pointed at the fixture's second lineup, index 1, so that the
        // schedule and the lineup received disagree. Turning to that side must leave LineupIdx
        // equal on both copies.
        host.game().side(guestOwn).LineupNbr = guestTeam.lineupIds[1];
        host.window->chkOpponent->click();
        EXPECT_EQ(host.game().side(guestOwn).LineupIdx, guest.game().side(guestOwn).LineupIdx);
        host.window->chkOpponent->click();

        // The host chooses only now, after turning back to its own side. Its Play needs both
        // lineups, and the guest's is already here.
        host.chooseLineup();
        host.window->cmdPlay->click();
        copies.settle();
        for (LineupCopy* copy : {&host, &guest}) {
            // Asserted, not expected, because the lines below go through the pointer. A missing
            // screen would otherwise end the run in a crash instead of a failure that names the
            // copy.
            ASSERT_TRUE(copy->screen()) << (copy->host ? "host" : "guest");
            EXPECT_TRUE(copy->screen()->isVisible());
            EXPECT_FALSE(copy->window->isVisible());
            ASSERT_TRUE(copy->play());
            EXPECT_TRUE(copy->play()->live());
            ASSERT_EQ(copy->game().Home.UsedPitchers.size(), 1u) << "the box score is set up";
        }
        // Compared as std::string so that a mismatch is printed as readable text. The same form is
        // used wherever two game records are held against each other.
        EXPECT_EQ(gameRecordText(host.game()).toStdString(), gameRecordText(guest.game()).toStdString());
        for (Side side : BothSides)
            EXPECT_EQ(host.game().side(side).LineupDetails.PitcherID, guest.game().side(side).LineupDetails.PitcherID);
        EXPECT_EQ(host.game().play.SheetCode, ChartSheet::Pitcher);
        EXPECT_EQ(guest.game().play.SheetCode, ChartSheet::Pitcher);
        // Unequal flags mean exactly one Play button is enabled. Both enabled would let the two
        // copies throw at once, and neither would leave the game stuck.
        EXPECT_NE(host.screen()->cmdPlay->isEnabled(), guest.screen()->cmdPlay->isEnabled()) << "one copy throws first";
    }
}

// The refusal is tried first because a grant unlocks the host and would leave it nothing to ask
// for. Both halves take the same path: an answer is put ready, the host clicks, and settle()
// carries the request and its reply.
TEST(LineupScreenInternet, LineupControlAskedForIsRefusedThenGranted)
{
    TwoWindows copies{QStringLiteral("V")};
    LineupCopy& host = copies.host;
    LineupCopy& guest = copies.guest;
    ASSERT_TRUE(host.locked());

    // The answer is laid ready on the guest before the host asks. The box comes up while settle()
    // runs, and the test has no chance to answer it in between.
    guest.boxes().answerNext(MsgAnswer::No);
    host.internet->chkInternetControl->click();
    copies.settle();
    EXPECT_EQ(guest.boxes().last().title, "Request Internet Control");
    // A refusal must leave both locks as they were: the host still locked, the guest still
    // editing.
    EXPECT_TRUE(host.locked());
    EXPECT_TRUE(guest.unlocked());
    EXPECT_TRUE(host.chat.lineupScreen().text().contains(QLatin1String("Internet Control Request Denied")));
    EXPECT_TRUE(host.internet->chkInternetControl->isEnabled()) << "it may ask again";

    guest.boxes().answerNext(MsgAnswer::Yes);
    host.internet->chkInternetControl->click();
    copies.settle();
    // The grant moves the lock in both windows. Were just one side to change, both copies could
    // edit or neither could.
    EXPECT_TRUE(host.unlocked());
    EXPECT_TRUE(guest.locked());
    EXPECT_EQ(host.window->sideShown(), Side::Home) << "its own side, ready to edit";

    // Without the guest's lineup the host cannot start.
    host.chooseLineup();
    host.window->cmdPlay->click();
    copies.settle();
    // The host has just chosen for Home, so a message naming the visitor team can only be about
    // the lineup the guest, playing "V", has not sent.
    EXPECT_EQ(host.boxes().last().text, "Choose Lineup for Visitor Team");
    // Neither copy may have opened a game screen. The negated "or" fails if just one of them did.
    EXPECT_FALSE(host.screen() || guest.screen());
}

// Three ways of leaving, each tried by the guest and by the host, make six sessions. Each is
// judged from both ends: the leaver is back at its menu with the session flags off, and the other
// copy has been told.
TEST(LineupScreenInternet, LeavingBeforeTheGameTellsTheOpponentAndEndsTheSession)
{
    // Cancel, its Esc key and the window's close box all leave the same way, from either copy.
    const std::pair<const char*, void (*)(frmGameLineups&)> ways[] = {
        {"Cancel", [](frmGameLineups& window) { window.cmdCancel->click(); }},
        {"Esc",
            [](frmGameLineups& window) {
                // The key press is sent once the window is active, since Qt gives a dialog's keys
                // and shortcuts their effect in the active window. A failed ASSERT here returns
                // from the lambda alone, and the loop body then runs on to its own checks.
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                QTest::keyClick(&window, Qt::Key_Escape);
            }},
        {"the close box", [](frmGameLineups& window) { window.close(); }},
    };
    for (const bool hostLeaves : {false, true})
        for (const auto& [how, leave] : ways) {
            SCOPED_TRACE(std::string(hostLeaves ? "host, " : "guest, ") + how);
            TwoWindows copies{QStringLiteral("V")};
            LineupCopy& leaver = hostLeaves ? copies.host : copies.guest;
            // Taken before anyone leaves, so the checks on the one left behind read the same
            // whether that is the host or the guest.
            LineupCopy& other = copies.other(leaver);
            leave(*leaver.window);
            copies.settle();
            // Exactly one return to the menu. A close that ran the leaving steps a second time
            // would count two.
            EXPECT_EQ(leaver.menu.returns, 1);
            EXPECT_FALSE(leaver.program().app.InternetHost || leaver.program().app.InternetGuest);
            // The pointer is tested first, so a window already gone passes as well as one that is
            // merely hidden.
            EXPECT_FALSE(leaver.window && leaver.window->isVisible());
            // All boxes shown are searched instead of the last one, so the check does not depend
            // on what else the other copy displayed or in which order.
            EXPECT_TRUE(
                std::any_of(other.boxes().shown.begin(), other.boxes().shown.end(), [](const MessageBoxRequest& box) {
                    return box.text.contains(QLatin1String("opponent has left the game"));
                }));
            EXPECT_TRUE(other.program().net.OpponentQuit);
        }
}

// With pitcher stamina and 1-click results the copy that holds game control throws the starters'
// stamina check at once, after a pause before any play. The connection lost in that pause ends the
// session, which takes the game away: it leaves once the start is through, not under it (the
// screen was gone, and the start went on in it).
TEST(LineupScreenInternet, TheConnectionLostInThePauseBeforeTheFirstThrowLeavesOnceTheStartIsThrough)
{
    TwoWindows copies{QStringLiteral("V")};
    for (LineupCopy* copy : {&copies.host, &copies.guest}) {
        // These flags are integers for which -1 means on. Both copies get the same rules, and they
        // get them before startGame(), as the stamina check belongs to the start itself.
        copy->program().rules.PitcherStamina = -1;
        copy->program().settings.ComputerMgrAutoClick = -1;
    }
    int pauses = 0;
    bool leftUnderTheStart = false;
    // The hook runs inside the pause, with the start still on the call stack below it. That is
    // what makes leaving here different from leaving between two moves.
    copies.host.paused = [&](PauseKind kind) {
        // The count goes up only for Internet pauses, because the second test is not reached for
        // another kind. On the first such pause 0 > 0 is false and the code goes on with pauses at
        // 1; on the next 1 > 0 returns, so leaveGame() is called once.
        if (kind != PauseKind::Internet || pauses++ > 0)
            return;
        frmGame* screen = copies.host.screen();
        ASSERT_TRUE(screen);
        screen->leaveGame();
        // Read straight after leaveGame(), while the start is still unfinished. The screen must
        // still be visible at this moment and gone by the time startGame() returns.
        leftUnderTheStart = !screen->isVisible();
    };
    copies.startGame();
    // Without a pause the hook never ran, and the checks below would say nothing about a loss
    // during the start.
    ASSERT_GT(pauses, 0) << "no pause before the stamina check";
    EXPECT_FALSE(leftUnderTheStart);
    EXPECT_FALSE(copies.host.screen() && copies.host.screen()->isVisible());
    // The leaving was put off, not dropped or doubled: it reaches the menu once.
    EXPECT_EQ(copies.host.menu.returns, 1);
}

TEST(LineupScreenInternet, AGuestInAPostSeasonOfItsOwnKeepsTheHostsPlayersAndRest)
{
    // The guest's own season is in a post season: its records are not the game's. The host's
    // rest in force came in the pitchers' season fields.
    TwoWindows copies{QStringLiteral("V")};
    LineupCopy& guest = copies.guest;
    // The tournament is made in the guest's own season database from the same two teams, so
    // records for them could be found there and taken for those of the game.
    SeasonBuilder(*guest.program().season.SeasonDb)
        .makeTournament({guest.fixture.visitors.teamId, guest.fixture.home.teamId});
    guest.program().rules.TourneyMode = -1;
    guest.program().rules.TourneyType = QStringLiteral("P");
    // The guest plays "V", so Home is the side that came from the host.
    GameSide& hostSide = guest.game().Home;
    // A name planted in the game's batters alone. If the window filled this side again from the
    // guest's season, it would be overwritten and the check further down would fail.
    hostSide.Batters[0].playerName = QStringLiteral("Sent Batter");
    // Pitched on the day of this game with two days of rest due, he cannot be rested yet. He is
    // given this state through the season fields, the way the host's rest arrives.
    hostSide.Pitchers[0].PitchedOnDay = guest.program().pregame.GameDayNbr;
    hostSide.Pitchers[0].PitcherRestDays = 2;
    // Turning to the host's side and then to the batter statistics makes the window read that
    // side, which is where a wrong source would show.
    guest.window->chkOpponent->click();
    guest.window->tabRoster->setCurrentIndex(int(RosterViewKind::BatterStats));
    EXPECT_TRUE(guest.window->chkToggleStats->isHidden()) << "the guest's own post-season figures";
    EXPECT_EQ(hostSide.Batters[0].playerName, "Sent Batter");
    // The size is asserted before the first entry is read. One entry also means that no other
    // pitcher was put to rest from the guest's own records.
    ASSERT_EQ(hostSide.RestingPitchers.size(), 1u);
    EXPECT_EQ(hostSide.RestingPitchers[0].playerID, hostSide.Pitchers[0].playerID);
}

// One game carries four changes in turn: a reliever, a pinch hitter, a change cancelled and a
// change forced. Each part starts from the control the one before handed back, so their order
// matters.
TEST(LineupScreenInternet, APitchingChangeAndAPinchHitterMadeInOneWindowReachTheOtherCopy)
{
    TwoWindows copies{QStringLiteral("H")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    const auto atPitch = [&] { return atAPitchToABatter(copies); };
    copies.playUntil(atPitch);
    // A failed ASSERT inside a helper returns from the helper alone. This stops the test as well,
    // before it works on a game that never reached a pitch.
    if (HasFatalFailure())
        return;

    // The fielding side brings in a reliever from its copy's window.
    const Side fielding = hostGame.fieldingSide();
    LineupCopy& fielder = copies.managing(fielding);
    const QString reliever = pitcherName(hostGame.side(fielding), benchPitcher(hostGame.side(fielding)));
    // An empty name would mean the bench has nobody left, and the drag below would have no row to
    // look for.
    ASSERT_FALSE(reliever.isEmpty());
    openLineupWindow(fielder);
    copies.settle();
    ASSERT_TRUE(fielder.window->isVisible());
    dragToLineup(*fielder.window, reliever, LineupPitcherRow);
    fielder.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(fielder.window->isVisible());
    for (GameState* game : {&hostGame, &guestGame}) {
        // The pitcher is recorded in two places, the lineup in force and the list of pitchers
        // used. The second feeds his line in the box score, so both must follow the change on both
        // copies.
        EXPECT_EQ(game->side(fielding).LineupDetails.PitcherName, reliever);
        EXPECT_EQ(game->side(fielding).UsedPitchers.back().PitcherName, reliever);
    }
    ASSERT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    EXPECT_TRUE(fielder.screen()->cmdPlay->isEnabled()) << "the fielding copy throws on";

    // The batting side asks for game control and sends up a pinch hitter for the batter up.
    const Side batting = hostGame.battingSide();
    LineupCopy& batter = copies.managing(batting);
    // The request goes to the copy that holds control, so the answer is laid ready there and not
    // on the copy that asks.
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    // The slot is read before the change and used for the drop and for the checks, so all of them
    // speak of the same place in the order.
    const int up = hostGame.side(batting).LineupDetails.BatterUp;
    const QString pinchHitter = benchBatter(hostGame.side(batting));
    ASSERT_FALSE(pinchHitter.isEmpty());
    openLineupWindow(batter);
    copies.settle();
    ASSERT_TRUE(batter.window->isVisible());
    dragToLineup(*batter.window, pinchHitter, up);
    // The drop puts the man in the slot, and the position is chosen as a separate step. findText()
    // gives -1 when the list has no "PH".
    chooseEntry(batter.window->cmbPos, batter.window->cmbPos->findText("PH"));
    batter.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    for (GameState* game : {&hostGame, &guestGame}) {
        EXPECT_EQ(game->side(batting).LineupDetails.PlayerName[up], pinchHitter);
        EXPECT_EQ(game->side(batting).LineupDetails.Position[up], "PH");
        // The newcomer must also be the last entry among the game's batters, so that what he does
        // is credited to him and not to the man he replaced.
        EXPECT_EQ(game->side(batting).GameBatters.back().PlayerName, pinchHitter);
    }
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    EXPECT_FALSE(batter.play()->holdsControl()) << "game control went back with the change";
    EXPECT_TRUE(copies.other(batter).play()->holdsControl());

    // A change taken back with Cancel hands control back too, and nothing reaches the other copy.
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    // Control went back with the pinch hitter, so the batting copy has to ask for it again before
    // it can open a change.
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    openLineupWindow(batter);
    copies.settle();
    ASSERT_TRUE(batter.window->isVisible());
    batter.window->cmdCancel->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    EXPECT_FALSE(batter.play()->holdsControl());
    EXPECT_TRUE(copies.other(batter).play()->holdsControl());
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());

    // Undo of a change the game demands keeps control here: the change is still to come, and its
    // Play hands control back.
    copies.other(batter).boxes().answerNext(MsgAnswer::Yes);
    batter.screen()->chkInternetControl->click();
    copies.settle();
    ASSERT_TRUE(batter.play()->holdsControl());
    // The change is demanded straight from the engine, so no injury has to turn up in play. The
    // window is expected at once, with no settle() between.
    batter.screen()->engine().requestLineupChange(batting, LineupChangeReason::Injury);
    ASSERT_TRUE(batter.window->isVisible());
    // The caption tells the two cases apart. In a forced change the button takes back what was
    // done but does not close the window, so control may not go with it.
    ASSERT_EQ(batter.window->cmdCancel->text(), "Undo");
    batter.window->cmdCancel->click();
    copies.settle();
    EXPECT_TRUE(batter.window->isVisible());
    EXPECT_TRUE(batter.play()->holdsControl());
    // Play is pressed with no man named by the test after Undo. It must close the window and hand
    // control to the other copy, just as after a change that was asked for.
    batter.window->cmdPlay->click();
    copies.settle();
    EXPECT_FALSE(batter.window->isVisible());
    EXPECT_FALSE(batter.play()->holdsControl());
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    copies.playUntil([] { return true; });
}

// What both copies must hold alike of a side after a change: its lineup details, its lineup in use
// and the narrative told since `from`.
QString sideText(GameState& game, Side side, qsizetype from)
{
    const GameSide& team = game.side(side);
    // LineupIdx counts from 1, so 1 reads Lineups[0]. A side with no lineup in use, index 0, must
    // not be passed: the cast would turn -1 into a huge index.
    const LineupRecord& lineup = team.Lineups[std::size_t(team.LineupIdx - 1)];
    QStringList text;
    // The details are indexed by the slot itself, the lineup record from zero: slot 4 reads
    // PlayerName[4] but playerID[3]. Putting both on one line shows a change that reached one and
    // not the other.
    for (int slot = 1; slot <= 9; ++slot)
        text << QStringLiteral("%1 %2 %3 / %4 %5")
                    .arg(slot)
                    .arg(team.LineupDetails.PlayerName[slot], team.LineupDetails.Position[slot])
                    .arg(lineup.playerID[std::size_t(slot - 1)])
                    .arg(lineup.Position[std::size_t(slot - 1)]);
    text << QStringLiteral("pitcher %1 %2").arg(team.LineupDetails.PitcherName).arg(lineup.playerIDP);
    // A caller passes the length the narrative had earlier to get what was told since, or 0 for
    // all of it.
    text << game.pbp.PlayByPlayText.mid(from);
    return text.join(QLatin1Char('\n'));
}

TEST(LineupScreenInternet, ChangesInTheFieldAndChangesTakenBackLeaveBothCopiesAlike)
{
    TwoWindows copies{QStringLiteral("H")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    const auto atPitch = [&] { return atAPitchToABatter(copies); };
    // Each copy has its own starting point because the two narratives need not be equally long
    // before the change. What is added after those points must read the same.
    const auto alike = [&](Side side, qsizetype hostFrom, qsizetype guestFrom) {
        EXPECT_EQ(sideText(hostGame, side, hostFrom).toStdString(), sideText(guestGame, side, guestFrom).toStdString());
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    };

    {
        copies.playUntil(atPitch);
        if (HasFatalFailure())
            return;
        const Side fielding = hostGame.fieldingSide();
        LineupCopy& fielder = copies.managing(fielding);
        // A live reference: it shows the side as it is at each later use. Whatever must outlast a
        // change, such as the slots and the pitcher's ID, is copied out of it below.
        const GameSide& team = fielder.game().side(fielding);
        const qsizetype hostFrom = hostGame.pbp.PlayByPlayText.size();
        const qsizetype guestFrom = guestGame.pbp.PlayByPlayText.size();

        // Several drops taken back with Cancel: nothing reaches either copy.
        const QString before = sideText(fielder.game(), fielding, 0);
        openLineupWindow(fielder);
        copies.settle();
        ASSERT_TRUE(fielder.window->isVisible());
        // The slots are looked up before the first drop. Once men and positions start to move, a
        // search for "SS" could find another slot.
        const int shortstop = slotAt(team, "SS");
        const int second = slotAt(team, "2B");
        const int first = slotAt(team, "1B");
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        // A pitcher takes the shortstop's slot and is given his position, then the second and
        // first basemen swap. That leaves drops and position changes of both sorts to be taken
        // back by one Cancel.
        dragToLineup(*fielder.window, pitcherName(team, benchPitcher(team)), shortstop);
        choosePosition(*fielder.window, shortstop, "SS");
        choosePosition(*fielder.window, second, "1B");
        choosePosition(*fielder.window, first, "2B");
        fielder.window->cmdCancel->click();
        copies.settle();
        EXPECT_FALSE(fielder.window->isVisible());
        EXPECT_EQ(sideText(fielder.game(), fielding, 0).toStdString(), before.toStdString());
        alike(fielding, hostFrom, guestFrom);

        // Two fielders trade positions and a rested pitcher plays shortstop, the pitcher staying.
        openLineupWindow(fielder);
        copies.settle();
        ASSERT_TRUE(fielder.window->isVisible());
        // Copied before the drop, so that the check at the end can tell a pitcher who stayed from
        // one replaced by the man who went to shortstop's slot.
        const std::int32_t pitching = team.LineupDetails.PitcherID;
        const QString newShortstop = pitcherName(team, benchPitcher(team, QStringLiteral("R")));
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        // The second baseman moves to "SS", the newcomer goes into the old shortstop's slot and is
        // then sent to "2B". Between these steps two men share a position; the lineup is whole
        // again by the time Play is pressed.
        choosePosition(*fielder.window, second, "SS");
        dragToLineup(*fielder.window, newShortstop, shortstop);
        choosePosition(*fielder.window, shortstop, "2B");
        fielder.window->cmdPlay->click();
        copies.settle();
        // If the window refuses the lineup it stays open, and the text of its last message box is
        // printed as the reason.
        ASSERT_FALSE(fielder.window->isVisible()) << fielder.boxes().last().text.toStdString();
        for (GameState* game : {&hostGame, &guestGame}) {
            EXPECT_EQ(game->side(fielding).LineupDetails.PlayerName[shortstop], newShortstop);
            EXPECT_EQ(game->side(fielding).LineupDetails.Position[shortstop], "2B");
            EXPECT_EQ(game->side(fielding).LineupDetails.Position[second], "SS");
            EXPECT_EQ(game->side(fielding).LineupDetails.PitcherID, pitching);
        }
        alike(fielding, hostFrom, guestFrom);
        // Checking the host's narrative is enough, since alike() has just held both copies' new
        // text against each other.
        EXPECT_TRUE(hostGame.pbp.PlayByPlayText.mid(hostFrom).contains(newShortstop));
    }
}

// Follows a forced change from the out that brings it to the play after it, on the copy that must
// act and on the one that waits. It runs with either copy as manager of the fielding side, since
// neither host nor guest may be favoured.
TEST(LineupScreenInternet, APitcherWhoMustComeOutIsChangedInTheWindowOfHisCopyWhileTheOtherWaits)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest manages ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            copy->program().rules.RelieverMaxIPOuts = 1;
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        GameState& hostGame = copies.host.game();
        // Besides the pitcher's chart this asks that the fielding side's copy holds control,
        // because that copy opens its lineup window next without asking for it.
        const auto atPitch = [&] {
            return hostGame.play.SheetCode == ChartSheet::Pitcher
                && copies.managing(hostGame.fieldingSide()).play()->holdsControl();
        };
        copies.playUntil(atPitch);
        if (HasFatalFailure())
            return;
        // A reliever comes in: he must come out after his first out.
        const Side fielding = hostGame.fieldingSide();
        LineupCopy& manager = copies.managing(fielding);
        LineupCopy& other = copies.other(manager);
        const QString reliever
            = pitcherName(hostGame.side(fielding), benchPitcher(hostGame.side(fielding), QStringLiteral("R")));
        ASSERT_FALSE(reliever.isEmpty());
        openLineupWindow(manager);
        copies.settle();
        dragToLineup(*manager.window, reliever, LineupPitcherRow);
        manager.window->cmdPlay->click();
        copies.settle();
        ASSERT_EQ(hostGame.side(fielding).LineupDetails.PitcherName, reliever);

        QString outsShownWithTheBox;
        // The outs label is copied while the fatigue box is up. Read after the loop it could have
        // been updated since, and would not show what the manager saw when he was told.
        manager.fakes.prompter->whileAsked = [&](const Prompt& prompt) {
            if (prompt.id == QLatin1String("PitcherFatigue"))
                outsShownWithTheBox = manager.screen()->lblOuts->text();
        };
        // Play is pressed on whichever copy may throw until the manager's window opens by itself.
        // The bound of 60 moves turns a limit that never takes effect into a failure instead of an
        // endless loop.
        for (int moves = 0; !manager.window->isVisible(); ++moves) {
            ASSERT_LT(moves, 60) << "the reliever never recorded an out";
            ASSERT_FALSE(other.window->isVisible());
            // The guest is taken when the host's button is disabled, and the next line proves that
            // choice. If neither can throw, the test stops with the number of moves made.
            LineupCopy* holder = copies.host.screen()->cmdPlay->isEnabled() ? &copies.host : &copies.guest;
            ASSERT_TRUE(holder->screen()->cmdPlay->isEnabled()) << "after move " << moves;
            holder->screen()->cmdPlay->click();
            copies.settle();
        }
        ASSERT_EQ(manager.screen()->engine().nextInput().reason, LineupChangeReason::PitcherLimit);
        // Told, with control taken, the opponent told and the pause after it, the window opened.
        EXPECT_EQ(manager.fakes.prompter->asked.back().id, QStringLiteral("PitcherFatigue"));
        EXPECT_EQ(outsShownWithTheBox.toStdString(), QStringLiteral("Outs: %1").arg(hostGame.Outs).toStdString())
            << "the out that brought it";
        EXPECT_TRUE(green(manager.screen()->shapInternetControl));
        EXPECT_TRUE(manager.play()->holdsControl());
        // back() on an empty list is undefined, so the list is asserted to hold something first.
        ASSERT_FALSE(manager.fakes.pacer->asked.empty());
        EXPECT_EQ(manager.fakes.pacer->asked.back(), std::make_pair(2.5, PauseKind::Internet));
        EXPECT_TRUE(other.program().net.WaitingForOpponent) << "told: Opponent pending Lineup Change";
        // The other copy waits: nothing to press, and a throw it is asked for makes nothing.
        EXPECT_FALSE(other.play()->holdsControl());
        EXPECT_FALSE(green(other.screen()->shapInternetControl));
        EXPECT_TRUE(other.screen()->lblPleaseWait->isVisible());
        // The casts give the three pointers one type, which the list in a range-for needs. A
        // control passes if it is hidden or disabled; it fails only when it could really be
        // pressed.
        for (QWidget* control :
            {static_cast<QWidget*>(other.screen()->cmdPlay), static_cast<QWidget*>(other.screen()->chkInternetControl),
                static_cast<QWidget*>(other.screen()->chkLineup)})
            EXPECT_FALSE(control->isVisible() && control->isEnabled()) << control->objectName().toStdString();
        const long thrown = other.screen()->engine().throwsMade();
        // The roll is handed to the engine directly, past the buttons just checked. The copy that
        // waits must refuse it by itself, with its throw count and the game record unchanged.
        other.screen()->engine().playControl(PlayControl::roll());
        copies.settle();
        EXPECT_EQ(other.screen()->engine().throwsMade(), thrown);
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(copies.guest.game()).toStdString());
        // A reminder acknowledged on each copy: the window of the change keeps its copy's screen,
        // the copy that waits gets its own back.
        for (LineupCopy* copy : {&manager, &other}) {
            copy->screen()->reminder("Pitcher Batting Reminder", "Reminder to manager: Your pitcher is due to bat.");
            copy->screen()->reminderWindow()->cmdOK->click();
        }
        // Closing a reminder gives a screen back as a rule. Here the manager's must stay disabled
        // behind the open lineup window, or play could go on before the change is made.
        EXPECT_FALSE(manager.screen()->isEnabled());
        EXPECT_TRUE(other.screen()->isEnabled());

        // Copied while the reliever is still the last pitcher used. After the change back() is
        // another man.
        const std::int16_t facedByReliever = hostGame.side(fielding).UsedPitchers.back().BF;
        completeForcedChange(manager);
        copies.settle();
        EXPECT_FALSE(manager.window->isVisible());
        EXPECT_NE(hostGame.side(fielding).LineupDetails.PitcherName, reliever);
        EXPECT_FALSE(other.program().net.WaitingForOpponent);
        EXPECT_FALSE(other.screen()->lblPleaseWait->isVisible());
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(copies.guest.game()).toStdString());
        copies.playUntil([] { return true; });
        // His line is looked up by name on each copy, since he is no longer last in the list. The
        // count must match the one taken before he left, which shows the next batter was charged
        // to his successor.
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            for (const UsedPitcherSlot& line : copy->game().side(fielding).UsedPitchers)
                if (line.PitcherName == reliever)
                    EXPECT_EQ(line.BF, facedByReliever) << "no batter faced him after he had to leave";
    }
}

TEST(LineupScreenInternet, RestingPitchersReleasedByOneWindowAreReleasedOnTheOtherCopy)
{
    TwoWindows copies{QStringLiteral("V")};
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    // The side in the field has only resting pitchers left, alike on both copies.
    const Side fielding = copies.host.game().fieldingSide();
    LineupCopy& manager = copies.managing(fielding);
    LineupCopy& other = copies.other(manager);
    for (LineupCopy* copy : {&copies.host, &copies.guest}) {
        GameSide& team = copy->game().side(fielding);
        // The list is emptied first, so nobody stands in it twice, and then takes every pitcher
        // except the one on the mound. Both copies are filled the same way, or they would differ
        // before the window does anything.
        team.RestingPitchers.clear();
        for (const PitcherRecord& pitcher : team.Pitchers)
            if (pitcher.playerID != team.LineupDetails.PitcherID)
                team.RestingPitchers.push_back({pitcher.playerName, pitcher.playerID, 2});
    }
    const QString resting = copies.host.game().side(fielding).RestingPitchers.front().playerName;
    const auto tiredRating = [&](LineupCopy& copy) {
        // Looks the man up by name on either copy. If he is not on the staff the result is -1,
        // which cannot pass for the 40 expected below.
        for (const PitcherRecord& pitcher : copy.game().side(fielding).Pitchers)
            if (pitcher.playerName == resting)
                return int(pitcher.tiredRating);
        return -1;
    };

    // A change the game demands of that side finds nobody: the window releases the resting
    // pitchers, and the other copy is told and releases them as well.
    manager.screen()->engine().requestLineupChange(fielding, LineupChangeReason::PitcherLimit);
    // Checked before settle(): the window opens on the manager's copy without waiting for the
    // other one.
    ASSERT_TRUE(manager.window->isVisible());
    copies.settle();
    EXPECT_TRUE(manager.boxes().last().text.startsWith(QLatin1String("There are no available rested pitchers")))
        << manager.boxes().last().text.toStdString();
    EXPECT_TRUE(std::any_of(other.boxes().shown.begin(), other.boxes().shown.end(), [](const MessageBoxRequest& box) {
        return box.text.startsWith(QLatin1String("Your Internet opponent has ran out of available pitchers."));
    }));
    for (LineupCopy* copy : {&copies.host, &copies.guest}) {
        // Both the side's flag and the pitcher's own rating are checked. The flag alone would not
        // show that the men released now pitch from the poorer chart.
        EXPECT_TRUE(copy->game().side(fielding).UnrestedPitchersUsed) << (copy->host ? "host" : "guest");
        EXPECT_EQ(tiredRating(*copy), 40) << "an ineffective chart";
    }
    // The release only makes pitchers available. The change itself is still owed and is completed
    // here, after which the records must agree again.
    completeForcedChange(manager);
    copies.settle();
    EXPECT_EQ(gameRecordText(copies.host.game()).toStdString(), gameRecordText(copies.guest.game()).toStdString());
}

} // namespace

namespace {

// Two rested pitchers of the side who have not pitched.
QStringList twoRelievers(const GameSide& team)
{
    QStringList names;
    for (const PitcherRecord& pitcher : team.Pitchers) {
        // A man counts as used if he is pitching now or has a line among the pitchers used, so one
        // who was already taken out is passed over too.
        const bool used = pitcher.playerID == team.LineupDetails.PitcherID
            || std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
                [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher.playerID; });
        // The names come in roster order and stop at two. A short staff gives fewer, which is why
        // callers assert a size of 2 before they index the list.
        if (!used && names.size() < 2)
            names << pitcher.playerName;
    }
    return names;
}

// Drops made in the open window are drafts, and Play must send their outcome as a single change.
// If each drop were passed on, the copies could end with different pitchers or extra lines in the
// record.
TEST(LineupScreenInternet, AManWhoChangesHisMindDropAfterDropMakesOneChangeOnBothCopies)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("guest manages ") + guestSide);
        TwoWindows copies{QString::fromLatin1(guestSide)};
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        GameState& hostGame = copies.host.game();
        GameState& guestGame = copies.guest.game();
        copies.playUntil([&] { return atAPitchToABatter(copies); });
        if (HasFatalFailure())
            return;
        const Side fielding = hostGame.fieldingSide();
        LineupCopy& fielder = copies.managing(fielding);
        const QStringList relievers = twoRelievers(fielder.game().side(fielding));
        ASSERT_EQ(relievers.size(), 2);

        // Twenty-one drops on the mound, one reliever and then the other, the first one staying.
        openLineupWindow(fielder);
        copies.settle();
        ASSERT_TRUE(fielder.window->isVisible());
        fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
        // Drops 0 to 20 alternate by remainder: even ones bring relievers[0], eleven times, odd
        // ones relievers[1], ten times. The last, 20, is even, so the first reliever is on the
        // mound when Play is pressed.
        for (int drop = 0; drop < 21; ++drop)
            dragToLineup(*fielder.window, relievers[drop % 2], LineupPitcherRow);
        fielder.window->cmdPlay->click();
        copies.settle();
        ASSERT_FALSE(fielder.window->isVisible()) << fielder.boxes().last().text.toStdString();
        for (GameState* game : {&hostGame, &guestGame}) {
            EXPECT_EQ(game->side(fielding).LineupDetails.PitcherName, relievers[0]);
            // The last pitcher used must be the man who stayed, not the one tried just before him.
            EXPECT_EQ(game->side(fielding).UsedPitchers.back().PitcherName, relievers[0]);
        }
        EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
        copies.playUntil([] { return true; });
    }
}

// Without the DH a reliever dropped on a fielder's slot, another dropped on the pitcher row in
// his place and sent to that fielder's position: the man who never left the mound pitches on, as
// tired as he was on both copies.
TEST(LineupScreenInternet, APitcherWhoNeverLeftTheMoundStaysAsTiredOnBothCopies)
{
    TwoWindows copies{QStringLiteral("V")};
    for (LineupCopy* copy : {&copies.host, &copies.guest})
        copy->program().rules.PitcherStamina = -1;
    copies.startGame();
    ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
    // The drops below rely on this. With a designated hitter the pitcher would have no place in
    // the batting order, and dropping relievers on a fielder's slot would not lead to the same
    // lineup.
    ASSERT_FALSE(copies.host.program().pregame.UseDH);
    GameState& hostGame = copies.host.game();
    GameState& guestGame = copies.guest.game();
    copies.playUntil([&] { return atAPitchToABatter(copies); });
    if (HasFatalFailure())
        return;
    const Side fielding = hostGame.fieldingSide();
    LineupCopy& fielder = copies.managing(fielding);
    // Both flags are set by hand on both copies, so that he is tired without many innings played
    // and the records still agree before the window opens.
    for (GameState* game : {&hostGame, &guestGame}) {
        game->side(fielding).LineupDetails.PitcherTired = true;
        game->side(fielding).LineupDetails.PitcherIntermediateTired = true;
    }
    const GameSide& team = fielder.game().side(fielding);
    // The ID is kept by value from before the drops, as the details change under the reference
    // while men are moved.
    const std::int32_t pitching = team.LineupDetails.PitcherID;
    const QStringList relievers = twoRelievers(team);
    ASSERT_EQ(relievers.size(), 2);
    const int first = slotAt(team, "1B");
    // Slots in the order count from 1, and 0 means nobody plays first base.
    ASSERT_NE(first, 0);

    openLineupWindow(fielder);
    copies.settle();
    ASSERT_TRUE(fielder.window->isVisible());
    fielder.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
    // The first reliever goes into the first baseman's slot, the second takes his place through
    // the pitcher row, and "1B" then sends that second man to the field. The end is relievers[1]
    // at first base and the old pitcher still on the mound.
    dragToLineup(*fielder.window, relievers[0], first);
    dragToLineup(*fielder.window, relievers[1], LineupPitcherRow);
    choosePosition(*fielder.window, first, "1B");
    fielder.window->cmdPlay->click();
    copies.settle();
    ASSERT_FALSE(fielder.window->isVisible()) << fielder.boxes().last().text.toStdString();
    for (GameState* game : {&hostGame, &guestGame}) {
        const LineupDetails& details = game->side(fielding).LineupDetails;
        EXPECT_EQ(details.PitcherID, pitching);
        EXPECT_EQ(details.PlayerName[first], relievers[1]);
        // A pitching change gives the side a fresh man, so a window that took the drops for one
        // would clear these flags. They must survive on both copies, because on one alone the two
        // would judge the same pitcher differently.
        EXPECT_TRUE(details.PitcherTired);
        EXPECT_TRUE(details.PitcherIntermediateTired);
    }
    EXPECT_EQ(gameRecordText(hostGame).toStdString(), gameRecordText(guestGame).toStdString());
    // Play is taken up again after the change, so the lineup must also serve the game that follows
    // and not just compare equal.
    copies.playUntil([] { return true; });
}

} // namespace
