// The game rosters of both sides.
#include "game/data/GameRosters.h"

#include "game/GameState.h"
#include "program/Program.h"

namespace {

const QString OneBlank = QStringLiteral(" ");
const QString TwoBlanks = QStringLiteral("  ");

void clearLineup(LineupDetails& details)
{
    for (int slot = 1; slot <= 9; ++slot) {
        details.PlayerName[slot].clear();
        details.Bats[slot] = 0;
        details.Position[slot] = TwoBlanks;
        details.PositionRating[slot] = 0;
        details.ErrorRating[slot] = OneBlank;
        details.PlayerID[slot] = 0;
        details.RunRating[slot] = 0;
        details.BuntRating[slot].clear();
        details.PlayerType[slot] = OneBlank;
        details.ActualABPerGame[slot] = 0;
    }
    details.ScoredOnPlay.fill(0);
    details.RunnerOnFirst = details.RunnerOnSecond = details.RunnerOnThird = 0;
    details.PitcherName.clear();
    details.PitcherThrows = 0;
    details.PitcherID = 0;
    details.PitcherType.clear();
    details.PitcherPositionRating = 0;
    details.PitcherErrorRating = OneBlank;
    details.PitcherTired = 0;
    details.PitcherActualOutsPerGame = 0;
    details.PitcherActualBFPerGame = 0;
}

// Everything of a line but the player's ID and type.
template <typename Line> void clearLine(Line& line)
{
    Line cleared;
    cleared.PlayerID = line.PlayerID;
    cleared.PlayerType = line.PlayerType;
    cleared.Position = TwoBlanks;
    line = cleared;
}

void clearPitcher(UsedPitcherSlot& slot)
{
    slot.PitcherName.clear();
    slot.OppHits = slot.OppRuns = slot.IPOuts = slot.OppHR = slot.ER = slot.OppBB = slot.OppSO = slot.BF = 0;
    slot.OppHBP = slot.PitcherAutoOuts = 0;
    // The save mark too: one left from the last game would credit a save in this one.
    slot.WinFlag = slot.LossFlag = slot.SaveFlag = 0;
    slot.MustBeReplaced = slot.InjuredDaysRemaining = slot.InjuryDate = 0;
}

template <typename Lines> std::uint8_t findActive(const Lines& lines, std::uint8_t count, auto matches)
{
    for (int i = 1; i <= count && i <= lines.size(); ++i)
        if (matches(lines[i]) && lines[i].Active == -1)
            return std::uint8_t(i);
    return 0;
}

// "Visitors Pitcher has thrown 5 Innings": the league's limit for relievers in innings and outs.
QString inningsText(std::int16_t outs)
{
    if (outs <= 0)
        return QStringLiteral("5");
    return outs % 3 == 0 ? QString::number(outs / 3) : QStringLiteral("%1.%2").arg(outs / 3).arg(outs % 3);
}

} // namespace

void ClearGameLineups(GameState& game)
{
    game.VisitorGameBatterCount = game.VisitorGamePitcherCount = 0;
    game.HomeGameBatterCount = game.HomeGamePitcherCount = 0;
    clearLineup(game.VisitorLineupDetails);
    clearLineup(game.HomeLineupDetails);
    game.VisitorRestingCount = game.HomeRestingCount = 0;
}

void ClearGameRosters(GameState& game)
{
    for (auto* batters : {&game.VisitorGameBatters, &game.HomeGameBatters})
        for (auto& line : *batters)
            clearLine(line);
    for (auto* fielders : {&game.VisitorGameFielders, &game.HomeGameFielders})
        for (auto& line : *fielders)
            clearLine(line);
    for (auto* pitchers : {&game.VisitorUsedPitchers, &game.HomeUsedPitchers})
        for (auto& slot : *pitchers)
            clearPitcher(slot);
    game.VisitorRuns = game.VisitorHits = game.VisitorErrors = game.VisitorLOB = 0;
    game.HomeRuns = game.HomeHits = game.HomeErrors = game.HomeLOB = 0;
    game.VisitorRunsByInning.fill(0);
    game.HomeRunsByInning.fill(0);
}

std::uint8_t FindGameBatter(const GameState& game, const PlayerLookup& lookup)
{
    const bool byHalfInning = lookup.FindUsesHalfInning == -1;
    const bool bySide = lookup.FindUsesLookupSide == -1;
    const auto inSlot = [&](const GameBatterEntry& line) { return line.BattingSlot == lookup.LookupSlot; };
    if ((byHalfInning && game.HalfInning == QLatin1String("V")) || (bySide && lookup.LookupSide == QLatin1String("V")))
        return findActive(game.VisitorGameBatters, game.VisitorBatterLineCount, inSlot);
    if ((byHalfInning && game.HalfInning == QLatin1String("H")) || (bySide && lookup.LookupSide == QLatin1String("H")))
        return findActive(game.HomeGameBatters, game.HomeBatterLineCount, inSlot);
    return 0;
}

std::uint8_t FindGameFielder(const GameState& game, const PlayerLookup& lookup)
{
    const bool bySide = lookup.FindUsesLookupSide == -1;
    const auto atPosition = [&](const GameFielderEntry& line) { return line.Position == game.PlayFielderPos; };
    const auto inSlot = [&](const GameFielderEntry& line) { return line.BattingSlot == lookup.LookupSlot; };
    if (!bySide && game.HalfInning == QLatin1String("H"))
        return findActive(game.VisitorGameFielders, game.VisitorFielderLineCount, atPosition);
    if (bySide && lookup.LookupSide == QLatin1String("V"))
        return findActive(game.VisitorGameFielders, game.VisitorFielderLineCount, inSlot);
    if (!bySide && game.HalfInning == QLatin1String("V"))
        return findActive(game.HomeGameFielders, game.HomeFielderLineCount, atPosition);
    if (bySide && lookup.LookupSide == QLatin1String("H"))
        return findActive(game.HomeGameFielders, game.HomeFielderLineCount, inSlot);
    return 0;
}

void CheckPitcherFatigue(Program& program)
{
    GameState& game = program.game;
    const QString innings = inningsText(program.rules.RelieverMaxIPOuts);
    const auto warn = [&](const OneBased<UsedPitcherSlot, 10>& pitchers, std::uint8_t current,
                          std::int16_t defenseChanged, const QString& side) {
        if (current < 1 || current > pitchers.size() || pitchers[current].MustBeReplaced != -1 || defenseChanged != 0)
            return;
        program.messages().setDialogColors(DialogScheme::GameWarning);
        program.messages().msgBox(
            QStringLiteral("%1 Pitcher has thrown %2 Innings - Must be replaced.").arg(side, innings),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Pitcher Fatigue"));
        game.ReplacementRequired = -1;
    };
    warn(
        game.VisitorUsedPitchers, game.VisitorPitcherLineCount, game.VisitorDefenseChanged, QStringLiteral("Visitors"));
    warn(game.HomeUsedPitchers, game.HomePitcherLineCount, game.HomeDefenseChanged, QStringLiteral("Home"));
}
