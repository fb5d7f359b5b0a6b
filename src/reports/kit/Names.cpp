// File, page and sheet names made from data.
#include "reports/kit/Names.h"

#include "platform/sys/Paths.h"
// Makes names from data, stepping over a surrogate pair as one unit when cutting and numbering
// repeats when naming pages.
QString cutName(const QString& text, int count)
{
    qsizetype at = 0;
    for (int taken = 0; taken < count && at < text.size(); ++taken)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return text.left(at);
}

QString PageNames::take(const QString& name)
{
    QString part = fileNamePart(name);
    // An empty part passes too, as 0 dots equal size 0.
    if (part.count(QLatin1Char('.')) == part.size())
        part = QStringLiteral("_") + part;
    QString unique = part;
    // Each candidate is tested, so "Hawks" skips " (2)" if that name was already taken.
    for (int number = 2; taken_.contains(unique, Qt::CaseInsensitive); ++number)
        unique = part + QStringLiteral(" (%1)").arg(number);
    taken_ << unique;
    return unique;
}
