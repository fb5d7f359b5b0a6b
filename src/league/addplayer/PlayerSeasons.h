// A real player's season lines as the add/import window lists them, and the fielding lines the
// import sums: filled from a Lahman database (LahmanPlayerSeasons) or from the season's Baseball
// Reference tables.
#pragma once

#include <QString>

#include <vector>

struct BattingSeasonLine {
    QString teamID;
    qint32 yearID = 0;
    qint16 stint = 1;
    QString lgID;
    QString POS; // the most-played position that year and stint; "NA" without fielding
    qint32 G = 0, AB = 0, R = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0, BB = 0, IBB = 0,
           SO = 0, HBP = 0, SH = 0, SF = 0, GIDP = 0;
    double Avg = 0;
    double OBP = 0;
};

struct PitchingSeasonLine {
    QString teamID;
    qint32 yearID = 0;
    qint16 stint = 1;
    QString lgID;
    qint32 W = 0, L = 0, Games = 0, GS = 0, CG = 0, SHO = 0, SV = 0, IPOuts = 0, OppHits = 0, ER = 0, OppHR = 0,
           OppBB = 0, OppSO = 0, OppRuns = 0, WP = 0, OppHBP = 0, OppAB = 0, BF = 0;
    double ERA = 0;
};

// One position of one year and stint.
struct FieldingEntry {
    qint32 yearID = 0;
    qint16 stint = 1;
    QString POS;
    qint32 G = 0, PO = 0, A = 0, DP = 0, E = 0, PB = 0;
};

enum class ImportKind { Batter, Pitcher };

struct PlayerSeasons {
    ImportKind kind = ImportKind::Batter; // CurrentPlayerType "B" or "P"
    std::vector<BattingSeasonLine> batting;
    std::vector<PitchingSeasonLine> pitching; // a pitcher's only
    // Kept with year and stint: a season line sums only the entries of its own year and stint.
    std::vector<FieldingEntry> fielding;
    // yearID and stint of a statistics row the import adds: the year of the last listed line,
    // the stint of the last batting line with fielding rows.
    qint32 ImportSeasonYear = 0;
    qint16 ImportSeasonStint = 1;

    // The lines the season list shows, one item each: pitching lines for a pitcher.
    int listedCount() const { return int(kind == ImportKind::Pitcher ? pitching.size() : batting.size()); }
    qint32 listedYear(int item) const;
    QString listedLeague(int item) const;
};

inline qint32 PlayerSeasons::listedYear(int item) const
{
    return kind == ImportKind::Pitcher ? pitching.at(size_t(item)).yearID : batting.at(size_t(item)).yearID;
}

inline QString PlayerSeasons::listedLeague(int item) const
{
    return kind == ImportKind::Pitcher ? pitching.at(size_t(item)).lgID : batting.at(size_t(item)).lgID;
}

// "#.000": three decimals, no digit before the point below 1 (.312, 1.000).
QString seasonAverageText(double value);
// The item text of a listed line: year, team name and the labelled figures.
QString battingLineText(const BattingSeasonLine& line, const QString& teamName);
QString pitchingLineText(const PitchingSeasonLine& line, const QString& teamName);
// Outs as innings: 601 gives "200.1", 600 "200", 0 or less "0".
QString seasonInningsText(qint32 outs);
