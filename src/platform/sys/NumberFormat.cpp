// Numbers through the windows' format masks.
#include "platform/sys/NumberFormat.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

QString formatNumber(double value, QStringView mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QStringView whole = point < 0 ? mask : mask.left(point);
    const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
    const int minimumWholeDigits = int(whole.count(u'0'));

    const double scale = std::pow(10.0, decimals);
    // Binary noise first (0.0285 is stored as 0.02849999...), then the half away from zero.
    const double scaled = std::round(std::fabs(value) * scale * 1e6) / 1e6;
    const auto units = static_cast<long long>(std::floor(scaled + 0.5));
    if (units < 0) {
        // Beyond what the whole units can hold (or not a number): as the library writes the parts.
        const long long unitsPerWhole = static_cast<long long>(scale);
        QString text = units / unitsPerWhole == 0 ? QString() : QString::number(units / unitsPerWhole);
        if (text.size() < minimumWholeDigits)
            text = QString(minimumWholeDigits - text.size(), u'0') + text;
        if (decimals > 0)
            text += u'.' + QString::number(units % unitsPerWhole).rightJustified(decimals, u'0');
        return value < 0 ? u'-' + text : text;
    }

    // The text is made from its right end: the decimals, the point, the whole digits (none for a
    // zero whole unless the mask asks for some), the sign.
    QVarLengthArray<char, 64> buffer(24 + decimals + std::max(minimumWholeDigits, 0));
    char* const end = buffer.data() + buffer.size();
    char* at = end;
    long long rest = units;
    for (int digit = 0; digit < decimals; ++digit) {
        *--at = char('0' + rest % 10);
        rest /= 10;
    }
    if (decimals > 0)
        *--at = '.';
    const char* const wholeEnd = at;
    for (; rest > 0; rest /= 10)
        *--at = char('0' + rest % 10);
    while (wholeEnd - at < minimumWholeDigits)
        *--at = '0';
    if (value < 0 && units != 0)
        *--at = '-';
    return QString::fromLatin1(at, end - at);
}
