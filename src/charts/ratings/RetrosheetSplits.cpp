// The splits workbook: real left/right splits of players, one worksheet per season.
#include "charts/ratings/RetrosheetSplits.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"
#include "platform/sys/Paths.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QDir>

namespace {

// Finds a player's row in a season's worksheet and turns its cells into named split fields.
// Opening yields an object only when both workbook and worksheet are there; otherwise the caller
// gets null and a message for the user. A lookup first settles the row by name and team, then
// reads the columns of one table, and a single unusable cell voids the whole result.
constexpr int FirstPlayerRow = 3;
constexpr int LastPlayerRow = 1000;
constexpr int TeamColumn = 1; // A
constexpr int NameColumn = 2; // B

struct SplitColumn {
    int column;
    const char* field;
};

// Columns count from 1, so 25 is Y and 38 is AL. The numbers skip 34, 37 and 47, so a field's
// column cannot be worked out from its place in the list. The table's order is also the order of
// the fields in a lookup.
constexpr SplitColumn splitColumns[] = {
    {25, "vsLeftAB"},
    {26, "vsLeftH"},
    {27, "vsLeft2B"},
    {28, "vsLeft3B"},
    {29, "vsLeftHR"},
    {30, "vsLeftRBI"},
    {31, "vsLeftBB"},
    {32, "vsLeftSO"},
    {33, "vsLeftHBP"},
    {35, "vsLeftSH"},
    {36, "vsLeftSF"},
    {38, "vsRightAB"},
    {39, "vsRightH"},
    {40, "vsRight2B"},
    {41, "vsRight3B"},
    {42, "vsRightHR"},
    {43, "vsRightRBI"},
    {44, "vsRightBB"},
    {45, "vsRightSO"},
    {46, "vsRightHBP"},
    {48, "vsRightSH"},
    {49, "vsRightSF"},
};

QString estimated(const QString& what)
{
    return what + QStringLiteral(" The splits were estimated instead.");
}

// A cell's value as an Integer field of LahmanBatting would store it: an empty cell is 0. A
// count below 0 is none: the charts would take it as fewer than no hits.
std::optional<int> storedCount(const XlsxCell& cell)
{
    if (cell.isEmpty())
        return 0;
    if (cell.kind != XlsxCell::Kind::Number && cell.kind != XlsxCell::Kind::Text)
        return std::nullopt;
    // Text cells get this far too, so a count typed as text is accepted if it converts to a
    // number.
    const auto number = cell.toNumber();
    if (!number)
        return std::nullopt;
    try {
        const int count = int(assignedFieldValue(FieldType::Integer, 0, *number).toLong());
        // The sign is tested after the conversion, on the value the field would really hold.
        return count >= 0 ? std::optional<int>(count) : std::nullopt;
    } catch (const DbError&) {
        return std::nullopt; // beyond what the field holds
    }
}

} // namespace

// Defined here because the header only forward-declares XlsxWorkbook, and unique_ptr needs the
// complete type to delete it.
RetrosheetSplits::~RetrosheetSplits() = default;

std::unique_ptr<RetrosheetSplits> RetrosheetSplits::open(
    const QString& dataPath, const QString& seasonName, QString& message)
{
    const QString folder = joinPath(dataPath, QStringLiteral("\\DATA08"));
    const auto path = findFileIgnoringCase(folder, QLatin1String(RetrosheetSplitsFile));
    if (!path) {
        if (findFileIgnoringCase(folder, QLatin1String(RetrosheetSplitsOldFile)))
            message = estimated(QStringLiteral("The splits workbook %1 is in the old .xls format, which this program "
                                               "does not read. Save it as %2 in the DATA08 folder to use Retro Splits.")
                                    .arg(QLatin1String(RetrosheetSplitsOldFile), QLatin1String(RetrosheetSplitsFile)));
        else
            message = estimated(QStringLiteral("The splits workbook %1 was not found in the DATA08 folder.")
                                    .arg(QLatin1String(RetrosheetSplitsFile)));
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    std::unique_ptr<RetrosheetSplits> splits(new RetrosheetSplits);
    QString why;
    splits->workbook_ = XlsxWorkbook::open(*path, why);
    if (splits->workbook_)
        splits->sheet_ = splits->workbook_->sheet(seasonName, why);
    // sheet_ also stays null when the workbook did not open, so this one test covers both
    // failures, with the reason in why.
    if (!splits->sheet_) {
        message = estimated(
            QStringLiteral("The splits workbook %1 cannot be used: %2.").arg(QLatin1String(RetrosheetSplitsFile), why));
        return nullptr;
    }
    return splits;
}

RetrosheetSplits::Lookup RetrosheetSplits::ReadRetrosheetSplits(const QString& playerName, const QString& teamId) const
{
    Lookup lookup;
    const QString name = playerName.trimmed();
    std::vector<int> rows;
    // Blank rows do not end the search; it stops at the second match or at row 1000.
    for (int row = FirstPlayerRow; row <= LastPlayerRow && rows.size() < 2; ++row)
        if (sheet_->cell(row, NameColumn).text().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            rows.push_back(row);
    if (rows.empty())
        return lookup;
    // The continued search comes back to the first row when the name stands only once.
    const int candidates[] = {rows.front(), rows.back()};
    int found = 0;
    for (int row : candidates) {
        if (sheet_->cell(row, TeamColumn).text().contains(teamId, Qt::CaseSensitive)) {
            found = row;
            break;
        }
    }
    // Rows start at 3, so 0 can stand for no match. The empty problem tells this case from an
    // unreadable cell.
    if (found == 0)
        return lookup;

    for (const auto& split : splitColumns) {
        const XlsxCell cell = sheet_->cell(found, split.column);
        const auto count = storedCount(cell);
        if (!count) {
            // Drops the counts already gathered, so real and missing splits are never mixed.
            lookup.fields.clear();
            // The cell's text is filled in last, so a "%1" inside it stays as typed. For row 12
            // and column 27 the place reads AA12.
            lookup.problem = QStringLiteral("cell %1%2 of the splits workbook holds \"%3\", which is no count")
                                 .arg(columnLetters(split.column))
                                 .arg(found)
                                 .arg(cell.text());
            return lookup;
        }
        lookup.fields.emplace_back(QLatin1String(split.field), *count);
    }
    lookup.found = true;
    return lookup;
}
