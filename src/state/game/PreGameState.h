// The game set-up that the pre-game windows write and the lineup window and the game read, the
// schedule list behind them, and the state of a run of quick-played games.
#pragma once

#include "state/game/ScheduleListEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// The tournament series of a game.
struct SeriesValues {
    std::uint8_t TourneyRound = 0;
    std::uint8_t NbrOfRounds = 0;
    std::uint8_t GamesNeededToWin = 0;
    std::uint8_t SeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbrL = 0;
    bool LosersBracket = false;
};

// The teams, their names, lineup numbers and saved lineups of the set-up are the sides'
// (GameState::Visitor, GameState::Home).
struct PreGame {
    std::int32_t CurrentGameID = 0;
    QDate GameDate;
    std::int16_t GameDayNbr = 0; // day of the year of GameDate
    bool ExhibitionGame = false;
    std::int16_t GameParkID = 0;
    bool UseDH = false;
    // The home team's league as the set-up found it: its Leagues rows (a game needs one) and
    // its era (0 for none), which the year effects and the defensive era are loaded for.
    std::int16_t LeagueCount = 0;
    std::int16_t SelectedEraID = 0;
    bool ResumingSavedGame = false;
    bool InternetResume = false;
    SeriesValues Series;
    // The standing of a tournament game's series: going into the game for its caption, with the
    // game once it is posted for its box scores; the host's text on an internet guest.
    QString SeriesStatusText;

    // The schedule in date order; ListedGameCount is its size.
    std::vector<ScheduleListEntry> ScheduleList;
    // Whether the dates of ScheduleList never go back, as in a schedule written mm/dd/yyyy;
    // one typed by hand as m/d/yyyy is ordered by its text, so a list holding it may not be so.
    bool ScheduleInDateOrder = false;
    std::int16_t ListedPlayedCount = 0;
    std::int16_t UnplayedRegularCount = 0;
    bool HasSavedGames = false; // the day listed holds an unplayed game with a saved file
    int ListedGameCount() const { return int(ScheduleList.size()); }

    // A run of quick-played scheduled games.
    bool PlayToActive = false;
    bool PlayToMinimized = false;
    std::int16_t PlayToGameIdx = 0;
    std::int32_t PlayToLastGameID = 0;
    bool QuitQuickPlay = false;
};
