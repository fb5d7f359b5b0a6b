// The tournament's page the internet host sends its guest for the game screen's standings link,
// which opens the tournament's results on the host.
#pragma once

#include "reports/kit/FileWrite.h"

#include <QString>

class Database;

// "<HTML>", "<BODY>", "<H3><CENTER>" with the season's name, the tournament's kind ("1985 Season
// (Post Season)") and " Tourney Bracket", an empty line, the bracket as the tournament window's
// results show it (the teams in every slot they reached, each decided series' result, each
// series' standing), then "</BODY>" and "</HTML>". Written whole. Raises DbError.
WriteStatus writeGuestBracketPage(
    Database& db, const QString& tourneyType, const QString& seasonName, const QString& path);

inline constexpr char GuestBracketPageName[] = "Bracket_To_InternetGuest.htm";
