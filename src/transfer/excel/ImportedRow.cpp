// A player row read from an import worksheet.
#include "transfer/excel/ImportedRow.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/xlsx/XlsxCell.h"

#include <QSet>
#include <QStringList>

namespace {

const QString CannotContinue = QStringLiteral("\nCannot continue with Import");

} // namespace

SheetRefusal cellLengthRefusal(int row, int chartNumber)
{
    return SheetRefusal(
        QStringLiteral("Error with length of Excel cell value Row: %1 Column: %2").arg(row).arg(chartNumber)
        + CannotContinue);
}

SheetRefusal cellCodeRefusal(int row, int column, int chartNumber, const QString& text)
{
    // The numbers are filled in first and the texts last, in one call. An arg with several strings
    // replaces them in a single step, so a "%1" typed into the cell appears in the message as it
    // is.
    return SheetRefusal(
        QStringLiteral("Error with value of Excel cell Row: %1 Column: %2 (%3): \"%4\" is no chart result")
            .arg(row)
            .arg(chartNumber)
            .arg(columnLetters(column), text)
        + CannotContinue);
}

SheetRefusal cellValueRefusal(SheetCell cell)
{
    return SheetRefusal(
        QStringLiteral("Error with value of Excel cell Row: %1 Column: %2").arg(cell.row).arg(cell.column)
        + CannotContinue);
}

SheetRefusal cellRangeRefusal(const QString& sheet, SheetCell cell, const QString& what)
{
    return SheetRefusal(QStringLiteral("Error with value of Excel cell Row: %1 Column: %2 (%3) of worksheet \"%4\": %5")
                            .arg(cell.row)
                            .arg(cell.column)
                            .arg(columnLetters(cell.column), sheet, what)
        + CannotContinue);
}

SheetRefusal cellsRangeRefusal(const QString& sheet, int row, int first, int last, const QString& what)
{
    return SheetRefusal(
        QStringLiteral("Error with value of Excel cells Row: %1 Columns: %2 to %3 (%4 to %5) of worksheet \"%6\": %7")
            .arg(row)
            .arg(first)
            .arg(last)
            .arg(columnLetters(first), columnLetters(last), sheet, what)
        + CannotContinue);
}

QString passedOverRatingsNotice(const QString& sheet, const std::vector<const ImportedRow*>& rows)
{
    QStringList named;
    QSet<QString> seen;
    for (const ImportedRow* row : rows)
        for (const ImportedRow::PassedOver& cell : row->passedOver()) {
            // The finished line also serves as the key for duplicates: the same cell, text and
            // replacement are listed once, even when two rows passed the cell over.
            QString name = QStringLiteral("Row %1 Column %2 (%3): \"%4\"")
                               .arg(cell.cell.row)
                               .arg(cell.cell.column)
                               .arg(columnLetters(cell.cell.column), cell.text);
            if (!cell.instead.isEmpty())
                name += QStringLiteral(" (%1)").arg(cell.instead);
            if (!seen.contains(name)) {
                seen.insert(name);
                named << name;
            }
        }
    if (named.isEmpty())
        return {};
    // Enough to find the fault by; a list of every cell would push the message box's button off the
    // screen.
    constexpr qsizetype MostNamed = 12;
    // With 15 cells the list is cut to 12 and "... and 3 more." is added as a line of its own;
    // with exactly 12 nothing is cut or added.
    const qsizetype more = named.size() - MostNamed;
    if (more > 0) {
        named.resize(MostNamed);
        named << QStringLiteral("... and %1 more.").arg(more);
    }
    // The list is joined on after arg has run, so a percent sign in a cell's text is not taken for
    // a place to fill.
    return QStringLiteral("These rating cells of worksheet \"%1\" hold no number, so they were not read and "
                          "their players keep a new player's rating there:\n")
               .arg(sheet)
        + named.join(u'\n');
}

void ImportedRow::set(const QString& field, const Value& value, SheetCell cell)
{
    // Field names are matched without regard to letter case. Setting a field again keeps its place
    // in the order but replaces its value, spelling and cell; when no cell is given the second
    // time, the old one is forgotten.
    const QString key = field.toLower();
    if (const auto found = index_.constFind(key); found != index_.cend()) {
        fields_[std::size_t(*found)] = {field, value, cell};
        return;
    }
    // The size before the push is the new field's position. It stays valid because fields are
    // never removed or moved.
    index_.insert(key, int(fields_.size()));
    fields_.push_back({field, value, cell});
}

const Value* ImportedRow::find(const QString& field) const
{
    // The pointer leads into fields_, so a later set may change the value behind it or, by adding
    // a field, leave it dangling. Copy the value before setting more.
    const auto found = index_.constFind(field.toLower());
    return found == index_.cend() ? nullptr : &fields_[std::size_t(*found)].value;
}

void ImportedRow::addTo(Recordset& table) const
{
    table.addNew();
    // Fields are written in the order they were first set, and the record is saved only after the
    // last one is accepted.
    for (const Field& field : fields_) {
        try {
            table.setField(field.name, field.value);
        } catch (const DbError& error) {
            const DbErrorCode code = error.code();
            // Only these four codes blame the value itself. Another error, or a value that came
            // from no cell, is passed on unchanged because no cell could be named for it.
            const bool valueRefused = code == DbErrorCode::TypeMismatch || code == DbErrorCode::Overflow
                || code == DbErrorCode::FieldTooSmall || code == DbErrorCode::NullValue;
            if (!valueRefused || field.cell.row == 0)
                throw;
            // Drops the record begun by addNew before the refusal leaves, so no half-filled one
            // stays pending.
            table.cancelUpdate();
            throw cellValueRefusal(field.cell);
        }
    }
    table.update();
}
