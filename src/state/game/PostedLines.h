// One player's part in a finished game as its side's posting records it: the rows of the batter
// and pitcher results logs, before the log adds the game, the date and the team.
#pragma once

#include <QString>

#include <cstdint>

// A batting line of a batter. Position is empty until the fielding posting fills it from the
// player's last fielding line that was not "PH", "DH" or "PR".
struct PostedBatterLine {
    std::int32_t PlayerID = 0;
    std::int32_t CombinedPlayerID = 0; // his combined-statistics row, 0 for none
    std::int16_t AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, SO = 0, HBP = 0, SH = 0, SF = 0,
                 GIDP = 0, R = 0, SB = 0, CS = 0;
    std::int16_t vsLeftAB = 0, vsLeftH = 0, vsLeft2B = 0, vsLeft3B = 0, vsLeftHR = 0, vsLeftRBI = 0, vsLeftBB = 0,
                 vsLeftSO = 0, vsLeftHBP = 0, vsLeftSH = 0, vsLeftSF = 0, vsLeftGIDP = 0;
    std::int16_t vsRightAB = 0, vsRightH = 0, vsRight2B = 0, vsRight3B = 0, vsRightHR = 0, vsRightRBI = 0,
                 vsRightBB = 0, vsRightSO = 0, vsRightHBP = 0, vsRightSH = 0, vsRightSF = 0, vsRightGIDP = 0;
    QString InjuryDate;
    std::int16_t InjuryNbrDate = 0, InjuredDays = 0, InjuredDaysRemaining = 0;
    QString Position;
    std::int16_t PutOuts = 0, Assists = 0, Errors = 0, DoublePlays = 0, PassBalls = 0, OpponentSB = 0, OpponentCS = 0,
                 GreatDefensivePlays = 0;
};

// A pitcher's batting line (Position "B": batting counters only) or one pitcher the side used
// (Games 1: pitching counters, decisions and the rest this game earned).
struct PostedPitcherLine {
    std::int32_t PlayerID = 0;
    std::int32_t CombinedPlayerID = 0;
    std::int16_t W = 0, L = 0, Games = 0, GS = 0, CG = 0, SHO = 0, SV = 0;
    std::int16_t IPOuts = 0, OppHits = 0, OppHR = 0, ER = 0, OppBB = 0, OppSO = 0, OppIBB = 0, WP = 0, OppHBP = 0,
                 OppRuns = 0, OppAB = 0, BF = 0;
    std::int16_t AB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0, BB = 0, SO = 0,
                 IBB = 0, HBP = 0, SH = 0, SF = 0, GIDP = 0;
    std::uint8_t PitcherRestDays = 0; // the rest this game earned
    std::int16_t PitchedOnDay = 0; // the game's day when rest was earned, else 0
    QString InjuryDate;
    std::int16_t InjuryNbrDate = 0, InjuredDays = 0, InjuredDaysRemaining = 0;
    QString Position;
    std::int16_t PutOuts = 0, Assists = 0, Errors = 0, DoublePlays = 0, PassBalls = 0, OpponentSB = 0, OpponentCS = 0,
                 GreatDefensivePlays = 0;
    std::int16_t PitcherAutoOuts = 0;
};
