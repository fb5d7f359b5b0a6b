// Escaping, links and colours of the HTML pages.
#include "reports/kit/HtmlText.h"

#include "platform/sys/ColorToHtml.h"

#include <QUrl>

// Turns text, file names and colour numbers into pieces of HTML. htmlEscaped asks plainForHtml
// first and hands plain text back without building a new string. Both link functions
// percent-encode and then escape, so an "&" or "'" left in the URL cannot upset the attribute. The
// colours are kept as bare digits, and the markup around them supplies the "#".
bool plainForHtml(QStringView text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // This set has to match the cases of htmlEscaped: a character missing here would reach the
        // page unescaped.
        if (unit >= 0x80 || unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"' || unit == u'\'')
            return false;
    }
    return true;
}

QString htmlEscaped(const QString& text)
{
    if (plainForHtml(text))
        return text;
    QString out;
    out.reserve(text.size());
    // UCS-4 joins surrogate pairs, so U+1F600 becomes the single reference "&#128512;" and not two
    // halves.
    for (const char32_t code : text.toUcs4()) {
        switch (code) {
        case U'&':
            out += QLatin1String("&amp;");
            break;
        case U'<':
            out += QLatin1String("&lt;");
            break;
        case U'>':
            out += QLatin1String("&gt;");
            break;
        case U'"':
            out += QLatin1String("&quot;");
            break;
        case U'\'':
            out += QLatin1String("&#39;");
            break;
        default:
            if (code < 128)
                out += QChar(char16_t(code));
            else
                out += QStringLiteral("&#%1;").arg(std::uint32_t(code));
        }
    }
    return out;
}

QString hrefRelative(const QString& fileName)
{
    // A "/" in the name becomes "%2F", so the link stays within one folder.
    return htmlEscaped(QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
}

QString hrefFile(const QString& path)
{
    return htmlEscaped(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

HtmlColours htmlColoursOf(std::uint32_t backColor, std::uint32_t foreColor)
{
    return {ColorToHtml(backColor), ColorToHtml(foreColor)};
}

QString bodyLine(const std::optional<HtmlColours>& colours)
{
    if (!colours)
        return QStringLiteral("<BODY>");
    return QStringLiteral("<body bgcolor=#%1 text=#%2>").arg(colours->back, colours->text);
}

QString colouredCell(const HtmlColours& colours, const QString& opening, const QString& content)
{
    // The opening must stop just before the colour digits. The content goes in as it is, so data
    // text must already be escaped.
    return opening + colours.text + QStringLiteral("><font color=#") + colours.back + QStringLiteral(">") + content;
}
