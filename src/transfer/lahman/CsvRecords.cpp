// The RFC 4180 reader.
#include "transfer/lahman/CsvRecords.h"

#include <QStringDecoder>

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; the other bytes are Latin-1.
constexpr char16_t windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const char* data, qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

CsvRecords::CsvRecords(QByteArray content)
    : content_(std::move(content))
{
    if (content_.startsWith("\xEF\xBB\xBF"))
        position_ = 3;
    // Files written or copied by old DOS and Windows tools end with an end-of-file mark (Ctrl+Z),
    // some with several or with a line end after it; read as text, it would be a last row of one
    // field.
    qsizetype end = content_.size();
    bool endMark = false;
    while (end > position_
        && (content_.at(end - 1) == '\x1A' || content_.at(end - 1) == '\r' || content_.at(end - 1) == '\n')) {
        endMark = endMark || content_.at(end - 1) == '\x1A';
        --end;
    }
    if (endMark)
        content_.truncate(end);
    ascii_ = isAscii(content_);
    utf8_ = ascii_ || isValidUtf8(content_);
}

bool CsvRecords::next()
{
    const char* data = content_.constData();
    const qsizetype size = content_.size();
    fields_.clear();
    while (position_ < size) {
        recordLine_ = line_;
        bool lineEnded = false;
        while (!lineEnded) {
            Span span;
            if (position_ < size && data[position_] == '"') {
                // A quoted field runs to the quote that no second quote follows; commas and line
                // ends inside it are its own. Text after the closing quote is kept with it.
                span.quoted = true;
                span.start = ++position_;
                while (position_ < size) {
                    if (data[position_] == '"') {
                        if (position_ + 1 < size && data[position_ + 1] == '"') {
                            position_ += 2;
                            continue;
                        }
                        break;
                    }
                    if (data[position_] == '\n')
                        ++line_;
                    ++position_;
                }
                span.length = position_ - span.start;
                if (position_ < size)
                    ++position_; // the closing quote
                const qsizetype rest = position_;
                while (position_ < size && data[position_] != ',' && data[position_] != '\n' && data[position_] != '\r')
                    ++position_;
                if (position_ > rest)
                    span.length = position_ - span.start; // keeps the stray quote and what follows
            } else {
                span.start = position_;
                while (position_ < size && data[position_] != ',' && data[position_] != '\n' && data[position_] != '\r')
                    ++position_;
                span.length = position_ - span.start;
            }
            fields_.push_back(span);
            if (position_ >= size) {
                lineEnded = true;
            } else if (data[position_] == ',') {
                ++position_;
            } else {
                if (data[position_] == '\r' && position_ + 1 < size && data[position_ + 1] == '\n')
                    ++position_;
                ++position_;
                ++line_;
                lineEnded = true;
            }
        }
        if (fields_.size() == 1 && fields_[0].length == 0 && !fields_[0].quoted) {
            fields_.clear(); // an empty line
            continue;
        }
        return true;
    }
    return false;
}

QString CsvRecords::decode(const char* data, qsizetype length) const
{
    if (ascii_)
        return QString::fromLatin1(data, length);
    if (utf8_)
        return QString::fromUtf8(data, length);
    // A file of both encodings (a line edited in another editor): each field in its own.
    const QByteArray bytes = QByteArray::fromRawData(data, length);
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return fromWindows1252(data, length);
}

QString CsvRecords::field(int index) const
{
    if (index < 0 || index >= int(fields_.size()))
        return QString();
    const Span& span = fields_[size_t(index)];
    QString text = decode(content_.constData() + span.start, span.length);
    if (span.quoted)
        text.replace(QLatin1String("\"\""), QLatin1String("\""));
    return text;
}

QByteArrayView CsvRecords::rawField(int index) const
{
    if (index < 0 || index >= int(fields_.size()))
        return {};
    const Span& span = fields_[size_t(index)];
    return QByteArrayView(content_.constData() + span.start, span.length);
}

bool CsvRecords::fieldIsEmpty(int index) const
{
    return index < 0 || index >= int(fields_.size()) || fields_[size_t(index)].length == 0;
}
