// One cell value of a workbook as the reader gives it, and the A1 references that name cells.
#include "platform/xlsx/XlsxCell.h"

#include <cmath>

namespace {

// Turns cell values into text or numbers, and converts between A1 references and row and column
// numbers counted from 1. The two limits bound what a reference may name.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

} // namespace

QString XlsxCell::text() const
{
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::Text:
    case Kind::Error:
        return string;
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Number:
        break;
    }
    // Whole numbers print without a decimal point or exponent: 3.0 gives "3". The bound also keeps
    // the cast within qint64; 1e15 itself goes on to the form below and gives "1E+15".
    if (number == std::trunc(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    // Fifteen significant digits, as a spreadsheet shows a number it turns into text.
    return QString::number(number, 'g', 15)
        .replace(QLatin1String("e+"), QLatin1String("E+"))
        .replace(QLatin1String("e-"), QLatin1String("E-"));
}

std::optional<double> XlsxCell::toNumber() const
{
    if (kind == Kind::Number || kind == Kind::Boolean)
        return number;
    if (kind != Kind::Text)
        return std::nullopt;
    const QString trimmed = string.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok); // QString::toDouble reads the C locale's form
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<XlsxCellPosition> parseCellReference(QStringView reference)
{
    qsizetype at = 0;
    int column = 0;
    while (at < reference.size() && reference[at].isLetter() && reference[at].unicode() < 128) {
        // Letters count in base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28. Checking the
        // limit at each letter keeps a long run from overflowing.
        column = column * 26 + (reference[at].toUpper().unicode() - 'A' + 1);
        if (column > MaxColumns)
            return std::nullopt;
        ++at;
    }
    // Both parts are required, so "AB" and "12" are refused.
    if (at == 0 || at == reference.size())
        return std::nullopt;
    int row = 0;
    for (; at < reference.size(); ++at) {
        const QChar digit = reference[at];
        if (digit.unicode() < '0' || digit.unicode() > '9')
            return std::nullopt;
        row = row * 10 + (digit.unicode() - '0');
        if (row > MaxRows)
            return std::nullopt;
    }
    if (row == 0)
        return std::nullopt;
    return XlsxCellPosition{row, column};
}

QString columnLetters(int column)
{
    QString letters;
    // No letter stands for zero, hence the column - 1: 28 gives B, then 27 / 26 = 1 gives A,
    // making "AB". Zero or less gives an empty string.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}
