// The eras file reader.
#include "data/DefensiveErasFile.h"

#include "data/schema/CommonSchema.h"
#include "platform/sys/TextFiles.h"

#include <limits>
#include <optional>

namespace {

// Reads the eras text in three passes that each feed the next: the text is split into items, each
// run of items as long as the table's field list becomes one record, and each item is checked and
// converted by the field at its position. Line ends carry no meaning for records, so one item too
// many or too few shifts everything after it. The first problem ends the reading with an error
// text and no records.
struct Item {
    QString text;
    bool quoted = false;
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Splits the text into items. A comma ends an item; so does a line end, and a line end after a
// comma or a blank line adds no item. Two commas in a row hold an empty item.
std::optional<std::vector<Item>> splitItems(const QString& text, QString& error)
{
    std::vector<Item> items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool afterComma = false;
    while (i < n) {
        const QChar c = text[i];
        if (isBlank(c)) {
            ++i;
        } else if (isLineEnd(c)) {
            afterComma = false;
            ++i;
        } else if (c == QLatin1Char(',')) {
            // Only a comma that follows another comma adds an empty item: "1,,2" gives three
            // items, while a comma at the start of the text or of a line adds none.
            if (afterComma)
                items.push_back({});
            afterComma = true;
            ++i;
        } else if (c == QLatin1Char('"')) {
            // The next quote closes the item, so commas and line ends inside it belong to the
            // text, and a doubled quote is no escape.
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) {
                error = QStringLiteral("A text item has no closing quote.");
                return std::nullopt;
            }
            items.push_back({text.mid(i + 1, close - i - 1), true});
            i = close + 1;
            afterComma = false;
        } else {
            qsizetype end = i;
            while (end < n && text[end] != QLatin1Char(',') && !isLineEnd(text[end]))
                ++end;
            items.push_back({text.mid(i, end - i).trimmed(), false});
            i = end;
            afterComma = false;
        }
    }
    return items;
}

std::optional<Value> fieldValue(const FieldDef& field, const Item& item)
{
    if (field.type == FieldType::Text) {
        QString value = item.text;
        if (value.size() > field.size)
            return std::nullopt;
        // The cell values hold one blank for an empty cell; the era's name is kept as written.
        if (value.isEmpty() && field.name != QLatin1String("EraName"))
            value = QStringLiteral(" ");
        return Value(value);
    }
    // The quoted flag is kept for this test: "12" in quotes is a text and is refused for a number
    // field. An empty item is refused as well, since it does not parse.
    if (item.quoted)
        return std::nullopt;
    bool ok = false;
    const qint64 number = item.text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const bool fits = field.type == FieldType::Byte
        ? number >= 0 && number <= 255
        : number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max();
    if (!fits)
        return std::nullopt;
    return Value(number);
}

} // namespace

DefensiveErasFile readDefensiveErasFile(const QString& path)
{
    DefensiveErasFile file;
    const auto text = readTextFile(path);
    if (!text) {
        file.error = QStringLiteral("Cannot read '%1'.").arg(path);
        return file;
    }
    const auto items = splitItems(*text, file.error);
    if (!items)
        return file;
    const TableDef table = defensiveErasTable();
    const size_t width = size_t(table.fieldCount());
    // A file without items passes this test, as 0 % width is 0; the check for no records below
    // catches it.
    if (items->size() % width != 0) {
        file.error = QStringLiteral("'%1' ends inside a record.").arg(path);
        return file;
    }
    std::vector<std::vector<Value>> records;
    for (size_t start = 0; start < items->size(); start += width) {
        std::vector<Value> record;
        for (size_t k = 0; k < width; ++k) {
            const auto value = fieldValue(table.fields[k], (*items)[start + k]);
            if (!value) {
                // Path and field name go in with one call, so a "%3" inside the path is not taken
                // for a placeholder.
                file.error = QStringLiteral("Record %1 of '%2': the item for %3 does not fit.")
                                 .arg(records.size() + 1)
                                 .arg(path, table.fields[k].name);
                return file;
            }
            record.push_back(*value);
        }
        records.push_back(std::move(record));
    }
    if (records.empty()) {
        // An empty table would stay, and the file would not be read again.
        file.error = QStringLiteral("'%1' holds no era.").arg(path);
        return file;
    }
    // Records are handed over only here, so each return above leaves them empty.
    file.records = std::move(records);
    return file;
}
