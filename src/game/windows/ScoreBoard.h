// The line score at the top of the game screen: both teams' runs by inning with runs, hits and
// errors, and the outs, inning, defence and adjustment lines under it.
#pragma once

#include <QString>

class GridModel;
class QFontMetrics;
struct GameDataState;
struct GameState;
struct LeagueRules;

inline constexpr int ScoreBoardRows = 3;
inline constexpr int ScoreBoardCols = 14;
inline constexpr int ScoreBoardInningCols = 10;

struct ScoreBoardLabels {
    QString outs; // "Outs: 2"
    QString inning; // "Inning: 7"
    QString autoOuts; // the defence of both sides
    QString defAdj; // the park's and the year's defence adjustments
};

// Rewrites the 3 x 14 board from the game state alone: row 0 the header, rows 1 and 2 the
// visitors and the home team. Ten inning columns serve each block of ten innings (inning n in
// column (n - 1) % 10 + 1); a block past the first shows the numbers of the innings reached so
// far. Completed half-innings come from each side's runs by inning, the half-inning in progress
// from HalfInningRuns once a run has scored or the third out is made.
void fillScoreBoard(GridModel& board, const GameState& game);

ScoreBoardLabels scoreBoardLabels(const GameState& game, const LeagueRules& rules, const GameDataState& data);

// The defence line as `room` pixels of `metrics` hold it: a line wider than that cuts both clubs'
// short names to as many letters (with an ellipsis), until it fits, so that both sides' figures
// stay in view.
QString autoOutsLineWithin(
    const GameState& game, const LeagueRules& rules, const GameDataState& data, const QFontMetrics& metrics, int room);
