// Writing the result files asked for.
#include "game/writers/ResultWriters.h"

#include "game/writers/ExcelResults.h"
#include "game/writers/HtmlBoxScore.h"
#include "game/writers/HtmlScoreSheet.h"
#include "game/writers/TextBoxScore.h"
#include "game/writers/TextScoreSheet.h"

#include <QDir>

namespace {

// Writes the result files of one game in the chosen format and gathers what became of each.
// WriteResultFiles picks the writers by format and hands each its path from ResultNames; check
// files the result under written or notWritten. The names must have been made for the same format
// and the same two flags, because resultNamesFor leaves other paths empty.
void check(ResultFilesOutcome& outcome, const FileWrite& write, const QString& path)
{
    // A FileWrite counts as true when the file was written, and `why` is read only otherwise. Both
    // texts go into one arg call, which fills the places in a single pass, so a "%2" within a path
    // is left as it is.
    if (write)
        outcome.written << path;
    else
        outcome.notWritten << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), write.why);
}

} // namespace

ResultFilesOutcome WriteResultFiles(const ResultGame& result, const ResultNames& names, ResultFormat format,
    bool saveScoreSheet, bool saveBoxScore, GameFiles& files)
{
    ResultFilesOutcome outcome;
    // Each case stands for one ResultFormat, and there is no default. A format added without a
    // case here would return an empty outcome, for which allWritten() is true.
    switch (format) {
    case ResultFormat::Excel:
        if (saveScoreSheet || saveBoxScore) {
            // One workbook holds both parts, so there is one call and one entry in the outcome
            // even when both are asked for. Its result is of another type than FileWrite, which is
            // why check is not used.
            const ExcelResultsOutcome workbook
                = WriteExcelResults(result, saveScoreSheet, saveBoxScore, names.ExcelResultsPath, files);
            if (workbook.written)
                outcome.written << names.ExcelResultsPath;
            else
                outcome.notWritten << QStringLiteral("%1: %2").arg(
                    QDir::toNativeSeparators(names.ExcelResultsPath), workbook.error);
            // Taken over whether or not the workbook was written.
            outcome.picturesLeftOut = workbook.picturesLeftOut;
        }
        break;
    case ResultFormat::Html:
        // Two separate ifs, not an else: both files may be wanted, and a failed score sheet must
        // not stop the box score.
        if (saveScoreSheet)
            check(outcome, WriteHtmlScoreSheet(result, names.HtmlScoreSheetPath, files), names.HtmlScoreSheetPath);
        if (saveBoxScore)
            check(outcome, WriteHtmlBoxScore(result, names.HtmlBoxScorePath, files), names.HtmlBoxScorePath);
        break;
    case ResultFormat::Text:
        if (saveScoreSheet)
            check(outcome, WriteTextScoreSheet(result, names.TextScoreSheetPath, files), names.TextScoreSheetPath);
        if (saveBoxScore)
            check(outcome, WriteTextBoxScore(result, names.TextBoxScorePath, files), names.TextBoxScorePath);
        break;
    }
    return outcome;
}
