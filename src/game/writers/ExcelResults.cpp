// Writing the results workbook.
#include "game/writers/ExcelResults.h"

#include "game/seams/GameFiles.h"
#include "game/writers/ExcelBoxScore.h"
#include "game/writers/ExcelScoreSheet.h"

std::vector<XlsxOutSheet> excelResultSheets(const ResultGame& result, bool scoreSheet, bool boxScore)
{
    std::vector<XlsxOutSheet> sheets;
    sheets.push_back(excelScoreSheet(result, scoreSheet));
    sheets.push_back(excelBoxScore(result, boxScore));
    return sheets;
}

ExcelResultsOutcome WriteExcelResults(
    const ResultGame& result, bool scoreSheet, bool boxScore, const QString& path, GameFiles& files)
{
    ExcelResultsOutcome outcome;
    XlsxWriteResult workbook = xlsxWorkbookBytes(excelResultSheets(result, scoreSheet, boxScore));
    outcome.picturesLeftOut = workbook.picturesLeftOut;
    if (!workbook.bytes) {
        outcome.error = workbook.error;
        return outcome;
    }
    outcome.written = files.writeRemakeable(path, *workbook.bytes);
    if (!outcome.written)
        outcome.error = QStringLiteral("the file cannot be written");
    return outcome;
}
