// Text files in UTF-8 or Windows-1252.
#include "platform/sys/TextFiles.h"

#include "platform/sys/SaveFileCommit.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>

namespace {

// Windows-1252 is Latin-1 but for 0x80..0x9F, where it has quotes, dashes and a few letters
// (the five codes it leaves undefined stay as they are).
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += QChar(code >= 0x80 && code <= 0x9F ? Windows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

// How much of a file's beginning tells its wide encoding.
constexpr qsizetype WideTextSample = 1024;

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char byte : mark)
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    return true;
}

// The wide encoding of text without a byte-order mark: in UTF-16 every plain letter carries a
// zero byte on the same side of its pair, in UTF-32 the top bytes of every unit are zero and its
// lowest byte is the letter. Windows-1252 and UTF-8 text holds no zero bytes at all, and a file
// of nothing but zero bytes is damaged, not wide.
const char* unmarkedWideEncoding(const QByteArray& bytes)
{
    const qsizetype size = std::min(bytes.size(), WideTextSample);
    qsizetype zeros[4] = {};
    for (qsizetype i = 0; i < size; ++i)
        if (bytes[i] == '\0')
            ++zeros[i % 4];
    if (zeros[0] + zeros[1] + zeros[2] + zeros[3] == 0)
        return nullptr;
    const qsizetype units = size / 4;
    const bool littleEndian = zeros[3] >= units && zeros[2] * 2 >= units && zeros[0] * 2 < units;
    const bool bigEndian = zeros[0] >= units && zeros[1] * 2 >= units && zeros[3] * 2 < units;
    if (units > 0 && (littleEndian || bigEndian))
        return "UTF-32";
    const qsizetype even = zeros[0] + zeros[2];
    const qsizetype odd = zeros[1] + zeros[3];
    const qsizetype pairs = size / 2;
    if (pairs > 0 && std::max(even, odd) * 4 >= pairs && std::min(even, odd) * 8 <= std::max(even, odd))
        return "UTF-16";
    return nullptr;
}

} // namespace

std::optional<QString> wideTextProblem(const QByteArray& bytes, const QString& path)
{
    const char* encoding = nullptr;
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        encoding = "UTF-32";
    else if (startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF}))
        encoding = "UTF-16";
    else
        encoding = unmarkedWideEncoding(bytes);
    if (!encoding)
        return std::nullopt;
    return QStringLiteral("%1 is saved as %2 text. Save it as plain text (ANSI or UTF-8) and import it again.")
        .arg(QFileInfo(path).fileName(), QLatin1String(encoding));
}

std::optional<QString> wideTextFileProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return wideTextProblem(file.read(WideTextSample), path);
}

std::optional<QString> readTextFileKeepingLineEnds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = decodeWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<QString> readTextFile(const QString& path)
{
    std::optional<QString> text = readTextFileKeepingLineEnds(path);
    if (!text)
        return std::nullopt;
    text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text->replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool writeTextFile(const QString& path, const QString& text, bool crlf, QString* reason)
{
    QSaveFile file(path);
    const auto failed = [&] {
        if (reason)
            *reason = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    QString body = text;
    if (crlf) {
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    const QByteArray bytes = body.toUtf8();
    if (file.write(bytes) != bytes.size())
        return failed();
    return commitWhole(file) || failed();
}
