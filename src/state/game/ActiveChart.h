// The chart in force as plain data: the header of chart numbers, the chart's rows, the park and
// year-effect rows, and the copy of the previous play's chart. A window copies it to show it.
#pragma once

#include "platform/ui/GridModel.h"
#include "state/game/ChartCellGrid.h"
#include "state/game/ChartRowCodes.h"
#include "state/game/ChartSheet.h"
#include "state/game/KeptRowSheets.h"
#include "state/game/Side.h"
#include "vocabulary/ChartColours.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

struct BallparkData;
struct YearEffectData;

// Row 0 is the header: column c (1..30) is chart number c + 9; column 0 holds the row labels;
// chart rows start at row 1. A sheet may add columns 31 and 32 (31, 32 or 33 columns in all).
class ActiveChart {
public:
    ActiveChart();

    ChartCellGrid& grid() { return grid_; }
    const ChartCellGrid& grid() const { return grid_; }
    int currentRow = 1;
    // Whether a window may show the chart. Without one (a play-to run) what only a person reads
    // is not written: the header's chart numbers and its rolled column, and the row labels. The
    // cells the rules read are written either way.
    bool shown = true;

    // Empties the grid and sizes it for a sheet: rows include the header; the header cells of
    // the chart numbers are white again.
    void startSheet(int rows, int cols);
    // The header: the chart numbers, and "T" "2" on the stamina sheet under the stamina rule, or
    // "SO" / "BB" over column 32 while the batter's strikeout or walk column is in force under
    // the walk and strikeout ratings. Otherwise columns 31 and 32 keep their header texts.
    void setHeader(ChartSheet sheet, const QString& pitcherModifier, bool pitcherStamina, bool batterBBSORating);
    // The park-effect row (row 2) and the year-effect row (row 3 after a park row, else row 2).
    void setParkEffectRow(const BallparkData& park);
    void setYearEffectRow(const YearEffectData& era, bool useParkEffects);
    // A chart row's label (left-aligned), the cell of a chart number (10..39), and column 31 or 32
    // of the row, each centred.
    void setRowLabel(int row, const QString& label);
    void setCell(int row, int chartNumber, const QString& text, std::uint32_t colour);
    // The cells of a chart row from chart number `firstChartNumber` on, one for each text and
    // colour given, centred.
    template <typename Colour>
    void setCells(int row, int firstChartNumber, std::span<const QString> texts, std::span<const Colour> colours)
    {
        grid_.writeCodedRow<Colour>(
            row, firstChartNumber - FirstChartNumber + 1, rowCodes_.codesOf(texts), colours, GridAlign::CenterCenter);
    }
    void setExtraColumn(int row, int col, const QString& text, std::uint32_t backColour, std::uint32_t foreColour = 0);
    // Paints the header cell of the rolled chart number and the others white.
    void showRolledColumn(int chartNumber);

    // The result code and colour of a chart number (10..39) in a chart row.
    const QString& cellText(int row, int chartNumber) const;
    std::uint32_t cellColor(int row, int chartNumber) const;

    // Keeps the chart and the play-by-play text before a sheet replaces them; keeps nothing while
    // the game is being laid out. Kept: header colours, row labels, the 30 cells with colours, and
    // the texts of columns 31 and 32; not the header texts.
    void savePrevious(const QString& playByPlayText, bool gameLoading);
    bool hasPrevious() const { return previousRows() > 0 && previous_.cols() > 0; }
    // Shows the kept chart in a grid of the window's (the chart in force stays as it is), over
    // header texts copied from the chart in force. Returns false, changing nothing, when nothing
    // has been kept.
    bool showPrevious(GridModel& view) const;
    const QString& previousPlayByPlayText() const { return previousPlayByPlayText_; }

    // The batter's charts as built where no window shows them, kept for the run (BatterSheet).
    KeptRowSheets& keptBatterSheets() { return keptBatterSheets_; }

    // The chart kept by savePrevious as it stood (the chart rows shown are its first four).
    const ChartCellGrid& previousChart() const { return previous_; }

private:
    int previousRows() const;

    std::shared_ptr<ChartCellTexts> texts_ = std::make_shared<ChartCellTexts>(); // the texts of both grids
    ChartRowCodes rowCodes_{texts_};
    ChartCellGrid grid_{texts_};
    ChartCellGrid previous_{texts_};
    KeptRowSheets keptBatterSheets_;
    QString previousPlayByPlayText_;
    // The effect rows' labels, made again only for another park or era.
    std::int16_t parkLabelYear_ = 0;
    QString parkLabelStadium_;
    QString parkLabel_;
    QString yearLabelEra_;
    QString yearLabel_;
};
