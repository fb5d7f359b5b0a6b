// Query columns and the reading of their values.
#include "platform/db/QueryColumns.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"
#include "platform/db/MissingField.h"
#include "platform/db/Statement.h"

#include <QMutex>

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

namespace {

// The one copy of the text that lasts the whole run: the messages of Nulls, few (one for each field
// of each file a Null is read from) and read by values that may outlive their query.
const QString& lastingText(const QString& text)
{
    static QMutex guard;
    static std::unordered_set<QString> kept;
    const QMutexLocker locked(&guard);
    return *kept.insert(text).first;
}

// The few declared types of a database repeat in every query: each is read once per thread.
FieldType declaredFieldType(const QString& declared, int* size)
{
    thread_local QHash<QString, std::pair<FieldType, int>> known;
    auto found = known.constFind(declared);
    if (found == known.constEnd()) {
        int parsedSize = 0;
        const FieldType type = fieldTypeFromDeclared(declared, false, &parsedSize);
        found = known.insert(declared, {type, parsedSize});
    }
    *size = found->second;
    return found->first;
}

// Whether a stored value reads as every number its field's kind holds: a number within the
// kind's range (a whole-number range for the fractional kinds, which the program also reads as
// whole numbers), never a text or a blob.
bool readsAsItsKind(FieldType type, const Value& stored)
{
    qint64 low = std::numeric_limits<qint32>::min();
    qint64 high = std::numeric_limits<qint32>::max();
    switch (type) {
    case FieldType::Byte:
        low = 0;
        high = 255;
        break;
    case FieldType::Integer:
        low = std::numeric_limits<qint16>::min();
        high = std::numeric_limits<qint16>::max();
        break;
    case FieldType::Long:
    case FieldType::Counter:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        break;
    default:
        return true;
    }
    if (const auto* whole = std::get_if<qint64>(&stored.variant()))
        return *whole >= low && *whole <= high;
    if (const auto* real = std::get_if<double>(&stored.variant()))
        return *real >= double(low) && *real <= double(high);
    return false;
}

char16_t foldedBeyondAscii(char16_t unit)
{
    return char16_t(QChar::toCaseFolded(char32_t(unit)));
}

// A field name's character without regard to case, as the lookup compares it. Every field read by
// name folds each character of the name twice, so the common case stays inline.
[[gnu::always_inline]] inline char16_t foldedUnit(char16_t unit)
{
    if (unit < 0x80) [[likely]]
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return foldedBeyondAscii(unit);
}

[[gnu::always_inline]] inline char16_t unitOf(QChar c)
{
    return c.unicode();
}

[[gnu::always_inline]] inline char16_t unitOf(QLatin1Char c)
{
    return char16_t(static_cast<unsigned char>(c.toLatin1()));
}

// The hash of a name without regard to case, from its length and its first and last two
// characters: names of one query seldom share all of them, and a shared hash only costs a compare.
template <typename Name> std::uint32_t foldedHash(Name name)
{
    const qsizetype size = name.size();
    std::uint32_t hash = 2166136261u ^ std::uint32_t(size);
    const auto mix = [&](qsizetype i) {
        hash ^= foldedUnit(unitOf(name[i]));
        hash *= 16777619u;
    };
    if (size > 0) {
        mix(0);
        mix(size - 1);
    }
    if (size > 2) {
        mix(1);
        mix(size - 2);
    }
    return hash;
}

template <typename Name> bool sameFolded(const QString& stored, Name name)
{
    const qsizetype size = stored.size();
    if (size != name.size())
        return false;
    const QChar* units = stored.constData();
    qsizetype i = 0;
    // Names are mostly written as declared: compare as written until the first difference.
    while (i < size && units[i].unicode() == unitOf(name[i]))
        ++i;
    for (; i < size; ++i)
        if (foldedUnit(units[i].unicode()) != foldedUnit(unitOf(name[i])))
            return false;
    return true;
}

} // namespace

QueryColumns::QueryColumns(const Statement& statement, int first)
    : file_(statement.fileName())
{
    const int count = statement.columnCount();
    columns_.reserve(size_t(std::max(count - first, 0)));
    hashes_.reserve(size_t(std::max(count - first, 0)));
    for (int i = first; i < count; ++i) {
        QueryColumn column;
        column.name = statement.columnName(i);
        column.origin = statement.columnOrigin(i);
        const QString declared = statement.columnDeclaredType(i);
        column.typed = !declared.isEmpty();
        if (column.typed)
            column.type = declaredFieldType(declared, &column.size);
        hashes_.push_back(foldedHash(QStringView(column.name)));
        columns_.push_back(column);
    }
    table_ = statement.onlyTable(first);
    size_t slotCount = 8;
    while (slotCount < columns_.size() * 2)
        slotCount *= 2;
    slots_.assign(slotCount, -1);
    for (int i = 0; i < int(columns_.size()); ++i) {
        // A second column of a name already held is never found: the first of that name is.
        if (find(QStringView(columns_[size_t(i)].name)))
            continue;
        size_t slot = hashes_[size_t(i)] & (slotCount - 1);
        while (slots_[slot] >= 0)
            slot = (slot + 1) & (slotCount - 1);
        slots_[slot] = i;
    }
}

template <typename Name> std::optional<int> QueryColumns::find(Name name) const
{
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t hash = foldedHash(name);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask; slots_[slot] >= 0; slot = (slot + 1) & mask) {
        const int column = slots_[slot];
        if (hashes_[size_t(column)] == hash && sameFolded(columns_[size_t(column)].name, name))
            return column;
    }
    return std::nullopt;
}

std::optional<int> QueryColumns::indexOf(QStringView name) const
{
    return find(name);
}

std::optional<int> QueryColumns::indexOf(QLatin1StringView name) const
{
    return find(name);
}

void QueryColumns::missing(QStringView name) const
{
    throw DbError(DbErrorCode::FieldNotFound, missingFieldMessage(file_, table_, name));
}

int QueryColumns::requireIndex(QStringView name) const
{
    if (const auto index = find(name))
        return *index;
    missing(name);
}

int QueryColumns::requireIndex(QLatin1StringView name) const
{
    if (const auto index = find(name))
        return *index;
    missing(QString(name));
}

const QString& QueryColumns::fieldOf(int index) const
{
    const QueryColumn& column = at(index);
    return column.origin.isEmpty() ? column.name : column.origin;
}

Value QueryColumns::nullOf(int index) const
{
    if (file_.isEmpty())
        return Value();
    if (nullErrors_.empty())
        nullErrors_.resize(columns_.size());
    auto& error = nullErrors_[size_t(index)];
    if (!error)
        error = &lastingText(nullFieldMessage(file_, table_, fieldOf(index)));
    return Value::nullRead(error);
}

const QString* QueryColumns::whereOf(int index) const
{
    if (file_.isEmpty())
        return nullptr;
    if (fieldPlaces_.empty())
        fieldPlaces_.resize(columns_.size());
    auto& place = fieldPlaces_[size_t(index)];
    if (!place)
        place = &lastingText(fieldPlaceText(file_, table_, fieldOf(index)));
    return place;
}

Value QueryColumns::read(int index, const Value& stored) const
{
    Value value = stored;
    readInPlace(index, value);
    return value;
}

void QueryColumns::readInPlace(int index, Value& stored) const
{
    if (stored.isNull()) {
        stored = nullOf(index);
        return;
    }
    const QueryColumn& column = at(index);
    if (!column.typed)
        return;
    if (column.type == FieldType::Boolean)
        stored = Value(flagOf(index, stored));
    else if (!readsAsItsKind(column.type, stored))
        stored = Value::numberFieldRead(stored, whereOf(index));
}

qint64 QueryColumns::flagOf(int index, const Value& stored) const
{
    try {
        return stored.toFlag();
    } catch (const DbError& error) {
        // A word typed into the file by hand: name where it stands.
        const QString named
            = stored.isText() ? notAFlagMessage(file_, table_, fieldOf(index), stored.toText()) : QString();
        if (error.code() != DbErrorCode::TypeMismatch || named.isEmpty())
            throw;
        throw DbError::naming(DbErrorCode::TypeMismatch, named);
    }
}

Value QueryColumns::toStored(int index, const Value& value) const
{
    const QueryColumn& column = at(index);
    if (!column.typed)
        return value;
    return assignedFieldValue(column.type, column.size, value);
}
