// How the statistics panel reads the numbers typed into its boxes.
#include "charts/fromstats/PanelNumbers.h"

#include "platform/sys/Rounding.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

std::optional<double> panelNumber(const QString& text)
{
    // Keeps out forms the conversion below would accept, such as "1e5" or "inf".
    static const QRegularExpression plainNumber(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    const QString trimmed = text.trimmed();
    if (!plainNumber.match(trimmed).hasMatch())
        return std::nullopt;
    QString digits = trimmed;
    if (digits.endsWith(u'.'))
        digits.chop(1);
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int panelWholeNumber(const QString& text)
{
    const std::optional<double> value = panelNumber(text);
    // The cast needs a value within int's range, so counts should pass fitsStatCount first, as
    // splitPanelTotals does.
    return value ? int(roundHalfEven(*value)) : 0;
}

bool fitsStatCount(const QString& text)
{
    const std::optional<double> value = panelNumber(text);
    if (!value)
        return false;
    // Rounding comes before the comparison: "32767.4" fits as 32767, "32767.5" becomes 32768 and
    // does not.
    const double whole = roundHalfEven(*value);
    return whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max();
}

QString panelText(double value)
{
    // The bound keeps the cast within qint64; larger whole numbers are written with 15 significant
    // digits.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}
