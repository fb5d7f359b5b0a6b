// The pitchers of record: win, loss and save marks moved by lead changes, ties and the runs of a
// play, and set at a pitching change (the starter's early win, a save situation).
#include "BoxFixture.h"

#include "game/record/BoxScoreChanges.h"
#include "game/record/PitcherOfRecord.h"

using namespace boxtest;

namespace {

// One pitcher as the tables below write him: his outs, the runs charged to him and his marks. The
// tables list a side's arms in the order they pitched, the last being the current one, and
// setPitchers turns them into the side's entries. recordMarks reads the marks back in the same
// order with commas between, so "-,W" is a starter without a mark and a reliever with the win.
struct Arm {
    int outs;
    int runsCharged;
    const char* marks; // "W", "L", "S" or "-"
};

void setPitchers(GameSide& side, const std::vector<Arm>& arms)
{
    // Replaces whatever the side had with fresh entries, so no flag survives from the case before.
    // Fields that Arm does not cover, the ID among them, stay at their defaults.
    side.UsedPitchers.assign(arms.size(), UsedPitcherSlot{});
    for (std::size_t k = 0; k < arms.size(); ++k) {
        UsedPitcherSlot& pitcher = side.UsedPitchers[k];
        const QString marks = QLatin1String(arms[k].marks);
        pitcher.IPOuts = std::int16_t(arms[k].outs);
        pitcher.OppRuns = std::int16_t(arms[k].runsCharged);
        // Each letter is looked for by itself, so a "-" sets no flag.
        pitcher.WinFlag = marks.contains('W');
        pitcher.LossFlag = marks.contains('L');
        pitcher.SaveFlag = marks.contains('S');
    }
}

class PitchersOfRecord : public BoxFixture { };

} // namespace

TEST_F(PitchersOfRecord, LeadsTakenAndTiedMoveTheMarks)
{
    // The runs are the score after the play, which already includes runsOnPlay: 4 to 3 with 2 on
    // the play was 2 to 3 before. In the first case the fielding side's starter is charged with 2
    // runs and its reliever with 2, so the total passes 3 with the reliever, who loses. In the
    // second the starter's own 4 pass 3, and the loss is his.
    const struct {
        const char* name;
        const char* half;
        std::vector<Arm> batting, fielding;
        int battingRuns, fieldingRuns, runsOnPlay;
        const char* battingAfter;
        const char* fieldingAfter;
    } cases[] = {
        {"home ahead in the 9th off the visitors' reliever", "H", {{20, 3, "L"}, {5, 0, "-"}},
            {{21, 2, "W"}, {3, 2, "S"}}, 4, 3, 2, "-,W", "-,L"},
        {"the lead needed only the runs of the visitors' starter's runners", "H", {{20, 3, "L"}, {5, 0, "-"}},
            {{21, 4, "W"}, {3, 0, "S"}}, 4, 3, 2, "-,W", "L,S"},
        {"a starter alone ahead after 14 outs wins nothing yet", "V", {{14, 0, "-"}}, {{14, 1, "-"}}, 1, 0, 1, "-",
            "L"},
        {"a starter alone ahead after 15 outs wins", "V", {{15, 0, "-"}}, {{15, 1, "-"}}, 1, 0, 1, "W", "L"},
        {"a starter whose side goes ahead keeps no loss", "V", {{9, 3, "L"}}, {{9, 4, "W"}}, 4, 3, 2, "-", "L"},
        {"a tie clears the two current pitchers only", "H", {{15, 3, "L"}, {3, 0, "-"}}, {{18, 0, "W"}, {3, 2, "S"}}, 3,
            3, 2, "L,-", "W,-"},
        {"runs short of the lead take the save mark of a side still behind", "V", {{9, 5, "L"}, {3, 0, "S"}},
            {{9, 1, "W"}}, 1, 5, 1, "L,-", "W"},
        {"a save mark stays while the side leads", "V", {{9, 2, "W"}, {3, 0, "S"}}, {{9, 6, "L"}}, 6, 2, 1, "W,S", "L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come first, because batting() and fielding() choose their side by the half inning.
        game().HalfInning = *sideFromLetter(QLatin1String(c.half));
        setPitchers(game().batting(), c.batting);
        setPitchers(game().fielding(), c.fielding);
        game().batting().Runs = std::int16_t(c.battingRuns);
        game().fielding().Runs = std::int16_t(c.fieldingRuns);
        PitcherOfRecord(game(), c.runsOnPlay);
        EXPECT_EQ(recordMarks(game().batting()), c.battingAfter);
        EXPECT_EQ(recordMarks(game().fielding()), c.fieldingAfter);
    }
}

TEST_F(PitchersOfRecord, APitchingChangeGivesTheStartersEarlyWinAndASaveInASaveSituation)
{
    // Add the runners, the batter and the man on deck and compare with the lead. One out in the
    // 9th, three ahead: two on make 4 and give a save, nobody on makes 2 and gives none. With
    // nobody out a three-run lead is enough by itself. The starter needs 15 outs for his win; at
    // 14 he keeps even his loss.
    const struct {
        const char* name;
        int inning, outs, homeRuns, visitorRuns, runnersOn, starterOuts;
        const char* starterBefore;
        const char* after;
    } cases[] = {
        {"8th, two-run lead, nobody on; an earlier save mark goes", 8, 0, 3, 1, 0, 21, "S", "W,S"},
        {"9th, three-run lead, one out, two on", 9, 1, 5, 2, 2, 14, "-", "-,S"},
        {"9th, three-run lead, one out, nobody on", 9, 1, 5, 2, 0, 14, "-", "-,-"},
        {"9th, three-run lead, nobody out", 9, 0, 5, 2, 0, 14, "-", "-,S"},
        {"6th, four-run lead with the bases loaded", 6, 2, 4, 0, 3, 14, "-", "-,S"},
        {"4th, one-run lead", 4, 0, 1, 0, 0, 11, "-", "-,-"},
        {"6th, far ahead after 15 outs: the starter's win, his loss gone", 6, 0, 8, 1, 0, 15, "L", "W,-"},
        {"6th, far ahead after 14 outs", 6, 0, 8, 1, 0, 14, "L", "L,-"},
        {"behind", 8, 0, 1, 2, 2, 21, "-", "-,-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupBoxScore(game(), false);
        game().Inning = std::uint8_t(c.inning);
        game().Outs = std::uint8_t(c.outs);
        game().Home.Runs = std::int16_t(c.homeRuns);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        LineupDetails& bases = lineup(Side::Visitor);
        // A base holds the batting slot of its runner, and 0 means an empty base.
        bases.RunnerOnFirst = c.runnersOn >= 1 ? 1 : 0;
        bases.RunnerOnSecond = c.runnersOn >= 2 ? 2 : 0;
        bases.RunnerOnThird = c.runnersOn >= 3 ? 3 : 0;
        // Has to follow SetupBoxScore, which makes its own list of pitchers. The one arm given
        // here is the starter who is about to leave.
        setPitchers(game().Home, {{c.starterOuts, 0, c.starterBefore}});
        // The new man is named both as pitcher and in slot 9, since without the DH he bats there.
        lineup(Side::Home).PitcherID = 260;
        lineup(Side::Home).PlayerID[9] = 260;
        ChangeBoxScore(game(), Side::Home, 9, false);
        EXPECT_EQ(recordMarks(game().Home), c.after);
    }
}
