// The fields of a club's team row and of its league's rows that the start and the set-up of a game
// read.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class Database;

struct TeamSetupRow {
    QString teamID;
    std::uint8_t lgIdx = 0;
    std::uint8_t divIdx = 0;
    std::int32_t RdBackClr = 0, RdForeClr = 0;
    std::int32_t HmBackClr = 0, HmForeClr = 0;
    QString fullName;
    QString shortName;
    bool ComputerManaged = false;
    bool AlwaysHumanManaged = false;
    bool HomeDH = false;
    std::int16_t W = 0, L = 0;
    QString AnthemType; // empty when the row has none
    QString ImageFile; // empty when the row has none
    std::int16_t ParkID = 0;
};

// The ZOLTTeams row of `teamIdx`; nothing unless the season holds exactly one. A Null number or
// flag reads 0. Raises DbError (a Null teamID included).
std::optional<TeamSetupRow> readTeamSetupRow(Database& season, std::int32_t teamIdx);

// The home league's rows: how many the season holds of the league and the first one's era.
struct LeagueSetupRow {
    std::int16_t count = 0;
    std::int16_t EraID = 0;
};

// Raises DbError.
LeagueSetupRow readLeagueSetupRow(Database& season, std::uint8_t lgIdx);
