// Text and links for the HTML pages: escaping that keeps a page pure ASCII, links to pages and
// files, the page colours and the body line.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Data text (names, titles, captions, file names shown) as HTML: "&", "<", ">", '"' and "'" as
// entities, every character from 128 up as a numeric reference ("&#233;"), so the page is ASCII.
QString htmlEscaped(const QString& text);
// Whether htmlEscaped leaves the text as it is: ASCII, none of it a character written as an entity.
bool plainForHtml(QStringView text);

// A link to a page or file beside the page: the name percent-encoded, ready for an attribute.
QString hrefRelative(const QString& fileName);

// A link to a file anywhere on this machine: its "file:" URL, encoded, ready for an attribute.
QString hrefFile(const QString& path);

// The page colours as six hexadecimal digits (red first): the back colour and the text colour.
struct HtmlColours {
    QString back;
    QString text;
};
// The colours of two colour numbers (0x00BBGGRR).
HtmlColours htmlColoursOf(std::uint32_t backColor, std::uint32_t foreColor);

// "<body bgcolor=#BACK text=#TEXT>" in the colours, or "<BODY>" without them.
QString bodyLine(const std::optional<HtmlColours>& colours);

// A cell drawn in reverse: its opening, the text colour as its background, and the back colour
// as its font's colour, then its content.
QString colouredCell(const HtmlColours& colours, const QString& opening, const QString& content);
