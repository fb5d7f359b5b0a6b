// The leader boards as tab-separated text: three bands of four boards.
#pragma once

#include "reports/leaders/LeaderLists.h"

#include <QStringList>

// Each band: a title line (the first three titles padded to nameWidth, each followed by two
// blank team and value columns; the fourth title alone), `rows` lines of the four boards' name
// (padded to nameWidth), team and value, empty cells past a board's end; an empty line between
// bands. The window writes names to 23 and at least 10 rows, the export 29 and 10.
QStringList leaderTextLines(const LeaderLists& boards, LeaderKind kind, int rows, int nameWidth);
