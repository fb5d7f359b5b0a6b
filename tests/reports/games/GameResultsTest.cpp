// The game results of a small season: which games, their order, the team texts with the
// extra-innings mark, the result files and links, the team filter, and every writer's lines.
#include "reports/games/GameResultsModel.h"
#include "reports/games/GameResultsWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Tests add teams and games to a fresh season database with played() and read them back through
// build(). The writer tests further down do without it and use a model made by hand. As in any
// class, members are destroyed in reverse order, so the builder goes before the database and the
// database before its folder.
class GameResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = Database::open(folder.addSeason("1985 Season", true));
        builder = std::make_unique<SeasonBuilder>(*db);
        boston = builder->addTeam("BOS", "Boston");
        newYork = builder->addTeam("NYA", "New York");
    }

    // Adds a finished game; unplayed ones go through the builder directly. By default the first
    // file name is an empty string and the second a null value, so the model has to cope with
    // both.
    qint32 played(const QString& date, qint32 visitor, qint32 home, int visitorRuns, int homeRuns, int innings,
        const QString& file1 = {}, const Value& file2 = Value())
    {
        return builder->addScheduledGame(date, visitor, home,
            {{"VisitorScore", visitorRuns}, {"HomeScore", homeRuns}, {"Innings", innings}, {"Played", 1},
                {"ResultsFile1", file1}, {"ResultsFile2", file2}});
    }

    // Reads the database anew on each call, so a game added after an earlier build() appears in
    // the next one. The folder is only a path for the links; no result file is created there.
    GameResultsModel build(Source source = Source::Season)
    {
        return buildGameResults(*db, source, "/data/DATA08/1985 Season/Game Results");
    }

    TestDataFolder folder;
    std::unique_ptr<Database> db;
    std::unique_ptr<SeasonBuilder> builder;
    qint32 boston = 0;
    qint32 newYork = 0;
};

TEST_F(GameResults, PlayedGamesByTheDateTheyStandForWithTheWinnersExtraInnings)
{
    // Added first but expected last: sorted as text, "01/02/2017" would come before the December
    // games of 2016. Games of the same date are expected in the order they were added.
    played("01/02/2017", boston, newYork, 4, 3, 10);
    played("12/30/2016", boston, newYork, 5, 3, 11);
    builder->addScheduledGame("12/31/2016", boston, newYork); // not played
    played("12/30/2016", newYork, boston, 3, 4, 9);
    played("12/31/2016", newYork, boston, 2, 2, 12);
    played("12/31/2016", newYork, 99, 1, 0, 9);

    const GameResultsModel model = build();
    ASSERT_EQ(model.games.size(), 5u);
    // The mark goes to the winner's text only, and only past nine innings: 5 to 3 in eleven gives
    // "Boston 5 (11 inn)" and a bare "New York 3".
    const struct {
        const char* date;
        const char* visitors;
        const char* home;
    } expected[] = {
        {"12/30/2016", "Boston 5 (11 inn)", "New York 3"},
        {"12/30/2016", "New York 3", "Boston 4"}, // nine innings: no mark
        {"12/31/2016", "New York 2", "Boston 2"}, // level after 12: no mark
        {"12/31/2016", "New York 1", "99 0"}, // no team of that index: the index shows
        {"01/02/2017", "Boston 4 (10 inn)", "New York 3"},
    };
    for (std::size_t at = 0; at < model.games.size(); ++at) {
        EXPECT_EQ(model.games[at].date, expected[at].date) << at;
        EXPECT_EQ(model.games[at].visitors, expected[at].visitors) << at;
        EXPECT_EQ(model.games[at].home, expected[at].home) << at;
    }

    // The home side wins in ten innings here, so the mark must move to its text and leave the
    // visitors' bare.
    played("01/03/2017", newYork, boston, 3, 4, 10);
    EXPECT_EQ(build().games.back().home, "Boston 4 (10 inn)");
    EXPECT_EQ(build().games.back().visitors, "New York 3");
}

TEST_F(GameResults, ResultFilesPresentMissingOrOutsideTheFolder)
{
    played("04/01/1985", boston, newYork, 1, 0, 9, "BoxScore1.htm", "ScoreSheet1.htm");
    played("04/02/1985", boston, newYork, 1, 0, 9, "GameResults2.xlsx");
    // An empty string and a null value both mean that there is no file.
    played("04/03/1985", boston, newYork, 1, 0, 9, "", Value());
    played("04/04/1985", boston, newYork, 1, 0, 9, "../../secret.txt");

    const GameResultsModel model = build();
    ASSERT_EQ(model.games.size(), 4u);
    EXPECT_EQ(model.games[0].file1.path, "/data/DATA08/1985 Season/Game Results/BoxScore1.htm");
    // The path keeps its spaces, and only the URL encodes them, as %20.
    EXPECT_EQ(
        resultFileUrl(model.games[0].file2.path), "file:///data/DATA08/1985%20Season/Game%20Results/ScoreSheet1.htm");
    EXPECT_TRUE(model.games[1].file1.linked());
    EXPECT_FALSE(model.games[1].file2.linked());
    EXPECT_TRUE(model.games[2].file1.name.isEmpty());
    EXPECT_FALSE(model.games[2].file1.linked());
    // A stored name that leaves the folder is shown but gets no link.
    EXPECT_EQ(model.games[3].file1.name, "../../secret.txt");
    EXPECT_FALSE(model.games[3].file1.linked());
}

TEST_F(GameResults, OneTeamsGamesAndTheTournamentsByGameId)
{
    const qint32 chicago = builder->addTeam("CHA", "Chicago");
    played("04/01/1985", boston, newYork, 1, 0, 9);
    played("04/02/1985", chicago, newYork, 1, 0, 9);
    played("04/03/1985", boston, chicago, 1, 0, 9);
    const GameResultsModel all = build();
    // Index 0 stands for all teams, while 77, which no team has, gives an empty list and not the
    // full one.
    EXPECT_EQ(gamesOfTeam(all, 0).games.size(), 3u);
    // Chicago visits in one game and is at home in the other; the filter must look at both sides
    // and keep the order of the full list.
    const GameResultsModel chicagos = gamesOfTeam(all, chicago);
    ASSERT_EQ(chicagos.games.size(), 2u);
    EXPECT_EQ(chicagos.games[0].date, "04/02/1985");
    EXPECT_EQ(chicagos.games[1].date, "04/03/1985");
    EXPECT_TRUE(gamesOfTeam(all, 77).games.empty());

    // The tournament's games by GameID whatever their dates; the season's are not read.
    for (const auto& [id, date, played] : {std::tuple{2, "10/01/1985", 1}, {1, "10/05/1985", 1}, {3, "10/02/1985", 0}})
        db->execute("INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, VisitorScore, "
                    "HomeScore, Innings, Played) VALUES (?, ?, ?, ?, 2, 1, 9, ?)",
            {id, date, boston, newYork, played});
    const GameResultsModel tourney = build(Source::Tournament);
    ASSERT_EQ(tourney.games.size(), 2u);
    EXPECT_EQ(tourney.games[0].date, "10/05/1985");
    EXPECT_EQ(tourney.games[1].date, "10/01/1985");
}

// Three rows cover the writers' edge cases: one with both files, one without files but with a name
// of exactly 29 characters and a longer one, and one whose file name is longer than 29. The writer
// tests count on this order and number of rows.
GameResultsModel writerFixture()
{
    GameResultsModel model;
    GameResultRow both{"04/01/1985", 1, 2, "Boston 5 (11 inn)", "New York 3", {"BoxScore1.htm", "/r/BoxScore1.htm"},
        {"ScoreSheet1.htm", "/r/ScoreSheet1.htm"}};
    GameResultRow none{
        "04/02/1985", 2, 1, "A Club Named With 29 Letters.", "A Club Name Of Thirty-Five Letters 1", {}, {}};
    GameResultRow longName{"04/03/1985", 1, 2, "Boston 1", "New York 0",
        {"GameResults123456789012345678.xlsx", "/r/GameResults123456789012345678.xlsx"}, {}};
    model.games = {both, none, longName};
    return model;
}

// Each line ends with a line break, so splitting leaves an empty piece at the end, which is
// dropped. A writer that left its last line open would lose that line here.
QStringList linesOf(const ResultLines& lines)
{
    QStringList split = lines.text().split("\r\n");
    split.removeLast();
    return split;
}

TEST(GameResultsWriters, TextPadsToTwentyNineAndWritesLongerTextsWhole)
{
    ResultLines lines;
    writeGameResultsText(writerFixture(), lines);
    // A missing file is written as 29 blanks between its tabs, so each row keeps five fields.
    // Longer texts are neither cut nor padded, and the tab alone separates them from the next
    // field.
    const QString blanks29(29, ' ');
    const QStringList expected{
        "Date    \tVisitors                     \tHome                         \tResults File 1               "
        "\tResults File 2               ",
        "04/01/1985\tBoston 5 (11 inn)            \tNew York 3                   \tBoxScore1.htm                "
        "\tScoreSheet1.htm              ",
        "04/02/1985\tA Club Named With 29 Letters.\tA Club Name Of Thirty-Five Letters 1\t" + blanks29 + "\t"
            + blanks29,
        "04/03/1985\tBoston 1                     \tNew York 0                   "
        "\tGameResults123456789012345678.xlsx\t"
            + blanks29,
    };
    EXPECT_EQ(linesOf(lines), expected);
}

TEST(GameResultsWriters, WindowPageColoursEveryCellAndTheExportOnlyItsHeading)
{
    // Background first, then text. The headings swap the two, so they stand out against the body.
    const HtmlColours colours{"404040", "FFFFFF"};
    ResultLines page;
    writeGameResultsPage(writerFixture(), "1985 & More", colours, page);
    const QStringList lines = linesOf(page);
    // Four opening lines, the heading row, three games and three closing lines make eleven.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "<HTML>");
    EXPECT_EQ(lines[1], "<body bgcolor=#404040 text=#FFFFFF>");
    // The title is escaped, so the "&" in the season's name comes out as "&amp;".
    EXPECT_EQ(lines[2], "<H3><CENTER>1985 &amp; More Game Results</CENTER></H3>");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4],
        "<table border='0' width='76%' id='table1'><tr>"
        "<td width='6%' bgcolor=#FFFFFF><font color=#404040><b>Date</b></font></td>"
        "<td width='19%' bgcolor=#FFFFFF><font color=#404040><b>Visitors</b></font></td>"
        "<td width='19%' bgcolor=#FFFFFF><font color=#404040><b>Home</b></font></td>"
        "<td width='16%' bgcolor=#FFFFFF><font color=#404040><b>Results File 1</b></font></td>"
        "<td width='16%' bgcolor=#FFFFFF><font color=#404040><b>Results File 2</b></font></td></tr>");
    // In the window page a cell without a file holds three blanks; the export below writes two.
    EXPECT_EQ(lines[6],
        "<tr><td width='6%' bgcolor=#404040><font color=#FFFFFF>04/02/1985</font></td>"
        "<td width='19%' bgcolor=#404040><font color=#FFFFFF>A Club Named With 29 Letters.</font></td>"
        "<td width='19%' bgcolor=#404040><font color=#FFFFFF>A Club Name Of Thirty-Five Letters 1</font></td>"
        "<td width='16%' bgcolor=#404040><font color=#FFFFFF>   </font></td>"
        "<td width='16%' bgcolor=#404040><font color=#FFFFFF>   </font></td></tr>");
    EXPECT_EQ(lines.mid(8), QStringList({"</table>", "</BODY>", "</HTML>"}));

    ResultLines plain;
    // Without colours the body tag and the cells carry no colour attributes at all. The link text
    // is still padded to 29 characters inside the anchor.
    writeGameResultsPage(writerFixture(), "1985", std::nullopt, plain);
    EXPECT_EQ(linesOf(plain)[1], "<BODY>");
    EXPECT_EQ(linesOf(plain)[5],
        "<tr><td width='6%'>04/01/1985</td><td width='19%'>Boston 5 (11 inn)</td><td width='19%'>New York 3</td>"
        "<td width='16%'><a href='file:///r/BoxScore1.htm'>BoxScore1.htm                </a></td>"
        "<td width='16%'><a href='file:///r/ScoreSheet1.htm'>ScoreSheet1.htm              </a></td></tr>");

    // The export: the table alone, game cells wider and never coloured; the web site links the
    // files beside the page.
    for (const Place place : {Place::Export, Place::WebSite}) {
        ResultLines body;
        writeGameResultsHtml(writerFixture(), place, colours, body);
        const QStringList exported = linesOf(body);
        ASSERT_EQ(exported.size(), 5);
        // The heading row is the same as in the window page, colours included, although the game
        // rows below it stay plain.
        EXPECT_EQ(exported[0], lines[4]);
        // On the web site the link is the bare file name, so it works relative to the page; the
        // export needs the full file URL.
        const QString href = place == Place::WebSite ? "BoxScore1.htm" : "file:///r/BoxScore1.htm";
        EXPECT_EQ(exported[1],
            "<tr><td width='6%'>04/01/1985</td><td width='20%'>Boston 5 (11 inn)</td><td width='20%'>New York 3</td>"
            "<td width='20%'><a href='"
                + href + "'>BoxScore1.htm                </a></td><td width='20%'><a href='"
                + QString(href).replace("BoxScore", "ScoreSheet") + "'>ScoreSheet1.htm              </a></td></tr>");
        EXPECT_TRUE(exported[2].endsWith("<td width='20%'>  </td><td width='20%'>  </td></tr>"));
        EXPECT_TRUE(exported[3].contains(">GameResults123456789012345678.xlsx</a>"));
        EXPECT_EQ(exported[4], "</table>");
    }
}

TEST(GameResultsWriters, SheetHasTheHeadingLinksWidthsAndColours)
{
    // Red sits in the lowest byte here but in the highest byte of the sheet's colours, so 0x0000FF
    // must arrive as 0xFF0000. White is the same in both orders and could not reveal a missing
    // swap.
    const ReportColours colours{0x0000FF, 0xFFFFFF}; // red back, white text
    for (const Place place : {Place::Window, Place::Export}) {
        XlsxOutSheet sheet("Game Results");
        writeGameResultsXlsx(writerFixture(), place, colours, sheet);
        EXPECT_EQ(sheet.cell(1, 1)->text, "Date");
        EXPECT_EQ(sheet.cell(1, 5)->text, "Results File 2");
        EXPECT_EQ(sheet.cell(2, 2)->text, "Boston 5 (11 inn)");
        EXPECT_EQ(sheet.cell(2, 1)->style.align, XlsxStyle::Align::Left);
        EXPECT_EQ(sheet.cell(2, 4)->kind, XlsxOutCell::Kind::Url);
        EXPECT_EQ(sheet.cell(2, 4)->url, "file:///r/BoxScore1.htm");
        EXPECT_EQ(sheet.cell(2, 5)->text, "ScoreSheet1.htm");
        // Row 3 is the game without files. Its cell must still exist, because it carries the
        // background colour.
        EXPECT_EQ(sheet.cell(3, 4)->kind, XlsxOutCell::Kind::Blank); // painted, no file
        EXPECT_EQ(sheet.columnWidths().at(4), 30);
        // The heading reversed; the body in the colours up to Z500.
        EXPECT_EQ(sheet.cell(1, 5)->style.fill, 0xFFFFFFu);
        EXPECT_EQ(sheet.cell(1, 5)->style.fontColor, 0xFF0000u);
        // Column 26 is Z, so this is the last corner of the painted area, far below the three
        // games.
        EXPECT_EQ(sheet.cell(500, 26)->style.fill, 0xFF0000u);
        // In the export the reversed heading colour runs on past the five headings, at least to
        // column 52. In the window, column 26 of the first row already has the body's colour, and
        // column 52 has no cell.
        EXPECT_EQ(sheet.cell(1, 26)->style.fill, place == Place::Export ? 0xFFFFFFu : 0xFF0000u);
        EXPECT_EQ(sheet.cell(1, 52).has_value(), place == Place::Export);
    }
    XlsxOutSheet plain("Game Results");
    // With no games and no colours the headings are still written, but no cell is made below them
    // and nothing is painted red.
    writeGameResultsXlsx({}, Place::Window, std::nullopt, plain);
    EXPECT_EQ(plain.cell(1, 2)->text, "Visitors");
    EXPECT_FALSE(plain.cell(2, 1));
    EXPECT_FALSE(plain.cell(1, 1)->style.fill == 0xFF0000u);
}

} // namespace
