// The game's result in its schedule row: the score, the innings, both sides' statistics from the
// box score, the division mark and the names of the result files.
#pragma once

#include <QString>

struct GameState;
struct PostingContext;

// The bare names (after the last "\" or "/") the schedule row keeps of the result files saved:
// with the Excel format and either file saved, the workbook in ResultsFile1; otherwise the box
// score in ResultsFile1 and the score sheet in ResultsFile2, each when it is saved. An empty name
// leaves the stored one.
struct ResultFileNames {
    QString resultsFile1;
    QString resultsFile2;
};
ResultFileNames resultFileNames(bool saveScoreSheet, bool saveBoxScore, bool excel, const QString& excelPath,
    const QString& scoreSheetPath, const QString& boxScorePath);

enum class ScheduleRowState { Ready, NotFoundOnce, AlreadyPlayed };

// Whether the game's row of the mode's schedule can take the result: found exactly once and not
// played yet. Raises DbError.
ScheduleRowState checkScheduleRow(const PostingContext& ctx);

// Writes the result into the row: Played, the scores and innings, each side's statistics added
// to the row's (batting from every batting line, fielding from the lines not at "PH", "DH" or
// "PR" with double plays as the largest count of one line, pitching from every used pitcher),
// DivGame outside tournament mode, and the result file names given. Raises DbError.
void PostScheduleResult(
    const PostingContext& ctx, const GameState& game, bool divisionGame, const ResultFileNames& files);
