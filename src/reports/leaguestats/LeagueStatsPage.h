// The league statistics page the internet host sends its guest.
#pragma once

#include "reports/kit/FileWrite.h"
#include "reports/kit/HtmlText.h"
#include "reports/kit/ReportSource.h"

#include <optional>

class Database;

inline constexpr const char* GuestLeagueStatsPageName = "LeagueStats_To_InternetGuest.htm";

// The whole page of every league and every team, as the window's HTML export writes it, written
// whole to the path.
WriteStatus writeGuestLeagueStatsPage(Database& db, Source source, const QString& seasonName,
    const std::optional<HtmlColours>& colours, const QString& path);
