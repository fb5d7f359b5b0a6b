// Bunts: the computer's decision by situation, roll, rating and tendency; every kind of bunt cell
// on the bases it meets; the two-strike flow; the missed squeeze's steal of home; the person's
// questions.
#include "game/bunt/BuntDecision.h"
#include "game/bunt/BuntSheet.h"
#include "game/play/InningEnd.h"
#include "game/running/RunningFixture.h"

using namespace runningtest;
using playtest::Blue;

namespace {

// Drives whole bunts through the engine on charts where each cell is known. SetUp makes every bunt
// succeed; a test then rewrites the cell at chart number 20 with buntWith(), rolls 20 and reads
// bases, outs, batting lines and the sheet now in force.
class Bunts : public RunningFixture {
protected:
    void SetUp() override
    {
        RunningFixture::SetUp();
        // Rows 1 and 2 are the sacrifice for ratings A and B, rows 3 and 4 the squeeze. All cells
        // start as "SH" on green, so a number a test hasn't rewritten is a good bunt.
        for (int row = 1; row <= 4; ++row) {
            BuntChartRecord& record = program.gameData.BuntChart[row];
            record.BuntType = row <= 2 ? QStringLiteral("S") : QStringLiteral("Z");
            record.BuntRating = row % 2 == 1 ? QStringLiteral("A") : QStringLiteral("B");
            record.Roll.fill(QStringLiteral("SH"));
            record.RollColor.fill(std::int32_t(Green));
            record.SuccessChance = 0.85;
        }
        for (int row = 1; row <= 18; ++row) {
            StolenBaseChartRecord& record = program.gameData.StolenBaseChart[row];
            // Ratings 0 to 5 repeat every six rows: row 16 gets 15 % 6 = 3, the row the missed
            // squeeze uses for a steal of home.
            record.RunRating = QString::number((row - 1) % 6);
            record.Roll.fill(QStringLiteral(" "));
            record.RollColor.fill(std::int32_t(White));
        }
        // At 0 the computer's decisions aren't thrown at once; the tests that need that set -1.
        program.settings.ComputerMgrAutoClick = 0;
        program.settings.AuxChartsAutoClick = 0;
        program.settings.DisplayChances = 0;
        startGame();
        SetupBoxScore(game(), false);
        for (Side side : BothSides) {
            // The ninth slot is up, so the batter after him is slot 1 and each finished turn also
            // checks the wrap from 9 to 1.
            lineup(side).BatterUp = 9;
            for (int slot = 1; slot <= 9; ++slot)
                lineup(side).BuntRating[slot] = QStringLiteral("A");
        }
    }

    // Chart number 20 of the bunt chart's row for `type` ("S" or "Z", rating A) reads `text` on
    // `colour`; the bunt chart is put in force.
    void buntWith(const char* type, const char* text, std::uint32_t colour)
    {
        // These rows are for rating A, which SetUp gives to every slot. A test that changes the
        // batter's rating would be reading another row.
        const int row = QLatin1String(type) == QLatin1String("Z") ? 3 : 1;
        // Chart number 20 is at index 11 and 21 at index 12, so the index is not the number
        // rolled.
        program.gameData.BuntChart[row].Roll[11] = QLatin1String(text);
        program.gameData.BuntChart[row].RollColor[11] = std::int32_t(colour);
        play().BuntType = QLatin1String(type);
        play().BuntChartColumn = std::uint8_t(row);
        PutBuntSheet(*engine);
        // An ASSERT in a helper leaves only the helper; the calling test runs on after the
        // failure.
        ASSERT_EQ(play().SheetCode, ChartSheet::Bunt);
    }

    // Has the play-by-play text written with nobody at the screen; the tests that read the text
    // call it before the play.
    void pbpOn() { game().pbp.NarrateUnattended = true; }

    // A bunt of `type` goes foul with two strikes on `before`; the person declines to try again,
    // then presses Bunt, answers Yes and bunts "SH" on green.
    void secondAttemptByTheButton(const char* type, const char* before)
    {
        setBases(Side::Visitor, QLatin1String(before));
        buntWith(type, "2K", Yellow);
        // This No answers the question raised by the foul. The Yes below is queued only
        // afterwards, for the question that the Bunt button raises.
        fakes.prompter->answers = {PromptAnswer::No};
        roll(20);
        ASSERT_EQ(play().SheetCode, ChartSheet::Pitcher);
        fakes.prompter->answers = {PromptAnswer::Yes};
        // The second argument is true when a person asks for the bunt and false when the computer
        // decides by itself.
        ASSERT_TRUE(BuntDecision(*engine, true));
        ASSERT_EQ(play().SheetCode, ChartSheet::Bunt);
        // The foul cleared BuntType when the second try was declined, so the button has to bring
        // back the kind that went foul.
        EXPECT_EQ(play().BuntType.toStdString(), type);
        // 21 falls on a cell left at "SH"; 20 would hit the foul again and strike him out.
        roll(21);
        EXPECT_EQ(game().Outs, 1);
        EXPECT_EQ(batterLine(Side::Visitor, 9).SH, 1);
        EXPECT_EQ(lineup(Side::Visitor).BatterUp, 1);
    }

    // Returns a reference into the game's own list, so read it before anything rebuilds the box
    // score. Only the active line of the slot counts, and a missing one throws, which fails the
    // test with a clear message.
    const GameBatterEntry& batterLine(Side side, int slot)
    {
        for (const GameBatterEntry& line : game().side(side).GameBatters)
            if (line.BattingSlot == slot && line.Active)
                return line;
        throw std::logic_error("no batting line");
    }
};

} // namespace

TEST(BuntRules, SituationThresholdAndChartRow)
{
    using S = BuntSituation;
    // The arguments are the runners on first, second and third, 0 for an empty base.
    EXPECT_EQ(buntSituationOf(0, 0, 0), S::None);
    EXPECT_EQ(buntSituationOf(1, 0, 0), S::Sacrifice);
    EXPECT_EQ(buntSituationOf(1, 2, 0), S::Sacrifice);
    EXPECT_EQ(buntSituationOf(0, 2, 0), S::Sacrifice);
    EXPECT_EQ(buntSituationOf(0, 0, 3), S::Squeeze);
    EXPECT_EQ(buntSituationOf(0, 2, 3), S::Squeeze);
    EXPECT_EQ(buntSituationOf(1, 2, 3), S::Squeeze) << "bases loaded";
    // First and third is a case of its own only while second is empty; with second taken as well
    // it is a squeeze.
    EXPECT_EQ(buntSituationOf(1, 0, 3), S::FirstAndThird);

    // The arguments are the kind of bunt, the manager's tendency and the batter's rating. No value
    // means that no roll is high enough, which differs from a high threshold such as 96.
    EXPECT_EQ(buntThreshold("S", 1, "A"), 70);
    EXPECT_EQ(buntThreshold("S", 3, "B"), 96);
    EXPECT_EQ(buntThreshold("Z", 2, "B"), 94);
    EXPECT_EQ(buntThreshold("2K", 1, "B"), 94);
    EXPECT_EQ(buntThreshold("2K", 3, "A"), std::nullopt) << "conservative: never again";
    EXPECT_EQ(buntThreshold("S", 0, "A"), std::nullopt);
    EXPECT_EQ(buntThreshold("S", 1, "0"), std::nullopt) << "only A and B bunt";

    EXPECT_EQ(buntChartRow("S", "A"), 1);
    EXPECT_EQ(buntChartRow("S", "B"), 2);
    EXPECT_EQ(buntChartRow("Z", "A"), 3);
    EXPECT_EQ(buntChartRow("Z", "B"), 4);
    // Row 0 stands for no chart row, as the real rows begin at 1.
    EXPECT_EQ(buntChartRow("S", "0"), 0);
}

TEST_F(Bunts, TheComputersRollIsModifiedByTheSituation)
{
    using S = BuntSituation;
    // The pitcher's 47 becomes 47 x 1.5 = 70.5 and counts as 70, while 48 gives 72. A bunt earlier
    // in the half halves the roll: 81 becomes 40.5 and counts as 40.
    const struct {
        const char* what;
        S situation;
        int inning, visitorRuns, homeRuns, batterUp, outs, tendency, roll;
        bool buntedThisHalf;
        int modified;
    } cases[] = {
        {"pitcher batting: 70.5 rounds to 70", S::Sacrifice, 3, 0, 0, 9, 0, 1, 47, false, 70},
        {"pitcher batting", S::Sacrifice, 3, 0, 0, 9, 0, 1, 48, false, 72},
        {"pitcher batting, squeeze", S::Squeeze, 3, 0, 0, 9, 0, 1, 50, false, 65},
        {"late and close, then the cleanup hitter", S::Sacrifice, 7, 1, 1, 4, 0, 1, 80, false, 67},
        {"trailing by four in the 6th", S::Sacrifice, 6, 0, 4, 1, 0, 1, 80, false, 32},
        {"trailing by two in the 9th: close, then behind", S::Squeeze, 9, 0, 2, 1, 0, 1, 80, false, 62},
        {"a computer bunt already this half", S::Sacrifice, 2, 0, 0, 1, 0, 1, 81, true, 40},
        {"one out, average tendency", S::Sacrifice, 2, 0, 0, 1, 1, 2, 100, false, 66},
        {"one out counts for a sacrifice only", S::FirstAndThird, 2, 0, 0, 1, 1, 2, 100, false, 100},
    };
    // All cases share one game, so each sets every input. A value left over from the row before
    // would change the roll unnoticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        game().Outs = std::uint8_t(c.outs);
        game().CompBuntedThisHalf = c.buntedThisHalf;
        game().Visitor.Tendencies.Bunting = std::uint8_t(c.tendency);
        lineup(Side::Visitor).BatterUp = std::uint8_t(c.batterUp);
        // The roll looks at second base in a late tie, as the checks after the loop show, so it
        // must be empty here. The situation itself is passed in and not read from the bases.
        lineup(Side::Visitor).RunnerOnSecond = 0;
        EXPECT_EQ(modifiedBuntRoll(c.roll, game(), Side::Visitor, c.situation), c.modified);
    }
    game().Inning = 9;
    game().Visitor.Runs = game().Home.Runs = 0;
    game().Outs = 0;
    game().CompBuntedThisHalf = false;
    lineup(Side::Visitor).BatterUp = 1;
    lineup(Side::Visitor).RunnerOnSecond = 2;
    // The two checks differ only in the situation passed: the runner on second brings a sacrifice
    // down from 80 to 33, and a squeeze is spared.
    EXPECT_EQ(modifiedBuntRoll(80, game(), Side::Visitor, S::Sacrifice), 33) << "tied, runner on second, 9th";
    EXPECT_EQ(modifiedBuntRoll(80, game(), Side::Visitor, S::Squeeze), 92) << "not for a squeeze";
}

TEST_F(Bunts, EachCellMovesTheRunnersAndCountsTheBunt)
{
    // Bases are written as the batting slots on first, second and third. An "e" marks a man who
    // reached on an error, so the run of "3e" counts as scored but not earned: "1/0". The batter
    // is slot 9, and a sacrifice gives him no time at bat: "0/0/1".
    const struct {
        const char* type;
        const char* text;
        std::uint32_t colour;
        const char* before;
        int outsBefore;
        const char* after;
        int outs;
        const char* runs; // runs scored / earned
        int errors;
        const char* line; // the batter's AB/H/SH
        const char* animation;
    } cases[] = {
        {"S", "SH", Green, "1 2 -", 0, "- 1 2", 1, "0/0", 0, "0/0/1", "GroundOut"},
        {"S", "1", Green, "1 - -", 0, "9 1 -", 0, "0/0", 0, "1/1/0", "Single"},
        {"S", "FC", Green, "1 - -", 0, "9 1 -", 0, "0/0", 0, "0/0/1", "Single"},
        {"S", "E", White, "1 - -", 0, "9e 1 -", 0, "0/0", 1, "0/0/1", "BatterErrorGround"},
        {"S", "G", Red, "1 2 -", 0, "9 - 2", 1, "0/0", 0, "1/0/0", "PlayAtSecond"},
        {"S", "G", Red, "- 2 -", 0, "- 2 -", 1, "0/0", 0, "1/0/0", "GroundOut"},
        {"S", "DP", Red, "- 2 -", 0, "- 2 -", 1, "0/0", 0, "1/0/0", "GroundOut"},
        {"S", "DP", Red, "1 2 -", 0, "- - 2", 2, "0/0", 0, "1/0/0", "DoublePlay"},
        {"S", "F", Red, "1 - -", 0, "1 - -", 1, "0/0", 0, "1/0/0", "FlyOut"},
        {"Z", "SH", Green, "- - 3", 0, "- - -", 1, "1/1", 0, "0/0/1", "GroundOut"},
        {"Z", "1", Green, "1 - 3", 0, "9 1 -", 0, "1/1", 0, "1/1/0", "Single"},
        {"Z", "E", White, "- - 3e", 0, "9e - -", 0, "1/0", 1, "0/0/1", "BatterErrorGround"},
        {"Z", "G", Red, "1 2 3", 0, "9 1 2", 1, "0/0", 0, "1/0/0", "PlayAtHome"},
        {"Z", "F", Red, "- 2 3", 0, "- 2 -", 2, "0/0", 0, "1/0/0", "FlyOut"},
        // The runner's out ends the half-inning: still a double play, both outs the pitcher's.
        {"S", "DP", Red, "1 2 -", 1, "- - -", 3, "0/0", 0, "1/0/0", "DoublePlay"},
        {"S", "DP", Red, "1 - -", 2, "- - -", 3, "0/0", 0, "1/0/0", "GroundOut"},
        // A squeeze's double-play cell with nobody forced: the batter alone is out.
        {"Z", "DP", Red, "- - 3", 0, "- - 3", 1, "0/0", 0, "1/0/0", "GroundOut"},
        {"Z", "DP", Red, "- 2 3", 1, "- 2 3", 2, "0/0", 0, "1/0/0", "GroundOut"},
        {"Z", "DP", Red, "1 - 3", 1, "- - -", 3, "0/0", 0, "1/0/0", "DoublePlay"},
        {"Z", "DP", Red, "1 2 3", 2, "- - -", 3, "0/0", 0, "1/0/0", "GroundOut"},
        // The batter's out is the third: nobody scores, nothing is left to the defence.
        {"Z", "G", Red, "1 - 3", 2, "- - -", 3, "0/0", 0, "1/0/0", "GroundOut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 '%2' on %3, %4 out").arg(c.type, c.text, c.before).arg(c.outsBefore).toStdString());
        // Gives every case fresh batting lines, so AB, H and SH can be compared as they stand.
        SetupBoxScore(game(), false);
        // A case that made the third out has handed the bat to the home side, so the visitors are
        // put back up.
        game().HalfInning = Side::Visitor;
        game().Outs = std::uint8_t(c.outsBefore);
        game().Home.Errors = 0;
        // An error left over from an earlier case could otherwise bear on which runs are earned.
        game().ErrorInHalfInning = false;
        lineup(Side::Visitor).BatterUp = 9;
        // Runs, earned runs and pitcher's outs are compared as differences, so their totals need
        // not start at zero. They have to be read before the roll.
        const int runsBefore = game().Visitor.Runs, earnedBefore = game().Home.UsedPitchers.back().ER;
        const int pitcherOutsBefore = game().Home.UsedPitchers.back().IPOuts;
        setBases(Side::Visitor, c.before);
        buntWith(c.type, c.text, c.colour);
        roll(20);
        const GameBatterEntry& line = batterLine(Side::Visitor, 9);
        EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(line.AB).arg(line.H).arg(line.SH).toStdString(), c.line);
        EXPECT_EQ(play().AnimationName.toStdString(), c.animation);
        const UsedPitcherSlot& arm = game().Home.UsedPitchers.back();
        EXPECT_EQ(
            QStringLiteral("%1/%2").arg(game().Visitor.Runs - runsBefore).arg(arm.ER - earnedBefore).toStdString(),
            c.runs);
        EXPECT_EQ(game().Home.Errors, c.errors);
        // A double play begun with one out has to add two here: 3 - 1.
        EXPECT_EQ(arm.IPOuts - pitcherOutsBefore, c.outs - c.outsBefore) << "every out made is the pitcher's";
        EXPECT_TRUE(play().BuntType.isEmpty());
        // After a third out the bases and the out count belong to the next half-inning, so only
        // the change of sides can be checked.
        if (c.outs < 3) {
            EXPECT_EQ(bases(Side::Visitor).toStdString(), c.after);
            EXPECT_EQ(game().Outs, c.outs);
            EXPECT_EQ(lineup(Side::Visitor).BatterUp, 1) << "the next batter";
            EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
        } else {
            EXPECT_EQ(game().HalfInning, Side::Home);
        }
    }
}

TEST_F(Bunts, TwoFoulsWithTwoStrikesStrikeTheBatterOut)
{
    pbpOn();
    setBases(Side::Visitor, "1 - -");
    buntWith("S", "2K", Yellow);
    // One Yes is enough. The first foul asks whether to try again; the second ends the turn.
    fakes.prompter->answers = {PromptAnswer::Yes};
    roll(20);
    EXPECT_EQ(play().SheetCode, ChartSheet::Bunt) << "another attempt";
    EXPECT_TRUE(play().SecondBuntAttempt);
    // The code "2K" stays behind as the mark of two strikes, and SecondBuntAttempt makes the next
    // foul an out.
    EXPECT_EQ(play().BuntPlayCode.toStdString(), "2K");
    EXPECT_EQ(game().Outs, 0);
    roll(20);
    EXPECT_EQ(game().Outs, 1);
    EXPECT_EQ(batterLine(Side::Visitor, 9).SO, 1);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 1);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "1 - -");
    // Both marks must be gone by now, or the next batter would start with two strikes.
    EXPECT_FALSE(play().SecondBuntAttempt);
    EXPECT_TRUE(play().BuntPlayCode.isEmpty());
    const QString& text = game().pbp.PlayByPlayText;
    // The narration has more than one wording for a foul, so either one will do.
    EXPECT_TRUE(text.contains("goes foul") || text.contains("rolling foul")) << text.toStdString();
    EXPECT_TRUE(text.contains("strike out")) << text.toStdString();
}

TEST_F(Bunts, AFoulNotTriedAgainLeavesTheBatterOnThePitchersChartWithTwoStrikes)
{
    setBases(Side::Visitor, "1 - -");
    buntWith("S", "2K", Yellow);
    fakes.prompter->answers = {PromptAnswer::No};
    roll(20);
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_TRUE(fakes.prompter->asked[0].text.startsWith("There are two strikes on batter. Attempt another bunt?"));
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    // The two strikes outlast the bunt: BuntType is cleared but the code stays, and the pitcher's
    // chart still needs it.
    EXPECT_EQ(play().BuntPlayCode.toStdString(), "2K");
    EXPECT_TRUE(play().BuntType.isEmpty());
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9) << "the same batter";
    // The cell itself reads as a single. The strikeout below can therefore come only from the two
    // strikes, which take precedence over the chart.
    pitcherCell(35, "1", Green);
    roll(35);
    EXPECT_EQ(game().Outs, 1) << "35 strikes him out with two strikes";
    EXPECT_EQ(batterLine(Side::Visitor, 9).SO, 1);
}

// A person who declines the second attempt may still press Bunt before the next pitch: the
// two-strike question comes again, and a Yes bunts the kind of bunt that went foul.
TEST_F(Bunts, ASecondAttemptChosenWithTheBuntButtonAfterDecliningIsTheFouledBunt)
{
    // The batter is out on the second try, as the helper checks, and the runner still takes his
    // base.
    secondAttemptByTheButton("S", "1 - -");
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- 1 -") << "the runner moves up on the sacrifice";
    EXPECT_EQ(game().Visitor.Runs, 0);
}

TEST_F(Bunts, ASecondSqueezeChosenWithTheBuntButtonAfterDecliningScoresTheRunner)
{
    // The same steps with a squeeze: if the button offered a sacrifice, the helper's check of the
    // bunt type would fail.
    secondAttemptByTheButton("Z", "- - 3");
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- - -");
    EXPECT_EQ(game().Visitor.Runs, 1);
}

TEST_F(Bunts, AMissedSqueezeSendsTheRunnerHome)
{
    pbpOn();
    // Slot 3 is the runner on third, and his rating picks the steal chart's row: 3 leads to row 16
    // for home.
    lineup(Side::Visitor).RunRating[3] = 3;
    setBases(Side::Visitor, "- - 3");
    program.gameData.StolenBaseChart[16].Roll[12] = QString(); // home for rating 3: 21 is caught
    program.gameData.StolenBaseChart[16].RollColor[12] = std::int32_t(Red);
    buntWith("Z", "K", Blue);
    roll(20);
    // A miss doesn't end the play. The engine goes straight to the steal chart with home as the
    // target, and the next roll belongs to the runner.
    EXPECT_EQ(play().SheetCode, ChartSheet::Steal);
    EXPECT_EQ(play().StealTarget.toStdString(), "H");
    EXPECT_EQ(play().StealChartColumn, 16);
    EXPECT_TRUE(play().BuntType.isEmpty());
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9);
    // This roll is read on the steal chart, at index 12, where the red cell was set above.
    roll(21);
    EXPECT_EQ(game().Outs, 1);
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- - -");
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    // The out was the runner's, so the batter's turn goes on and slot 9 stays up.
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9) << "the batter is still up";
    const QString& text = game().pbp.PlayByPlayText;
    EXPECT_TRUE(text.contains("suicide squeeze")) << text.toStdString();
    EXPECT_TRUE(text.contains("forced into an attempt to steal home")) << text.toStdString();
}

TEST_F(Bunts, AMissedSacrificeIsAStrike)
{
    setBases(Side::Visitor, "1 - -");
    buntWith("S", "", Blue);
    roll(20);
    EXPECT_EQ(play().SheetCode, ChartSheet::Pitcher);
    EXPECT_EQ(game().Outs, 0);
    EXPECT_EQ(lineup(Side::Visitor).BatterUp, 9);
    EXPECT_TRUE(play().BuntType.isEmpty());
    // Unlike a foul with two strikes, a miss leaves no code behind, so the pitcher's chart treats
    // the batter as before.
    EXPECT_TRUE(play().BuntPlayCode.isEmpty());
}

TEST_F(Bunts, ASqueezeAtFirstAndThirdLeavesTheGroundBallToTheDefence)
{
    game().Roles.Home.Game = true; // the defence decides by its roll: 50 holds the runner on third
    setBases(Side::Visitor, "1 - 3");
    buntWith("Z", "G", Red);
    // The script is used in order: first the dice of the play, then the defence's roll out of 100.
    fakes.random->playDice(quietDice()).then(100, 50);
    engine->playControl(PlayControl::manual(20));
    // The batter is out at first, slot 1 moves to second and slot 3 is held, so no run scores.
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- 1 3");
    EXPECT_EQ(game().Outs, 1);
    EXPECT_EQ(game().Visitor.Runs, 0);
    // An empty script shows that the defence did roll; a leftover value would mean the play was
    // settled without it.
    EXPECT_TRUE(fakes.random->script.empty());
}

TEST_F(Bunts, TheComputerSacrificesWhenItsRollBeatsItsTendency)
{
    program.settings.ComputerMgrAutoClick = -1; // thrown at once
    game().Roles.Visitor.Game = true;
    game().Visitor.Tendencies.Bunting = 1;
    // The steal decision takes a roll even when it can't succeed, so the script has to hold one
    // for it.
    game().Visitor.Tendencies.BaseStealing = 3; // never steals at these ratings, but rolls
    game().Inning = 3;
    lineup(Side::Visitor).BatterUp = 9; // the pitcher: x1.5
    setBases(Side::Visitor, "1 - -");
    // The pitcher's 48 becomes 72 and beats 70, the threshold of an aggressive manager for rating
    // A. The chart number 20 then finds the "SH" of SetUp.
    fakes.random->then(100, 48).chart(20).playDice(quietDice());
    fakes.random->then(100, 1).then(100, 1); // the next batter: no steal, no bunt
    ASSERT_TRUE(BuntDecision(*engine, false));
    // BuntDecision() only settles on the bunt; the roll and the play wait in the queue until this
    // call.
    engine->runPending();
    EXPECT_EQ(bases(Side::Visitor).toStdString(), "- 1 -");
    EXPECT_EQ(batterLine(Side::Visitor, 9).SH, 1);
    EXPECT_TRUE(game().CompBuntedThisHalf);
    EXPECT_TRUE(fakes.random->script.empty());

    // 47 x 1.5 counts as 70, and the roll has to be above the threshold, not equal to it.
    fakes.random->then(100, 47);
    game().Outs = 0;
    lineup(Side::Visitor).BatterUp = 9;
    // Left set, this flag would halve the roll, and the decision would fail for that reason and
    // not for the tie at 70.
    game().CompBuntedThisHalf = false;
    EXPECT_FALSE(BuntDecision(*engine, false)) << "70 does not beat 70";

    // In these cases the decision is No before the dice are touched, so nothing is scripted. The
    // manager is aggressive and has a man on third each time, which leaves the score, the inning
    // and the outs as the cause.
    const struct {
        const char* what;
        int outs, inning, visitorRuns, homeRuns;
        Side batting;
    } exits[] = {
        {"two out", 2, 3, 0, 0, Side::Visitor},
        {"four behind from the 5th", 0, 5, 0, 4, Side::Visitor},
        {"five ahead", 0, 2, 5, 0, Side::Visitor},
        {"home, 9th, tied, runner on third", 0, 9, 0, 0, Side::Home},
    };
    for (const auto& c : exits) {
        SCOPED_TRACE(c.what);
        game().Outs = std::uint8_t(c.outs);
        game().Inning = std::uint8_t(c.inning);
        game().Visitor.Runs = std::int16_t(c.visitorRuns);
        game().Home.Runs = std::int16_t(c.homeRuns);
        game().HalfInning = c.batting;
        game().Roles.side(c.batting).Game = true;
        game().side(c.batting).Tendencies.Bunting = 1;
        setBases(c.batting, "- - 3");
        EXPECT_FALSE(BuntDecision(*engine, false));
        EXPECT_TRUE(fakes.random->script.empty()) << "no roll";
    }
}

TEST_F(Bunts, ABuntInTheHalfThatEndsAGameLeavesTheNextGamesRollsWhole)
{
    program.settings.ComputerMgrAutoClick = -1; // thrown at once
    game().Roles.Home.Game = true;
    game().Home.Tendencies.Bunting = 1;
    game().Home.Tendencies.BaseStealing = 3;
    game().HalfInning = Side::Home;
    game().Inning = 9;
    setBases(Side::Home, "1 - -");
    // A roll of 100 makes sure of the bunt, which sets the flag this test follows into the next
    // game.
    fakes.random->then(100, 100).chart(20).playDice(quietDice());
    fakes.random->then(100, 1).then(100, 1); // the next batter: no steal, no bunt
    ASSERT_TRUE(BuntDecision(*engine, false));
    engine->runPending();
    ASSERT_TRUE(game().CompBuntedThisHalf);
    // The game ends on the run with fewer than three out, so the usual change of sides never comes
    // and can't be relied on to clear the flag.
    game().Home.Runs = 1; // the winning run scores in the same half
    CheckEndOfInning(*engine);
    ASSERT_TRUE(game().GameIsOver);

    startGame();
    EXPECT_FALSE(game().CompBuntedThisHalf);
    // Still halved, the 81 would come out as 40.
    EXPECT_EQ(modifiedBuntRoll(81, game(), Side::Visitor, BuntSituation::Sacrifice), 81)
        << "the visitors' first bunt roll of the next game is not halved";
}

TEST_F(Bunts, APersonIsAskedOrOfferedTheChoiceAtFirstAndThird)
{
    // Adds the rating and the chance to the question. The 85% is the 0.85 that SetUp put in the
    // chart row.
    program.settings.DisplayChances = -1;
    setBases(Side::Visitor, "- 2 3");
    fakes.prompter->answers = {PromptAnswer::Yes};
    ASSERT_TRUE(BuntDecision(*engine, true));
    ASSERT_EQ(fakes.prompter->asked.size(), 1u);
    EXPECT_EQ(fakes.prompter->asked[0].title.toStdString(), "Bunt Decision");
    EXPECT_EQ(fakes.prompter->asked[0].text.toStdString(),
        "Attempt suicide squeeze bunt?\nBatter Bunt Rating: A\nChance for success: 85%\n"
        "Click Yes to try for suicide squeeze, otherwise Click No.");
    EXPECT_EQ(play().BuntType.toStdString(), "Z");
    EXPECT_EQ(play().BuntChartColumn, 3);
    EXPECT_EQ(play().SheetCode, ChartSheet::Bunt);

    // Returns to the pitcher's sheet and drops the squeeze, so that the second decision starts
    // clean.
    engine->putSheet(ChartSheet::Pitcher);
    play().BuntType.clear();
    lineup(Side::Visitor).BuntRating[9] = QStringLiteral("B");
    setBases(Side::Visitor, "1 - 3");
    // At first and third both kinds of bunt are possible, so the person gets a choice to pick from
    // and not a Yes or No.
    fakes.prompter->choices = {Choice::Sacrifice};
    ASSERT_TRUE(BuntDecision(*engine, true));
    EXPECT_EQ(play().BuntType.toStdString(), "S");
    // The rating changed to B above, so a sacrifice now uses row 2.
    EXPECT_EQ(play().BuntChartColumn, 2);
    EXPECT_TRUE(play().HumanChoice);
}

TEST_F(Bunts, TheComputerDropsTheBuntAfterAFoulUnlessItsRollBeatsItsTendency)
{
    // The tendency decides first: a conservative manager has no threshold for a second try, so
    // even 100 fails. An aggressive one needs more than 85, so 86 is enough, but 100 halved to 50
    // is not.
    const struct {
        const char* what;
        int tendency, roll;
        bool buntedThisHalf, again;
    } cases[] = {
        {"conservative: never again, though it rolls", 3, 100, false, false},
        {"aggressive: 86 beats 85", 1, 86, false, true},
        {"a computer bunt this half halves the roll", 1, 100, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game().Roles.Visitor.Game = true;
        game().Visitor.Tendencies.Bunting = std::uint8_t(c.tendency);
        game().Visitor.Tendencies.BaseStealing = 3; // never steals at these ratings, but rolls
        game().CompBuntedThisHalf = c.buntedThisHalf;
        // A "2K" left from the case before would tell the engine that the batter already has two
        // strikes.
        play().BuntPlayCode.clear();
        lineup(Side::Visitor).BatterUp = 9;
        setBases(Side::Visitor, "1 - -");
        buntWith("S", "2K", Yellow);
        fakes.random->playDice(quietDice()).then(100, c.roll);
        // Dropping the bunt returns to the pitcher's chart, where the computer considers a steal
        // and uses one more roll. A second bunt goes ahead without it.
        if (!c.again)
            fakes.random->then(100, 1); // the steal decision of the pitcher's chart
        engine->playControl(PlayControl::manual(20));
        EXPECT_EQ(play().SheetCode, c.again ? ChartSheet::Bunt : ChartSheet::Pitcher);
        EXPECT_EQ(play().SecondBuntAttempt, c.again);
        EXPECT_EQ(play().BuntType.isEmpty(), !c.again);
        EXPECT_TRUE(fakes.prompter->asked.empty());
        EXPECT_TRUE(fakes.random->script.empty());
        EXPECT_EQ(game().Outs, 0);
        // The case that bunts again leaves this set, and the next case's first foul would then
        // count as the second and strike the batter out.
        play().SecondBuntAttempt = false;
    }
}
