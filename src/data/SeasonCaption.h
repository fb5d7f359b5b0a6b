// A season's name followed by the word "Season", as window titles and file names show it.
#pragma once

#include <QString>

// The name, the separator and "Season" ("1985" gives "1985 Season"); a name that already ends in
// the word "Season" is given as it is ("1985 Season"), so the word is never doubled.
QString withSeasonWord(const QString& seasonName, QChar separator = QLatin1Char(' '));
