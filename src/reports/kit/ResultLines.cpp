// A page's or file's text gathered as UTF-8.
#include "reports/kit/ResultLines.h"

#include "reports/kit/HtmlText.h"

#include <charconv>

namespace {

// Whether the text is plain ASCII, none of it a character HTML writes as an entity.
bool plainForHtml(QStringView text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80 || unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"' || unit == u'\'')
            return false;
    }
    return true;
}

} // namespace

void ResultLines::append(QStringView text)
{
    const std::size_t start = bytes_.size();
    bytes_.resize(start + std::size_t(text.size()));
    char* out = bytes_.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            // Beyond ASCII: the rest as Qt writes UTF-8.
            bytes_.resize(start + std::size_t(i));
            const QByteArray rest = text.mid(i).toUtf8();
            bytes_.append(rest.constData(), std::size_t(rest.size()));
            return;
        }
        out[i] = char(unit);
    }
}

ResultLines& ResultLines::operator<<(int number)
{
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    put(digits, written.ptr - digits);
    return *this;
}

ResultLines& ResultLines::escaped(QStringView text)
{
    if (plainForHtml(text))
        append(text);
    else
        append(htmlEscaped(text.toString()));
    return *this;
}
