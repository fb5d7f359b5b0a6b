// The players of a team as the season's Baseball Reference tables hold them, and one player's
// seasons with that team: his batting lines, his fielding split into position lines and, for a
// pitcher, his pitching lines, each season shown as one line of text.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class Database;

// One row of the team's batting table, as the player list shows it.
struct BBRefListedPlayer {
    QString PlayerID; // the file's rank, as text
    QString bats; // "L" (name ends in "*"), "B" ("#") or "R"
    QString name; // PlayerName without trailing blanks, its mark kept
    QString POS; // empty when the field is Null
};

// Every BaseballReferenceBatting row of the team in PlayerID order; a player with rows of two
// years is listed twice.
std::vector<BBRefListedPlayer> bbRefPlayerList(Database& db, const QString& teamID);

// The colour number of a bats letter: 255 "L", 65535 "B", 65280 otherwise.
qint32 bbRefBatsColor(const QString& bats);

struct BBRefBattingSeason {
    QString teamID;
    qint32 yearID = 0;
    QString lgID;
    QString POS; // the listed position, the same on every line
    qint16 G = 0, AB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0, BB = 0, IBB = 0,
           SO = 0, HBP = 0, SH = 0, SF = 0, GIDP = 0;
    double Avg = 0;
    double OBP = 0;
};

// A share of one fielding row's counts credited to one of its positions.
struct BBRefPositionLine {
    qint32 yearID = 0;
    QString POS;
    qint16 G = 0, PO = 0, A = 0, DP = 0, E = 0, PB = 0;
};

struct BBRefPitchingSeason {
    QString teamID;
    qint32 yearID = 0;
    QString lgID;
    qint16 W = 0, L = 0, Games = 0, GS = 0, CG = 0, SHO = 0, SV = 0, IPOuts = 0, OppHits = 0, ER = 0, OppHR = 0,
           OppBB = 0, OppSO = 0, BF = 0, OppRuns = 0, WP = 0, OppHBP = 0;
    double ERA = 0;
};

// One line of the seasons list; `index` is the line's season in `batting` (a batter) or
// `pitching` (a pitcher), counted from 0.
struct BBRefSeasonLine {
    QString text;
    int index = 0;
};

struct BBRefPlayerSeasons {
    QString CurrentPlayerType; // "P" when the listed position is "P", else "B"
    std::vector<BBRefBattingSeason> batting;
    std::vector<BBRefPositionLine> fielding; // every fielding row of his years with the team
    std::vector<BBRefPitchingSeason> pitching; // a pitcher's only
    // The name the player is imported under: without the batting mark once batting rows are
    // found, and then the pitching row's name without its "*" for a pitcher.
    QString ImportPlayerName;
    std::optional<qint32> ImportThrowsColor; // a pitcher with pitching rows: 255 left, 65280 right
    std::optional<qint32> ImportSeasonYear; // the year of the last line
    std::vector<BBRefSeasonLine> lines;
};

// The seasons of the player listed under `listedName` (with its mark) and `listedPos` with the
// team, read from the three tables (a table the season lacks holds no lines).
BBRefPlayerSeasons loadBBRefPlayerSeasons(
    Database& db, const QString& teamID, const QString& listedName, const QString& listedPos);

// Outs of innings written the baseball way: 123.1 is 123 innings and one out (370 outs). A
// fraction that is not .0, .1 or .2 is taken as a plain number of innings (three outs each).
qint16 bbRefInningsOuts(double innings);

// The position lines of one fielding row for a player listed at `listedPos`.
std::vector<BBRefPositionLine> bbRefPositionLines(const QString& posSummary, const QString& listedPos, qint32 yearID,
    double G, double PO, double A, double E, double DP, double PB);
