// The leader writers on small boards: a golden page, the band rows of each place, the workbook's
// cells, numbers and colours, and the guest page of a season of three leagues.
#include "reports/leaders/LeaderPage.h"

#include "platform/xlsx/XlsxWriter.h"
#include "reports/leaders/LeaderBoards.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Splitting a text that ends with CR LF leaves one empty item at the end. It is taken off here,
// and the check fails if the last line was not closed. EXPECT is used since ASSERT cannot stand in
// a function that returns a value.
QStringList linesOf(const ResultLines& lines)
{
    QStringList list = lines.text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // every line ends with CR LF
    return list;
}

// Hits with two leaders, HR with one whose name needs escaping, Average and Walks with one each.
LeaderLists smallBoards()
{
    // Boards come in bands of four, so 0 and 3 fall in the first band, 5 in the second and 11 in
    // the third. Each band has a filled board as well as empty ones that must hold their place.
    LeaderLists boards;
    boards[0] = {{"Ann Able", "AAA", "190", 1}, {"Bob Baker", "BBB", "185", 2}};
    boards[3] = {{"Cid <Cole> & Co", "AAA", "40", 1}};
    boards[5] = {{"Bob Baker", "BBB", ".325", 2}};
    boards[11] = {{"Ann Able", "AAA", "88", 1}};
    return boards;
}

// Red is in the lowest byte, the reverse of HTML's order: 0x800000 has to come out as #000080.
const ReportColours WhiteOnNavy{0xFFFFFF, 0x800000}; // back RGB(255, 255, 255), text RGB(0, 0, 128)

} // namespace

TEST(LeaderHtml, GoldenPageOfTwoRows)
{
    ResultLines lines;
    writeLeadersPage(smallBoards(), LeaderKind::Batting, "1985 Season", 2, std::nullopt, lines);
    // A board's three cells take 16 + 4 + 4 percent of the width, and four boards make the table's
    // 96.
    const QString blankTitle = "<td width='4%'><b>    </b></td><td width='4%'><b>    </b></td>";
    const auto title
        = [&](const char* name) { return "<td width='16%'><b>" + QString(name) + "</b></td>" + blankTitle; };
    // An empty place is written as three empty cells and not left out, so that a later board such
    // as HR stays under its title.
    const QString none = "<td width='16%'></td><td width='4%'></td><td width='4%'></td>";
    const auto cells = [](const char* name, const char* team, const char* value) {
        return QStringLiteral("<td width='16%'>%1</td><td width='4%'>%2</td><td width='4%'>%3</td>")
            .arg(name, team, value);
    };
    const QString opening = "<table border='0' width='96%' id='table1'><tr>";
    const QStringList expected{
        "<HTML>",
        "<BODY>",
        "<H3><CENTER>1985 Season Batting Leaders</CENTER></H3>",
        "",
        opening + title("Hits") + title("Doubles") + title("Triples") + title("HR") + "</tr>",
        "<tr>" + cells("Ann Able", "AAA", "190") + none + none + cells("Cid &lt;Cole&gt; &amp; Co", "AAA", "40")
            + "</tr>",
        "<tr>" + cells("Bob Baker", "BBB", "185") + none + none + none + "</tr>",
        "</table>",
        "<BR>",
        opening + title("RBI") + title("Average") + title("On-Base Pct") + title("Slugging Pct") + "</tr>",
        "<tr>" + none + cells("Bob Baker", "BBB", ".325") + none + none + "</tr>",
        "<tr>" + none + none + none + none + "</tr>",
        "</table>",
        "<BR>",
        opening + title("OPS") + title("Runs") + title("Stolen Bases") + title("Walks") + "</tr>",
        "<tr>" + none + none + none + cells("Ann Able", "AAA", "88") + "</tr>",
        "<tr>" + none + none + none + none + "</tr>",
        "</table>",
        "</BODY>",
        "</HTML>",
    };
    EXPECT_EQ(linesOf(lines), expected);
    // The 2 rows appear in each of three bands. The other 14 lines are 4 before the tables, 3
    // table openings, 3 closings, 2 breaks between bands and 2 at the end. The next tests use this
    // sum with other numbers of rows.
    EXPECT_EQ(expected.size(), 3 * 2 + 14);
}

TEST(LeaderHtml, ColoursReverseTheTitleCellsAndTheExportWritesTablesOnly)
{
    ResultLines page;
    writeLeadersPage(
        LeaderLists{}, LeaderKind::Pitching, QString(), 3, htmlColoursOf(WhiteOnNavy.back, WhiteOnNavy.fore), page);
    const QStringList lines = linesOf(page);
    ASSERT_EQ(lines.size(), 3 * 3 + 14);
    EXPECT_EQ(lines[1], "<body bgcolor=#FFFFFF text=#000080>");
    // The season label is empty here, and the space that follows it stays in the heading.
    EXPECT_EQ(lines[2], "<H3><CENTER> Pitching Leaders</CENTER></H3>");
    // A title cell has the page's text colour as its background and the page's background as its
    // font colour.
    EXPECT_TRUE(lines[4].startsWith("<table border='0' width='96%' id='table1'><tr>"
                                    "<td width='16%' bgcolor=#000080><font color=#FFFFFF><b>Wins</b></font></td>"
                                    "<td width='4%' bgcolor=#000080><font color=#FFFFFF><b>  </b></font></td>"));
    EXPECT_EQ(lines[5],
        "<tr>" + QString("<td width='16%'></td><td width='4%'></td><td width='4%'></td>").repeated(4) + "</tr>");

    ResultLines tables;
    writeLeadersHtml(smallBoards(), LeaderKind::Batting, 10, std::nullopt, tables);
    // Without the page around them the tables lose 6 of the 14 fixed lines: the four before the
    // first table and the two closing tags.
    EXPECT_EQ(linesOf(tables).size(), 3 * 10 + 8);
}

TEST(LeaderText, TheWindowWritesAtLeastTenRowsAndTheExportItsOwnWidth)
{
    struct Case {
        Place place;
        int rows;
        int lines;
        int nameWidth;
    };
    // The window asks for 3 rows but gets 10, hence 3 * 10 + 5 lines, where the 5 are three titles
    // and two empty lines. The guest's 40 is above that least number and is used as it is.
    const Case cases[] = {
        {Place::Window, 3, 35, 23},
        {Place::Guest, 40, 3 * 40 + 5, 23},
        {Place::Export, 10, 35, 29},
        {Place::WebSite, 10, 35, 29},
    };
    for (const Case& c : cases) {
        ResultLines lines;
        writeLeadersText(smallBoards(), LeaderKind::Batting, c.place, c.rows, lines);
        const QStringList written = linesOf(lines);
        EXPECT_EQ(written.size(), c.lines) << int(c.place);
        // The name is the first column and is padded, so the place of the first tab is the width
        // of the name.
        EXPECT_EQ(written[1].indexOf('\t'), c.nameWidth) << int(c.place);
        EXPECT_TRUE(written[1].startsWith("Ann Able ")) << int(c.place);
    }
}

// Cells are addressed by row and column from 1. Each board takes four columns, for name, team,
// value and a gap, so boards start in columns 1, 5, 9 and 13.
TEST(LeaderXlsx, BandsOfAtLeastTenRowsWithTitlesNumbersAndFormats)
{
    LeaderLists boards = smallBoards();
    boards[6] = {{"Dan Dey", "BBB", "45.2", 2}}; // a value that is no rate still reads as a number
    XlsxOutSheet sheet("League Leaders");
    writeLeadersXlsx(boards, LeaderKind::Batting, Place::Window, 3, std::nullopt, sheet);

    // Gives an empty text for a cell that was never written, so an absent cell can be compared
    // like any other.
    const auto text = [&](int row, int column) {
        const auto cell = sheet.cell(row, column);
        return cell ? cell->text : QString();
    };
    // Title rows 1, 13 and 25.
    EXPECT_EQ(text(1, 1), "Hits");
    EXPECT_EQ(text(1, 5), "Doubles");
    EXPECT_EQ(text(1, 13), "HR");
    EXPECT_EQ(text(13, 1), "RBI");
    EXPECT_EQ(text(25, 1), "OPS");
    EXPECT_EQ(text(25, 13), "Walks");
    EXPECT_TRUE(sheet.style(25, 13).bold);
    EXPECT_EQ(sheet.style(13, 5).align, XlsxStyle::Align::Center);
    // With ten rows a band takes rows 1 to 11, and row 12 is the gap before the next title in row
    // 13.
    EXPECT_EQ(text(12, 1), "");

    EXPECT_EQ(text(2, 1), "Ann Able");
    EXPECT_EQ(sheet.style(2, 1).align, XlsxStyle::Align::Left);
    EXPECT_EQ(text(2, 2), "AAA");
    EXPECT_EQ(sheet.style(2, 2).align, XlsxStyle::Align::Center);
    const auto hits = sheet.cell(2, 3);
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->kind, XlsxOutCell::Kind::Number);
    EXPECT_EQ(hits->number, 190);
    EXPECT_EQ(hits->style.numberFormat, "");
    // Average is board 5, the second of the second band: the title is in row 13, its first leader
    // in row 14, and the value in the third of columns 5 to 7.
    const auto average = sheet.cell(14, 7);
    ASSERT_TRUE(average);
    EXPECT_DOUBLE_EQ(average->number, 0.325);
    EXPECT_EQ(average->style.numberFormat, "#.000");
    EXPECT_DOUBLE_EQ(sheet.cell(14, 11)->number, 45.2);
    EXPECT_EQ(sheet.style(26, 15).numberFormat, "#"); // Walks
    // The number format is set on all ten rows of a band, whether or not a leader stands there: 25
    // + 10 is row 35.
    EXPECT_EQ(sheet.style(35, 15).numberFormat, "#"); // the tenth row, past the board's end
    EXPECT_FALSE(sheet.style(1, 1).fill.has_value());

    XlsxOutSheet all("League Leaders");
    // The entries are still batting figures, but titles and formats follow the kind passed in.
    // With 40 rows a band takes 42 rows with its title and gap, so the titles are in rows 1, 43
    // and 85.
    writeLeadersXlsx(boards, LeaderKind::Pitching, Place::Window, 40, std::nullopt, all);
    EXPECT_EQ(all.cell(43, 1)->text, "Strike Outs");
    EXPECT_EQ(all.cell(85, 13)->text, "Batters Faced");
    EXPECT_EQ(all.style(2, 7).numberFormat, "#.000"); // W-L Pct
    EXPECT_EQ(all.style(2, 11).numberFormat, "#0.00"); // ERA
    EXPECT_EQ(all.style(2, 15).numberFormat, ""); // WHIP
    EXPECT_EQ(all.style(44, 15).numberFormat, "#0"); // Complete Games
}

TEST(LeaderXlsx, ColoursPaintTheSheetAndReverseTheTitleRows)
{
    XlsxOutSheet sheet("Leaders");
    writeLeadersXlsx(smallBoards(), LeaderKind::Batting, Place::Export, 10, DesignReportColours, sheet);
    EXPECT_EQ(sheet.style(2, 1).fill, 0x403F00u);
    EXPECT_EQ(sheet.style(2, 1).fontColor, 0xFFFFFFu);
    // The paint reaches far past the boards, to cells that hold no text.
    EXPECT_EQ(sheet.style(500, 26).fill, 0x403F00u);
    for (int titleRow : {1, 13, 25}) {
        EXPECT_EQ(sheet.style(titleRow, 15).fill, 0xFFFFFFu) << titleRow;
        EXPECT_EQ(sheet.style(titleRow, 15).fontColor, 0x403F00u) << titleRow;
        // The reversed title colours end at column 15, the value column of the last board. Column
        // 16 has the sheet's own colour again.
        EXPECT_EQ(sheet.style(titleRow, 16).fill, 0x403F00u) << titleRow;
    }
    EXPECT_EQ(sheet.style(2, 1).align, XlsxStyle::Align::Left); // the paint keeps the look
    // The export widens the name columns; the window keeps the sheet's widths.
    EXPECT_EQ(sheet.columnWidths(), (std::map<int, double>{{1, 24}, {5, 24}, {9, 24}, {13, 24}}));
    XlsxOutSheet window("League Leaders");
    writeLeadersXlsx(smallBoards(), LeaderKind::Batting, Place::Window, 10, std::nullopt, window);
    EXPECT_TRUE(window.columnWidths().empty());
    // The workbook opens.
    EXPECT_TRUE(xlsxWorkbookBytes({sheet}).bytes.has_value());
}

TEST(LeaderPage, TheGuestPageHoldsOnePagePerLeagueAndATournamentsOnOnePage)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason(QStringLiteral("Leaders"), true));
    SeasonBuilder season(*db);
    season.addLeague(1, "American League", "AL");
    season.addLeague(2, "National League", "NL");
    season.addLeague(3, "Federal League", "FL");
    season.addTeam("AAA", "Alpha Aces", {{"lgIdx", 1}, {"W", 1}, {"L", 0}});
    season.addTeam("BBB", "Beta Bears", {{"lgIdx", 2}, {"W", 0}, {"L", 1}});
    season.addBatter("AAA", "Al Star", {{"lgIdx", 1}, {"H", 3}});
    // No one is added for league 3, so its page shows what a league without leaders gets: a full
    // page with empty rows.
    season.addBatter("BBB", "Nat Star", {{"lgIdx", 2}, {"H", 2}});

    const QString path = folder.path() + "/" + guestLeadersPageName(LeaderKind::Batting);
    EXPECT_TRUE(path.endsWith("/Batting_Leaders_To_InternetGuest.htm"));
    ASSERT_TRUE(writeGuestLeadersPage(*db, LeaderKind::Batting, Source::Season, "Leaders", "P", std::nullopt, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    // Each league's page has 3 * 10 + 14 = 44 lines. The 1 is the empty item after the last CR LF,
    // which linesOf would have taken off but this plain split keeps.
    ASSERT_EQ(lines.size(), 3 * (3 * 10 + 14) + 1);
    EXPECT_EQ(lines[2], "<H3><CENTER>American League Batting Leaders</CENTER></H3>");
    EXPECT_TRUE(lines[5].contains("Al Star"));
    EXPECT_EQ(lines[44 + 2], "<H3><CENTER>National League Batting Leaders</CENTER></H3>");
    EXPECT_TRUE(lines[44 + 5].contains("Nat Star"));
    EXPECT_EQ(lines[88 + 2], "<H3><CENTER>Federal League Batting Leaders</CENTER></H3>");
    EXPECT_FALSE(lines[88 + 5].contains("Star"));
    // The same path is written again below, and a QFile that is still open cannot be opened a
    // second time.
    file.close();

    // The tournament has no leagues: its clubs' leaders stand on one page under the season's name.
    season.makeTournament({"AAA", "BBB"});
    // Both clubs must be in the tournament, or there would be no row for Nat Star to change.
    season.update("TourneyBatters", "playerName", "Nat Star", {{"H", 4}});
    ASSERT_TRUE(
        writeGuestLeadersPage(*db, LeaderKind::Batting, Source::Tournament, "Leaders", "P", std::nullopt, path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList tourney = QString::fromUtf8(file.readAll()).split("\r\n");
    ASSERT_EQ(tourney.size(), 3 * 10 + 14 + 1);
    EXPECT_EQ(tourney[2], "<H3><CENTER>Leaders (Post Season) Batting Leaders</CENTER></H3>");
    EXPECT_TRUE(tourney.join("").contains("Nat Star"));
}
