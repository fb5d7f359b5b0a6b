// One side's team during a game: the team row's identity and settings. The game's posting adds
// the season statistics it loads and writes back.
#pragma once

#include <QString>

#include <cstdint>

struct GameTeamRecord {
    QString teamID;
    std::uint8_t divIdx = 0;
    std::uint8_t lgIdx = 0;
    QString fullName;
    QString shortName;
    std::int32_t RdBackClr = 0, RdForeClr = 0; // road colours, the visitors'
    std::int32_t HmBackClr = 0, HmForeClr = 0; // home colours
    bool HomeDH = false; // read for the home team under the league's home-team DH rule
    bool ComputerManaged = false;
    bool AlwaysHumanManaged = false;
    QString AnthemType; // "U", "C" or "O"
    std::int16_t W = 0, L = 0;
    QString LogoPath;
    QString ImageFile;
};
