// The check of the players' chart cells before a game.
#include "game/setup/ChartCellCheck.h"

#include "game/codes/ChartCellCodes.h"
#include "game/codes/ResultCodes.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameSide.h"
#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

namespace {

constexpr int DefensiveEraCells = 6; // chart numbers 10 to 15

enum class ChartKind { Batting, Pitching };

bool playable(ChartKind kind, const QString& text, qint32 colour)
{
    const auto cellColour = std::uint32_t(colour);
    if (cellColour == ChartColour::Red)
        return kind == ChartKind::Batting ? isFieldedOutCode(text)
                                          : text == ResultCode::Fly || text == ResultCode::Ground;
    if (cellColour == ChartColour::Green && kind == ChartKind::Batting)
        return isHitCode(text);
    return isChartCellCode(text);
}

struct DamagedCell {
    int index = 0;
    QString text;
    qint32 colour = 0;
};

template <typename Texts, typename Colours>
std::optional<DamagedCell> firstDamagedCell(ChartKind kind, const Texts& texts, const Colours& colours, int first = 0)
{
    for (int k = first; k < ChartCells; ++k)
        if (!playable(kind, texts[size_t(k)], colours[size_t(k)]))
            return DamagedCell{k, texts[size_t(k)], colours[size_t(k)]};
    return std::nullopt;
}

QString colourName(qint32 colour)
{
    switch (std::uint32_t(colour)) {
    case ChartColour::Green:
        return QStringLiteral("green");
    case ChartColour::Red:
        return QStringLiteral("red");
    case ChartColour::Blue:
        return QStringLiteral("blue");
    case ChartColour::Yellow:
        return QStringLiteral("yellow");
    case ChartColour::White:
        return QStringLiteral("white");
    }
    return QStringLiteral("colour %1").arg(colour);
}

Prompt refusal(const GameSide& side, const QString& player, const QString& chart, const DamagedCell& cell)
{
    return refusalPrompt(QStringLiteral("DamagedChartCell"),
        QStringLiteral("%1 (%2): the %3 of %4 holds \"%5\" on %6 at chart number %7, which is no result the game "
                       "can play there. Correct the cell in the Chart Editor before this game is played.")
            .arg(side.Team.fullName, side.Team.teamID, chart, player, cell.text, colourName(cell.colour))
            .arg(FirstChartNumber + cell.index),
        ChoosePitchersTitle);
}

} // namespace

std::optional<Prompt> damagedChartRefusal(const GameSide& side, bool defensiveEraCharts)
{
    for (const BatterRecord& batter : side.Batters) {
        if (batter.Inactive != 0 || batter.NoLongerWithTeam != 0)
            continue;
        if (auto cell = firstDamagedCell(ChartKind::Batting, batter.vsLCell, batter.vsLColor))
            return refusal(side, batter.playerName, QStringLiteral("chart against left-handed pitchers"), *cell);
        if (auto cell = firstDamagedCell(ChartKind::Batting, batter.vsRCell, batter.vsRColor))
            return refusal(side, batter.playerName, QStringLiteral("chart against right-handed pitchers"), *cell);
    }
    for (const PitcherRecord& pitcher : side.Pitchers) {
        if (pitcher.Inactive != 0 || pitcher.NoLongerWithTeam != 0)
            continue;
        const int first = defensiveEraCharts ? DefensiveEraCells : 0;
        if (auto cell = firstDamagedCell(ChartKind::Pitching, pitcher.PitchCell, pitcher.PitchColor, first))
            return refusal(side, pitcher.playerName, QStringLiteral("pitching chart"), *cell);
        if (auto cell = firstDamagedCell(ChartKind::Batting, pitcher.BatCell, pitcher.BatColor))
            return refusal(side, pitcher.playerName, QStringLiteral("batting chart"), *cell);
    }
    return std::nullopt;
}
