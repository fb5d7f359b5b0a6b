// The standings writers on a model with known figures: golden lines for text and HTML, and the
// workbook's rows, numbers and looks.
#include "reports/standings/StandingsWriters.h"
#include "reports/standings/StandingsPage.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"

#include <gtest/gtest.h>

namespace {

// Feeds the standings writers with models made in memory, so no database is involved and each
// expected figure can be worked out by hand. Text and HTML output is collected as lines and
// compared with golden lines, while workbook output is read back cell by cell. The helpers that
// make a team and split the lines are shared by the tests, so a change to the made-up figures also
// changes the golden lines.
StandingsTeam team(const QString& name, int w, int l, double pct, const QString& streak = "W3")
{
    StandingsTeam t;
    t.fullName = name;
    t.W = w;
    t.L = l;
    t.Pct = pct;
    // The runs are derived from the record, so rows differ in a predictable way: 50-30 gives 450
    // and 410. The home record halves both numbers with integer division, so 48-31 gives 24-15.
    t.RF = 400 + w;
    t.RA = 380 + l;
    t.HomeRecord = QStringLiteral("%1-%2").arg(w / 2).arg(l / 2);
    t.DivRecord = "7-3";
    t.Streak = streak;
    t.LastTen = "6-4";
    return t;
}

// The percentage 0.6076 shows that three decimals are rounded, to .608, and not cut off. The
// second block has a name with HTML's special characters, a percentage of 1 and a blank streak.
StandingsModel twoBlocks()
{
    return {{{"American League East",
                 {team("New York", 50, 30, 0.625), team("Boston", 48, 31, 0.6076), team("Toronto", 46, 34, 0.575)}},
        {"West", {team("A&B <Club>", 1, 0, 1.0, "   ")}}}};
}

// Text that ends with CR LF leaves an empty last piece after the split. Taking that piece off both
// checks the ending and leaves one entry per line. The split gives at least one piece even for
// empty text, so takeLast has something to take.
QStringList linesOf(const ResultLines& lines)
{
    QStringList list = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // every line ends with CR LF
    return list;
}

TEST(StandingsText, GoldenLines)
{
    ResultLines lines;
    writeStandingsText(twoBlocks(), lines);
    // The first field is padded to 29 characters, so the 20 of "American League East" get nine
    // blanks. Boston is ((50 - 48) + (31 - 30)) / 2 = 1.5 games behind, Toronto (4 + 4) / 2 = 4,
    // written without decimals. The leader's field is empty but keeps its tab, so the later
    // columns stay in place.
    const QStringList expected{
        "American League East         \tWon\tLost\tPct\tGB\tRF\tRA\tHome\tDiv\tStreak\tLast10\t",
        "New York                     \t50\t30\t.625\t\t450\t410\t25-15\t7-3\tW3\t6-4\t",
        "Boston                       \t48\t31\t.608\t1.5\t448\t411\t24-15\t7-3\tW3\t6-4\t",
        "Toronto                      \t46\t34\t.575\t4\t446\t414\t23-17\t7-3\tW3\t6-4\t",
        "",
        "West                         \tWon\tLost\tPct\tGB\tRF\tRA\tHome\tDiv\tStreak\tLast10\t",
        "A&B <Club>                   \t1\t0\t1.000\t\t401\t380\t0-0\t7-3\t   \t6-4\t",
        "",
    };
    EXPECT_EQ(linesOf(lines), expected);
}

TEST(StandingsText, TitlesOfTwentyNineCharactersOrMoreAreWrittenWhole)
{
    const QString exact(29, QLatin1Char('x'));
    const QString longer = QStringLiteral("Interstate Baseball Association West");
    ResultLines lines;
    writeStandingsText({{{exact, {team("A", 1, 0, 1)}}, {longer, {team("B", 1, 0, 1)}}}}, lines);
    const QStringList list = linesOf(lines);
    EXPECT_TRUE(list[0].startsWith(exact + "\tWon"));
    // A block of one team takes three lines, the heading, the team and a blank one, so the second
    // heading is at index 3.
    EXPECT_TRUE(list[3].startsWith(longer + "\tWon"));
}

TEST(StandingsHtml, GoldenLinesWithAndWithoutColours)
{
    const StandingsModel model{{{"West", {team("A&B <Club>", 1, 0, 1.0), team("Oakland", 0, 0, 0.0)}}}};
    ResultLines plain;
    writeStandingsHtml(model, std::nullopt, plain);
    // HTML marks the leader's games behind with "..." where the text output leaves the field
    // empty. Oakland at 0-0 is half a game behind the 1-0 leader: ((1 - 0) + (0 - 0)) / 2 = 0.5.
    const QStringList expected{
        "<table border='0' width='57%' id='table1'><tr><td width='16%'><b>West</b></td>"
        "<td width='4%'><b>Won</b></td><td width='4%'><b>Lost</b></td><td width='4%'><b>Pct</b></td>"
        "<td width='4%'><b>GB</b></td><td width='4%'><b>RF</b></td><td width='4%'><b>RA</b></td>"
        "<td width='4%'><b>Home</b></td><td width='4%'><b>Div</b></td><td width='4%'><b>Streak</b></td>"
        "<td width='5%'><b>Last 10</b></td></tr>",
        "<tr><td width='16%'>A&amp;B &lt;Club&gt;</td><td width='4%'>1</td><td width='4%'>0</td>"
        "<td width='4%'>1.000</td><td width='4%'>...</td><td width='4%'>401</td><td width='4%'>380</td>"
        "<td width='4%'>0-0</td><td width='4%'>7-3</td><td width='4%'>W3</td><td width='5%'>6-4</td></tr>",
        "<tr><td width='16%'>Oakland</td><td width='4%'>0</td><td width='4%'>0</td>"
        "<td width='4%'>.000</td><td width='4%'>0.5</td><td width='4%'>400</td><td width='4%'>380</td>"
        "<td width='4%'>0-0</td><td width='4%'>7-3</td><td width='4%'>W3</td><td width='5%'>6-4</td></tr>",
        "</table>",
        "<BR>",
    };
    EXPECT_EQ(linesOf(plain), expected);

    ResultLines coloured;
    writeStandingsHtml(model, HtmlColours{"003F40", "FFFFFF"}, coloured);
    const QStringList list = linesOf(coloured);
    // The first heading cell has one blank before bgcolor and the following ones have two. The
    // comparison is exact, so this spacing counts.
    EXPECT_TRUE(list[0].startsWith("<table border='0' width='57%' id='table1'><tr>"
                                   "<td width='16%' bgcolor=#FFFFFF><font color=#003F40><b>West</b></font></td>"
                                   "<td width='4%'  bgcolor=#FFFFFF><font color=#003F40><b>Won</b></font></td>"));
    EXPECT_TRUE(
        list[0].endsWith("<td width='5%'  bgcolor=#FFFFFF><font color=#003F40><b>Last 10</b></font></td></tr>"));
    // Only the heading row is coloured.
    EXPECT_EQ(list.mid(1), expected.mid(1));
}

TEST(StandingsHtml, WebSiteNamesLinkToTheirPages)
{
    ResultLines lines;
    // The function passed in gives the page for a team. An empty result leaves the name as plain
    // text, and the blank in a page name becomes %20 in the link.
    writeStandingsHtml({{{"West", {team("A&B <Club>", 1, 0, 1.0), team("Oakland", 0, 0, 0.0)}}}}, std::nullopt, lines,
        [](const StandingsTeam& t) { return t.fullName == "Oakland" ? QStringLiteral("Oak land.htm") : QString(); });
    const QStringList list = linesOf(lines);
    EXPECT_TRUE(list[1].startsWith("<tr><td width='16%'>A&amp;B &lt;Club&gt;</td>"));
    EXPECT_TRUE(list[2].startsWith("<tr><td width='16%'><a href='Oak%20land.htm'>Oakland</a></td>"));
}

TEST(StandingsHtml, PageFramesTheTables)
{
    ResultLines lines;
    writeStandingsPage(
        {{{"West", {team("Oakland", 0, 0, 0.0)}}}}, QString::fromUtf16(u"1985 S\u00e9ason"), std::nullopt, lines);
    const QStringList list = linesOf(lines);
    // Four opening lines, four for the table (heading, Oakland, closing tag and break) and two
    // closing lines make ten.
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(
        list.mid(0, 4), QStringList({"<HTML>", "<BODY>", "<H3><CENTER>1985 S&#233;ason Standings</CENTER></H3>", ""}));
    EXPECT_EQ(list.mid(8), QStringList({"</BODY>", "</HTML>"}));
}

// A missing cell and a number cell both read as empty text, so a number cannot pass for a text
// here.
QString textAt(const XlsxOutSheet& sheet, int row, int column)
{
    const auto cell = sheet.cell(row, column);
    return cell && cell->kind == XlsxOutCell::Kind::Text ? cell->text : QString();
}

// Gives no value for a text cell as well as for a missing one, so a figure written as text fails
// the number checks.
std::optional<double> numberAt(const XlsxOutSheet& sheet, int row, int column)
{
    const auto cell = sheet.cell(row, column);
    if (cell && cell->kind == XlsxOutCell::Kind::Number)
        return cell->number;
    return std::nullopt;
}

TEST(StandingsXlsx, BlocksTakeTheirRowsWithNumbersAndTexts)
{
    StandingsModel model;
    for (int size : {4, 5, 3}) {
        StandingsBlock block{QStringLiteral("Block %1").arg(size), {}};
        for (int at = 0; at < size; ++at)
            block.teams.push_back(team(QStringLiteral("T%1").arg(at), 10 - at, 5 + at, 0.6 - at * 0.05));
        model.blocks.push_back(block);
    }
    XlsxOutSheet sheet("Standings");
    writeStandingsXlsx(model, Place::Window, std::nullopt, sheet);
    // A block takes its heading, its teams and one blank row, so the starts are 1, then 1 + 4 + 2
    // = 7, then 7 + 5 + 2 = 14.
    for (auto [row, title] : {std::pair{1, "Block 4"}, {7, "Block 5"}, {14, "Block 3"}}) {
        EXPECT_EQ(textAt(sheet, row, 1), title);
        EXPECT_EQ(textAt(sheet, row, 2), "Won");
        EXPECT_EQ(textAt(sheet, row, 11), "Last10");
        EXPECT_FALSE(numberAt(sheet, row + 1, 5)); // the leader's games behind stays empty
    }
    EXPECT_EQ(textAt(sheet, 8, 1), "T0");
    // Row 9 is the second team of the block that starts at row 7, made with at = 1. That gives a
    // record of 9-6, a percentage of 0.55 and ((10 - 9) + (6 - 5)) / 2 = 1 game behind.
    EXPECT_EQ(numberAt(sheet, 9, 2), 9);
    EXPECT_DOUBLE_EQ(numberAt(sheet, 9, 4).value_or(0), 0.55);
    EXPECT_EQ(sheet.style(9, 4).numberFormat, "#.000");
    EXPECT_EQ(numberAt(sheet, 9, 5), 1.0);
    EXPECT_EQ(textAt(sheet, 9, 8), "4-3"); // records stay texts
    EXPECT_EQ(textAt(sheet, 9, 11), "6-4");
    // The cells are ordered by row and then column, so the last entry is in the lowest used row:
    // 14 + 3 = 17.
    EXPECT_EQ(sheet.cells().rbegin()->first.first, 17); // nothing below the last block
}

TEST(StandingsXlsx, ColoursReverseTheHeadingsAndPaintTheWindowsArea)
{
    const ReportColours colours{0x003F40, 0xFFFFFF};
    const StandingsModel model{{{"West", {team("Oakland", 0, 0, 0.0)}}}};
    XlsxOutSheet window("Standings");
    writeStandingsXlsx(model, Place::Window, colours, window);
    // The headings swap the pair, with the foreground colour as fill and the background colour for
    // the letters.
    EXPECT_EQ(window.style(1, 11).fill, rgbOfColorNumber(colours.fore));
    EXPECT_EQ(window.style(1, 11).fontColor, rgbOfColorNumber(colours.back));
    EXPECT_EQ(window.style(2, 1).fill, rgbOfColorNumber(colours.back));
    // This cell lies far outside the one-team table, so its fill shows that the window's whole
    // area is painted. The export below has no cell there.
    EXPECT_EQ(window.style(100, 26).fill, rgbOfColorNumber(colours.back));

    XlsxOutSheet exported("1985 Standings");
    writeStandingsXlsx(model, Place::Export, colours, exported);
    EXPECT_EQ(exported.style(1, 1).fill, rgbOfColorNumber(colours.fore));
    EXPECT_FALSE(exported.cell(100, 26));
}

} // namespace
