/*
 * Checks, trims and normalises a dotted address by splitting it at its dots; Ipv4Decimal does no
 * checking of its own, so its input must have passed Ipv4Check first.
 */
#include "net/connect/Ipv4Check.h"

#include "vocabulary/SameText.h"

#include <QStringList>

namespace {

bool isUnseenAtEnd(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

} // namespace

bool Ipv4Check(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Only ASCII digits pass, so a sign or a blank, which toInt would accept, is refused.
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

QString hostAddressText(const QString& text)
{
    return trimmedWhere(text, isUnseenAtEnd).toString();
}

QString Ipv4Decimal(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString& part : parts)
        part = QString::number(part.toInt());
    return parts.join(QLatin1Char('.'));
}
