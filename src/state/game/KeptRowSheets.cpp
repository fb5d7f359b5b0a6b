// Charts kept by the chart row they were built from.
#include "state/game/KeptRowSheets.h"

#include "state/game/ChartRowCodes.h"

#include <algorithm>

bool KeptRowSheets::Entry::holds(
    std::span<const QString> from, std::span<const std::int32_t> colourFrom, const QString& extraFrom) const
{
    return ChartRowCodes::sameTexts(std::span(texts).first(count), from) && colourFrom.size() == count
        && std::equal(colourFrom.begin(), colourFrom.end(), colours.begin()) && extraFrom == extra;
}

template <typename Self>
auto KeptRowSheets::entryFor(Self& self, std::span<const QString> texts, std::span<const std::int32_t> colours,
    const QString& extra) -> decltype(&self.sheets_.begin()->second)
{
    const auto [first, last] = self.sheets_.equal_range(ChartRowCodes::keyOf(texts));
    for (auto it = first; it != last; ++it)
        if (it->second.holds(texts, colours, extra))
            return &it->second;
    return nullptr;
}

const ChartCellGrid::Kept* KeptRowSheets::find(
    std::span<const QString> texts, std::span<const std::int32_t> colours, const QString& extra) const
{
    const Entry* const entry = entryFor(*this, texts, colours, extra);
    return entry != nullptr ? &entry->sheet : nullptr;
}

void KeptRowSheets::keep(std::span<const QString> texts, std::span<const std::int32_t> colours, const QString& extra,
    const ChartCellGrid::Kept& sheet)
{
    if (texts.size() > ChartCells || colours.size() != texts.size())
        return;
    if (Entry* const entry = entryFor(*this, texts, colours, extra)) {
        entry->sheet = sheet;
        return;
    }
    if (sheets_.size() >= KeptSheets)
        sheets_.clear();
    Entry entry;
    std::copy(texts.begin(), texts.end(), entry.texts.begin());
    std::copy(colours.begin(), colours.end(), entry.colours.begin());
    entry.count = texts.size();
    entry.extra = extra;
    entry.sheet = sheet;
    sheets_.emplace(ChartRowCodes::keyOf(texts), std::move(entry));
}
