// The failures of the database layer.
#include "platform/db/DbError.h"

// Turns a failure of the database layer into an exception that carries a code, a text and a mark
// telling whether the text already says where the fault lies. The text is kept as UTF-8 in the
// base class, which is how message() decodes it again. The free functions below only build wording
// and throw nothing.
DbError::DbError(DbErrorCode code, const QString& message)
    : std::runtime_error(message.toStdString())
    , code_(code)
{
}

int DbError::number() const
{
    switch (code_) {
    case DbErrorCode::CannotOpen:
        return 3024;
    case DbErrorCode::TableNotFound:
        return 3078;
    case DbErrorCode::FieldNotFound:
        return 3265;
    case DbErrorCode::FieldExists:
        return 3191;
    case DbErrorCode::NoCurrentRecord:
        return 3021;
    case DbErrorCode::NotEditing:
        return 3020;
    case DbErrorCode::NotUpdatable:
        return 3027;
    case DbErrorCode::NullValue:
        return 94;
    case DbErrorCode::TypeMismatch:
        return 13;
    case DbErrorCode::Overflow:
        return 6;
    case DbErrorCode::FieldTooSmall:
        return 3163;
    case DbErrorCode::Constraint:
        return 3022;
    case DbErrorCode::DiskFull:
        return 3026;
    case DbErrorCode::InUse:
        return 3045;
    case DbErrorCode::General:
    case DbErrorCode::Damaged:
        break;
    }
    // General and Damaged leave the switch and share this number, so it cannot tell them apart;
    // code() can.
    return 3146;
}

DbError DbError::naming(DbErrorCode code, const QString& message)
{
    DbError error(code, message);
    error.namesItsPlace_ = true;
    return error;
}

// Damaged and FieldNotFound count even when built by the plain constructor; TableNotFound, for
// one, counts only when made through naming().
bool DbError::namesItsPlace() const
{
    return namesItsPlace_ || code_ == DbErrorCode::Damaged || code_ == DbErrorCode::FieldNotFound;
}

QString inUseText(const QString& what, const QString& path)
{
    // Both arguments go in at once, so a "%1" inside a path stays as it is.
    return QStringLiteral("%1 \"%2\" is in use by another program").arg(what, path);
}

namespace {

QString movedWhileOpen(const QString& path)
{
    return QStringLiteral("The database file \"%1\" was moved or deleted while the program had it open").arg(path);
}

} // namespace

QString movedFileText(const QString& path)
{
    return movedWhileOpen(path)
        + QStringLiteral(", so nothing was written to it: put it back where it was, then try again");
}

QString movedAtExitText(const QString& path)
{
    return movedWhileOpen(path)
        + QStringLiteral(", so it was not compacted as the program ended: it was left where it is now, with every "
                         "change made to it.");
}
