// How the editors read the numbers typed into their boxes.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The number a box holds: a signed decimal, an exponent and blanks around it allowed; nothing
// when the text is empty, is no number or groups its digits with commas.
std::optional<double> entryNumber(const QString& text);

// The whole number a box holds, rounded to the nearest (halves to the even one), its thousands
// grouped with commas or not; nothing when it is no number or does not fit between `lowest` and
// `highest`.
std::optional<std::int32_t> entryWholeNumber(const QString& text, std::int32_t lowest, std::int32_t highest);
std::optional<std::int16_t> entryShort(const QString& text);

// A factor as the boxes show it: "0.000".
QString factorText(double factor);
