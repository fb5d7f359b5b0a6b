// Entry checks of the import window.
#include "transfer/excel/ImportEntryChecks.h"

#include "league/seasons/SeasonNames.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Checks what was typed in the import window before a season is touched. checkImportRows runs the
// same tests over each entry of the Blocks table, fetching the texts through boxText and turning
// them into numbers with rowNumber, while checkImportSeasonName turns a problem with the season
// name into a message. Both stop at the first problem and answer with a refusal naming the box, or
// with nothing when the entries pass.
constexpr double LastSheetRow = 1048576;
// A batter takes two worksheet rows, so 1000 rows are the 500 batters of the message.
constexpr int MostBatterRows = 1000;
constexpr int MostPitcherRows = 500;

std::optional<int> rowNumber(const QString& text)
{
    // Takes "12", "12.", ".5" and "1e3", but not an empty box or "1,000".
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    // Under the default rounding mode "2.5" gives 2 and "3.5" gives 4.
    const double row = std::nearbyint(trimmed.toDouble());
    // The range is tested before the conversion, because converting a double that int cannot hold
    // is undefined. An entry such as "1e999" becomes infinity and is refused here.
    if (!(row >= 0 && row <= LastSheetRow))
        return std::nullopt;
    return int(row);
}

ImportRefusal refusal(const char* message, ImportBox box)
{
    return {QString::fromLatin1(message), ExcelImportTitle, box};
}

struct BlockCheck {
    ImportBox startBox;
    ImportBox endBox;
    const char* invalidStart;
    const char* invalidEnd;
    const char* endNotAbove; // the end row must exceed the start (relievers: must not be below it)
    const char* tooMany;
    int mostRows;
    bool singleRowAllowed;
};

// The order must match the starts and ends arrays in checkImportRows, which are indexed by the
// same block number.
const BlockCheck Blocks[] = {
    {ImportBox::BatterStartingRow, ImportBox::BatterEndingRow, "Invalid Batter Starting Row.",
        "Invalid Batter Ending Row.", "Batter Ending Row must exceed Batter Starting Row.",
        "A maximum of 500 batters can be imported at a time.", MostBatterRows, false},
    {ImportBox::StarterStartingRow, ImportBox::StarterEndingRow, "Invalid Starters Starting Row.",
        "Invalid Starters Ending Row.", "Starters Ending Row must exceed Starters Starting Row.",
        "A maximum of 500 starting pitchers can be imported at a time.", MostPitcherRows, false},
    {ImportBox::RelieverStartingRow, ImportBox::RelieverEndingRow, "Invalid Reliever Starting Row.",
        "Invalid Reliever Ending Row.", "Reliever Ending Row cannot be less than Reliever Starting Row.",
        "A maximum of 500 relief pitchers can be imported at a time.", MostPitcherRows, true},
};

const QString& boxText(const ImportEntries& entries, ImportBox box)
{
    switch (box) {
    case ImportBox::BatterStartingRow:
        return entries.BatterStartingRow;
    case ImportBox::BatterEndingRow:
        return entries.BatterEndingRow;
    case ImportBox::StarterStartingRow:
        return entries.StarterStartingRow;
    case ImportBox::StarterEndingRow:
        return entries.StarterEndingRow;
    case ImportBox::RelieverStartingRow:
        return entries.RelieverStartingRow;
    // A box that is not a row box would also get the reliever ending row's text, so only the six
    // row boxes may be passed.
    default:
        break;
    }
    return entries.RelieverEndingRow;
}

} // namespace

std::optional<ImportRefusal> checkImportRows(const ImportEntries& entries, RowBlocks& rows)
{
    // Filled while the checks run, so after a refusal rows may hold new numbers beside old ones
    // and must not be used.
    int* const starts[] = {&rows.BatterStartRow, &rows.StarterStartRow, &rows.RelieverStartRow};
    int* const ends[] = {&rows.BatterEndRow, &rows.StarterEndRow, &rows.RelieverEndRow};
    for (int block = 0; block < 3; ++block) {
        const BlockCheck& check = Blocks[block];
        const auto start = rowNumber(boxText(entries, check.startBox));
        if (!start)
            return refusal(check.invalidStart, check.startBox);
        *starts[block] = *start;
        const auto end = rowNumber(boxText(entries, check.endBox));
        if (!end)
            return refusal(check.invalidEnd, check.endBox);
        // Start 10 with end 10 passes for relievers and is refused for batters and starters.
        if (check.singleRowAllowed ? *end < *start : *end <= *start)
            return refusal(check.endNotAbove, check.endBox);
        if (*end - *start > check.mostRows)
            return refusal(check.tooMany, check.endBox);
        *ends[block] = *end;
    }
    return std::nullopt;
}

std::optional<ImportRefusal> checkImportSeasonName(const QString& seasonName)
{
    switch (checkSeasonName(seasonName, true)) {
    case SeasonNameProblem::None:
    case SeasonNameProblem::Apostrophe:
        return std::nullopt;
    case SeasonNameProblem::Empty:
        return refusal("Please specify Season Name.", ImportBox::SeasonName);
    case SeasonNameProblem::NotFolderName:
        break;
    }
    // Built directly because this text is made at run time, while refusal() takes a Latin-1
    // literal.
    return ImportRefusal{notFolderNameText(seasonName), ExcelImportTitle, ImportBox::SeasonName};
}
