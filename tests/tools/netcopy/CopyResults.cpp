/*
 * Turns a game and a season into text that can be compared. A season is dumped as one line per
 * stored value, and two dumps are compared as sorted lists of lines. The guest's posting is
 * measured by putting a scratch copy in the place of the open season and dumping it before and
 * after.
 */
#include "CopyResults.h"

#include "support/GameRecordText.h"

#include "game/posting/PostingDriver.h"
#include "platform/db/TableDef.h"
#include "program/Program.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <exception>

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

void writeGameRecord(Program& program, const QString& prefix)
{
    writeText(prefix + QStringLiteral("-record.txt"), gameRecordText(program.game));
}

QString seasonDump(Program& program)
{
    // One line per stored value, "table|rowid|field=value": a posting shows as the values it
    // changed, whatever else the two copies' seasons hold (their first-start charts differ).
    Database& db = seasonDatabase(program);
    QStringList out;
    Recordset tables
        = db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (int t = 0; t < tables.recordCount(); ++t) {
        tables.moveTo(t);
        const QString name = tables.field(0).toText();
        Recordset rows = db.openRecordset(
            QStringLiteral("SELECT rowid AS RowKey, * FROM %1 ORDER BY rowid").arg(quoteIdentifier(name)));
        for (int r = 0; r < rows.recordCount(); ++r) {
            rows.moveTo(r);
            const QString row = name + u'|' + rows.field(0).toText() + u'|';
            // Field 0 is the RowKey alias selected in front of the table's own columns, so the
            // values start at 1. A NULL is written as <null> to keep it apart from an empty text.
            for (int f = 1; f < rows.fieldCount(); ++f)
                out << row + rows.fieldName(f) + u'='
                        + (rows.field(f).isNull() ? QStringLiteral("<null>") : rows.field(f).toText());
        }
    }
    return out.join(u'\n');
}

QString dumpDifference(const QString& before, const QString& after)
{
    QStringList was = before.split(QLatin1Char('\n'));
    QStringList now = after.split(QLatin1Char('\n'));
    std::sort(was.begin(), was.end());
    std::sort(now.begin(), now.end());
    QStringList removed;
    QStringList added;
    // set_difference needs both lists sorted, and it counts duplicates: a line held twice before
    // and once after is reported as removed once.
    std::set_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(removed));
    std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(added));
    QStringList lines;
    for (const QString& line : removed)
        lines << QStringLiteral("- ") + line;
    for (const QString& line : added)
        lines << QStringLiteral("+ ") + line;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString postingInScratchCopy(Program& program, const QString& folder)
{
    const QString path = folder + QStringLiteral("/guest-scratch-season.db");
    // VACUUM INTO refuses a target that already has content, so what an earlier call left has to
    // go first.
    QFile::remove(path);
    try {
        seasonDatabase(program).execute(QStringLiteral("VACUUM INTO ?"), {path});
        std::unique_ptr<Database> scratch = Database::open(path);
        std::swap(program.season.SeasonDb, scratch);
        const QString before = seasonDump(program);
        // The guest flag is taken down for the posting alone; its old value is kept for putting
        // back.
        const bool guest = std::exchange(program.app.InternetGuest, false);
        const PostingOutcome posted = PostGameStats(program);
        if (posted.posted())
            WriteKeptPostingRows(program);
        program.app.InternetGuest = guest;
        // Dumped while the scratch copy still stands in for the season: after the swap below this
        // would read the real one.
        const QString after = seasonDump(program);
        std::swap(program.season.SeasonDb, scratch);
        if (!posted.posted())
            return QStringLiteral("not posted: ") + posted.reason.text + QLatin1Char('\n');
        return dumpDifference(before, after);
    } catch (const std::exception& error) {
        return QStringLiteral("failed: ") + QString::fromUtf8(error.what()) + QLatin1Char('\n');
    }
}
