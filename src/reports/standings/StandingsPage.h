// The standings as one HTML page: the window's HTML export and the page the internet host sends
// its guest.
#pragma once

#include "reports/kit/FileWrite.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ResultLines.h"
#include "reports/standings/StandingsModel.h"

#include <optional>

class Database;

// "<HTML>", the body line, the season's heading and an empty line, a table per block, then
// "</BODY>" and "</HTML>".
void writeStandingsPage(const StandingsModel& model, const QString& seasonName,
    const std::optional<HtmlColours>& colours, ResultLines& lines);

// Whether the window shows the leagues one per tab: more than four divisions in two or three
// leagues.
bool standingsLeagueTabs(int leagueCount, int divisionCount);

// The guest's standings page, "Standings_To_InternetGuest.htm" in the season's folder: one
// page per league when the leagues are on tabs, otherwise one page; written whole.
WriteStatus writeGuestStandingsPage(
    Database& db, const QString& seasonName, const std::optional<HtmlColours>& colours, const QString& path);

inline constexpr const char* GuestStandingsPageName = "Standings_To_InternetGuest.htm";
