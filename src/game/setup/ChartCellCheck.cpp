// The check of the players' and the defensive era's chart cells before a game.
#include "game/setup/ChartCellCheck.h"

#include "game/codes/ChartCellCodes.h"
#include "game/codes/ResultCodes.h"
#include "game/data/DefensiveEra.h"
#include "game/setup/SetupMessages.h"
#include "state/game/GameSide.h"
#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

#include <array>

namespace {

// Judges chart cells by chart kind, text and colour, and turns the first one that cannot be played
// into a refusal prompt. Both entry points, one for a side's players and one for a defensive era,
// pass their cells to the same search, which hands back the damaged cell's index, text and colour.
// The message builders turn that index into a chart number for the reader. Nothing is repaired
// here, and an empty result means that no damaged cell was found among those examined.
constexpr int DefensiveEraCells = 6; // chart numbers 10 to 15

enum class ChartKind { Batting, Pitching };

bool playable(ChartKind kind, const QString& text, qint32 colour)
{
    // Colours are stored signed but compared here as unsigned 32-bit values, so the cast must come
    // before the comparisons.
    const auto cellColour = std::uint32_t(colour);
    if (cellColour == ChartColour::Red)
        return kind == ChartKind::Batting ? isFieldedOutCode(text)
                                          : text == ResultCode::Fly || text == ResultCode::Ground;
    if (cellColour == ChartColour::Green && kind == ChartKind::Batting)
        return isHitCode(text);
    // Reached by the colours without a rule of their own and by green cells of a pitching chart:
    // any chart code will do there.
    return isChartCellCode(text);
}

struct DamagedCell {
    int index = 0;
    QString text;
    qint32 colour = 0;
};

// Starting at `first` skips cells without renumbering them: the index returned still counts from
// the chart's first cell, which the messages rely on. Texts and colours run in parallel, so the
// colours must be at least as many as the texts.
template <typename Texts, typename Colours>
std::optional<DamagedCell> firstDamagedCell(ChartKind kind, const Texts& texts, const Colours& colours, int first = 0)
{
    for (int k = first; k < int(std::size(texts)); ++k)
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
    // A colour outside the five named ones does not make a cell damaged by itself, so the message
    // must still be able to show it, as its stored signed number.
    return QStringLiteral("colour %1").arg(colour);
}

Prompt refusal(const GameSide& side, const QString& player, const QString& chart, const DamagedCell& cell)
{
    // The first call fills the six text places together and leaves %7 for the chart number, which
    // is the index plus the chart's first number: index 3 is chart number 13.
    return refusalPrompt(QStringLiteral("DamagedChartCell"),
        QStringLiteral("%1 (%2): the %3 of %4 holds \"%5\" on %6 at chart number %7, which is no result the game "
                       "can play there. Correct the cell in the Chart Editor before this game is played.")
            .arg(side.Team.fullName, side.Team.teamID, chart, player, cell.text, colourName(cell.colour))
            .arg(FirstChartNumber + cell.index),
        ChoosePitchersTitle);
}

// One band's cells of chart numbers 10 to 15.
struct EraBand {
    std::array<QString, DefensiveEraCells> texts;
    std::array<qint32, DefensiveEraCells> colours{};
};

EraBand eraBand(const DefensiveEraData& era, int band)
{
    // The order of the six fields must follow the chart numbers, and the colours must follow the
    // texts, because a cell's place here becomes the number named in the refusal.
    return {{era.DefEraTenValue[band], era.DefEraElevenValue[band], era.DefEraTwelveValue[band],
                era.DefEraThirteenValue[band], era.DefEraFourteenValue[band], era.DefEraFifteenValue[band]},
        {era.DefEraTenColor[band], era.DefEraElevenColor[band], era.DefEraTwelveColor[band],
            era.DefEraThirteenColor[band], era.DefEraFourteenColor[band], era.DefEraFifteenColor[band]}};
}

Prompt eraRefusal(const DefensiveEraData& era, int band, const DamagedCell& cell)
{
    return refusalPrompt(QStringLiteral("DamagedDefensiveEraCell"),
        QStringLiteral("The defensive era \"%1\" holds \"%2\" on %3 at chart number %4 for the DR totals %5 to %6 "
                       "(band %7), which is no result the game can play there. Restore the Defensive Eras of the "
                       "common database from a backup before this game is played.")
            .arg(era.DefEraName, cell.text, colourName(cell.colour))
            .arg(FirstChartNumber + cell.index)
            .arg(int(era.DefEraStartRange[band]))
            .arg(int(era.DefEraEndRange[band]))
            .arg(band),
        DefensiveEraNotFound.title);
}

} // namespace

// Batters are checked before pitchers, and the first damaged cell ends the check, so a side with
// several shows the next one only when it is checked again after a correction.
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
        // With the era's charts in force the search begins at index 6, chart number 16; the era's
        // own cells are checked by damagedEraRefusal.
        const int first = defensiveEraCharts ? DefensiveEraCells : 0;
        if (auto cell = firstDamagedCell(ChartKind::Pitching, pitcher.PitchCell, pitcher.PitchColor, first))
            return refusal(side, pitcher.playerName, QStringLiteral("pitching chart"), *cell);
        // A pitcher's batting chart follows the batting rules and is searched from its first cell,
        // whether or not the era's charts are in force.
        if (auto cell = firstDamagedCell(ChartKind::Batting, pitcher.BatCell, pitcher.BatColor))
            return refusal(side, pitcher.playerName, QStringLiteral("batting chart"), *cell);
    }
    return std::nullopt;
}

std::optional<Prompt> damagedEraRefusal(const DefensiveEraData& era)
{
    // Bands count from 1 and index the era's arrays directly, so element 0 is not examined.
    for (int band = 1; band <= DefEraBands; ++band) {
        const EraBand cells = eraBand(era, band);
        if (auto cell = firstDamagedCell(ChartKind::Pitching, cells.texts, cells.colours))
            return eraRefusal(era, band, *cell);
    }
    return std::nullopt;
}
