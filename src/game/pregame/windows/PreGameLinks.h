// The windows and seams around the two pre-game windows.
#pragma once

#include "game/seams/GameSeams.h"
#include "game/windows/frmGameLineups.h"

#include <cstdint>
#include <functional>

class frmPreSchedGame;
struct Program;

// A link left empty is not available: its button stays disabled or its offer is not made.
struct PreGameLinks {
    // The lineup window's own links (the game screen's windows, the game's seams).
    LineupWindowLinks lineups;
    // Opens the game screen on the saved game the set-up names (ResumingSavedGame set, the
    // season's "SaveGame<GameID>.txt" or "ExhGame.txt"). Without it a saved game is listed but
    // cannot be resumed from these windows.
    std::function<void(Program&)> resumeSavedGame;
    // "Host Internet Game": opens the host window for the game the set-up now holds; with
    // ResumingSavedGame set it first reads that game's saved file back. Without it the Host
    // buttons stay disabled.
    std::function<void(Program&)> hostInternetGame;
    // "Edit Schedule": opens the schedule editor, whose Cancel calls window.returnFromEditor().
    std::function<void(Program& program, frmPreSchedGame& window)> editSchedule;
    // The tournament window, the return flags set: the offers of a season without games or with
    // every game played (a post season: PostSeasonSetup set, the last day on the calendar), and
    // "&Tourney Setup" in tournament mode. Going back to this window it calls
    // window.returnFromEditor(). Without it no offer is made and the button stays disabled.
    std::function<void(Program& program, frmPreSchedGame& window)> tourneySetup;
    // The seams of each game of a play-to run, from its seed; the quiet headless ones by default.
    std::function<GameSeams(std::uint64_t seed)> playToSeams;
    // The seed of a play-to run (each game's throws come from it and the game's number); 0: the clock.
    std::uint64_t playToSeed = 0;
    // The pause between the games of a play-to run, in which the list is shown again and a press
    // of "Quit QuickPlay" is taken.
    int playToPauseMs = 50;
    // A run shows its games in the list and names the game under way in its progress window no
    // more often than this: the games go faster than anyone reads them, and painting them costs
    // more than playing one.
    int playToShowEveryMs = 1000;
    // The games of a play-to run posted in one transaction (SeasonRunOptions::postingBatch): a
    // kill loses at most the games of the batch under way, which are played again.
    int playToPostingBatch = 15;
};
