// The sheet "Box Score" of the results workbook: the date, the line score, and each team's
// batting lines with their fielding, notes and pitchers, and the playing time; colours and
// logos when asked for.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

struct ResultGame;

// The sheet's fixed headings, and the game's box score when `filled`.
XlsxOutSheet excelBoxScore(const ResultGame& result, bool filled);
