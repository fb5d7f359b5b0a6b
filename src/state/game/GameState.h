// The game in progress: both sides, the game-wide state, the roles and modes of this game, the
// state of the throw, and the models of the active chart and the score sheet.
#pragma once

#include "state/game/ActiveChart.h"
#include "state/game/AnimationMemory.h"
#include "state/game/GameSide.h"
#include "state/game/ManagerRoles.h"
#include "state/game/Play.h"
#include "state/game/ScoreSheet.h"
#include "state/game/Side.h"

#include <QString>

#include <cstdint>
#include <vector>

// How the game is being played just now.
struct GameModes {
    bool QuickPlayActive = false; // quick play with the game screen hidden
    bool SpectatorMode = false; // quick play with the screen in view, each play paused
    std::uint8_t QuickPlayStopInning = 0;
    bool QuickPlayStopReached = false;
    std::int32_t QuickPlayCaptionGameID = 0;
};

// The narrative of the current play.
struct Narrative {
    QString PlayByPlayText;
    QString PlayByPlayEvent; // the key of the event to narrate next
    // The runner of a steal, pickoff, missed squeeze or manager-decision play: named by the play's
    // first sentence, read by its second.
    QString RunnerName;
    // The last lineup change: the team's short name, the player who came in, his position.
    QString LineupChangeTeam;
    QString LineupChangePlayer;
    QString LineupChangePosition;
    // The player an injury takes out of the game, and his team's short name.
    QString InjuredPlayerName;
    QString InjuredTeamName;
    // Narrate in quick play and whatever the narrative settings say: for tools and tests that
    // read the narrative of games nobody watches.
    bool NarrateUnattended = false;
};

// The engine reads this state, never a window: windows show it and turn clicks into engine
// calls.
struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    GameSide Visitor;
    GameSide Home;

    GameSide& side(Side s) { return s == Side::Visitor ? Visitor : Home; }
    const GameSide& side(Side s) const { return s == Side::Visitor ? Visitor : Home; }
    Side battingSide() const { return HalfInning; }
    Side fieldingSide() const { return opposite(battingSide()); }
    GameSide& batting() { return side(battingSide()); }
    const GameSide& batting() const { return side(battingSide()); }
    GameSide& fielding() { return side(fieldingSide()); }
    const GameSide& fielding() const { return side(fieldingSide()); }

    Side HalfInning = Side::Visitor; // the side at bat
    std::uint8_t Inning = 0;
    std::uint8_t Outs = 0;
    std::int16_t HalfInningRuns = 0;
    bool HomeNinthNotPlayed = false;
    bool GameIsOver = false;
    bool GameOverPending = false; // the walk-off waits to be acknowledged
    // Why the game stops undecided, unposted (it has reached the most its counts hold); empty
    // while it can go on.
    QString GameCannotGoOn;
    bool GameLoading = false; // a new or resumed game is being laid out
    bool InGameLineupChange = false;
    bool LineupScreenOpen = false; // the lineup window is open for a change during play
    bool StaminaCheckDue = false;
    bool ErrorInHalfInning = false;
    bool CompBuntedThisHalf = false;
    bool ReplacementRequired = false; // a player must be replaced before play goes on
    // Why unattended play (play-to) cannot go on without a person: a replacement nobody is left
    // for. The game then waits for the lineup window; empty otherwise.
    QString UnattendedStopText;
    // Set at a change of sides, so that the same play does not move the new side's batter on.
    bool SkipNextBatterAdvance = false;
    bool CompMgrSubstitutionMade = false; // a pinch hitter or runner came in before the pitch
    // Fielding credits of this game's box score that found nobody at the position named.
    std::int32_t SkippedFieldingCredits = 0;
    // Reminders waiting to be shown; ReminderText holds the text written last.
    bool PitcherRestReminderPending = false;
    bool PitcherBattingReminderPending = false;
    QString ReminderText;
    // Real-life totals of the team whose actual statistics were loaded last (the home team).
    std::int32_t ActualTeamAB = 0;
    std::int32_t ActualTeamIPOuts = 0;
    double GameStartClock = 0; // Clock seconds when play started or resumed
    std::int32_t CarriedGameSeconds = 0; // playing time of the game before it was resumed
    std::int32_t GameTimeSeconds = 0;
    // One flag per between-innings sound (element b - 1 for sound b): chosen at random this game.
    std::vector<bool> BetweenInningsSoundPlayed;

    // The engine's own flags: a throw a sheet asked for, to be made once the current step has
    // returned; and a step in progress, during which input is queued.
    bool AutoThrowDue = false;
    bool EngineBusy = false;

    ManagerRoles Roles; // who manages what in this game
    ManagerRoles SavedRoles; // put back when quick play ends
    GameModes Modes;
    Play play;
    Narrative pbp;
    ActiveChart activeChart;
    ScoreSheet scoreSheet;
    AnimationMemory animationMemory;
};
