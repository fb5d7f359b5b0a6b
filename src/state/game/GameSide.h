// One side of the game in progress: its team, roster, lineups, computer-manager state, line
// score and box score. Every Visitor/Home pair of the game's variables is one member here.
#pragma once

#include "state/game/ActualUsage.h"
#include "state/game/BoxScoreLines.h"
#include "state/game/GameTeamRecord.h"
#include "state/game/LineupDetails.h"
#include "state/game/Tendencies.h"
#include "state/gamedata/OneBased.h"
#include "state/roster/BatterRecord.h"
#include "state/roster/LineupList.h"
#include "state/roster/OnePlayer.h"
#include "state/roster/PitcherRecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A pitcher still resting before the game.
struct RestingPitcherEntry {
    QString playerName;
    std::int32_t playerID = 0;
    std::uint8_t RestDaysLeft = 0;
};

// Lists are vectors: entry i of a list the game numbers from 1 is element i - 1, and each count
// is the list's size (the side's pitcher count, and so its current pitcher's line, is
// UsedPitchers.size()).
struct GameSide {
    // The team and the game's set-up.
    GameTeamRecord Team;
    std::int32_t TeamIdx = 0;
    QString TeamName;
    std::int16_t LineupNbr = 0; // the scheduled lineup's lineupID, 0 for none
    std::int16_t GamesPlayed = 0; // wins plus losses before the game; 0 in an exhibition game
    // Wins plus losses of the team's season row (and of its tournament row), in every game: the
    // lineup window's usage rules compare players' appearances with them.
    std::int16_t SeasonGamesPlayed = 0;
    std::int16_t TourneyGamesPlayed = 0;
    std::int16_t SeriesWins = 0;

    // The game copies of the team's players and saved lineups.
    std::vector<BatterRecord> Batters;
    std::vector<PitcherRecord> Pitchers;
    LineupList Lineups;
    // Real-life usage lines; empty unless the team has real-life batting and pitching.
    std::vector<ActualBattingUsage> ActualStats;
    std::vector<ActualPitchingUsage> ActualPitchingStats;
    // With real-life lines: the real steal attempts (SB + CS) of the club's batters on the roster
    // and their real times on first (1B + BB + HBP), element r + 1 for those of run rating r.
    std::int32_t ActualStealAttempts = 0;
    OneBased<std::int32_t, 6> ActualTimesOnFirst;
    std::int16_t ActualTeamGames = 0; // the club's real games, which share out a player of two clubs
    // The scales that the calibration found for the era of the club's league: of the
    // base-stealing classes' rates, of its steals' success, and of the chance that an out its
    // fielders make becomes an error chance.
    double StealScale = 1;
    double StealSuccessScale = 1;
    double OutErrorScale = 1;
    std::int16_t LineupIdx = 0; // the saved lineup in use: Lineups[LineupIdx - 1]; 0 for none
    std::int16_t StartLineupIdx = 0;
    ::LineupDetails LineupDetails;
    ::LineupDetails LineupDetailsBackup; // taken when a lineup change during play begins
    LineupRecord LineupBackup;
    bool DefenseChangedBackup = false; // DefenseChanged as that change began
    bool StaminaCheckDueBackup = false; // and the game's StaminaCheckDue
    std::int16_t DRTotal = 0;
    QString AutoOutsText; // "10 11 " ...: the automatic-out chart numbers against this defence
    std::int16_t DRTotalBackup = 0; // and the two above as that change began
    QString AutoOutsTextBackup;
    std::vector<RestingPitcherEntry> RestingPitchers;
    bool RestingReleased = false;
    RecordsTold PitchersTold = RecordsTold::ByLahmanID; // ByName in an internet game, on both copies
    // Whether a batter's and a pitcher's record of the club carry one name (NamesABatterAndAPitcher),
    // as the set-up found it; unknown where the rosters came another way (a resumed game, the other
    // copy), and then taken as so.
    std::optional<bool> BatterAndPitcherNamed;
    bool mayHoldManInBothTables() const { return BatterAndPitcherNamed.value_or(true); }
    // Whether two batters' records of the club carry one name (NamesTwoBatters); unknown taken as so.
    std::optional<bool> TwoBattersNamed;
    bool mayHoldManInTwoBatterRecords() const { return TwoBattersNamed.value_or(true); }
    std::int32_t StarterID = 0;

    // The computer manager: its tendencies and its running state.
    ::Tendencies Tendencies;
    std::int16_t AvailableStarters = 0;
    bool DefenseChanged = false; // a new pitcher or fielder came in during play
    bool StaminaCheckPending = false;
    std::int16_t PitcherBattedInning = 0;
    bool CloserIn = false;
    bool CloserSituation = false;
    bool UnrestedPitchersUsed = false;

    // The line score. RunsByInning[k - 1] is inning k; it grows with the game.
    std::int16_t Runs = 0, Hits = 0, Errors = 0, LOB = 0;
    std::vector<std::int16_t> RunsByInning;

    // The box score: lines in the order the players entered.
    std::vector<GameBatterEntry> GameBatters;
    std::vector<GameFielderEntry> GameFielders;
    std::vector<UsedPitcherSlot> UsedPitchers;

    // Runs of inning k (k >= 1); 0 for an inning not reached.
    std::int16_t runsInInning(int inning) const;
    // Writes the runs of inning k, growing the list to reach it.
    void setRunsInInning(int inning, std::int16_t runs);
    // The current pitcher's line, or nullptr before the box score is set up.
    UsedPitcherSlot* currentPitcher();
    const UsedPitcherSlot* currentPitcher() const;
};

// The element of the active batting line in batting slot `slot` (1..10), or nothing.
std::optional<std::size_t> FindGameBatter(const GameSide& side, int slot);
// The element of the active fielding line at a two-character position, or nothing: a one-letter
// position names nobody.
std::optional<std::size_t> FindGameFielder(const GameSide& side, const QString& position);
// The element of the active fielding line of batting slot `slot`, or nothing.
std::optional<std::size_t> FindGameFielderInSlot(const GameSide& side, int slot);
