// Play's checks of the league before the lineups, and the position rule a change in play must
// leave the side in the field with.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"

#include "game/lineup/InGameChange.h"
#include "game/lineup/LineupWindowStart.h"
#include "game/lineup/LineupWindowState.h"
#include "game/lineup/OneClickQuestion.h"
#include "game/seams/GameRandom.h"
#include "program/Program.h"

#include <gtest/gtest.h>

namespace lineupstart {

// Tests the checks made before play and after a change in play, and the one-click question of
// internet play. Each test is a table of cases run through one function of the game, with the case
// name added to the failure message. Where questions are expected, a recording prompter keeps what
// was asked and hands out prepared answers, so no user is needed. Flags held as integers use -1
// for on and 0 for off.
TEST(LineupPlayChecks, TheFirstMissingPieceIsNamed)
{
    const struct {
        const char* name;
        std::int16_t visitorLineup, homeLineup, leagues, era, yearEffects;
        qint32 defChartEra;
        QString message; // empty: the checks go on to the lineups
    } cases[] = {
        {"both lineups missing: the visitors first", 0, 0, 1, 1, 0, -1, "Choose Lineup for Visitor Team"},
        {"home lineup missing", 1, 0, 1, 1, 0, -1, "Choose Lineup for Home Team"},
        {"no league", 1, 1, 0, 1, 0, -1, "Must define name for league. Go to Work with Leagues and Team Screen."},
        {"year effects without an era", 1, 1, 1, 0, -1, -1,
            "Must define Year Effect for league. Go to Work with Leagues and Team Screen, then click Choose Year "
            "Effects."},
        {"defensive eras without an era", 1, 1, 1, 0, 0, 1,
            "Must define Defensive Era for league. Go to Work with Leagues and Team Screen, then click Choose "
            "Defensive Era."},
        {"classic charts need no era", 1, 1, 1, 0, 0, -1, ""},
    };
    for (const auto& c : cases) {
        FixtureGame fixture;
        Program& program = fixture.program();
        // One empty record for each side lets LineupIdx 1 point at a lineup, while 0 still means
        // none chosen. The record has no players, so a case that gets past the league checks ends
        // at LineupPlayerMissing.
        program.game.Visitor.Lineups.edit().resize(1);
        program.game.Home.Lineups.edit().resize(1);
        program.game.Visitor.LineupIdx = c.visitorLineup;
        program.game.Home.LineupIdx = c.homeLineup;
        program.pregame.LeagueCount = c.leagues;
        // An era id of 0 means none, which is accepted by itself. It stops play when year effects
        // are on or when a defensive era is set, as DefChartEraID 1 does and -1 does not.
        program.pregame.SelectedEraID = c.era;
        program.rules.UseYearEffects = c.yearEffects;
        program.rules.DefChartEraID = c.defChartEra;
        LineupWindowState state;
        SeededGameRandom random(1);
        RecordingPrompter prompter;
        const LineupPlayCheck check = CheckLineupsForPlay(program, state, random, prompter);
        // False in every case, the last included, because no case puts players in its lineups.
        EXPECT_FALSE(check.passed) << c.name;
        // front() below needs at least one question, so an empty list ends the test here.
        ASSERT_FALSE(prompter.asked.empty()) << c.name;
        if (c.message.isEmpty()) {
            EXPECT_EQ(prompter.asked.front().id, "LineupPlayerMissing") << c.name << ": on to the empty lineups";
            continue;
        }
        EXPECT_EQ(prompter.asked.front().text, c.message) << c.name;
        EXPECT_EQ(prompter.asked.front().title, "Choose Pitchers and Lineups") << c.name;
        // The checks stop at the first missing piece: with both lineups missing, the home team's
        // is not asked for as well.
        EXPECT_EQ(prompter.asked.size(), 1u) << c.name;
    }
}

TEST(LineupChangeInPlay, TheSideInTheFieldMustHoldEveryPosition)
{
    const char* const fielders[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    // Builds a side with slots 1 to 8 at the eight positions listed and slot 9 at the one given.
    // With two more arguments, a slot holding the first of them is changed to the second: RF to LF
    // turns slot 8 into a second LF and leaves nobody in right field.
    const auto lineup = [&](const char* ninth, const char* replaced = nullptr, const char* by = nullptr) {
        LineupDetails details;
        for (int slot = 1; slot <= 8; ++slot)
            details.Position[slot] = QLatin1String(fielders[slot - 1]);
        details.Position[9] = QLatin1String(ninth);
        // A null replaced ends the loop before its first pass, so by is not read.
        for (int slot = 1; slot <= 9 && replaced; ++slot)
            if (details.Position[slot] == QLatin1String(replaced))
                details.Position[slot] = QLatin1String(by);
        // An id other than 0 means there is a pitcher; noPitcher below sets it back to 0.
        details.PitcherID = 77;
        return details;
    };
    LineupDetails noPitcher = lineup("DH");
    noPitcher.PitcherID = 0;
    // Without the DH, the pitcher must hold P in a batting slot, and a PH there fills no field
    // position. With the DH, the lineup needs DH in place of P, and the pitcher is known by
    // PitcherID, which must not be 0.
    const struct {
        const char* name;
        LineupDetails details;
        bool useDH;
        bool complete;
    } cases[] = {
        {"the pitcher batting", lineup("P "), false, true},
        {"a pinch hitter left in", lineup("PH"), false, false},
        {"the DH and a pitcher", lineup("DH"), true, true},
        {"the DH without a pitcher", noPitcher, true, false},
        {"a pitcher batting under the DH", lineup("P "), true, false},
        {"two left fielders", lineup("P ", "RF", "LF"), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionsComplete(c.details, c.useDH), c.complete) << c.name;
    EXPECT_EQ(PositionsIncompletePrompt(Side::Home).text, "Home Team Lineup positions are Incomplete");
    EXPECT_EQ(PositionsIncompletePrompt(Side::Visitor).tone, PromptTone::GameWarning);
}

TEST(OneClickResults, TheGuestIsAskedOnlyWhenItsSettingDiffersFromTheHosts)
{
    // own is the setting before the call and after the one expected when it returns. Yes takes
    // over the host's setting and No keeps the guest's own. In the last case the two settings
    // differ as well, but the program is the host.
    const struct {
        const char* name;
        bool guest, hostOneClick;
        qint16 own;
        std::optional<PromptAnswer> answer; // none: nothing is asked
        const char* question;
        qint16 after;
    } cases[] = {
        {"host on, guest off, Yes", true, true, 0, PromptAnswer::Yes, "OneClickTurnOn", -1},
        {"host on, guest off, No", true, true, 0, PromptAnswer::No, "OneClickTurnOn", 0},
        {"host off, guest on, Yes", true, false, -1, PromptAnswer::Yes, "OneClickTurnOff", 0},
        {"host off, guest on, No", true, false, -1, PromptAnswer::No, "OneClickTurnOff", -1},
        {"both on", true, true, -1, std::nullopt, "", -1},
        {"both off", true, false, 0, std::nullopt, "", 0},
        {"the host is never asked", false, true, 0, std::nullopt, "", 0},
    };
    // One program serves all the cases, so each case sets all four values again and nothing
    // carries over from the one before.
    FixtureGame fixture;
    Program& program = fixture.program();
    for (const auto& c : cases) {
        program.app.InternetGuest = c.guest;
        program.app.InternetHost = !c.guest;
        program.net.OpponentAutoClick = c.hostOneClick;
        program.settings.ComputerMgrAutoClick = c.own;
        RecordingPrompter prompter;
        if (c.answer)
            prompter.answers.push_back(*c.answer);
        AskOneClickResults(program, prompter);
        EXPECT_EQ(program.settings.ComputerMgrAutoClick, c.after) << c.name;
        if (!c.answer) {
            EXPECT_TRUE(prompter.asked.empty()) << c.name;
            continue;
        }
        // The exact count guards front() and also catches a question asked twice.
        ASSERT_EQ(prompter.asked.size(), 1u) << c.name;
        const Prompt& asked = prompter.asked.front();
        EXPECT_EQ(asked.id, c.question) << c.name;
        EXPECT_EQ(asked.title, "Internet Play 1-Click Results Setting") << c.name;
        EXPECT_EQ(asked.buttons, PromptButtons::YesNo) << c.name;
        EXPECT_EQ(asked.text.count(QLatin1Char('\n')), 2) << c.name << ": three lines";
    }
}

} // namespace lineupstart
