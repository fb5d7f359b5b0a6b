// The CSV folder reader.
#include "transfer/lahman/CsvFolderCatalogue.h"

#include "platform/sys/TextFiles.h"
#include "transfer/lahman/CsvRecords.h"
#include "transfer/lahman/LahmanValues.h"

#include <QDir>
#include <QFile>

CsvFolderCatalogue::CsvFolderCatalogue(const QString& folder)
    : folder_(folder)
{
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
        if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            continue;
        const QString table = file.left(file.size() - 4);
        if (table.isEmpty() || files_.contains(table.toCaseFolded()))
            continue;
        files_.insert(table.toCaseFolded(), file);
        tables_ << table;
    }
}

QStringList CsvFolderCatalogue::tableNames()
{
    return tables_;
}

QString CsvFolderCatalogue::pathOf(const QString& table) const
{
    const QString path = QDir(folder_).filePath(files_.value(table.toCaseFolded()));
    if (const std::optional<QString> wide = wideTextFileProblem(path))
        throw LahmanReadError(*wide);
    return path;
}

QByteArray CsvFolderCatalogue::readFile(const QString& table) const
{
    const QString file = files_.value(table.toCaseFolded());
    QFile input(pathOf(table));
    if (file.isEmpty() || !input.open(QIODevice::ReadOnly))
        throw LahmanReadError(QStringLiteral("The file %1.csv cannot be read.").arg(table));
    return input.readAll();
}

QString CsvFolderCatalogue::placeOf(const QString& table)
{
    return files_.value(table.toCaseFolded(), table + QStringLiteral(".csv"));
}

QStringList CsvFolderCatalogue::columnNames(const QString& table)
{
    QFile input(pathOf(table));
    if (!input.open(QIODevice::ReadOnly))
        throw LahmanReadError(QStringLiteral("The file %1.csv cannot be read.").arg(table));
    // The header is all that is needed: read up to the end of the first record.
    QByteArray head;
    bool quoted = false;
    char c = 0;
    while (input.getChar(&c)) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r'))
            break;
        head.append(c);
    }
    CsvRecords header(head);
    QStringList names;
    if (header.next())
        for (int i = 0; i < header.fieldCount(); ++i)
            names << header.field(i).trimmed();
    return names;
}

namespace {

// A value past the fields the first line names: a comma too many (a name with a comma left
// unquoted, a value put in by hand) moves the row's later values into the wrong columns. Empty
// fields there (a comma at the line's end) move nothing.
bool hasFieldsBeyond(const CsvRecords& records, int namedFields)
{
    for (int i = namedFields; i < records.fieldCount(); ++i)
        if (!records.fieldIsEmpty(i))
            return true;
    return false;
}

} // namespace

void CsvFolderCatalogue::readRows(
    const QString& table, const std::vector<LahmanColumnRequest>& wanted, const LahmanRowSink& onRow)
{
    CsvRecords records(readFile(table));
    if (!records.next())
        return; // no header, no rows
    const int namedFields = records.fieldCount();
    std::vector<Value> values(wanted.size());
    while (records.next()) {
        for (size_t i = 0; i < wanted.size(); ++i) {
            const int index = wanted[i].index;
            if (records.fieldIsEmpty(index))
                values[i] = Value();
            else if (wanted[i].number) {
                // Digits read the same in every encoding. Any other field (a fraction, a number
                // past 64 bits, no number) stays text, so that a value refused is named as the
                // file has it ("2.50", not "2.5"; "100000000000000000000", not "1e+20").
                values[i] = plainNumber(records.rawField(index));
                if (!values[i].isWholeNumber())
                    values[i] = Value(records.field(index));
            } else {
                values[i] = Value(records.field(index));
            }
        }
        LahmanRowPlace place{records.lineNumber()};
        if (records.fieldCount() < namedFields || hasFieldsBeyond(records, namedFields)) {
            place.fields = records.fieldCount();
            place.namedFields = namedFields;
        }
        onRow(values, place);
    }
}
