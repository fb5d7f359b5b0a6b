// The team statistics writers: the text report line by line, the HTML page's rows, escaping and
// colours, and the workbook read back.
#include "reports/teamstats/TeamStatsWriters.h"

#include "TeamStatsFixture.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/FileWrite.h"
#include "reports/kit/WorkbookCells.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Splits a report into its lines and checks the final line ending on the way. A text of two lines
// splits into three pieces, the last of them empty; takeLast removes that piece while it is
// compared, so the check also does work the callers need. Without it the list would be one entry
// longer and the tests that count back from the end would be off by one.
QStringList linesOf(const ResultLines& lines)
{
    QStringList split = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(split.takeLast(), QString()); // every line ends with CR LF
    return split;
}

// Tabs shown as "|" so a failure reads.
QStringList visible(QStringList lines)
{
    // The list came in by value, so it can be edited in place without touching the caller's lines.
    for (QString& line : lines)
        line.replace(QLatin1Char('\t'), QLatin1Char('|'));
    return lines;
}

TEST(TeamStatsText, TheWindowsReportLineByLine)
{
    ResultLines lines;
    // The first option adds the pitchers' batting, which gives Cole a line between Ann and the
    // totals. The second, the logo, is off.
    writeTeamStatsText(smallTeamStats(), Place::Window, {true, false}, lines);
    // The window's name field is 22 wide: "Batters" and 15 blanks. The star is not counted in it:
    // "Ann Able*" has 14 blanks after it, just as "Ann Able" has in the fielding block, so her
    // batting field comes to 23. Batting, pitching and split lines end in a tab, fielding lines do
    // not. Ann's OBP is (12 + 4) / (40 + 4) = .364, with her sacrifice fly left out. Cole's OPS is
    // 2/3 rounded to .667, not the .666 his two rounded columns add up to.
    const QStringList expected{
        "Boston",
        "",
        "Batters               "
        "\tG\tAB\tR\tH\t2B\t3B\tHR\tRBI\tBB\tSO\tAVG\tOBP\tSLG\tOPS\tRC\tSB\tCS\tHBP\tSH\tSF\tGIDP\t",
        "Ann Able*              \t10\t40\t5\t12\t3\t1\t2\t8\t4\t6\t.300\t.364\t.550\t.914\t8.0\t1\t0\t0\t0\t1\t2\t",
        "Carl Cole             \t4\t3\t0\t1\t0\t0\t0\t0\t0\t0\t.333\t.333\t.333\t.667\t0.3\t0\t0\t0\t0\t0\t0\t",
        "Totals                \t5\t170\t25\t45\t9\t1\t4\t23\t15\t30\t.265\t.330\t.400\t.730\t22.4\t2\t0\t1\t0\t2\t3\t",
        "",
        "Pitchers              \tW\tL\tPct\tERA\tWHIP\tG\tGS\tCG\tSV\tSHO\tIP\tH\tBB\tSO\tR\tER\tHR\tHBP\tBF\tAO\t",
        "Carl Cole             \t1\t1\t.500\t5.40\t1.50\t4\t2\t0\t0\t0\t3.1\t4\t1\t0\t0\t2\t0\t0\t22\t0\t",
        "Totals                \t3\t2\t.600\t3.55\t1.14\t6\t5\t1\t1\t0\t45.2\t40\t12\t33\t20\t18\t3\t1\t---\t4\t",
        "",
        "Batters vs Left       \tAB\tH\t2B\t3B\tHR\tBB\tSO\tAVG\tOBP\tSLG\tOPS\tRC\tHBP\tSH\tSF\tGIDP\t",
        "Ann Able*              \t10\t2\t0\t0\t0\t0\t0\t.200\t.000\t.000\t.850\t0.0\t0\t0\t0\t0\t",
        "",
        "Batters vs Right      \tAB\tH\t2B\t3B\tHR\tBB\tSO\tAVG\tOBP\tSLG\tOPS\tRC\tHBP\tSH\tSF\tGIDP\t",
        "Ann Able*              \t30\t10\t0\t0\t0\t0\t0\t.000\t.000\t.000\t.850\t6.3\t0\t0\t0\t0\t",
        "",
        "Fielding",
        "",
        "P                     \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "Carl Cole             \t4\t2\t4\t0\t1\t.857\t0",
        "C                     \tG\tPO\tA\tDP\tE\tPB\tOpp SB\tOpp CS\tFld Pct\tGDP",
        "Ann Able              \t9\t50\t4\t0\t1\t2\t3\t1\t.982\t0",
        "1B                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "2B                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "3B                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "SS                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "LF                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "CF                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "RF                    \tG\tPO\tA\tDP\tE\tFld Pct\tGDP",
        "Totals                \tG\tPO\tA\tDP\tE\tPB\tOpp SB\tOpp CS\tFld Pct\tGDP",
        "                      \t5\t137\t50\t4\t3\t2\t3\t1\t.984\t1",
    };
    // Innings are written in thirds: 3.1 is three and a third, so Cole's ERA is 2 x 9 / 3.333 =
    // 5.40, and 45.2 is 45 2/3, so the staff's is 18 x 9 / 45.667 = 3.55. The totals count games
    // in two ways: 5 in the batting and fielding blocks, from 3 wins and 2 losses, and 6 in the
    // pitching block.
    EXPECT_EQ(visible(linesOf(lines)), visible(expected));
}

TEST(TeamStatsText, TheExportsNameFieldIs29AndLongNamesAreWrittenWhole)
{
    TeamStatsModel model = smallTeamStats();
    // The name fills the export's field exactly, so with the star it runs to 30 and would show any
    // cut.
    model.batters[0].name = "Bartholomew Jonathan Longname"; // 29 characters
    ResultLines lines;
    writeTeamStatsText(model, Place::Export, {false, false}, lines);
    const QStringList written = linesOf(lines);
    EXPECT_EQ(written[2].section('\t', 0, 0), QStringLiteral("Batters") + QString(22, ' '));
    EXPECT_EQ(written[3].section('\t', 0, 0), QStringLiteral("Bartholomew Jonathan Longname*"));
    // Without the pitchers' batting the totals follow the batters.
    EXPECT_TRUE(written[4].startsWith(QStringLiteral("Totals") + QString(23, ' ') + "\t5\t"));

    ResultLines window;
    // The same name is 7 characters too long for the window's field, and still comes out whole
    // with its star.
    writeTeamStatsText(model, Place::Window, {false, false}, window);
    EXPECT_EQ(linesOf(window)[3].section('\t', 0, 0), QStringLiteral("Bartholomew Jonathan Longname*"));
}

TEST(TeamStatsHtml, RowsColoursAndTheTwoLayouts)
{
    TeamStatsModel model = smallTeamStats();
    // The trailing blank shows that the name is not trimmed: the titles below have two blanks
    // before "Team Stats".
    model.teamName = "Boston ";
    // The first colour is the page's background and the second its text. The heading cells swap
    // the two, so they stand out as a reversed bar.
    const HtmlColours colours{"403F00", "FFFFFF"};
    ResultLines lines;
    // The braces after the options hold the logo file and the title's ending. The file given here
    // is an empty string, not nullopt; the ending is left out and comes out as " Team Stats".
    writeTeamStatsHtml(model, Place::Window, {true, true}, {QString()}, colours, lines);
    const QStringList page = linesOf(lines);
    ASSERT_GE(page.size(), 4);
    EXPECT_EQ(page[0], "<HTML>");
    EXPECT_EQ(page[1], "<body bgcolor=#403F00 text=#FFFFFF>");
    // A logo asked for without a file still gets its image in the window's page.
    EXPECT_EQ(page[2], "<H3><CENTER> <img align ='middle' src='' width=90 height=90> Boston  Team Stats</CENTER></H3>");
    EXPECT_TRUE(page[4].startsWith("<table border='0' width='100%' id='table1'><tr><td width='16%'  "
                                   "bgcolor=#FFFFFF><font color=#403F00><b>Batters</b></font></td><td width='4%'  "
                                   "bgcolor=#FFFFFF><font color=#403F00><b>G</b></font></td>"));
    // The cells carry the figures as the text report words them, .300 and not 0.3, and the name
    // keeps its star but loses its padding.
    EXPECT_EQ(page[5],
        "<tr><td width='16%'>Ann Able*</td><td width='4%'>10</td><td width='4%'>40</td><td width='4%'>5</td>"
        "<td width='4%'>12</td><td width='4%'>3</td><td width='4%'>1</td><td width='4%'>2</td><td width='4%'>8</td>"
        "<td width='4%'>4</td><td width='4%'>6</td><td width='4%'>.300</td><td width='4%'>.364</td>"
        "<td width='4%'>.550</td><td width='4%'>.914</td><td width='4%'>8.0</td><td width='4%'>1</td>"
        "<td width='4%'>0</td><td width='4%'>0</td><td width='4%'>0</td><td width='4%'>1</td><td "
        "width='4%'>2</td></tr>");
    EXPECT_TRUE(page[6].startsWith("<tr><td width='16%'>Carl Cole</td><td width='4%'>4</td>"));
    // The strikeouts total is matched together with the average after it, because 30 alone could
    // be found in another cell. The export writes this same cell with a blank after the number.
    EXPECT_TRUE(page[7].contains("<td width='4%'><b>30</b></td><td width='4%'><b>.265</b></td>"));
    EXPECT_TRUE(page.contains("</table>"));
    // Matching a string list against an expression needs the whole line to match, hence the ".*"
    // at the end. The pitching table is found by its width of 92%, since the number of batting
    // lines before it depends on the options.
    const int pitching = int(page.indexOf(QRegularExpression("^<table border='0' width='92%'.*")));
    ASSERT_GT(pitching, 0);
    // Two lines below the heading, past Cole, stand the totals. Batters faced has no total, so its
    // cell holds dashes as in the text report.
    EXPECT_TRUE(page[pitching + 2].contains("<td width='4%'><b>---</b></td>"));
    // The split headings' first coloured cell is as narrow as the rest.
    EXPECT_TRUE(page.filter("width='85%'")
                    .first()
                    .contains("<td width='4%'  bgcolor=#FFFFFF><font "
                              "color=#403F00><b>Batters vs Left</b>"));
    // This searches for a whole line, not a part of one. indexOf gives -1 when nothing matches, so
    // the assertion stops the test before the offset below picks an unrelated line.
    const int fielding = int(page.indexOf("<table border='0' width='70%' id='table1'><tr><td "
                                          "width='16%'><b>Fielding</b></td></tr>"));
    ASSERT_GT(fielding, 0);
    // The line after the title is the heading of group P, and Cole's follows it. His percentage is
    // (2 + 4) / 7 = .857, in a cell of 6% where the counts have 4%.
    EXPECT_EQ(page[fielding + 2],
        "<tr><td width='16%'>Carl Cole</td><td width='4%'>4</td><td width='4%'>2</td><td width='4%'>4</td>"
        "<td width='4%'>0</td><td width='4%'>1</td><td width='6%'>.857</td><td width='4%'>0</td></tr>");
    // Counting back from the end keeps the check independent of how many fielders were listed. The
    // last five lines are the totals' heading, their figures and the three closing tags.
    EXPECT_EQ(page.mid(page.size() - 5),
        QStringList({"<tr><td width='16%'><b>Totals</b></td><td width='4%'><b>G</b></td><td "
                     "width='4%'><b>PO</b></td><td width='4%'><b>A</b></td><td width='4%'><b>DP</b></td><td "
                     "width='4%'><b>E</b></td><td width='4%'><b>PB</b></td><td width='6%'><b>Opp SB</b></td><td "
                     "width='6%'><b>Opp CS</b></td><td width='6%'><b>Fld Pct</b></td><td "
                     "width='4%'><b>GDP</b></td></tr>",
            "<tr><td width='4%'> </td><td width='4%'>5</td><td width='4%'>137</td><td width='4%'>50</td><td "
            "width='4%'>4</td><td width='4%'>3</td><td width='6%'>2</td><td width='6%'>3</td><td "
            "width='6%'>1</td><td width='6%'>.984</td><td width='4%'>1</td></tr>",
            "</table>", "</BODY>", "</HTML>"}));

    // The export: a section of its one document, no image without a file, the title's ending,
    // the blank in the SO totals cell.
    ResultLines exported;
    // Without colours the heading cells have no colour attributes, and without the pitchers'
    // batting Cole has no line among the batters.
    writeTeamStatsHtml(
        model, Place::Export, {false, true}, {QString(), " Team Stats (Post Season)"}, std::nullopt, exported);
    const QStringList exportPage = linesOf(exported);
    EXPECT_EQ(exportPage[0], "<H3><CENTER>Boston  Team Stats (Post Season)</CENTER></H3>");
    EXPECT_TRUE(exportPage[2].startsWith("<table border='0' width='100%' id='table1'><tr><td "
                                         "width='16%'><b>Batters</b></td>"));
    EXPECT_TRUE(exportPage[4].contains("<td width='4%'><b>30 </b></td>"));
    // The closing body and HTML tags are absent too, so the section can be set among others in one
    // document.
    EXPECT_EQ(exportPage.last(), "</table>");
}

TEST(TeamStatsHtml, TheExportsTitleNamesTheTournamentItCameFrom)
{
    // Only "P" is named as the post season; "T" and "D" both come out as a tournament. The source
    // decides first: in the last case "P" has no effect because the figures are the season's.
    EXPECT_EQ(exportPageEnding(Source::Tournament, "P"), " Team Stats (Post Season)");
    EXPECT_EQ(exportPageEnding(Source::Tournament, "T"), " Team Stats (Tournament)");
    EXPECT_EQ(exportPageEnding(Source::Tournament, "D"), " Team Stats (Tournament)");
    EXPECT_EQ(exportPageEnding(Source::Season, "P"), " Team Stats");
}

TEST(TeamStatsHtml, NamesAreEscapedAndThePageStaysAscii)
{
    // Three names from different places are changed, the title, a batter and a fielder, so that
    // each way into the page is tried.
    TeamStatsModel model = smallTeamStats();
    model.teamName = "<b>X</b> & Co";
    model.batters[0].name = "Jos\u00e9 O'Neil";
    model.fielding[0].lines[0].name = "A<script>";
    ResultLines lines;
    writeTeamStatsHtml(model, Place::Window, {}, {std::nullopt, " Team Stats"}, std::nullopt, lines);
    const QString page = lines.text();
    // The ampersand has to be replaced before the angle brackets, or in the same pass. Replaced
    // last, it would also change the ampersands of the codes just written for the brackets.
    EXPECT_TRUE(page.contains("<H3><CENTER>&lt;b&gt;X&lt;/b&gt; &amp; Co Team Stats</CENTER></H3>"));
    // Characters beyond ASCII become their decimal code: the accented e is U+00E9, which is 233.
    // The apostrophe is written as 39, because attributes in this page are quoted with it.
    EXPECT_TRUE(page.contains("<td width='16%'>Jos&#233; O&#39;Neil*</td>"));
    EXPECT_TRUE(page.contains("<td width='16%'>A&lt;script&gt;</td>"));
    EXPECT_FALSE(page.contains("<script>"));
    // Pure ASCII reads the same in the common encodings, so the page does not depend on the
    // browser's choice. ASSERT ends the test at the first wrong character instead of reporting
    // each one.
    for (QChar c : page)
        ASSERT_LT(c.unicode(), 128);
}

// Builds the sheet in memory from the small fixture. The logo is only a path put into the model;
// left out, it is empty, which stands for a logo without a file.
XlsxOutSheet writtenSheet(
    Place place, const TeamStatsOptions& options, const std::optional<ReportColours>& colours, const QString& logo = {})
{
    TeamStatsModel model = smallTeamStats();
    model.logoPath = logo;
    XlsxOutSheet sheet("Boston");
    writeTeamStatsXlsx(model, place, options, colours, sheet);
    return sheet;
}

// Turns a missing cell into a default one, so a comparison fails with a readable value. It cannot
// tell a missing cell from an empty one; a test of absence has to ask the sheet itself.
XlsxOutCell cellAt(const XlsxOutSheet& sheet, int row, int column)
{
    return sheet.cell(row, column).value_or(XlsxOutCell{});
}

TEST(TeamStatsXlsx, BlocksStandOnTheirRowsAndReadBack)
{
    // The first half of this test writes a real workbook and opens it again, so the values checked
    // have passed through the file format.
    const XlsxOutSheet sheet = writtenSheet(Place::Window, {true, false}, std::nullopt);
    // Declared before the book, the folder is destroyed after it, so the workbook is gone before
    // its file is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath("Boston_Team_Stats.xlsx");
    const XlsxWriteResult result = xlsxWorkbookBytes({sheet});
    ASSERT_TRUE(result.bytes) << result.error.toStdString();
    ASSERT_TRUE(writeWholeFile(path, *result.bytes));
    QString error;
    auto book = XlsxWorkbook::open(path, error);
    ASSERT_TRUE(book) << error.toStdString();
    const XlsxSheet* read = book->sheet("Boston", error);
    ASSERT_TRUE(read) << error.toStdString();

    // Batting: heading row 1, Ann row 2, Cole's combined line row 3, totals row 4.
    EXPECT_EQ(read->cell(1, 1).text(), "Batters");
    EXPECT_EQ(read->cell(1, 22).text(), "GIDP");
    EXPECT_EQ(read->cell(2, 1).text(), "Ann Able*");
    // Column 12 is AVG. The cell holds the number 0.3 and leaves the look of .300 to its format,
    // so the sheet can still calculate with it.
    EXPECT_EQ(read->cell(2, 12).toNumber(), 0.3);
    EXPECT_EQ(read->style(2, 12).numberFormat, "#.000");
    EXPECT_EQ(read->style(2, 12).horizontal, "center");
    EXPECT_EQ(read->cell(3, 1).text(), "Carl Cole");
    EXPECT_EQ(read->cell(4, 2).toNumber(), 5); // W + L
    EXPECT_EQ(read->style(4, 17).numberFormat, "#");
    EXPECT_TRUE(read->style(4, 2).horizontal.isEmpty());
    // Pitching from row 6: Cole on row 7, the totals on row 8.
    EXPECT_EQ(read->cell(6, 1).text(), "Pitchers");
    // The workbook keeps more digits than the text's 5.40. Two earned runs over 3.333 innings give
    // 18 / 3.333 = 5.40054, which is within the tolerance; an exact 5.4 would not be.
    EXPECT_NEAR(read->cell(7, 5).toNumber().value_or(0), 5.4005, 1e-4);
    // Innings stay in baseball notation as a number: 3.1 means three and a third.
    EXPECT_EQ(read->cell(7, 12).toNumber(), 3.1);
    EXPECT_EQ(read->style(7, 12).numberFormat, "#0.0");
    EXPECT_EQ(read->cell(8, 7).toNumber(), 6); // the appearances, not W + L
    EXPECT_EQ(read->cell(8, 12).toNumber(), 45.2);
    EXPECT_EQ(read->cell(8, 20).text(), "---");
    // Splits from row 10 and 13, fielding title on row 16, the groups from row 18.
    EXPECT_EQ(read->cell(10, 1).text(), "Batters vs Left");
    EXPECT_EQ(read->cell(13, 1).text(), "Batters vs Right");
    // Column 13 is RC in the split blocks. The cell keeps 6.25, which the text report rounds up to
    // 6.3.
    EXPECT_EQ(read->cell(14, 13).toNumber(), 6.25);
    EXPECT_EQ(read->cell(16, 1).text(), "Fielding");
    EXPECT_EQ(read->cell(18, 1).text(), "P");
    EXPECT_EQ(read->cell(18, 7).text(), "Fld Pct");
    EXPECT_EQ(read->cell(19, 1).text(), "Carl Cole");
    // The percentage is stored unrounded, so it is compared with the fraction itself, not with
    // .857.
    EXPECT_NEAR(read->cell(19, 7).toNumber().value_or(0), 6.0 / 7, 1e-9);
    EXPECT_EQ(read->cell(20, 1).text(), "C");
    EXPECT_EQ(read->cell(20, 7).text(), "PB");
    EXPECT_EQ(read->cell(21, 8).toNumber(), 3);
    // Nine groups have a heading even without fielders: P and C take two rows each from row 18,
    // then 1B to RF one row each from 22 to 28.
    EXPECT_EQ(read->cell(28, 1).text(), "RF");
    EXPECT_EQ(read->cell(29, 1).text(), "Fielding Totals");
    // The totals use the catcher's wider layout, so their double plays turned, GDP, stand in
    // column 11 and not in column 8 as for the pitchers.
    EXPECT_EQ(read->cell(30, 2).toNumber(), 5);
    EXPECT_EQ(read->cell(30, 11).toNumber(), 1);
    EXPECT_EQ(read->columnWidth(1).value_or(0), 23.29);
    EXPECT_EQ(read->columnWidth(22).value_or(0), 7);
    EXPECT_EQ(read->pageSetup().orientation, "landscape");
    EXPECT_EQ(read->pageSetup().scale, 55);
}

TEST(TeamStatsXlsx, ColoursAndTheLogoBannerByPlace)
{
    // These are colour numbers, while the cells hold RGB values, so the expected colours are
    // converted first.
    const ReportColours colours{0x003F40, 0xFFFFFF};
    const std::uint32_t back = rgbOfColorNumber(colours.back);
    const std::uint32_t fore = rgbOfColorNumber(colours.fore);
    // These sheets are inspected as built, without writing a workbook.
    const XlsxOutSheet window = writtenSheet(Place::Window, {false, false}, colours);
    // The batting heading reversed over A to V, the pitching heading over A to Z.
    EXPECT_EQ(cellAt(window, 1, 22).style.fill, fore);
    EXPECT_EQ(cellAt(window, 1, 23).style.fill, back);
    // Without Cole's batting line the pitching heading moves up from row 6 to row 5. Column 26 is
    // Z.
    EXPECT_EQ(cellAt(window, 5, 26).style.fill, fore);
    EXPECT_EQ(cellAt(window, 4, 2).style.fill, back); // the totals keep the sheet's colours
    // Row 400 lies far below the data: the colours cover the sheet and not just the filled cells.
    EXPECT_EQ(cellAt(window, 400, 3).style.fontColor, fore);

    const XlsxOutSheet exported = writtenSheet(Place::Export, {false, false}, colours);
    EXPECT_EQ(cellAt(exported, 5, 21).style.fill, fore);
    EXPECT_EQ(cellAt(exported, 5, 22).style.fill, back); // the pitching heading ends at U
    EXPECT_TRUE(cellAt(exported, 4, 17).style.numberFormat.isEmpty());

    // The banner: six rows, the logo at A1, the title in E3; the window leaves the title out
    // when there is no logo to place.
    const XlsxOutSheet withLogo = writtenSheet(Place::Window, {false, true}, std::nullopt, "/logos/bos.png");
    // The six banner rows push the batting heading from row 1 to row 7.
    EXPECT_EQ(cellAt(withLogo, 7, 1).text, "Batters");
    ASSERT_EQ(withLogo.pictures().size(), 1u);
    EXPECT_EQ(withLogo.pictures()[0].row, 1);
    EXPECT_EQ(withLogo.pictures()[0].widthPoints, 75);
    EXPECT_EQ(cellAt(withLogo, 3, 5).text, "Boston Team Stats");
    EXPECT_TRUE(cellAt(withLogo, 3, 5).style.bold);
    EXPECT_EQ(cellAt(withLogo, 3, 5).style.fontSize, 14);
    const XlsxOutSheet windowNoFile = writtenSheet(Place::Window, {false, true}, std::nullopt);
    EXPECT_EQ(cellAt(windowNoFile, 7, 1).text, "Batters");
    // The sheet is asked directly because cellAt would hide the absence. The six rows are kept
    // even though nothing stands in them.
    EXPECT_FALSE(windowNoFile.cell(3, 5));
    EXPECT_TRUE(windowNoFile.pictures().empty());
    const XlsxOutSheet exportNoFile = writtenSheet(Place::Export, {false, true}, std::nullopt);
    EXPECT_EQ(cellAt(exportNoFile, 3, 5).text, "Boston Team Stats");
    EXPECT_TRUE(exportNoFile.pictures().empty());
}

} // namespace
