// Colour numbers (0x00BBGGRR) as HTML colours (RRGGBB).
#include "platform/sys/ColorToHtml.h"

QString ColorToHtml(QString& colorNumberText)
{
    qsizetype start = 0;
    while (start < colorNumberText.size() && colorNumberText.at(start) == QLatin1Char(' '))
        ++start;
    colorNumberText.remove(0, start);

    quint64 number = 0;
    for (const QChar c : colorNumberText) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        number = number * 10 + quint64(c.unicode() - '0');
        if (number > 0xFFFFFFFFull)
            break;
    }
    QString hex = QString::number(number, 16).toUpper();
    if (hex.size() < 6)
        hex = QString(6 - hex.size(), QLatin1Char('0')) + hex;
    // The number holds red in its low byte: the last pair of digits comes first.
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

QString ColorToHtml(std::uint32_t colorNumber)
{
    if (colorNumber > 0xFFFFFFu) {
        QString text = QString::number(colorNumber);
        return ColorToHtml(text);
    }
    // Each byte's two digits, the low byte (red) first.
    static const char digits[] = "0123456789ABCDEF";
    char html[6];
    for (int pair = 0; pair < 3; ++pair) {
        const unsigned byte = (colorNumber >> (8 * pair)) & 0xFFu;
        html[2 * pair] = digits[byte >> 4];
        html[2 * pair + 1] = digits[byte & 0xFu];
    }
    return QString::fromLatin1(html, 6);
}
