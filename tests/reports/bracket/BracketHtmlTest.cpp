// The bracket's HTML table: golden lines of the small layouts, the rows that differ in double
// elimination, and the links of the web site.
#include "reports/bracket/BracketWriters.h"

#include <gtest/gtest.h>

namespace {

// Wide and the four coloured strings are openers: they end inside the paragraph, so a cell needs
// in() to add its text and the closing tag. GapWide, GapNarrow, Bar, In, Out and Blank are whole
// cells and go into row() as they stand.
const QString Wide = "<td width='20%'><p align='center'>";
const QString Orange = "<td width='20%' bgcolor='#FF9933'><p align='center'>";
const QString Green = "<td width='20%' bgcolor='#00FF99'><p align='center'>";
const QString Blue = "<td width='20%' bgcolor='#0099CC'><p align='center'>";
const QString Yellow = "<td width='20%' bgcolor='#FFFF00'><p align='center'>";
const QString GapWide = "<td width='20%'> </td>";
const QString GapNarrow = "<td width='5%'>  </td>";
const QString Bar = "<td width='5%'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; |</td>";
const QString In = "<td width='5%'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; &gt;&gt;</td>";
const QString Out = "<td width='5%'>>>>></td>";
// Built from Wide, so it has to stay below it: strings at namespace scope are constructed in the
// order they stand in the file.
const QString Blank = Wide + " </td>";

QString row(const QStringList& cells)
{
    return "<tr>" + cells.join(QString()) + "</tr>";
}

QString in(const QString& opener, const QString& text)
{
    return opener + text + "</td>";
}

// Text that ends with CR LF splits into its lines plus one empty string, which takeLast() checks
// and removes. Empty text splits into that one empty string, so the result is an empty list, the
// answer NoLayoutWritesNothing waits for.
QStringList linesOf(const ResultLines& lines)
{
    QStringList list = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // every line ends with CR LF
    return list;
}

QStringList htmlOf(const BracketModel& model, const BracketTeamPage& teamPage = {})
{
    ResultLines lines;
    writeBracketHtml(model, lines, teamPage);
    return linesOf(lines);
}

QStringList names(int count)
{
    QStringList list;
    for (int at = 1; at <= count; ++at)
        list << QStringLiteral("Team %1").arg(at);
    return list;
}

} // namespace

TEST(BracketHtml, TwoTeamsGoldenWithCaptionsEscaped)
{
    // The model keeps the names raw; escaping is expected of the writer. The accented letter is
    // U+00E9 and 0xE9 is 233, hence the numeric entity with 233 in the expected line.
    BracketModel model = startingBracket(2, true, {"A&B's <Club>", QString::fromUtf16(u"Montr\u00e9al")});
    model.round1Series[0] = "A&B Wins Series 4-2";
    const QStringList expected{
        "<table border='0' width='325' id='table1'><tr><td width='20%'><p align='center'><b>Championship</b></td></tr>",
        "<tr><td width='20%'> </td></tr>",
        "<tr><td width='20%' bgcolor='#FF9933'><p align='center'>A&amp;B&#39;s &lt;Club&gt;</td></tr>",
        "<tr><td width='20%'><p align='center'>A&amp;B Wins Series 4-2</td></tr>",
        "<tr><td width='20%' bgcolor='#FF9933'><p align='center'>Montr&#233;al</td></tr>",
        "</table>",
    };
    EXPECT_EQ(htmlOf(model), expected);
}

TEST(BracketHtml, FourTeamsPartlyDecidedGolden)
{
    BracketModel model = startingBracket(4, false, {"Boston", "New York", "Detroit", "Toronto"});
    model.round1Series[0] = "BOS Wins Series 2-1";
    model.round2[0] = "Boston";
    // The first two literals have no comma between them and join into one list element, because
    // the heading row is a single line that also opens the table. A comma there would shift each
    // later row by one.
    const QStringList expected{
        "<table border='0' width='650' id='table1'><tr><td width='20%'><p align='center'><b>Semi Finals</b></td>"
        "<td width='5%'><b>  </b></td><td width='20%'><p align='center'><b>Championship</b></td></tr>",
        row({GapWide, GapNarrow, GapWide}),
        row({in(Green, "Boston"), GapNarrow, GapWide}),
        row({in(Wide, "BOS Wins Series 2-1"), Out, GapWide}),
        row({in(Green, "New York"), Bar, in(Orange, "Boston")}),
        row({Blank, In, in(Wide, "Championship")}),
        row({in(Green, "Detroit"), Bar, in(Orange, "Winner Series 2")}),
        row({in(Wide, "Series 2"), Out, GapWide}),
        row({in(Green, "Toronto"), GapNarrow, GapWide}),
        "</table>",
    };
    EXPECT_EQ(htmlOf(model), expected);
}

TEST(BracketHtml, EightAndSixteenTeamTables)
{
    const QStringList eight = htmlOf(startingBracket(8, false, names(8)));
    // The heading is row 1 at element 0, so row n stands at element n - 1: 17 rows and the closing
    // tag make 18.
    ASSERT_EQ(eight.size(), 18); // heading, rows 2 to 17, "</table>"
    EXPECT_TRUE(eight[0].startsWith("<table border='0' width='999' id='table1'><tr>"));
    EXPECT_TRUE(eight[0].contains("<b>Quarter Finals</b>"));
    EXPECT_EQ(eight[9], row({GapWide, GapNarrow, GapWide, In, in(Wide, "Championship")})); // row 10
    EXPECT_EQ(eight[16], row({in(Blue, "Team 8"), GapNarrow, GapWide, GapNarrow, GapWide})); // row 17

    BracketModel decided = startingBracket(16, false, names(16));
    // The final is filled in while the earlier rounds keep their starting texts, as "Winner Series
    // 6" further down shows. Texts are written slot by slot, with no demand that the rounds agree.
    decided.round4[0] = "Team 1";
    decided.round4[1] = "Team 16";
    decided.round4Series[0] = "Team 16 Wins Series 4-3";
    const QStringList sixteen = htmlOf(decided);
    ASSERT_EQ(sixteen.size(), 34);
    EXPECT_TRUE(sixteen[0].contains("<b>First Round</b>"));
    EXPECT_EQ(sixteen[16], // row 17
        row({in(Yellow, "Team 8"), GapNarrow, GapWide, GapNarrow, GapWide, Bar, in(Orange, "Team 1")}));
    EXPECT_EQ(
        sixteen[17], row({GapWide, GapNarrow, GapWide, GapNarrow, GapWide, In, in(Wide, "Team 16 Wins Series 4-3")}));
    EXPECT_EQ(sixteen[22], row({in(Yellow, "Team 11"), Bar, in(Blue, "Winner Series 6"), Bar, GapWide, Bar, GapWide}));
    EXPECT_EQ(sixteen[33], "</table>");
}

TEST(BracketHtml, DoubleEliminationEndsWithTheLosersFinal)
{
    const QStringList four = htmlOf(startingBracket(4, true, names(4)));
    ASSERT_EQ(four.size(), 16); // a table of 15 rows
    EXPECT_EQ(four[12], row({in(Blue, "Loser Series 2"), Bar, in(Green, "Winner Series 3"), Bar, GapWide})); // row 13
    EXPECT_EQ(four[14], row({Blank, Bar, in(Green, "Loser Series 4"), GapNarrow, GapWide}));

    const QStringList eight = htmlOf(startingBracket(8, true, names(8)));
    ASSERT_EQ(eight.size(), 33); // a table of 32 rows
    EXPECT_EQ(eight[18],
        row({in(Yellow, "Loser Series 1"), GapNarrow, GapWide, GapNarrow, GapWide, Bar,
            in(Orange, "Winner Series 11")})); // row 19
    // Winner Series 12 and Loser Series 11 are round4[2] and round4[3] of the model, yet they
    // stand in the third column in round 3's green, with Series 13 between them. The championship
    // column stays a gap in these rows.
    EXPECT_EQ(
        eight[29], row({Blank, Bar, in(Blue, "Loser Series 7"), Bar, in(Green, "Winner Series 12"), Bar, GapWide}));
    EXPECT_EQ(eight[30], row({GapWide, GapNarrow, GapWide, In, in(Wide, "Series 13"), Out, GapWide}));
    EXPECT_EQ(eight[31], row({GapWide, GapNarrow, GapWide, Bar, in(Green, "Loser Series 11"), Bar, GapWide}));
}

TEST(BracketHtml, WebSiteLinksTheFirstColumnOnly)
{
    // Gives a page to names beginning with Team and an empty string, meaning no page, to the
    // others. It returns the plain file name; the percent encoding in the expected link is the
    // writer's work, where the apostrophe becomes %27 so that it cannot end the single-quoted
    // href.
    const auto page = [](const QString& caption) { return caption.startsWith("Team") ? caption + ".htm" : QString(); };
    BracketModel four = startingBracket(4, false, {"Team O'Hara & Co", "B", "C", "Team D"});
    four.round2[0] = "Team O'Hara & Co";
    const QStringList links = htmlOf(four, page);
    EXPECT_EQ(links[2],
        row({in(Green, "<a href='Team%20O%27Hara%20%26%20Co.htm'>Team O&#39;Hara &amp; Co</a>"), GapNarrow, GapWide}));
    EXPECT_EQ(links[4], row({in(Green, "B"), Bar, in(Orange, "Team O&#39;Hara &amp; Co")}))
        << "no page, no link; a later slot never links";

    const QStringList eight = htmlOf(startingBracket(8, false, names(8)), page);
    EXPECT_EQ(eight[2],
        row({in(Blue, "<a href='Team%201.htm'><font color='#FFFFFF'>Team 1</font></a>"), GapNarrow, GapWide, GapNarrow,
            GapWide}));
}

TEST(BracketHtml, NoLayoutWritesNothing)
{
    // Zero teams and a count without a layout behave alike. The first slot has a name, so there is
    // something to write, and still not even an empty table may come out.
    for (const int teams : {0, 6}) {
        BracketModel model;
        model.teamCount = teams;
        model.teams[0] = "Boston";
        EXPECT_EQ(htmlOf(model), QStringList());
    }
}
