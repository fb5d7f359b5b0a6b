// The league statistics writers on a model with known figures: golden lines for text and HTML,
// and the workbook's rows, numbers, formats and colours.
#include "reports/leaguestats/LeagueStatsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/ReportFormat.h"
#include "reports/kit/WorkbookCells.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Runs the text, HTML and workbook writers of the league statistics on one small model and pins
// what they put out. boston() supplies a team's figures, passOf() adds the totals through
// leagueTotals(), and model() joins three such passes, building them anew at each call. The text
// and HTML tests compare lines by index, which rests on the fixed order of passes and of batting,
// pitching and fielding within a pass. A further test reduces the three forms to rows of strings
// and holds them against each other, so a figure changed in one writer alone shows up. The
// workbook tests read single cells by row and column.
LeagueTeam boston()
{
    LeagueTeam t;
    t.fullName = "Boston";
    t.lgIdx = 1;
    t.W = 10;
    t.L = 5;
    t.AB = 500;
    t.RF = 80;
    t.H = 150;
    t.Doubles = 30;
    t.Triples = 5;
    t.HR = 20;
    t.RBI = 75;
    t.BB = 50;
    t.SO = 90;
    t.Avg = 0.3;
    t.OBP = 0.36; // stored rates are written as stored
    t.SLG = 0.5;
    t.OPS = 0.86;
    // The totals do not take this over: they show 92.3, which matches 205 / 555 times the 250
    // total bases (95 singles, 30 doubles, 5 triples and 20 home runs give 95 + 60 + 15 + 80).
    t.RC = 77.4;
    t.SB = 10;
    t.CS = 4;
    t.HBP = 5;
    t.SH = 3;
    t.SF = 6;
    t.GIDP = 12;
    t.Pct = 0.6667;
    // Deliberately at odds with the earned runs below: 60 × 27 / 1457 is 1.11, so the team row and
    // the totals row reveal whether a rate was stored or reckoned.
    t.ERA = 3.5;
    t.WHIP = 1.25;
    t.Games = 40;
    t.GS = 15;
    t.CG = 2;
    t.SV = 5;
    t.SHO = 1;
    // 485 full innings and 2 outs, since 485 × 3 + 2 = 1457; shown as 485.2.
    t.IPOuts = 1457;
    t.oppH = 140;
    t.OppBB = 50;
    t.OppSO = 100;
    t.RA = 70;
    t.ER = 60;
    t.OppHR = 12;
    t.OppHBP = 3;
    t.PitcherAutoOuts = 7;
    t.PutOuts = 1200;
    t.Assists = 500;
    t.DoublePlays = 40;
    t.Errors = 20;
    t.PassBalls = 3;
    t.OpponentSB = 10;
    t.OpponentCS = 5;
    t.FieldingPct = 0.9884;
    t.GreatDefensivePlays = 2;
    return t;
}

// The same teams fill the three team lists, so the batting, pitching and fielding tables of a pass
// have the same rows in the same order. An empty vector is allowed and yields totals of zeros.
LeagueStatsPass passOf(const QString& label, int lgIdx, const std::vector<LeagueTeam>& teams)
{
    return {label, lgIdx, teams, teams, teams, leagueTotals(teams)};
}

// A league of Boston, a league without teams, and every team under a long season name.
LeagueStatsModel model()
{
    // Same figures as Boston, so in the third pass the counts double while the reckoned rates stay
    // put: 2 × 1457 = 2914 outs print as 971.1, and the ERA is 1.11 again.
    LeagueTeam odd = boston();
    // At 30 characters the name is one longer than the 29 the full export pads to, and it holds
    // characters that HTML must escape.
    odd.fullName = "A&B <Club> of a long name, too";
    odd.lgIdx = 3;
    return {"A Season Name Of Twenty",
        {passOf("AL", 1, {boston()}), passOf("NL", 2, {}), passOf("A Season Name Of Twenty", 0, {boston(), odd})}};
}

// Splits at CR LF only, so a lone LF would stay inside a line and spoil the comparison. The final
// CR LF leaves an empty piece at the end; takeLast() checks and removes it, which makes the list's
// size the number of lines written. EXPECT is needed here, as ASSERT cannot stand in a function
// that returns a value.
QStringList linesOf(const ResultLines& lines)
{
    QStringList list = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // every line ends with CR LF
    return list;
}

TEST(LeagueStatsText, GoldenLinesOfTheWindowsExport)
{
    ResultLines lines;
    writeLeagueStatsText(model(), Place::Window, lines);
    const QStringList all = linesOf(lines);
    // A table with n teams takes n + 3 lines: heading, teams, totals and a blank. That makes 3 × 4
    // = 12 for AL, 3 × 3 = 9 for NL and 3 × 5 = 15 for the last pass. ASSERT stops the test on a
    // wrong count, before the indexes below could run past the end.
    ASSERT_EQ(all.size(), 12 + 9 + 15);
    // Names are padded to 26 characters before the first tab. Batting lines end with a tab,
    // pitching and fielding lines do not. The OBP of the totals is 205 / 555 = .369, without the
    // sacrifice flies in the divisor, against Boston's stored .360.
    const QStringList expected{
        "AL Batting                "
        "\tAB\tR\tH\t2B\t3B\tHR\tRBI\tBB\tSO\tAVG\tOBP\tSLG\tOPS\tRC\tSB\tCS\tHBP\tSH\tSF\tGIDP\t",
        "Boston                    "
        "\t500\t80\t150\t30\t5\t20\t75\t50\t90\t.300\t.360\t.500\t.860\t77.4\t10\t4\t5\t3\t6\t12\t",
        "Totals                    "
        "\t500\t80\t150\t30\t5\t20\t75\t50\t90\t.300\t.369\t.500\t.869\t92.3\t10\t4\t5\t3\t6\t12\t",
        "",
        "AL Pitching               \tW\tL\tPct\tERA\tWHIP\tG\tGS\tCG\tSV\tSHO\tIP\tH\tBB\tSO\tR\tER\tHR\tHBP\tAO",
        "Boston                    \t10\t5\t.667\t3.50\t1.25\t40\t15\t2\t5\t1\t485.2\t140\t50\t100\t70\t60\t12\t3\t7",
        "Totals                    \t10\t5\t.667\t1.11\t0.39\t40\t15\t2\t5\t1\t485.2\t140\t50\t100\t70\t60\t12\t3\t7",
        "",
        "AL Fielding               \tG\tPO\tA\tDP\tE\tPB\tOpp SB\tOpp CS\tFld Pct\tGDP",
        "Boston                    \t15\t1200\t500\t40\t20\t3\t10\t5\t.988\t2",
        "Totals                    \t15\t1200\t500\t40\t20\t3\t10\t5\t.988\t2",
        "",
    };
    EXPECT_EQ(all.mid(0, 12), expected);
    // A league without teams: its headings and totals of zeros.
    EXPECT_EQ(all[13],
        "Totals                    \t0\t0\t0\t0\t0\t0\t0\t0\t0\t.000\t.000\t.000\t.000\t0.0\t0\t0\t0\t0\t0\t0\t");
    // NL starts at index 12 with three lines per table, so its totals stand at 13, 16 and 19. With
    // no at-bats, outs or decisions to divide by, the rates must still come out as plain zeros.
    EXPECT_EQ(all[16], "Totals                    \t0\t0\t.000\t0.00\t0.00\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(all[19], "Totals                    \t0\t0\t0\t0\t0\t0\t0\t0\t.000\t0");
}

// The season's batting heading has 23 + 8 = 31 characters, more than the width, so its tab follows
// at once; cutting it to 29 would lose the end of the title.
TEST(LeagueStatsText, TheFullExportPadsToTwentyNineAndWritesLongerTextsWhole)
{
    ResultLines lines;
    writeLeagueStatsText(model(), Place::Export, lines);
    const QStringList all = linesOf(lines);
    EXPECT_TRUE(all[0].startsWith("AL Batting                   \tAB\t"));
    EXPECT_TRUE(
        all.contains("A Season Name Of Twenty Batting\tAB\tR\tH\t2B\t3B\tHR\tRBI\tBB\tSO\tAVG\tOBP\tSLG\tOPS\tRC\tSB\t"
                     "CS\tHBP\tSH\tSF\tGIDP\t"));
    EXPECT_TRUE(
        all.contains("A&B <Club> of a long name, too\t10\t5\t.667\t3.50\t1.25\t40\t15\t2\t5\t1\t485.2\t140\t50\t100\t"
                     "70\t60\t12\t3\t7"));
    // Pitching "G" of the totals: the sum of the appearances above it, not the decisions.
    EXPECT_TRUE(
        all.contains("Totals                       \t20\t10\t.667\t1.11\t0.39\t80\t30\t4\t10\t2\t971.1\t280\t100\t"
                     "200\t140\t120\t24\t6\t14"));
    EXPECT_EQ(all.last(), "");
}

// After four opening lines each table takes its heading, team rows, totals, closing tag and break.
// With one team that is five lines, so the AL tables start at 4, 9 and 14.
TEST(LeagueStatsHtml, GoldenLinesOfATablePlainAndColoured)
{
    ResultLines plain;
    writeLeagueStatsHtml(model(), Place::Window, std::nullopt, plain);
    const QStringList page = linesOf(plain);
    EXPECT_EQ(page.mid(0, 4),
        QStringList({"<HTML>", "<BODY>", "<H3><CENTER>A Season Name Of Twenty League Stats</CENTER></H3>", ""}));
    // The opening table tag and the heading row share one line, which is why the loop at the end
    // of this test can tell headings by how the line starts.
    QString batting = "<table border='0' width='100%' id='table1'><tr><td width='16%'><b>AL Batting</b></td>";
    for (const char* label : {"AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "AVG", "OBP", "SLG", "OPS", "RC",
             "SB", "CS", "HBP", "SH", "SF", "GIDP"})
        batting += QStringLiteral("<td width='4%'><b>%1</b></td>").arg(label);
    EXPECT_EQ(page[4], batting + "</tr>");
    EXPECT_EQ(page[5],
        "<tr><td width='16%'>Boston</td><td width='4%'>500</td><td width='4%'>80</td><td width='4%'>150</td>"
        "<td width='4%'>30</td><td width='4%'>5</td><td width='4%'>20</td><td width='4%'>75</td><td width='4%'>50</td>"
        "<td width='4%'>90</td><td width='4%'>.300</td><td width='4%'>.360</td><td width='4%'>.500</td>"
        "<td width='4%'>.860</td><td width='4%'>77.4</td><td width='4%'>10</td><td width='4%'>4</td>"
        "<td width='4%'>5</td><td width='4%'>3</td><td width='4%'>6</td><td width='4%'>12</td></tr>");
    EXPECT_EQ(page.mid(7, 3),
        QStringList({"</table>", "<BR>",
            "<table border='0' width='88%' id='table1'><tr><td width='16%'><b>AL Pitching</b></td>"
            "<td width='4%'><b>W</b></td><td width='4%'><b>L</b></td><td width='4%'><b>Pct</b></td>"
            "<td width='4%'><b>ERA</b></td><td width='4%'><b>WHIP</b></td><td width='4%'><b>G</b>"
            "</td><td width='4%'><b>GS</b></td><td width='4%'><b>CG</b></td><td width='4%'><b>SV"
            "</b></td><td width='4%'><b>SHO</b></td><td width='4%'><b>IP</b></td><td width='4%'>"
            "<b>H</b></td><td width='4%'><b>BB</b></td><td width='4%'><b>SO</b></td><td width='4%'>"
            "<b>R</b></td><td width='4%'><b>ER</b></td><td width='4%'><b>HR</b></td><td width='4%'>"
            "<b>HBP</b></td><td width='4%'><b>AO</b></td></tr>"}));
    // Index 11 is the totals row of the pitching table, 9 + 2. Its cells are bold, unlike those of
    // the team rows at 5 and 15.
    EXPECT_EQ(page[11],
        "<tr><td width='16%'><b>Totals</b></td><td width='4%'><b>10</b></td><td width='4%'><b>5</b></td>"
        "<td width='4%'><b>.667</b></td><td width='4%'><b>1.11</b></td><td width='4%'><b>0.39</b></td>"
        "<td width='4%'><b>40</b></td><td width='4%'><b>15</b></td><td width='4%'><b>2</b></td>"
        "<td width='4%'><b>5</b></td><td width='4%'><b>1</b></td><td width='4%'><b>485.2</b></td>"
        "<td width='4%'><b>140</b></td><td width='4%'><b>50</b></td><td width='4%'><b>100</b></td>"
        "<td width='4%'><b>70</b></td><td width='4%'><b>60</b></td><td width='4%'><b>12</b></td>"
        "<td width='4%'><b>3</b></td><td width='4%'><b>7</b></td></tr>");
    EXPECT_TRUE(page[14].startsWith("<table border='0' width='70%' id='table1'><tr><td width='16%'><b>AL Fielding</b>"
                                    "</td><td width='6%'><b>G</b></td><td width='6%'><b>PO</b></td>"));
    EXPECT_EQ(page[15],
        "<tr><td width='16%'>Boston</td><td width='6%'>15</td><td width='6%'>1200</td>"
        "<td width='6%'>500</td><td width='6%'>40</td><td width='6%'>20</td><td width='6%'>3</td>"
        "<td width='6%'>10</td><td width='6%'>5</td><td width='6%'>.988</td><td width='6%'>2</td></tr>");
    // Without the escapes a browser would take the bracketed part of the name for a tag and not
    // show it.
    EXPECT_TRUE(
        page.contains("<tr><td width='16%'>A&amp;B &lt;Club&gt; of a long name, too</td><td width='6%'>15</td>"
                      "<td width='6%'>1200</td><td width='6%'>500</td><td width='6%'>40</td><td width='6%'>20</td>"
                      "<td width='6%'>3</td><td width='6%'>10</td><td width='6%'>5</td><td width='6%'>.988</td>"
                      "<td width='6%'>2</td></tr>"));
    EXPECT_EQ(page.mid(page.size() - 2), QStringList({"</BODY>", "</HTML>"}));

    // Coloured: the body and every header cell (4 % wide, fielding too) change, nothing else.
    ResultLines coloured;
    // White back and black text: the body uses them as given, the headings swapped.
    writeLeagueStatsHtml(model(), Place::Window, htmlColoursOf(0xFFFFFF, 0), coloured);
    const QStringList colouredPage = linesOf(coloured);
    ASSERT_EQ(colouredPage.size(), page.size());
    EXPECT_EQ(colouredPage[1], "<body bgcolor=#FFFFFF text=#000000>");
    EXPECT_TRUE(colouredPage[14].startsWith(
        "<table border='0' width='70%' id='table1'><tr><td width='16%'  bgcolor=#000000><font color=#FFFFFF><b>AL "
        "Fielding</b></font></td><td width='4%'  bgcolor=#000000><font color=#FFFFFF><b>G</b></font></td>"));
    // Team and totals rows must not change with the colours. The equal sizes asserted above keep
    // each index valid in both lists.
    for (int at = 0; at < page.size(); ++at)
        if (at != 1 && !page[at].startsWith("<table"))
            EXPECT_EQ(colouredPage[at], page[at]) << at;
}

TEST(LeagueStatsHtml, TheFullExportWritesTheTablesInsideItsDocument)
{
    ResultLines body;
    writeLeagueStatsHtml(model(), Place::Export, std::nullopt, body);
    const QStringList lines = linesOf(body);
    EXPECT_TRUE(lines[0].startsWith("<table border='0' width='100%' id='table1'><tr><td width='16%'><b>AL Batting"));
    EXPECT_EQ(lines.last(), "<BR>") << "the document it stands in closes itself";
    ResultLines page;
    writeLeagueStatsHtml(model(), Place::Window, std::nullopt, page);
    const QStringList pageLines = linesOf(page);
    // Position 4 skips the page's two opening tags, its title and the blank line. From there on
    // the page must hold the very lines of the export, so a change to the tables for one place
    // alone fails here.
    EXPECT_EQ(pageLines.mid(4, lines.size()), lines);
    EXPECT_EQ(pageLines.mid(pageLines.size() - 2), QStringList({"</BODY>", "</HTML>"}));
}

// The rows of each form as the reader sees them: text split at its tabs and trimmed, the HTML
// cells unescaped, the workbook's values through their formats. Empty lines and rows are left out.
QList<QStringList> textRows(const ResultLines& lines)
{
    QList<QStringList> rows;
    for (const QString& line : linesOf(lines)) {
        if (line.isEmpty())
            continue;
        QStringList fields = line.split('\t');
        // The closing tab of a batting line makes split() add an empty field that the HTML and
        // workbook rows lack. Only this last one goes; an empty field further in stays and keeps
        // the columns in step.
        if (fields.last().isEmpty())
            fields.removeLast();
        for (QString& field : fields)
            field = field.trimmed();
        rows << fields;
    }
    return rows;
}

// Works line by line, which relies on a row standing whole on one line. Headings give rows too,
// while the title, the closing tags and the breaks hold no cell and drop out.
QList<QStringList> htmlRows(const ResultLines& lines)
{
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    QList<QStringList> rows;
    for (const QString& line : linesOf(lines)) {
        QStringList cells;
        // Tags are removed before the entities are decoded, or the bracketed part of the odd
        // team's name would go with them. The ampersand is decoded last, so that it cannot form a
        // new entity with the letters behind it.
        for (const QRegularExpressionMatch& match : cell.globalMatch(line))
            cells << match.captured(1)
                         .remove(tags)
                         .replace("&lt;", "<")
                         .replace("&gt;", ">")
                         .replace("&#39;", "'")
                         .replace("&quot;", "\"")
                         .replace("&amp;", "&");
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

// Relies on the cells of a row arriving by rising column: gaps are filled with empty strings, so a
// first value in column 3 lands at index 2.
QList<QStringList> workbookRows(const XlsxOutSheet& sheet)
{
    // Ties a cell's number format to the mask that prints the number alike. A format not listed
    // here prints without a mask.
    const std::map<QString, Mask> masks{
        {"#.000", Mask::Rate}, {"#0.00", Mask::TwoDecimals}, {"##0.0", Mask::OneDecimal}, {"#0.0", Mask::ShortDecimal}};
    std::map<int, QStringList> rows;
    for (const auto& [at, cell] : sheet.cells()) {
        // A cell without a value has nothing to compare. Skipping it before rows is touched also
        // keeps rows of nothing but blank cells out of the result.
        if (cell.kind == XlsxOutCell::Kind::Blank)
            continue;
        QStringList& row = rows[at.first];
        while (row.size() < at.second - 1)
            row << QString();
        const auto mask = masks.find(cell.style.numberFormat);
        row << (cell.kind == XlsxOutCell::Kind::Text ? cell.text
                : mask == masks.end()                ? maskedText(cell.number, Mask::None)
                                                     : maskedText(cell.number, mask->second));
    }
    QList<QStringList> list;
    for (const auto& [row, cells] : rows)
        list << cells;
    return list;
}

// Equal texts, or the same number written two ways (innings "1" and "1.0").
bool sameValue(const QString& a, const QString& b)
{
    // Two texts without a number both give nullopt, and two nullopts compare equal; the check of x
    // keeps two different names from passing as the same value.
    const std::optional<double> x = numberFromText(a);
    return a == b || (x && x == numberFromText(b));
}

// The text rows are the yardstick: the HTML rows must equal them exactly, the workbook's figures
// by value.
TEST(LeagueStatsForms, TextHtmlAndWorkbookShowTheSameFigures)
{
    for (Place place : {Place::Window, Place::Export}) {
        ResultLines text;
        writeLeagueStatsText(model(), place, text);
        ResultLines html;
        writeLeagueStatsHtml(model(), place, std::nullopt, html);
        XlsxOutSheet sheet("S");
        writeLeagueStatsXlsx(model(), place, std::nullopt, sheet);
        const QList<QStringList> fromText = textRows(text);
        EXPECT_EQ(htmlRows(html), fromText);
        const QList<QStringList> fromWorkbook = workbookRows(sheet);
        ASSERT_EQ(fromWorkbook.size(), fromText.size());
        for (int row = 0; row < fromText.size(); ++row) {
            const QStringList& shown = fromWorkbook[row];
            const QStringList& expected = fromText[row];
            ASSERT_EQ(shown.size(), expected.size()) << row;
            // The workbook names its totals rows by their table.
            if (expected[0] == "Totals")
                EXPECT_TRUE(shown[0].endsWith(" Totals")) << shown[0].toStdString();
            else
                EXPECT_EQ(shown[0], expected[0]);
            for (int col = 1; col < expected.size(); ++col)
                EXPECT_TRUE(sameValue(shown[col], expected[col]))
                    << row << "," << col << ": " << shown[col].toStdString() << " / " << expected[col].toStdString();
        }
    }
}

// A missing cell becomes a default one, so a wrong position fails its comparison instead of
// reading an empty optional. Where a cell must not exist, the tests ask sheet.cell() directly.
XlsxOutCell cellAt(const XlsxOutSheet& sheet, int row, int column)
{
    return sheet.cell(row, column).value_or(XlsxOutCell{});
}

// AL takes rows 2 to 4, 6 to 8 and 10 to 12 with an empty row after each table. NL has only two
// rows per table and starts at 14, so the third pass begins at 14 + 9 = 23.
TEST(LeagueStatsXlsx, RowsNumbersAndFormatsFromRowTwo)
{
    XlsxOutSheet sheet("S League Stats");
    writeLeagueStatsXlsx(model(), Place::Window, std::nullopt, sheet);
    EXPECT_FALSE(sheet.cell(1, 1));
    EXPECT_EQ(cellAt(sheet, 2, 1).text, "AL Batting");
    EXPECT_EQ(cellAt(sheet, 2, 2).text, "AB");
    EXPECT_EQ(cellAt(sheet, 2, 21).text, "GIDP");
    EXPECT_EQ(cellAt(sheet, 3, 1).text, "Boston");
    EXPECT_EQ(cellAt(sheet, 3, 1).style.align, XlsxStyle::Align::Left);
    EXPECT_EQ(cellAt(sheet, 3, 2).number, 500);
    EXPECT_EQ(cellAt(sheet, 3, 2).style.align, XlsxStyle::Align::Center);
    EXPECT_EQ(cellAt(sheet, 3, 11).number, 0.3);
    EXPECT_EQ(cellAt(sheet, 3, 11).style.numberFormat, "#.000");
    EXPECT_EQ(cellAt(sheet, 3, 15).style.numberFormat, "##0.0");
    EXPECT_EQ(cellAt(sheet, 4, 1).text, "Batting Totals");
    // The cell holds the unrounded quotient and leaves the three decimals to its format, hence a
    // tolerance instead of .369.
    EXPECT_NEAR(cellAt(sheet, 4, 12).number, 205.0 / 555, 1e-12);
    EXPECT_FALSE(sheet.cell(5, 1));
    EXPECT_EQ(cellAt(sheet, 6, 1).text, "AL Pitching");
    EXPECT_EQ(cellAt(sheet, 7, 1).style.align, XlsxStyle::Align::General);
    // The number itself is in innings notation, 485 and 2 outs, not 485.67; such cells cannot
    // simply be added up.
    EXPECT_EQ(cellAt(sheet, 7, 12).number, 485.2);
    EXPECT_EQ(cellAt(sheet, 7, 12).style.numberFormat, "#0.0");
    EXPECT_EQ(cellAt(sheet, 7, 5).style.numberFormat, "#0.00");
    EXPECT_EQ(cellAt(sheet, 8, 1).text, "Pitching Totals");
    EXPECT_EQ(cellAt(sheet, 8, 7).number, 40); // the appearances here
    EXPECT_EQ(cellAt(sheet, 10, 1).text, "AL Fielding");
    EXPECT_EQ(cellAt(sheet, 10, 8).text, "Opp SB");
    EXPECT_EQ(cellAt(sheet, 12, 1).text, "Fielding Totals");
    EXPECT_EQ(cellAt(sheet, 12, 2).number, 15);
    // The league without teams: heading row straight above its totals row.
    EXPECT_EQ(cellAt(sheet, 14, 1).text, "NL Batting");
    EXPECT_EQ(cellAt(sheet, 15, 1).text, "Batting Totals");
    EXPECT_EQ(cellAt(sheet, 15, 11).number, 0);
    EXPECT_EQ(cellAt(sheet, 23, 1).text, "A Season Name Of Twenty Batting");
    EXPECT_EQ(sheet.columnWidths().at(1), 23.29);
    EXPECT_EQ(sheet.columnWidths().at(22), 7);
    EXPECT_TRUE(sheet.landscape());
    EXPECT_EQ(sheet.printScale(), 55);
    EXPECT_FALSE(cellAt(sheet, 3, 3).style.fill) << "no colour without the report colours";
}

TEST(LeagueStatsXlsx, ColoursReverseHeadingsAndSpanTotalsByPlace)
{
    // Red sits in the lowest byte of a colour number, so both colours are converted to RGB before
    // they are compared with the cells.
    const ReportColours colours{0xFF0000, 0x0000FF}; // blue back, red text
    const std::uint32_t back = rgbOfColorNumber(colours.back);
    const std::uint32_t fore = rgbOfColorNumber(colours.fore);
    XlsxOutSheet window("W");
    writeLeagueStatsXlsx(model(), Place::Window, colours, window);
    EXPECT_EQ(cellAt(window, 3, 3).style.fill, back); // a team row in the painted area
    EXPECT_EQ(cellAt(window, 2, 22).style.fill, fore); // batting heading reversed to V
    EXPECT_EQ(cellAt(window, 2, 22).style.fontColor, back);
    EXPECT_EQ(cellAt(window, 12, 52).style.fill, back); // totals to AZ
    EXPECT_EQ(cellAt(window, 12, 52).style.fontColor, fore);
    XlsxOutSheet full("E");
    writeLeagueStatsXlsx(model(), Place::Export, colours, full);
    EXPECT_EQ(cellAt(full, 2, 21).style.fill, fore); // batting heading reversed to U
    EXPECT_EQ(cellAt(full, 2, 22).style.fill, back); // V keeps the paint
    // Fielding fills columns A to K. In the full export the bold of its totals ends at J, so K
    // shows its 2 in plain type, and nothing reaches AZ as it does in the window's workbook.
    EXPECT_FALSE(full.cell(12, 52));
    EXPECT_TRUE(cellAt(full, 12, 10).style.bold); // fielding totals template to J
    EXPECT_FALSE(cellAt(full, 12, 11).style.bold);
    EXPECT_EQ(cellAt(full, 12, 11).number, 2);
}

} // namespace
