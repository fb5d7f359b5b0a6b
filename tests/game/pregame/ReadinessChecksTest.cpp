// The computer manager's readiness checks: each failure's message, as a table.
#include "game/pregame/ReadinessChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a team in memory that passes both checks, damages it in one way per case and compares the
// refusal, if there is one, word for word. CheckCompLineups takes the whole row list with the
// window, side, DH rule and scheduled lineup number; CheckDepthCharts takes the side, the rows and
// the DH rule. The cases reach into the list by index, so the row order made by readyTeam is part
// of the fixture: batting lineups at 0 to 4, depth charts at 5 to 14, then starters at 15,
// relievers at 16 and closers at 17. Each case starts from a newly built team, so damage never
// carries over.
const char* const Fielders[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

LineupRecord battingLineup(int id, bool vsLeft, bool dh, const QString& name)
{
    // Fields not set here keep the record's own defaults. PlayerType is one of them, so a case
    // that depends on it has to fill it first.
    LineupRecord lineup;
    lineup.lineupID = id;
    lineup.LineupType = "L";
    // Exactly one of the two flags is set, as -1. A case takes a lineup out of the running for a
    // side by writing 0 over it.
    lineup.BattingvsL = vsLeft ? -1 : 0;
    lineup.BattingvsR = vsLeft ? 0 : -1;
    lineup.DH = dh;
    lineup.LineupName = name;
    for (int k = 0; k < 8; ++k) {
        lineup.Position[std::size_t(k)] = Fielders[k];
        // Numbers are unique within a lineup and across lineups: lineup 2 gets 201 to 208 here and
        // 209 in the ninth slot. A duplicate therefore exists only where a case makes one.
        lineup.playerID[std::size_t(k)] = 100 * id + k + 1;
    }
    // The ninth slot holds the one place that depends on the DH. Codes are two characters wide, so
    // "P " and "C " need their trailing blank.
    lineup.Position[8] = dh ? "DH" : "P ";
    lineup.playerID[8] = 100 * id + 9;
    return lineup;
}

LineupRecord pitcherChart(int id, const char* type, int pitchers)
{
    LineupRecord chart;
    chart.lineupID = id;
    chart.LineupType = type;
    // Wrapping the literal in QLatin1String makes this a comparison of text; two plain char
    // pointers would be compared by address.
    chart.LineupName = type == QLatin1String("S") ? "Starters" : "Relievers";
    // Places fill from the front without gaps, and each chart starts again at 900, so the starters
    // and relievers share pitchers. The ready team still passes.
    for (int k = 0; k < pitchers; ++k)
        chart.playerID[std::size_t(k)] = 900 + k;
    return chart;
}

// The rows a team is created with: four standard lineups (vs Left and vs Right without the DH,
// then with it), a fifth lineup, ten depth-chart rows, the starters, relievers and closers.
std::vector<LineupRecord> readyTeam()
{
    std::vector<LineupRecord> lineups = {battingLineup(1, true, false, "One"), battingLineup(2, false, false, "Two"),
        battingLineup(3, true, true, "Three"), battingLineup(4, false, true, "Four"),
        battingLineup(5, true, false, "Five")};
    // SS comes before 3B here, unlike in Fielders. The depth test's row numbers follow this order:
    // SS is the fourth chart, at index 5 + 3 = 8.
    const char* const depthTypes[] = {"C ", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "PH"};
    for (int k = 0; k < 10; ++k) {
        LineupRecord depth;
        depth.lineupID = 6 + k;
        depth.LineupType = "D";
        depth.DepthType = depthTypes[k];
        // One player in the first place is enough for a chart. These numbers, 500 to 509, overlap
        // the fifth lineup's 501 to 509 without counting as duplicates.
        depth.playerID[0] = 500 + k;
        lineups.push_back(depth);
    }
    lineups.push_back(pitcherChart(16, "S", 5));
    lineups.push_back(pitcherChart(17, "R", 4));
    // The closers chart is left empty, and the ready team passes all the same, so no closer is
    // required.
    lineups.push_back(pitcherChart(18, "C", 0));
    return lineups;
}

// Carries no line break of its own, because the exhibition wording for a duplicate runs straight
// on into it while the other messages break first.
const QString SetLineups = "Go to Team Management screen to set lineups or use Generate Computer Manager.";

} // namespace

TEST(ReadinessChecks, EachFailureNamesTheFirstProblem)
{
    using Change = std::function<void(std::vector<LineupRecord>&)>;
    // Leaves the team as built, for the cases that expect it to pass.
    const Change none = [](auto&) {};
    const QString allPositions = "Computer Manager requires all positions to be filled for at least one vs Left and vs "
                                 "Right Saved Lineup.\n";
    // Rows are filled by position, so the order of these members matters. The scheduled number
    // counts from 1 while the lambdas index from 0: 5 means the lineup at l[4], and 0 is used when
    // none is scheduled.
    const struct {
        const char* name;
        Change change;
        PreGameWindow window;
        Side side;
        bool useDH;
        int scheduled;
        QString text; // empty: the check passes
        QString title;
    } cases[] = {
        {"ready", none, PreGameWindow::Scheduled, Side::Visitor, false, 0, "", ""},
        {"ready with the DH", none, PreGameWindow::Scheduled, Side::Home, true, 0, "", ""},
        {"vs Left only fifth",
            [](auto& l) {
                // With lineups One and Three cleared, Five still bats vs Left, yet the check
                // refuses: only the first four rows can meet this requirement.
                l[0].BattingvsL = 0;
                l[2].BattingvsL = 0;
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0,
            "Visitor Lineups - Computer Manager requires at least one vs Left and vs Right Saved Lineup.\n"
                + SetLineups,
            "Computer Manager Lineups"},
        {"no vs Right, home", [](auto& l) { l[1].BattingvsR = l[3].BattingvsR = 0; }, PreGameWindow::Exhibition,
            Side::Home, false, 0,
            "Home Lineups - Computer Manager requires at least one vs Left and vs Right Saved Lineup.\n" + SetLineups,
            "Computer Manager Lineups"},
        {"same player in slots 3 and 9 without the DH", [](auto& l) { l[0].playerID[2] = l[0].playerID[8]; },
            PreGameWindow::Scheduled, Side::Visitor, false, 0, "", ""},
        {"same player in slots 3 and 9 under the DH", [](auto& l) { l[0].playerID[2] = l[0].playerID[8]; },
            PreGameWindow::Scheduled, Side::Visitor, true, 0,
            "Visitor team has duplicate player in saved lineup. (One)\n" + SetLineups, "Computer Manager Lineups"},
        {"duplicate, exhibition wording", [](auto& l) { l[1].playerID[0] = l[1].playerID[4]; },
            PreGameWindow::Exhibition, Side::Home, false, 0,
            "Home team has duplicate player in saved lineup. " + SetLineups, "Computer Manager Lineups"},
        {"a pitcher in the field with a batter's number is no duplicate",
            [](auto& l) {
                // Fills in types so that slots 3 and 5 share number 105 but differ as pitcher and
                // batter. A player is identified by type and number together.
                l[0].PlayerType.fill("B");
                l[0].PlayerType[2] = "P";
                l[0].playerID[2] = l[0].playerID[4];
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0, "", ""},
        {"the same batter twice",
            [](auto& l) {
                // The counterpart of the case above: same number and same type, so this one is a
                // duplicate.
                l[0].PlayerType.fill("B");
                l[0].playerID[2] = l[0].playerID[4];
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0,
            "Visitor team has duplicate player in saved lineup. (One)\n" + SetLineups, "Computer Manager Lineups"},
        {"a scheduled lineup naming a player twice", [](auto& l) { l[4].playerID[1] = l[4].playerID[5]; },
            PreGameWindow::Scheduled, Side::Home, false, 5,
            "Home team has duplicate player in saved lineup. (Five)\n" + SetLineups, "Computer Manager Lineups"},
        {"two empty slots are no duplicate",
            [](auto& l) {
                // Zero means no player, so two zeros must not match each other.
                l[0].playerID[1] = 0;
                l[0].playerID[2] = 0;
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0, "", ""},
        {"three starters", [](auto& l) { l[15].playerID[3] = 0; }, PreGameWindow::Scheduled, Side::Visitor, false, 0,
            "Visitor Lineups - Computer Manager require at least four pitchers saved in Starters chart.\n" + SetLineups,
            "Computer Manager Lineups"},
        {"one reliever", [](auto& l) { l[16].playerID[1] = 0; }, PreGameWindow::Scheduled, Side::Visitor, false, 0,
            "Visitor Lineups - Computer Manager requires at least two pitchers saved in Relievers chart.\nGo to Team "
            "Management screen to set Depth or use Generate Computer Manager.",
            "Computer Manager Relievers"},
        {"no DH lineup among the first four",
            [](auto& l) {
                // Moves the DH to the fifth lineup, which does not count: the DH must be found in
                // the standard four.
                l[2].DH = l[3].DH = false;
                l[4].DH = true;
            },
            PreGameWindow::Scheduled, Side::Home, true, 0,
            "Home Lineups is missing the DH position. go to Team Management screen to set lineups or use Generate "
            "Lineups option on Computer Manager screen with DH option selected.",
            "Computer Manager Lineups"},
        {"a full scheduled lineup spares the standard ones", [](auto& l) { l[1].Position[6] = "DH"; },
            PreGameWindow::Scheduled, Side::Visitor, false, 5, "", ""},
        {"a scheduled lineup without a catcher", [](auto& l) { l[4].Position[0] = "PH"; }, PreGameWindow::Scheduled,
            Side::Visitor, false, 5,
            "Visitor Lineups - Computer Manager requires all positions to be filled for Scheduled Lineup.\nGo to Team "
            "Management screen to set scheduled lineup or remove scheduled lineup.",
            "Computer Manager Lineups"},
        {"vs Right lineup without a centre fielder", [](auto& l) { l[1].Position[6] = "1B"; }, PreGameWindow::Scheduled,
            Side::Visitor, false, 0, "Visitor Lineups - " + allPositions + "(Two)\n" + SetLineups,
            "Computer Manager Lineups"},
        {"the same, exhibition wording", [](auto& l) { l[1].Position[6] = "1B"; }, PreGameWindow::Exhibition,
            Side::Visitor, false, 5, "Visitor Lineups - " + allPositions + SetLineups, "Computer Manager Lineups"},
        {"under the DH lineups 3 and 4 are the ones tested", [](auto& l) { l[1].Position[6] = "1B"; },
            PreGameWindow::Scheduled, Side::Visitor, true, 0, "", ""},
        {"a regular traded from a lineup without the DH whose pitcher's place is empty",
            [](auto& l) {
                // Blanks centre field and the pitcher's place. The emptied field slot excuses the
                // missing CF, and without the DH the ninth place is not required.
                for (std::size_t slot : {std::size_t(6), std::size_t(8)}) {
                    l[1].playerID[slot] = 0;
                    l[1].Position[slot] = "  ";
                }
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0, "", ""},
        {"a regular released from a lineup that names its pitcher's place",
            [](auto& l) {
                // Only 2B is lacking and one place is empty, so the lineup still passes. Number
                // and position are blanked together, as an emptied place needs both.
                l[0].playerID[2] = 0;
                l[0].Position[2] = "  ";
            },
            PreGameWindow::Exhibition, Side::Home, false, 0, "", ""},
        {"a regular traded from a DH lineup",
            [](auto& l) {
                // The same allowance under the DH, tried on lineup Four because lineups 3 and 4
                // are tested then.
                l[3].playerID[0] = 0;
                l[3].Position[0] = "  ";
            },
            PreGameWindow::Scheduled, Side::Visitor, true, 0, "", ""},
        {"one emptied place, two positions lacking",
            [](auto& l) {
                // CF is overwritten and LF blanked, so two positions are lacking. Slots 6 and 9
                // are both empty, but the pitcher's place earns no allowance here, which leaves
                // one excuse for two gaps.
                l[1].Position[6] = "1B";
                for (std::size_t slot : {std::size_t(5), std::size_t(8)}) {
                    l[1].playerID[slot] = 0;
                    l[1].Position[slot] = "  ";
                }
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 0,
            "Visitor Lineups - " + allPositions + "(Two)\n" + SetLineups, "Computer Manager Lineups"},
        {"a scheduled lineup that lost a regular to a trade",
            [](auto& l) {
                // The allowance for an emptied place holds for a scheduled lineup too: 3B is
                // lacking and slot 4 is empty.
                l[4].playerID[3] = 0;
                l[4].Position[3] = "  ";
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 5, "", ""},
        {"a scheduled lineup lacking two positions with one emptied place",
            [](auto& l) {
                // The catcher's slot keeps its player under PH, so it is not an emptied place. C
                // and 3B are lacking and only slot 4 excuses one of them.
                l[4].Position[0] = "PH";
                l[4].playerID[3] = 0;
                l[4].Position[3] = "  ";
            },
            PreGameWindow::Scheduled, Side::Visitor, false, 5,
            "Visitor Lineups - Computer Manager requires all positions to be filled for Scheduled Lineup.\nGo to Team "
            "Management screen to set scheduled lineup or remove scheduled lineup.",
            "Computer Manager Lineups"},
        {"a place without a player keeps its position", [](auto& l) { l[1].playerID[6] = 0; }, PreGameWindow::Scheduled,
            Side::Visitor, false, 0, "", ""},
        {"a DH lineup without its DH", [](auto& l) { l[3].Position[8] = "P "; }, PreGameWindow::Scheduled,
            Side::Visitor, true, 0, "Visitor Lineups - " + allPositions + "(Four)\n" + SetLineups,
            "Computer Manager Lineups"},
    };
    for (const auto& c : cases) {
        // Must be rebuilt inside the loop, since the change edits the rows in place.
        auto lineups = readyTeam();
        c.change(lineups);
        const auto failed = CheckCompLineups(c.window, c.side, lineups, c.useDH, c.scheduled);
        if (c.text.isEmpty()) {
            // The refusal's text is read only when there is one; the conditional keeps an empty
            // result from being dereferenced while the message is built.
            EXPECT_FALSE(failed.has_value()) << c.name << ": " << (failed ? failed->text.toStdString() : "");
            continue;
        }
        // An ASSERT, because the lines below dereference the result. It leaves the whole test, so
        // later cases do not run after an unexpected pass.
        ASSERT_TRUE(failed.has_value()) << c.name;
        EXPECT_EQ(failed->text, c.text) << c.name;
        EXPECT_EQ(failed->title, c.title) << c.name;
        EXPECT_TRUE(failed->beep) << c.name;
    }
}

TEST(ReadinessChecks, EveryDepthChartPositionNeedsAPlayer)
{
    const QString lead
        = "Home Lineups - Computer Manager requires at least one player for each Depth Chart position.\n";
    const QString setDepth = "Go to Team Management screen to set Depth or use Generate Computer Manager.";
    auto lineups = readyTeam();
    // The untouched team must pass with and without the DH rule, or the refusals below would prove
    // nothing about the emptied row.
    EXPECT_FALSE(CheckDepthCharts(Side::Home, lineups, false));
    EXPECT_FALSE(CheckDepthCharts(Side::Home, lineups, true));

    // The refusal names the first empty chart.
    const struct {
        std::size_t row;
        bool useDH;
        QString named;
    } cases[] = {
        {5, false, "(C)\n"}, {8, true, "(SS)\n"}, {13, false, "(DH)\n"}, // needed without the DH rule too
        {14, false, "(PH)\n"}, {15, true, ""}, // the eleventh row is the starters chart
    };
    for (const auto& c : cases) {
        lineups = readyTeam();
        // Emptying the first place empties the chart, as each depth row holds a single player. Row
        // 5 is the catcher's chart, hence "(C)".
        lineups[c.row].playerID[0] = 0;
        const auto failed = CheckDepthCharts(Side::Home, lineups, c.useDH);
        ASSERT_TRUE(failed) << c.row;
        // Both sides become std::string so that a mismatch prints as readable text.
        EXPECT_EQ(failed->text.toStdString(), (lead + c.named + setDepth).toStdString()) << c.row;
        EXPECT_EQ(failed->title, "Computer Manager Substitution");
    }

    lineups = readyTeam();
    // Keeps indexes 0 to 13, ending at the DH chart, so the PH row goes along with the pitching
    // charts. The refusal then names no chart: the lead is followed directly by the advice.
    lineups.resize(14); // no starters chart after the depth rows
    const auto withoutStarters = CheckDepthCharts(Side::Home, lineups, true);
    ASSERT_TRUE(withoutStarters);
    EXPECT_EQ(withoutStarters->text, lead + setDepth);
    // An empty list must give a refusal too, not a pass for want of rows to examine.
    EXPECT_TRUE(CheckDepthCharts(Side::Home, {}, false)) << "a team without depth rows";
}
