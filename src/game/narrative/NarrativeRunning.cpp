// The narrative of bunts, steals and pickoffs, manager decisions and injuries.
#include "game/codes/ResultCodes.h"
#include "game/narrative/NarrativeContext.h"
#include "game/narrative/NarrativeWriters.h"

#include "game/running/MgrDecisionSheet.h"
#include "state/game/GameState.h"

namespace {

// The bunt of the play.
bool sacrifice(const NarrativeContext& c)
{
    return c.play.BuntTypeAtThrow == TextCode("S");
}

// Both tests compare the same field with different codes, so a play is never a sacrifice and a
// squeeze at once. A play with another code matches neither, and the writers that branch on the
// two tests then return an empty text.
bool squeeze(const NarrativeContext& c)
{
    return c.play.BuntTypeAtThrow == TextCode("Z");
}

// Where a bunt rolls: in front of the catcher, or towards the fielder.
QString towards(const NarrativeContext& c)
{
    // Both forms begin and end with a space, because callers put the text straight before c.Pos.
    // With c.Pos "C" the result is " in front of the C", with "3B" it is " towards 3B".
    return c.Pos == TextCode("C") ? QStringLiteral(" in front of the ") : QStringLiteral(" towards ");
}

// The base a steal is tried for (0 second, 1 third, 2 home); nothing for another target.
std::optional<int> stealBase(const NarrativeContext& c)
{
    const QString& target = c.play.StealTarget;
    if (target == TextCode("2"))
        return 0;
    if (target == TextCode("3"))
        return 1;
    if (target == TextCode("H"))
        return 2;
    // No value, rather than a default base, lets callers tell an unknown target from second base,
    // whose index is 0. Test the optional itself, not the number in it.
    return std::nullopt;
}

// Text by the steal's base; empty for another target, where the sentence stops.
QString byStealBase(const NarrativeContext& c, const char* second, const char* third, const char* home)
{
    const std::optional<int> base = stealBase(c);
    // This check has to come before the choice below, which reads the index. Callers get an empty
    // text here and must cope with a sentence that lacks its base.
    if (!base)
        return {};
    // The arguments follow the index, not the wording: target "3" gives index 1 and so the second
    // argument. Callers can therefore pass the base stolen ("3B. ") or the base the runner leaves
    // ("2B. ") in that same slot.
    return QLatin1String(*base == 0 ? second : *base == 1 ? third : home);
}

// G: the stolen base's text.
QString stolenBase(const NarrativeContext& c)
{
    return byStealBase(c, "2B. ", "3B. ", "Home. ");
}

// The runner who ran from `base`: the one standing there, or the one the play says ran from it.
QString runnerFrom(const NarrativeContext& c, int base, bool ranAlready)
{
    const Play& play = c.play;
    // Here the base is 1, 2 or 3 and means where the runner started, unlike the 0 to 2 index from
    // stealBase. Values other than 1 and 2 are read as third.
    const int ran = base == 1 ? play.StealRunnerFrom1B : base == 2 ? play.StealRunnerFrom2B : play.StealRunnerFrom3B;
    const LineupDetails& lineup = c.game.batting().LineupDetails;
    // The range check guards the lineup index: a number outside it gives an empty name instead of
    // a read from PlayerName, and the fallback below takes over.
    const QString ranName = OneBased<int, 9>::contains(ran) ? narrativeName(lineup.PlayerName[ran]) : QString();
    const QString standing = c.runnerOn(base);
    // The two sources are the same but their priority is swapped. Once the runner has gone, the
    // man now on the base may be somebody else, so the play's own record comes first; before that,
    // the man standing there does. Either way the other source fills in when the preferred one is
    // empty.
    if (ranAlready)
        return ranName.isEmpty() ? standing : ranName;
    return standing.isEmpty() ? ranName : standing;
}

// The first sentence of a steal or pickoff names the runner who leaves his base.
void nameStealRunner(NarrativeContext& c)
{
    // The index of the target plus one is the base the runner leaves: target "3" gives index 1, so
    // he is looked up on base 2. With an unknown target c.runnerName keeps the value it had.
    if (const std::optional<int> base = stealBase(c))
        c.runnerName = runnerFrom(c, *base + 1, false);
}

// Text by the base the manager-decision runner runs to (2, 3 or 4); empty for another.
QString byTargetBase(const NarrativeContext& c, const char* second, const char* third, const char* home)
{
    // The value is the base number itself, so home is 4 here, while stealBase gives 2 for home.
    // The two helpers must not be fed each other's numbers.
    switch (c.play.MDRunnerTargetBase) {
    case 2:
        return QLatin1String(second);
    case 3:
        return QLatin1String(third);
    case 4:
        return QLatin1String(home);
    }
    return {};
}

QString throwOpening(const NarrativeContext& c)
{
    return c.pick(Halves, {QStringLiteral("Here comes the throw "), c.F + " with the throw "});
}

// The throw on a manager-decision play, and whether the runner beat it.
QString mgrDecisionThrow(const NarrativeContext& c, bool safe)
{
    const QString& R = c.runnerName;
    // Reaching base 4 also means a run, so home gets its own wording for both outcomes.
    const QString outcome = c.play.MDRunnerTargetBase == 4
        ? (safe ? R + " is safe and scores on the play! " : R + " is out! ")
        : (safe ? R + " is safe. " : R + " is out. ");
    const QString base = byTargetBase(c, "to 2B. ", "to 3B. ", "Home. ");
    // Without a known base the outcome is dropped too, and just the opening remains. For target 4
    // and a safe runner the parts join as "Here comes the throw ", "Home. ", then the name and "
    // is safe and scores on the play! ".
    return throwOpening(c) + (base.isEmpty() ? QString() : base + outcome);
}

// Shared by the safe and the out version, which both put it after a LineBreak behind the throw
// text.
const QString AllAdvanceOnTheThrow = QStringLiteral("All runners behind the play advance on the throw. ");

// N: the injured batter, now on first.
QString injuredBatter(const NarrativeContext& c)
{
    return c.runnerOn(1);
}

} // namespace

Sentence buntFoul(NarrativeContext& c)
{
    if (sacrifice(c))
        return c.pick(Halves,
            {c.B + " squares up to bunt but it goes foul. ", c.B + " attempts a bunt but it ends up rolling foul. "});
    if (squeeze(c))
        return c.pick(Halves,
            {"The " + c.T + " are trying a suicide squeeze. " + c.B + " squares up but it goes foul. ",
                "It's a suicide squeeze play by the " + c.T + ". " + c.B + " sends it rolling foul. "});
    return QString();
}

// This text tells the foul and the strikeout together, so it must be used when the batter already
// had two strikes. Nothing here checks the count; buntFoul is the version without the strikeout.
Sentence buntFoulOut(NarrativeContext& c)
{
    if (sacrifice(c))
        return c.pick(Halves,
            {c.B + " squares up to bunt but it goes foul. There were two strikes so it counts as a strike out for "
                    + c.P + ". ",
                c.B
                    + " attempts a bunt but it ends up rolling foul. There were two strikes so it results in a strike "
                      "out for "
                    + c.P + ". "});
    if (squeeze(c))
        return c.pick(Halves,
            {"The " + c.T + " are trying the squeeze play again. " + c.B
                    + " squares gets a piece of it but it goes foul. There were two strikes so it counts as a strike "
                      "out for "
                    + c.P + ". ",
                "It's another suicide squeeze play by the " + c.T + ". " + c.B
                    + " sends it rolling foul. There were two strikes so it results in a strike out for " + c.P
                    + ". "});
    return QString();
}

// The bunt type is not tested here: the wording is that of a squeeze whatever the code says, so
// the choice of this writer has to be right beforehand.
Sentence buntMiss(NarrativeContext& c)
{
    return c.pick(Halves,
        {"The " + c.T + " are trying a suicide squeeze. " + c.B + " squares up to bunt but misses the pitch. ",
            "It's a suicide squeeze play by the " + c.T + ". " + c.B + " misses on the bunt attempt. "});
}

Sentence buntMissFollowUp(NarrativeContext& c)
{
    // The runner has already left third when this is told, so the name recorded by the play is
    // preferred over whoever stands on the base now. The name is stored in the context as well as
    // used here.
    c.runnerName = runnerFrom(c, 3, true);
    const QString& R = c.runnerName;
    // Both openings stop after "he is ", and the branches below finish the sentence with "safe" or
    // "out".
    QString text = c.pick(Halves,
        {QStringLiteral("The runner on 3B is coming home on the pitch and he is "),
            QStringLiteral("Here comes the runner from 3B and he is ")});
    // The order decides mixed cases. A stolen base wins over an error flag, and the error is
    // tested before the outs, so a play coded CaughtStealing with StealError set to Error is told
    // as safe on the catcher's error.
    const QString& result = c.play.ResultCode;
    if (result == ResultCode::StolenBase)
        text += "safe. It's a steal of home for " + R + ". ";
    else if (c.play.StealError == ResultCode::Error)
        text += QStringLiteral("safe. The catcher is being charged with an error on the play. ");
    else if (result == ResultCode::PickedOff || result == ResultCode::CaughtStealing)
        text += "out. The suicide squeeze fails, " + R + " was forced into an attempt to steal home and was nailed. ";
    return text;
}

Sentence buntFielded(NarrativeContext& c)
{
    const QString X = towards(c);
    if (sacrifice(c))
        return c.pick(Thirds,
            {c.B + " lays down a bunt " + X + c.Pos + ". ", "It's a bunt from " + c.B + " rolling " + X + c.Pos + ". ",
                c.B + " squares up and taps a bunt " + X + c.Pos + ". "});
    if (squeeze(c))
        return c.pick(Halves,
            {"The " + c.T + " are trying a suicide squeeze. " + c.B + " lays down a bunt " + X + c.Pos + ". ",
                "It's a suicide squeeze play by the " + c.T + ". " + c.B + " squares up and taps a bunt " + X + c.Pos
                    + ". "});
    return QString();
}

Sentence buntSingleFollowUp(NarrativeContext& c)
{
    // A hit is judged by the play's result and is tested first. The fielder's choice and the error
    // are told apart by BuntPlayCode instead, so those two branches matter just when the result is
    // not a single.
    if (c.play.ResultCode == ResultCode::Single)
        return "It's a great bunt and " + c.B + " is on 1B with a bunt single. ";
    if (c.play.BuntPlayCode == ResultCode::SacrificeHitFielded)
        return c.B + " is going to be safe at 1B and it will be scored as a FC. ";
    if (c.play.BuntPlayCode == ResultCode::SacrificeHitError)
        return c.B + " is going to be safe at 1B and it will be scored as an error to the " + c.E + " . ";
    return QString();
}

Sentence buntGroundOutFollowUp(NarrativeContext& c)
{
    const QString& where = c.play.AnimationName;
    const QString& result = c.play.ResultCode;
    // The place of the play comes from the animation name, not from the result code, so these
    // strings must match the animation names exactly.
    const bool atSecond = where == TextCode("PlayAtSecond");
    const bool atHome = where == TextCode("PlayAtHome");
    if (sacrifice(c)) {
        // A force at second or home is tested before the result. A play coded Ground with
        // PlayAtSecond is told as a force at 2B; the texts about a throw to 1B are reached when
        // neither place matches.
        if (atSecond)
            return QStringLiteral("The play goes to 2B for the force out and the bunt attempt is not successful. ");
        if (atHome)
            return QStringLiteral("The play comes home for the force out and the bunt attempt is not successful. ");
        if (result == ResultCode::Ground)
            return QStringLiteral("The play goes to 1B for the out. It is scored as a ground out. ");
        if (result == ResultCode::SacrificeHit)
            return "The throw to 1B for the out. It's a sacrifice bunt for " + c.B + ". ";
    } else if (squeeze(c)) {
        // Same order as for the sacrifice, but these texts also say what becomes of the runner on
        // third: he holds on an out at 2B or 1B, and scores on a sacrifice hit.
        if (atSecond)
            return QStringLiteral(
                "The play goes to 2B for the force out and the squeeze attempt is not successful. The "
                "runner at 3B will hold. ");
        if (atHome)
            return QStringLiteral("The play comes home for the force out and the squeeze attempt is not successful. ");
        if (result == ResultCode::Ground)
            return QStringLiteral(
                "The play goes to 1B for the out. It is scored as a ground out. The runner at 3B will hold. ");
        if (result == ResultCode::SacrificeHit)
            return "The throw to 1B for the out. The runner at 3B scores and it's a sacrifice bunt for " + c.B + ". ";
    }
    return QString();
}

Sentence buntFlyOut(NarrativeContext& c)
{
    const QString X = towards(c);
    if (sacrifice(c))
        return c.pick(ThirdThenRest,
            {c.B + " attempts a bunt but pops it up to " + c.Pos + ". ",
                c.B + " squares up to bunt but gets under it and pops it " + X + c.Pos + ". "});
    if (squeeze(c))
        return c.pick(Halves,
            {"The " + c.T + " are trying a suicide squeeze. " + c.B + " popa up the bunt attempt to " + c.Pos + ". ",
                "It's a suicide squeeze play by the " + c.T + ". " + c.B
                    + " squares up to bunt but gets under it and pops it " + X + c.Pos + ". "});
    return QString();
}

Sentence buntFlyOutFollowUp(NarrativeContext& c)
{
    if (sacrifice(c))
        return c.pick(Halves, {c.F + " makes the catch for the out. ", c.F + " gloves it for the out. "});
    // On a squeeze the runner left third with the pitch, so a caught bunt is told as two outs,
    // where the sacrifice text above has one.
    if (squeeze(c))
        return c.pick(Halves,
            {c.F + " makes the catch for the out and throws to 3B to double up the runner who was going on the play. ",
                c.F
                    + " gloves it for the out. The runner on 3B was going on the play and is doubled up on the throw "
                      "to "
                      "3B. "});
    return QString();
}

// The texts end with a comma and tell just the out at second. buntDoublePlayFollowUp starts in
// lower case and completes the sentence, so the two have to be told in that order, and any variant
// of one must fit any variant of the other.
Sentence buntDoublePlay(NarrativeContext& c)
{
    const QString X = towards(c);
    return c.pick(Thirds,
        {c.B + " lays down a bunt " + X + c.Pos + ".  This could be two. They get the runner at 2B, ",
            "It's a bunt from " + c.B + " rolling " + X + c.Pos
                + ". It could be a double play. There's the force at 2B, ",
            c.B + " squares up and taps a bunt " + X + c.Pos + ". The runner at 2B is out, "});
}

Sentence buntDoublePlayFollowUp(NarrativeContext& c)
{
    return c.pick(Halves,
        {QStringLiteral("the throw to first for a Double Play! "),
            QStringLiteral("throw to 1B and it's a Double Play! ")});
}

Sentence stealAttempt(NarrativeContext& c)
{
    // The name has to be set before the texts are built, since two of the three use it. It stays
    // in the context, where stealSafe, stealSafeOnError, stealError and stealOut read it without
    // looking the runner up again.
    nameStealRunner(c);
    const QString& R = c.runnerName;
    // The first text names the base he leaves, the others the base he tries for. For target "3"
    // that is "There goes the runner at 2B. " against "trying to steal 3B. ".
    return c.pick(Thirds,
        {"There goes the runner at " + byStealBase(c, "1B. ", "2B. ", "3B. "),
            R + " takes off and is trying to steal " + stolenBase(c),
            "The " + c.T + " send " + R + " to try and steal " + stolenBase(c)});
}

Sentence stealSafe(NarrativeContext& c)
{
    const QString& R = c.runnerName;
    // The phrase ends in "for " and needs the name once more behind it. That is why the first text
    // below adds the name twice for a known base and once for an unknown one.
    const QString safe = byStealBase(c, " is safe at 2B. Stolen Base for ", " is safe at 3B. Stolen Base for ",
        " is safe at Home. Stolen Base for ");
    return c.pick(
        Halves, {safe.isEmpty() ? R : R + safe + R + ". ", "The runner is safe. " + R + " steals " + stolenBase(c)});
}

Sentence stealSafeOnError(NarrativeContext& c)
{
    const QString& R = c.runnerName;
    const QString safe = byStealBase(c, " is safe at 2B. Stolen Base for ", " is safe at 3B. Stolen Base for ",
        " is safe at Home. Stolen Base for ");
    // Built once and added to both variants, so the error is told whichever is picked. The runner
    // still gets his stolen base here, unlike in stealError.
    const QString error
        = "The ball gets away and all runners will advance. An error is charged to the " + c.E + " on the play. ";
    return c.pick(Halves,
        {(safe.isEmpty() ? R + ". " : R + safe + R + ". ") + error,
            "The runner is safe. " + R + " steals " + stolenBase(c) + error});
}

Sentence stealError(NarrativeContext& c)
{
    const QString& R = c.runnerName;
    // Leaving early on an unknown target means that byStealBase cannot return an empty text
    // further down, so the joined phrases need no checks of their own.
    if (!stealBase(c))
        return QString();
    const QString safe = byStealBase(c, " is safe at 2B and an error will be charged to the ",
        " is safe at 3B and an error will be charged to the ", " is safe at Home and an error will be charged to the ");
    // The base stands for the fielder who should have taken the throw, so a steal of home names
    // the C.
    return c.pick(Halves,
        {byStealBase(c, "The ball is not handled by the 2B. ", "The ball is not handled by the 3B. ",
             "The ball is not handled by the C. ")
                + R + safe + c.E + ". ",
            byStealBase(
                c, "The 2B can't come up with it. ", "The 3B can't come up with it. ", "The C can't come up with it. ")
                + R + safe + c.E + ". "});
}

Sentence stealOut(NarrativeContext& c)
{
    const QString& R = c.runnerName;
    return c.pick(Halves,
        {R + byStealBase(c, " is out 2B. ", " is out at 3B. ", " is out at Home. "),
            "The runner is out. " + R + " gets caught trying to steal " + stolenBase(c)});
}

Sentence pickOff(NarrativeContext& c)
{
    // A pickoff goes through the steal target too: target "2" means the runner belongs to first,
    // so his name comes from base 1 and the throw below goes to 1B.
    nameStealRunner(c);
    const QString& R = c.runnerName;
    if (!stealBase(c))
        return c.pick(Halves, {c.P, QStringLiteral("There's a quick throw to ")});
    return c.pick(Halves,
        {c.P
                + byStealBase(c, " throws to 1B and the runner is out! ", " throws to 2B and the runner is out! ",
                    " throws to 3B and the runner is out! ")
                + R + " gets picked off. ",
            "There's a quick throw to " + byStealBase(c, " 1B by ", "2B by ", "3B by ") + c.P
                + " and the runner is out! " + R + " gets picked off. "});
}

Sentence mgrDecisionPlay(NarrativeContext& c)
{
    // The play's own target is the starting value. If mdRunner finds a runner, his target replaces
    // it and his name goes into the context, where the later manager-decision sentences read it.
    // If it finds none, the earlier name stays.
    int target = c.play.MDRunnerTargetBase;
    if (const std::optional<MDRunner> runner = mdRunner(c.game)) {
        c.runnerName = c.runnerOn(runner->base);
        target = runner->targetBase;
    }
    const QString& R = c.runnerName;
    // The band is asked for directly instead of through pick, so just the chosen wording is put
    // together. Band 0 is the first of the two halves.
    if (c.band(Halves) == 0) {
        const QString tries = target == 2 ? "advance " + R + " to 2B. "
            : target == 3                 ? "advance " + R + " to 3B. "
            : target == 4                 ? "score " + R + ". "
                                          : QString();
        return "The " + c.T + " are going to try and " + tries;
    }
    const QString waved = target == 2 ? QStringLiteral(" to 2B. ")
        : target == 3                 ? QStringLiteral(" to 3B. ")
        : target == 4                 ? QStringLiteral(" Home. ")
                                      : QString();
    return R + " is being waved on " + waved;
}

Sentence mgrDecisionSafe(NarrativeContext& c)
{
    return mgrDecisionThrow(c, true);
}

Sentence mgrDecisionSafeAllAdvance(NarrativeContext& c)
{
    return mgrDecisionThrow(c, true) + LineBreak + AllAdvanceOnTheThrow;
}

Sentence mgrDecisionOut(NarrativeContext& c)
{
    return mgrDecisionThrow(c, false);
}

Sentence mgrDecisionOutAllAdvance(NarrativeContext& c)
{
    return mgrDecisionThrow(c, false) + LineBreak + AllAdvanceOnTheThrow;
}

Sentence mgrDecisionError(NarrativeContext& c)
{
    // The first text names the base where the ball was missed, the second the fielder, so home
    // reads "Home" in one and "C" in the other. The closing part about the error follows both.
    return c.pick(Halves,
               {"The ball is not handled at " + byTargetBase(c, "2B. ", "3B. ", "Home. "),
                   "The " + byTargetBase(c, "2B ", "3B ", "C ") + "can't come up with it. "})
        + c.runnerName + " is safe and an error will be charged to the " + c.E + ". ";
}

Sentence mgrDecisionSafeErrorAllAdvance(NarrativeContext& c)
{
    // The dereference relies on mgrDecisionError returning a text on every path. If that function
    // ever gains a path without a sentence, this line needs a check first.
    return *mgrDecisionError(c) + LineBreak + "All runners advance an extra base because of the error. ";
}

Sentence possibleInjury(NarrativeContext& c)
{
    const QString& role = c.play.InjuredRole;
    // A hurt batter is told by name and other roles by the role itself. The name is looked up on
    // first base, so this must run while he is still standing there.
    if (role == TextCode("Batter")) {
        const QString N = injuredBatter(c);
        return c.pick(Halves,
            {N + " may have been hurt. The " + c.T + " are checking to see if he is injured. ",
                "The " + c.T + " are checking to see if " + N + " may have been injured. "});
    }
    if (!role.isEmpty())
        return c.pick(Halves,
            {"They are taking a look at their " + role + " to see if he is hurt. ",
                "The " + role + " might have be injured so the " + c.D + " are taking a look. "});
    return c.pick(Halves,
        {"The " + c.D + " are checking to see if there is a possible injury on the field. ",
            "There is a possible injury on the field for the " + c.D + ". "});
}

Sentence possibleInjuryFollowUp(NarrativeContext& c)
{
    const QString& role = c.play.InjuredRole;
    // With no role there is nobody to call okay, so this returns no sentence at all, which differs
    // from the empty text other writers return. possibleInjury does have a general wording for
    // that case, so it can stand without this follow-up.
    if (role.isEmpty())
        return std::nullopt;
    // The test must stay in step with the one in possibleInjury, so that both sentences speak of
    // the same man in the same way.
    if (role == TextCode("Batter")) {
        const QString N = injuredBatter(c);
        return c.pick(Halves,
            {"It looks like " + N + " is okay and he will be able to stay in the game. ",
                N + " shakes it off and he will be able to stay in the game. "});
    }
    return c.pick(Halves,
        {"The " + role + " appears to be okay an he is going to stay in the game. ",
            "The " + role + " walks it off and he will be stating in the game. "});
}

Sentence injuryLastResort(NarrativeContext& c)
{
    // The names come from the game's narrative record, not from the play, so the lineup change has
    // to be entered there before this sentence is written.
    const Narrative& pbp = c.game.pbp;
    const QString& position = pbp.LineupChangePosition;
    // Pitching takes a verb of its own: position "P" gives "has to pitch", while "SS" gives "has
    // to play SS".
    const QString role
        = position == TextCode("P") ? QStringLiteral("has to pitch") : QStringLiteral("has to play ") + position;
    return "The " + pbp.LineupChangeTeam + " have nobody fit left to replace him, so " + pbp.LineupChangePlayer + " "
        + role + ". ";
}

Sentence injuryNobodyLeft(NarrativeContext& c)
{
    const Narrative& pbp = c.game.pbp;
    // Reads the same injured player and team fields as injuryResult, but tells the opposite
    // outcome: he stays in because no replacement is left.
    return pbp.InjuredPlayerName + " is hurt, but the " + pbp.InjuredTeamName
        + " have nobody left to replace him, so he stays in the game. ";
}

Sentence injuryResult(NarrativeContext& c)
{
    const Narrative& pbp = c.game.pbp;
    return c.pick(Halves,
        {pbp.InjuredPlayerName + " will need to come out of the game and the " + pbp.InjuredTeamName
                + " will need to replace him. ",
            pbp.InjuredPlayerName + " won't be able to stay in the game. The " + pbp.InjuredTeamName
                + " are going to replace him. "});
}
