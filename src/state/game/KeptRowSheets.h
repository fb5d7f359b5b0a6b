// Charts built from one chart row and one more text, kept for the run by the row's texts
// themselves, to be put in force again instead of being built anew.
#pragma once

#include "state/game/ChartCellGrid.h"
#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

class KeptRowSheets {
public:
    // The chart kept as built from `texts`, `colours` and `extra`, or null. A row is known again by
    // its texts' shared data, as ChartRowCodes knows it: a text changed anywhere is new data.
    const ChartCellGrid::Kept* find(
        std::span<const QString> texts, std::span<const std::int32_t> colours, const QString& extra) const;
    // Keeps `sheet` as built from them, in place of what was kept for them; nothing for a row
    // longer than ChartCells. Past KeptSheets charts, all of them are let go.
    void keep(std::span<const QString> texts, std::span<const std::int32_t> colours, const QString& extra,
        const ChartCellGrid::Kept& sheet);
    std::size_t size() const { return sheets_.size(); }

    // More than a season's batters against either hand, each about 2 KB.
    static constexpr std::size_t KeptSheets = 4096;

private:
    struct Entry {
        std::array<QString, ChartCells> texts; // held, so that their data stays what it was
        std::array<std::int32_t, ChartCells> colours{};
        std::size_t count = 0;
        QString extra;
        ChartCellGrid::Kept sheet;

        bool holds(
            std::span<const QString> from, std::span<const std::int32_t> colourFrom, const QString& extraFrom) const;
    };
    // The entry kept for them in `self` (const or not), or null.
    template <typename Self>
    static auto entryFor(Self& self, std::span<const QString> texts, std::span<const std::int32_t> colours,
        const QString& extra) -> decltype(&self.sheets_.begin()->second);

    std::unordered_multimap<std::size_t, Entry> sheets_;
};
