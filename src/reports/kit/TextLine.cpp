// Padding and tab-joined lines.
#include "reports/kit/TextLine.h"

// Lays out text columns: a 12-character name at width 29 gains 17 blanks, then fields are joined
// by tabs.
QString padded(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString tabLine(const QStringList& fields, bool trailingTab)
{
    QString line = fields.join(QLatin1Char('\t'));
    if (trailingTab)
        line += QLatin1Char('\t');
    return line;
}
