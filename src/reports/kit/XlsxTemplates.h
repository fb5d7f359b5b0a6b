// The report workbooks' template rows and bracket sheets, laid out in code: the heading texts
// and looks a writer puts where the reports copy a template row, and the drawing of the four
// bracket layouts. A workbook cannot have rows moved or deleted once written, so a writer puts
// each template row at its final place.
#pragma once

#include "platform/xlsx/XlsxWriter.h"

#include <QString>
#include <QStringList>

// The default look, used when the report colours are off: Liberation Sans 10; heading rows bold
// on light grey with a thin line below; totals rows bold.
XlsxStyle bodyLook();
XlsxStyle headingLook();
XlsxStyle totalsLook();

// A template row: the heading texts from its first column, and the columns its look spans.
struct TemplateRow {
    QStringList texts;
    int firstColumn = 1;
    int lastColumn = 1;
    enum class Look { Heading, Totals, Title } look = Look::Heading;
};

enum class Template {
    StandingsHeading, // "Standings" A1:K1
    TeamVsTeamTitle, // "Team Vs Team" A1:AZ1, the look only
    TeamStatsBatting, // "TeamStats" row 1, A:V
    TeamStatsBattingTotals, // row 2, A:V
    TeamStatsVsLeft, // row 3, A:Q
    TeamStatsVsRight, // row 4, A:Q
    TeamStatsPitching, // row 5, A:U
    TeamStatsPitchingTotals, // row 6, A:U
    TeamStatsFielding, // row 7, A:K
    TeamStatsTitleCell, // A7, the title cell's look
    LeagueStatsBatting, // "League Stats" (the window's) A1:V1
    LeagueStatsBattingTotals, // A2:U2
    LeagueStatsPitching, // A3:U3
    LeagueStatsPitchingTotals, // A4:T4
    LeagueStatsFielding, // A5:K5
    LeagueStatsFieldingTotals, // A6:K6
    ExportLeagueStatsBatting, // "League Stats" of the full export A1:U1
    ExportLeagueStatsBattingTotals, // A2:U2
    ExportLeagueStatsPitching, // A3:T3
    ExportLeagueStatsPitchingTotals, // A4:T4
    ExportLeagueStatsFielding, // A5:K5
    ExportLeagueStatsFieldingTotals, // A6:J6
    LeadersTitle, // "League Leaders" A1:M1, bold and centred
    GameResultsHeading, // "Game Results" A1:E1
};

const TemplateRow& templateRow(Template which);

// Writes the template row onto a row of the sheet: its texts and its look over its columns,
// keeping any value already there outside its texts.
void copyTemplateRow(XlsxOutSheet& sheet, Template which, int row);
// Gives the row only the template's look, as a copied row whose contents were cleared.
void copyTemplateLook(XlsxOutSheet& sheet, Template which, int row);

// The four bracket layouts, and the sheet of one: round names in row 2, the slots boxed and
// filled by column (orange, green, blue, yellow from the championship back), series cells plain
// with lines that join the slots. A first round that is not full (a double-elimination bracket of
// half the teams) has its unused slots left undrawn.
enum class BracketLayout { TwoTeams, FourTeams, EightTeams, SixteenTeams };
XlsxOutSheet bracketSheet(BracketLayout layout, const QString& name, bool fullFirstRound);

// Where the bracket's texts go (rows and columns from 1): first-round slots, then for each
// later round its slots, and each round's series cells.
struct BracketCells {
    std::vector<std::pair<int, int>> teams; // lblTeam(0..)
    std::vector<std::vector<std::pair<int, int>>> roundSlots; // lblRound2.., lblRound3.., lblRound4..
    std::vector<std::vector<std::pair<int, int>>> series; // lblRound1Series.., lblRound2Series.., ...
};
BracketCells bracketCells(BracketLayout layout, bool fullFirstRound);
