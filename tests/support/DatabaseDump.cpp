// Dumping a database.
#include "support/DatabaseDump.h"

#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QStringList>

// Definitions and rows go into one flat list of lines, so two dumps can be compared as plain
// strings.
QString dumpDatabase(Database& db)
{
    QStringList out;
    Recordset tables
        = db.openRecordset(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (int t = 0; t < tables.recordCount(); ++t) {
        tables.moveTo(t);
        const QString name = tables.field(0).toText();
        out << tables.field(1).toText();
        // Quoting lets table names with spaces or keywords through.
        Recordset rows = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(name)));
        for (int r = 0; r < rows.recordCount(); ++r) {
            rows.moveTo(r);
            QStringList values;
            // Nulls get a marker of their own to differ from empty text: 1, null and an empty text
            // give "1|<null>|".
            for (int f = 0; f < rows.fieldCount(); ++f)
                values << (rows.field(f).isNull() ? QStringLiteral("<null>") : rows.field(f).toText());
            out << values.join(u'|');
        }
    }
    return out.join(u'\n');
}
