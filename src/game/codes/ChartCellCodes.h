// The texts a player's chart cell may hold, and the results a cell whose text is its result may take.
#pragma once

#include <QStringView>

// A blank cell (empty or blanks), or one of the codes the charts write, exactly.
bool isChartCellCode(QStringView text);

// The fielded outs a red cell of a batting chart gives by its text.
bool isFieldedOutCode(QStringView text);
// The hits a green cell of a batting chart gives by its text.
bool isHitCode(QStringView text);
