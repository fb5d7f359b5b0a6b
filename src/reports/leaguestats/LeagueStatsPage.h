// The league statistics page the internet host sends its guest.
#pragma once

#include "reports/kit/FileWrite.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportSource.h"

#include <optional>

class Database;

inline constexpr const char* GuestLeagueStatsPageName = "LeagueStats_To_InternetGuest.htm";

// The whole page of every league and every team, as the window's HTML export writes it, written
// whole to the path; a tournament's, as the window shows it, only of every team, under the season's
// name and the tournament's kind.
WriteStatus writeGuestLeagueStatsPage(Database& db, Source source, const QString& seasonName,
    const QString& tourneyType, const std::optional<HtmlColours>& colours, const QString& path);
