// Everything a roster view is built from: one side's players, real-life lines and game lists,
// the game's flags, the league rules the views read and the window's choices. The builders read
// it and nothing else.
#pragma once

#include "state/game/GameSide.h"
#include "state/game/Side.h"

#include <QDate>
#include <QString>

#include <span>
#include <vector>

struct GameState;
struct LeagueRules;
struct PreGame;

// The hosting window's choices, kept with its view flags (RosterViewState).
struct RosterOptions {
    QString ShowByPosition; // empty for every batter, else a two-character code: "C ", "1B" ...
    bool ShowPitcherBatting = false; // the pitchers' batting follows the batters in the batter views
    bool ShowActualStats = false; // the statistics views show real-life lines where there are some
    bool HideInactive = false; // where the profile lists inactive players, they are left out
};

struct RosterViewInput {
    Side side = Side::Visitor;

    std::span<const BatterRecord> batters;
    std::span<const PitcherRecord> pitchers;
    std::span<const ActualBattingUsage> actualBatting;
    std::span<const ActualPitchingUsage> actualPitching;
    // Real-life totals of the club whose lines were loaded last, one pair for both sides: below 1
    // means no real-life batting (or pitching).
    qint32 ActualTeamAB = 0;
    qint32 ActualTeamIPOuts = 0;

    // What makes a player impossible to pick on the lineup screen.
    std::span<const GameBatterEntry> battingLines; // the box score's batting lines of this game
    std::span<const UsedPitcherSlot> usedPitchers; // the pitchers used in this game
    // The pitchers' rows in the side's lineup as the change began: its batting slots' and its
    // pitcher's.
    std::vector<std::int32_t> pitchersInLineup;
    std::span<const RestingPitcherEntry> resting;
    bool restingReleased = false; // the resting pitchers may pitch for the rest of the game
    RecordsTold pitchersTold = RecordsTold::ByLahmanID; // how one man's records are told
    int teamGames = 0; // wins and losses of the season row
    int teamTourneyGames = 0; // of the tournament row
    bool UnrestedPitchersUsed = false; // the side's shortage of pitchers has been dealt with

    // The game.
    QDate gameDate;
    bool ExhibitionGame = false;
    bool InGameLineupChange = false;
    bool PlayToActive = false;

    // The league rules.
    bool BatterBBSORating = false;
    bool PitcherStamina = false;
    bool TourneyMode = false;
    QString TourneyType;

    RosterOptions options;

    bool hasActualTotals() const { return ActualTeamAB > 0 && ActualTeamIPOuts > 0; }
};

// The input of a lineup-screen view of `side`, reading the game in progress (which must outlive
// the input).
RosterViewInput lineupRosterInput(
    const GameState& game, Side side, const PreGame& pregame, const LeagueRules& rules, const RosterOptions& options);
