// The narrative of runs, the score, the end of a half-inning and of the game, and lineup changes.
#include "game/codes/ResultCodes.h"
#include "game/narrative/NarrativeContext.h"
#include "game/narrative/NarrativeWriters.h"

#include "state/game/GameState.h"

namespace {

// Formats the run counts and inning numbers that the sentences here print, so one change to the
// number format reaches all of them.
QString n(int number)
{
    return signedNumber(number);
}

// A snapshot of both sides' names and runs, copied out of the game so that the wording helpers
// need no GameState.
struct Score {
    QString visitors, home; // short names
    int visitorRuns, homeRuns;
};

Score scoreOf(const GameState& game)
{
    // The values fill Score by position, so their order must follow its fields. Swapping the two
    // names or the two run counts would still compile and would credit the wrong side.
    return {game.Visitor.Team.shortName, game.Home.Team.shortName, game.Visitor.Runs, game.Home.Runs};
}

// "<opening>V 3, H 2. " with the side ahead first, or "<tied>3-3. ".
QString scoreSentence(const Score& s, const QString& opening, const QString& tied)
{
    if (s.visitorRuns > s.homeRuns)
        return opening + s.visitors + " " + n(s.visitorRuns) + ", " + s.home + " " + n(s.homeRuns) + ". ";
    if (s.homeRuns > s.visitorRuns)
        return opening + s.home + " " + n(s.homeRuns) + ", " + s.visitors + " " + n(s.visitorRuns) + ". ";
    // Reached only with equal runs, 0-0 included. The opening is then unused, because tied brings
    // its own start of the sentence.
    return tied + n(s.visitorRuns) + "-" + n(s.homeRuns) + ". ";
}

QString plainScore(const Score& s)
{
    return scoreSentence(s, QStringLiteral("The score is "), QStringLiteral("The score is tied "));
}

// Unlike plainScore, this names only the side ahead: 5 to 2 becomes "lead by a score of 5 - 2",
// with the leader's runs first.
QString leadScore(const Score& s)
{
    if (s.visitorRuns > s.homeRuns)
        return "The " + s.visitors + " lead by a score of " + n(s.visitorRuns) + " - " + n(s.homeRuns) + ". ";
    if (s.homeRuns > s.visitorRuns)
        return "The " + s.home + " lead by a score of " + n(s.homeRuns) + " - " + n(s.visitorRuns) + ". ";
    return "It's all knotted up at " + n(s.visitorRuns) + "-" + n(s.homeRuns) + ". ";
}

// The suffix carries its own full stop and blank, so callers put it straight after the number and
// go on with the next sentence: 3 gives "3rd. ".
QString ordinal(int inning)
{
    return inning == 1 ? QStringLiteral("st. ")
        : inning == 2  ? QStringLiteral("nd. ")
        : inning == 3  ? QStringLiteral("rd. ")
                       : QStringLiteral("th. ");
}

} // namespace

Sentence homeRunRBI(NarrativeContext& c)
{
    const QString& B = c.B;
    switch (c.play.RBIOnPlay) {
    case 4:
        return c.pick(Halves, {"It's a Grand Slam for " + B + "! ", B + " blasts a Grand Slam Home Run! "});
    case 3:
        return c.pick(Halves, {"It's a 3-run shot for " + B + "! ", B + " blasts a 3-run Home Run! "});
    case 2:
        return c.pick(Halves, {"It's a 2-run shot for " + B + ". ", B + " comes through with a 2-run Home Run. "});
    case 1:
        return c.pick(Halves, {"It's a solo shot for " + B + ". ", B + " gets a solo Home Run. "});
    }
    // With an RBI count outside 1 to 4 the sentence is empty text rather than no value, so by the
    // writer's contract its join is still made.
    return QString();
}

Sentence runsScored(NarrativeContext& c)
{
    const GameState& game = c.game;
    const int runs = c.play.RunsOnPlay;
    QString text;
    // After a home run its own sentence has told the runs, and the score follows on its line.
    if (c.play.ResultCode != ResultCode::HomeRun)
        text = c.pick(Halves,
                   {n(runs) + (runs == 1 ? " run scores on the play. " : " runs score on the play. "),
                       "The " + c.T + " score "
                           + (runs == 1 ? QStringLiteral(" a run on the play. ") : n(runs) + " runs on the play. ")})
            + LineBreak;
    // These totals must already include the play's runs, because the next test subtracts them to
    // get the score before the play.
    const int batting = game.batting().Runs, fielding = game.fielding().Runs;
    // The lead changes hands when the batting side was level or behind before the play and is
    // ahead now. With 2 runs and a score of 4-3 it had 2, and 2 <= 3, so it takes the lead. Going
    // from 4-3 to 5-3 fails the test, since 4 was already more than 3, and gets a plain score
    // sentence instead.
    if (batting - runs <= fielding && batting > fielding)
        text += c.pick(Halves, {"The " + c.T + " take the lead ", "That puts the " + c.T + " out in front "})
            + n(batting) + "-" + n(fielding) + ". ";
    else if (c.band(Halves) == 0)
        text += scoreSentence(
            scoreOf(game), QStringLiteral("That makes the score "), QStringLiteral("The score is tied "));
    else
        text += scoreSentence(
            scoreOf(game), QStringLiteral("The score is now "), QStringLiteral("It's all knotted up at "));
    // Both sacrifice fly codes add a line of their own, whichever score wording was chosen above.
    if (isOneOf(c.play.ResultCode, {ResultCode::SacrificeFly, ResultCode::OutfieldSacrificeFly}))
        text += LineBreak + c.B + " gets a SF on the play. ";
    return text;
}

Sentence walkOff(NarrativeContext& c)
{
    const GameState& game = c.game;
    // The tail tells the play that won: its settled result, which is the fielded play's own code.
    const QString& result = c.play.ResultCode;
    QString tail;
    // A single from the bunt sheet is kept out here. It matches none of the later branches either,
    // so it ends as " on that play!".
    if (isOneOf(result,
            {ResultCode::Single, ResultCode::SingleStar, ResultCode::SinglePlus, ResultCode::OutfieldSingle,
                ResultCode::OutfieldSinglePlus})
        && c.play.SheetCode != ChartSheet::Bunt)
        tail = " on a base hit from " + c.B + "!";
    else if (isOneOf(
                 result, {ResultCode::Double, ResultCode::DoubleStar, ResultCode::OutfieldDouble, ResultCode::Triple}))
        tail = " on a extra base hit from " + c.B + "!";
    else if (result == ResultCode::HomeRun)
        tail = " on a Home Run from " + c.B + "!";
    else
        tail = QStringLiteral(" on that play!");
    // The home side is named as winner without comparing the runs, so the event fits only a game
    // the home side has just won.
    return "The " + game.Home.Team.shortName + " win the game " + n(game.Home.Runs) + "-" + n(game.Visitor.Runs) + tail;
}

Sentence endOfInningMiddle(NarrativeContext& c)
{
    const Score score = scoreOf(c.game);
    return "It's the middle of the " + n(c.game.Inning) + ordinal(c.game.Inning)
        + c.pick(Halves, {plainScore(score), leadScore(score)});
}

Sentence endOfInning(NarrativeContext& c)
{
    const Score score = scoreOf(c.game);
    const int inning = c.game.Inning;
    // One band settles the opening and the score wording together, so "the end of" goes with
    // plainScore and "played through" with leadScore.
    if (c.band(Halves) == 0)
        return "It's the end of the " + n(inning) + ordinal(inning) + plainScore(score);
    return "We've played through " + n(inning) + (inning == 1 ? " Inning. " : " Innings. ") + leadScore(score);
}

Sentence lineupChange(NarrativeContext& c)
{
    // The change is read from the game's pbp record, not from the play, so team, player and
    // position must be filled in there before this event is told.
    const Narrative& pbp = c.game.pbp;
    const QString& team = pbp.LineupChangeTeam;
    const QString& player = pbp.LineupChangePlayer;
    const QString& position = pbp.LineupChangePosition;
    const QString broughtIn = "The " + team + " have brought in " + player;
    if (position == TextCode("PH"))
        return c.pick(Halves,
            {broughtIn + " to pinch hit. ", player + " is entering the game as a pinch hitter for the " + team + ". "});
    if (position == TextCode("PR"))
        return c.pick(Halves,
            {broughtIn + " to pinch run. ", player + " is entering the game as a pinch runner for the " + team + ". "});
    if (position == TextCode("P"))
        return c.pick(
            Halves, {broughtIn + " to pitch. ", player + " is entering the game as reliever for the " + team + ". "});
    // Any position other than PH, PR and P lands here and is printed as it stands: "SS" gives "he
    // is going to play SS".
    return c.pick(Halves,
        {broughtIn + " and he is going to play " + position + ". ",
            player + " is entering the game as the new " + position + " for the " + team + ". "});
}
