// The standard batting lineups.
#include "charts/manager/StandardLineups.h"

#include "charts/manager/ManagerWork.h"
#include "charts/manager/Regulars.h"

#include "data/roster/Lineups.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

enum class Layout { Ratings, Usage };
enum class Hand { Left, Right };

// Batter grid columns; the position blocks hold eight columns each, position k at block + k.
namespace batcol {
constexpr int PlayerID = 1;
[[maybe_unused]] constexpr int RunRating = 2;
constexpr int RatingsPosRating = 16; // ratings layout: Pos1Rating ..; usage layout: actual games
constexpr int RatingsPosition = 24; // ratings layout: Pos1 ..; usage layout: actual positions
constexpr int UsagePosRating = 32; // usage layout: Pos1Rating ..
constexpr int UsagePosition = 40; // usage layout: Pos1 ..
constexpr int Used = 48;
constexpr int Count = 48;
} // namespace batcol

// Position grid columns: the sort key, the position, and in the usage layout the chart rating
// and chart position of the same index.
namespace poscol {
constexpr int Key = 1;
constexpr int Position = 2;
constexpr int ChartRating = 3;
constexpr int ChartPosition = 4;
constexpr int Count = 4;
} // namespace poscol

// Before each pick the grid is sorted, highest first, on the column of the statistic that
// belongs to the batting slot being filled; the order is filled 3, 4, 1, 2, 5, 6, 7, 8, 9.
struct Pick {
    int slot;
    int ratingsLeft, usageLeft, ratingsRight, usageRight;
};
constexpr Pick Picks[] = {
    {3, 3, 4, 8, 11}, // hit chance
    {4, 6, 7, 11, 14}, // home runs
    {1, 2, 2, 7, 9}, // running
    {2, 2, 2, 7, 9},
    {5, 4, 5, 9, 13}, // on base (against right-handers in the usage layout: extra bases)
    {6, 3, 5, 8, 13},
    {7, 3, 5, 8, 13},
    {8, 3, 5, 8, 13},
    {9, 3, 5, 8, 13},
};

int keyColumn(const Pick& pick, Hand hand, Layout layout)
{
    if (hand == Hand::Left)
        return layout == Layout::Ratings ? pick.ratingsLeft : pick.usageLeft;
    return layout == Layout::Ratings ? pick.ratingsRight : pick.usageRight;
}

struct LineupPosition {
    QString Name;
    bool Used = false;
};

std::vector<LineupPosition> lineupPositions(bool withDH)
{
    std::vector<LineupPosition> positions;
    for (const char* name : {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
        positions.push_back({QString::fromLatin1(name)});
    if (withDH)
        positions.push_back({QStringLiteral("DH")});
    return positions;
}

const QString DesignatedHitter = QStringLiteral("DH");

struct Chances {
    double hit, onBase, extraBase;
};

Chances leftChances(const BatterRecord& b)
{
    const double hit = b.vsLSinglesChance + b.vsLDoublesChance + b.vsLTriplesChance + b.vsLHRChance;
    return {hit, hit + b.vsLBBorHBPChance, b.vsLDoublesChance + b.vsLTriplesChance};
}

Chances rightChances(const BatterRecord& b)
{
    const double hit = b.vsRSinglesChance + b.vsRDoublesChance + b.vsRTriplesChance + b.vsRHRChance;
    return {hit, hit + b.vsRBBorHBPChance, b.vsRDoublesChance + b.vsRTriplesChance};
}

void writeRatingsRow(GridModel& grid, int row, const BatterRecord& b)
{
    const Chances left = leftChances(b), right = rightChances(b);
    const QString run = QString::number(b.runRating);
    const QString cells[] = {QString::number(b.playerID), run, chanceText(left.hit), chanceText(left.onBase),
        chanceText(left.extraBase), chanceText(b.vsLHRChance), run, chanceText(right.hit), chanceText(right.onBase),
        chanceText(right.extraBase), chanceText(b.vsRHRChance)};
    for (int col = 1; col <= 11; ++col)
        grid.setText(row, col, cells[col - 1]);
    for (int k = 0; k < 8; ++k) {
        grid.setText(row, batcol::RatingsPosRating + k, QString::number(b.PositionRating[size_t(k)]));
        grid.setText(row, batcol::RatingsPosition + k, b.Position[size_t(k)]);
    }
}

// The usage layout: actual plate appearances, home runs, positions and games, with the chart
// chances and positions beside them. A batter without an actual line has 0 and no positions.
void writeUsageRow(GridModel& grid, int row, const BatterRecord& b, const ActualStatsRecord* line)
{
    const Chances left = leftChances(b), right = rightChances(b);
    const QString run = QString::number(b.runRating);
    const QString leftPA = QString::number(line ? line->vsLeft.PA : 0);
    const QString rightPA = QString::number(line ? line->vsRight.PA : 0);
    const QString cells[] = {QString::number(b.playerID), run, leftPA, chanceText(left.hit), chanceText(left.onBase),
        chanceText(left.extraBase), QString::number(line ? line->vsLeft.HR : 0), leftPA, run, rightPA,
        chanceText(right.hit), chanceText(right.onBase), chanceText(right.extraBase),
        QString::number(line ? line->vsRight.HR : 0), rightPA};
    for (int col = 1; col <= 15; ++col)
        grid.setText(row, col, cells[col - 1]);
    for (int k = 0; k < 8; ++k) {
        grid.setText(row, batcol::RatingsPosRating + k, QString::number(line ? line->POSG[size_t(k)] : 0));
        grid.setText(row, batcol::RatingsPosition + k, line ? line->POS[size_t(k)] : QString());
        grid.setText(row, batcol::UsagePosRating + k, QString::number(b.PositionRating[size_t(k)]));
        grid.setText(row, batcol::UsagePosition + k, b.Position[size_t(k)]);
    }
}

class LineupBuilder {
public:
    LineupBuilder(ManagerWork& work, Layout layout)
        : work_(work)
        , grid_(work.grids.grdBatters)
        , layout_(layout)
    {
    }

    void fillGrid()
    {
        std::vector<const BatterRecord*> batters;
        for (const auto& batter : work_.team.TeamBatters)
            if (isEligible(batter.NoLongerWithTeam, batter.Inactive, work_.options))
                batters.push_back(&batter);
        rows_ = int(batters.size());
        resetGrid(grid_, rows_, batcol::Count);
        for (int row = 1; row <= rows_; ++row) {
            const BatterRecord& b = *batters[size_t(row - 1)];
            if (layout_ == Layout::Ratings) {
                writeRatingsRow(grid_, row, b);
            } else {
                const ActualStatsRecord* line = work_.actual.findBatting(b.LahmanPlayerID);
                writeUsageRow(grid_, row, b, line);
                if (line) {
                    lines_[b.playerID] = line;
                    startsKnown_ = startsKnown_ || line->Starts[0] + line->Starts[1] > 0;
                }
            }
        }
    }

    // Builds one lineup into `lineup`; returns the number of positions filled.
    int build(LineupRecord& lineup, Hand hand)
    {
        lineup_ = &lineup;
        hand_ = hand == Hand::Left ? 0 : 1;
        positions_ = lineupPositions(work_.options.GenDHLineups);
        picks_ = 0;
        dhPlayer_.reset();
        for (int row = 1; row <= rows_; ++row)
            grid_.setText(row, batcol::Used, QString());

        const int nbrPositions = int(positions_.size());
        unplacedRegulars_ = layout_ == Layout::Usage ? regularsAgainst(hand, nbrPositions) : std::map<qint32, int>{};
        while (picks_ < nbrPositions) {
            const Pick& pick = Picks[picks_];
            sortHighestFirst(grid_, keyColumn(pick, hand, layout_));
            const size_t slot = size_t(pick.slot - 1);
            const bool placed = (!unplacedRegulars_.empty() && placeBestCandidate(slot, OnlyRegulars))
                || placeBestCandidate(slot, AnyBatter);
            if (!placed && fillOpenPositions() == 0)
                break; // every eligible batter has a place
        }
        if (dhPlayer_ && !wasDesignatedHitter(dhPlayer_->playerId))
            improveDefence();
        return picks_;
    }

private:
    static constexpr bool OnlyRegulars = true;
    static constexpr bool AnyBatter = false;

    // In the usage layout the club's regulars against the hand are considered first: the slot
    // statistics of a batter with a few dozen plate appearances are mostly noise. Each regular
    // with what he played against the hand.
    std::map<qint32, int> regularsAgainst(Hand hand, int places) const
    {
        std::vector<PlateAppearances> batters;
        for (const auto& [playerId, line] : lines_)
            batters.push_back({playerId, playedAgainst(*line, hand)});
        std::map<qint32, int> regulars;
        for (qint32 playerId : regularBatters(batters, places))
            regulars[playerId] = playedAgainst(*lines_.at(playerId), hand);
        return regulars;
    }

    // What ranks a regular against the hand: the games he started against it when the season
    // knows the club's starts (a season built with a game log), else his plate appearances
    // against it.
    int playedAgainst(const ActualStatsRecord& line, Hand hand) const
    {
        if (startsKnown_)
            return line.Starts[hand == Hand::Left ? 0 : 1];
        return hand == Hand::Left ? line.vsLeft.PA : line.vsRight.PA;
    }

    // The games he played at his k-th position: started there against the hand being built when
    // the starts are known, else in the season.
    int playedAt(const ActualStatsRecord& line, size_t k) const
    {
        return startsKnown_ ? line.POSStarts[k][size_t(hand_)] : line.POSG[k];
    }

    bool wasDesignatedHitter(qint32 playerId) const
    {
        const auto line = lines_.find(playerId);
        if (line == lines_.end())
            return false;
        if (startsKnown_) {
            const int asDH = line->second->DHStarts[size_t(hand_)];
            return asDH > line->second->Starts[size_t(hand_)] - asDH;
        }
        return playedMostlyAsDesignatedHitter(*line->second);
    }

    // Whether another regular still without a place played `position` in more games than
    // `games`: a regular does not take another regular's position.
    bool heldByAnotherRegular(qint32 playerId, const QString& position, int games) const
    {
        for (const auto& [other, plateAppearances] : unplacedRegulars_) {
            if (other == playerId)
                continue;
            const ActualStatsRecord& line = *lines_.at(other);
            for (size_t k = 0; k < line.POS.size(); ++k)
                if (line.POS[k] == position && playedAt(line, k) > games)
                    return true;
        }
        return false;
    }

    // Whether the regular has an open position that no other regular holds.
    bool canField(qint32 playerId) const
    {
        const ActualStatsRecord& line = *lines_.at(playerId);
        for (size_t k = 0; k < line.POS.size(); ++k) {
            const bool open = std::any_of(positions_.begin(), positions_.end(),
                [&](const LineupPosition& p) { return !p.Used && p.Name == line.POS[k]; });
            if (open && !heldByAnotherRegular(playerId, line.POS[k], playedAt(line, k)))
                return true;
        }
        return false;
    }

    // Whether the regular belongs at designated hitter: he was one for the club, or no position
    // is left for him.
    bool needsDesignatedHittersPlace(qint32 playerId) const
    {
        return wasDesignatedHitter(playerId) || !canField(playerId);
    }

    // The designated hitter's place goes to the regular with the most plate appearances among
    // those without a place who belong there.
    bool designatedHitterClaimedByAnother(qint32 playerId) const
    {
        const auto candidate = unplacedRegulars_.find(playerId);
        for (const auto& [other, plateAppearances] : unplacedRegulars_) {
            if (other == playerId)
                continue;
            const bool outranks = candidate == unplacedRegulars_.end() || plateAppearances > candidate->second;
            if (outranks && needsDesignatedHittersPlace(other))
                return true;
        }
        return false;
    }

    // A regular who was his club's designated hitter keeps that place in a lineup that has one.
    bool placeRealDesignatedHitter(size_t slot, int row)
    {
        const qint32 playerId = cellWhole(grid_, row, batcol::PlayerID);
        LineupPosition* dh = openPosition(DesignatedHitter);
        if (!dh || !unplacedRegulars_.contains(playerId) || !wasDesignatedHitter(playerId)
            || designatedHitterClaimedByAnother(playerId))
            return false;
        place(slot, row, *dh, 0);
        dhPlayer_ = DesignatedHitterPick{playerId, slot};
        return true;
    }

    // The first unmarked batter in grid order (a regular, when `onlyRegulars`) who can take an
    // open position, or else the designated hitter's place, takes the slot.
    bool placeBestCandidate(size_t slot, bool onlyRegulars)
    {
        for (int row = 1; row <= rows_; ++row) {
            if (!grid_.text(row, batcol::Used).isEmpty())
                continue;
            const qint32 playerId = cellWhole(grid_, row, batcol::PlayerID);
            if (onlyRegulars && !unplacedRegulars_.contains(playerId))
                continue;
            if (placeRealDesignatedHitter(slot, row))
                return true;
            fillPositionGrid(row);
            const GridModel& positions = work_.grids.grdPositions;
            const int ratingCol = layout_ == Layout::Ratings ? poscol::Key : poscol::ChartRating;
            for (int k = 1; k < positions.rows(); ++k) {
                const QString position = positions.text(k, poscol::Position);
                if (onlyRegulars && heldByAnotherRegular(playerId, position, cellWhole(positions, k, poscol::Key)))
                    continue;
                if (LineupPosition* open = openPosition(position)) {
                    place(slot, row, *open, qint16(cellWhole(positions, k, ratingCol)));
                    return true;
                }
            }
            if (work_.options.GenDHLineups && !designatedHitterClaimedByAnother(playerId)) {
                LineupPosition* dh = openPosition(DesignatedHitter);
                if (dh) {
                    place(slot, row, *dh, 0);
                    dhPlayer_ = DesignatedHitterPick{playerId, slot};
                    return true;
                }
            }
        }
        return false;
    }

    // The positions of the batter in `row`, best first: rows 1..P, P being the number of
    // positions held (8 when none is).
    void fillPositionGrid(int row)
    {
        int held = 0;
        for (int k = 0; k < 8; ++k)
            if (!grid_.text(row, batcol::RatingsPosition + k).isEmpty())
                ++held;
        const int count = held == 0 ? 8 : held;
        GridModel& positions = work_.grids.grdPositions;
        resetGrid(positions, count, poscol::Count);
        const auto line = lines_.find(cellWhole(grid_, row, batcol::PlayerID));
        for (int k = 0; k < count; ++k) {
            if (layout_ == Layout::Usage && startsKnown_ && line != lines_.end())
                positions.setText(k + 1, poscol::Key, QString::number(playedAt(*line->second, size_t(k))));
            else
                positions.setText(k + 1, poscol::Key, grid_.text(row, batcol::RatingsPosRating + k));
            positions.setText(k + 1, poscol::Position, grid_.text(row, batcol::RatingsPosition + k));
            if (layout_ == Layout::Usage) {
                positions.setText(k + 1, poscol::ChartRating, grid_.text(row, batcol::UsagePosRating + k));
                positions.setText(k + 1, poscol::ChartPosition, grid_.text(row, batcol::UsagePosition + k));
            }
        }
        sortHighestFirst(positions, poscol::Key);
    }

    LineupPosition* openPosition(const QString& name)
    {
        for (auto& position : positions_)
            if (!position.Used && position.Name == name)
                return &position;
        return nullptr;
    }

    void place(size_t slot, int row, LineupPosition& position, qint16 rating)
    {
        lineup_->Position[slot] = position.Name;
        lineup_->SlotRating[slot] = rating;
        lineup_->playerID[slot] = cellWhole(grid_, row, batcol::PlayerID);
        lineup_->PlayerType[slot] = QStringLiteral("B");
        grid_.setText(row, batcol::Used, QStringLiteral("*"));
        unplacedRegulars_.erase(lineup_->playerID[slot]);
        position.Used = true;
        ++picks_;
    }

    // When no candidate fits an open position, the open positions go, in list order, to the
    // first unmarked batters, in the batting slots not yet filled. Returns how many were placed.
    int fillOpenPositions()
    {
        int placed = 0;
        for (auto& position : positions_) {
            if (position.Used)
                continue;
            int row = 1;
            while (row <= rows_ && !grid_.text(row, batcol::Used).isEmpty())
                ++row;
            if (row > rows_)
                break;
            place(size_t(Picks[picks_].slot - 1), row, position, 0);
            ++placed;
        }
        return placed;
    }

    // A designated hitter who fields better than the starter at his best position (of his
    // first six) takes the field, and that starter becomes the designated hitter.
    void improveDefence()
    {
        int dhRow = 1;
        while (dhRow <= rows_ && cellWhole(grid_, dhRow, batcol::PlayerID) != dhPlayer_->playerId)
            ++dhRow;
        if (dhRow > rows_)
            return;
        const int positionBlock = layout_ == Layout::Ratings ? batcol::RatingsPosition : batcol::UsagePosition;
        const int ratingBlock = layout_ == Layout::Ratings ? batcol::RatingsPosRating : batcol::UsagePosRating;
        QString best = grid_.text(dhRow, positionBlock);
        qint32 bestRating = cellWhole(grid_, dhRow, ratingBlock);
        for (int k = 0; k < 6; ++k) {
            const QString position = grid_.text(dhRow, positionBlock + k);
            if (position.trimmed().isEmpty())
                break;
            const qint32 rating = cellWhole(grid_, dhRow, ratingBlock + k);
            if (rating >= bestRating) {
                best = position;
                bestRating = rating;
            }
        }
        if (best.trimmed().isEmpty())
            return; // he lists no position: there is nothing to swap
        const size_t nbrPositions = positions_.size();
        for (size_t j = 0; j < nbrPositions; ++j) {
            if (lineup_->Position[j] != best || bestRating <= lineup_->SlotRating[j])
                continue;
            lineup_->Position[j] = DesignatedHitter;
            lineup_->SlotRating[j] = 0;
            lineup_->Position[dhPlayer_->slot] = best;
            lineup_->SlotRating[dhPlayer_->slot] = qint16(bestRating);
        }
    }

    struct DesignatedHitterPick {
        qint32 playerId;
        size_t slot;
    };

    ManagerWork& work_;
    GridModel& grid_;
    Layout layout_;
    int rows_ = 0;
    LineupRecord* lineup_ = nullptr;
    std::vector<LineupPosition> positions_;
    int picks_ = 0;
    std::optional<DesignatedHitterPick> dhPlayer_;
    std::map<qint32, const ActualStatsRecord*> lines_; // usage layout: each batter's actual line
    // Usage layout: the club's lines hold the games started against each hand (a game log's).
    bool startsKnown_ = false;
    int hand_ = 0; // the hand being built: 0 left, 1 right
    // Usage layout: the regulars against the hand being built who have no place yet, with their
    // plate appearances against it.
    std::map<qint32, int> unplacedRegulars_;
};

void clearLineup(LineupRecord& lineup)
{
    lineup.LineupName.clear();
    lineup.DH = false;
    lineup.BattingvsL = 0;
    lineup.BattingvsR = 0;
    lineup.playerID.fill(0);
    lineup.Position = blankTexts<9>(2);
    lineup.PlayerType = blankTexts<9>(1);
    lineup.playerIDP = 0;
}

QString lineupName(Hand hand, bool withDH)
{
    return QStringLiteral("#1 vs %1 %2")
        .arg(hand == Hand::Left ? QLatin1String("Left") : QLatin1String("Right"),
            withDH ? QLatin1String("DH") : QLatin1String("No DH"));
}

bool isBattingLineup(const std::vector<LineupRecord>& lineups, size_t index)
{
    return index < lineups.size() && lineups[index].LineupType == QLatin1String("L");
}

} // namespace

void ChooseStandardLineups(ManagerWork& work)
{
    auto& lineups = work.team.TeamLineups;
    lineups = readTeamLineups(work.season, work.team.teamID);
    ManagerOptions& options = work.options;
    const size_t first = size_t(options.GenLineupNbr - 1);
    if (options.GenLineupNbr < 1 || !isBattingLineup(lineups, first) || !isBattingLineup(lineups, first + 1)) {
        work.problems << QStringLiteral("%1: the team has no batting lineups %2 and %3 to generate.")
                             .arg(work.team.teamID, QString::number(options.GenLineupNbr),
                                 QString::number(options.GenLineupNbr + 1));
        return;
    }
    if (options.GenLineupNbr == 1)
        for (size_t i = 0; i < 4; ++i)
            if (isBattingLineup(lineups, i))
                clearLineup(lineups[i]);

    LineupBuilder builder(work, options.GenBasedOnUsage ? Layout::Usage : Layout::Ratings);
    builder.fillGrid();
    const bool withDH = options.GenDHLineups;
    const int nbrPositions = withDH ? 9 : 8;
    for (Hand hand : {Hand::Left, Hand::Right}) {
        if (hand == Hand::Right)
            ++options.GenLineupNbr;
        LineupRecord& lineup = lineups[size_t(options.GenLineupNbr - 1)];
        const int filled = builder.build(lineup, hand);
        lineup.LineupName = lineupName(hand, withDH);
        lineup.BattingvsL = hand == Hand::Left ? -1 : 0;
        lineup.BattingvsR = hand == Hand::Right ? -1 : 0;
        lineup.DH = withDH;
        if (filled < nbrPositions)
            work.problems << QStringLiteral("%1: lineup \"%2\" has only %3 of its %4 positions filled; the team has "
                                            "too few eligible batters.")
                                 .arg(work.team.teamID, lineup.LineupName, QString::number(filled),
                                     QString::number(nbrPositions));
    }
}
