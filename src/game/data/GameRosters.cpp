// The game rosters of both sides.
#include "game/data/GameRosters.h"

#include "state/game/GameState.h"

namespace {

const QString OneBlank = QStringLiteral(" ");
const QString TwoBlanks = QStringLiteral("  ");

// Assigning a fresh LineupDetails resets every member at once, including any added later; what
// must not be at its default is then put back by hand.
void clearLineup(LineupDetails& details)
{
    // Taken before the assignment below, which would otherwise wipe it.
    const std::uint8_t batterUp = details.BatterUp;
    details = LineupDetails{};
    details.BatterUp = batterUp;
    for (int slot = 1; slot <= 9; ++slot) {
        details.Position[slot] = TwoBlanks;
        details.ErrorRating[slot] = OneBlank;
        details.PlayerType[slot] = OneBlank;
    }
    details.PitcherErrorRating = OneBlank;
}

// "Visitors Pitcher has thrown 5 Innings": the league's limit for relievers in innings and outs.
QString inningsText(std::int16_t outs)
{
    // A limit of zero or less is worded as 5 innings.
    if (outs <= 0)
        return QStringLiteral("5");
    // The digit after the point counts outs, not tenths: 15 outs give "5", 16 give "5.1" and 17
    // give "5.2".
    return outs % 3 == 0 ? QString::number(outs / 3) : QStringLiteral("%1.%2").arg(outs / 3).arg(outs % 3);
}

} // namespace

void ClearGameLineups(GameState& game)
{
    for (Side s : BothSides) {
        GameSide& side = game.side(s);
        side.Batters.clear();
        side.Pitchers.clear();
        side.RestingPitchers.clear();
        side.PitchersTold = RecordsTold::ByLahmanID;
        side.BatterAndPitcherNamed.reset();
        side.TwoBattersNamed.reset();
        clearLineup(side.LineupDetails);
    }
}

void ClearGameRosters(GameState& game)
{
    for (Side s : BothSides) {
        GameSide& side = game.side(s);
        side.GameBatters.clear();
        side.GameFielders.clear();
        side.UsedPitchers.clear();
        side.Runs = side.Hits = side.Errors = side.LOB = 0;
        side.RunsByInning.clear();
    }
}

std::vector<QString> CheckPitcherFatigue(GameState& game, std::int16_t relieverMaxIPOuts)
{
    // The limit only words the message. Whether a pitcher is done is read from his MustBeReplaced
    // mark, which has to be set before this call.
    std::vector<QString> warnings;
    const QString innings = inningsText(relieverMaxIPOuts);
    for (Side s : BothSides) {
        const GameSide& side = game.side(s);
        const UsedPitcherSlot* pitcher = side.currentPitcher();
        // A side without a current pitcher is passed over, and so is one whose defence has
        // changed, even while the mark is still set.
        if (pitcher == nullptr || !pitcher->MustBeReplaced || side.DefenseChanged)
            continue;
        const QString team = s == Side::Visitor ? QStringLiteral("Visitors") : QStringLiteral("Home");
        warnings.push_back(QStringLiteral("%1 Pitcher has thrown %2 Innings - Must be replaced.").arg(team, innings));
        // Set here but never cleared: a call that finds nobody to replace leaves the flag as it
        // was.
        game.ReplacementRequired = true;
    }
    return warnings;
}
