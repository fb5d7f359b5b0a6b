// Whether the computer managers follow the clubs' real-life usage in this game: the league's
// "Computer Mgr Factors Actual Usage" rule is on and the game's real-life totals are there.
#pragma once

#include <QString>

struct ActualBattingUsage;
struct ActualPitchingUsage;
struct BatterRecord;
struct GameSide;
struct GameState;
struct PitcherRecord;
struct LeagueRules;

bool ActualUsageInForce(const GameState& game, const LeagueRules& rules);

// Whether `used` has reached the pace of `real` in the club's `clubReal` real games, `clubPlayed`
// of them played before this game: used / (clubPlayed + 1) >= real / clubReal. False without real
// games to pace by.
bool AtPace(int used, int real, int clubPlayed, int clubReal);

// A player of two clubs (his real-life line with this club has OtherClub set) has had his real
// games with the club as a share of its real games: his `used` games (or starts) with the club so
// far against `real` of them in its real `ActualTeamGames`, over the club's `SeasonGamesPlayed`
// and this game. False without that share (no such line, no real games of the club).
bool PastClubShare(const GameSide& side, int used, int real);

// The real-life line of the batter or pitcher `lahmanPlayerID` with the side when he has one with
// another club too; null otherwise.
const ActualBattingUsage* TwoClubBattingLine(const GameSide& side, const QString& lahmanPlayerID);
const ActualPitchingUsage* TwoClubPitchingLine(const GameSide& side, const QString& lahmanPlayerID);

// Whether two records' Lahman IDs are one player's. Called for every record of a side at every
// pace check: most are not, and their lengths or first letters say so without a full compare.
inline bool SameLahmanPlayer(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.isEmpty() || a.front() == b.front()) && a == b;
}

// The pitcher's games and starts with the side over all his records (one who started and relieved
// has a record for each).
struct PitcherGames {
    int games = 0;
    int starts = 0;
};
PitcherGames PitcherGamesOf(const GameSide& side, const PitcherRecord& pitcher);
// His real-life line with the side (the first); null without one.
const ActualPitchingUsage* RealPitchingLine(const GameSide& side, const PitcherRecord& pitcher);
const ActualBattingUsage* RealBattingLine(const GameSide& side, const BatterRecord& batter);

// Whether the pitcher is a reliever whom actual usage lets start: he has real starts with the side
// and no starter's record of the same man on it. The computer's choice of starter and the lineup
// check both ask this.
bool ReliefStarterByRealStarts(const GameSide& side, const PitcherRecord& pitcher);

// Whether the batter (his games), or the pitcher (his games, or as the game's starter his starts,
// over all his records with the side), has had his share of the side's games as a player of two
// clubs.
bool BatterPastClubShare(const GameSide& side, const BatterRecord& batter);
// Whether the batter is a player of two clubs who has not had his share of the side's games yet.
bool BatterBelowClubShare(const GameSide& side, const BatterRecord& batter);
bool PitcherPastClubShare(const GameSide& side, const PitcherRecord& pitcher, bool asStarter);

// The side's ActualStealAttempts and ActualTimesOnFirst from its real-life lines and its roster:
// each line of a batter on the roster counts by his run rating (above 5 as 5); 0 without lines.
void CountStealUsage(GameSide& side);
