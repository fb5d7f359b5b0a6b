// The lineup a side plays with: batting order, fielders, current pitcher, batter up and runners.
#pragma once

#include "state/gamedata/OneBased.h"

#include <QString>

#include <cstdint>

// Slot arrays are indexed by batting slot 1..9; a slot number that comes from a file or a peer
// is checked with OneBased::contains before it is used. A copy shares nothing with its source
// (the backups taken before a lineup change rely on it).
struct LineupDetails {
    OneBased<QString, 9> PlayerName;
    OneBased<QString, 9> ImageFile; // picture path; empty when he has none
    OneBased<QString, 9> Position; // two characters: "P ", "C ", "1B", ... "DH"; "PH", "PR" in play
    OneBased<std::int16_t, 9> PositionRating;
    OneBased<QString, 9> ErrorRating; // one letter
    OneBased<std::uint8_t, 9> RunRating;
    OneBased<QString, 9> BuntRating;
    OneBased<std::int32_t, 9> PlayerID; // 0 for an empty slot
    OneBased<std::int32_t, 9> Bats; // 255 left, 65280 right, 65535 both; 0 for an empty slot
    OneBased<QString, 9> PlayerType; // "B" batter, "P" pitcher
    OneBased<std::uint8_t, 9> ActualABPerGame; // 0 when not available

    QString PitcherName;
    QString PitcherImageFile;
    std::int32_t PitcherID = 0;
    std::int16_t PitcherPositionRating = 0;
    QString PitcherErrorRating;
    std::int32_t PitcherThrows = 0; // 255 left, 65280 right
    QString PitcherType; // "S" or "R"
    std::uint8_t PitcherTiredRating = 0; // 10 when stored as 0
    std::uint8_t PitcherSecondWindRating = 0; // 10 when stored as 0
    bool PitcherTired = false;
    bool PitcherIntermediateTired = false;
    bool PitcherChartHasRedOrBlue = false;
    std::uint8_t PitcherActualOutsPerGame = 0;
    std::uint8_t PitcherActualBFPerGame = 0;

    std::uint8_t BatterUp = 0; // slot 1..9
    std::uint8_t RunnerOnFirst = 0; // slot of the runner, 0 for an empty base
    std::uint8_t RunnerOnSecond = 0;
    std::uint8_t RunnerOnThird = 0;
    bool RunnerOnFirstReachedOnError = false;
    bool RunnerOnSecondReachedOnError = false;
    bool RunnerOnThirdReachedOnError = false;
    // The fielding side's pitcher who answers for the runner: his line, 1 for the starter; 0 when
    // not known (a file or a peer that kept no marks).
    std::uint8_t RunnerOnFirstPitcher = 0;
    std::uint8_t RunnerOnSecondPitcher = 0;
    std::uint8_t RunnerOnThirdPitcher = 0;
    OneBased<std::uint8_t, 4> ScoredOnPlay; // slots of the runners who scored on the play

    bool CatcherIRating = false;
    bool CatcherORating = false;
    // Chart number 10 (11, ... 15) plays as an automatic out while this side is in the field.
    bool AutoOutRoll10 = false, AutoOutRoll11 = false, AutoOutRoll12 = false;
    bool AutoOutRoll13 = false, AutoOutRoll14 = false, AutoOutRoll15 = false;

    bool operator==(const LineupDetails&) const = default;
};
