// The codes of the chart rows a game writes again and again (a pitcher's cells, a batter's, the
// park's and the year's), found by the texts themselves instead of looking each text up again.
#pragma once

#include "state/game/ChartCellTexts.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class ChartRowCodes {
public:
    explicit ChartRowCodes(std::shared_ptr<ChartCellTexts> texts)
        : texts_(std::move(texts))
    {
    }

    // The codes of up to ChartCells texts in `texts_`. A row is known again by its texts' shared
    // data: copies of the same player's record are the same row, and a text changed anywhere is
    // new data, so the codes kept for a row always fit what it holds.
    std::span<const std::uint32_t> codesOf(std::span<const QString> cells);

    // A row's key, from its first and last texts' data.
    static std::size_t keyOf(std::span<const QString> cells);
    // Whether `held` and `cells` are the same objects: the same shared data, text and size.
    static bool sameTexts(std::span<const QString> held, std::span<const QString> cells);

private:
    struct Row {
        std::array<QString, ChartCells> cells; // held, so that their data stays what it was
        std::array<std::uint32_t, ChartCells> codes{};
        std::size_t count = 0;
    };
    std::shared_ptr<ChartCellTexts> texts_;
    std::unordered_multimap<std::size_t, Row> rows_;
    std::vector<std::uint32_t> scratch_; // the codes of a row too long to keep
};
