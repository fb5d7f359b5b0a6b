// One game of the season's schedule as the pre-game windows list it.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// The tournament fields stay 0 outside tournament mode.
struct ScheduleListEntry {
    std::int32_t GameID = 0;
    QDate GameDate;
    std::int32_t VisitorTeamIndex = 0;
    std::uint8_t VisitorScore = 0;
    std::int16_t VisitorLineupNbr = 0; // the scheduled lineup, 0 for none
    std::int32_t HomeTeamIndex = 0;
    std::uint8_t HomeScore = 0;
    std::int16_t HomeLineupNbr = 0;
    bool Played = false;
    QString ResultsLink; // "file:///..." of the game's first result file; empty when none
    std::uint8_t TourneyRound = 0;
    std::uint8_t NbrOfRounds = 0;
    std::uint8_t GamesNeededToWin = 0;
    std::uint8_t SeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbr = 0;
    std::uint8_t AdvanceToSeriesNbrL = 0;
    bool LosersBracket = false;
    bool GameNotNeeded = false;
    bool SavedGameExists = false;
};
