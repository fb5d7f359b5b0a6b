// The codes of chart cells and play results, compared as the charts write them.
#pragma once

#include <QString>

#include <initializer_list>

// Whether a result or cell text is one of the codes.
inline bool isOneOf(const QString& text, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (text == QLatin1String(code))
            return true;
    return false;
}
