// Writing every result file a finished game's options ask for.
#pragma once

#include "game/writers/ResultNames.h"

#include <QStringList>

class GameFiles;
struct ResultGame;

struct [[nodiscard]] ResultFilesOutcome {
    QStringList written; // the path of each file written
    QStringList notWritten; // "<path>: <why>" of each file that could not be written
    QStringList picturesLeftOut; // logos the workbook could not show

    bool allWritten() const { return notWritten.isEmpty(); }
};

// In the format's order (the workbook with the score sheet and the box score; the score sheet,
// then the box score as HTML or text) the files asked for, to the paths named. A file that
// cannot be written does not keep the others from being written.
ResultFilesOutcome WriteResultFiles(const ResultGame& result, const ResultNames& names, ResultFormat format,
    bool saveScoreSheet, bool saveBoxScore, GameFiles& files);
