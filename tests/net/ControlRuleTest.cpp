// Who holds game control after a sheet is put in force, and what the screen offers then.
#include "ManualTimers.h"

#include "net/ingame/ControlRule.h"
#include "net/ingame/PauseCountdown.h"

#include <gtest/gtest.h>

// The half inning names the side at bat. P, PS and X go to the fielding side, B, BBSO, M, Bt and S
// to the batting side, and XI depends on the result: K leaves it with the field, HBP gives it to
// the batter.
TEST(ControlRule, TheSheetsClassAndTheHalfInningGiveTheHolder)
{
    const struct {
        const char* sheet;
        const char* result;
        const char* half;
        const char* guestSide;
        bool host;
        bool holds;
    } cases[] = {
        {"P", "", "V", "V", true, true}, // the host fields
        {"P", "", "V", "V", false, false},
        {"PS", "", "H", "V", false, true}, // the guest's visitors field
        {"X", "", "H", "H", true, true},
        {"XI", "K", "V", "H", false, true},
        {"XI", "HBP", "V", "H", false, false}, // a hit by pitch is the batter's
        {"XI", "HBP", "V", "V", false, true},
        {"B", "", "V", "V", false, true},
        {"BBSO", "", "H", "V", true, true},
        {"M", "", "H", "H", false, true},
        {"Bt", "", "V", "H", true, true},
        {"S", "", "V", "H", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.result + " " + c.half + " guest " + c.guestSide
            + (c.host ? " host" : " guest"));
        // Traced for the third row: half "H" has the home team batting, so the visitors field; the
        // guest is "V" and this copy is the guest, so it holds the pitcher's sheet.
        ControlInput input;
        input.sheet = chartSheetOfCode(QLatin1String(c.sheet)).value();
        input.resultCode = QLatin1String(c.result);
        // The star and value() expect codes that exist: a row with an unknown sheet would throw,
        // and an unknown half letter must not be put in the table.
        input.halfInning = *sideFromLetter(QLatin1String(c.half));
        input.guestTeamSide = QLatin1String(c.guestSide);
        input.host = c.host;
        const ControlDecision decision = decideControl(input);
        EXPECT_TRUE(decision.decided);
        EXPECT_EQ(decision.thisCopyHoldsByRule, c.holds);
        // Holding is seen from this copy, the letter is the same for both. A host that holds and a
        // guest that does not both mean "H"; the other two pairs mean "G".
        EXPECT_EQ(decision.control, c.holds == c.host ? QStringLiteral("H") : QStringLiteral("G"));
        EXPECT_EQ(decision.green, c.holds);
        EXPECT_EQ(decision.playEnabled, c.holds);
    }
}

TEST(ControlRule, NoSheetLeavesControlAlone)
{
    {
        ControlInput input;
        input.sheet = ChartSheet::None;
        input.halfInning = Side::Visitor;
        input.guestTeamSide = QStringLiteral("V");
        input.currentControl = QStringLiteral("G");
        const ControlDecision decision = decideControl(input);
        EXPECT_FALSE(decision.decided);
        // The current letter must come back unchanged, so a caller may store `control` without
        // looking at `decided` first.
        EXPECT_EQ(decision.control, "G");
    }
}

TEST(ControlRule, TheCountdownAndTheHandOverOnThePitchersSheet)
{
    // The host fields in the top half: it holds by rule.
    const auto input = [] {
        ControlInput in;
        in.sheet = ChartSheet::Pitcher;
        in.halfInning = Side::Visitor;
        in.guestTeamSide = QStringLiteral("V");
        in.host = true;
        in.currentControl = QStringLiteral("G");
        in.pauseSeconds = 5;
        in.gridShowsVisitor = false;
        return in;
    };
    // Control stands at "G" while the rule gives it to the host, so the decision changes the
    // holder and asks for the pause of 5 seconds.
    ControlDecision plain = decideControl(input());
    EXPECT_EQ(plain.pauseSeconds, 5);
    EXPECT_EQ(plain.control, "H");
    EXPECT_TRUE(plain.lineupEnabled && plain.intentionalWalkEnabled && plain.focusPlay);

    ControlInput noPause = input();
    noPause.pauseSeconds = 0;
    EXPECT_EQ(decideControl(noPause).pauseSeconds, 0);
    EXPECT_TRUE(decideControl(noPause).playEnabled);

    // Goes through the flags by pointer to member, setting one at a time: each must cancel the
    // pause alone, without help from the others.
    for (bool ControlInput::*flag :
        {&ControlInput::replayingOpponentPlay, &ControlInput::lineupChangesSent, &ControlInput::lineupScreenOpen}) {
        ControlInput in = input();
        in.*flag = true;
        EXPECT_EQ(decideControl(in).pauseSeconds, 0);
    }
    ControlInput stamina = input();
    stamina.sheet = ChartSheet::PitcherStamina;
    EXPECT_EQ(decideControl(stamina).pauseSeconds, 0) << "the stamina sheet gives control without a pause";

    // Control given away: the pause runs, then nothing is enabled and the holder stays the other.
    ControlInput handedOver = input();
    // The rule would give the host control here, but the hand-over wins: the letter stays at the
    // current "G" although the pause still runs.
    handedOver.controlHandedOver = true;
    const ControlDecision stopped = decideControl(handedOver);
    EXPECT_EQ(stopped.pauseSeconds, 5);
    EXPECT_EQ(stopped.control, "G");
    EXPECT_FALSE(stopped.green || stopped.playEnabled || stopped.windowEnabled);

    // The grid shows the opponent's team: no lineup button.
    ControlInput otherGrid = input();
    otherGrid.gridShowsVisitor = true;
    EXPECT_FALSE(decideControl(otherGrid).lineupEnabled);

    // A resumed game with the visitors at bat keeps the host's focus where it is.
    ControlInput resumed = input();
    resumed.resumingSavedGame = true;
    EXPECT_FALSE(decideControl(resumed).focusPlay);
}

TEST(ControlRule, TheRequestButtonOnlyAtThePitchersSheetOfTheOpponent)
{
    // Builds the guest's view with the visitors at bat, so on the fielding sheets the host holds
    // and this copy is the one that may ask for control.
    const auto opponentHolds = [](const char* sheet, bool pitcherCaption, bool waiting) {
        ControlInput in;
        in.sheet = chartSheetOfCode(QLatin1String(sheet)).value();
        in.halfInning = Side::Visitor;
        in.guestTeamSide = QStringLiteral("V");
        in.host = false; // the guest bats
        in.playCaptionIsPitcher = pitcherCaption;
        in.waitingForOpponent = waiting;
        return decideControl(in);
    };
    EXPECT_TRUE(opponentHolds("P", true, false).requestShown);
    EXPECT_TRUE(opponentHolds("P", true, false).requestEnabled);
    // Waiting disables the button, while the wrong caption or another sheet hides it.
    EXPECT_FALSE(opponentHolds("P", true, true).requestEnabled) << "waiting for the opponent";
    EXPECT_FALSE(opponentHolds("P", false, false).requestShown);
    for (const char* sheet : {"PS", "X"})
        EXPECT_FALSE(opponentHolds(sheet, true, false).requestShown) << sheet;
}

TEST(ControlRule, TheCountdownShowsTheSecondsLeftRoundedHalfToEven)
{
    EXPECT_EQ(countdownCaption(5, 0), "Opponent wait 0:05");
    EXPECT_EQ(countdownCaption(5, 0.5), "Opponent wait 0:04");
    EXPECT_EQ(countdownCaption(5, 1.5), "Opponent wait 0:04");
    EXPECT_EQ(countdownCaption(5, 2.4), "Opponent wait 0:03");
    EXPECT_EQ(countdownCaption(12, 0), "Opponent wait 0:12");
    EXPECT_EQ(countdownCaption(5, 5), "Opponent wait 0:00");

    ManualTimers timers;
    PauseCountdown countdown(timers);
    QStringList captions;
    int done = 0;
    countdown.start(
        1, [&](const QString& caption) { captions << caption; }, [&] { ++done; });
    // At 0.95 of the 1 second the caption may already round to 0, but the end must not be reported
    // yet; 0.1 more makes 1.05 and passes it.
    timers.advance(0.95);
    EXPECT_EQ(done, 0);
    timers.advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(countdown.running());
    EXPECT_EQ(captions.first(), "Opponent wait 0:01");
    EXPECT_EQ(captions.last(), "Opponent wait 0:00");

    // With no pause `done` is called from within start, before the clock moves, so a caller must
    // have its state ready by then. The same countdown can be started again once it has ended.
    countdown.start(0, {}, [&] { ++done; });
    EXPECT_EQ(done, 2) << "no pause goes on at once";
}
