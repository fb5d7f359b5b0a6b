// The injury report of a small season: who is listed and in what order, the pitchers' repeated
// names, and every writer's lines in the window's and the full export's forms.
#include "reports/games/InjuryModel.h"
#include "reports/games/InjuryWriters.h"

#include "platform/xlsx/XlsxWriter.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Flattens the list to names in its own order, so that one comparison checks who is listed, in
// what order and how often.
QStringList namesOf(const std::vector<InjuredPlayer>& players)
{
    QStringList names;
    for (const InjuredPlayer& player : players)
        names << player.playerName;
    return names;
}

// The fields shared by the hurt players below. The date is the same for everyone, so it can't
// decide an order; only the two day counts and the flag differ from row to row.
Fields injury(int days, int remaining, int noLongerWithTeam = 0)
{
    return {{"InjuryDate", "05/01/1985"}, {"InjuredDays", days}, {"InjuredDaysRemaining", remaining},
        {"NoLongerWithTeam", noLongerWithTeam}};
}

// Seven batters go in and five come out. The sort shows in the days 60, 15, 5, 5, 5, and the three
// men level on 5 days stand in the order they were added.
TEST(InjuryModel, InjuredPlayersStillWithTheirTeamsMostDaysFirst)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("1985 Season", true));
    SeasonBuilder builder(*db);
    builder.addTeam("BOS", "Boston");
    builder.addTeam("NYA", "New York");
    builder.addBatter("BOS", "Short Stay", injury(15, 12));
    // Same days as the man above but none remaining, which alone keeps him off the list.
    builder.addBatter("BOS", "Healed", injury(15, 0));
    // With 60 days he would stand at the top beside Long Stay if the flag were not heeded.
    builder.addBatter("BOS", "Traded Away", injury(60, 40, -1)); // his old team's row
    builder.addBatter("NYA", "Long Stay", injury(60, 30));
    // These two rows are alike in name, club and days but are given no LahmanPlayerID, and the
    // batters' list keeps both. A shared name alone does not merge batters.
    builder.addBatter("NYA", "Same Name", injury(5, 3));
    builder.addBatter("NYA", "Same Name", injury(5, 3));
    // No addTeam was made for this code, so the row has no team name to find. He must still be
    // listed.
    builder.addBatter("XXX", "Lost Team", injury(5, 1));
    // Five rows for three entries: the first three fold into one, Other breaks the run, and the
    // last Twice starts anew.
    for (const char* name : {"Twice", "Twice", "Twice", "Other", "Twice"})
        builder.addPitcher("BOS", name, injury(10, 5));

    const InjuryModel model = buildInjuries(*db, Source::Season);
    EXPECT_EQ(namesOf(model.batters), QStringList({"Long Stay", "Short Stay", "Same Name", "Same Name", "Lost Team"}));
    EXPECT_EQ(model.batters[0].TeamName, "New York");
    EXPECT_EQ(model.batters[0].InjuryDate, "05/01/1985");
    EXPECT_EQ(model.batters[0].InjuredDays, 60);
    EXPECT_EQ(model.batters[0].InjuredDaysRemaining, 30);
    EXPECT_EQ(model.batters[4].TeamName, "XXX"); // no team of that code: the code shows
    // A pitcher named as the one before him is left out; the same name further on is listed.
    EXPECT_EQ(namesOf(model.pitchers), QStringList({"Twice", "Other", "Twice"}));

    // The tournament's tables alone.
    builder.makeTournament({"BOS"});
    // Clears every tournament injury while the season's tables keep theirs. A tournament report
    // that also read the season's rows would still find five batters here.
    db->execute("UPDATE TourneyBatters SET InjuredDaysRemaining = 0");
    db->execute("UPDATE TourneyPitchers SET InjuredDaysRemaining = 0");
    EXPECT_TRUE(buildInjuries(*db, Source::Tournament).batters.empty());
    // Hurts one tournament batter again. The pitchers stay at zero, so their list must be empty
    // although the season has injured pitchers.
    builder.update("TourneyBatters", "playerName", "Short Stay", injury(15, 9));
    const InjuryModel tourney = buildInjuries(*db, Source::Tournament);
    EXPECT_EQ(namesOf(tourney.batters), QStringList({"Short Stay"}));
    EXPECT_TRUE(tourney.pitchers.empty());
}

// Pitchers are folded by more than the name. Three neighbouring rows share one name: the second
// repeats the first's LahmanPlayerID and club and is dropped, the third differs in both and stays.
TEST(InjuryModel, AnotherManOfThePitcherBeforesNameIsListed)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("1998 Season", true));
    SeasonBuilder builder(*db);
    builder.addTeam("COL", "Colorado");
    builder.addTeam("NYN", "New York");
    // Adds the player's identity to the common injury fields; days and remaining stay equal, so
    // only id and club tell these rows apart.
    const auto hurt = [](const char* lahmanID) {
        Fields fields = injury(10, 5);
        fields.push_back({"LahmanPlayerID", lahmanID});
        return fields;
    };
    builder.addPitcher("COL", "Bobby Jones", hurt("jonesbo04"));
    builder.addPitcher("COL", "Bobby Jones", hurt("jonesbo04")); // his reliever's row
    builder.addPitcher("NYN", "Bobby Jones", hurt("jonesbo03"));

    const InjuryModel model = buildInjuries(*db, Source::Season);
    // An ASSERT, because the next check reads the second entry. Its club shows that the row left
    // out was the repeat and not the other man.
    ASSERT_EQ(namesOf(model.pitchers), QStringList({"Bobby Jones", "Bobby Jones"}));
    EXPECT_EQ(model.pitchers[1].TeamName, "New York");
}

// Nine rows give seven entries. A batter's row is a repeat only when both the LahmanPlayerID and
// the club match an earlier one; unlike the pitchers' repeats, the two rows need not be
// neighbours.
TEST(InjuryModel, OneMansTwoBatterRowsOnOneClubStandOnceAndOnTwoClubsTwice)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("1998 Season", true));
    SeasonBuilder builder(*db);
    builder.addTeam("LAN", "Los Angeles");
    builder.addTeam("FLO", "Florida");
    builder.addTeam("SFN", "San Francisco");
    builder.addTeam("SDN", "San Diego");
    // Everyone has 30 injured days; the remaining days fall from 20 to 5 from group to group, in
    // the order the groups are added.
    const auto hurt = [](const char* lahmanID, int remaining) {
        Fields fields = injury(30, remaining);
        fields.push_back({"LahmanPlayerID", lahmanID});
        return fields;
    };
    // A trade joined him to his row on the club: both are hurt together.
    builder.addBatter("LAN", "Bobby Bonilla", hurt("bonilbo01", 20));
    builder.addBatter("LAN", "Bobby Bonilla", hurt("bonilbo01", 20));
    // The same, with another club's man of the same days between his rows in the table.
    builder.addBatter("SFN", "Joe Carter", hurt("cartejo01", 15));
    // He has the same 30 and 15 days as the man around him, so sorting by days can't bring that
    // man's two rows together. A check against the previous row alone would list the man twice.
    builder.addBatter("SDN", "Chris Gomez", hurt("gomezch02", 15));
    builder.addBatter("SFN", "Joe Carter", hurt("cartejo01", 15));
    // One man's rows on two clubs, and two men of one name on one club.
    builder.addBatter("FLO", "Two Clubs", hurt("twocl01", 10));
    // Same id as the row before but another club, so both rows are listed.
    builder.addBatter("LAN", "Two Clubs", hurt("twocl01", 10));
    builder.addBatter("LAN", "Alex Gonzalez", hurt("gonzaal01", 5));
    // Name, club and days all equal the row before; only the id differs, and that is enough to
    // keep both men.
    builder.addBatter("LAN", "Alex Gonzalez", hurt("gonzaal02", 5));

    const InjuryModel model = buildInjuries(*db, Source::Season);
    EXPECT_EQ(namesOf(model.batters),
        QStringList({"Bobby Bonilla", "Joe Carter", "Chris Gomez", "Two Clubs", "Two Clubs", "Alex Gonzalez",
            "Alex Gonzalez"}));
}

// A model made by hand, so the writers are tested without a database. The values are picked for
// their edges: one, two and three digit day counts, a name of 23 characters that fills the
// window's column exactly, and an ampersand that HTML must escape but text must not.
InjuryModel writerFixture()
{
    InjuryModel model;
    model.batters = {{"Jim Rice", "Boston", "05/01/1985", 7, 5},
        {"A Name Of Exactly 23 Ch", "New York & Co", "05/02/1985", 120, 100}};
    model.pitchers = {{"Ron Guidry", "New York & Co", "05/03/1985", 15, 1}};
    return model;
}

// The text ends with a line break, so split leaves an empty string at the end: "a\r\nb\r\n" gives
// "a", "b" and "". That last piece is dropped, while blank lines inside the report are kept. Text
// without the closing break would lose its last real line here, and the comparison would fail.
QStringList linesOf(const ResultLines& lines)
{
    QStringList split = lines.text().split("\r\n");
    split.removeLast();
    return split;
}

// Names and teams are padded to a column width, but a day count gets a fixed run of spaces
// whatever its length. The window adds 21 after 7, 15 and 120 alike, the export 27. The remaining
// days end the line unpadded.
TEST(InjuryWriters, TextBlocksPaddedByPlace)
{
    ResultLines window;
    writeInjuryText(writerFixture(), Place::Window, window);
    const QString days21(21, ' ');
    EXPECT_EQ(linesOf(window),
        QStringList({"Batters Injury Report",
            "Date    \tPlayer                 \tTeam                   \tNbr Days               \tRemaining            "
            "  ",
            "05/01/1985\tJim Rice               \tBoston                 \t7" + days21 + "\t5",
            "05/02/1985\tA Name Of Exactly 23 Ch\tNew York & Co          \t120" + days21 + "\t100", "",
            "Pitchers Injury Report",
            "Date    \tPlayer                 \tTeam                   \tNbr Days               \tRemaining            "
            "  ",
            "05/03/1985\tRon Guidry             \tNew York & Co          \t15" + days21 + "\t1"}));

    ResultLines exported;
    writeInjuryText(writerFixture(), Place::Export, exported);
    const QStringList lines = linesOf(exported);
    // Title, heading, two batters, blank line, title, heading and one pitcher make eight lines, as
    // in the window. The ASSERT guards the indexes below.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[1],
        "Date    \tPlayer                       \tTeam                         \tNbr Days                     "
        "\tRemaining                    ");
    EXPECT_EQ(lines[2],
        "05/01/1985\tJim Rice                     \tBoston                       \t7" + QString(27, ' ') + "\t5");

    // Nobody injured: both titles and headings all the same.
    ResultLines empty;
    writeInjuryText({}, Place::Window, empty);
    // Two titles, two headings and the blank line between the blocks make five, which puts the
    // pitchers' title at index 3.
    EXPECT_EQ(linesOf(empty).size(), 5);
    EXPECT_EQ(linesOf(empty)[3], "Pitchers Injury Report");
}

TEST(InjuryWriters, HtmlBodyAndWindowPage)
{
    // The first colour ends up as the heading's font, the second as its background. Both are given
    // without the # that the writer puts before them.
    const HtmlColours colours{"404040", "FFFFFF"};
    ResultLines body;
    writeInjuryHtml(writerFixture(), colours, body);
    // Both tables must carry this same heading. The comparison is exact, down to the two spaces
    // before bgcolor, and the cell widths 8, 16, 16, 8 and 8 add up to the table's 56 percent.
    const QString heading = "<table border='0' width='56%' id='table1'><tr>"
                            "<td width='8%'  bgcolor=#FFFFFF><font color=#404040><b>Date</b></font></td>"
                            "<td width='16%'  bgcolor=#FFFFFF><font color=#404040><b>Player</b></font></td>"
                            "<td width='16%'  bgcolor=#FFFFFF><font color=#404040><b>Team</b></font></td>"
                            "<td width='8%'  bgcolor=#FFFFFF><font color=#404040><b>Nbr Days</b></font></td>"
                            "<td width='8%'  bgcolor=#FFFFFF><font color=#404040><b>Remaining</b></font></td></tr>";
    EXPECT_EQ(linesOf(body),
        QStringList({"<PRE><b>Batters Injury Report</b></PRE>", heading,
            "<tr><td width='8%'>05/01/1985</td><td width='16%'>Jim Rice</td><td width='16%'>Boston</td>"
            "<td width='8%'>7</td><td width='8%'>5</td></tr>",
            "<tr><td width='8%'>05/02/1985</td><td width='16%'>A Name Of Exactly 23 Ch</td>"
            "<td width='16%'>New York &amp; Co</td><td width='8%'>120</td><td width='8%'>100</td></tr>",
            "</table>", "<BR>", "<PRE><b>Pitchers Injury Report</b></PRE>", heading,
            "<tr><td width='8%'>05/03/1985</td><td width='16%'>Ron Guidry</td><td width='16%'>New York &amp; Co</td>"
            "<td width='8%'>15</td><td width='8%'>1</td></tr>",
            "</table>"}));

    ResultLines page;
    writeInjuryPage(writerFixture(), "1985 Season", std::nullopt, page);
    const QStringList lines = linesOf(page);
    EXPECT_EQ(
        lines.mid(0, 4), QStringList({"<HTML>", "<BODY>", "<H3><CENTER>1985 Season Injury Report</CENTER></H3>", ""}));
    EXPECT_EQ(lines[5],
        "<table border='0' width='56%' id='table1'><tr><td width='8%'><b>Date</b></td>"
        "<td width='16%'><b>Player</b></td><td width='16%'><b>Team</b></td>"
        "<td width='8%'><b>Nbr Days</b></td><td width='8%'><b>Remaining</b></td></tr>");
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"</BODY>", "</HTML>"}));
}

// Both places share one row layout and differ only in how far the batters' heading band reaches.
TEST(InjuryWriters, SheetRowsAndHeadingBands)
{
    const ReportColours colours{0x0000FF, 0xFFFFFF};
    for (const Place place : {Place::Window, Place::Export}) {
        XlsxOutSheet sheet("Injury Report");
        InjuryModel model = writerFixture();
        // Three equal pitchers make the second block longer than the first, and all three are
        // written: dropping repeats is the work of buildInjuries, not of the writer. The rows are
        // title 1, heading 2, batters 3 and 4, blank 5, title 6, heading 7, pitchers 8 to 10,
        // blank 11.
        model.pitchers.push_back(model.pitchers[0]);
        model.pitchers.push_back(model.pitchers[0]);
        writeInjuryXlsx(model, place, colours, sheet);
        EXPECT_EQ(sheet.cell(1, 1)->text, "Batters Injury Report");
        EXPECT_TRUE(sheet.cell(1, 1)->style.bold);
        EXPECT_EQ(sheet.cell(2, 1)->text, "Date");
        EXPECT_EQ(sheet.cell(2, 5)->text, "Remaining");
        EXPECT_EQ(sheet.cell(3, 2)->text, "Jim Rice");
        // Read through number and not text, so the day count must be stored as a numeric cell.
        EXPECT_EQ(sheet.cell(4, 4)->number, 120);
        EXPECT_EQ(sheet.cell(4, 4)->style.align, XlsxStyle::Align::Center);
        // The separating row holds real cells of kind Blank; the check reads through the pointer,
        // so a cell must exist there.
        EXPECT_EQ(sheet.cell(5, 1)->kind, XlsxOutCell::Kind::Blank);
        EXPECT_EQ(sheet.cell(6, 1)->text, "Pitchers Injury Report");
        EXPECT_EQ(sheet.cell(7, 3)->text, "Team");
        EXPECT_EQ(sheet.cell(10, 2)->text, "Ron Guidry");
        EXPECT_EQ(sheet.cell(11, 2)->kind, XlsxOutCell::Kind::Blank);
        EXPECT_EQ(sheet.columnWidths().at(2), 24);
        EXPECT_EQ(sheet.cell(2, 5)->style.fill, 0xFFFFFFu);
        EXPECT_EQ(sheet.cell(7, 5)->style.fill, 0xFFFFFFu);
        EXPECT_EQ(sheet.cell(7, 6)->style.fill, 0xFF0000u); // the pitchers' band stops at E
        // Column 6 lies past the five headings. In the export the batters' band runs on over it;
        // in the window it shows 0xFF0000, which is the first report colour, 0x0000FF, with its
        // outer bytes swapped.
        EXPECT_EQ(sheet.cell(2, 6)->style.fill, place == Place::Export ? 0xFFFFFFu : 0xFF0000u);
    }
}

} // namespace
