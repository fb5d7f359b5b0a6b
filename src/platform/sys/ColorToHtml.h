// Colour numbers as HTML colours.
#pragma once

#include <QString>

#include <cstdint>

// The HTML colour (six hexadecimal digits, red first, no "#") of a colour number given as
// decimal text. The leading blanks of the text are removed, also in the caller's variable; the
// text is read up to its first character that is no digit, and a text without digits reads as 0.
QString ColorToHtml(QString& colorNumberText);

// The same for a colour number.
QString ColorToHtml(std::uint32_t colorNumber);
