// The leader boards as one HTML page: the window's HTML export and the page the internet host
// sends its guest.
#pragma once

#include "reports/kit/FileWrite.h"
#include "reports/leaders/LeaderWriters.h"

class Database;

// "<HTML>", the body line, "<H3><CENTER>" with the heading and " Batting Leaders" (or " Pitching
// Leaders"), an empty line, the three tables, then "</BODY>" and "</HTML>": 3 x rows + 14 lines.
void writeLeadersPage(const LeaderLists& boards, LeaderKind kind, const QString& heading, int rows,
    const std::optional<HtmlColours>& colours, ResultLines& lines);

// The guest's leaders page in the season's folder, ten leaders a board: one page per league of
// the league table, in its order, each headed by the league's name; the tournament, which has no
// leagues, one page of all its clubs headed by the season's name and the tournament's kind
// ("1985 Season (Post Season)"), as the host's own window shows it. Written whole.
WriteStatus writeGuestLeadersPage(Database& db, LeaderKind kind, Source source, const QString& seasonName,
    const QString& tourneyType, const std::optional<HtmlColours>& colours, const QString& path);

// "Batting_Leaders_To_InternetGuest.htm" or "Pitching_Leaders_To_InternetGuest.htm".
QString guestLeadersPageName(LeaderKind kind);
