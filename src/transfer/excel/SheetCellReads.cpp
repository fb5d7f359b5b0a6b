// Cell reads of the player imports.
#include "transfer/excel/SheetCellReads.h"

#include "game/codes/ChartCellCodes.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "transfer/excel/ChartSheetColumns.h"
#include "transfer/excel/SheetColors.h"

#include <cmath>

// Reads worksheet cells for the player imports; a reader hands back a cleaned value, reports
// nothing, or throws a refusal that names the place. The value readers go through sheetValue, so
// an error cell stops the import before its content is used. ratingCell builds on numericCell and
// textThatIsNoNumber to note unreadable ratings on the row. The row checks tell headings and empty
// names from player rows, and refuseEmptiedPlayerRow needs both of them.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

QString cellTextOnOneLine(const QString& text)
{
    QString line = text;
    // The CR LF pair goes first; left to the loop, it would become two blanks instead of one.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : line)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return line;
}

XlsxCell sheetValue(const XlsxSheet& sheet, int row, int column)
{
    XlsxCell cell = sheet.cell(row, column);
    if (cell.kind == XlsxCell::Kind::Error)
        throw cellValueRefusal({row, column});
    return cell;
}

QString chartCellText(const XlsxSheet& sheet, int row, int column)
{
    const QString text = withoutLeadingBlanks(sheetValue(sheet, row, column).text());
    // Counted after the leading blanks are gone but with the trailing ones: "  G*" passes, while
    // "HR" with three blanks behind it has five characters and is refused.
    if (text.size() > MaxChartCellLength)
        throw cellLengthRefusal(row, chartNumberOfColumn(column));
    // Any other text is played as a result it cannot score, which breaks the records of every
    // game that throws it.
    if (!isChartCellCode(QStringView(text).trimmed()))
        throw cellCodeRefusal(row, column, chartNumberOfColumn(column), text);
    return text;
}

QString storedChartCell(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

std::optional<QString> writtenBuntMark(const XlsxSheet& sheet, int row, int column)
{
    const XlsxCell cell = sheetValue(sheet, row, column);
    if (cell.kind != XlsxCell::Kind::Text)
        return std::nullopt;
    if (cell.text() == QLatin1String("A") || cell.text() == QLatin1String("B"))
        return cell.text();
    return std::nullopt;
}

std::optional<Value> numericCell(const XlsxSheet& sheet, int row, int column)
{
    const XlsxCell cell = sheetValue(sheet, row, column);
    // An empty cell is no value here, whereas byteCell reads it as 0.
    if (cell.isEmpty())
        return std::nullopt;
    const auto number = cell.toNumber();
    if (!number)
        return std::nullopt;
    return Value(*number);
}

std::optional<QString> textThatIsNoNumber(const XlsxSheet& sheet, int row, int column)
{
    // The conversion decides, not the cell's kind: whatever numericCell can read counts as a
    // number.
    if (numericCell(sheet, row, column))
        return std::nullopt;
    const XlsxCell cell = sheetValue(sheet, row, column);
    if (cell.kind != XlsxCell::Kind::Text || cell.text().trimmed().isEmpty())
        return std::nullopt;
    return cell.text();
}

std::optional<Value> ratingCell(ImportedRow& row, const XlsxSheet& sheet, int sheetRow, int column)
{
    auto value = numericCell(sheet, sheetRow, column);
    // Unreadable text is only noted; the row goes on without this value.
    if (!value)
        if (const auto text = textThatIsNoNumber(sheet, sheetRow, column))
            row.passOver({sheetRow, column}, *text);
    return value;
}

int byteCell(const XlsxSheet& sheet, int row, int column)
{
    const XlsxCell cell = sheetValue(sheet, row, column);
    if (cell.isEmpty())
        return 0;
    const auto number = cell.toNumber();
    if (!number)
        throw cellValueRefusal({row, column});
    const double whole = std::nearbyint(*number);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // test follows the rounding: 255.4 passes as 255, 255.5 becomes 256 and is refused.
    if (!(whole >= 0 && whole <= 255))
        throw cellValueRefusal({row, column});
    return int(whole);
}

bool isChartHeadingRow(const XlsxSheet& sheet, int row)
{
    // Reads the cells directly instead of through sheetValue, so an error value only means that
    // the row is no heading.
    for (int column = FirstChartColumn; column <= LastChartColumn; ++column)
        if (sheet.cell(row, column).text() != QString::number(chartNumberOfColumn(column)))
            return false;
    return true;
}

bool isEmptyNameCell(const XlsxSheet& sheet, int row)
{
    return sheetValue(sheet, row, chartSheet::NameColumn).text().trimmed().isEmpty();
}

void refuseEmptiedPlayerRow(const XlsxSheet& sheet, int row, int endRow)
{
    using chartSheet::NameColumn;
    if (sheet.interiorColor(row, NameColumn) == sheetColor::White)
        return;
    // Headings are tested first because their name cell may be filled without a player in the row.
    // The first filled row found is the one named in the refusal.
    for (int below = row + 1; below <= endRow; ++below)
        if (!isChartHeadingRow(sheet, below) && !isEmptyNameCell(sheet, below))
            throw cellRangeRefusal(sheet.name(), {row, NameColumn},
                QStringLiteral("the name is empty, yet row %1 is filled in below it. Give the row its player or "
                               "delete it, and import again.")
                    .arg(below));
}
