// The play controls' captions and prompts by sheet, the Lineup button, the pitcher-batting
// reminder, the team names of the screen and the screen's pauses.

#include "game/play/BattingReminder.h"
#include "game/setup/GameScreenLoad.h"
#include "game/windows/PlayPrompt.h"
#include "game/windows/WindowPacer.h"
#include "program/GameSettings.h"
#include "state/game/GameState.h"
#include "support/GameFakes.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace gamescreenprompt {

const QString ComputerBanner
    = QStringLiteral("Click Computer Result or Press ALT+R for game play, click other buttons as needed.");

TEST(GameScreenPrompt, CaptionAndPromptFollowTheSheetAndWhoDecides)
{
    // An empty expected text stands for an optional that was not set. The computer's caption
    // depends on who decides on that sheet: the pitching side for P, PS, X and XI, the batting
    // side for B, BBSO, S, Bt and M. So a bunt with only the computer pitching keeps the person's
    // caption. On XI with a check pending, an empty role asks who is hurt and a named one for how
    // long. The texts are compared character by character; the &R in each caption is what makes
    // ALT+R press the button.
    const struct {
        const char* name;
        const char* sheet;
        const char* modifier;
        bool oneClick, computerPitches, computerBats;
        const char* caption; // "" unchanged
        const char* banner; // "" unchanged
        // The last three members have defaults, so rows that do not concern injuries or internet
        // play can leave them out.
        bool injuryPending = false;
        const char* injuredRole = "";
        bool internet = false;
    } cases[] = {
        {"pitcher, person against person", "P", "", false, false, false, "Play &Result Pitcher", ""},
        {"pitcher, the computer pitches", "P", "", false, true, false, "Computer &Result",
            "Click Computer Result or Press ALT+R for game play, click other buttons as needed."},
        {"pitcher, one click", "P", "", true, true, false, "1-Click &Result",
            "Click 1-Click Result or Press ALT+R for game play, click other buttons as needed."},
        {"pitcher, one click, internet", "P", "", true, false, false, "Play &Result Pitcher",
            "Click Play Result or Press ALT+R for game play, click other buttons as needed.", false, "", true},
        {"stamina, person", "PS", "", false, false, false, "Play &Result Stamina",
            "Click Play Result or Press ALT+R to check Pitcher Stamina"},
        {"stamina, the computer pitches", "PS", "", false, true, false, "Computer &Result",
            "Click Computer Result or Press ALT+R to check Pitcher Stamina"},
        {"batter, person", "B", "", false, false, false, "Play &Result Batter", ""},
        {"batter, the computer bats", "B", "", false, false, true, "Computer &Result",
            "Click Computer Result or Press ALT+R for game play, click other buttons as needed."},
        {"batter, one click", "B", "", true, false, true, "", ""},
        {"walk column", "BBSO", "BB", false, false, false, "Play &Result BB",
            "Click Play Result or Press ALT+R for BB result."},
        {"strikeout column, the computer bats", "BBSO", "SO", false, false, true, "Computer &Result",
            "Click Computer Result or Press ALT+R for SO Result."},
        {"Yellow X", "X", "", false, false, false, "Play &Result YellowX",
            "Click Play Result or Press ALT+R for Yellow-X Chart result."},
        {"Yellow X, the computer fields", "X", "", false, true, false, "Computer &Result",
            "Click Computer Result or Press ALT+R for game play, click other buttons as needed."},
        {"injury chart", "XI", "", false, false, false, "Play &Result YellowX",
            "Click Play Result or Press ALT+R for Yellow-X/Injury Chart result."},
        {"injury chart, who is hurt", "XI", "", false, false, false, "Play &Result YellowX",
            "Click Play Result or Press ALT+R to determine possible Injured Position.", true, ""},
        {"injury chart, for how long", "XI", "", false, false, false, "Play &Result YellowX",
            "Click Play Result or Press ALT+R to determine Injury Duration.", true, "SS"},
        {"injury chart, the computer fields", "XI", "", false, true, false, "Computer &Result",
            "Click Computer Result or Press ALT+R for Yellow-X/Injury Chart result."},
        {"injury chart, the computer asks who is hurt", "XI", "", false, true, false, "Computer &Result",
            "Click Computer Result or Press ALT+R to determine possible Injured Position.", true, ""},
        {"injury chart, the computer asks how long", "XI", "", false, true, false, "Computer &Result",
            "Computer Result or Press ALT+R to determine Injury Duration.", true, "Batter"},
        {"steal", "S", "", false, false, false, "Play &Result SB",
            "Click Play Result or Press ALT+R for Stolen Base result."},
        {"steal, the computer runs", "S", "", false, false, true, "Computer &Result",
            "Computer Manager attempting SB, Click Computer Result or Press ALT+R for result."},
        {"bunt", "Bt", "", false, true, false, "Play &Result Bunt",
            "Click Play Result or Press ALT+R for Bunt result."},
        {"bunt, the computer bunts", "Bt", "", false, false, true, "Computer &Result",
            "Computer Manager attempting Bunt, Click Computer Result or Press ALT+R for result."},
        {"bunt, the computer bunts at one click", "Bt", "", true, false, true, "Play &Result Bunt",
            "Click Play Result or Press ALT+R for Bunt result."},
        {"extra-base attempt, person", "M", "", false, false, false, "Play &Result MD",
            "Click Play Result or Press ALT+R for Manager Decison result."},
        {"extra-base attempt, the computer runs", "M", "", false, false, true, "Computer &Result",
            "Computer Mgr attempting extra base, Click Computer Result or Press ALT+R for result."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        game.HalfInning = Side::Visitor;
        // The code must be one that chartSheetOfCode knows, since .value() does not accept an
        // empty result.
        game.play.SheetCode = chartSheetOfCode(QLatin1String(c.sheet)).value();
        game.play.PitcherModifier = QLatin1String(c.modifier);
        game.play.InjuryCheckPending = c.injuryPending;
        game.play.InjuredRole = QLatin1String(c.injuredRole);
        // The visitors bat in this half, so the home role decides the pitching and the visitors'
        // role the batting. Changing HalfInning above means swapping these two lines.
        game.Roles.Home.Game = c.computerPitches;
        game.Roles.Visitor.Game = c.computerBats;
        GameSettings settings;
        // The setting is a number in which -1 means on and 0 off.
        settings.ComputerMgrAutoClick = c.oneClick ? -1 : 0;
        const PlayPrompt prompt = sheetPrompt(game, settings, {c.internet, true});
        // A null string and an empty one compare equal in Qt, so an unset caption matches the
        // table's "".
        EXPECT_EQ(prompt.caption.value_or(QString()), QLatin1String(c.caption));
        EXPECT_EQ(prompt.banner.value_or(QString()), QLatin1String(c.banner));
    }
}

TEST(GameScreenPrompt, ButtonsOfThePitchersChart)
{
    // A steal needs a runner, and a bunt needs a runner and fewer than two outs: with one out both
    // are offered, with two only the steal. When the computer plays both sides, the walk, bunt and
    // steal buttons go off, unless the auxiliary charts are clicked automatically, which brings
    // all three back.
    const struct {
        const char* name;
        int runnerOnFirst, outs;
        bool computerPitches, computerBats, auxAuto, previous;
        bool walk, bunt, steal;
    } cases[] = {
        {"bases empty", 0, 0, false, false, false, false, true, false, false},
        {"a runner on, one out", 1, 1, false, false, false, true, true, true, true},
        {"a runner on, two outs: no bunt", 1, 2, false, false, false, true, true, false, true},
        {"the computer pitches and bats", 1, 0, true, true, false, true, false, false, false},
        {"the computer pitches and bats, auxiliary charts clicked", 1, 0, true, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        game.HalfInning = Side::Home;
        game.play.SheetCode = ChartSheet::Pitcher;
        game.Outs = std::uint8_t(c.outs);
        // The base holds the runner's batting slot, and 0 means that it is empty. The home team
        // bats here, so the runner belongs to it, and the roles below are the reverse of those in
        // the caption cases.
        game.Home.LineupDetails.RunnerOnFirst = std::uint8_t(c.runnerOnFirst);
        game.Visitor.LineupDetails.PitcherID = 1;
        game.Roles.Visitor.Game = c.computerPitches;
        game.Roles.Home.Game = c.computerBats;
        game.play.PreviousPlayAvailable = c.previous;
        GameSettings settings;
        settings.AuxChartsAutoClick = c.auxAuto ? -1 : 0;
        // The empty braces stand for the default standing, a game on one machine. The last check
        // repeats the call with only the standing changed, so the loss of quick play comes from
        // that alone.
        const PlayPrompt prompt = sheetPrompt(game, settings, {});
        EXPECT_EQ(prompt.intentionalWalk, c.walk);
        EXPECT_EQ(prompt.bunt, c.bunt);
        EXPECT_EQ(prompt.steal, c.steal);
        EXPECT_EQ(prompt.previousPlay, c.previous);
        EXPECT_TRUE(prompt.quickPlay);
        EXPECT_FALSE(sheetPrompt(game, settings, {true, true}).quickPlay) << "no quick play in internet games";
    }
}

// Between two copies too: the holder of a pitcher's-class chart other than the pitcher's own
// (the stamina check, the Yellow X charts) cannot walk the batter in the middle of its throws.
TEST(GameScreenPrompt, PreviousPlayAndTheIntentionalWalkFollowTheSheet)
{
    // A kept play is available in every row, so a false in the first column comes from the sheet:
    // PS and BBSO hold the button back. The walk is offered on P alone. No computer roles are set,
    // which keeps them from hiding a button.
    const struct {
        const char* sheet;
        bool previous; // with a play kept
        bool walk;
    } cases[] = {{"P", true, true}, {"PS", false, false}, {"B", true, false}, {"BBSO", false, false},
        {"X", true, false}, {"XI", true, false}, {"Bt", true, false}, {"S", true, false}, {"M", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        GameState game;
        game.HalfInning = Side::Home;
        game.Home.LineupDetails.RunnerOnFirst = 1;
        game.play.SheetCode = chartSheetOfCode(QLatin1String(c.sheet)).value();
        game.play.PreviousPlayAvailable = true;
        const GameSettings settings;
        // The expectations are the same for both standings; the inner trace names the one that
        // failed.
        for (const PlayStanding standing : {PlayStanding{}, PlayStanding{true, true}}) {
            SCOPED_TRACE(standing.internet ? "internet" : "one machine");
            const PlayPrompt prompt = sheetPrompt(game, settings, standing);
            EXPECT_EQ(prompt.previousPlay, c.previous);
            EXPECT_EQ(prompt.intentionalWalk, c.walk);
        }
    }
}

TEST(GameScreenPrompt, LineupButtonWaitsForANewPitcherToFaceABatter)
{
    // The checks build on one another: each step changes one condition and keeps the rest, so
    // their order matters. The sheet is the pitcher's until the last step, and the last argument
    // tells whether the side is the user's own.
    GameState game;
    game.play.SheetCode = ChartSheet::Pitcher;
    game.HalfInning = Side::Home;
    game.Visitor.UsedPitchers.push_back(UsedPitcherSlot{});
    GameSettings settings;
    EXPECT_FALSE(lineupButtonEnabled(game, Side::Visitor, settings, {}, true)) << "his reliever has faced nobody";
    // One batter faced is enough to release the button. It is the last entry of UsedPitchers, the
    // pitcher now on the mound, that counts.
    game.Visitor.UsedPitchers.back().BF = 1;
    EXPECT_TRUE(lineupButtonEnabled(game, Side::Visitor, settings, {}, true));
    EXPECT_FALSE(lineupButtonEnabled(game, Side::Visitor, settings, {}, false)) << "the opponent's side";
    EXPECT_FALSE(lineupButtonEnabled(game, Side::Visitor, settings, {true, false}, true)) << "without control";
    // When the computer makes this side's changes, the button is off until the setting to display
    // those changes is turned on.
    game.Roles.Visitor.Subs = true;
    EXPECT_FALSE(lineupButtonEnabled(game, Side::Visitor, settings, {}, true));
    settings.DisplayCompMgrChanges = -1;
    EXPECT_TRUE(lineupButtonEnabled(game, Side::Visitor, settings, {}, true));
    // Everything else still allows the button here, so the sheet alone turns it off.
    game.play.SheetCode = ChartSheet::Batter;
    EXPECT_FALSE(lineupButtonEnabled(game, Side::Visitor, settings, {}, true));
}

TEST(GameScreenPrompt, PitcherBattingReminderComesOncePerTurnFromTheSixth)
{
    // A reminder needs the setting on, the sixth inning or later, the user's own side, and a
    // batter up whose position is the pitcher's. The steps share one game, so what an earlier call
    // recorded decides what a later one does.
    GameState game;
    game.HalfInning = Side::Visitor;
    LineupDetails& lineup = game.Visitor.LineupDetails;
    lineup.BatterUp = 9;
    lineup.Position[9] = QStringLiteral("P ");
    lineup.PlayerName[9] = QStringLiteral("Rick Sutcliffe");
    // The mark that the reminder was shown is kept on the pitcher's entry here, and the test
    // resets it through back(), which needs a list that is not empty.
    game.Visitor.UsedPitchers.push_back(UsedPitcherSlot{});
    GameSettings settings;
    settings.PitcherBatterWarning = -1;

    game.Inning = 5;
    PrepareBattingReminder(game, Side::Visitor, settings, true);
    EXPECT_FALSE(game.PitcherBattingReminderPending) << "not before the sixth";
    game.Inning = 6;
    PrepareBattingReminder(game, Side::Visitor, settings, false);
    EXPECT_FALSE(game.PitcherBattingReminderPending) << "not for the opponent's side";
    PrepareBattingReminder(game, Side::Visitor, settings, true);
    EXPECT_TRUE(game.PitcherBattingReminderPending);
    EXPECT_EQ(game.ReminderText, "Reminder to manager: Your pitcher, Rick Sutcliffe, is due to bat next.");
    // Only the pending flag is cleared, as if the message had been seen. The mark on the pitcher's
    // entry stays, and it is what stops the second call.
    game.PitcherBattingReminderPending = false;
    PrepareBattingReminder(game, Side::Visitor, settings, true);
    EXPECT_FALSE(game.PitcherBattingReminderPending) << "once per turn at bat";

    // With the mark removed, the next refusal can come only from the computer's role and not from
    // a reminder already given.
    game.Visitor.UsedPitchers.back().BattingReminderShown = false;
    game.Roles.Visitor.Subs = true;
    PrepareBattingReminder(game, Side::Visitor, settings, true);
    EXPECT_FALSE(game.PitcherBattingReminderPending) << "the computer's changes are not shown";
    settings.DisplayCompMgrChanges = -1;
    // The refused call before this one must not have set the mark, or the text would still be the
    // earlier one addressed to the manager. The computer's wording replaces it once its changes
    // are displayed.
    PrepareBattingReminder(game, Side::Visitor, settings, true);
    EXPECT_EQ(game.ReminderText, "Computer Manager - pitcher  Rick Sutcliffe, is due to bat next.");
}

TEST(GameScreenTeamNames, LoseTheirBracketedCode)
{
    // The cut is made at a space followed by a bracket. "X(CHN)" has no space and "(CHN)" has
    // nothing before the bracket, so both stay whole; the code's length does not matter, as "Ab
    // (C)" shows.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Chicago Cubs (CHN)", "Chicago Cubs"}, {"Chicago Cubs", "Chicago Cubs"}, {"(CHN)", "(CHN)"},
        {"X(CHN)", "X(CHN)"}, {"Ab (C)", "Ab"}};
    for (const auto& c : cases)
        EXPECT_EQ(CutTeamName(QLatin1String(c.name)), QLatin1String(c.shown)) << c.name;
}

TEST(GameScreenPacer, PauseLastsUntilItsClockHasRunWhileTimersRun)
{
    // The clock moves only when the ticker fires, so the pause can end only if it keeps handling
    // the window's events. A pause that simply blocked the thread would never return. Steps of
    // 1/64 are exact in binary, so four of them reach 4/64 without a rounding error.
    ManualClock clock;
    WindowPacer pacer(clock);
    int ticks = 0;
    QTimer ticker; // the window's own timers; each tick moves the clock on 1/64 s
    // An interval of zero fires each time the event loop has dealt with its other events, so no
    // real waiting is involved.
    ticker.setInterval(0);
    // The lambda refers to ticks and clock, which are declared before the timer and so outlive it.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        clock.now += 1.0 / 64;
    });
    ticker.start();
    pacer.pause(4.0 / 64, PauseKind::Result);
    // The fourth tick is the earliest at which the time is up; a further tick may slip in before
    // the loop ends, so the count is a lower bound.
    EXPECT_GE(ticks, 4) << "the window goes on with its timers until the clock shows the pause is over";
    const int ticksBefore = ticks;
    // The ticker is still running, so even one round of event handling could raise the count. An
    // unchanged count shows that a pause of zero does not enter the loop.
    pacer.pause(0, PauseKind::Result);
    EXPECT_EQ(ticks, ticksBefore) << "no pause: it returns at once";
}

} // namespace gamescreenprompt
