// The head-to-head records of the regular season: matrices of one league against itself or
// against another, and the report of each team's line and its lines versus every opponent.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

// Rows and columns headed by team codes; a cell holds the row team's wins against the column
// team, none on the diagonal or for a pair without a head-to-head row.
struct TvTMatrix {
    QString title;
    QStringList rowIds;
    QStringList rowNames; // the row teams' full names
    QStringList columnIds;
    std::vector<std::vector<std::optional<int>>> cells; // [row][column]

    // The title as the exports head the matrix: up to its "(", keeping the blank before it.
    QString exportTitle() const;
};

// A team's line (name, code, its wins and losses) or a line versus one opponent ("      Versus",
// the opponent's code, the team's wins against it and the opponent's wins against the team).
struct TvTReportLine {
    QString name;
    QString id;
    std::optional<int> wins;
    std::optional<int> losses;
};

struct TvTOptions {
    // The league shown first: a position in the league list (the window's tab); 0 without tabs.
    int tabLeague = 0;
    bool leagueTabs = false;
    bool interLeague = false;
    // The report's one team (its code), or every team when empty.
    QString reportTeamId;
};

struct TvTModel {
    std::vector<TvTMatrix> matrices;
    std::vector<TvTReportLine> report;
};

// The matrices the window shows: the tab's league (or each of two leagues without tabs), then
// with `interLeague` two inter-league matrices; and the report. Always the regular season.
TvTModel buildTeamVsTeam(Database& db, const TvTOptions& options);
// Every league's matrix, then with `interLeague` every ordered pair of different leagues.
TvTModel buildAllTeamVsTeam(Database& db, bool interLeague);
