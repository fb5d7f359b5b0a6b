// Error kinds, rating letters, the charged fielder's rating, outs that become errors, and the
// defence's automatic outs.
#include "PlayFixture.h"

#include "game/play/ErrorRatings.h"

using namespace playtest;

// With the special rule the roll picks the kind: 24 and 34 give "E+", while their neighbours 23,
// 25, 33 and 35 give "ED". A roll with no kind of its own, such as 10 or 26, stays a plain "E".
// Without the rule each of these rolls is a plain "E".
TEST(ErrorKinds, TheSpecialRuleChoosesTheKindByTheThrow)
{
    const struct {
        int roll;
        const char* special;
    } cases[] = {{24, "E+"}, {34, "E+"}, {12, "E++"}, {18, "E++"}, {39, "E++"}, {23, "ED"}, {25, "ED"}, {33, "ED"},
        {35, "ED"}, {10, "E"}, {26, "E"}};
    for (const auto& c : cases) {
        EXPECT_EQ(errorKindFor(c.roll, true), QLatin1String(c.special)) << c.roll;
        EXPECT_EQ(errorKindFor(c.roll, false), "E") << c.roll;
    }
}

// The rows follow the alphabet with I, O and Q left out, so 26 letters fill 23 rows: H is 8, J is
// 9 and not 10, P is 14, R is 15. The letters left out, a small letter, a blank, an empty text and
// more than one letter all fall to row 19.
TEST(ErrorKinds, EachLetterHasItsRowAndAnythingElseTheRowOfV)
{
    const struct {
        const char* letter;
        int row;
    } cases[] = {{"A", 1}, {"H", 8}, {"J", 9}, {"N", 13}, {"P", 14}, {"R", 15}, {"V", 19}, {"Z", 23}, {"I", 19},
        {"O", 19}, {"Q", 19}, {" ", 19}, {"", 19}, {"a", 19}, {"AB", 19}};
    for (const auto& c : cases)
        EXPECT_EQ(errorRatingRow(QLatin1String(c.letter)), c.row) << "'" << c.letter << "'";
}

namespace {

// Several tests here call the rating functions directly without starting a game, so SetUp puts in
// place what those read: ratings on, the visitors batting, their first batter up, and dice that
// start nothing unusual.
class ErrorRatings : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        program.rules.UseErrorRatings = -1;
        game().HalfInning = Side::Visitor; // the home team fields
        lineup(Side::Visitor).BatterUp = 1;
        play().Dice = quietDice();
    }
    // Row `row` of the error-rating chart turns the error into an out in every column.
    void sureHands(int row) { program.gameData.ErrorRatingChart[row].RollColor.fill(std::int32_t(Green)); }
    // The answer is read from the state: a rating that takes the error back empties
    // ErrorFielderPos, and an error that stands leaves the position there.
    bool errorStands(const char* position)
    {
        play().ErrorFielderPos = QLatin1String(position);
        ApplyFielderErrorRating(*engine);
        return !play().ErrorFielderPos.isEmpty();
    }
};

} // namespace

TEST_F(ErrorRatings, TheFielderAtThePositionIsRatedByHisLetter)
{
    lineup(Side::Home).ErrorRating[2] = QStringLiteral("A"); // the shortstop
    lineup(Side::Home).ErrorRating[8] = QStringLiteral("B"); // the catcher
    // Rows made sure stay so for the rest of the test. Row 1 covers the shortstop's A but not the
    // second baseman's D, which is row 4.
    sureHands(1);
    EXPECT_FALSE(errorStands("SS"));
    EXPECT_TRUE(errorStands("2B")) << "a D";
    sureHands(2);
    EXPECT_FALSE(errorStands("C")) << "the one-letter catcher is the catcher";
    EXPECT_TRUE(errorStands("DH")) << "nobody there: the row of V";
    // The DH has no place in the field, so no letter is found for him, and he changes from error
    // to out only when row 19 does.
    sureHands(19);
    EXPECT_FALSE(errorStands("DH"));
    // Row 1 is still sure, so with ratings on the shortstop's error would be taken back; it stands
    // because the rating is not applied at all.
    program.rules.UseErrorRatings = 0;
    EXPECT_TRUE(errorStands("SS")) << "without ratings every error stands";
}

TEST_F(ErrorRatings, APitcherWhoDoesNotBatHasNoLetterOfHisOwn)
{
    lineup(Side::Home).ErrorRating[9] = QStringLiteral("A");
    // Set to the same A on purpose. If this letter were used under the designated hitter, row 1
    // would take the error back; the error stands, so it is not.
    lineup(Side::Home).PitcherErrorRating = QStringLiteral("A");
    sureHands(1);
    EXPECT_FALSE(errorStands("P")) << "the pitcher who bats is rated by his slot's letter";
    lineup(Side::Home).Position[9] = QStringLiteral("DH");
    EXPECT_TRUE(errorStands("P")) << "under the designated hitter he has no letter: the row of V";
    sureHands(19);
    EXPECT_FALSE(errorStands("P"));
}

// A 17 or a 19 turns the out into an error, the 18 between them does not, and
// DoNotCauseErrorsFromOuts stops even a 17.
TEST_F(ErrorRatings, OnlyAnOutErrorRollOf17Or19TurnsAnOutIntoAnError)
{
    const struct {
        int outErrorRoll;
        bool fromOuts;
        bool error;
    } cases[] = {{17, true, true}, {19, true, true}, {18, true, false}, {20, true, false}, {17, false, false}};
    for (const auto& c : cases) {
        program.rules.DoNotCauseErrorsFromOuts = c.fromOuts ? 0 : -1;
        play().Dice.OutErrorRoll = std::uint8_t(c.outErrorRoll);
        // Both are emptied so that a value seen afterwards comes from this call. ErrorFielderPos
        // is left alone: roll 18 follows a 19 that put "SS" there, and it must still come out
        // empty.
        play().ErrorCode.clear();
        play().PlayFielderPos.clear();
        play().ResultCode = QStringLiteral("G");
        CheckOutBecomesError(*engine);
        EXPECT_EQ(play().ErrorFielderPos, c.error ? "SS" : "") << c.outErrorRoll;
        EXPECT_EQ(play().ErrorCode.isEmpty(), !c.error) << "the kind is rated only for an error";
    }
}

// The same throw is played twice. First the shortstop's rating lets the error stand and the batter
// reaches first; then his row is made sure and the play goes back to the ground out it was, with
// its own letter and colour on the panel.
TEST_F(ErrorRatings, AnOutThatBecomesAnErrorPutsTheBatterOn)
{
    pitcherCell(22, "G", Red);
    startGame();
    PlayDice dice = quietDice();
    dice.OutErrorRoll = 19;
    roll(22, dice);
    EXPECT_EQ(play().ResultCode, "E");
    EXPECT_EQ(game().Outs, 0);
    EXPECT_EQ(play().ErrorFielderPos, "SS");
    EXPECT_EQ(game().Home.Errors, 1);
    EXPECT_EQ(game().Home.GameFielders[1].Errors, 1) << "the shortstop's line";
    EXPECT_EQ(lineup(Side::Visitor).RunnerOnFirst, 1);
    EXPECT_EQ(play().ErrorResult.Caption, "E");
    EXPECT_EQ(play().ErrorResult.BackColor, White);

    sureHands(4); // the shortstop's D
    startGame();
    roll(22, dice);
    EXPECT_EQ(play().ResultCode, "G");
    EXPECT_EQ(game().Outs, 1);
    EXPECT_EQ(play().ErrorResult.Caption, "G");
    EXPECT_EQ(play().ErrorResult.BackColor, Red);
}

// The cell itself is an error here, so there is no earlier out to go back to. The kind comes from
// ErrorTypeRoll, 24 giving "E+", and when the rating takes the error back, the out depends on the
// position that was charged.
TEST_F(ErrorRatings, AnErrorCellThatTheRatingTakesBackIsAnOutByWhereTheBallWent)
{
    program.rules.SpecialErrorRule = -1;
    pitcherCell(39, "E", White);
    startGame();
    PlayDice dice = quietDice();
    dice.ErrorTypeRoll = 24;
    roll(39, dice);
    EXPECT_EQ(play().ResultCode, "E");
    EXPECT_EQ(play().ErrorCode, "E+");
    EXPECT_EQ(play().ErrorFielderPos, "3B") << "the error row";
    EXPECT_EQ(play().ErrorResult.Caption, "E+");
    EXPECT_EQ(play().ErrorResult.BackColor, Yellow);

    sureHands(4);
    // Row 7 is the one that names the fielder of this error. Filled with "OF" it sends the ball to
    // an outfielder, so the out becomes "F" and not "G".
    program.gameData.FieldingChart[7].Roll.fill(QStringLiteral("OF"));
    startGame();
    roll(39, dice);
    EXPECT_EQ(play().ResultCode, "F") << "an outfielder's error taken back is a fly out";
    EXPECT_EQ(game().Outs, 1);
}

// The number must be one the defence has: 12 is marked, 13 and 16 are not. A marked number gives a
// fly out only when the outfield rule is on and the defence's row says "OF"; with the rule off, or
// with "IC" in the row, it is a ground out.
TEST_F(ErrorRatings, ADefenceCellIsAnAutomaticOutOnlyOnTheDefencesNumbers)
{
    lineup(Side::Home).AutoOutRoll12 = true;
    const struct {
        int number;
        bool toOutfield;
        const char* defenceRow;
        const char* result;
    } cases[] = {{12, false, "OF", "G"}, {12, true, "OF", "F"}, {12, true, "IC", "G"}, {13, false, "OF", " "},
        {16, true, "OF", " "}};
    for (const auto& c : cases) {
        program.rules.AutoOutsForOF = c.toOutfield ? -1 : 0;
        program.gameData.FieldingChart[3].Roll.fill(QLatin1String(c.defenceRow));
        play().ChartRoll = std::int16_t(c.number);
        CheckAutoOut(*engine);
        // The result is not cleared between cases: 13 follows a "G", so the blank expected there
        // has to be written by the call itself.
        EXPECT_EQ(play().ResultCode, QLatin1String(c.result)) << c.number << " " << c.defenceRow;
    }
}

TEST_F(ErrorRatings, TheOneLetterCatcherIsChargedOnHisOwnLineAndAPositionNobodyHoldsChargesNobody)
{
    pitcherCell(22, "G", Red);
    PlayDice dice = quietDice();
    dice.OutErrorRoll = 17;
    const struct {
        const char* groundBallFielder;
        std::int16_t catcherErrors;
    } cases[] = {{"C", 1}, {"DH", 0}};
    for (const auto& c : cases) {
        program.gameData.FieldingChart[1].Roll.fill(QLatin1String(c.groundBallFielder));
        // The lines are zeroed by hand so that the second case cannot count the catcher's error
        // from the first.
        for (GameFielderEntry& line : game().Home.GameFielders)
            line.Errors = 0;
        startGame();
        roll(22, dice);
        EXPECT_EQ(play().ResultCode, "E") << c.groundBallFielder;
        EXPECT_EQ(game().Home.Errors, 1) << c.groundBallFielder;
        EXPECT_EQ(game().Home.GameFielders[7].Errors, c.catcherErrors) << c.groundBallFielder;
        int charged = 0;
        for (const GameFielderEntry& line : game().Home.GameFielders)
            charged += line.Errors;
        EXPECT_EQ(charged, c.catcherErrors) << "nobody else is charged";
    }
}
