// The libmdb binding: catalogue, columns and bound rows.
#include "platform/db/access/AccessDatabase.h"

#include <QFile>

#include <mdbtools.h>

// Owns the one open libmdb handle that every method of AccessDatabase borrows. Table definitions
// are read from it and catalogue entries belong to it, so it has to outlive both; each method
// therefore frees its own table before it returns.
struct AccessDatabase::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

namespace {

// Frees a table definition on each way out of the method that declares it, an exception thrown by
// the row sink included.
struct TableDef {
    MdbTableDef* table = nullptr;
    ~TableDef()
    {
        if (table)
            mdb_free_tabledef(table);
    }
};

} // namespace

AccessDatabase::AccessDatabase(const QString& path)
    : handle_(std::make_unique<Handle>())
{
    handle_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!handle_->mdb)
        throw AccessError(QStringLiteral("%1 is not an Access database that can be read.").arg(path));
    // A throw here still closes the file: handle_ is already a complete member, so its destructor
    // runs although that of AccessDatabase does not.
    if (!mdb_read_catalog(handle_->mdb, MDB_TABLE))
        throw AccessError(QStringLiteral("The catalogue of %1 cannot be read.").arg(path));
}

AccessDatabase::~AccessDatabase() = default;

QStringList AccessDatabase::tableNames()
{
    QStringList names;
    GPtrArray* catalog = handle_->mdb->catalog;
    for (guint i = 0; catalog && i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            names << QString::fromUtf8(entry->object_name);
    }
    return names;
}

namespace {

// The name must match exactly, case included, and the first match wins. The entry returned stays
// the property of the catalogue; the caller must not free it.
MdbCatalogEntry* findTable(MdbHandle* mdb, const QString& table)
{
    GPtrArray* catalog = mdb->catalog;
    for (guint i = 0; catalog && i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type == MDB_TABLE && QString::fromUtf8(entry->object_name) == table)
            return entry;
    }
    throw AccessError(QStringLiteral("The table %1 cannot be found.").arg(table));
}

// Fills the caller's TableDef instead of returning a pointer, so that a definition whose columns
// then fail to read is still freed when the exception passes the caller.
void readTable(MdbHandle* mdb, const QString& table, TableDef& def)
{
    def.table = mdb_read_table(findTable(mdb, table));
    if (!def.table || !mdb_read_columns(def.table))
        throw AccessError(QStringLiteral("The table %1 cannot be read.").arg(table));
}

} // namespace

QStringList AccessDatabase::columnNames(const QString& table)
{
    TableDef def;
    readTable(handle_->mdb, table, def);
    QStringList names;
    for (guint i = 0; i < def.table->num_cols; ++i)
        names << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(def.table->columns, i))->name);
    return names;
}

void AccessDatabase::readRows(const QString& table, const std::vector<int>& wanted, const AccessRowSink& onRow)
{
    TableDef def;
    readTable(handle_->mdb, table, def);
    const size_t bindSize = MDB_BIND_SIZE;
    // libmdb keeps the addresses of these buffers and lengths from the binding on and writes each
    // fetched row into them. Both vectors get their full size first and must not grow or shrink
    // while rows are fetched.
    std::vector<std::vector<char>> buffers(wanted.size(), std::vector<char>(bindSize + 1, 0));
    std::vector<int> lengths(wanted.size(), 0);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] < 0 || guint(wanted[i]) >= def.table->num_cols)
            throw AccessError(QStringLiteral("The table %1 has no column %2.").arg(table, QString::number(wanted[i])));
        // Callers count columns from 0 and libmdb binds them from 1: in a table of 5 columns the
        // indexes 0 to 4 pass the check and are bound as 1 to 5.
        mdb_bind_column(def.table, wanted[i] + 1, buffers[i].data(), &lengths[i]);
    }
    mdb_rewind_table(def.table);
    // One vector serves all rows and is overwritten by the next, so a sink has to copy what it
    // wants to keep.
    std::vector<std::optional<QString>> values(wanted.size());
    while (mdb_fetch_row(def.table)) {
        for (size_t i = 0; i < wanted.size(); ++i) {
            // A length below 0 counts as 0 and gives no value; one above the bind size is cut to
            // it, which keeps the read inside the buffer.
            const int length = std::clamp(lengths[i], 0, int(bindSize));
            values[i]
                = length > 0 ? std::optional<QString>(QString::fromUtf8(buffers[i].data(), length)) : std::nullopt;
        }
        onRow(values);
    }
}
