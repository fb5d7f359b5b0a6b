// The narrative of the pitch's own results, hits, outs, errors and what changed a result. The
// visitors' leadoff man Adams bats against Reed; the home fielders are Jones CF, King SS, Lewis
// 1B, Moore RF, Nash LF, Owens 3B, Price 2B and Quinn C.
#include "NarrativeFixture.h"

using namespace narrativetest;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, and each TEST_F
// body still reaches the fixture's members through it.
class NarrativePlays : public NarrativeFixture { };

// Sets the code that the pitch result and the ground ball follow-ups are told by. A row that
// doesn't call it leaves ResultCode as the fixture set it up.
void result(Program& p, const char* code)
{
    p.game.play.ResultCode = QLatin1String(code);
}

// Stores the position exactly as written, with no trimming. The row that passes "C " depends on
// this: the trailing blank has to reach the narrative for the lookup of a name to come back empty.
void fielder(Program& p, const char* position)
{
    p.game.play.PlayFielderPos = QLatin1String(position);
}

} // namespace

// Covers what a pitch can do without the ball being put in play. The same code can be worded
// differently by the throw: BB at 26 is a drawn walk, at 76 it is "Ball Four!".
TEST_F(NarrativePlays, WalksStrikeoutsAndPitchesThatGetAway)
{
    // A row holds its name, the event key, the percentile throw, a function that arranges the
    // program, and the text the event must add. A leading "\r\n" in that text means the sentence
    // begins a new line; "<new>" means the earlier text was dropped and the sentence starts
    // afresh.
    const Case cases[] = {
        {"strikeout", "PitcherResult", 34, [](Program& p) { result(p, "K"); },
            "\r\nReed gets the K and Adams is a strikeout victim."},
        {"walk", "PitcherResult", 26, [](Program& p) { result(p, "BB"); }, "\r\nAdams draws a walk."},
        {"walk", "PitcherResult", 76, [](Program& p) { result(p, "BB"); }, "\r\nBall Four! Reed has walked Adams. "},
        {"hit batter", "PitcherResult", 51, [](Program& p) { result(p, "HBP"); },
            "\r\nLook Out! The pitch from Reed is too far inside and hits Adams. "},
        {"wild pitch, nobody on", "PitcherResult", 1, [](Program& p) { result(p, "WP"); },
            "\r\nIt gets by Quinn. No harm is done as there are no base runners. "},
        {"wild pitch with a runner moved up to second", "PitcherResult", 51,
            [](Program& p) {
                // WP blames the pitcher and PB the catcher, so here Reed is charged and Quinn is
                // only the man the ball gets past.
                result(p, "WP");
                // The three numbers are the lineup slots on first, second and third, with 0 for an
                // empty base. Slot 4 stands on second because the event is told after the runner
                // has moved up.
                onBase(p, 0, 4, 0);
            },
            "\r\nReed lost control of that pitch and it gets past Quinn. It's a wild pitch for Reed. "},
        {"passed ball that scored a run", "PitcherResult", 51,
            [](Program& p) {
                result(p, "PB");
                // The bases are empty here, yet the "no harm" sentence must not appear: a run on
                // the play shows that there was a runner. Without this line the row would look
                // like the wild pitch with nobody on.
                p.game.play.RunsOnPlay = 1;
            },
            "\r\nQuinn can't come up with it and the ball gets away. It goes down as a passed ball for Quinn. "},
        {"passed ball with a runner only on first", "PitcherResult", 1,
            [](Program& p) {
                result(p, "PB");
                // A runner on first alone, with no run scored, is told as empty bases after a
                // passed ball. Compare the wild pitch row above, where a runner on second is
                // enough to have the pitch charged.
                onBase(p, 4, 0, 0);
            },
            "\r\nThat pitch gets by Quinn. No harm is done as there are no base runners. "},
        {"balk with a runner on first starts afresh", "PitcherResult", 1,
            [](Program& p) {
                result(p, "BK");
                // The same bases as in the passed ball row, but for a balk the runner on first
                // does count. The two events therefore can't share one test for runners.
                onBase(p, 4, 0, 0);
            },
            "<new>A Balk has been called on Reed. All runners will advance a base. "},
        {"balk with nobody on", "PitcherResult", 1, [](Program& p) { result(p, "BK"); },
            "<new>That motion by Reed would have resulted in a Balk had there been base runners. Since there isn't "
            "anyone on base then no harm is done. "},
        {"another result tells nothing", "PitcherResult", 1, [](Program& p) { result(p, "SB"); }, ""},
    };
    check(cases);
}

// Hits are told in two steps: the plain key as the ball is hit, and the key ending in 2 once the
// outcome is known. Each step is tested by itself, so a row must set up whatever its own step
// reads.
TEST_F(NarrativePlays, HitsBeforeAndAfterTheirAnimation)
{
    // The position decides between infield and outfield wording. An outfield single is complete
    // after its first sentence, so Single2 adds nothing for LF, while SS and 3B get a second
    // sentence. For extra bases the play code decides instead: "(2)" with its brackets is told as
    // a double and "3" as a triple.
    const Case cases[] = {
        {"infield single", "Single", 1, [](Program& p) { fielder(p, "SS"); }, "\r\nAdams taps a nubber towards SS. "},
        {"outfield single", "Single", 34, [](Program& p) { fielder(p, "LF"); }, "\r\nBase Hit to LF for Adams! "},
        {"outfield single's follow-up tells nothing", "Single2", 1, [](Program& p) { fielder(p, "LF"); }, ""},
        {"infield single that beat the throw", "Single2", 51,
            [](Program& p) {
                fielder(p, "SS");
                // Without this flag the infield single is told with no mention of a beaten throw,
                // as in the 3B row that follows. The position must be an infielder's too, or
                // Single2 tells nothing.
                p.game.play.InfieldHitThrow = true;
            },
            "\r\nAdams is safe at first and is on base with an infield single! "},
        {"infield single without a throw", "Single2", 1, [](Program& p) { fielder(p, "3B"); },
            "\r\nHe is going to get on with an infield hit. "},
        {"double down the line", "ExtraBaseHit", 1,
            [](Program& p) {
                fielder(p, "LF");
                // Changes the wording from "to LF" to "down the LF line"; the position still
                // supplies the name of the field.
                p.game.play.DownTheLineHit = true;
            },
            "\r\nAdams blasts it down the LF line and it's going to go for extra bases. "},
        {"double", "ExtraBaseHit2", 51, [](Program& p) { p.game.play.FieldingPlayCode = QStringLiteral("(2)"); },
            "\r\nScore that one as a double for Adams. "},
        {"triple", "ExtraBaseHit2", 1, [](Program& p) { p.game.play.FieldingPlayCode = QStringLiteral("3"); },
            "\r\nIt's a triple for Adams! "},
        {"home run down the line", "HomeRun", 51,
            [](Program& p) {
                fielder(p, "RF");
                // The flag matters to home runs as well: with it the ball goes "down the RF line",
                // without it the next row has Adams drive it deep.
                p.game.play.DownTheLineHit = true;
            },
            "\r\nThere's a well hit ball by Adams down the RF line. "},
        {"home run", "HomeRun", 1, [](Program& p) { fielder(p, "CF"); }, "\r\nAdams drives it deep to CF. "},
    };
    check(cases);
}

// The first sentence names the batter and where the ball went; the second says where the out was
// made. Some outs then get a further sentence on a line of its own, for a great play or for
// runners moving up.
TEST_F(NarrativePlays, OutsNameTheFielderAndWhereThePlayWent)
{
    // A fielder's name is found from his position, so SS must give King and C must give Quinn. A
    // position that matches nobody leaves the name blank but is still printed as it stands, which
    // is why two blanks follow "to" in the widened row.
    const Case cases[] = {
        {"ground ball", "GroundOut", 51, [](Program& p) { fielder(p, "SS"); },
            "\r\nA bouncer from Adams to King at SS. "},
        {"ground ball to the catcher", "GroundOut", 51, [](Program& p) { fielder(p, "C"); },
            "\r\nA bouncer from Adams to Quinn at C. "},
        {"a widened position names nobody", "GroundOut", 51, [](Program& p) { fielder(p, "C "); },
            "\r\nA bouncer from Adams to  at C . "},
        {"force at second", "GroundOut2", 1,
            [](Program& p) {
                fielder(p, "SS");
                // The animation decides which base the throw goes to. Rows that leave it alone
                // fall back on the throw to 1B, or on the first baseman making the play himself
                // when the position is 1B.
                p.game.play.AnimationName = QStringLiteral("PlayAtSecond");
            },
            "\r\nThe play goes to 2B for the force out. "},
        {"force at home", "GroundOut2", 1,
            [](Program& p) {
                fielder(p, "3B");
                // Home has a sentence of its own, with neither the fielder nor a base code in it.
                p.game.play.AnimationName = QStringLiteral("PlayAtHome");
            },
            "\r\nThe throw is to the plate and the runner is out. "},
        {"first baseman unassisted", "GroundOut2", 1, [](Program& p) { fielder(p, "1B"); },
            "\r\nLewis makes the play himself for the out. "},
        {"a great play takes a hit away", "GroundOut2", 51,
            [](Program& p) {
                fielder(p, "SS");
                // Adds a sentence of praise after the ordinary out and doesn't replace it, so the
                // expected text has a second "\r\n" in the middle.
                p.game.play.DefenceAutoOut = true;
            },
            "\r\nThe throw to 1B for the out. \r\nThat's a great defensive play by King and saved his team from giving "
            "up a hit. "},
        {"the runners move up", "GroundOut2", 1,
            [](Program& p) {
                fielder(p, "2B");
                // The sentence about the runners needs all that this row arranges: the code "G*",
                // fewer than three outs and a man on base.
                result(p, "G*");
                p.game.Outs = 1;
                // Slot 4 is already on third, since the follow-up is told with the runners in
                // their new places.
                onBase(p, 0, 0, 4);
            },
            "\r\nThe throw to 1B for the out. \r\nAdams moves the runners up on the play. "},
        {"the third out moves nobody up", "GroundOut2", 1,
            [](Program& p) {
                fielder(p, "2B");
                result(p, "G*");
                // The only difference from the row before. With 1 out the runners are moved up;
                // with 3 the half-inning is over, so the same code and the same man on third must
                // add nothing.
                p.game.Outs = 3;
                onBase(p, 0, 0, 4);
            },
            "\r\nThe throw to 1B for the out. "},
        {"fly ball", "FlyOut", 76, [](Program& p) { fielder(p, "CF"); },
            "\r\nAdams swings under it and sends a fly to CF. "},
        {"the catch", "FlyOut2", 51, [](Program& p) { fielder(p, "CF"); }, "\r\nJones gloves it for the fly out. "},
        {"the catch that saved a hit", "FlyOut2", 1,
            [](Program& p) {
                fielder(p, "RF");
                // On a fly ball the flag works as it does on a grounder: the catch is told first,
                // then the saved hit on a new line.
                p.game.play.DefenceAutoOut = true;
            },
            "\r\nMoore makes the catch for the out. \r\nNice play by Moore to save a hit. "},
        {"double play", "DoublePlay", 26, [](Program& p) { fielder(p, "SS"); },
            "\r\nThe pitch results in Adams grounding to SS. The runner at 2B is out. "},
        {"double play turned", "DoublePlay2", 51, [](Program&) {}, "\r\nThrow to 1B and it's a Double Play! "},
    };
    check(cases);
}

// An error's key says how far the batter got: Error2 leaves him on, Error2B2 puts him on second
// and Error3B2 on third. The position separates an infielder who can't handle the ball from an
// outfielder who drops it.
TEST_F(NarrativePlays, ErrorsOnBallsInPlay)
{
    // The throws 50 and 51 are chosen to land in the second wording of their event. The bands
    // differ between infield and outfield, so changing a position may call for another throw too.
    const Case cases[] = {
        {"grounder booted", "Error", 1, [](Program& p) { fielder(p, "3B"); },
            "\r\nA hard bouncer from Adams to Owens at 3B. "},
        {"booted at first", "Error2", 50, [](Program& p) { fielder(p, "3B"); },
            "\r\nOwens can't handle it and Adams is on.  An error will be charged to Owens. "},
        {"dropped fly", "Error2", 51, [](Program& p) { fielder(p, "LF"); },
            "\r\nNash drops it so Adams is on and an error will be charged to Nash. "},
        {"dropped fly, batter to second", "Error2B2", 1, [](Program& p) { fielder(p, "CF"); },
            "\r\nJones can't make the play. Adams is on second base after the error by Jones. "},
        {"first baseman's error, batter to second", "Error2B2", 50, [](Program& p) { fielder(p, "1B"); },
            "\r\nLewis can't handle it and Adams makes it to second base.  An error will be charged to Lewis. "},
        {"throwing error on the force at home", "Error2B2", 1,
            [](Program& p) {
                fielder(p, "SS");
                // Names the base a wild throw was meant for. This turns the error into a throwing
                // error, and for home the sentence speaks of the Catcher where the default row
                // speaks of 1B.
                p.game.play.ErrorThrowPlay = QStringLiteral("PlayAtHome");
            },
            "\r\nKing makes a wild throw to the Catcher. Adams is on second base base after the throwing error by "
            "King. "},
        {"throwing error on the force at second", "Error2B2", 51,
            [](Program& p) {
                fielder(p, "3B");
                // The force at second, at a throw of 51, so both the target and the wording differ
                // from the row above. The 2B row after it leaves ErrorThrowPlay alone and gets the
                // throw to 1B.
                p.game.play.ErrorThrowPlay = QStringLiteral("PlayAtSecond");
            },
            "\r\nOwens can't make a clean throw to second so Adams is on second base and an error will be charged to "
            "Owens. "},
        {"throwing error to first", "Error2B2", 1, [](Program& p) { fielder(p, "2B"); },
            "\r\nPrice makes a wild throw to 1B. Adams is on second base base after the throwing error by Price. "},
        {"all the way to third", "Error3B2", 51, [](Program& p) { fielder(p, "RF"); },
            "\r\nMoore drops it so Adams gets all the way to third and an error will be charged to Moore. "},
        {"an error on another sheet tells nothing", "Error2", 1,
            [](Program& p) {
                fielder(p, "SS");
                // Error2 tells something on the fixture's own sheet, as the rows above show. On
                // the manager decision's sheet the same event must stay silent.
                p.game.play.SheetCode = ChartSheet::MgrDecision;
            },
            ""},
    };
    check(cases);
}

// These sentences explain a result that has already been told, so the expected texts have no
// leading line break and continue the line they follow.
TEST_F(NarrativePlays, WhatChangedTheResultFollowsOnTheSameLine)
{
    // Nothing needs arranging, since the park, the year and the pitcher are the fixture's. Where
    // an event has three wordings, split as HomeRun2 is in NarrativeTellingTest.cpp, throws of 1,
    // 34 and 68 fall into the first, second and third of them.
    const Case cases[] = {
        {"out became an error", "OutIsError", 1, [](Program&) {},
            "What should have been a sure out turns into an error. "},
        {"park gave a hit", "ParkResultHit", 34, [](Program&) {},
            "You can count that hit as a result of the ballpark factors at Fenway Park."},
        {"year effect took the out", "YearResultOut", 68, [](Program&) {},
            "The year effect from Deadball was a factor with that out. "},
        {"park held a hit to a single", "ParkResultReduced", 1, [](Program&) {},
            "The confines of Fenway Park contributed to keeping that hit to a single. "},
        {"year effect held a hit to a single", "YearResultReduced", 68, [](Program&) {},
            "The Deadball year effect was a factor with holding that hit to a single. "},
        {"year effect's strikeout", "YearResultGreenK", 34, [](Program&) {},
            "That play result was a strike out courtesy of the year effect from Deadball."},
        {"the pitcher's gopher ball", "PitcherResultIncreased", 1, [](Program&) {},
            "Reed shows his vulnerability  to the long ball with that play result. "},
        {"the pitcher kept it in the park", "PitcherResultReduced", 68, [](Program&) {},
            "Reed doesn't give up many home runs and that was a factor this time. "},
    };
    check(cases);
}
