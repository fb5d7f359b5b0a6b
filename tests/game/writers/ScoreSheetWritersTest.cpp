// The HTML, text and workbook score sheets: a slot's names one to a line, the report colours,
// extra innings, and names that HTML must escape.
#include "game/writers/ExcelBoxScore.h"
#include "game/writers/ExcelScoreSheet.h"
#include "game/writers/HtmlBoxScore.h"
#include "game/writers/HtmlScoreSheet.h"
#include "game/writers/ResultFile.h"
#include "game/writers/TextBoxScore.h"
#include "game/writers/TextScoreSheet.h"
#include "game/writers/WriterGame.h"

#include "platform/xlsx/XlsxCell.h"
#include "program/GameSettings.h"
#include "state/game/GameOverState.h"

#include <gtest/gtest.h>

namespace writer_tests {
namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

std::optional<XlsxOutCell> cellAt(const XlsxOutSheet& sheet, const char* reference)
{
    const auto position = parseCellReference(QString::fromLatin1(reference));
    return sheet.cell(position->row, position->column);
}

QString valueAt(const XlsxOutSheet& sheet, const char* reference)
{
    const auto cell = cellAt(sheet, reference);
    if (!cell)
        return QStringLiteral("<none>");
    return cell->kind == XlsxOutCell::Kind::Number ? QString::number(cell->number) : cell->text;
}

} // namespace

TEST(HtmlScoreSheetNames, EachNameOfASlotStandsOnALineOfItsOwn)
{
    const QString gap = QStringLiteral("<BR>") + blanks(23);
    const struct {
        const char* cell;
        QString html;
    } cases[] = {
        {"Jones", QStringLiteral("Jones")},
        {"A, B(3), C(7)",
            QStringLiteral("A") + gap + QStringLiteral(" B(3)") + gap + QStringLiteral(" C(7)") + blanks(19)},
        {"A,", QStringLiteral("A") + gap},
        {"A, Abcdefghijklmnopqrstuvwxy(9)",
            QStringLiteral("A") + gap + QStringLiteral(" Abcdefghijklmnopqrstuvwxy(9)")},
        {"O'Neil & Co, <Sub>(2)",
            QStringLiteral("O&#39;Neil &amp; Co") + gap + QStringLiteral(" &lt;Sub&gt;(2)") + blanks(15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlScoreSheetNames(QLatin1String(c.cell)), c.html) << c.cell;
}

TEST(TextScoreSheetNames, ASlotOfSeveralNamesSpreadsOverLinesAndItsMarksFollowTheLast)
{
    WriterGame g;
    GridModel& batters = g.game.scoreSheet.VisitorBatters;
    batters.setText(1, 5, QStringLiteral("A, B(3), C(7)"));
    batters.setText(1, 6, QStringLiteral("K"));
    batters.setText(2, 5, QStringLiteral("D,"));
    batters.setText(2, 6, QStringLiteral("F"));
    const QStringList lines = linesOf(textScoreSheet(g.result).text());
    const qsizetype first = lines.indexOf(QStringLiteral("\t0\t0\tA"));
    ASSERT_GE(first, 0) << lines.join('\n').toStdString();
    const QString marks = QStringLiteral("\tK") + QString(12, QLatin1Char('\t'));
    EXPECT_EQ(lines[first + 1], blanks(23) + QStringLiteral(" B(3)"));
    EXPECT_EQ(lines[first + 2], blanks(23) + QStringLiteral(" C(7)") + blanks(19) + marks);
    EXPECT_EQ(lines[first + 3], QStringLiteral("\t0\t0\tD"));
    EXPECT_EQ(lines[first + 4], blanks(23) + QStringLiteral("\tF") + QString(12, QLatin1Char('\t')));
}

TEST(ResultPageColours, TheReportColoursOrNoneAtAll)
{
    const struct {
        bool colours;
        std::uint32_t back, fore;
        const char* body;
        const char* headingCell;
    } cases[] = {
        {true, 16192, 16777215, "<body bgcolor=#403F00 text=#FFFFFF>", "bgcolor=#FFFFFF><font color=#403F00>"},
        {true, 0, 255, "<body bgcolor=#000000 text=#FF0000>", "bgcolor=#FF0000><font color=#000000>"},
        {false, 16192, 16777215, "<BODY>", nullptr},
    };
    for (const auto& c : cases) {
        WriterGame g;
        g.result.look.colours = c.colours;
        g.result.look.backColor = c.back;
        g.result.look.foreColor = c.fore;
        g.bat(Side::Visitor, 1, QStringLiteral("Smith"), QStringLiteral("SS"), 1);
        g.pitch(Side::Visitor, 1, QStringLiteral("Jones"), 27);
        for (const ResultLines& page : {htmlScoreSheet(g.result), htmlBoxScore(g.result)}) {
            const QStringList lines = linesOf(page.text());
            EXPECT_EQ(lines[1], QLatin1String(c.body));
            if (c.headingCell) {
                EXPECT_TRUE(page.text().contains(QLatin1String(c.headingCell)));
            } else {
                EXPECT_FALSE(page.text().contains(QStringLiteral("bgcolor")));
                EXPECT_FALSE(page.text().contains(QStringLiteral("<font color=#")));
            }
        }
    }
}

TEST(ResultResolvedColours, BothReportColoursUnsetGiveTheDefaultPair)
{
    GameOverOptions options;
    options.UseReportColors = true;
    GameSettings settings;
    ResultLook look = resultLookOf(options, settings);
    EXPECT_EQ(look.backColor, 16192u);
    EXPECT_EQ(look.foreColor, 16777215u);
    settings.ReportGridsForeColor = 255;
    look = resultLookOf(options, settings);
    EXPECT_EQ(look.backColor, 0u) << "one colour set: the pair as stored";
    EXPECT_EQ(look.foreColor, 255u);
}

TEST(ResultWorkbookInnings, AGamePastTwelveInningsMovesTheTotalsRight)
{
    WriterGame g;
    g.lineScore({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const XlsxOutSheet scoreSheet = excelScoreSheet(g.result, true);
    const XlsxOutSheet boxScore = excelBoxScore(g.result, true);
    const struct {
        const XlsxOutSheet& sheet;
        const char* cell;
        const char* value;
    } cases[] = {
        {scoreSheet, "R3", "1"},
        {scoreSheet, "R2", "13"},
        {scoreSheet, "R6", "13"},
        {scoreSheet, "R30", "13"},
        {scoreSheet, "S6", "14"},
        {scoreSheet, "T2", "R"},
        {scoreSheet, "W2", "LOB"},
        {scoreSheet, "T3", "1"},
        {boxScore, "O2", "13"},
        {boxScore, "P2", "14"},
        {boxScore, "Q2", "R"},
        {boxScore, "T2", "LOB"},
        {boxScore, "O3", "1"},
        {boxScore, "Q3", "1"},
        {boxScore, "Q4", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueAt(c.sheet, c.cell), QLatin1String(c.value)) << c.sheet.name().toStdString() << " " << c.cell;
}

TEST(ResultWorkbookInnings, TheHomeNinthNotBattedIsZeroOnTheScoreSheetAndXInTheBoxScore)
{
    WriterGame g;
    g.lineScore({0, 0, 0, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 0, 0, 0, 0});
    g.game.HomeNinthNotPlayed = true;
    EXPECT_EQ(valueAt(excelScoreSheet(g.result, true), "N4"), QStringLiteral("0"));
    EXPECT_EQ(valueAt(excelBoxScore(g.result, true), "K4"), QStringLiteral("x"));
    EXPECT_TRUE(linesOf(textScoreSheet(g.result).text())[2].endsWith(QStringLiteral("\t0\tx\t2\t0\t0\t0")));
    EXPECT_TRUE(textBoxScore(g.result).text().contains(QStringLiteral("0  x  2  ")));
}

TEST(ResultNamesInFiles, HtmlEscapesWhatNamesHoldAndTheOtherFormatsKeepItAsItIs)
{
    WriterGame g;
    const QString club = QStringLiteral("Smith & <Sons> \"Nine\"");
    g.game.Visitor.Team.fullName = club;
    g.game.Visitor.Team.shortName = QStringLiteral("S&S");
    g.bat(Side::Visitor, 1, QStringLiteral("O'Hara <Jr> & \"Kid\""), QStringLiteral("SS"), 1).HR = 1;
    g.batterRecord(Side::Visitor, 1, .25).HR = 7;
    g.pitch(Side::Visitor, 1, QStringLiteral("Al <Ace>"), 27).WinFlag = true;
    g.game.scoreSheet.VisitorBatters.setText(1, 5, QStringLiteral("O'Hara <Jr>, B&B(4)"));
    g.game.scoreSheet.VisitorPitchers.setText(1, 0, QStringLiteral("Al <Ace>"));
    const QString escapedClub = QStringLiteral("Smith &amp; &lt;Sons&gt; &quot;Nine&quot;");
    for (bool condensed : {false, true}) {
        g.result.look.condensed = condensed;
        for (const ResultLines& page : {htmlScoreSheet(g.result), htmlBoxScore(g.result)}) {
            const QString text = page.text();
            EXPECT_TRUE(text.contains(escapedClub));
            EXPECT_FALSE(text.contains(QStringLiteral("<Sons>")));
            EXPECT_FALSE(text.contains(QStringLiteral("<Jr>")));
            EXPECT_FALSE(text.contains(QStringLiteral("<Ace>")));
            EXPECT_TRUE(text.contains(QStringLiteral("Al &lt;Ace&gt;")));
            EXPECT_TRUE(text.contains(QStringLiteral("S&amp;S")));
        }
    }
    EXPECT_TRUE(
        htmlBoxScore(g.result).text().contains(QStringLiteral("O&#39;Hara &lt;Jr&gt; &amp; &quot;Kid&quot; (7) ")))
        << "the notes too";
    EXPECT_TRUE(textBoxScore(g.result).text().contains(club));
    EXPECT_TRUE(textScoreSheet(g.result).text().contains(QStringLiteral("O'Hara <Jr>")));
    EXPECT_EQ(valueAt(excelBoxScore(g.result, true), "B3"), club);
}

} // namespace writer_tests
