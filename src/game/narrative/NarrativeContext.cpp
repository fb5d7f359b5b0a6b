// The names, numbers and wording bands the narrative's sentences share.
#include "game/narrative/NarrativeContext.h"

#include "game/codes/TextCode.h"
#include "program/Program.h"
#include "state/game/GameState.h"
#include "state/game/LabelName.h"

namespace {

// Gathers what a sentence needs from the state of the game: names looked up by lineup slot, team
// names, positions, and the throw that chooses between wordings. The constructor fills the names
// once from the fielding and batting sides, and the writers then combine them through pick. Lineup
// positions are two characters wide, hence the blank in this one, while the play may name a
// fielder by a single letter.
const QString PitcherPosition = QStringLiteral("P ");

// The fielder named by the play's position: the fielding chart's "P" and "C", or one of the
// other seven; nobody for anything else (a widened "C " included).
QString playFielderName(const LineupDetails& fielding, const QString& position)
{
    if (position == TextCode("P"))
        return pitcherNameOf(fielding);
    if (position == TextCode("C"))
        return fielderNameOf(fielding, QStringLiteral("C "));
    for (const char* other : {"1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        if (position == QLatin1String(other))
            return fielderNameOf(fielding, position);
    return {};
}

} // namespace

QString narrativeName(const QString& playerName)
{
    // The label's name whole: cutting it at its first blank, as a caption is cut from its ratings,
    // told "Van Slyke" as "Van" and "B. J. Surhoff" as "J.".
    QString name = labelName(playerName);
    // A star and what follows it are cut off, then the blanks left before it: a label name of
    // "Smith *" becomes "Smith".
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    if (star >= 0)
        name.truncate(star);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QString pitcherNameOf(const LineupDetails& lineup)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.Position[slot] == PitcherPosition)
            return narrativeName(lineup.PlayerName[slot]);
    // Reached when no batting slot holds the pitcher, as under the DH rule.
    return narrativeName(lineup.PitcherName);
}

QString fielderNameOf(const LineupDetails& lineup, const QString& position)
{
    if (position == PitcherPosition)
        return pitcherNameOf(lineup);
    for (int slot = 1; slot <= 9; ++slot)
        if (lineup.Position[slot] == position)
            return narrativeName(lineup.PlayerName[slot]);
    return {};
}

QString batterNameOf(const LineupDetails& lineup)
{
    // A BatterUp outside 1 to 9 gives an empty name instead of reading past the slots.
    return OneBased<int, 9>::contains(lineup.BatterUp) ? narrativeName(lineup.PlayerName[lineup.BatterUp]) : QString();
}

QString runnerNameOf(const LineupDetails& lineup, int base)
{
    // A base other than 1 or 2 is read as third. An empty base holds 0, which fails the slot test
    // and gives an empty name.
    const int slot = base == 1 ? lineup.RunnerOnFirst : base == 2 ? lineup.RunnerOnSecond : lineup.RunnerOnThird;
    return OneBased<int, 9>::contains(slot) ? narrativeName(lineup.PlayerName[slot]) : QString();
}

QString signedNumber(int number)
{
    // 5 becomes " 5", 0 becomes " 0" and -3 stays "-3".
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

NarrativeContext::NarrativeContext(GameState& state, const Program& owner, NarrativeJoin eventJoin)
    : game(state)
    , play(state.play)
    , program(owner)
    , runnerName(state.pbp.RunnerName)
    , percentile(state.play.Dice.PlayPercent1)
    , join(eventJoin)
{
    // The names are copies taken now, so a lineup change made later does not reach this context.
    // The runner's name is a reference into game.pbp and outlives it.
    const LineupDetails& fielding = game.fielding().LineupDetails;
    P = pitcherNameOf(fielding);
    C = fielderNameOf(fielding, QStringLiteral("C "));
    B = batterNameOf(game.batting().LineupDetails);
    F = playFielderName(fielding, play.PlayFielderPos);
    Pos = play.PlayFielderPos;
    T = game.batting().Team.shortName;
    D = game.fielding().Team.shortName;
    E = play.ErrorFielderPos;
}

int NarrativeContext::band(std::span<const int> lastOfBands) const
{
    // The last limit is never compared, so a throw above the others falls in the last band. With
    // Quarters, 25 gives 0, 26 gives 1 and 76 gives 3.
    for (std::size_t k = 0; k + 1 < lastOfBands.size(); ++k)
        if (percentile <= lastOfBands[k])
            return int(k);
    return int(lastOfBands.size()) - 1;
}

QString NarrativeContext::pick(std::span<const int> lastOfBands, std::initializer_list<QString> wordings) const
{
    // The list must hold at least one wording per band, or this reads past its end. All the
    // wordings are built before one is chosen.
    return *(wordings.begin() + band(lastOfBands));
}

bool NarrativeContext::infield() const
{
    // An empty or unknown position also counts as infield.
    return Pos != TextCode("LF") && Pos != TextCode("CF") && Pos != TextCode("RF");
}

QString NarrativeContext::runnerOn(int base) const
{
    return runnerNameOf(game.batting().LineupDetails, base);
}
