// The fielder of a play: the chart's row for the result and sheet, the pull side from the game's
// state, balls to the outfield; and how the play is named.
#include "PlayFixture.h"

#include "game/play/FieldingPlay.h"

using namespace playtest;

namespace {

// The lookups run on a state set by hand, without a started game. The visitors bat and their first
// batter is up, because the pull side depends on who bats and on the pitcher of the other side.
class FieldingPlay : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        game().HalfInning = Side::Visitor;
        lineup(Side::Visitor).BatterUp = 1;
        play().Dice = quietDice();
    }
    // The fielder chosen for a result code on a sheet.
    QString fielderFor(const char* code, const char* sheet = "B", const char* errorCode = "",
        FieldingMode mode = FieldingMode::FielderOnly)
    {
        // Some results have no fielder and leave the positions as they are, so the last lookup's
        // answer must go first or it would pass for this one's.
        play().PlayFielderPos.clear();
        play().ErrorFielderPos.clear();
        play().FieldingPlayCode = QLatin1String(code);
        // An unknown sheet code has no value, and value() then throws, so a slip in a table stops
        // the test at once.
        play().SheetCode = chartSheetOfCode(QLatin1String(sheet)).value();
        play().ErrorCode = QLatin1String(errorCode);
        SetFieldingPlay(*engine, mode);
        return play().PlayFielderPos;
    }
    // Each row of the fielding chart names a fielder of its own.
    void distinctRows()
    {
        // With a different position in each row the fielder returned tells which row was read. The
        // list counts from 0 and the chart from 1, hence the row - 1 below.
        const char* rows[] = {"SS", "CF", "1B", "P", "LF", "RF", "2B"};
        for (int row = 1; row <= 7; ++row)
            program.gameData.FieldingChart[row].Roll.fill(QLatin1String(rows[row - 1]));
    }
};

} // namespace

// Reading the fielders back as rows: ground balls use row 1, flies 2, "D" 3, bunts and "SH" 4, a
// single 5, longer hits and errors in the air 6, other errors 7. The sheet can override the
// result: "G" and "F" on "Bt" both go to row 4, and "ED" on the pitcher's sheet moves from row 6
// to row 7. A strikeout, a walk and an error on "S" have no fielder.
TEST_F(FieldingPlay, TheResultAndTheSheetChooseTheRow)
{
    distinctRows();
    const struct {
        const char* code;
        const char* sheet;
        const char* errorCode;
        const char* fielder;
    } cases[] = {
        {"G", "B", "", "SS"},
        {"DP", "P", "", "SS"},
        {"G", "Bt", "", "P"},
        {"F", "B", "", "CF"},
        {"F", "Bt", "", "P"},
        {"D", "P", "", "1B"},
        {"SH", "B", "", "P"},
        {"1", "B", "", "LF"},
        {"2", "B", "", "RF"},
        {"HR", "B", "", "RF"},
        {"E", "B", "ED", "RF"},
        {"E", "B", "E++", "RF"},
        {"E", "B", "E+", "2B"},
        {"E", "P", "ED", "2B"},
        {"E", "S", "", ""},
        {"K", "B", "", ""},
        {"BB", "P", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fielderFor(c.code, c.sheet, c.errorCode), QLatin1String(c.fielder))
            << c.code << " on " << c.sheet << " " << c.errorCode;
}

// One batter value, 65535, takes its side from the pitcher: against 65280 he pulls to first,
// second and right like a 255 batter, and against 255 to third, short and left like a 65280
// batter. A batter with 0 pulls like 65280.
TEST_F(FieldingPlay, ThePullSideComesFromTheBattersHandAndThePitchers)
{
    const struct {
        std::int32_t bats;
        std::int32_t pitcherThrows;
        const char* corner;
        const char* middle;
        const char* outfield;
    } cases[] = {
        {65280, 65280, "3B", "SS", "LF"},
        {255, 65280, "1B", "2B", "RF"},
        {65535, 65280, "1B", "2B", "RF"},
        {65535, 255, "3B", "SS", "LF"},
        {0, 65280, "3B", "SS", "LF"},
    };
    for (const auto& c : cases) {
        lineup(Side::Visitor).Bats[1] = c.bats;
        lineup(Side::Home).PitcherThrows = c.pitcherThrows;
        EXPECT_EQ(fielderFor("D", "P"), QLatin1String(c.corner)) << c.bats;
        EXPECT_EQ(fielderFor("G"), QLatin1String(c.middle)) << c.bats;
        EXPECT_EQ(fielderFor("F"), QLatin1String(c.outfield)) << c.bats;
    }
}

// A code in brackets, and "(1+)", must end with an outfielder even when the chart names an
// infielder: first base becomes right, third becomes left, pitcher and catcher become centre. The
// percentage matters for "OF": 50 is still centre, 51 is left and 76 is right. A "1*" is not such
// a ball and keeps the third baseman.
TEST_F(FieldingPlay, ABallToTheOutfieldGoesToAnOutfielder)
{
    const struct {
        const char* cell;
        int fielderPercent;
        const char* code;
        const char* fielder;
    } cases[] = {{"1B", 99, "(1)", "RF"}, {"3B", 10, "(1)", "LF"}, {"P", 99, "(2)", "CF"}, {"C", 99, "(SF)", "CF"},
        {"OF", 50, "(F)", "CF"}, {"OF", 51, "(F)", "LF"}, {"OF", 76, "(F)", "RF"}, {"SS", 75, "(1+)", "LF"},
        {"3B", 10, "1*", "3B"}};
    for (const auto& c : cases) {
        // Each of these codes reads row 6, even "(F)", although a plain "F" reads row 2. Filling
        // the whole row takes the column out of the question.
        program.gameData.FieldingChart[6].Roll.fill(QLatin1String(c.cell));
        play().Dice.PlayPercent4 = std::uint8_t(c.fielderPercent);
        EXPECT_EQ(fielderFor(c.code), QLatin1String(c.fielder)) << c.cell << " " << c.fielderPercent;
    }
}

// The marker "kept" is put in both names beforehand, so a lookup that wrote either of them would
// be seen. In this mode the position goes to ErrorFielderPos.
TEST_F(FieldingPlay, AnErrorLookupChargesTheFielderAndNamesNothing)
{
    play().AnimationName = QStringLiteral("kept");
    game().pbp.PlayByPlayEvent = QStringLiteral("kept");
    fielderFor("E", "P", "", FieldingMode::ErrorFielderOnly);
    EXPECT_EQ(play().ErrorFielderPos, "3B");
    EXPECT_EQ(play().AnimationName, "kept");
    EXPECT_EQ(game().pbp.PlayByPlayEvent, "kept");
}

// The follow-up event is named apart from the animation: a ground out tells "GroundOut2", while
// "E+" with this chart is animated as "BatterErrorGround2" and told as "Error2B2". A hit is down
// the line only to a corner outfielder and only up to a limit: a double to left at 75 is, at 81 it
// is not, and to centre at 75 it is not.
TEST_F(FieldingPlay, APlayIsNamedForTheAnimationAndTheNarrative)
{
    const struct {
        const char* code;
        const char* sheet;
        const char* errorCode;
        const char* fielderRow6;
        int hitPercent;
        const char* animation;
        const char* followUp;
        bool downTheLine;
    } cases[] = {
        {"G", "B", "", "RF", 50, "GroundOut", "GroundOut2", false},
        {"DP", "B", "", "RF", 50, "DoublePlay", "DoublePlay2", false},
        {"SF", "B", "", "RF", 50, "FlyOut", "FlyOut2", false},
        {"1", "B", "", "RF", 50, "Single", "Single2", false},
        {"2", "B", "", "LF", 75, "ExtraBaseHit", "ExtraBaseHit2", true},
        {"2", "B", "", "LF", 81, "ExtraBaseHit", "ExtraBaseHit2", false},
        {"2", "B", "", "CF", 75, "ExtraBaseHit", "ExtraBaseHit2", false},
        {"3", "B", "", "RF", 71, "ExtraBaseHit", "ExtraBaseHit2", false},
        {"HR", "B", "", "RF", 80, "HomeRun", "HomeRun2", true},
        {"E", "B", "E+", "RF", 50, "BatterErrorGround2", "Error2B2", false},
        {"E", "B", "ED", "RF", 50, "BatterErrorFlyD", "Error2", false},
        {"E", "B", "E++", "RF", 50, "BatterErrorFly3", "Error3B2", false},
    };
    for (const auto& c : cases) {
        program.gameData.FieldingChart[6].Roll.fill(QLatin1String(c.fielderRow6));
        play().Dice.PlayPercent2 = std::uint8_t(c.hitPercent);
        // The double at 75 sets the flag and the next case expects it off, so it has to be cleared
        // here. The animation's name is cleared for the same reason.
        play().DownTheLineHit = false;
        play().AnimationName.clear();
        // fielderFor sets only FieldingPlayCode, so the result itself has to be given as well
        // before a whole play is named.
        play().ResultCode = QLatin1String(c.code);
        fielderFor(c.code, c.sheet, c.errorCode, FieldingMode::Play);
        EXPECT_EQ(play().AnimationName, QLatin1String(c.animation)) << c.code << " " << c.errorCode;
        EXPECT_EQ(game().pbp.PlayByPlayEvent, QLatin1String(c.followUp)) << c.code << " " << c.errorCode;
        EXPECT_EQ(play().DownTheLineHit, c.downTheLine) << c.code << " " << c.hitPercent;
    }
    // Done last, since the setting stays on for the rest of the test. The event is then "Done" in
    // place of "HomeRun2".
    program.settings.GameAnimation = -1;
    fielderFor("HR", "B", "", FieldingMode::Play);
    EXPECT_EQ(game().pbp.PlayByPlayEvent, "Done") << "the animation shows the home run's end";
}
