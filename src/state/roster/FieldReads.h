// Small helpers the roster loaders use to turn stored values into record fields.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <array>

// The text without its trailing blanks.
QString trimmedRight(const QString& text);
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
