// The results workbook of a finished game: the sheet "ScoreSheet" and the sheet "Box Score", each
// filled when it is asked for.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

#include <QString>
#include <QStringList>

#include <vector>

class GameFiles;
struct ResultGame;

// The workbook's two sheets.
std::vector<XlsxOutSheet> excelResultSheets(const ResultGame& result, bool scoreSheet, bool boxScore);

struct [[nodiscard]] ExcelResultsOutcome {
    bool written = false;
    QString error; // why it was not written
    QStringList picturesLeftOut; // logos that could not be read as pictures
};

// Writes the workbook to the path, whole or not at all.
ExcelResultsOutcome WriteExcelResults(
    const ResultGame& result, bool scoreSheet, bool boxScore, const QString& path, GameFiles& files);
