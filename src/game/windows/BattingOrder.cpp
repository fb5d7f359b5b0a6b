// Filling the batting-order grid and composing its tooltip.
#include "game/windows/BattingOrder.h"

#include "platform/sys/NumberFormat.h"
#include "platform/ui/GridModel.h"
#include "state/game/GameSide.h"

#include <algorithm>

namespace {

// Writes one side's lineup into a grid and composes the tooltip for a player in it. The grid is
// rebuilt from nothing on each call, with lineup slots 1 to 9 landing on the rows of the same
// number below the headings. Its first two columns carry the player's number and type, the same
// pair playerTipText takes to find his game line and season record. Nothing is kept between calls,
// so the caller refreshes the grid after a lineup change.
void header(GridModel& grid, int col, const char* text, GridAlign align)
{
    grid.setText(0, col, QLatin1String(text));
    grid.setCellAlignment(0, col, align);
}

void cell(GridModel& grid, int row, int col, const QString& text, GridAlign align = GridAlign::CenterCenter)
{
    grid.setText(row, col, text);
    grid.setCellAlignment(row, col, align);
}

// The result points into the vector and holds only until the vector changes; it is null when no
// record has the number.
template <class Record> const Record* findRecord(const std::vector<Record>& records, std::int32_t id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.playerID == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

void fillBattingOrder(GridModel& grid, const LineupDetails& lineup, Side side, bool catcherORatingRule)
{
    grid.clear();
    grid.setRows(BattingOrderRows);
    grid.setCols(BattingOrderCols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setKeyCol(0);
    grid.setKeyCol(1);
    const GridAlign ratingHeaders = side == Side::Visitor ? GridAlign::RightTop : GridAlign::CenterCenter;
    header(grid, 2, "#", GridAlign::CenterCenter);
    header(grid, 3, "Batter", GridAlign::LeftTop);
    header(grid, 4, "Pos", ratingHeaders);
    header(grid, 5, "DR", ratingHeaders);
    header(grid, 6, "RR", ratingHeaders);
    header(grid, 7, "BR", ratingHeaders);
    for (int slot = 1; slot <= 9; ++slot) {
        grid.setText(slot, 0, QString::number(lineup.PlayerID[slot]));
        grid.setText(slot, 1, lineup.PlayerType[slot]);
        // With the fourth slot batting, its cell reads "4>" and the others show the bare number.
        cell(grid, slot, 2, QString::number(slot) + (slot == lineup.BatterUp ? QStringLiteral(">") : QString()));
        cell(grid, slot, 3, lineup.PlayerName[slot], GridAlign::LeftTop);
        // The hand's value is itself the colour, so it is used without a lookup.
        grid.setCellBackColor(slot, 3, std::uint32_t(lineup.Bats[slot]));
        const QString& position = lineup.Position[slot];
        cell(grid, slot, 4, position);
        QString rating = QString::number(lineup.PositionRating[slot]);
        // The position is compared with its trailing blank; a trimmed "C" would not match and the
        // catcher would lose his letters.
        if (position == QLatin1String("C ")) {
            if (lineup.CatcherIRating)
                rating += QStringLiteral(" I");
            if (catcherORatingRule && lineup.CatcherORating)
                rating += QStringLiteral(" O");
        }
        cell(grid, slot, 5, rating);
        cell(grid, slot, 6, QString::number(lineup.RunRating[slot]));
        cell(grid, slot, 7, lineup.BuntRating[slot]);
    }
}

QString playerTipText(const GameSide& side, std::int32_t playerID, const QString& playerType, bool exhibition)
{
    const auto line = std::find_if(side.GameBatters.begin(), side.GameBatters.end(),
        [&](const GameBatterEntry& b) { return b.PlayerType == playerType && b.PlayerID == playerID; });
    const BattingCounts* season = nullptr;
    if (playerType == QLatin1String("B"))
        season = findRecord(side.Batters, playerID);
    else if (playerType == QLatin1String("P"))
        season = findRecord(side.Pitchers, playerID);
    QString avg, hr, rbi, sb;
    // Both the game line and the season record are needed; if either is missing, the labels appear
    // with no figures after them.
    if (line != side.GameBatters.end() && season) {
        const bool addGame = !exhibition;
        const int ab = season->AB + (addGame ? line->AB : 0);
        const int h = season->H + (addGame ? line->H : 0);
        // The test for zero at-bats prevents a division by zero. A season of 29 hits in 98 at-bats
        // plus 1 for 2 today gives 30 / 100, or .300; in an exhibition it stays 29 / 98, or .296.
        avg = formatNumber(ab != 0 && h != 0 ? double(h) / ab : 0.0, u"#.000");
        hr = QString::number(season->HR + (addGame ? line->HR : 0));
        rbi = QString::number(season->RBI + (addGame ? line->RBI : 0));
        sb = QString::number(season->SB + (addGame ? line->SB : 0));
    }
    return QStringLiteral("Avg ") + avg + QStringLiteral(" HR ") + hr + QStringLiteral(" RBI ") + rbi
        + QStringLiteral(" SB ") + sb;
}
