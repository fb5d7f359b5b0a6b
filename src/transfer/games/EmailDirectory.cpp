// The e-mail directory's table.
#include "transfer/games/EmailDirectory.h"

#include "data/schema/CommonSchema.h"
#include "platform/db/Database.h"

namespace {

// Keeps the e-mail recipients in one table of the common database, where a row is found again by
// its rowid. Adding and saving share one write step, so both treat empty texts alike. Neither
// calls validateRecipient, so the caller has to check an entry first, and
// ensureEmailRecipientsTable has to run before the table is used.
const QString Table = QStringLiteral("EmailRecipients");

// An empty text leaves the field untouched rather than storing an empty string.
void setOptional(Recordset& rs, const QString& field, const QString& text)
{
    if (!text.isEmpty())
        rs.setField(field, text);
}

// The record must already be in addNew or edit; update ends that here. The entry's rowId is not
// written.
void writeEntry(Recordset& rs, const EmailRecipientEntry& entry)
{
    rs.setField(QStringLiteral("RecipientName"), entry.RecipientName);
    rs.setField(QStringLiteral("RecipientAddress"), entry.RecipientAddress);
    setOptional(rs, QStringLiteral("RecipientTeam"), entry.RecipientTeam);
    setOptional(rs, QStringLiteral("RecipientIM"), entry.RecipientIM);
    rs.update();
}

Recordset rowOf(Database& common, qint64 rowId)
{
    return common.openTable(Table, {.where = QStringLiteral("rowid = ?"), .params = {rowId}});
}

} // namespace

void ensureEmailRecipientsTable(Database& common)
{
    // The schema's definition drives both branches, so a field added there also reaches existing
    // tables. Fields are compared by name only; a differing type goes unnoticed.
    const TableDef table = emailRecipientsTable().def;
    Transaction transaction(common);
    if (!common.tableExists(Table)) {
        common.createTable(table);
    } else {
        const TableDef stored = common.tableDef(Table);
        for (const FieldDef& field : table.fields)
            if (!stored.hasField(field.name))
                common.appendField(Table, field);
    }
    // Committed last, so that several appended fields take effect together.
    transaction.commit();
}

std::vector<EmailRecipientEntry> readEmailRecipients(Database& common)
{
    std::vector<EmailRecipientEntry> entries;
    Recordset rs
        = common.openRecordset(QStringLiteral("SELECT rowid, RecipientName, RecipientAddress, RecipientTeam, "
                                              "RecipientIM FROM EmailRecipients ORDER BY RecipientName, rowid"));
    // The fields are read by position: the SELECT order must match the member order of
    // EmailRecipientEntry.
    for (; !rs.eof(); rs.moveNext())
        entries.push_back({rs.field(0).toInt64(), rs.field(1).toText(), rs.field(2).toText(), rs.field(3).toText(),
            rs.field(4).toText()});
    return entries;
}

std::optional<RecipientRefusal> validateRecipient(const EmailRecipientEntry& entry)
{
    if (entry.RecipientName.isEmpty())
        return RecipientRefusal{QStringLiteral("Please include recipient name"), RecipientBox::Name};
    if (entry.RecipientAddress.isEmpty())
        return RecipientRefusal{QStringLiteral("Please include email address"), RecipientBox::Address};
    // Only the character is looked for, so "@" alone passes.
    if (!entry.RecipientAddress.contains(QLatin1Char('@')))
        return RecipientRefusal{QStringLiteral("Please correct the email address field"), RecipientBox::Address};
    return std::nullopt;
}

qint64 addEmailRecipient(Database& common, const EmailRecipientEntry& entry)
{
    // The condition 0 matches no row: the recordset serves only for adding.
    Recordset rs = common.openTable(Table, {.where = QStringLiteral("0")});
    rs.addNew();
    writeEntry(rs, entry);
    // Must follow the insert directly, since another insert on this connection would change the
    // value.
    return common.lastInsertRowId();
}

bool saveEmailRecipient(Database& common, qint64 rowId, const EmailRecipientEntry& entry)
{
    Recordset rs = rowOf(common, rowId);
    if (rs.eof())
        return false;
    rs.edit();
    writeEntry(rs, entry);
    return true;
}

bool deleteEmailRecipient(Database& common, qint64 rowId)
{
    // A rowid is unique, so the count is 1 or 0.
    return common.execute(QStringLiteral("DELETE FROM EmailRecipients WHERE rowid = ?"), {rowId}) == 1;
}
