// The clubs of a Lahman database that the import offers, their selection and their season IDs.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class LahmanSource;
class Database;

struct LahmanTeamEntry {
    int yearID = 0;
    QString lgID;
    QString teamID; // the Lahman ID: selects the club's rows of the Lahman tables
    QString SeasonTeamID; // the club's ID in the new season
    QString franchID;
    QString divID; // empty when the row has none
    QString name;
    int W = 0;
    int L = 0;
    bool Selected = false;
};

// Entry number n (from 1) is element n - 1.
using LahmanTeamList = std::vector<LahmanTeamEntry>;

// The first club listed: rows of earlier years are not offered.
inline constexpr int FirstListedYear = 1901;

// The Teams rows of 1901 and later in the order of the source. A club's season ID starts as its
// Retrosheet code (teamIDretro) where the source has one, so that Retrosheet schedules and game
// logs find it (Milwaukee 1970-97 is ML4 in Lahman, MIL in Retrosheet); else its Lahman ID.
LahmanTeamList LoadLahmanTeams(Database& lahman, bool useRetroIds);
LahmanTeamList LoadLahmanTeams(LahmanSource& source);

// "1985 Milwaukee Brewers (MIL - AL)     Wins: 71   Losses: 90"
QString lahmanTeamLine(const LahmanTeamEntry& entry);

// "1 team for import", "n teams for import", or empty for none.
QString teamCountCaption(int count);

struct DuplicateTeamPair {
    int entry1 = 0; // entry numbers, the earlier line first
    int entry2 = 0;
};

// The first pair of the chosen entries (numbers from 1, in the order of the list of teams for
// import), each line against every later one, whose season IDs are equal. IDs compare without
// regard to case, as the season database compares them.
std::optional<DuplicateTeamPair> CheckDuplicateTeamIDs(const LahmanTeamList& list, const std::vector<int>& chosen);

// Marks exactly the chosen entries Selected and returns the teams text of the next page: for
// each chosen line, its year, a blank, its name and ", ".
QString MarkSelectedTeams(LahmanTeamList& list, const std::vector<int>& chosen);

// The duplicate-ID dialog's checks of its two boxes, in order; the first failure.
struct DuplicateIdProblem {
    QString message;
    QString title;
    int box = 1; // 1: txtTeamID1, 2: txtTeamID2
};
std::optional<DuplicateIdProblem> CheckDupeTeamIDs(const QString& teamId1, const QString& teamId2);

// Gives the pair's entries their new season IDs.
void ApplyDupeTeamIDs(
    LahmanTeamList& list, const DuplicateTeamPair& pair, const QString& teamId1, const QString& teamId2);
