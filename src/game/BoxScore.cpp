// The box score's starting lines.
#include "game/BoxScore.h"

#include "game/engine/GameEngine.h"
#include "game/play/FieldingPlay.h"
#include "game/state/GameState.h"

#include <QStringList>

namespace {

// Fills both sides' box scores from their lineups before play, then updates them from each settled
// play. The starting lines are built by templates, because batting and fielding lines share the
// identity fields set here; the counts keep their defaults of the line type. Setup has to come
// first, since an update looks up existing fielding lines and the current pitcher.
template <typename Line>
Line startingLine(std::int32_t id, const QString& name, const QString& type, const QString& position, int slot)
{
    Line line;
    line.PlayerID = id;
    line.PlayerName = name;
    line.PlayerType = type;
    line.Position = position;
    line.BattingSlot = std::uint8_t(slot);
    line.Active = -1;
    return line;
}

template <typename Line> std::vector<Line> startingLines(const LineupDetails& lineup, bool useDH)
{
    std::vector<Line> lines;
    for (int slot = 1; slot <= 9; ++slot)
        lines.push_back(startingLine<Line>(
            lineup.PlayerID[slot], lineup.PlayerName[slot], lineup.PlayerType[slot], lineup.Position[slot], slot));
    if (useDH)
        lines.push_back(
            startingLine<Line>(lineup.PitcherID, lineup.PitcherName, QStringLiteral("P"), QStringLiteral("P "), 10));
    return lines;
}

} // namespace

void SetupBoxScore(GameState& game, bool useDH)
{
    for (Side s : BothSides) {
        GameSide& side = game.side(s);
        side.GameBatters = startingLines<GameBatterEntry>(side.LineupDetails, useDH);
        side.GameFielders = startingLines<GameFielderEntry>(side.LineupDetails, useDH);
        UsedPitcherSlot starter;
        starter.PitcherName = side.LineupDetails.PitcherName;
        starter.PitcherID = side.LineupDetails.PitcherID;
        // Only the name and ID are copied; the starter's other fields keep their defaults.
        side.UsedPitchers = {starter};
    }
}

void UpdateBoxScore(GameEngine& engine)
{
    GameState& game = engine.game();
    static const QStringList hits{"1", "1*", "(1)", "1+", "(1+)", "2", "2*", "(2)", "3", "HR"};
    if (hits.contains(game.play.ResultCode))
        ++game.batting().Hits;
    if (!game.play.ErrorFielderPos.isEmpty()) {
        GameSide& fielding = game.fielding();
        ++fielding.Errors;
        // An empty result skips the fielder's charge, but the side's error above still stands.
        if (auto fielder = FindGameFielder(fielding, widenPosition(game.play.ErrorFielderPos)))
            ++fielding.GameFielders[*fielder].Errors;
    }
    if (UsedPitcherSlot* pitcher = game.fielding().currentPitcher()) {
        const LineupDetails& lineup = game.batting().LineupDetails;
        // Overwritten on each update, not added up: runners on first and third give 2, whatever
        // was stored before.
        pitcher->RunnersOnBase
            = std::uint8_t((lineup.RunnerOnFirst != 0) + (lineup.RunnerOnSecond != 0) + (lineup.RunnerOnThird != 0));
    }
}
