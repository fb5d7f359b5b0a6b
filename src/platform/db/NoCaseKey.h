// Texts as the season's COLLATE NOCASE columns compare them, for keys of rows read into memory.
#pragma once

#include <QString>

// The text with its ASCII capitals made small, as SQLite's NOCASE collation compares; every other
// character is kept.
inline QString noCaseKey(QString text)
{
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}
