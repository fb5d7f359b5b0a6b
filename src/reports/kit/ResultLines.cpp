// A page's or file's text gathered as UTF-8.
#include "reports/kit/ResultLines.h"

#include "reports/kit/HtmlText.h"

#include <algorithm>
#include <charconv>

// Gathers text as UTF-8 in bytes_, of which the first used_ bytes count. Growing at least doubles
// the buffer, so many small appends cause few copies. The other methods add their text through
// append or put.
void ResultLines::grow(std::size_t size)
{
    bytes_.resize(qsizetype(std::max({std::size_t(bytes_.size()) * 2, used_ + size, std::size_t(256)})));
}

void ResultLines::append(QStringView text)
{
    char* out = room(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            // Beyond ASCII: the rest as Qt writes UTF-8.
            used_ += std::size_t(i);
            // The prefix is pure ASCII, so the cut cannot split a surrogate pair.
            const QByteArray rest = text.mid(i).toUtf8();
            put(rest.constData(), rest.size());
            return;
        }
        out[i] = char(unit);
    }
    used_ += std::size_t(text.size());
}

ResultLines& ResultLines::operator<<(int number)
{
    // The longest 32-bit number takes 11 characters. to_chars writes no terminator, so the length
    // is passed on.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    put(digits, written.ptr - digits);
    return *this;
}

ResultLines& ResultLines::escaped(QStringView text)
{
    // Plain text is appended straight from the view, without a temporary string.
    if (plainForHtml(text))
        append(text);
    else
        append(htmlEscaped(text.toString()));
    return *this;
}
