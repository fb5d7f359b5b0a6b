// What the league organiser shows and saves: the names of the leagues and divisions, and the
// teams that stand in each division's list.
#pragma once

#include "data/roster/LeaguesAndDivisions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int DivisionsPerLeague = MaxDivisions / MaxLeagues;

// The league (1 to 3) of a division number (1 to 12): divisions 1 to 4 are league 1's, 5 to 8
// league 2's, 9 to 12 league 3's.
constexpr int leagueOfDivision(int divIdx)
{
    return (divIdx - 1) / DivisionsPerLeague + 1;
}

// The texts of the name boxes: element i is league i + 1 or division i + 1.
struct LeagueNames {
    std::array<QString, MaxLeagues> lgName;
    std::array<QString, MaxLeagues> shortName;
    std::array<QString, MaxDivisions> divName;
};

// One entry of a division list: the text shown and the team it stands for.
struct AlignedTeam {
    QString text; // "Full Name (ID)"
    qint32 TeamIdx = 0;
    bool operator==(const AlignedTeam&) const = default;
};

// The twelve division lists: element i is division i + 1.
using DivisionLists = std::array<std::vector<AlignedTeam>, MaxDivisions>;

// The text of a team's entry: the full name and the code without trailing blanks, "Name (ID)".
QString teamItemText(const QString& fullName, const QString& teamId);
