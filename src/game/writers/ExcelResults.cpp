// Writing the results workbook.
#include "game/writers/ExcelResults.h"

#include "game/seams/GameFiles.h"
#include "game/writers/ExcelBoxScore.h"
#include "game/writers/ExcelScoreSheet.h"

// Builds the two sheets, turns them into workbook bytes in memory and then hands those to the file
// writer. Both sheets are present in a fixed order whatever the flags say; a flag only decides
// whether its sheet is filled.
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
    // Taken over before the failure check, so the list is reported even when no bytes came back.
    outcome.picturesLeftOut = workbook.picturesLeftOut;
    if (!workbook.bytes) {
        outcome.error = workbook.error;
        return outcome;
    }
    const FileWrite write = files.writeRemakeable(path, *workbook.bytes);
    outcome.written = write.written;
    if (!outcome.written)
        outcome.error = write.why;
    return outcome;
}
