// The lineup details grid.
#include "game/windows/ViewLineupGrid.h"

#include "platform/ui/GridModel.h"
#include "state/game/LineupDetails.h"

namespace {

// Lays out a lineup as a table: FillViewLineupGrid resets and sizes the grid, writes the headings,
// then one row for each batting slot, and adds the pitcher's row under the DH rule. The cells go
// through write, which sets text and alignment together, and handMark turns the batting hand into
// a suffix.
constexpr int Slots = 9;
constexpr int PitcherRowWithDH = 10;
constexpr std::int32_t BatsLeft = 255;
constexpr std::int32_t BatsRight = 65280;
constexpr std::int32_t BatsBoth = 65535;

// A value that is none of the three gives an empty mark, so the name stands alone.
QString handMark(std::int32_t bats)
{
    switch (bats) {
    case BatsLeft:
        return QStringLiteral(" (L)");
    case BatsRight:
        return QStringLiteral(" (R)");
    case BatsBoth:
        return QStringLiteral(" (S)");
    default:
        return QString();
    }
}

void write(GridModel& grid, int row, int col, const QString& text, GridAlign align = GridAlign::CenterCenter)
{
    grid.setText(row, col, text);
    grid.setCellAlignment(row, col, align);
}

} // namespace

void FillViewLineupGrid(GridModel& grid, const LineupDetails& lineup, bool useDH, bool catcherORatingRule)
{
    grid.clear();
    // The extra row is the heading: 10 rows without the DH, 11 with it.
    grid.setRows(useDH ? PitcherRowWithDH + 1 : Slots + 1);
    grid.setCols(6);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const char* const headings[] = {"Nbr", "Player", "Pos", "DR", "RR", "BR"};
    const int widths[] = {375, 2250, 400, 400, 400, 400};
    for (int col = 0; col < 6; ++col) {
        write(grid, 0, col, QLatin1String(headings[col]));
        grid.setColWidth(col, widths[col]);
    }
    // The slot number serves as both the grid row and the lineup index, so element 0 of the lineup
    // arrays is not read.
    for (int slot = 1; slot <= Slots; ++slot) {
        write(grid, slot, 0, QString::number(slot));
        write(grid, slot, 1, lineup.PlayerName[slot] + handMark(lineup.Bats[slot]), GridAlign::LeftCenter);
        const QString& position = lineup.Position[slot];
        write(grid, slot, 2, position);
        // The compared position includes a trailing blank. A pitcher who bats takes his rating
        // from PitcherPositionRating instead of the slot's own.
        QString rating = QString::number(
            position == QLatin1String("P ") ? lineup.PitcherPositionRating : lineup.PositionRating[slot]);
        // Both marks can follow the number: a rating of 3 becomes "3 I O" when both flags and the
        // league rule are set.
        if (position == QLatin1String("C ")) {
            if (lineup.CatcherIRating)
                rating += QStringLiteral(" I");
            if (catcherORatingRule && lineup.CatcherORating)
                rating += QStringLiteral(" O");
        }
        write(grid, slot, 3, rating);
        write(grid, slot, 4, QString::number(lineup.RunRating[slot]));
        write(grid, slot, 5, lineup.BuntRating[slot]);
    }
    // Without the DH the pitcher already stands in one of the nine slots and needs no row of his
    // own.
    if (useDH) {
        write(grid, PitcherRowWithDH, 0, QString::number(PitcherRowWithDH));
        write(grid, PitcherRowWithDH, 1, lineup.PitcherName, GridAlign::LeftCenter);
        write(grid, PitcherRowWithDH, 2, QStringLiteral("P"));
        write(grid, PitcherRowWithDH, 3, QString::number(lineup.PitcherPositionRating));
    }
}

// With the era charts on, autoOutsText is ignored.
QString viewLineupAutoOutsCaption(bool defensiveEraCharts, const QString& autoOutsText)
{
    if (defensiveEraCharts)
        return QStringLiteral("Defensive Era Active:  Pitcher Def. Results are derived during Game Play");
    return QStringLiteral("Automatic Outs: ") + autoOutsText;
}
