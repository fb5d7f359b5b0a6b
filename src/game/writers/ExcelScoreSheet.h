// The sheet "ScoreSheet" of the results workbook: the date, the line score with the automatic
// outs, and each side's batting and pitching grids of the score sheet; colours and logos when
// asked for.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

struct ResultGame;

// The sheet's fixed headings, and the game's score sheet when `filled`.
XlsxOutSheet excelScoreSheet(const ResultGame& result, bool filled);
