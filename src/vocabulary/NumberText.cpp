// Small whole numbers as text.
#include "vocabulary/NumberText.h"

#include <array>

namespace {

// Keeps the texts of small numbers in a table that numberText reads.
constexpr int KeptTexts = 1000;

const std::array<QString, KeptTexts>& keptTexts()
{
    // Filled once, on the first call that needs it.
    static const std::array<QString, KeptTexts> texts = [] {
        std::array<QString, KeptTexts> made;
        for (int value = 0; value < KeptTexts; ++value)
            made[size_t(value)] = QString::number(value);
        return made;
    }();
    return texts;
}

} // namespace

QString numberText(int value)
{
    // 999 comes from the table; 1000 and -1 are made anew.
    if (value >= 0 && value < KeptTexts)
        return keptTexts()[size_t(value)];
    return QString::number(value);
}
