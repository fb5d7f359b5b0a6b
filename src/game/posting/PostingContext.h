// What every step of a game's posting works with: the season database, the mode's tables, the
// game's identity and date, and the rules that decide rest and injuries.
#pragma once

#include "state/game/PreGameState.h"
#include "state/season/LeagueRules.h"

#include <QDate>
#include <QString>

#include <cstdint>

class Database;
struct HeldRows;

// The tables a posting writes: the season's, or the tournament's in tournament mode.
struct PostingTables {
    QString teams, batters, pitchers, fielding, schedule;
    static PostingTables forMode(bool tourneyMode);
};

struct PostingContext {
    Database& db;
    const LeagueRules& rules;
    bool tourney = false; // tournament or post-season mode
    bool injuries = false; // the league plays with injuries: their fields are written
    PostingTables tables;
    std::int32_t gameId = 0;
    QDate gameDate;
    QString gameDateText; // "mm/dd/yyyy"
    std::int16_t gameDayNbr = 0;
    SeriesValues series;
    // Rows read once: an unattended run's batch, written at its commit, or those kept from the
    // last posting, written with this one.
    HeldRows* held = nullptr;
};
