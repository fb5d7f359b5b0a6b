// Numbers through the windows' format masks.
#include "platform/sys/NumberFormat.h"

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
    const long long unitsPerWhole = static_cast<long long>(scale);

    QString wholeText = units / unitsPerWhole == 0 ? QString() : QString::number(units / unitsPerWhole);
    if (wholeText.size() < minimumWholeDigits)
        wholeText = QString(minimumWholeDigits - wholeText.size(), u'0') + wholeText;
    QString text = wholeText;
    if (decimals > 0)
        text += u'.' + QString::number(units % unitsPerWhole).rightJustified(decimals, u'0');
    return value < 0 && units != 0 ? u'-' + text : text;
}
