// A side's team row during the posting: read once, the game counted into it, written once; and
// the head-to-head win of the game's winner.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct PostingContext;

// The row's totals as the posting counts them. The rates are not read: they are recomputed from the
// totals, except FieldingPct, which stays as stored while the team has no chances.
struct TeamSeasonRow {
    QString teamID;
    std::uint8_t divIdx = 0;
    std::int64_t RF = 0, RA = 0, H = 0, oppH = 0, AB = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, CS = 0,
                 BB = 0, SO = 0, HBP = 0, SH = 0, SF = 0, GIDP = 0;
    std::int64_t IPOuts = 0, OppBB = 0, OppSO = 0, ER = 0, OppHR = 0, OppHBP = 0, GS = 0, Games = 0, CG = 0, SV = 0,
                 SHO = 0, PitcherAutoOuts = 0;
    std::int64_t W = 0, L = 0, DivWins = 0, DivLosses = 0, HomeWins = 0, HomeLosses = 0;
    // Tournament rows: Round1W, Round1L ... Round4L, then LRound1W ... LRound4L.
    std::array<std::int64_t, 16> Rounds{};
    std::int64_t PutOuts = 0, Assists = 0, Errors = 0, DoublePlays = 0, OpponentSB = 0, OpponentCS = 0, PassBalls = 0,
                 GreatDefensivePlays = 0;
    double Pct = 0, ERA = 0, WHIP = 0, Avg = 0, OBP = 0, SLG = 0, OPS = 0, RC = 0, FieldingPct = 0;
};

// The team row of TeamIdx `teamIdx` in the mode's team table; nothing unless there is exactly
// one. A Null total reads 0. Raises DbError.
std::optional<TeamSeasonRow> readTeamRow(const PostingContext& ctx, std::int32_t teamIdx);

enum class GameResult { Won, Lost, Tied };

// Counts the line score and the result into the row: runs and hits both ways, W or L, the home
// record for the home side, the division record outside tournament mode (teams of one
// division), the round's record in tournament mode, and Pct. Returns the result.
GameResult countGameResult(const PostingContext& ctx, TeamSeasonRow& row, bool homeSide, bool sameDivision, int runs,
    int hits, int opponentRuns, int opponentHits);

// Batting rates from the totals; then, after the fielding, FieldingPct, ERA and WHIP.
void computeTeamBattingRates(TeamSeasonRow& row);
void computeTeamPitchingAndFieldingRates(TeamSeasonRow& row);

// Raises DbError(Overflow) for a total beyond its field, as writing the row would.
void checkTeamRowFits(const PostingContext& ctx, const TeamSeasonRow& row);
// Writes the row's totals and rates (the round fields in tournament mode, the division record
// outside it). Raises DbError, DbError(Overflow) for a total beyond its field.
void writeTeamRow(const PostingContext& ctx, std::int32_t teamIdx, const TeamSeasonRow& row);

// One more win of `winnerIdx` over `loserIdx` in TeamVsTeam (the first row of the pair, or a new
// one when the pair has none).
void creditHeadToHeadWin(const PostingContext& ctx, std::int32_t winnerIdx, std::int32_t loserIdx);
