// Recordsets: a query's rows in memory; a table's rows opened for editing are written back
// through their rowids.
#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/TableDef.h"

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
}

} // namespace

Recordset::Recordset(Database& db, Statement& statement, const QString& baseTable)
    : db_(&db)
    , baseTable_(baseTable)
{
    // With a base table, column 0 is the rowid and is kept out of the fields: field i is then
    // statement column i + 1.
    const int first = baseTable.isEmpty() ? 0 : 1;
    // The columns are known after the first step: a kept statement is prepared again there when
    // the table has changed since ("SELECT *" of a table that gained fields).
    bool more = statement.step();
    columns_ = statement.columns(first);
    const QueryColumns& columns = *columns_;
    const int count = columns.count();
    for (; more; more = statement.step()) {
        std::vector<Value> row;
        row.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            row.push_back(statement.column(i + first));
            columns.readInPlace(i, row.back());
        }
        rows_.push_back(std::move(row));
        // Filled in step with rows_, so one position finds both a row and its rowid; update() and
        // deleteRow() depend on that.
        if (first != 0)
            rowIds_.push_back(statement.column(0).toInt64());
    }
}

Recordset::Recordset(Database* db, std::shared_ptr<const QueryColumns> columns)
    : db_(db)
    , columns_(std::move(columns))
{
}

Recordset Recordset::rowsAt(const std::vector<int>& positions) const
{
    // This constructor leaves baseTable_ empty, which is what makes the part read-only. The
    // columns are shared and the rows copied.
    Recordset part(db_, columns_);
    part.rows_.reserve(positions.size());
    for (const int position : positions)
        part.rows_.push_back(rows_.at(size_t(position)));
    return part;
}

void Recordset::moveFirst()
{
    if (rows_.empty())
        noCurrentRecord();
    moveTo(0);
}

void Recordset::moveLast()
{
    if (rows_.empty())
        noCurrentRecord();
    moveTo(int(rows_.size()) - 1);
}

void Recordset::moveNext()
{
    mode_ = Mode::None;
    // deleteRow() has already let the following row slide into position_, so the first move only
    // clears the flag. After deleting row 2 of 0 to 4, position 2 holds the former row 3.
    if (deleted_) {
        deleted_ = false;
        return;
    }
    if (eof())
        noCurrentRecord();
    ++position_;
}

void Recordset::movePrevious()
{
    mode_ = Mode::None;
    if (deleted_) {
        deleted_ = false;
        // The row before the deleted one has kept its place. Deleting row 0 and moving back gives
        // -1, which is BOF.
        --position_;
        return;
    }
    if (bof())
        noCurrentRecord();
    --position_;
}

void Recordset::moveTo(int position)
{
    mode_ = Mode::None;
    deleted_ = false;
    // Both ends are valid resting places: -1 is before the first row and rows_.size() is EOF. With
    // 3 rows, moveTo(9) stops at 3.
    position_ = std::clamp(position, -1, int(rows_.size()));
}

void Recordset::requireCurrent() const
{
    if (deleted_ || position_ < 0 || position_ >= int(rows_.size()))
        noCurrentRecord();
}

void Recordset::requireUpdatable() const
{
    if (baseTable_.isEmpty())
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("Operation is not supported for this type of object."));
}

const Value& Recordset::field(int index) const
{
    if (index < 0 || index >= columns_->count())
        throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(index));
    // While editing, the buffer answers without a current row, as it must after addNew() on an
    // empty set.
    if (mode_ != Mode::None)
        return buffer_[size_t(index)];
    requireCurrent();
    return rows_[size_t(position_)][size_t(index)];
}

void Recordset::edit()
{
    requireUpdatable();
    requireCurrent();
    // Edits go to a copy, so cancelUpdate() only has to reset the mode and the row in rows_ is
    // untouched until update().
    buffer_ = rows_[size_t(position_)];
    changed_.assign(size_t(columns_->count()), false);
    mode_ = Mode::Edit;
}

void Recordset::addNew()
{
    requireUpdatable();
    startNewRow();
    // Set last, so an error raised while the new row is prepared does not begin an AddNew.
    mode_ = Mode::AddNew;
}

void Recordset::startNewRow()
{
    const TableDef def = db_->tableDef(baseTable_);
    buffer_.assign(size_t(columns_->count()), Value());
    changed_.assign(size_t(columns_->count()), false);
    for (int i = 0; i < columns_->count(); ++i) {
        const FieldDef* field = def.field(columns_->at(i).origin);
        if (!field)
            continue;
        if (field->type == FieldType::Counter) {
            // The number the row will get, known before it is stored, as the original engine did.
            const QString quoted = quoteIdentifier(baseTable_);
            qint64 next = db_->scalar(QStringLiteral("SELECT ifnull(max(_rowid_), 0) FROM %1").arg(quoted)).toInt64();
            // SQLite keeps this table only when some table uses AUTOINCREMENT, and it remembers
            // numbers of rows since deleted. With a highest rowid of 7 and a seq of 9, the new
            // counter is 10.
            if (db_->tableExists(QStringLiteral("sqlite_sequence"))) {
                const Value seq
                    = db_->scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {baseTable_});
                if (!seq.isNull())
                    next = std::max(next, seq.toInt64());
            }
            buffer_[size_t(i)] = Value(next + 1);
            changed_[size_t(i)] = true;
        } else {
            buffer_[size_t(i)] = columns_->read(i, field->defaultValue);
        }
    }
}

void Recordset::setField(const QString& name, const Value& value)
{
    if (mode_ == Mode::None)
        throw DbError(DbErrorCode::NotEditing, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const int index = columns_->requireIndex(name);
    // Converting to the stored form and back makes the buffer show what the field would read after
    // saving. A value the field cannot hold raises here, before the buffer or changed_ is altered.
    buffer_[size_t(index)] = columns_->read(index, columns_->toStored(index, value));
    changed_[size_t(index)] = true;
}

std::vector<Value> Recordset::fetchRow(qint64 rowId) const
{
    // The SELECT lists only the fields, without the rowid, so no column offset is needed here. If
    // the row is no longer found, every field becomes Null.
    const auto statement = db_->statement(columns_->recordsetTexts().selectRow(*columns_, baseTable_), {rowId});
    std::vector<Value> row;
    if (statement->step())
        for (int i = 0; i < columns_->count(); ++i)
            row.push_back(columns_->read(i, statement->column(i)));
    else
        row.assign(size_t(columns_->count()), Value());
    return row;
}

void Recordset::update()
{
    if (mode_ == Mode::None)
        throw DbError(DbErrorCode::NotEditing, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    std::vector<bool> fields(size_t(columns_->count()), false);
    Params values;
    for (int i = 0; i < columns_->count(); ++i) {
        const size_t at = size_t(i);
        // A new row's defaults sit in the buffer unmarked, so non-Null values are included too. An
        // unmarked Null is left out of the INSERT, and the table's own default applies; a Null set
        // through setField() is marked and is stored.
        if (changed_[at] || (mode_ == Mode::AddNew && !buffer_[at].isNull())) {
            fields[at] = true;
            values.push_back(columns_->toStored(i, buffer_[at]));
        }
    }
    RecordsetTexts& texts = columns_->recordsetTexts();
    if (mode_ == Mode::Edit) {
        // The edit ends before the statement runs: if execute() raises, the recordset is no longer
        // editing and rows_ still holds the old values.
        mode_ = Mode::None;
        if (values.empty())
            return;
        // The rowid goes after the field values because the WHERE clause holds the last ? of the
        // UPDATE.
        values.push_back(rowIds_[size_t(position_)]);
        db_->execute(texts.updateRow(*columns_, baseTable_, fields), values);
        // Read back from the table, so the row in memory matches what the database now holds.
        rows_[size_t(position_)] = fetchRow(rowIds_[size_t(position_)]);
        lastModified_ = position_;
        return;
    }
    mode_ = Mode::None;
    db_->execute(texts.insertRow(*columns_, baseTable_, fields), values);
    const qint64 rowId = db_->lastInsertRowId();
    // Must be taken before the push: with 3 rows, EOF is position 3, which afterwards is the index
    // of the new row.
    const bool atEof = !deleted_ && position_ >= int(rows_.size());
    rows_.push_back(fetchRow(rowId));
    rowIds_.push_back(rowId);
    lastModified_ = int(rows_.size()) - 1;
    // The new row goes at the end; a recordset that stood at EOF stays there.
    if (atEof)
        position_ = int(rows_.size());
}

void Recordset::cancelUpdate()
{
    mode_ = Mode::None;
}

void Recordset::deleteRow()
{
    requireUpdatable();
    requireCurrent();
    mode_ = Mode::None;
    db_->execute(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quoteIdentifier(baseTable_)),
        {rowIds_[size_t(position_)]});
    // The row leaves memory only after the DELETE has succeeded; both vectors lose the same
    // position to stay in step.
    rows_.erase(rows_.begin() + position_);
    rowIds_.erase(rowIds_.begin() + position_);
    // Rows behind the deleted one move down by one. With lastModified_ at 5, deleting row 3 makes
    // it 4, and deleting row 5 itself makes it -1.
    if (lastModified_ == position_)
        lastModified_ = -1;
    else if (lastModified_ > position_)
        --lastModified_;
    // position_ now points at the following row, so this flag keeps requireCurrent() from
    // accepting it until a move. It also holds eof() and bof() false meanwhile.
    deleted_ = true;
}

double positiveOr(const Recordset& rs, QStringView field, double fallback)
{
    // Asked first because field() raises FieldNotFound for an unknown name.
    if (!rs.hasField(field))
        return fallback;
    const double value = rs.field(field.toString()).orIfNull(fallback).toDouble();
    return value > 0 ? value : fallback;
}
