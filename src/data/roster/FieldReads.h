// Small helpers the roster loaders use to turn stored values into record fields.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <array>

// The stored text; raises DbError(NullValue) for a Null, as every field without a default does.
QString storedText(const Value& value);
// The text without its trailing blanks.
QString trimmedRight(const QString& text);
// True when the value is neither Null nor an empty text.
bool holdsText(const Value& value);
// The text padded with blanks or cut to exactly `width` characters.
QString fixedText(const QString& text, int width);
// An array of fixed-width texts holding blanks only.
template <size_t N> std::array<QString, N> blankTexts(int width)
{
    std::array<QString, N> texts;
    texts.fill(QString(width, QLatin1Char(' ')));
    return texts;
}
// A rating as a defence text shows it: "+2", "-1", or one blank for 0.
QString signedRatingText(int rating);
