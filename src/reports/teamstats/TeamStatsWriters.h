// A team's statistics written as text lines, an HTML document and a workbook sheet, in the
// window's layout or the full export's (the export window and the web site).
#pragma once

#include "reports/kit/FileWrite.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportColors.h"
#include "reports/kit/ReportSource.h"
#include "reports/kit/ResultLines.h"
#include "reports/teamstats/TeamStatsModel.h"

#include <optional>

class XlsxOutSheet;

// What the user chose for the team's report.
struct TeamStatsOptions {
    bool showPitcherBatting = false; // the pitchers' batting lines after the batters'
    bool includeLogo = false; // the team's logo in the page and the workbook
};

// The team's name, an empty line, then the blocks: batters (the pitchers' batting when asked),
// the batting totals, pitchers and the pitching totals, batters against left- and right-handed
// pitching, "Fielding" and the nine positions with the fielding totals. Names fill a field of 22
// characters in the window's layout and 29 in the export's (a longer name is written whole), a
// "*" after the name of a player no longer with the team; fields after it each follow a tab.
void writeTeamStatsText(const TeamStatsModel& model, Place place, const TeamStatsOptions& options, ResultLines& lines);

// What the page's title carries besides the team's name.
struct TeamStatsPageTitle {
    // The logo's file name beside the page; nothing: no logo asked for. The window's page writes
    // the image even when the name is empty, the export's only when there is a name.
    std::optional<QString> logoFileName;
    QString ending = QStringLiteral(" Team Stats"); // " Team Stats (Post Season)" ...
};

// The export's title ending: " Team Stats (Post Season)" for the tournament of a post season
// (type "P"), " Team Stats (Tournament)" for a "T" or "D" tournament, " Team Stats" otherwise.
QString exportPageEnding(Source source, const QString& tourneyType);

// One whole document, "<HTML>" to "</HTML>": the body line, the title (with the logo when one is
// given), then the batting (100 %), pitching (92 %), split (85 %) and fielding (70 %) tables.
// Heading rows are drawn in the colours reversed when colours are given; the fielding title and
// totals headings stay plain. Every name is escaped.
void writeTeamStatsHtml(const TeamStatsModel& model, Place place, const TeamStatsOptions& options,
    const TeamStatsPageTitle& title, const std::optional<HtmlColours>& colours, ResultLines& lines);

// The team's sheet: column A 23.29 wide and B to V 7, landscape at 55 %; the batting block (its
// totals from the team row, "#" on its last six counts in the window's layout), the pitching
// block, the two split blocks and the fielding block with "Fielding Totals". With colours the
// sheet takes the back colour and each heading row the colours reversed, over A to Z in the
// window's layout (the batting heading A to V) and over its own columns in the export's. With the
// logo asked for, six rows at the top hold the logo (75 by 75 points at A1) and in E3 the team's
// name and " Team Stats"; the window's layout writes that title only when there is a logo.
void writeTeamStatsXlsx(const TeamStatsModel& model, Place place, const TeamStatsOptions& options,
    const std::optional<ReportColours>& colours, XlsxOutSheet& sheet);

// A team of the guest's page: where to read it, and the name its title shows.
struct GuestTeam {
    ReportTeam team;
    QString fullName;
};

// The page the internet host sends its guest, "TeamStats_To_InternetGuest.htm" in the season's
// folder: one whole document per team (the visitors', then the home team's), without logos,
// written whole. Raises DbError.
WriteStatus writeGuestTeamStatsPage(Database& season, Source source, const RosterLoadRules& rules,
    const std::vector<GuestTeam>& teams, const std::optional<HtmlColours>& colours, const QString& path);

inline constexpr const char* GuestTeamStatsPageName = "TeamStats_To_InternetGuest.htm";
