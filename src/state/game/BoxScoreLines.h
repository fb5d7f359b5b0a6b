// The three kinds of box-score line a side keeps during a game: batting, fielding and pitching.
#pragma once

#include <QString>

#include <cstdint>

// One batting line: a player who has held a batting slot.
struct GameBatterEntry {
    std::int32_t PlayerID = 0;
    QString PlayerType; // "B" a batter record, "P" a pitcher record
    QString PlayerName;
    QString Position; // two characters, the position he entered with
    std::uint8_t BattingSlot = 0; // 1..9; 10 for the pitcher's own line under the DH rule
    bool Active = false; // while he holds the slot
    std::int16_t AB = 0, BB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SO = 0, HBP = 0, SH = 0,
                 SF = 0, GIDP = 0, SB = 0, CS = 0;
    // The splits run AB, H, 2B, 3B, HR, RBI, BB, SO, HBP, SH, SF, GIDP: not the order above.
    std::int16_t vsLeftAB = 0, vsLeftH = 0, vsLeft2B = 0, vsLeft3B = 0, vsLeftHR = 0, vsLeftRBI = 0, vsLeftBB = 0,
                 vsLeftSO = 0, vsLeftHBP = 0, vsLeftSH = 0, vsLeftSF = 0, vsLeftGIDP = 0;
    std::int16_t vsRightAB = 0, vsRightH = 0, vsRight2B = 0, vsRight3B = 0, vsRightHR = 0, vsRightRBI = 0,
                 vsRightBB = 0, vsRightSO = 0, vsRightHBP = 0, vsRightSH = 0, vsRightSF = 0, vsRightGIDP = 0;
    std::int16_t Spare1 = 0, Spare2 = 0;
};

// One fielding line, made together with the batting line of the same player and slot. Lines at
// "PH", "DH" and "PR" carry no fielding.
struct GameFielderEntry {
    std::int32_t PlayerID = 0;
    QString PlayerType;
    QString PlayerName;
    QString Position;
    std::uint8_t BattingSlot = 0;
    bool Active = false;
    std::int16_t PutOuts = 0, Assists = 0, Errors = 0, DoublePlays = 0, PassBalls = 0, OpponentSB = 0, OpponentCS = 0,
                 GreatDefensivePlays = 0;
};

// Whether two lines, batting or fielding, are of one man in one slot. A man who changed position
// has one batting line and a fielding line at each position.
template <class A, class B> bool sameManInSlot(const A& a, const B& b)
{
    return a.BattingSlot == b.BattingSlot && a.PlayerID == b.PlayerID && a.PlayerType == b.PlayerType;
}

// One pitcher a side has used; the n-th pitcher is line n.
struct UsedPitcherSlot {
    std::int32_t PitcherID = 0;
    QString PitcherName;
    std::int16_t OppHits = 0, OppRuns = 0, IPOuts = 0, OppHR = 0, ER = 0, OppBB = 0, OppSO = 0, BF = 0, OppHBP = 0,
                 PitcherAutoOuts = 0;
    bool WinFlag = false, LossFlag = false, SaveFlag = false;
    std::uint8_t RunnersOnBase = 0; // runners he is responsible for
    // A reliever's record of the same name with type "S" (1 for the first), past the 255th on a
    // club of hundreds of pitchers; 0 none.
    std::uint16_t StarterRecordIdx = 0;
    QString PitcherType; // "S" or "R", of the record in use when he entered
    bool MustBeReplaced = false;
    std::int16_t InjuredDaysRemaining = 0;
    std::int16_t InjuryDate = 0;
    bool RestReminderShown = false;
    bool BattingReminderShown = false;
};
