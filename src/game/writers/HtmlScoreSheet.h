// The score sheet of a finished game as an HTML page: the line score, then each side's batting
// and pitching grids of the score sheet.
#pragma once

#include "game/seams/GameFiles.h"

#include <QString>

class ResultLines;
struct ResultGame;

// The page's lines.
ResultLines htmlScoreSheet(const ResultGame& result);

// Writes the page to the path; not written, with why, when it cannot be.
FileWrite WriteHtmlScoreSheet(const ResultGame& result, const QString& path, GameFiles& files);

// A score-sheet name cell ("A, B(3), C(7)") with one name to a line: each name but the last
// followed by "<BR>" and 23 blanks, the last after one blank, padded to 23 characters.
QString htmlScoreSheetNames(const QString& cell);
