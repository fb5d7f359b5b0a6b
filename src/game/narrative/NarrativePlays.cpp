// The narrative of the pitch, the pitcher's condition, balls in play, errors and what changed a
// result.
#include "game/codes/ResultCodes.h"
#include "game/narrative/NarrativeContext.h"
#include "game/narrative/NarrativeWriters.h"

#include "program/Program.h"
#include "state/game/GameState.h"

namespace {

// Anybody on second or third, or a run scored: there were runners before the pitch.
bool runnersBeforeThePitch(const NarrativeContext& c)
{
    const LineupDetails& bases = c.game.batting().LineupDetails;
    // First base is left out on purpose: the test presumes the runners have already moved up, so a
    // man who began on first now stands on second and one who began on third shows as a run.
    return bases.RunnerOnSecond != 0 || bases.RunnerOnThird != 0 || c.play.RunsOnPlay > 0;
}

bool anyRunner(const NarrativeContext& c)
{
    // Adds first base to the test, so a runner there counts whether or not he has been moved up
    // yet.
    return c.game.batting().LineupDetails.RunnerOnFirst != 0 || runnersBeforeThePitch(c);
}

// After a ground out or fly out: the out took a hit away.
QString greatPlay(const NarrativeContext& c)
{
    // Empty text lets the out writers append the result without a test of their own.
    if (!c.play.DefenceAutoOut)
        return {};
    // The same throw words this and the sentence before it. After a fly out, 50 or less gives
    // "makes the catch" with "Nice play by", and 51 or more gives "gloves it" with the longer
    // praise.
    return LineBreak
        + c.pick(Halves,
            {"Nice play by " + c.F + " to save a hit. ",
                "That's a great defensive play by " + c.F + " and saved his team from giving up a hit. "});
}

// The errors on a ball in play are told only on the pitcher's and batter's charts.
bool errorTold(const NarrativeContext& c)
{
    // On another chart the error writers answer with no sentence at all rather than an empty one,
    // so not even a line break is added.
    return c.play.SheetCode == ChartSheet::Pitcher || c.play.SheetCode == ChartSheet::Batter;
}

QString park(const NarrativeContext& c)
{
    return c.program.gameData.ParkStadium;
}

QString era(const NarrativeContext& c)
{
    return c.program.gameData.EraName;
}

} // namespace

// A throw of 25 or less takes the first wording, 26 to 50 the second, 51 to 75 the third and the
// rest the fourth. Later sentences read the same throw while it stands, so their wordings go
// together.
Sentence pitcherThrow(NarrativeContext& c)
{
    return c.pick(Quarters,
        {"Here's the pitch from " + c.P + ". ", "Here comes the delivery from " + c.P + ". ",
            "Here comes the pitch from " + c.P + ". ", c.P + " delivers the pitch. "});
}

Sentence pitcherTired(NarrativeContext& c)
{
    return c.pick(Halves,
        {c.P + " is fatigued and his performance might be impacted. ",
            "Fatigue could be a factor for " + c.P + " and may impact his performance. "});
}

// Differs from pitcherTired only in degree. Neither reads the pitcher's stamina, so the caller
// must have chosen the event that fits his condition.
Sentence pitcherIntermediateTired(NarrativeContext& c)
{
    return c.pick(Halves,
        {c.P + " is somewhat fatigued and his performance might be moderately impacted. ",
            "Moderate fatigue could be a factor for " + c.P + " and may have some impact on his performance. "});
}

Sentence pitcherSecondWind(NarrativeContext& c)
{
    return c.pick(Halves,
        {c.P + " is getting a second wind and has worked his way out of a fatigued situation. ",
            "Fatigue is no longer a factor for " + c.P + " and he is having a second wind. "});
}

// Works down the result codes that the pitch alone can settle and returns at the first match. A
// code not listed here reaches the end and gives no sentence, so the text of the play stays as it
// was.
Sentence pitcherResult(NarrativeContext& c)
{
    const QString& result = c.play.ResultCode;
    const QString& B = c.B;
    const QString& P = c.P;
    const QString& C = c.C;
    if (result == ResultCode::Strikeout)
        return c.pick(Thirds,
            {"He strikes out " + B + "! ", P + " gets the K and " + B + " is a strikeout victim.",
                "Strike 3! " + P + " gets " + B + " to strike out! "});
    if (result == ResultCode::Walk)
        return c.pick(Quarters,
            {"He walks the batter " + B + ". ", B + " draws a walk.", "It's a base on balls for " + B + ". ",
                "Ball Four! " + P + " has walked " + B + ". "});
    if (result == ResultCode::HitByPitch)
        return c.pick(Halves,
            {"The pitch is inside and " + B + " is hit by the pitch. ",
                "Look Out! The pitch from " + P + " is too far inside and hits " + B + ". "});
    // Shared by the wild pitch and the passed ball: with nobody to advance, this takes the place
    // of the sentence that would charge the pitcher or the catcher.
    const QString noHarm = QStringLiteral("No harm is done as there are no base runners. ");
    if (result == ResultCode::WildPitch)
        return c.pick(
                   Halves, {"It gets by " + C + ". ", P + " lost control of that pitch and it gets past " + C + ". "})
            + (runnersBeforeThePitch(c) ? "It's a wild pitch for " + P + ". " : noHarm);
    // Both parts are picked by the same throw, so the wordings pair up: 30 with runners gives
    // "That pitch gets by" followed by "It's a passed ball for".
    if (result == ResultCode::PassedBall)
        return c.pick(Halves, {"That pitch gets by " + C + ". ", C + " can't come up with it and the ball gets away. "})
            + (runnersBeforeThePitch(c) ? c.pick(
                   Halves, {"It's a passed ball for " + C + ". ", "It goes down as a passed ball for " + C + ". "})
                                        : noHarm);
    if (result == ResultCode::Balk) {
        // A balk replaces what has been told of the play so far, the pitch included. It works
        // because PlayByPlayResults looks at the join after this writer returns.
        c.join = NarrativeJoin::New;
        // A man on first matters here too, so this asks anyRunner and not the narrower test used
        // for the wild pitch and passed ball.
        if (anyRunner(c))
            return "A Balk has been called on " + P + ". All runners will advance a base. ";
        return "That motion by " + P
            + " would have resulted in a Balk had there been base runners. Since there isn't anyone on base then no "
              "harm is done. ";
    }
    return std::nullopt;
}

Sentence single(NarrativeContext& c)
{
    // In the infield the sentence tells only where the ball went and leaves the hit to
    // singleFollowUp. The outfield wordings already call it a hit.
    if (c.infield())
        return c.pick(Halves,
            {c.B + " taps a nubber towards " + c.Pos + ". ",
                c.B + " gets a piece of it and it rolls out to " + c.Pos + ". "});
    return c.pick(Thirds,
        {c.B + " drives it to " + c.Pos + " for a base hit. ", "Base Hit to " + c.Pos + " for " + c.B + "! ",
            c.B + " swings and hits it to " + c.Pos + " for a single."});
}

Sentence singleFollowUp(NarrativeContext& c)
{
    // An outfield single has been told in full by single, so there is nothing to add.
    if (!c.infield())
        return std::nullopt;
    // The throw to first is mentioned only when the play had one; otherwise the batter is simply
    // on base.
    if (c.play.InfieldHitThrow)
        return c.pick(Halves,
            {QStringLiteral("He beats the throw at first and reaches with an infield hit. "),
                c.B + " is safe at first and is on base with an infield single! "});
    return c.pick(Halves,
        {QStringLiteral("He is going to get on with an infield hit. "), c.B + " is on base with an infield single! "});
}

Sentence extraBaseHit(NarrativeContext& c)
{
    // The position stands in for the side of the field, as in "down the LF line". Neither this
    // branch nor the next says double or triple, which is left to extraBaseHitFollowUp.
    if (c.play.DownTheLineHit)
        return c.pick(Halves,
            {c.B + " blasts it down the " + c.Pos + " line and it's going to go for extra bases. ",
                "There's a drive by " + c.B + " down the " + c.Pos + " line that's going to go for extra bases. "});
    // The middle wording covers half of the throws, 26 to 75, and is the one that does not name
    // the batter.
    return c.pick(QuarterHalfQuarter,
        {c.B + " blasts it to " + c.Pos + " and it's going to go for extra bases. ",
            "Swung on and hit deep to " + c.Pos + ". ",
            "There's a drive by " + c.B + " to " + c.Pos + " that's going to go for extra bases. "});
}

Sentence extraBaseHitFollowUp(NarrativeContext& c)
{
    const QString& code = c.play.FieldingPlayCode;
    // Three codes are told alike as a double, so a new code for a double must be added here to be
    // told.
    if (isOneOf(code, {ResultCode::Double, ResultCode::DoubleStar, ResultCode::OutfieldDouble}))
        return c.pick(Halves, {"It's a double for " + c.B + "! ", "Score that one as a double for " + c.B + ". "});
    if (code == ResultCode::Triple)
        return c.pick(Halves, {"It's a triple for " + c.B + "! ", "It's going to be a triple for " + c.B + "! "});
    // An empty sentence, not a missing one: the event's join is still added to the text, so a Line
    // join leaves a bare line break.
    return QString();
}

// Tells only the flight of the ball and holds back the result, which homeRunFollowUp announces. A
// ball hit down the line has two wordings of its own, split at 50 instead of in thirds.
Sentence homeRun(NarrativeContext& c)
{
    if (c.play.DownTheLineHit)
        return c.pick(Halves,
            {c.B + " drives it towards the " + c.Pos + " foul pole. ",
                "There's a well hit ball by " + c.B + " down the " + c.Pos + " line. "});
    return c.pick(Thirds,
        {c.B + " drives it deep to " + c.Pos + ". ", "Swung on and hit deep to " + c.Pos + ". ",
            "There's a well hit ball by " + c.B + " to " + c.Pos + ". "});
}

Sentence homeRunFollowUp(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"That ball is history, homerun for " + c.B + "! ", "It's a homerun for " + c.B + "! ",
            QStringLiteral("It's gone for a homerun! ")});
}

Sentence groundOut(NarrativeContext& c)
{
    // The third wording covers 51 to 100 and is the only one that names the fielder as well as his
    // position.
    return c.pick(QuarterQuarterHalf,
        {"He gets " + c.B + " to ground to " + c.Pos + ". ",
            "The pitch results in " + c.B + " grounding to " + c.Pos + ". ",
            "A bouncer from " + c.B + " to " + c.F + " at " + c.Pos + ". "});
}

Sentence groundOutFollowUp(NarrativeContext& c)
{
    const QString& where = c.play.AnimationName;
    QString text;
    // The plays at second and home are tested before the first baseman. In the other order, a
    // force he started with a throw would be told as a play he made himself.
    if (where == TextCode("PlayAtSecond"))
        text = QStringLiteral("The play goes to 2B for the force out. ");
    else if (where == TextCode("PlayAtHome"))
        text = QStringLiteral("The throw is to the plate and the runner is out. ");
    else if (c.Pos == TextCode("1B"))
        text = c.F + " makes the play himself for the out. ";
    else
        text = QStringLiteral("The throw to 1B for the out. ");
    // The praise comes before the runners' advance, and each starts its own line, so a play with
    // both is told in three lines.
    text += greatPlay(c);
    // The advance is told only for this code, with fewer than three outs, and with someone on
    // second or third or a run in. A runner on first alone does not bring it out.
    if (c.play.ResultCode == ResultCode::GroundStar && c.game.Outs <= 2 && runnersBeforeThePitch(c))
        text += LineBreak + c.B + " moves the runners up on the play. ";
    return text;
}

// Gives the position and leaves the fielder's name to flyOutFollowUp, so the two read as one
// account of the catch.
Sentence flyOut(NarrativeContext& c)
{
    return c.pick(Quarters,
        {"It's a fly ball to " + c.Pos + ". ", "Fly Ball to " + c.Pos + ". ",
            c.B + " swings and sends a fly ball to " + c.Pos + ". ",
            c.B + " swings under it and sends a fly to " + c.Pos + ". "});
}

Sentence flyOutFollowUp(NarrativeContext& c)
{
    return c.pick(Halves, {c.F + " makes the catch for the out. ", c.F + " gloves it for the fly out. "})
        + greatPlay(c);
}

// Tells the out at second in all three wordings and leaves the one at first to doublePlayFollowUp.
// This writer therefore suits only a double play that goes by way of second.
Sentence doublePlay(NarrativeContext& c)
{
    return c.pick(QuarterQuarterHalf,
        {"He gets " + c.B + " to ground to " + c.Pos + ". It could be a double play. There's the force at 2B. ",
            "The pitch results in " + c.B + " grounding to " + c.Pos + ". The runner at 2B is out. ",
            "A bouncer from " + c.B + " to " + c.F + " at " + c.Pos
                + ".  This could be two. They get the runner at 2B. "});
}

Sentence doublePlayFollowUp(NarrativeContext& c)
{
    return c.pick(Halves,
        {QStringLiteral("The throw to first for a Double Play! "),
            QStringLiteral("Throw to 1B and it's a Double Play! ")});
}

Sentence fieldingError(NarrativeContext& c)
{
    if (!errorTold(c))
        return std::nullopt;
    // The infield wordings split one lower than usual: a throw of 50 takes the second, where
    // Halves would still give the first.
    if (c.infield())
        return c.pick(HalvesFrom50,
            {"A hard bouncer from " + c.B + " to " + c.F + " at " + c.Pos + ". ", c.B + " grounds to " + c.Pos + ". "});
    // The bands are uneven: up to 50 the first wording, 51 to 66 the second, 67 and above the
    // third.
    return c.pick(HalfThenSixth,
        {" It's a fly to " + c.Pos + ". ", " There's a drive to " + c.Pos + ". ", " Fly Ball to " + c.Pos + ". "});
}

Sentence fieldingErrorToThird(NarrativeContext& c)
{
    if (!errorTold(c))
        return std::nullopt;
    // There is no infield wording, so an error that lets the batter reach third is told as a ball
    // hit in the air whatever the position. The first cut is at 33, so a throw of 40 gives "drive"
    // here but "fly" in fieldingError.
    return c.pick(ThirdsTo66,
        {" It's a fly to " + c.Pos + ". ", " There's a drive to " + c.Pos + ". ", " Fly Ball to " + c.Pos + ". "});
}

Sentence fieldingErrorFollowUp(NarrativeContext& c)
{
    if (!errorTold(c))
        return std::nullopt;
    const QString& F = c.F;
    const QString& B = c.B;
    // Uses the same split as the infield part of fieldingError, so its hard bouncer goes with the
    // booted ball and its plain grounder with "can't handle it".
    if (c.infield())
        return c.pick(HalvesFrom50,
            {"The ball is booted by " + F + " and " + B + " is on first with an error. ",
                F + " can't handle it and " + B + " is on.  An error will be charged to " + F + ". "});
    return c.pick(Halves,
        {F + " can't make the play. " + B + " is on base after the error by " + F + ". ",
            F + " drops it so " + B + " is on and an error will be charged to " + F + ". "});
}

// Tells one of three errors: a dropped ball in the outfield, a ball the first baseman mishandles,
// or a wild throw by another infielder. The order of the tests matters, since the throw is looked
// at only after the first two are ruled out.
Sentence fieldingErrorToSecondFollowUp(NarrativeContext& c)
{
    if (!errorTold(c))
        return std::nullopt;
    const QString& F = c.F;
    const QString& B = c.B;
    if (!c.infield())
        return c.pick(Halves,
            {F + " can't make the play. " + B + " is on second base after the error by " + F + ". ",
                F + " drops it so " + B + " is on second and an error will be charged to " + F + ". "});
    // The first baseman is told as fumbling the ball, even if ErrorThrowPlay names a play, since a
    // throw of his to first would make no sense.
    if (c.Pos == TextCode("1B"))
        return c.pick(HalvesFrom50,
            {"The ball is booted by " + F + " and " + B + " is on second with an error. ",
                F + " can't handle it and " + B + " makes it to second base.  An error will be charged to " + F
                    + ". "});
    // A throwing error, on the force play the error spoiled or on the throw to first.
    const QString& spoiled = c.play.ErrorThrowPlay;
    // A value other than these two, an empty one included, is told as a throw to first.
    const bool second = spoiled == TextCode("PlayAtSecond");
    const bool home = spoiled == TextCode("PlayAtHome");
    const QString wild = second ? QStringLiteral(" makes a wild throw to 2B. ")
        : home                  ? QStringLiteral(" makes a wild throw to the Catcher. ")
                                : QStringLiteral(" makes a wild throw to 1B. ");
    // Both fragments begin and end with a blank because they are set between the fielder's and the
    // batter's names. This one ends in "so" to lead into the batter, as in "Jones can't make a
    // clean throw to first so Smith is on second base".
    const QString unclean = second ? QStringLiteral(" can't make a clean throw to second so ")
        : home                     ? QStringLiteral(" can't make a clean throw to the plate so ")
                                   : QStringLiteral(" can't make a clean throw to first so ");
    return c.pick(Halves,
        {F + wild + B + " is on second base base after the throwing error by " + F + ". ",
            F + unclean + B + " is on second base and an error will be charged to " + F + ". "});
}

Sentence fieldingErrorToThirdFollowUp(NarrativeContext& c)
{
    if (!errorTold(c))
        return std::nullopt;
    // Like fieldingErrorToThird, this has no infield version: the second wording speaks of a
    // dropped ball whatever the position.
    return c.pick(Halves,
        {c.F + " can't make the play. " + c.B + " goes all the way to third base after the error by " + c.F + ". ",
            c.F + " drops it so " + c.B + " gets all the way to third and an error will be charged to " + c.F + ". "});
}

// Not limited to the pitcher's and batter's charts as the fielding error writers are. It names
// nobody, so it reads correctly even when the play has no fielder's name.
Sentence outIsError(NarrativeContext& c)
{
    return c.pick(HalvesFrom50,
        {QStringLiteral("What should have been a sure out turns into an error. "),
            QStringLiteral("That play should have been an out but it ended up being an error. ")});
}

// The counterpart of outIsError for the opposite change, split at the same point, so a throw of 50
// takes the second wording in both.
Sentence errorIsOut(NarrativeContext& c)
{
    return c.pick(HalvesFrom50,
        {QStringLiteral("What looked like it was going to be an error turns into an out. "),
            QStringLiteral(
                "That's a nice recovery on the play that originally looked like it was going to be an error. ")});
}

// Takes the cause for granted: nothing here checks that the park changed the play or that it ended
// as a hit, so the event must be raised only then. A throw of 33 gives the first wording, 34 the
// second and 68 the third.
Sentence parkResultHit(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The grounds at " + park(c) + " contributed to that play resulting in a hit. ",
            "You can count that hit as a result of the ballpark factors at " + park(c) + ".",
            park(c) + " was a factor with that hit. "});
}

// Follows parkResultHit with the same bands, but names the era in place of the park.
Sentence yearResultHit(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The year effect of " + era(c) + " contributed to that play resulting in a hit. ",
            "You can count that hit as a result of the year effect from " + era(c) + ".",
            "The year effect from " + era(c) + " was a factor with that hit. "});
}

// Speaks of an out without its kind, so it fits a ground out and a fly out alike.
Sentence parkResultOut(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The confines of " + park(c) + " contributed to that play result. ",
            "That out was courtesy of the park effects at " + park(c) + ".",
            park(c) + " was a factor with that out. "});
}

Sentence yearResultOut(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The year effect of " + era(c) + " contributed to that play result. ",
            "That out was courtesy of the year effect from " + era(c) + ".",
            "The year effect from " + era(c) + " was a factor with that out. "});
}

// Says only that the hit was increased, never to what, so it suits a raise to a double, a triple
// or a home run.
Sentence parkResultIncreased(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The grounds of " + park(c) + " contributed to that play result. ",
            "You can count the increased result of that hit to the ballpark effects at " + park(c) + ".",
            park(c) + " was a factor with increasing the result of that hit. "});
}

Sentence yearResultIncreased(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The year effect of " + era(c) + " contributed to that play result. ",
            "You can count the increased result of that hit to the year effect from " + era(c) + ".",
            "The year effect from " + era(c) + " was a factor with increasing the result of that hit.  "});
}

// Unlike the increase, this names the outcome: all three wordings say the hit was held to a
// single, so it is wrong for one cut from a triple to a double.
Sentence parkResultReduced(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The confines of " + park(c) + " contributed to keeping that hit to a single. ",
            "That hit was reduced to a single courtesy of the park effects at " + park(c) + ".",
            park(c) + " was a factor with holding that hit to a single. "});
}

Sentence yearResultReduced(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The year effect of " + era(c) + " contributed to keeping that hit to a single. ",
            "That hit was reduced to a single courtesy of the year effect from " + era(c) + ".",
            "The " + era(c) + " year effect was a factor with holding that hit to a single. "});
}

// The strikeout counterpart of the year effect on outs; this file has no park version of it.
Sentence yearResultGreenK(NarrativeContext& c)
{
    return c.pick(Thirds,
        {"The year effect of " + era(c) + " contributed to that strike out. ",
            "That play result was a strike out courtesy of the year effect from " + era(c) + ".",
            "The " + era(c) + " year effect was a factor with the strike out. "});
}

// The wordings speak of the long ball, so this fits only an increase that ends in a home run,
// unlike the park and year versions, which leave the hit open.
Sentence pitcherResultIncreased(NarrativeContext& c)
{
    return c.pick(Thirds,
        {c.P + " shows his vulnerability  to the long ball with that play result. ",
            "That homerun came courtesy of a gopher ball from " + c.P + ".",
            c.P + " has a tendency to give up the home run and that was a factor this time. "});
}

// Taken together the wordings describe a home run held to a single by the pitcher; a hit reduced
// to a double would be told wrongly. The batter is never named.
Sentence pitcherResultReduced(NarrativeContext& c)
{
    return c.pick(Thirds,
        {c.P + " was able to entice the batter to keep that hit to a single. ",
            "That swing would have been a homerun against many pitchers but not this time against " + c.P + ".",
            c.P + " doesn't give up many home runs and that was a factor this time. "});
}
