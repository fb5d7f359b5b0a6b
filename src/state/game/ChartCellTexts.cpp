// A chart's texts by code.
#include "state/game/ChartCellTexts.h"

ChartCellTexts::ChartCellTexts()
{
    // Takes index 0, which text() also falls back on for unknown codes.
    texts_.emplace_back();
}

std::uint32_t ChartCellTexts::lookUp(const QString& text, Recent& recent)
{
    std::uint32_t code = 0;
    if (!text.isEmpty()) {
        const auto found = codes_.constFind(text);
        if (found != codes_.constEnd()) {
            code = *found;
        } else {
            // The next free index, so the first non-empty text gets 1; codes are never reused.
            code = std::uint32_t(texts_.size());
            texts_.push_back(text);
            codes_.insert(text, code);
        }
    }
    recent = {text, code};
    return code;
}
