// Counts, masks, innings, games behind and dates as the reports write them.
#include "reports/kit/ReportFormat.h"

#include "data/ScheduleDates.h"
#include "platform/sys/NumberFormat.h"
#include "vocabulary/NumberText.h"

#include <QLocale>

#include <cmath>

// Writes figures as report text, reads such text back and orders stored dates. Shortest texts and
// parsing go through the C locale, so the machine's settings do not change them. maskedText takes
// its pattern from maskText, and inningsNumber runs the text of inningsText back through
// numberFromText, so the two forms of an innings figure agree.
QString countText(std::int64_t count)
{
    return QString::number(count);
}

QStringView maskText(Mask mask)
{
    switch (mask) {
    case Mask::None:
        break;
    case Mask::Rate:
        return u"#.000";
    case Mask::RateWithZero:
        return u"#0.000";
    case Mask::TwoDecimals:
        return u"#0.00";
    case Mask::OneDecimal:
        return u"##0.0";
    case Mask::ShortDecimal:
        return u"#0.0";
    case Mask::Whole:
        return u"#0";
    case Mask::Digits:
        return u"#";
    }
    // Reached for None. The views returned above point to string literals, so they stay valid
    // after the call.
    return {};
}

QString maskedText(double value, Mask mask)
{
    if (mask == Mask::None)
        return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
    return formatNumber(value, maskText(mask));
}

QString inningsText(int outs)
{
    if (outs < 1)
        return QStringLiteral("0");
    // The digit after the point counts outs, not tenths.
    const int left = outs % 3;
    QString text = numberText(outs / 3);
    if (left > 0)
        text.append(QLatin1Char('.')).append(QChar(u'0' + left));
    return text;
}

double inningsNumber(int outs)
{
    // The result is for display or typing, not arithmetic: 45.2 stands for 45 and two thirds
    // innings, so such numbers must not be added.
    return numberFromText(inningsText(outs)).value_or(0);
}

double gamesBehind(int leaderWins, int leaderLosses, int wins, int losses)
{
    // A leader at 50-30 and a team at 47-34 give 3 + 4 = 7, so 3.5 games.
    const int games = (leaderWins - wins) + (losses - leaderLosses);
    return games <= 0 ? 0 : games / 2.0;
}

QString gamesBehindText(double gamesBehind)
{
    return QLocale::c().toString(gamesBehind, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> numberFromText(const QString& text)
{
    QLocale c = QLocale::c();
    // With this option "1,234" is refused instead of being read as 1234.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    // The parser accepts "inf" and "nan" as numbers, so they are turned away here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int compareDateTexts(const QString& a, const QString& b)
{
    const QDate first = scheduleDate(a);
    const QDate second = scheduleDate(b);
    if (first.isValid() && second.isValid())
        return first < second ? -1 : (second < first ? 1 : 0);
    // Exactly one text is a date here. Ranking it first keeps dates and other texts in separate
    // groups, so a sort gets a consistent order.
    if (first.isValid() != second.isValid())
        return first.isValid() ? -1 : 1;
    return a.compare(b);
}
