// The box score of a finished game as an HTML page, full (each team's batting, notes and
// pitching tables) or condensed (both teams side by side in one batting and one pitching table,
// and their notes together), with the line score and the playing time.
#pragma once

#include "game/seams/GameFiles.h"

#include <QString>

class ResultLines;
struct ResultGame;

// The page's lines.
ResultLines htmlBoxScore(const ResultGame& result);

// Writes the page to the path; not written, with why, when it cannot be.
FileWrite WriteHtmlBoxScore(const ResultGame& result, const QString& path, GameFiles& files);
