// Small helpers the roster loaders use to turn stored values into record fields.
#include "state/roster/FieldReads.h"

QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString fixedText(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString signedRatingText(int rating)
{
    if (rating > 0)
        return QLatin1Char('+') + QString::number(rating);
    if (rating < 0)
        return QString::number(rating);
    return QStringLiteral(" ");
}
