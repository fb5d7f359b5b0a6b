// Building, restarting and removing a season's tournament, each all or nothing.
#pragma once

#include "tourney/FinishChoices.h"

#include <QString>
#include <QStringList>

class Database;
struct LeagueRules;

// How a service step ended: done, or failed with the database's or the bracket's reason and the
// season as it was.
struct [[nodiscard]] TourneyOutcome {
    bool done = false;
    QString cause;
    QStringList keptResultFiles; // the result files a restart or removal could not delete
};

class TourneyService {
public:
    // `rules` is the active season's mirror of LeagueRules; `resultsFolder` the season's "Game
    // Results" folder, whose tournament result files a restart or removal deletes.
    TourneyService(Database& season, LeagueRules& rules, QString resultsFolder);

    // Builds the five tournament tables from checked choices and switches the season into the
    // tournament mode of their kind, in one transaction; the mirrors follow only once it is
    // committed.
    TourneyOutcome finish(const FinishChoices& choices);

    // Every tournament statistic and game result back to the start (a post season's pitchers
    // copied again from the season's), in one transaction; then the tournament's result files go.
    TourneyOutcome restart();

    // The same reset, then the tournament's tables emptied and the season back in its regular
    // mode, in one transaction; then the result files go.
    TourneyOutcome remove();

private:
    void resetTourney(const QString& kind);

    Database& season_;
    LeagueRules& rules_;
    QString resultsFolder_;
};

// A post season's players as the season left them: the batters and pitchers of its clubs copied
// again from the season's, their injuries and rest with them, as a restart starts them.
void CopyPostSeasonPlayersAgain(Database& season);
