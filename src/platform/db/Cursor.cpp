// Forward-only cursors over a running statement.
#include "platform/db/Cursor.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

// Steps to the first row at once, so an empty result is at its end from the start. The columns
// come before the values, which are sized by them.
Cursor::Cursor(std::unique_ptr<Statement> statement)
    : statement_(std::move(statement))
{
    readRow();
    columns_ = QueryColumns(*statement_, 0);
    readValues();
}

Cursor::~Cursor() = default;
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

void Cursor::readRow()
{
    eof_ = !statement_->step();
    if (!eof_)
        ++rowsRead_;
}

// Empties row_ first, so a reference got from field() does not outlive the move to the next row.
void Cursor::readValues()
{
    row_.clear();
    if (eof_) {
        // Done: the statement lets go of what it read.
        statement_->reset();
        return;
    }
    row_.reserve(size_t(columns_.count()));
    for (int i = 0; i < columns_.count(); ++i) {
        row_.push_back(statement_->column(i));
        columns_.readInPlace(i, row_.back());
    }
}

void Cursor::moveNext()
{
    // The statement was reset at the end; stepping it again would start the query over.
    if (eof_)
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    readRow();
    readValues();
}

const Value& Cursor::field(int index) const
{
    // Checked before the end of the rows, so a wrong index raises FieldNotFound even there.
    if (index < 0 || index >= columns_.count())
        throw DbError(DbErrorCode::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(index));
    if (eof_)
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    return row_[size_t(index)];
}
