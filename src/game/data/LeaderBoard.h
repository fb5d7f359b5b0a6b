// The computer manager's leader lists over a run of games: the few batter figures the lists are
// ordered by, held in the order the season stores its rows with each figure's order of them, and
// read again only for the clubs a posting wrote, whose rows alone then move in the orders, so that
// a game's lists come without reading or sorting the whole season.
#pragma once

#include "platform/db/Value.h"
#include "state/gamedata/LeagueLeadersData.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class Database;

class LeaderBoard {
public:
    // Reads the season's batters and teams (the tournament's with tourneyTables). Raises DbError.
    LeaderBoard(Database& season, bool tourneyTables);

    // Reads again the batter rows of these clubs, the rows of these players (a traded player's
    // combined row, which may stand with another club) and every club's wins and losses, after a
    // posting wrote them; the whole board when the season's batter rows are no longer the ones held.
    void refresh(
        Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs = {});

    // A batter row as a posting wrote it: its club, its player and the figures the lists read.
    struct WrittenRow {
        QString teamID;
        std::int32_t playerID = 0;
        double Avg = 0, SLG = 0;
        std::int16_t AB = 0, BB = 0, HBP = 0, HR = 0;
    };
    // A club's wins and losses as a posting wrote them into its team row.
    struct WrittenTeam {
        std::int32_t teamIdx = 0;
        std::int16_t W = 0, L = 0;
    };
    // Takes the batter rows a posting wrote as it wrote them (rows it may not have written to the
    // season yet) and reads again the rows of these players (a traded player's combined row).
    // Takes the clubs' wins and losses from `teams`, the only team rows posted since the board
    // last read them, or without them reads every club's again.
    // False when a written row or team is not one of those held, or the season's batter rows are no
    // longer the ones held: the board must then be read whole (reload), once the rows are in the
    // season.
    bool takeWritten(Database& season, const std::vector<WrittenRow>& written,
        const std::vector<std::int32_t>& playerIDs = {}, const std::vector<WrittenTeam>* teams = nullptr);
    void reload(Database& season);

    // Whether leaders() reads the season's batter rows: a figure is not a number.
    bool readsSeason() const;

    // What LoadLeagueLeaders answers for the season as it now stands: the same lists in the same
    // order, ties in the order the rows are stored. The season is read only for figures that are
    // not numbers.
    std::optional<LeagueLeadersData> leaders(Database& season) const;

private:
    struct Row {
        qint64 rowId = 0;
        std::int32_t playerID = 0;
        Value Avg, SLG, AB, BB, HBP, NoLongerWithTeam, HR;
        bool inHRList = false; // HR > 0 and NoLongerWithTeam = 0, as the season's query asks
        bool withTeam = false; // NoLongerWithTeam = 0
        QString teamID;
        // Each figure as it orders the rows, a Null lowest; whether all three are a number or Null.
        double keys[3] = {};
        // The keys the orders place the row by: its keys until it is read or written again.
        double orderedKeys[3] = {};
        bool sortable = true;
        // The figures the lists test, made once from the row's values: its plate appearances (a
        // Null count: none), whether its average and slugging are numbers other than 0, and
        // whether it is with its team.
        std::optional<std::int16_t> plateAppearances;
        bool plateAppearancesKnown = false; // false: a count that is no whole number, tested as read
        bool averageListed = false;
        bool sluggingListed = false;
        bool stillWithTeam = false;
    };
    // The row's keys, from its figures.
    static void setKeys(Row& row);
    // Puts `row` at `index`, keeping the count of rows that cannot be ordered and noting it as
    // moved in the orders.
    void replaceRow(size_t index, Row row);
    // The place of a club's row of a player as the board was read, the first when there are two.
    std::optional<size_t> placeOf(const QString& teamID, std::int32_t playerID) const;

    // The three figures the lists are ordered by, each with the rows' order by it.
    enum Figure { AvgOrder, SlgOrder, HROrder, FigureCount };
    static constexpr const Value Row::*Figures[FigureCount] = {&Row::Avg, &Row::SLG, &Row::HR};

    void readAll(Database& season);
    // Whether the season holds as many batter rows as the board.
    bool sameRows(Database& season) const;
    // Reads again the rows of these clubs and players; false when one is not held.
    bool reread(Database& season, const std::vector<QString>& teamIDs, const std::vector<std::int32_t>& playerIDs);
    void readTeams(Database& season);
    // Takes the clubs' wins and losses as written; false when one is not held once.
    bool takeTeams(const std::vector<WrittenTeam>& teams);
    static Row readRow(const class Recordset& rs);
    // Brings the orders up to date after rows were read or written again: each moved row shifted
    // to its new place in each order, or every row sorted when the orders are not kept yet; no
    // orders are kept while a figure is not a number or Null.
    void reorder();
    // Moves the rows in each order; false when a row is not where its keys placed it.
    bool moveInOrders(const std::vector<size_t>& moved);
    bool before(Figure figure, size_t a, size_t b) const;

    // The statements' text, built once for the tables of the mode.
    struct Sql {
        QString allRows, clubRows, playerRows, teams, rowCount;
    };
    static Sql sqlFor(bool tourneyTables);

    Sql sql_;
    bool tourney_ = false;
    std::vector<Row> rows_; // in rowid order
    // Each figure's order of rows_, best first, ties in stored order; kept while `ordered_`.
    std::vector<size_t> orders_[FigureCount];
    bool ordered_ = false;
    // The rows replaced since the orders were brought up to date.
    std::vector<size_t> moved_;
    int unsortableRows_ = 0;
    QHash<qint64, size_t> byRowId_;
    // By playerID: the player's rows in stored order, each with its club as read.
    std::unordered_map<std::int32_t, std::vector<std::pair<QString, size_t>>> byPlayer_;
    std::int16_t gamesPlayed_ = 0;
    int teamCount_ = 0;
    // Each club's wins plus losses by TeamIdx; empty when a TeamIdx is not held once.
    std::map<std::int32_t, int> teamGames_;
};
