// The real-life batting, fielding and pitching lines of a team's players (or of every team), as
// the computer manager generation, the game lineups and the team screens read them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Database;

// A line against one hand of pitcher. Counts are per season; PA, the rates and the on-base and
// slugging figures are of the stored line, never divided.
struct ActualSplitLine {
    qint16 AB = 0;
    qint16 PA = 0;
    double OBP = 0;
    double SLG = 0;
    double AVG = 0;
    double HRRate = 0;
    qint16 HR = 0;
    double OPS = 0;
    double RunsCreated = 0; // SLG x OBP x AB, with AB per season
    qint16 H = 0;
    qint16 Doubles = 0; // the stored vsLeft2B / vsRight2B
    qint16 Triples = 0;
    qint16 RBI = 0;
    qint16 BB = 0;
    qint16 SO = 0;
    qint16 HBP = 0;
    qint16 SH = 0;
    qint16 SF = 0;
    qint16 GIDP = 0;
};

// One LahmanBatting row with the positions of its LahmanFielding rows. A row without plate
// appearances holds only its identity, SB and SH.
struct ActualStatsRecord {
    QString playerID; // compared with a player's LahmanPlayerID
    QString teamID; // the real-life team
    qint16 G = 0;
    qint16 AB = 0;
    qint16 PA = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RunsCreated = 0;
    double AVG = 0;
    qint16 HR = 0;
    ActualSplitLine vsLeft;
    ActualSplitLine vsRight;
    qint16 R = 0;
    qint16 H = 0;
    qint16 Doubles = 0;
    qint16 Triples = 0;
    qint16 RBI = 0;
    qint16 SB = 0;
    qint16 CS = 0;
    qint16 BB = 0;
    qint16 SO = 0;
    qint16 HBP = 0;
    qint16 SH = 0;
    qint16 SF = 0;
    qint16 GIDP = 0;
    // Up to eight fielding lines of the same year and stint in stored order: the position as two
    // characters ("C "), empty where there is none, and the games played there.
    std::array<QString, 8> POS;
    std::array<qint16, 8> POSG{};
    // For a season built with a game log: the games started against left- and right-handed
    // starters (index 0 and 1), those as the designated hitter, and those at each position of POS.
    std::array<qint16, 2> Starts{};
    std::array<qint16, 2> DHStarts{};
    std::array<std::array<qint16, 2>, 8> POSStarts{};
    bool OtherClub = false; // the season holds a line of his year with another club
};

// One LahmanPitching row; counts per season except SV, OppAvg from the stored line.
struct ActualPitchingRecord {
    QString playerID;
    QString teamID;
    qint16 G = 0;
    qint16 GS = 0;
    qint16 SV = 0;
    qint16 W = 0;
    qint16 L = 0;
    double ERA = 0;
    qint16 IPOuts = 0;
    qint16 BFP = 0;
    double OppAvg = 0; // H / OppAB, 0.999 when either is missing or 0
    double Pct = 0;
    qint16 CG = 0;
    qint16 SHO = 0;
    qint16 H = 0;
    qint16 HR = 0;
    qint16 ER = 0;
    qint16 BB = 0;
    qint16 SO = 0;
    qint16 WP = 0;
    qint16 HBP = 0;
    qint16 R = 0;
    double WHIP = 0;
    bool OtherClub = false; // the season holds a line of his year with another club
};

// What one load found. The team sums are of the stored lines, before any division by seasons;
// a caller takes ActualTeamAB or ActualTeamIPOuts below 1 to mean "no actual statistics".
struct ActualStatsSet {
    std::vector<ActualStatsRecord> ActualStats; // in stored order; a player may have several
    std::vector<ActualPitchingRecord> ActualPitchingStats;
    qint32 ActualTeamAB = 0; // vsLeftAB + vsRightAB of the lines with plate appearances
    qint32 ActualTeamSB = 0;
    qint32 ActualTeamSH = 0;
    qint32 ActualTeamIPOuts = 0;
    // The club's real games (ActualWins + ActualLosses of its team row); 0 when every team is read.
    qint32 ActualTeamGames = 0;

    // The first line of the player, or null.
    const ActualStatsRecord* findBatting(const QString& lahmanPlayerId) const;
    const ActualPitchingRecord* findPitching(const QString& lahmanPlayerId) const;
};

// The free-agent pool's team code: a load for it reads every team's lines.
inline constexpr char FreeAgentTeamID[] = "999";

// Reads the LahmanBatting, LahmanFielding and LahmanPitching lines of the season team
// `currentTeamId`, or of every team when it is "999" or `allTeams` is set. Positions are always
// those of `currentTeamId`'s fielding lines. A line covering several seasons (HitRunRating or
// EPC above 0) has its counts divided by that number, half to even. Raises DbError for a
// missing table or a count beyond 16 bits.
ActualStatsSet LoadActualStats(Database& season, const QString& currentTeamId, bool allTeams = false);

struct ActualStatsTables;
struct FieldingRows;

// LoadActualStats for one club after another of a season whose real-life lines do not change
// meanwhile: each real-life table is read whole once, on the first load that needs it, and each
// club takes its lines from there, as do the clubs' LahmanFielding rows (fieldingRows).
class ActualStatsReader {
public:
    ActualStatsReader();
    ~ActualStatsReader();
    ActualStatsReader(ActualStatsReader&&) noexcept;
    ActualStatsReader& operator=(ActualStatsReader&&) noexcept;

    // `fieldingRows`, when given, are currentTeamId's LahmanFielding rows read already.
    ActualStatsSet load(Database& season, const QString& currentTeamId, bool allTeams = false,
        const FieldingRows* fieldingRows = nullptr);
    // readFieldingRows(season, teamId) from the kept table. Raises DbError.
    FieldingRows fieldingRows(Database& season, const QString& teamId);

private:
    friend ActualStatsSet LoadActualStats(Database&, const QString&, bool);
    // Without keepsRows each load asks the tables for its club's lines.
    explicit ActualStatsReader(bool keepsRows);

    std::unique_ptr<ActualStatsTables> tables_;
};
