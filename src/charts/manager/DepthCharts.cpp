// The depth charts.
#include "charts/manager/DepthCharts.h"

#include "charts/manager/ManagerWork.h"

#include "data/roster/Lineups.h"

#include <QSet>

namespace {

namespace depthcol {
constexpr int PlayerID = 1;
constexpr int OnBase = 2; // on-base chance against left-handers
constexpr int Rating = 8; // Pos1Rating, or the games at the list's position
constexpr int Positions = 16; // Pos1 .. Pos8, or the list's position when he played it
constexpr int Starter = 48;
constexpr int Count = 48;
} // namespace depthcol

constexpr int ListLength = 5;
const char* const FieldingLists[] = {"C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
const QString PinchHitters = QStringLiteral("PH");
const QString DesignatedHitters = QStringLiteral("DH");

void clearList(LineupRecord& list)
{
    for (size_t k = 0; k < ListLength; ++k) {
        list.playerID[k] = 0;
        list.Position[k] = QStringLiteral("  ");
        list.PlayerType[k] = QStringLiteral(" ");
    }
}

class DepthChartBuilder {
public:
    explicit DepthChartBuilder(ManagerWork& work)
        : work_(work)
        , grid_(work.grids.grdBatters)
    {
        for (const auto& batter : work.team.TeamBatters)
            if (isEligible(batter.NoLongerWithTeam, batter.Inactive, work.options))
                batters_.push_back(&batter);
        resetGrid(grid_, int(batters_.size()), depthcol::Count);
    }

    int rows() const { return int(batters_.size()); }

    void writeRatings(const QSet<qint32>& starters = {})
    {
        for (int row = 1; row <= rows(); ++row) {
            const BatterRecord& b = *batters_[size_t(row - 1)];
            grid_.setText(row, depthcol::PlayerID, QString::number(b.playerID));
            grid_.setText(row, depthcol::OnBase,
                chanceText(
                    b.vsLSinglesChance + b.vsLDoublesChance + b.vsLTriplesChance + b.vsLHRChance + b.vsLBBorHBPChance));
            grid_.setText(row, depthcol::Rating, QString::number(b.PositionRating[0]));
            for (int k = 0; k < 8; ++k)
                grid_.setText(row, depthcol::Positions + k, b.Position[size_t(k)]);
            grid_.setText(row, depthcol::Starter, starters.contains(b.playerID) ? QStringLiteral("*") : QString());
        }
    }

    // Each batter's games at the position from his actual fielding (the later of two slots for
    // it counts); a batter who did not play it has neither games nor the position.
    void writeUsage(const QString& position)
    {
        for (int row = 1; row <= rows(); ++row) {
            const BatterRecord& b = *batters_[size_t(row - 1)];
            grid_.setText(row, depthcol::PlayerID, QString::number(b.playerID));
            QString games, played;
            if (const ActualStatsRecord* line = work_.actual.findBatting(b.LahmanPlayerID))
                for (size_t k = 0; k < line->POS.size(); ++k)
                    if (line->POS[k] == position) {
                        games = QString::number(line->POSG[k]);
                        played = position;
                    }
            grid_.setText(row, depthcol::Rating, games);
            grid_.setText(row, depthcol::Positions, played);
        }
    }

    // The batters, in grid order, who list the position, into the list's first five entries.
    void fillFieldingList(LineupRecord& list, const QString& position)
    {
        size_t slot = 0;
        for (int row = 1; row <= rows() && slot < ListLength; ++row) {
            for (int k = 0; k < 8; ++k)
                if (grid_.text(row, depthcol::Positions + k) == position) {
                    take(list, slot++, row);
                    break;
                }
        }
    }

    void fillPinchHitters(LineupRecord& list)
    {
        size_t slot = 0;
        for (int row = 1; row <= rows() && slot < ListLength; ++row)
            if (grid_.text(row, depthcol::Starter).isEmpty())
                take(list, slot++, row);
    }

    void fillDesignatedHitters(LineupRecord& list)
    {
        for (int row = 1; row <= rows() && row <= ListLength; ++row)
            take(list, size_t(row - 1), row);
    }

private:
    void take(LineupRecord& list, size_t slot, int row)
    {
        list.playerID[slot] = cellWhole(grid_, row, depthcol::PlayerID);
        list.PlayerType[slot] = QStringLiteral("B");
    }

    ManagerWork& work_;
    GridModel& grid_;
    std::vector<const BatterRecord*> batters_;
};

// The batters of the lineups against left- and right-handers before GenLineupNbr: slots 1 to 9
// with a designated hitter, 1 to 8 without.
QSet<qint32> startersOf(const ManagerWork& work)
{
    QSet<qint32> starters;
    const auto& lineups = work.team.TeamLineups;
    const size_t batting = work.options.GenDHLineups ? 9 : 8;
    for (int number : {work.options.GenLineupNbr - 1, work.options.GenLineupNbr}) {
        if (number < 1 || size_t(number) > lineups.size())
            continue;
        const LineupRecord& lineup = lineups[size_t(number - 1)];
        for (size_t k = 0; k < batting; ++k)
            if (lineup.playerID[k] != 0 && lineup.PlayerType[k] != QLatin1String("P"))
                starters.insert(lineup.playerID[k]);
    }
    return starters;
}

} // namespace

void BuildDepthCharts(ManagerWork& work)
{
    auto& lineups = work.team.TeamLineups;
    for (const char* depthType : DepthChartPositions) {
        if (LineupRecord* list = depthChartOf(lineups, fixedText(QString::fromLatin1(depthType), 2)))
            clearList(*list);
        else
            work.problems << QStringLiteral("%1: the team has no depth chart row for %2.")
                                 .arg(work.team.teamID, QLatin1String(depthType));
    }

    DepthChartBuilder builder(work);
    const bool usage = work.options.GenBasedOnUsage;
    if (!usage) {
        builder.writeRatings();
        sortHighestFirst(work.grids.grdBatters, depthcol::OnBase);
    }
    for (const char* name : FieldingLists) {
        const QString position = QString::fromLatin1(name);
        if (usage) {
            builder.writeUsage(position);
            sortHighestFirst(work.grids.grdBatters, depthcol::Rating);
        }
        if (LineupRecord* list = depthChartOf(lineups, position))
            builder.fillFieldingList(*list, position);
    }

    if (work.options.GenLineupNbr == 1)
        work.options.GenLineupNbr = 2;
    builder.writeRatings(startersOf(work));
    sortHighestFirst(work.grids.grdBatters, depthcol::OnBase);
    if (LineupRecord* list = depthChartOf(lineups, PinchHitters))
        builder.fillPinchHitters(*list);
    sortLowestFirst(work.grids.grdBatters, depthcol::Rating);
    if (LineupRecord* list = depthChartOf(lineups, DesignatedHitters))
        builder.fillDesignatedHitters(*list);
}
