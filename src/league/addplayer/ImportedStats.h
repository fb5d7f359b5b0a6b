// An imported player's actual statistics for his new team: the selected season lines summed into
// one LahmanBatting row (split against left- and right-handed pitching), for a pitcher also one
// LahmanPitching row and his pitcher type, and one LahmanFielding row per position.
#pragma once

#include "league/addplayer/PlayerSeasons.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class Database;
class Dice;

// Who the rows are for: the outside ID, the team, and the year and stint of an added row.
struct ImportedStatsTarget {
    QString ImportPlayerID;
    QString teamID; // CurrentTeamID: teamID and ZOLTTeamID of the rows
    qint32 yearID = 0;
    qint16 stint = 1;
};

// Slot 1 is the catcher ("C", "C ") for a batter and the pitcher ("P", "P ") for a pitcher, then
// 1B, 2B, 3B, SS, LF, CF, RF and DH. A slot's POS is the text last added to it.
using PositionTotals = std::array<FieldingEntry, 9>;

// The fielding of the selected items (indexes of the season list), each summing the entries of its
// own year and stint in order; an entry whose position has no slot ends that item's scan.
PositionTotals sumPositionTotals(const PlayerSeasons& seasons, const std::vector<int>& selected);

// One count against left- and against right-handed pitching.
struct SplitPair {
    qint32 left = 0;
    qint32 right = 0;
};

struct BattingSplits {
    SplitPair AB, SH, SF, H, Doubles, Triples, HR, RBI, BB, HBP, SO;
};

enum class SplitAdjustment { None, Lower, Raise };

// The adjustment for the batter's hand and the exception roll (0 when exceptions are off): a
// left-handed batter is lowered against left-handers, a right-handed one raised, unless the roll
// is 40 to 50 (the other way) or 150 to 170 (none); a switch hitter is never adjusted.
SplitAdjustment splitAdjustmentFor(qint32 batsColour, int roll);

// 30 per cent against left-handers, then the adjustment of the hits, extra-base hits, runs batted
// in, walks and hit-by-pitches, and on a second roll of 85 or less the strikeouts. Draws the
// exception roll only when `randomExceptions`, and the second roll only when adjusting.
BattingSplits splitBatting(const BattingSeasonLine& totals, qint32 batsColour, bool randomExceptions, Dice& dice);

// "S" when GS >= 0.67 G, "B" when GS > 0.25 G, else "R".
QChar pitcherTypeOf(qint32 games, qint32 gamesStarted);

// The selected batting lines summed (G to GIDP).
BattingSeasonLine sumBattingLines(const PlayerSeasons& seasons, const std::vector<int>& selected);

struct [[nodiscard]] PitcherStatsResult {
    QChar ImportPitcherType = u'S';
    qint32 SecondPitcherID = 0; // the reliever row added for type "B"; 0 when none
};

// Writes the batter's LahmanBatting row: the first row of the player and team is updated (its key
// fields kept), or a row added. Returns the position totals. Raises DbError.
PositionTotals ImportBatterStats(Database& season, const ImportedStatsTarget& target, const PlayerSeasons& seasons,
    const std::vector<int>& selected, qint32 batsColour, bool randomExceptions, Dice& dice);

// The second pitcher row's heading, for type "B".
struct SecondPitcherRow {
    qint32 firstPlayerID = 0; // the row AddNewPlayerRows added, which takes the pitcher type
    QString playerName;
    qint16 lgIdx = 1;
    std::optional<qint32> bats;
    std::optional<qint32> throws;
};

// Writes the pitcher's LahmanPitching and LahmanBatting rows (the batting lines paired with the
// selected pitching lines by year and stint), his type on his new row and, for "B", a reliever
// row. Raises DbError.
PitcherStatsResult ImportPitcherStats(Database& season, const ImportedStatsTarget& target, const PlayerSeasons& seasons,
    const std::vector<int>& selected, const SecondPitcherRow& row, PositionTotals& totals);

// Replaces every LahmanFielding row of the player and team with one row per slot that has games,
// "DH" left out. Raises DbError.
void ImportFieldingStats(Database& season, const ImportedStatsTarget& target, const PositionTotals& totals);
