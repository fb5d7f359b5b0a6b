#include "settings/parks/EntryNumbers.h"

#include "charts/effects/EffectTargets.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

std::optional<double> readNumber(const QString& text, QLocale::NumberOptions options)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(options);
    bool ok = false;
    const double number = c.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> entryNumber(const QString& text)
{
    // A comma is no thousands separator in a decimal: "1,100" typed for a factor of 1.1 (as a
    // desktop with a decimal comma writes it) is refused, not read as 1100.
    return readNumber(text, QLocale::RejectGroupSeparator);
}

std::optional<std::int32_t> entryWholeNumber(const QString& text, std::int32_t lowest, std::int32_t highest)
{
    const std::optional<double> number = readNumber(text, QLocale::DefaultNumberOptions);
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number);
    if (whole < lowest || whole > highest)
        return std::nullopt;
    return std::int32_t(whole);
}

std::optional<std::int16_t> entryShort(const QString& text)
{
    const auto whole
        = entryWholeNumber(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    return whole ? std::optional<std::int16_t>(std::int16_t(*whole)) : std::nullopt;
}

QString factorText(double factor)
{
    return QString::number(factor, 'f', 3);
}
