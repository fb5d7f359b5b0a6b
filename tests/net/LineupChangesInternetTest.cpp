// Each change a person makes in the field through the lineup window of an internet game, made on
// the copy that manages the side with either copy managing either side: both copies must hold the
// same game after it, a few plays later and at the end.
#include "TwoLineupWindows.h"

#include "game/record/BoxScoreProof.h"
#include "game/save/SavedGame.h"

#include <gtest/gtest.h>

namespace {

using namespace lineupwindows;

// Where the two copies' games differ in what a saved game holds of them, line by line; what each
// copy keeps of its own (the park, which only the host loads, the result labels and the animation
// shown, the dice it threw, its own starters) is left out.
std::string stateDifferences(LineupCopy& host, LineupCopy& guest)
{
    const auto lines = [](LineupCopy& copy) {
        return QString::fromUtf8(FormatSavedGame(copy.program(), std::nullopt, 0)).split(QLatin1Char('\n'));
    };
    const auto ownCopys = [](qsizetype line, const QString& text) {
        return line < 34 || text.contains(QLatin1String("AnimationMemory."))
            || text.contains(QLatin1String("Play.DiceThrow")) || text.contains(QLatin1String("StarterID="))
            || text.startsWith(QLatin1String("TPB-END"));
    };
    const QStringList a = lines(host);
    const QStringList b = lines(guest);
    QStringList differences;
    for (qsizetype line = 0; line < std::max(a.size(), b.size()); ++line) {
        const QString x = line < a.size() ? a[line] : QString();
        const QString y = line < b.size() ? b[line] : QString();
        if (x != y && !ownCopys(line, x))
            differences << QStringLiteral("%1\n  host:  %2\n  guest: %3").arg(line).arg(x, y);
    }
    return differences.join(QLatin1Char('\n')).toStdString();
}

// A pitcher who has not pitched and is not in the lineup.
QString freshPitcher(const GameSide& team)
{
    const LineupDetails& lineup = team.LineupDetails;
    for (const PitcherRecord& pitcher : team.Pitchers) {
        bool inGame = pitcher.playerID == lineup.PitcherID
            || std::any_of(team.UsedPitchers.begin(), team.UsedPitchers.end(),
                [&](const UsedPitcherSlot& slot) { return slot.PitcherID == pitcher.playerID; });
        for (int slot = 1; slot <= 9; ++slot)
            inGame = inGame || (lineup.PlayerID[slot] == pitcher.playerID && lineup.PlayerType[slot] == "P");
        if (!inGame)
            return pitcher.playerName;
    }
    return {};
}

// A change of the home side through the window of the copy that manages it, at a pitch with the
// home side in the field, the window opened on the pitchers' charts and seen to close.
void changeHomeInTheField(TwoWindows& copies, const std::function<void(frmGameLineups&)>& make)
{
    LineupCopy& manager = copies.managing(Side::Home);
    copies.playUntil([&] { return atAPitchToABatter(copies) && copies.host.game().fieldingSide() == Side::Home; });
    openLineupWindow(manager);
    copies.settle();
    ASSERT_TRUE(manager.window->isVisible());
    manager.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
    make(*manager.window);
    copies.settle();
    ASSERT_FALSE(manager.window->isVisible());
}

// Under the stamina rule, each change a person makes in the field through the window of the copy
// that manages the side, the home side's and then the visitors', with either copy managing
// either side: after the change, a few plays later and at the end both copies hold the same game.
TEST(LineupScreenInternet, EachChangeInTheFieldLeavesBothCopiesAlikeInEitherSeating)
{
    struct Change {
        const char* what;
        std::function<void(frmGameLineups&, const GameSide&)> make;
    };
    const Change changes[] = {
        {"a reliever on the mound taken back with Cancel",
            [&](frmGameLineups& window, const GameSide& team) {
                dragToLineup(window, freshPitcher(team), LineupPitcherRow);
                window.cmdCancel->click();
            }},
        {"a reliever on the mound and a bench batter in left field",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                dragToLineup(window, freshPitcher(team), LineupPitcherRow);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), left);
                choosePosition(window, left, "LF");
                window.cmdPlay->click();
            }},
        {"a pitcher dropped on the shortstop's slot and playing short",
            [&](frmGameLineups& window, const GameSide& team) {
                const int shortstop = slotAt(team, "SS");
                dragToLineup(window, freshPitcher(team), shortstop);
                choosePosition(window, shortstop, "SS");
                window.cmdPlay->click();
            }},
        {"the pitcher to right field, a reliever in the right fielder's slot",
            [&](frmGameLineups& window, const GameSide& team) {
                const int pitcher = slotAt(team, "P ");
                const int right = slotAt(team, "RF");
                const QString reliever = freshPitcher(team);
                choosePosition(window, pitcher, "RF");
                dragToLineup(window, reliever, right);
                window.cmdPlay->click();
            }},
        {"a bench batter dropped on the left fielder's slot, then a reliever in his place",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                const int pitcher = slotAt(team, "P ");
                const QString reliever = freshPitcher(team);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), left);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
                dragToLineup(window, reliever, left);
                choosePosition(window, pitcher, "LF");
                window.cmdPlay->click();
            }},
        {"a batter sent to centre field, then a reliever dropped on his slot",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                const int pitcher = slotAt(team, "P ");
                choosePosition(window, left, "CF");
                dragToLineup(window, freshPitcher(team), left);
                choosePosition(window, pitcher, "LF");
                window.cmdPlay->click();
            }},
        {"a reliever dropped on the left fielder's slot, then a bench batter there in left",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                dragToLineup(window, freshPitcher(team), left);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), left);
                choosePosition(window, left, "LF");
                window.cmdPlay->click();
            }},
        {"a reliever in left field dragged onto the mound, a bench batter in left in the pitcher's slot",
            [&](frmGameLineups& window, const GameSide& team) {
                const int left = slotAt(team, "LF");
                const int pitcher = slotAt(team, "P ");
                const QString reliever = freshPitcher(team);
                dragToLineup(window, reliever, left);
                choosePosition(window, left, "LF");
                dragToLineup(window, reliever, LineupPitcherRow);
                window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
                dragToLineup(window, benchBatter(team), pitcher);
                choosePosition(window, pitcher, "LF");
                window.cmdPlay->click();
            }},
        {"two fielders trade positions",
            [&](frmGameLineups& window, const GameSide& team) {
                const int second = slotAt(team, "2B");
                const int third = slotAt(team, "3B");
                choosePosition(window, second, "3B");
                choosePosition(window, third, "2B");
                window.cmdPlay->click();
            }},
    };
    for (const Change& change : changes)
        for (const char* guestSide : {"V", "H"}) {
            SCOPED_TRACE(std::string(change.what) + ", the guest manages " + guestSide);
            TwoWindows copies{QLatin1String(guestSide)};
            for (LineupCopy* copy : {&copies.host, &copies.guest})
                copy->program().rules.PitcherStamina = 1;
            copies.startGame();
            ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
            for (LineupCopy* copy : {&copies.host, &copies.guest}) {
                // The runners' questions are answered No.
                RecordingPrompter& prompter = *copy->fakes.prompter;
                prompter.whileAsked = [&prompter](const Prompt& prompt) {
                    if (prompter.answers.empty() && prompt.buttons != PromptButtons::OK)
                        prompter.answers.push_back(PromptAnswer::No);
                };
            }
            GameState& hostGame = copies.host.game();
            for (Side fielding : {Side::Home, Side::Visitor}) {
                SCOPED_TRACE(fielding == Side::Home ? "the home side in the field" : "the visitors in the field");
                copies.playUntil([&] {
                    const UsedPitcherSlot* pitcher = hostGame.side(fielding).currentPitcher();
                    return atAPitchToABatter(copies) && hostGame.fieldingSide() == fielding && pitcher
                        && pitcher->BF > 0;
                });
                if (HasFatalFailure())
                    return;
                LineupCopy& manager = copies.managing(fielding);
                openLineupWindow(manager);
                copies.settle();
                ASSERT_TRUE(manager.window->isVisible());
                manager.window->tabRoster->setCurrentIndex(int(RosterViewKind::PitcherChart));
                change.make(*manager.window, manager.game().side(fielding));
                copies.settle();
                ASSERT_FALSE(manager.window->isVisible())
                    << (manager.boxes().shown.empty() ? std::string("no message box")
                                                      : manager.boxes().last().text.toStdString());
                EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "after the change";
                copies.playUntil([] { return true; });
                if (HasFatalFailure())
                    return;
                EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "a few plays later";
            }
            copies.playUntil([&] { return hostGame.GameIsOver; });
            if (HasFatalFailure())
                return;
            EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "at the end";
            for (LineupCopy* copy : {&copies.host, &copies.guest})
                EXPECT_EQ(FinishedGameFaults(copy->game()).join('\n').toStdString(), "")
                    << (copy->host ? "host" : "guest");
        }
}

// A reliever sent to left field in one change and dragged back onto the mound in a later one,
// with a bench batter then in the starter's slot: both copies hold him on his own stamina.
TEST(LineupScreenInternet, APitcherBackFromLeftFieldInALaterChangeLeavesBothCopiesAlike)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("the guest manages ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            copy->program().rules.PitcherStamina = 1;
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        const GameSide& team = copies.managing(Side::Home).game().Home;
        const auto change
            = [&](const std::function<void(frmGameLineups&)>& make) { changeHomeInTheField(copies, make); };
        const int left = slotAt(team, "LF");
        const int pitcher = slotAt(team, "P ");
        // A reliever's tired rating (read as 10) is not the starter's (20).
        const QString reliever = pitcherName(team, benchPitcher(team, QStringLiteral("R")));
        change([&](frmGameLineups& window) {
            dragToLineup(window, reliever, left);
            choosePosition(window, left, "LF");
            window.cmdPlay->click();
        });
        if (HasFatalFailure())
            return;
        copies.playUntil([] { return true; });
        change([&](frmGameLineups& window) {
            dragToLineup(window, reliever, LineupPitcherRow);
            window.tabRoster->setCurrentIndex(int(RosterViewKind::BatterChart));
            dragToLineup(window, benchBatter(team), pitcher);
            choosePosition(window, pitcher, "LF");
            window.cmdPlay->click();
        });
        if (HasFatalFailure())
            return;
        ASSERT_EQ(team.LineupDetails.PitcherName, reliever);
        EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "after he is back on the mound";
    }
}

// The starter, who has pitched, sent to left field for a reliever and dragged back onto the mound
// in a later change: the other copy takes him back too, for he never left the game.
TEST(LineupScreenInternet, AStarterBackFromLeftFieldToTheMoundIsTakenByTheOtherCopy)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("the guest manages ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        const GameSide& team = copies.managing(Side::Home).game().Home;
        const auto change
            = [&](const std::function<void(frmGameLineups&)>& make) { changeHomeInTheField(copies, make); };
        const int left = slotAt(team, "LF");
        const int pitcher = slotAt(team, "P ");
        const QString starter = team.LineupDetails.PitcherName;
        const QString reliever = pitcherName(team, benchPitcher(team, QStringLiteral("R")));
        change([&](frmGameLineups& window) {
            dragToLineup(window, reliever, left);
            choosePosition(window, left, "P");
            choosePosition(window, pitcher, "LF");
            window.cmdPlay->click();
        });
        if (HasFatalFailure())
            return;
        ASSERT_EQ(team.LineupDetails.PitcherName, reliever);
        copies.playUntil([] { return true; });
        SCOPED_TRACE("the starter back on the mound");
        change([&](frmGameLineups& window) {
            choosePosition(window, pitcher, "P");
            choosePosition(window, left, "LF");
            window.cmdPlay->click();
        });
        if (HasFatalFailure())
            return;
        ASSERT_EQ(team.LineupDetails.PitcherName, starter);
        for (LineupCopy* copy : {&copies.host, &copies.guest})
            EXPECT_TRUE(copy->screen() && copy->screen()->isVisible()) << (copy->host ? "host" : "guest");
        EXPECT_EQ(stateDifferences(copies.host, copies.guest), "") << "after he is back on the mound";
    }
}

// Positions chosen and chosen back in one change hold what they held: neither copy enters anyone.
TEST(LineupScreenInternet, PositionsChosenBackEnterNobodyOnEitherCopy)
{
    for (const char* guestSide : {"V", "H"}) {
        SCOPED_TRACE(std::string("the guest manages ") + guestSide);
        TwoWindows copies{QLatin1String(guestSide)};
        copies.startGame();
        ASSERT_TRUE(copies.host.screen() && copies.guest.screen());
        const GameSide& team = copies.managing(Side::Home).game().Home;
        const std::size_t turns = team.UsedPitchers.size();
        const std::size_t fielders = team.GameFielders.size();
        changeHomeInTheField(copies, [&](frmGameLineups& window) {
            const int shortstop = slotAt(team, "SS");
            choosePosition(window, shortstop, "2B");
            choosePosition(window, shortstop, "SS");
            if (const int pitcher = slotAt(team, "P "); pitcher != 0) {
                choosePosition(window, pitcher, "1B");
                choosePosition(window, pitcher, "P");
            }
            window.cmdPlay->click();
        });
        if (HasFatalFailure())
            return;
        for (LineupCopy* copy : {&copies.host, &copies.guest}) {
            EXPECT_EQ(copy->game().Home.UsedPitchers.size(), turns);
            EXPECT_EQ(copy->game().Home.GameFielders.size(), fielders);
        }
        EXPECT_EQ(stateDifferences(copies.host, copies.guest), "");
    }
}

} // namespace
