// The HTML and text box scores: decisions and records, innings pitched, the condensed halves of
// unequal length, games without season figures, lines without fielding, and the playing time.
#include "game/writers/HtmlBoxScore.h"
#include "game/writers/ResultFigures.h"
#include "game/writers/ResultFile.h"
#include "game/writers/TextBoxScore.h"
#include "game/writers/WriterGame.h"

#include <gtest/gtest.h>

namespace writer_tests {
namespace {

// Three pitchers a side: a winner (8-3), a saver (12 saves) and a loser (2-5).
void pitchers(WriterGame& g, Side side)
{
    // Base 10 gives the visitors the ids 11 to 13 and base 20 gives the home side 21 to 23, so
    // both sides can be filled in one game without sharing an id. A test that adds more visiting
    // pitchers has to go on from 14.
    const int base = side == Side::Visitor ? 10 : 20;
    // The last argument counts outs, not innings: 20 outs print as 6.2 (six innings and two outs),
    // 3 print as 1 and 0 as 0.
    g.pitch(side, base + 1, QStringLiteral("Win"), 20).WinFlag = true;
    g.pitch(side, base + 2, QStringLiteral("Save"), 3).SaveFlag = true;
    UsedPitcherSlot& loser = g.pitch(side, base + 3, QStringLiteral("Lose"), 0);
    loser.LossFlag = true;
    loser.SaveFlag = true; // only the first decision shows
    // After the id come wins, losses, saves and the earned run average. The third decimal of 3.456
    // is there to show the rounding to 3.46, and the saver's 1-1 below must stay hidden behind his
    // SV(12).
    g.pitcherRecord(side, base + 1, 8, 3, 0, 3.456);
    g.pitcherRecord(side, base + 2, 1, 1, 12, 0);
    g.pitcherRecord(side, base + 3, 2, 5, 0, 12.5);
}

// Returns the first match in page order, so the prefix must single out its line: "Long " with its
// blank does not match "Longer".
QString lineStarting(const QString& text, const QString& start)
{
    for (const QString& line : linesOf(text))
        if (line.startsWith(start))
            return line;
    // A missing line comes back as a text that names the prefix, so the caller's comparison fails
    // with a readable message.
    return QStringLiteral("<no line starting %1>").arg(start);
}

} // namespace

TEST(TextBoxScorePitching, DecisionsRecordsInningsPitchedAndEarnedRunAverages)
{
    WriterGame g;
    pitchers(g, Side::Visitor);
    // These two get no season record, so their lines end after AO with the average left blank. 30
    // outs print as 10 without a fraction and 31 as 10.1, and the 12 hits check that a figure of
    // two digits keeps the columns in place.
    g.pitch(Side::Visitor, 14, QStringLiteral("Long"), 30);
    g.pitch(Side::Visitor, 15, QStringLiteral("Longer"), 31).OppHits = 12;
    // This page has to be made before the exhibition flag is set, because both pages come from the
    // same result.
    const QString withFigures = textBoxScore(g.result).text();
    g.result.exhibition = true;
    const QString exhibition = textBoxScore(g.result).text();
    const struct {
        const char* name;
        const char* withFigures;
        const char* exhibition;
    } cases[] = {
        {"Win", "Win W(8-3)             \t6.2  0  0  0  0  0   0  0  0  3.46", "Win (W)"},
        {"Save", "Save SV(12)            \t1    0  0  0  0  0   0  0  0  0.00", "Save(SV)"},
        {"Lose", "Lose L(2-5)            \t0    0  0  0  0  0   0  0  0  12.50", "Lose (L)"},
        {"Long ", "Long                   \t10   0  0  0  0  0   0  0  0  ", "Long "},
        {"Longer", "Longer                 \t10.1 12 0  0  0  0   0  0  0  ", "Longer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineStarting(withFigures, QLatin1String(c.name)), QLatin1String(c.withFigures));
        // Without figures only the start of the line is compared: the decision's letters stand in
        // brackets in place of the record.
        EXPECT_TRUE(lineStarting(exhibition, QLatin1String(c.name)).startsWith(QLatin1String(c.exhibition)))
            << lineStarting(exhibition, QLatin1String(c.name)).toStdString();
    }
    EXPECT_TRUE(withFigures.contains(QStringLiteral("\tIP   H  BB SO HR HBP R  ER AO ERA\r\n")));
    EXPECT_FALSE(exhibition.contains(QStringLiteral("ERA")));
}

TEST(HtmlBoxScorePitching, EachTableMarksDecisionsItsOwnWay)
{
    WriterGame g;
    pitchers(g, Side::Visitor);
    pitchers(g, Side::Home);
    // Sets both switches on each call, so a case cannot inherit a setting from the one before it.
    // The result is shared, and a page made after the loop must go through here as well.
    const auto page = [&g](bool condensed, bool exhibition) {
        g.result.look.condensed = condensed;
        g.result.exhibition = exhibition;
        return htmlBoxScore(g.result).text();
    };
    // Both sides have pitchers of the same names, so the blanks in the expected text tell the
    // tables apart: "Win W(8-3)" is the visitors' form and "Win  W (8-3)" the home form. In the
    // condensed page the home half is known by the 3% spacer cell in front of it.
    const struct {
        bool condensed, exhibition;
        const char* expected;
    } cases[] = {
        {false, false, "<td width='10%'>Win W(8-3)</td><td width='1%'>6.2</td>"},
        {false, false, "<td width='10%'>Save SV(12)</td>"},
        {false, false, "<td width='10%'>Win  W (8-3)</td>"}, // the home table
        {false, false, "<td width='10%'>Lose  L (2-5)</td>"},
        {false, false, "<td width='1%'>0</td><td width='1%'>0</td><td width='1%'>12.50</td></tr>"},
        {true, false, "<td width='3%'><b> </b></td><td width='10%'>Win W(8-3)</td>"},
        {false, true, "<td width='10%'>Win (W)</td>"},
        {false, true, "<td width='10%'>Lose (L) </td>"},
        {false, true, "<td width='10%'>Save (SV) </td>"},
        {true, true, "<td width='3%'><b> </b></td><td width='10%'>Lose (L) </td>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(page(c.condensed, c.exhibition).contains(QLatin1String(c.expected))) << c.expected;
    EXPECT_FALSE(page(false, true).contains(QStringLiteral("ERA")));
    EXPECT_TRUE(page(false, false).contains(QStringLiteral("<table border='0' width='50%' id='table1'>")));
}

TEST(CondensedBoxScores, RowsPairTheKthLinesAndTheShorterSideIsBlankOrMissing)
{
    for (bool moreVisitors : {true, false}) {
        SCOPED_TRACE(moreVisitors ? "more visitors" : "more home lines");
        WriterGame g;
        g.result.look.condensed = true;
        for (Side side : BothSides) {
            // The side that equals the flag gets 4 lines and the other 2. With moreVisitors false,
            // the visitors compare true with false and get 2, while the home side compares false
            // with false and gets 4.
            const int count = (side == Side::Visitor) == moreVisitors ? 4 : 2;
            for (int k = 1; k <= count; ++k) {
                // The ids run from 101 for the visitors and from 201 for the home side, and the
                // names are built from them, so a name such as B104 belongs to one side and one
                // row.
                const int id = (side == Side::Visitor ? 100 : 200) + k;
                g.bat(side, id, QStringLiteral("B%1").arg(id), QStringLiteral("SS"), k);
                g.batterRecord(side, id, .3);
                g.pitch(side, id, QStringLiteral("P%1").arg(id), 3);
                g.pitcherRecord(side, id, 1, 0, 0, 1);
            }
        }
        const QStringList html = linesOf(htmlBoxScore(g.result).text());
        const QStringList text = linesOf(textBoxScore(g.result).text());
        // The fourth line of the longer side has no partner, since the other side stops at two.
        // That makes it the row on which the missing half shows.
        const QString lateBatter = moreVisitors ? QStringLiteral("B104") : QStringLiteral("B204");
        const QString latePitcher = moreVisitors ? QStringLiteral("P104") : QStringLiteral("P204");
        // The blank half keeps its cells so that the home columns stay aligned: a name cell and
        // six narrow cells for batting, seven for pitching.
        QString blankBatting = QStringLiteral("<tr><td width='10%'> </td>");
        for (int k = 0; k < 6; ++k)
            blankBatting += QStringLiteral("<td width='1%'> </td>");
        QString blankPitching = QStringLiteral("<tr><td width='10%'> </td>");
        for (int k = 0; k < 7; ++k)
            blankPitching += QStringLiteral("<td width='1%'> </td>");
        for (const QString& name : {lateBatter, latePitcher}) {
            // The ">" before the name matches it only at the start of a cell's text.
            const QString htmlRow = *std::find_if(html.begin(), html.end(),
                [&](const QString& line) { return line.contains(QStringLiteral(">%1").arg(name)); });
            const QString textRow
                = *std::find_if(text.begin(), text.end(), [&](const QString& line) { return line.contains(name); });
            // A missing home half is simply left off the end of the row, but a missing visiting
            // half must be filled, or the home line would slide to the left.
            if (moreVisitors) {
                EXPECT_FALSE(htmlRow.contains(QStringLiteral("width='3%'"))) << "no spacer, no home half";
                EXPECT_TRUE(htmlRow.endsWith(QStringLiteral("</td></tr>")));
                EXPECT_TRUE(textRow.startsWith(name));
            } else {
                EXPECT_TRUE(htmlRow.startsWith((name == lateBatter ? blankBatting : blankPitching)
                    + QStringLiteral("<td width='3%'><b> </b></td>")))
                    << htmlRow.toStdString();
                // In the text, 47 blanks stand for the visiting half and six more lead to the tab,
                // so the name follows 53 blanks and a tab. Batting and pitching rows share this
                // width.
                EXPECT_TRUE(textRow.startsWith(QString(47, QLatin1Char(' ')) + QStringLiteral("      \t") + name));
            }
        }
    }
}

TEST(BoxScoresWithoutSeasonFigures, AnExhibitionOrTheGuestsCopyShowsNoAveragesNotesOrRecords)
{
    WriterGame g;
    // The game's own home run is 1 and the season's total is 9. The different numbers show which
    // one the notes print: "Slugger (9)" takes the season's.
    g.bat(Side::Visitor, 1, QStringLiteral("Slugger"), QStringLiteral("1B"), 1).HR = 1;
    g.batterRecord(Side::Visitor, 1, .3).HR = 9;
    g.bat(Side::Home, 2, QStringLiteral("Homer"), QStringLiteral("1B"), 1).HR = 1;
    g.batterRecord(Side::Home, 2, .3).HR = 4;
    // Either flag alone hides the figures, but the heading's date differs: the exhibition page
    // carries 06/01/2024 and the guest's page 05/10/1985.
    const struct {
        bool exhibition, guest;
        const char* date;
    } cases[] = {{true, false, "06/01/2024"}, {false, true, "05/10/1985"}};
    for (const auto& c : cases) {
        g.result.exhibition = c.exhibition;
        g.result.internetGuest = c.guest;
        const QString html = htmlBoxScore(g.result).text();
        const QString text = textBoxScore(g.result).text();
        EXPECT_TRUE(linesOf(html)[2].endsWith(QStringLiteral(" Box Score %1</CENTER></H3>").arg(c.date)));
        for (const QString& page : {html, text}) {
            EXPECT_FALSE(page.contains(QStringLiteral("AVG")));
            EXPECT_FALSE(page.contains(QStringLiteral("HR:")));
            EXPECT_FALSE(page.contains(QStringLiteral(".300")));
        }
        const QStringList lines = linesOf(html);
        // The search starts behind the first <BR> and stops at the next closing table. The two
        // lines after it must both be breaks, with no notes table between them.
        const qsizetype pitching = lines.indexOf(QStringLiteral("</table>"), lines.indexOf(QStringLiteral("<BR>")) + 1);
        EXPECT_EQ(lines.mid(pitching, 3), (QStringList{"</table>", "<BR>", "<BR>"})) << "two breaks after the visitors";
    }
    // With both flags off the same game shows its notes again, which proves that the flags hid
    // them above and not a lack of data.
    g.result.exhibition = g.result.internetGuest = false;
    EXPECT_TRUE(htmlBoxScore(g.result).text().contains(
        QStringLiteral("<tr><td width='1%'><b>HR:</b></td><td width='510%'>Slugger (9) </td></tr>")));
    // The condensed text puts both clubs' home runs on a single line, visitors first.
    g.result.look.condensed = true;
    EXPECT_TRUE(textBoxScore(g.result).text().contains(QStringLiteral("HR:Slugger (9) Homer (4) \r\n")));
}

TEST(BoxScoreBattingLines, ALineWithoutItsFieldingLineHasNoFieldingFigures)
{
    WriterGame g;
    GameBatterEntry& pinch = g.bat(Side::Home, 5, QStringLiteral("Pinch"), QStringLiteral("PH"), 3);
    pinch.AB = 1;
    // Moving the newest fielding line to LF leaves Pinch's PH line without one of its own
    // position. This must come before the next batter is added, while back() is still the entry
    // that goes with Pinch.
    g.game.Home.GameFielders.back().Position = QStringLiteral("LF");
    g.batterRecord(Side::Home, 5, .25);
    g.bat(Side::Home, 6, QStringLiteral("Fielder"), QStringLiteral("LF"), 4);
    g.batterRecord(Side::Home, 6, 1);

    const QString html = htmlBoxScore(g.result).text();
    // The average follows straight after a batting figure and closes the row, with no blank
    // fielding cells. The .250 ties the match to Pinch, as Fielder shows 1.000.
    EXPECT_TRUE(html.contains(QStringLiteral("<td width='1%'>0</td><td width='1%'>.250</td></tr>")));
    // Pinch has 14 figures before the tab. Fielder below has 19, the five more being his fielding,
    // which print as zeros because his line does have a fielding entry.
    EXPECT_EQ(lineStarting(textBoxScore(g.result).text(), QStringLiteral("Pinch")),
        QStringLiteral("Pinch                  \tPH  1  0  0  0  0  0  0   0  0  0  0  0   0  0  \t.250"));
    EXPECT_EQ(lineStarting(textBoxScore(g.result).text(), QStringLiteral("Fielder")),
        QStringLiteral(
            "Fielder                \tLF  0  0  0  0  0  0  0   0  0  0  0  0   0  0  0  0  0  0  0   \t1.000"));
}

TEST(BoxScoreBattingLines, EachSlotListsItsStarterThenThoseWhoTookHisPlaceAndTheDHPitchersLast)
{
    WriterGame g;
    g.result.useDH = true;
    // The lines go in out of order on purpose; the last argument is the batting slot. Slot 1 holds
    // First and then Pinch, slot 10 is the pitcher who does not bat under the DH, and slot 11 is
    // outside the order, so Nowhere must be left out.
    g.bat(Side::Visitor, 10, QStringLiteral("Pitcher"), QStringLiteral("P "), 10);
    g.bat(Side::Visitor, 2, QStringLiteral("Second"), QStringLiteral("2B"), 2);
    g.bat(Side::Visitor, 1, QStringLiteral("First"), QStringLiteral("SS"), 1);
    g.bat(Side::Visitor, 3, QStringLiteral("Pinch"), QStringLiteral("PH"), 1);
    g.bat(Side::Visitor, 4, QStringLiteral("Nowhere"), QStringLiteral("PH"), 11);
    QStringList names;
    for (const GameBatterEntry* line : linesInBattingOrder(g.game.Visitor, true))
        names << line->PlayerName;
    EXPECT_EQ(names, (QStringList{"First", "Pinch", "Second", "Pitcher"}));
    // Without the DH the line in slot 10 is dropped from the page. He was never added as a
    // pitcher, so no pitching line can bring his name back.
    g.result.useDH = false;
    EXPECT_FALSE(textBoxScore(g.result).text().contains(QStringLiteral("Pitcher")));
}

TEST(ResultPlayingTime, UnderASecondOrHoursMinutesAndSeconds)
{
    // Hours print as they are, minutes and seconds with two digits: 1, 5, 3 becomes "1:05:03". The
    // words appear only when all three are zero.
    const struct {
        int h, m, s;
        const char* text;
    } cases[] = {{0, 0, 0, "Less than 1 second"}, {0, 1, 0, "0:01:00"}, {1, 5, 3, "1:05:03"}, {0, 42, 7, "0:42:07"}};
    for (const auto& c : cases)
        EXPECT_EQ(playTimeText(c.h, c.m, c.s), QLatin1String(c.text));
    // A new game has no play time and no lines, so this also pins how an empty page ends.
    WriterGame g;
    EXPECT_TRUE(htmlBoxScore(g.result).text().endsWith(
        QStringLiteral("<H4>Time to play game: Less than 1 second</H4>\r\n</BODY>\r\n</HTML>\r\n")));
    // With no pitchers, the column heading is followed directly by the blank line and the time.
    EXPECT_TRUE(textBoxScore(g.result).text().endsWith(
        QStringLiteral("ER AO ERA\r\n\r\nTime to play game: Less than 1 second\r\n")));
}

} // namespace writer_tests
