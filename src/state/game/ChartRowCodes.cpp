// Chart rows' codes, kept by their texts.
#include "state/game/ChartRowCodes.h"

#include <algorithm>
#include <cstring>

namespace {

// More rows than a few seasons' players and charts: past it they are all looked up afresh.
constexpr std::size_t KeptRows = 8192;

} // namespace

std::size_t ChartRowCodes::keyOf(std::span<const QString> cells)
{
    // The first and the last text's data tell rows apart well enough: the rows that share them
    // are compared whole.
    if (cells.empty())
        return 0;
    const auto first = reinterpret_cast<std::uintptr_t>(cells.front().constData());
    const auto last = reinterpret_cast<std::uintptr_t>(cells.back().constData());
    return (first * 1099511628211ULL) ^ last ^ cells.size();
}

bool ChartRowCodes::sameTexts(std::span<const QString> held, std::span<const QString> cells)
{
    // Alike objects are alike bytes: the same shared data, text and size. A row held keeps its
    // data from being changed or freed, so the same bytes are the same texts.
    static_assert(sizeof(QString) == sizeof(void*) * 3, "a QString is its data, its text and its size");
    return held.size() == cells.size() && std::memcmp(held.data(), cells.data(), cells.size_bytes()) == 0;
}

std::span<const std::uint32_t> ChartRowCodes::codesOf(std::span<const QString> cells)
{
    if (cells.size() > ChartCells) {
        scratch_.resize(cells.size());
        for (std::size_t k = 0; k < cells.size(); ++k)
            scratch_[k] = texts_->codeOf(cells[k]);
        return scratch_;
    }
    const std::size_t key = keyOf(cells);
    const auto [first, last] = rows_.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (sameTexts(std::span(it->second.cells).first(it->second.count), cells))
            return std::span(it->second.codes).first(cells.size());
    if (rows_.size() >= KeptRows)
        rows_.clear();
    Row row;
    std::copy(cells.begin(), cells.end(), row.cells.begin());
    for (std::size_t k = 0; k < cells.size(); ++k)
        row.codes[k] = texts_->codeOf(cells[k]);
    row.count = cells.size();
    const auto kept = rows_.emplace(key, std::move(row));
    return std::span(kept->second.codes).first(cells.size());
}
