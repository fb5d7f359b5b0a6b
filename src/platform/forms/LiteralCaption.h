// A button's or a tab's caption made of the person's own text, such as a club's or a league's
// name: its ampersands show as they are instead of marking the next letter as an access key.
#pragma once

#include <QString>

inline QString literalCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
