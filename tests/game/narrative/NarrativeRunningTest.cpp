// The narrative of steals and pickoffs, bunts, manager decisions and injuries: the runner named
// by a play's first sentence is the one its second sentence reads. Visitors on base: Davis (slot
// 4), Evans (5), Foster (6).
#include "NarrativeFixture.h"

using namespace narrativetest;

namespace {

// An empty suite over the fixture, as in the other narrative tests; the helpers below are free
// functions because the rows' lambdas capture nothing and are handed the program.
class NarrativeRunning : public NarrativeFixture { };

// The target is the base being stolen: "2", "3" or "H". The runner is looked for one base before
// it, so a target of "3" needs a man on second.
void steal(Program& p, const char* target)
{
    p.game.play.StealTarget = QLatin1String(target);
}

// Puts the play on the bunt's sheet along with its type, "S" for a sacrifice and "Z" for a
// squeeze. The pitcher is the default fielder, so rows whose text has no fielder in it can leave
// him out.
void bunt(Program& p, const char* type, const char* position = "P")
{
    p.game.play.SheetCode = ChartSheet::Bunt;
    p.game.play.BuntTypeAtThrow = QLatin1String(type);
    p.game.play.PlayFielderPos = QLatin1String(position);
}

// Sets the play code, the target base and the runner together. Bases count from 2 to 4, with 4 for
// Home; rows for MDPlay pass 0 and an empty name to show that the event finds both by itself.
// Later events such as MDSafe start from the values given here, with Evans as the default runner.
void mgrDecision(Program& p, const char* play, int targetBase, const char* runner = "Evans")
{
    p.game.play.ResultCode = QLatin1String(play);
    p.game.play.MDRunnerTargetBase = std::uint8_t(targetBase);
    p.game.pbp.RunnerName = QLatin1String(runner);
}

} // namespace

// The two halves of a steal are told on either side of the runner's move, so the second can't find
// him by looking at the base he left.
TEST_F(NarrativeRunning, AStealNamesItsRunnerInTheFirstSentenceAndEndsInTheSecond)
{
    // Both sentences below run on the same program, in this order: the first has to leave the
    // runner's name behind for the second.
    play().StealTarget = QStringLiteral("2");
    bases(4, 0, 0);
    EXPECT_EQ(added("SBSafe", 34), "\r\nDavis takes off and is trying to steal 2B. ");
    // Moves Davis from first to second between the sentences. First base is now empty, so looking
    // again at the base before the target would find nobody; "Davis" can only come from what the
    // first sentence kept.
    bases(0, 4, 0);
    EXPECT_EQ(added("SBSafe2", 1), "\r\nDavis is safe at 2B. Stolen Base for Davis. ") << "the runner has moved";

    // Rows for a first sentence put the runner on his base, while rows for a second one fill in
    // RunnerName as the first would have done. The last row gives a target that is no base: the
    // sentence breaks off after "at ", with no base and no full stop.
    const Case cases[] = {
        {"attempt", "SBOut", 1, [](Program& p) { steal(p, "H"); }, "\r\nThere goes the runner at 3B. "},
        {"attempt from second", "SBrror", 68,
            [](Program& p) {
                steal(p, "3");
                // Slot 6 on second is Foster, the man who can steal third; the team's name comes
                // from the side at bat.
                onBase(p, 0, 6, 0);
            },
            "\r\nThe VIS send Foster to try and steal 3B. "},
        {"caught", "SBOut2", 51,
            [](Program& p) {
                steal(p, "H");
                // The bases stay as the fixture left them, which shows that the second sentence
                // takes its runner from here and not from third.
                p.game.pbp.RunnerName = QStringLiteral("Foster");
            },
            "\r\nThe runner is out. Foster gets caught trying to steal Home. "},
        {"caught at third", "SBOut2", 1,
            [](Program& p) {
                steal(p, "3");
                // At a throw of 1 the out is told with the base as "3B"; the row above, at 51,
                // spells out "Home" in a longer wording.
                p.game.pbp.RunnerName = QStringLiteral("Foster");
            },
            "\r\nFoster is out at 3B. "},
        {"safe on the catcher's error", "SBrror2", 51,
            [](Program& p) {
                steal(p, "H");
                p.game.pbp.RunnerName = QStringLiteral("Foster");
                // The error is charged to a position and not to a man: the text says "the C", with
                // no look-up of Quinn.
                p.game.play.ErrorFielderPos = QStringLiteral("C");
            },
            "\r\nThe C can't come up with it. Foster is safe at Home and an error will be charged to the C. "},
        {"stolen, then the ball got away", "SBSafeError2", 51,
            [](Program& p) {
                steal(p, "3");
                p.game.pbp.RunnerName = QStringLiteral("Foster");
                // Here the steal succeeds before the error, so the text first credits Foster with
                // 3B and then lets all runners advance. In the row above the error is the reason
                // he is safe.
                p.game.play.ErrorFielderPos = QStringLiteral("3B");
            },
            "\r\nThe runner is safe. Foster steals 3B. The ball gets away and all runners will advance. An error is "
            "charged to the 3B on the play. "},
        {"picked off first starts afresh", "PickOff", 51,
            [](Program& p) {
                // A pickoff keeps the steal's target, but the throw goes to the base the runner is
                // on: target "2" means a throw to 1B.
                steal(p, "2");
                onBase(p, 4, 0, 0);
            },
            "<new>There's a quick throw to  1B by Reed and the runner is out! Davis gets picked off. "},
        {"picked off second", "PickOff", 1,
            [](Program& p) {
                steal(p, "3");
                // With target "3" it is second that is looked at, so Evans in slot 5 is picked off
                // and the throw goes to 2B.
                onBase(p, 0, 5, 0);
            },
            "<new>Reed throws to 2B and the runner is out! Evans gets picked off. "},
        {"a target of no base stops where the base would stand", "SBSafe", 1, [](Program& p) { steal(p, "X"); },
            "\r\nThere goes the runner at "},
    };
    check(cases);
}

// The bunt's type picks the story of the first sentence, and the play's codes pick that of the
// second. Both are set by hand here, so neither row of a pair relies on the other having run.
TEST_F(NarrativeRunning, BuntsTellTheSacrificeOrTheSqueeze)
{
    // For a ball rolling along the ground the position matters as well: C gives "in front of the",
    // while 3B gives "towards". The double play is split across one line: its first half ends in
    // "is out, " and the second starts with "throw", without a line break.
    const Case cases[] = {
        {"sacrifice foul", "BuntFoul", 1, [](Program& p) { bunt(p, "S"); },
            "\r\nAdams squares up to bunt but it goes foul. "},
        {"squeeze foul", "BuntFoul", 51, [](Program& p) { bunt(p, "Z"); },
            "\r\nIt's a suicide squeeze play by the VIS. Adams sends it rolling foul. "},
        {"foul with two strikes", "BuntFoulOut", 1, [](Program& p) { bunt(p, "S"); },
            "\r\nAdams squares up to bunt but it goes foul. There were two strikes so it counts as a strike out for "
            "Reed. "},
        {"a bunt of no known type leaves its line break", "BuntSingle", 1, [](Program& p) { bunt(p, ""); }, "\r\n"},
        {"and its follow-up is still told", "BuntSingle2", 1,
            [](Program& p) {
                // With no type the first sentence is a bare line break, but the follow-up doesn't
                // depend on the type and still tells the single.
                bunt(p, "");
                p.game.play.ResultCode = QStringLiteral("1");
            },
            "\r\nIt's a great bunt and Adams is on 1B with a bunt single. "},
        {"squeeze in front of the plate", "BuntGroundOut", 51, [](Program& p) { bunt(p, "Z", "C"); },
            "\r\nIt's a suicide squeeze play by the VIS. Adams squares up and taps a bunt  in front of the C. "},
        {"sacrifice towards third", "BuntGroundOut", 34, [](Program& p) { bunt(p, "S", "3B"); },
            "\r\nIt's a bunt from Adams rolling  towards 3B. "},
        {"sacrifice made", "BuntGroundOut2", 1,
            [](Program& p) {
                bunt(p, "S", "3B");
                // SH adds the credit for a sacrifice to the ordinary throw to first.
                p.game.play.ResultCode = QStringLiteral("SH");
            },
            "\r\nThe throw to 1B for the out. It's a sacrifice bunt for Adams. "},
        {"squeeze forced at second", "BuntGroundOut2", 1,
            [](Program& p) {
                bunt(p, "Z", "P");
                // The force at second on a squeeze has to explain the runner on third too, so the
                // sentence goes on to say that he will hold.
                p.game.play.AnimationName = QStringLiteral("PlayAtSecond");
            },
            "\r\nThe play goes to 2B for the force out and the squeeze attempt is not successful. The runner at 3B "
            "will hold. "},
        {"safe on an error", "BuntSingle2", 1,
            [](Program& p) {
                bunt(p, "S", "3B");
                // SHE means that the batter is safe because of an error, so the row also needs the
                // position that the error is charged to.
                p.game.play.BuntPlayCode = QStringLiteral("SHE");
                p.game.play.ErrorFielderPos = QStringLiteral("3B");
            },
            "\r\nAdams is going to be safe at 1B and it will be scored as an error to the 3B . "},
        {"safe on a fielder's choice", "BuntSingle2", 1,
            [](Program& p) {
                bunt(p, "S", "3B");
                // Differs from the row before only in its last letter: SHF scores a fielder's
                // choice, and no ErrorFielderPos is needed.
                p.game.play.BuntPlayCode = QStringLiteral("SHF");
            },
            "\r\nAdams is going to be safe at 1B and it will be scored as a FC. "},
        {"squeeze popped up", "BuntFlyOut", 1, [](Program& p) { bunt(p, "Z", "1B"); },
            "\r\nThe VIS are trying a suicide squeeze. Adams popa up the bunt attempt to 1B. "},
        {"and the runner doubled off third", "BuntFlyOut2", 51, [](Program& p) { bunt(p, "Z", "P"); },
            " Reed gloves it for the out. The runner on 3B was going on the play and is doubled up on the throw to "
            "3B. "},
        {"bunt double play", "BuntDoublePlay", 68, [](Program& p) { bunt(p, "", "P"); },
            "\r\nAdams squares up and taps a bunt  towards P. The runner at 2B is out, "},
        {"completed on the same line", "BuntDoublePlay2", 51, [](Program& p) { bunt(p, "S"); },
            "throw to 1B and it's a Double Play! "},
        {"missed squeeze, runner nailed", "BuntMiss2", 1,
            [](Program& p) {
                // Holds the lineup slot of the man who came from third, not a base number; 6 gives
                // Foster. The bases are left alone, since by now he has been put out or has
                // scored.
                p.game.play.StealRunnerFrom3B = 6;
                p.game.play.ResultCode = QStringLiteral("CS");
            },
            " The runner on 3B is coming home on the pitch and he is out. The suicide squeeze fails, Foster was forced "
            "into an attempt to steal home and was nailed. "},
        {"missed squeeze, home stolen", "BuntMiss2", 51,
            [](Program& p) {
                p.game.play.StealRunnerFrom3B = 6;
                // With the same runner, SB in place of CS turns the failed squeeze into a steal of
                // home.
                p.game.play.ResultCode = QStringLiteral("SB");
            },
            " Here comes the runner from 3B and he is safe. It's a steal of home for Foster. "},
        {"missed squeeze, catcher's error", "BuntMiss2", 51,
            [](Program& p) {
                // In the error row the runner is still placed on third and StealRunnerFrom3B isn't
                // set. The text doesn't name him.
                onBase(p, 0, 0, 6);
                // A code here puts the safe arrival down to the catcher's error, where the row
                // above credits Foster with a steal.
                p.game.play.StealError = QStringLiteral("E");
            },
            " Here comes the runner from 3B and he is safe. The catcher is being charged with an error on the play. "},
    };
    check(cases);
}

// MDPlay chooses the runner and his target from the kind of hit and the bases; the events after it
// only read what was chosen. The first rows therefore check the choice and the later ones the
// telling.
TEST_F(NarrativeRunning, AManagerDecisionSendsTheRunnerThePlayOffers)
{
    // On a single, a man on second is sent Home and otherwise the man on first goes to third. On a
    // fly ball a runner tries for the next base. A play such as "G" is neither, so the name "Kept"
    // and base 3 must come through unchanged.
    const Case cases[] = {
        {"single, runner on second sent home", "MDPlay", 1,
            [](Program& p) {
                mgrDecision(p, "(1)", 0, "");
                // Both first and second are occupied, so this also checks the order of choice:
                // Evans on second goes before Davis on first.
                onBase(p, 4, 5, 0);
            },
            "\r\nThe VIS are going to try and score Evans. "},
        {"single, runner on first sent to third", "MDPlay", 51,
            [](Program& p) {
                mgrDecision(p, "(1)", 0, "");
                onBase(p, 4, 0, 0);
            },
            "\r\nDavis is being waved on  to 3B. "},
        {"single fielded at third sends the runner on first all the same", "MDPlay", 1,
            [](Program& p) {
                mgrDecision(p, "(1+)", 0, "");
                // The ball is fielded at the very base the runner is sent to. The row makes sure
                // that this doesn't hold Davis back.
                p.game.play.PlayFielderPos = QStringLiteral("3B");
                onBase(p, 4, 0, 0);
            },
            "\r\nThe VIS are going to try and advance Davis to 3B. "},
        {"fly ball, runner on first tags for second", "MDPlay", 1,
            [](Program& p) {
                mgrDecision(p, "(SF)", 0, "");
                // The same lone runner on first as for the single, but a fly ball gives him one
                // base and not two: 2B here, 3B there.
                onBase(p, 4, 0, 0);
            },
            "\r\nThe VIS are going to try and advance Davis to 2B. "},
        {"fly ball, runner on third tags up", "MDPlay", 51,
            [](Program& p) {
                mgrDecision(p, "(F)", 0, "");
                // From third the only target is Home, which is written without the "to" that goes
                // before a numbered base.
                onBase(p, 0, 0, 6);
            },
            "\r\nFoster is being waved on  Home. "},
        {"another play keeps the runner and target", "MDPlay", 1, [](Program& p) { mgrDecision(p, "G", 3, "Kept"); },
            "\r\nThe VIS are going to try and advance Kept to 3B. "},
        {"safe at home", "MDSafe", 51,
            [](Program& p) {
                // Target 4 is told as "Home", and a runner who is safe there also "scores on the
                // play"; the row for third base has no such ending.
                mgrDecision(p, "(1)", 4);
                // Lets the longer wording name the man who throws, Nash in left.
                p.game.play.PlayFielderPos = QStringLiteral("LF");
            },
            "\r\nNash with the throw Home. Evans is safe and scores on the play! "},
        {"safe, the others move up", "MDSafe*", 1, [](Program& p) { mgrDecision(p, "(SF)", 3); },
            "\r\nHere comes the throw to 3B. Evans is safe. \r\nAll runners behind the play advance on the throw. "},
        {"out at home", "MDOut", 1, [](Program& p) { mgrDecision(p, "(2)", 4); },
            "\r\nHere comes the throw Home. Evans is out! "},
        {"out, the others move up", "MDOut*", 1, [](Program& p) { mgrDecision(p, "(SF)", 3); },
            "\r\nHere comes the throw to 3B. Evans is out. \r\nAll runners behind the play advance on the throw. "},
        {"safe on an error, all advance", "MDSafeErr", 51,
            [](Program& p) {
                mgrDecision(p, "(SF)", 2);
                // The 2B is both the target base and the man charged, so "2B" in this text is the
                // fielder. The fly ball code also brings the sentence about all runners advancing,
                // on its own line.
                p.game.play.ErrorFielderPos = QStringLiteral("2B");
            },
            "\r\nThe 2B can't come up with it. Evans is safe and an error will be charged to the 2B. \r\nAll runners "
            "advance an extra base because of the error. "},
        {"error at home", "MDErr", 1,
            [](Program& p) {
                mgrDecision(p, "(1)", 4);
                // On a single that goes wrong at home only the error is told; no further line
                // about the other runners follows.
                p.game.play.ErrorFielderPos = QStringLiteral("C");
            },
            "\r\nThe ball is not handled at Home. Evans is safe and an error will be charged to the C. "},
    };
    check(cases);
}

// The role decides who is spoken of: "Batter" is told by name, a position by its code, and an
// empty role as nobody in particular.
TEST_F(NarrativeRunning, InjuriesNameWhoMayBeHurt)
{
    const Case cases[] = {
        {"the hit batter, now on first", "PossibleInjury", 1,
            [](Program& p) {
                p.game.play.InjuredRole = QStringLiteral("Batter");
                // Slot 1 is Adams. He was hit by the pitch and stands on first by the time the
                // injury is told, so his name has to be found there.
                onBase(p, 1, 0, 0);
            },
            "\r\nAdams may have been hurt. The VIS are checking to see if he is injured. "},
        {"a fielder", "PossibleInjury", 51, [](Program& p) { p.game.play.InjuredRole = QStringLiteral("SS"); },
            "\r\nThe SS might have be injured so the HOM are taking a look. "},
        {"nobody known yet", "PossibleInjury", 1, [](Program&) {},
            "\r\nThe HOM are checking to see if there is a possible injury on the field. "},
        {"the batter is fine", "PossibleInjury2", 51,
            [](Program& p) {
                p.game.play.InjuredRole = QStringLiteral("Batter");
                // Same set-up as for the first sentence: the batter is still on first when he is
                // cleared. With no role at all PossibleInjury2 stays silent, although
                // PossibleInjury does have a sentence for that case.
                onBase(p, 1, 0, 0);
            },
            "\r\nAdams shakes it off and he will be able to stay in the game. "},
        {"the fielder is fine", "PossibleInjury2", 1,
            [](Program& p) { p.game.play.InjuredRole = QStringLiteral("CF"); },
            "\r\nThe CF appears to be okay an he is going to stay in the game. "},
        {"nobody known tells nothing", "PossibleInjury2", 1, [](Program&) {}, ""},
        {"he must come out", "InjuryResult", 51,
            [](Program& p) {
                // The last event reads a full name and a team that were filled in beforehand, and
                // looks at neither role nor bases. The whole "Joe King" is printed, not just a
                // surname.
                p.game.pbp.InjuredPlayerName = QStringLiteral("Joe King");
                p.game.pbp.InjuredTeamName = QStringLiteral("HOM");
            },
            "\r\nJoe King won't be able to stay in the game. The HOM are going to replace him. "},
    };
    check(cases);
}
