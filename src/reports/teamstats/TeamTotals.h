// A team's own totals row, as the posting keeps it in the team table, and the path of its logo.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

#include <cstdint>
#include <optional>

class Database;

// The totals of one team: the figures every totals line of the team statistics shows. Never a
// sum of the players' lines.
struct TeamTotals {
    QString fullName;
    int W = 0;
    int L = 0;
    double Pct = 0;
    int RF = 0;
    int RA = 0;
    // Batting.
    int AB = 0;
    int H = 0;
    int Doubles = 0; // the field 2B
    int Triples = 0; // the field 3B
    int HR = 0;
    int RBI = 0;
    int SB = 0;
    int CS = 0;
    int BB = 0;
    int SO = 0;
    int HBP = 0;
    int SH = 0;
    int SF = 0;
    int GIDP = 0;
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
    // Pitching.
    int IPOuts = 0;
    int oppH = 0;
    int OppBB = 0;
    int OppSO = 0;
    int ER = 0;
    double ERA = 0;
    double WHIP = 0;
    int OppHR = 0;
    int OppHBP = 0;
    int CG = 0;
    int GS = 0;
    int Games = 0; // the pitchers' appearances
    int SV = 0;
    int SHO = 0;
    int PitcherAutoOuts = 0;
    // Fielding.
    int PutOuts = 0;
    int Assists = 0;
    int Errors = 0;
    int DoublePlays = 0;
    int OpponentSB = 0;
    int OpponentCS = 0;
    int PassBalls = 0;
    double FieldingPct = 0;
    int GreatDefensivePlays = 0;

    // The games of the batting and fielding totals.
    int gamesPlayed() const { return W + L; }
};

// The totals row of the team with that index in the source's team table (ZOLTTeams or
// TourneyTeams); a field without a value reads 0. Nothing when the table does not hold exactly
// one row for the index. Raises DbError.
std::optional<TeamTotals> LoadTeamTotals(Database& season, Source source, std::int32_t teamIdx);

// The team's logo, from its ZOLTTeams row in every source: the file named by ImageFile in the
// data folder's "Team Images" folder when it is there (its name's letter case aside), else
// empty. Raises DbError.
QString teamLogoPath(Database& season, const QString& dataPath, std::int32_t teamIdx);

inline constexpr const char* TeamDataErrorText = "Team data error - contact Tarquel";
inline constexpr const char* TeamStatsTitle = "Reports - Team Stats";
