// The play dice: their order, the error column, and the faces the dice show.
#include "game/play/PlayDice.h"
#include "support/GameFakes.h"

#include <gtest/gtest.h>

// Feeds scripted throws to the play dice and checks which field each one lands in, then tests the
// helpers that turn a throw into an out-error roll, an error column or dice faces. An empty script
// at the end proves that all the scripted throws were drawn. The helpers are called directly with
// throws at the edges of their ranges.
TEST(PlayDice, TheElevenThrowsAreDrawnInTheirOrder)
{
    ScriptedRandom random;
    random.then(100, 1).then(100, 2).then(100, 3).chart(21).chart(17).then(36, 33);
    random.then(100, 4).then(100, 5).then(100, 6).then(100, 7).chart(39);
    PlayDice dice;
    RollPlayDice(random, dice);
    EXPECT_TRUE(random.script.empty());
    EXPECT_EQ(dice.PlayPercent1, 1);
    EXPECT_EQ(dice.PlayPercent3, 3);
    EXPECT_EQ(dice.FieldingRoll, 21);
    EXPECT_EQ(dice.OutErrorRoll, 17);
    EXPECT_EQ(dice.ErrorColumn, 4);
    EXPECT_EQ(dice.PlayPercent4, 4);
    EXPECT_EQ(dice.PlayPercent6, 6);
    EXPECT_EQ(dice.FielderChoicePercent, 7);
    EXPECT_EQ(dice.ErrorTypeRoll, 39);
}

TEST(PlayDice, TheErasScaleOfTheOutErrorChanceTakesThrowsNextTo17And19)
{
    // Counts the error chances over all 216 throws. Scale 1 gives four: 31 to 33 and 36. Scale 2.6
    // gives 10.4, which becomes 10, and scale 100 stops at 216.
    const auto chances = [](double scale) {
        int count = 0;
        for (int thrown = 1; thrown <= 216; ++thrown)
            count += isOutErrorChance(outErrorRollForThrow(thrown, scale));
        return count;
    };
    const struct {
        double scale;
        int chances;
    } cases[] = {{1, 4}, {0.5, 2}, {1.25, 5}, {2.6, 10}, {0, 0}, {100, 216}};
    for (auto c : cases)
        EXPECT_EQ(chances(c.scale), c.chances) << c.scale;
    const struct {
        int thrown;
        double scale;
        int roll;
    } throws[] = {
        {31, 1, 17},
        {36, 1, 19},
        {34, 1, 18}, // the rules' own: 17 on 31..33, 18 on 34..35, 19 on 36
        {34, 1.25, 17}, // a fifth chance: the first of 18's throws
        {36, 0.75, 18}, // three chances: 19's throw is taken away
        {30, 2, 17},
        {29, 2, 17},
        {28, 2, 16}, // eight: 18's two, then 30 and 29 (16s)
        {100, 2, 27},
    };
    for (auto t : throws)
        EXPECT_EQ(outErrorRollForThrow(t.thrown, t.scale), t.roll) << t.thrown << " at " << t.scale;
}

TEST(PlayDice, TheOutErrorRollFollowsTheFieldingSidesScale)
{
    // With a scale other than 1 the out-error roll is drawn as one throw of 216 instead of a chart
    // number. Scale 1.5 makes six chances, 31 to 36, so 34 becomes a 17.
    ScriptedRandom random;
    random.then(100, 1).then(100, 2).then(100, 3).chart(21).then(216, 34).then(36, 33);
    random.then(100, 4).then(100, 5).then(100, 6).then(100, 7).chart(39);
    PlayDice dice;
    RollPlayDice(random, dice, 1.5);
    EXPECT_TRUE(random.script.empty());
    EXPECT_EQ(dice.OutErrorRoll, 17) << "a throw of 18 is an error chance at 6 of 216";
}

TEST(PlayDice, TheErrorColumnHas12_11_9_3And1Chances)
{
    // Both ends of the ranges are tried: 1-12, 13-23, 24-32, 33-35 and 36 alone.
    const struct {
        int thrown, column;
    } cases[] = {{1, 1}, {12, 1}, {13, 2}, {23, 2}, {24, 3}, {32, 3}, {33, 4}, {35, 4}, {36, 5}};
    for (auto c : cases)
        EXPECT_EQ(errorColumnForThrow(c.thrown), c.column) << c.thrown;
}

TEST(PlayDice, TheUnitDiceAddUpToTheChartNumbersUnits)
{
    // The throw chooses how the units are split: 35 shows 5 and 0 on a throw of 43, but 1 and 4 on
    // 216.
    const struct {
        int chart, facesThrow;
        const char *tens, *die1, *die2;
    } cases[] = {{10, 216, "1", "0", "0"}, {29, 1, "2", "5", "4"}, {39, 100, "3", "5", "4"}, {21, 107, "2", "1", "0"},
        {21, 108, "2", "0", "1"}, {35, 43, "3", "5", "0"}, {35, 216, "3", "1", "4"}, {14, 87, "1", "2", "2"}};
    for (auto c : cases) {
        const DiceFaces faces = diceFacesFor(c.chart, c.facesThrow);
        EXPECT_EQ(faces.tens, c.tens) << c.chart;
        // Joined as text, not added, so the order of the two dice matters.
        EXPECT_EQ(faces.die1 + faces.die2, QString(c.die1) + c.die2) << c.chart << " " << c.facesThrow;
    }
    for (int chart = 10; chart <= 39; ++chart)
        for (int facesThrow : {1, 60, 120, 216}) {
            const DiceFaces faces = diceFacesFor(chart, facesThrow);
            EXPECT_EQ(faces.die1.toInt() + faces.die2.toInt(), chart % 10) << chart << " " << facesThrow;
        }
    // 40 is past the last chart number and gives no faces.
    EXPECT_TRUE(diceFacesFor(40, 1).tens.isEmpty());
}
