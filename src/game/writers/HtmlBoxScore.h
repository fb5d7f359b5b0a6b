// The box score of a finished game as an HTML page, full (each team's batting, notes and
// pitching tables) or condensed (both teams side by side in one batting and one pitching table,
// and their notes together), with the line score and the playing time.
#pragma once

#include <QString>

class GameFiles;
class ResultLines;
struct ResultGame;

// The page's lines.
ResultLines htmlBoxScore(const ResultGame& result);

// Writes the page to the path; false when it cannot be written.
bool WriteHtmlBoxScore(const ResultGame& result, const QString& path, GameFiles& files);
