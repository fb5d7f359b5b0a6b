// A team's coming games with the lineup scheduled for each, and scheduling a saved batting
// lineup for a game or removing it.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

class Database;

// One unplayed game of the team, from Schedule (TourneySchedule in tournament mode).
struct TeamGameEntry {
    qint32 GameID = 0;
    QString GameDate; // as stored, "mm/dd/yyyy"
    QDate date; // invalid for a text that is no date
    qint32 VisitorTeamIndex = 0;
    qint32 VisitorLineupNbr = 0;
    qint32 HomeTeamIndex = 0;
    qint32 HomeLineupNbr = 0;

    bool visiting(qint32 teamIdx) const { return VisitorTeamIndex == teamIdx; }
    // The team's lineup number in the game (0: none) and its opponent.
    qint32 lineupNbr(qint32 teamIdx) const { return visiting(teamIdx) ? VisitorLineupNbr : HomeLineupNbr; }
    qint32 opponent(qint32 teamIdx) const { return visiting(teamIdx) ? HomeTeamIndex : VisitorTeamIndex; }
};

// The team's unplayed games in date order, then GameID; in tournament mode the games that are
// still needed. Raises DbError.
std::vector<TeamGameEntry> LoadTeamGames(Database& season, qint32 teamIdx, bool tourneyMode);

// What WriteScheduledLineup does.
struct ScheduledLineupWrite {
    qint32 lineupID = 0;
    qint32 gameID = 0;
    qint32 teamIdx = 0; // the team's side of the game is the one written
    bool removing = false;
    bool tourneyMode = false;
};

// Schedules the lineup for the game (the lineup's GameID names the game, the game's lineup number
// of the team's side names the lineup) or, removing, sets both to 0. Both rows are written
// together in one transaction: when the lineup or the game is not found exactly once nothing is
// written and the answer is false. Neither the game's former lineup nor the lineup's former game
// is touched. Raises DbError, with nothing written.
[[nodiscard]] bool WriteScheduledLineup(Database& season, const ScheduledLineupWrite& write);
