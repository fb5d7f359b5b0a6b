// Fielding positions as the charts and the lineups write them.
#pragma once

#include <QString>

// A position as the lineups write it: the fielding chart's and the throw targets' one-letter "C"
// and "P" become "C " and "P "; any other text stays.
QString widenPosition(const QString& position);
bool isOutfielder(const QString& position);
