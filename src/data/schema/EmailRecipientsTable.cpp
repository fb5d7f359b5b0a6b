// EmailRecipients: the people exported games are mailed to. The fields a new row leaves empty
// stay Null; SQLite's rowid is the row's key.
#include "data/schema/CommonSchema.h"

TableSchema emailRecipientsTable()
{
    TableSchema table;
    table.def.name = QStringLiteral("EmailRecipients");
    table.def.fields = {
        plainField(QStringLiteral("RecipientAddress"), FieldType::Text, 100),
        plainField(QStringLiteral("RecipientName"), FieldType::Text, 50),
        plainField(QStringLiteral("RecipientTeam"), FieldType::Text, 50),
        plainField(QStringLiteral("RecipientIM"), FieldType::Text, 25),
    };
    return table;
}
