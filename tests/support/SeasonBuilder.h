// Fills a season database with leagues, teams, players, real-life fielding lines and
// tournament tables for tests.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Field values of a row; a field not named takes the table's default. Value() stores a Null.
using Fields = std::vector<std::pair<QString, Value>>;

class SeasonBuilder {
public:
    explicit SeasonBuilder(Database& db)
        : db_(db)
    {
    }

    void addLeague(int lgIdx, const QString& name, const QString& shortName);
    void addDivision(int divIdx, const QString& name, int lgIdx);
    // A team row; returns its TeamIdx.
    qint32 addTeam(const QString& teamId, const QString& fullName, const Fields& fields = {});
    // A batter or pitcher row of the team, as a new player is written (white chart cells);
    // returns its playerID.
    qint32 addBatter(const QString& teamId, const QString& name, const Fields& fields = {});
    qint32 addPitcher(const QString& teamId, const QString& name, const Fields& fields = {});
    // A LahmanFielding line of a player for a team.
    void addFielding(const QString& lahmanId, const QString& teamId, const QString& position, int games, int stint = 1,
        int year = 1985);
    // A game of the regular season's schedule on a "mm/dd/yyyy" date, unplayed unless the fields
    // say otherwise; returns its GameID. A season without a Schedule table gets one with the fields
    // the game reads.
    qint32 addScheduledGame(const QString& date, qint32 visitorTeamIdx, qint32 homeTeamIdx, const Fields& fields = {});

    // Sets fields of rows: UPDATE table SET fields WHERE keyField = key.
    void update(const QString& table, const QString& keyField, const Value& key, const Fields& fields);

    // Fills TourneyTeams, TourneyBatters and TourneyPitchers from the given teams as the
    // tournament's set-up does (statistics at 0: set them afterwards with update()).
    void makeTournament(const QStringList& teamIds);

    // The season in tournament mode with a tournament of one game between two clubs, played.
    void makePlayedOneGameTournament(const QString& visitorId, const QString& homeId);

    // A full season for load tests: `teams` teams (codes T01, T02, ...) of batters and pitchers
    // with filled charts, positions, ratings and statistics, and real-life fielding lines.
    void fillSeason(int teams, int battersPerTeam, int pitchersPerTeam);

private:
    qint32 insert(const QString& table, const Fields& fields);

    Database& db_;
};
