// Export file items.
#include "league/seasons/ExportItems.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

// Turns values into the comma-separated items of an export record and back. The writer gathers
// items in call order and line() joins them without clearing the list, so each record needs its
// own writer. The reader keeps its place in position_, and each next() goes on from where the last
// one stopped. An item leaves it as raw text with a mark for quotes; readExportItem then turns it
// into a value, and uses that mark to refuse a text where a number is expected.
void ExportRecordWriter::text(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    items_ << QLatin1Char('"') + quoted + QLatin1Char('"');
}

void ExportRecordWriter::whole(qint64 value)
{
    items_ << QString::number(value);
}

void ExportRecordWriter::truth(bool value)
{
    items_ << (value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
}

// to_chars takes no notice of the locale, so the decimal sign stays a period. The shortest form of
// a double needs at most 24 characters, so the result is used without testing for a full buffer.
void ExportRecordWriter::number(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    items_ << QString::fromLatin1(buffer, result.ptr - buffer);
}

void ExportRecordWriter::item(const Value& value, ItemKind kind)
{
    switch (kind) {
    case ItemKind::Text:
        text(value.toText());
        break;
    case ItemKind::Integer:
    case ItemKind::Long:
        whole(value.orIfNull(0).toInt64());
        break;
    case ItemKind::Double:
        number(value.orIfNull(0.0).toDouble());
        break;
    }
}

QString ExportRecordWriter::line() const
{
    return items_.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

std::optional<std::vector<ExportItem>> ExportRecordReader::next()
{
    const qsizetype size = text_.size();
    // Skipping every line end here lets CR LF count as one end and passes over blank lines.
    while (position_ < size && (isLineEnd(text_[position_]) || isBlank(text_[position_])))
        ++position_;
    if (position_ >= size)
        return std::nullopt;

    std::vector<ExportItem> items;
    for (;;) {
        ExportItem item;
        while (position_ < size && isBlank(text_[position_]))
            ++position_;
        if (position_ < size && text_[position_] == QLatin1Char('"')) {
            item.quoted = true;
            ++position_;
            for (;;) {
                if (position_ >= size)
                    throw ExportFormatError("a text item has no closing quote");
                // A quote ends the text unless another follows at once: "a""b" gives a"b. Commas
                // and line ends met here belong to the text.
                const QChar c = text_[position_++];
                if (c != QLatin1Char('"')) {
                    item.text += c;
                } else if (position_ < size && text_[position_] == QLatin1Char('"')) {
                    item.text += c;
                    ++position_;
                } else {
                    break;
                }
            }
            while (position_ < size && isBlank(text_[position_]))
                ++position_;
            if (position_ < size && text_[position_] != QLatin1Char(',') && !isLineEnd(text_[position_]))
                throw ExportFormatError("characters follow a quoted text item");
        } else {
            const qsizetype start = position_;
            while (position_ < size && text_[position_] != QLatin1Char(',') && !isLineEnd(text_[position_]))
                ++position_;
            item.text = text_.mid(start, position_ - start).trimmed();
        }
        items.push_back(std::move(item));
        // A comma promises one more item, so a line "1," gives two items, the second empty.
        if (position_ < size && text_[position_] == QLatin1Char(',')) {
            ++position_;
            continue;
        }
        return items;
    }
}

Value readExportItem(const ExportItem& item, ItemKind kind)
{
    // A text is taken whether it was quoted or not; the mark matters for numbers alone.
    if (kind == ItemKind::Text)
        return item.text;
    if (item.quoted)
        throw ExportFormatError("a text item stands where a number belongs");
    if (item.text.isEmpty())
        return kind == ItemKind::Double ? Value(0.0) : Value(0);
    bool ok = false;
    if (kind == ItemKind::Double) {
        const double value = QLocale::c().toDouble(item.text, &ok);
        // "nan" and "inf" read as numbers; no rate or average of a park or an era is either.
        if (!ok || !std::isfinite(value))
            throw ExportFormatError("an item is not a number");
        return value;
    }
    const qint64 value = item.text.toLongLong(&ok);
    const qint64 low
        = kind == ItemKind::Integer ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    const qint64 high
        = kind == ItemKind::Integer ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    // The bounds are those of the kind: 40000 is refused as Integer but read as Long. A failed
    // conversion gives 0, which lies in range, so ok must be tested too.
    if (!ok || value < low || value > high)
        throw ExportFormatError("an item is not a whole number in its range");
    return value;
}
