// The game in progress: both sides' lineups, box-score lines, pitchers used and line score, and
// the play state that the game rosters' routines read. Other parts of the game extend it.
#pragma once

#include "data/roster/BatterRecord.h"
#include "data/roster/LineupRecord.h"
#include "data/roster/PitcherRecord.h"
#include "game/data/OneBased.h"

#include <QString>

#include <cstdint>
#include <vector>

// The lineup a side plays with; the per-slot fields are indexed by batting slot 1..9.
struct LineupDetails {
    OneBased<QString, 9> PlayerName;
    OneBased<std::int32_t, 9> Bats; // 255 left, 65280 right, 65535 both
    OneBased<QString, 9> Position; // two characters: "C ", "1B", ...
    OneBased<std::int16_t, 9> PositionRating;
    OneBased<QString, 9> ErrorRating; // one letter
    OneBased<std::int32_t, 9> PlayerID;
    OneBased<std::uint8_t, 9> RunRating;
    OneBased<QString, 9> BuntRating;
    OneBased<QString, 9> PlayerType; // "B" batter, "P" pitcher
    OneBased<std::uint8_t, 9> ActualABPerGame;
    std::uint8_t BatterUp = 0;
    OneBased<std::uint8_t, 4> ScoredOnPlay; // lineup slots of the runners who scored on the play
    std::uint8_t RunnerOnFirst = 0; // lineup slots, 0 for an empty base
    std::uint8_t RunnerOnSecond = 0;
    std::uint8_t RunnerOnThird = 0;
    std::int16_t RunnerOnFirstReachedOnError = 0;
    std::int16_t RunnerOnSecondReachedOnError = 0;
    std::int16_t RunnerOnThirdReachedOnError = 0;
    std::int16_t CatcherIRating = 0;
    std::int16_t CatcherORating = 0;
    std::int16_t AutoOutRoll10 = 0, AutoOutRoll11 = 0, AutoOutRoll12 = 0;
    std::int16_t AutoOutRoll13 = 0, AutoOutRoll14 = 0, AutoOutRoll15 = 0;
    QString PitcherName;
    std::int32_t PitcherThrows = 0;
    std::int32_t PitcherID = 0;
    QString PitcherType; // "S" or "R"
    std::int16_t PitcherPositionRating = 0;
    QString PitcherErrorRating;
    std::int16_t PitcherTired = 0;
    std::uint8_t PitcherActualOutsPerGame = 0;
    std::uint8_t PitcherActualBFPerGame = 0;
};

// One box-score batting line.
struct GameBatterEntry {
    std::int32_t PlayerID = 0;
    QString PlayerType; // "B" or "P"
    QString PlayerName;
    QString Position; // two characters
    std::uint8_t BattingSlot = 0; // 1..9, 10 for the pitcher's own line under the DH rule
    std::int16_t Active = 0; // -1 while he holds the slot
    std::int16_t AB = 0, BB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SO = 0, HBP = 0, SH = 0,
                 SF = 0, GIDP = 0, SB = 0, CS = 0;
    std::int16_t vsLeftAB = 0, vsLeftH = 0, vsLeft2B = 0, vsLeft3B = 0, vsLeftHR = 0, vsLeftRBI = 0, vsLeftBB = 0,
                 vsLeftSO = 0, vsLeftHBP = 0, vsLeftSH = 0, vsLeftSF = 0, vsLeftGIDP = 0;
    std::int16_t vsRightAB = 0, vsRightH = 0, vsRight2B = 0, vsRight3B = 0, vsRightHR = 0, vsRightRBI = 0,
                 vsRightBB = 0, vsRightSO = 0, vsRightHBP = 0, vsRightSH = 0, vsRightSF = 0, vsRightGIDP = 0;
    std::int16_t Spare1 = 0, Spare2 = 0;
};

// One box-score fielding line.
struct GameFielderEntry {
    std::int32_t PlayerID = 0;
    QString PlayerType;
    QString PlayerName;
    QString Position;
    std::uint8_t BattingSlot = 0;
    std::int16_t Active = 0;
    std::int16_t PutOuts = 0, Assists = 0, Errors = 0, DoublePlays = 0, PassBalls = 0, OpponentSB = 0, OpponentCS = 0,
                 GreatDefensivePlays = 0;
};

// One pitcher a side has used.
struct UsedPitcherSlot {
    std::int32_t PitcherID = 0;
    QString PitcherName;
    std::int16_t OppHits = 0, OppRuns = 0, IPOuts = 0, OppHR = 0, ER = 0, OppBB = 0, OppSO = 0, BF = 0, OppHBP = 0,
                 PitcherAutoOuts = 0;
    std::int16_t WinFlag = 0, LossFlag = 0, SaveFlag = 0;
    std::uint8_t RunnersOnBase = 0;
    std::uint8_t StarterRecordIdx = 0;
    QString PitcherType; // "S" or "R"
    std::int16_t MustBeReplaced = 0;
    std::int16_t InjuredDaysRemaining = 0;
    std::int16_t InjuryDate = 0;
    std::int16_t RestReminderShown = 0;
    std::int16_t BattingReminderShown = 0;
};

struct GameState {
    QString HalfInning; // "V" while the visitors bat, "H" while the home team bats
    QString PlayFielderPos; // two characters: the fielder who handles the play

    LineupDetails VisitorLineupDetails;
    LineupDetails HomeLineupDetails;

    // The game copies of both teams' players and saved lineups.
    std::vector<BatterRecord> VisitorBatters, HomeBatters;
    std::vector<PitcherRecord> VisitorPitchers, HomePitchers;
    std::vector<LineupRecord> VisitorLineups, HomeLineups;
    std::int16_t VisitorGameBatterCount = 0, VisitorGamePitcherCount = 0;
    std::int16_t HomeGameBatterCount = 0, HomeGamePitcherCount = 0;
    std::uint8_t VisitorRestingCount = 0, HomeRestingCount = 0;

    OneBased<GameBatterEntry, 40> VisitorGameBatters, HomeGameBatters;
    OneBased<GameFielderEntry, 60> VisitorGameFielders, HomeGameFielders;
    OneBased<UsedPitcherSlot, 10> VisitorUsedPitchers, HomeUsedPitchers;
    std::uint8_t VisitorBatterLineCount = 0, VisitorFielderLineCount = 0, VisitorPitcherLineCount = 0;
    std::uint8_t HomeBatterLineCount = 0, HomeFielderLineCount = 0, HomePitcherLineCount = 0;

    std::int16_t VisitorRuns = 0, VisitorHits = 0, VisitorErrors = 0, VisitorLOB = 0;
    std::int16_t HomeRuns = 0, HomeHits = 0, HomeErrors = 0, HomeLOB = 0;
    OneBased<std::int16_t, 30> VisitorRunsByInning, HomeRunsByInning;

    std::int16_t VisitorDefenseChanged = 0; // the side has changed its pitcher or fielders
    std::int16_t HomeDefenseChanged = 0;
    std::int16_t ReplacementRequired = 0; // a player must be replaced before play goes on
};
