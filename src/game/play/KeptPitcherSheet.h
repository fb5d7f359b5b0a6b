// The pitcher's chart as it was last built where no window shows it, put in force again instead of
// being built anew while what it was built from is unchanged.
#pragma once

#include "state/game/ChartCellGrid.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

class ActiveChart;
struct BallparkData;
struct PitcherRecord;
struct YearEffectData;

// What the pitcher's chart is built from where no window shows it (no labels, no header texts): the
// sheet's size, the pitcher's cells and stamina ratings, and the park's and the year's rows.
struct PitcherSheetSource {
    int rows = 0;
    int cols = 0;
    const PitcherRecord* pitcher = nullptr; // null: the chart is built every time
    const BallparkData* park = nullptr; // null without the park row
    const YearEffectData* year = nullptr; // null without the year row
};

class KeptPitcherSheet {
public:
    // Puts the kept chart in force (its current row the first) when it was built from what
    // `source` holds now; otherwise changes nothing.
    bool putBack(ActiveChart& chart, const PitcherSheetSource& source) const;
    // Keeps the chart in force, just built from `source`.
    void keep(const ActiveChart& chart, const PitcherSheetSource& source);

private:
    // A row's texts and colours as they were, the texts held so that the same objects are the
    // same texts.
    struct Row {
        std::array<QString, ChartCells> texts;
        std::array<std::int32_t, ChartCells> colours{};
        bool used = false;

        bool holds(std::span<const QString> from, std::span<const std::int32_t> colourFrom) const;
        void take(std::span<const QString> from, std::span<const std::int32_t> colourFrom);
    };
    bool builtFrom(const PitcherSheetSource& source) const;

    ChartCellGrid::Kept sheet_;
    int rows_ = 0;
    int cols_ = 0;
    int tiredRating_ = 0;
    int secondWindRating_ = 0;
    Row pitcher_;
    Row park_;
    Row year_;
};
