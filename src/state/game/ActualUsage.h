// What the game keeps of a side's real-life statistics (the computer manager's loader reads
// them): games, at-bats, starts, outs and batters faced per season, which limit how often the
// computer manager uses a player, and the figures the lineup window's roster views show beside
// or instead of the game's own.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// A real-life batting line against one hand of pitcher.
struct ActualSplitFigures {
    std::int16_t AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, SO = 0, HBP = 0, SH = 0, SF = 0,
                 GIDP = 0;
    double Avg = 0, OBP = 0, SLG = 0, OPS = 0, RC = 0;
    std::int16_t PA = 0;
    double HRRate = 0;
};

// One LahmanBatting line of a player; counts per season.
struct ActualBattingUsage {
    QString playerID; // compared with a player's LahmanPlayerID
    std::int16_t G = 0;
    std::int16_t AB = 0;
    std::int16_t R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0, BB = 0, SO = 0, HBP = 0,
                 SH = 0, SF = 0, GIDP = 0;
    double Avg = 0, OBP = 0, SLG = 0, OPS = 0, RC = 0;
    ActualSplitFigures vsLeft;
    ActualSplitFigures vsRight;
    QString teamID; // the real-life team
    std::int16_t PA = 0;
    // Up to eight fielding lines: the position as two characters ("C "), empty where there is
    // none, and the games played there.
    std::array<QString, 8> FieldingPOS;
    std::array<std::int16_t, 8> FieldingG{};
    bool OtherClub = false; // the season holds a line of his year with another club
    // For a season built with a game log: the games started against left- and right-handed
    // starters (index 0 and 1), and those as the designated hitter.
    std::array<std::int16_t, 2> Starts{};
    std::array<std::int16_t, 2> DHStarts{};
};

// One LahmanPitching line of a player; counts per season.
struct ActualPitchingUsage {
    QString playerID;
    std::int16_t G = 0;
    std::int16_t GS = 0;
    std::int16_t IPOuts = 0;
    std::int16_t BFP = 0;
    std::int16_t W = 0, L = 0, CG = 0, SV = 0, SHO = 0, H = 0, BB = 0, SO = 0, R = 0, ER = 0, HR = 0, HBP = 0;
    double Pct = 0, ERA = 0, WHIP = 0;
    QString teamID;
    double OppAvg = 0; // H / OppAB, 0.999 when either is missing or 0
    bool OtherClub = false; // the season holds a line of his year with another club
};
