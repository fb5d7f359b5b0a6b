// Escaping to ASCII, links and the body line of the HTML pages.
#include "reports/kit/HtmlText.h"

#include <gtest/gtest.h>

// Pins the exact strings the HTML helpers return, so a change in escaping, percent encoding or hex
// case fails as a plain text mismatch. Data text and link targets go straight through their
// helpers, while the colours made by htmlColoursOf are passed on to bodyLine and colouredCell. The
// last test therefore covers the three working together.
TEST(HtmlText, DataTextBecomesPureAsciiWithEntitiesAndNumericReferences)
{
    const struct {
        const char16_t* text;
        const char* html;
    } cases[] = {
        {u"Boston Red Sox", "Boston Red Sox"},
        {u"<b>X</b> & Co", "&lt;b&gt;X&lt;/b&gt; &amp; Co"},
        {u"O'Neill \"Tip\"", "O&#39;Neill &quot;Tip&quot;"},
        {u"Montr\u00e9al Expos", "Montr&#233;al Expos"},
        {u"Pe\u00f1a \u2013 \u00c1lvarez", "Pe&#241;a &#8211; &#193;lvarez"},
        {u"\U0001F600", "&#128512;"}, // one reference for a character beyond the basic plane
        {u"&amp;", "&amp;amp;"}, // text, not markup
        {u"", ""},
    };
    for (const auto& c : cases) {
        const QString html = htmlEscaped(QString::fromUtf16(c.text));
        EXPECT_EQ(html, c.html);
        for (const QChar ch : html)
            EXPECT_LT(ch.unicode(), 128) << html.toStdString();
    }
}

TEST(HtmlText, LinksArePercentEncodedAndReadyForAnAttribute)
{
    EXPECT_EQ(hrefRelative("Boston Red Sox.htm"), "Boston%20Red%20Sox.htm");
    EXPECT_EQ(hrefRelative("A&B's <1>.htm"), "A%26B%27s%20%3C1%3E.htm");
    EXPECT_EQ(hrefRelative("Montr\u00e9al.htm"), "Montr%C3%A9al.htm");
    EXPECT_EQ(hrefFile("/data/DATA08/1985 Season/Game Results/GameResultsBOS@NYA12.htm"),
        "file:///data/DATA08/1985%20Season/Game%20Results/GameResultsBOS@NYA12.htm");
    // A file link keeps & and ' as they are in the path, so they need entities for the attribute.
    // The relative link above turns them into %26 and %27 instead.
    EXPECT_EQ(hrefFile("/data/A&B/x'y.htm"), "file:///data/A&amp;B/x&#39;y.htm");
}

TEST(HtmlText, BodyLineAndInvertedCells)
{
    const HtmlColours colours = htmlColoursOf(0x003F40, 0xFFFFFF);
    // The low byte of the colour number is red: 0x003F40 splits into 40, 3F and 00, written in
    // that order.
    EXPECT_EQ(colours.back, "403F00");
    EXPECT_EQ(colours.text, "FFFFFF");
    EXPECT_EQ(bodyLine(colours), "<body bgcolor=#403F00 text=#FFFFFF>");
    EXPECT_EQ(bodyLine(std::nullopt), "<BODY>");
    EXPECT_EQ(colouredCell(colours, "<td bgcolor=#", "<b>W</b></font></td>"),
        "<td bgcolor=#FFFFFF><font color=#403F00><b>W</b></font></td>");
}
