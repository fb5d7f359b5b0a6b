// The head-to-head writers on matrices with known cells: golden lines for text and HTML in both
// places, and the workbook's rows, numbers and looks.
#include "reports/standings/TeamVsTeamWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/kit/WorkbookCells.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::vector<std::optional<int>>>;

// The league matrix has an empty diagonal, and the inter-league one has columns that differ from
// its rows. Its last count is a 0, which has to be written, while a cell without a value stays
// blank. The second team's name has characters that HTML must escape.
TvTModel twoMatrices()
{
    TvTMatrix league{"American League (read across for wins, down for losses)", {"BOS", "NYA"},
        {"Boston Red Sox", "A&B <Club>"}, {"BOS", "NYA"}, Cells{{std::nullopt, 5}, {3, std::nullopt}}};
    TvTMatrix inter{"AL vs NL (read across for wins)", {"BOS"}, {"Boston Red Sox"}, {"LAN", "SFN"}, Cells{{1, 0}}};
    return {{league, inter}, {}};
}

// The last piece after the split is empty when the text ends with CR LF. It is checked and
// removed, so the indexes used in the tests count real lines.
QStringList linesOf(const ResultLines& lines)
{
    QStringList list = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // every line ends with CR LF
    return list;
}

TEST(TeamVsTeamText, GoldenLinesOfTheWindowAndTheFullExport)
{
    ResultLines window;
    writeTeamVsTeamText(twoMatrices(), Place::Window, window);
    // "American League " is 16 characters: 19 blanks make 35; "AL vs NL " gets 26.
    const QStringList expected{
        "American League                    \tBOS\tNYA\t",
        "Boston Red Sox (BOS)               \t\t5\t",
        "A&B <Club> (NYA)                   \t3\t\t",
        "",
        "AL vs NL                           \tLAN\tSFN\t",
        "Boston Red Sox (BOS)               \t1\t0\t",
        "",
    };
    EXPECT_EQ(linesOf(window), expected);

    ResultLines exported;
    writeTeamVsTeamText(twoMatrices(), Place::Export, exported);
    QStringList withoutFirstTab = expected;
    // The export differs from the window in one way: the tab after the first field is missing, so
    // the first column follows the padding directly. The pattern removes just the first tab of a
    // line and leaves the empty lines as they are.
    for (QString& line : withoutFirstTab)
        line.replace(QRegularExpression("^([^\t]*)\t"), "\\1");
    EXPECT_EQ(linesOf(exported), withoutFirstTab);
    // One line is written out in full, so the check does not rest on the pattern alone.
    EXPECT_EQ(linesOf(exported)[5], "Boston Red Sox (BOS)               1\t0\t");
}

TEST(TeamVsTeamText, TitlePaddingHasItsLimits)
{
    // The title up to its bracket is filled to 35 characters within limits. Twenty characters get
    // 15 blanks, "AL " stops at 3 + 29 = 32, and a title of 37 characters gets none and is not
    // cut.
    const struct {
        QString title;
        QString firstField;
    } cases[] = {
        {"Twenty characters!! (", "Twenty characters!! " + QString(15, ' ')},
        {"AL (", "AL " + QString(29, ' ')}, // never more than 29 blanks
        {"Interstate Baseball Association West (", "Interstate Baseball Association West "}, // whole
    };
    for (const auto& c : cases) {
        ResultLines lines;
        // The matrix has a column but no teams, which is enough to produce the heading line being
        // checked.
        writeTeamVsTeamText({{TvTMatrix{c.title, {}, {}, {"BOS"}, {}}}, {}}, Place::Window, lines);
        EXPECT_EQ(linesOf(lines)[0], c.firstField + "\tBOS\t") << c.title.toStdString();
    }
}

TEST(TeamVsTeamHtml, GoldenTablesWithAndWithoutColours)
{
    ResultLines plain;
    writeTeamVsTeamHtml(twoMatrices(), std::nullopt, plain);
    // The second row starts with the same short reading hint for both matrices, although the
    // league's own title also mentions losses. As in the text output, the part of the title before
    // the bracket is shown with its last blank.
    const QStringList expected{
        "<table border='0' width='80%' id='table1'><tr><td width='16%'><b>American League </b></td></tr>",
        "<tr><td width='16%'>(read across for wins)</td><td width='4%'><b>BOS</b></td>"
        "<td width='4%'><b>NYA</b></td></tr>",
        "<tr><td width='16%'>Boston Red Sox (BOS)</td><td width='4%'></td><td width='4%'>5</td></tr>",
        "<tr><td width='16%'>A&amp;B &lt;Club&gt; (NYA)</td><td width='4%'>3</td><td width='4%'></td></tr>",
        "</table>",
        "<BR>",
        "<table border='0' width='80%' id='table1'><tr><td width='16%'><b>AL vs NL </b></td></tr>",
        "<tr><td width='16%'>(read across for wins)</td><td width='4%'><b>LAN</b></td>"
        "<td width='4%'><b>SFN</b></td></tr>",
        "<tr><td width='16%'>Boston Red Sox (BOS)</td><td width='4%'>1</td><td width='4%'>0</td></tr>",
        "</table>",
        "<BR>",
    };
    EXPECT_EQ(linesOf(plain), expected);

    ResultLines coloured;
    writeTeamVsTeamHtml(twoMatrices(), htmlColoursOf(0xFFFFFF, 0x000000), coloured);
    const QStringList list = linesOf(coloured);
    // The first colour passed is used for the letters and the second for the background of these
    // cells.
    EXPECT_EQ(list[1],
        "<tr><td width='16%'  bgcolor=#000000><font color=#FFFFFF>(read across for wins)</font></td>"
        "<td width='4%'  bgcolor=#000000><font color=#FFFFFF><b>BOS</b></font></td>"
        "<td width='4%'  bgcolor=#000000><font color=#FFFFFF><b>NYA</b></font></td></tr>");
    // Only the corner and the column codes take colours.
    for (int at : {0, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(list[at], expected[at]);
}

TEST(TeamVsTeamHtml, PageFramesTheTables)
{
    ResultLines lines;
    // For the page body the two colours change roles: the first is the background and the second
    // the text. A model without matrices leaves just the frame of the page, with the empty line
    // after its heading.
    writeTeamVsTeamPage({}, "1985 Season", htmlColoursOf(0xFFFFFF, 0x000000), lines);
    EXPECT_EQ(linesOf(lines),
        QStringList({"<HTML>", "<body bgcolor=#FFFFFF text=#000000>",
            "<H3><CENTER>1985 Season Team versus Team</CENTER></H3>", "", "</BODY>", "</HTML>"}));
}

// Gives empty text for a missing cell and for a number, so a title or code has to be stored as
// text to match.
QString textAt(const XlsxOutSheet& sheet, int row, int column)
{
    const auto cell = sheet.cell(row, column);
    return cell && cell->kind == XlsxOutCell::Kind::Text ? cell->text : QString();
}

TEST(TeamVsTeamXlsx, MatricesTakeTheirRowsWithCountsUnderTheirCodes)
{
    TvTModel model;
    for (int size : {8, 8, 5}) {
        TvTMatrix matrix{QStringLiteral("League %1 (read across").arg(size), {}, {}, {"AAA", "BBB"}, {}};
        for (int at = 0; at < size; ++at) {
            matrix.rowIds << QStringLiteral("T%1").arg(at);
            matrix.rowNames << QStringLiteral("Team %1").arg(at);
            // The first column holds the team's own number, so a count read back tells which row
            // it came from. The second column has no values at all.
            matrix.cells.push_back({at, std::nullopt});
        }
        model.matrices.push_back(matrix);
    }
    XlsxOutSheet sheet("Team Vs Team");
    writeTeamVsTeamXlsx(model, std::nullopt, sheet);
    // A matrix takes its title row, its teams and one blank row. The starts are therefore 1, 1 + 8
    // + 2 = 11 and 11 + 8 + 2 = 21.
    for (auto [row, title] : {std::pair{1, "League 8 "}, {11, "League 8 "}, {21, "League 5 "}}) {
        EXPECT_EQ(textAt(sheet, row, 1), title);
        EXPECT_EQ(sheet.style(row, 1).align, XlsxStyle::Align::Center);
        EXPECT_EQ(textAt(sheet, row, 3), "BBB");
        EXPECT_EQ(sheet.style(row, 3).numberFormat, "#0");
        EXPECT_TRUE(sheet.style(row, 52).bold) << "the title row takes the template's look to AZ";
    }
    EXPECT_EQ(textAt(sheet, 3, 1), "Team 1 (T1)");
    EXPECT_EQ(sheet.style(3, 1).align, XlsxStyle::Align::Left);
    // Row 3 holds the second team, made with at = 1, so its count under the first code is 1.
    const auto count = sheet.cell(3, 2);
    ASSERT_TRUE(count && count->kind == XlsxOutCell::Kind::Number);
    EXPECT_EQ(count->number, 1);
    EXPECT_EQ(sheet.style(3, 2).numberFormat, "#0");
    EXPECT_FALSE(sheet.cell(3, 3)) << "no count, no cell";
    // The last matrix starts at row 21 and has five teams, which ends it at row 26. The cells are
    // ordered by row first, so the last entry shows this.
    EXPECT_EQ(sheet.cells().rbegin()->first.first, 26); // the next matrix would start at 28
}

TEST(TeamVsTeamXlsx, ColoursPaintTheAreaAndReverseTheTitleRows)
{
    const ReportColours colours{0x003F40, 0xFFFFFF};
    XlsxOutSheet sheet("Team Vs Team");
    writeTeamVsTeamXlsx(twoMatrices(), colours, sheet);
    // Row 500 is far below both matrices, so its fill shows that the background covers an area
    // beyond the data.
    EXPECT_EQ(sheet.style(500, 26).fill, rgbOfColorNumber(colours.back));
    EXPECT_EQ(sheet.style(2, 2).fill, rgbOfColorNumber(colours.back));
    // The first matrix has two teams, so the second title row is at 1 + 2 + 2 = 5. The swapped
    // colours reach column 52, as far as the title row's look does.
    for (int row : {1, 5}) {
        EXPECT_EQ(sheet.style(row, 52).fill, rgbOfColorNumber(colours.fore));
        EXPECT_EQ(sheet.style(row, 1).fontColor, rgbOfColorNumber(colours.back));
    }

    // Without matrices and colours the sheet gets no cells, not even empty ones that carry a
    // style.
    XlsxOutSheet empty("Team Vs Team");
    writeTeamVsTeamXlsx({}, std::nullopt, empty);
    EXPECT_TRUE(empty.cells().empty());
}

} // namespace
