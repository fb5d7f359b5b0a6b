// The pitching staff lists.
#include "charts/manager/PitchingStaff.h"

#include "charts/manager/ManagerWork.h"
#include "charts/manager/PitcherGrid.h"

#include <algorithm>
#include <span>

namespace {

constexpr size_t ListSlots = 5; // slots 1 to 5 of a list record hold its pitchers
constexpr int MostStarters = 5;
constexpr int MostClosers = 2;
constexpr int MostRelievers = 5;
// Below this many chosen, a candidate without value makes the grid re-order once.
constexpr int ReorderBelow = 4;
// A staff of this many pitchers keeps its first four starters out of the bullpen, else three.
constexpr int LargeStaff = 7;

bool isNamed(const QString& name, std::span<const QString> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One list being built: its record, the pitchers chosen so far and the one re-ordering allowed.
class StaffList {
public:
    StaffList(ManagerWork& work, QLatin1String type, int most, int firstOrderColumn)
        : work_(work)
        , grid_(work.grids.grdPitchers)
        , most_(most)
    {
        sortHighestFirst(grid_, firstOrderColumn);
        record_ = firstLineupOfType(work.team.TeamLineups, type);
        for (int row = 1; row < grid_.rows(); ++row)
            grid_.setText(row, pitchercol::Used, QString());
        if (!record_) {
            work.problems << QStringLiteral("%1: the team has no \"%2\" list.").arg(work.team.teamID, type);
            return;
        }
        for (size_t k = 0; k < ListSlots; ++k) {
            record_->playerID[k] = 0;
            record_->PlayerType[k] = QStringLiteral(" ");
            record_->SlotRole[k] = QStringLiteral(" ");
        }
    }

    bool exists() const { return record_ != nullptr; }
    bool full() const { return chosen_ >= most_; }
    int chosen() const { return chosen_; }
    bool reordered() const { return reordered_; }
    bool usage() const { return work_.options.GenBasedOnUsage; }
    int rows() const { return grid_.rows() - 1; }
    double value(int row) const { return cellNumber(grid_, row, pitchercol::First); }
    bool taken(int row) const { return grid_.text(row, pitchercol::Used) == QLatin1String("*"); }
    QString type(int row) const { return grid_.text(row, pitchercol::PitcherType); }
    QString name(int row) const { return grid_.text(row, pitchercol::Name); }

    // Lowest hits and walks first (a chart-mode fallback).
    void reorderByLowValue()
    {
        sortLowestFirst(grid_, pitchercol::Third);
        reordered_ = true;
    }
    // Column 3 compared as text, lowest first.
    void reorderByText()
    {
        grid_.sort(pitchercol::First, GridSort::StringAscending);
        reordered_ = true;
    }

    // Takes the pitcher of `row` into the next slot; returns his name.
    QString take(int row, const QString& role = QStringLiteral(" "))
    {
        const size_t slot = size_t(chosen_);
        record_->playerID[slot] = cellWhole(grid_, row, pitchercol::PlayerID);
        record_->PlayerType[slot] = QStringLiteral("P");
        record_->SlotRole[slot] = role;
        grid_.setText(row, pitchercol::Used, QStringLiteral("*"));
        ++chosen_;
        return name(row);
    }

private:
    ManagerWork& work_;
    GridModel& grid_;
    int most_;
    LineupRecord* record_ = nullptr;
    int chosen_ = 0;
    bool reordered_ = false;
};

// Scans the grid from the top, taking the candidates `isCandidate` admits until the list is
// full. A candidate without value (column 3 is 0) re-orders the grid by `reorder` and restarts
// the scan when `mayReorder` holds; each pitcher is taken with the role `roleOf` gives.
template <typename Candidate, typename MayReorder, typename Reorder, typename Role>
void scan(StaffList& list, std::span<QString> names, Candidate isCandidate, MayReorder mayReorder, Reorder reorder,
    Role roleOf)
{
    for (int row = 1; row <= list.rows() && !list.full(); ++row) {
        if (list.taken(row) || !isCandidate(row))
            continue;
        if (list.value(row) == 0 && mayReorder()) {
            reorder();
            row = 0; // the scan starts again from the top
            continue;
        }
        const int slot = list.chosen();
        names[size_t(slot)] = list.take(row, roleOf(row));
    }
}

} // namespace

void ChooseStarters(ManagerWork& work)
{
    auto& names = work.names.StarterNames;
    names.fill(QString());
    StaffList list(
        work, QLatin1String("S"), MostStarters, work.options.GenBasedOnUsage ? pitchercol::Second : pitchercol::First);
    if (!list.exists())
        return;
    scan(
        list, names, [&](int row) { return list.type(row) == QLatin1String("S"); },
        [&] { return !list.usage() && list.chosen() < ReorderBelow && !list.reordered(); },
        [&] { list.reorderByLowValue(); }, [](int) { return QStringLiteral(" "); });
}

void ChooseClosers(ManagerWork& work)
{
    auto& names = work.names.CloserNames;
    names.fill(QString());
    StaffList list(
        work, QLatin1String("C"), MostClosers, work.options.GenBasedOnUsage ? pitchercol::Third : pitchercol::First);
    if (!list.exists())
        return;
    // From actual usage the closers are the relievers who saved the most games, games breaking
    // ties: the relievers who merely pitched most often are as often set-up men.
    if (work.options.GenBasedOnUsage)
        sortHighestFirst(work.grids.grdPitchers, pitchercol::Fourth);
    const auto& starters = work.names.StarterNames;
    scan(
        list, names,
        [&](int row) { return list.type(row) == QLatin1String("R") && !isNamed(list.name(row), starters); },
        [&] { return !list.usage() && !list.reordered(); }, [&] { list.reorderByLowValue(); },
        [](int) { return QStringLiteral(" "); });
}

void ChooseRelievers(ManagerWork& work)
{
    auto& names = work.names.RelieverNames;
    names.fill(QString());
    StaffList list(
        work, QLatin1String("R"), MostRelievers, work.options.GenBasedOnUsage ? pitchercol::Third : pitchercol::First);
    if (!list.exists())
        return;
    const auto& starters = work.names.StarterNames;
    const auto& closers = work.names.CloserNames;
    const std::span<const QString> firstFour(starters.data(), 4);
    const std::span<const QString> firstThree(starters.data(), 3);

    // Relievers proper: "R" pitchers other than the first four starters and the closers.
    scan(
        list, names,
        [&](int row) {
            const QString name = list.name(row);
            return list.type(row) == QLatin1String("R") && !isNamed(name, firstFour) && !isNamed(name, closers);
        },
        [&] { return !list.usage() && list.chosen() < ReorderBelow && !list.reordered(); },
        [&] { list.reorderByLowValue(); }, [](int) { return QStringLiteral("R"); });

    // Stand-ins of any type, when too few relievers were found: first keeping the leading
    // starters out (four of a large staff), then, for fewer than two, only the first three.
    auto standIns = [&](std::span<const QString> keptOut) {
        scan(
            list, names,
            [&](int row) {
                const QString name = list.name(row);
                return !isNamed(name, names) && !isNamed(name, keptOut) && !isNamed(name, closers);
            },
            [&] { return list.chosen() < ReorderBelow && !list.reordered(); }, [&] { list.reorderByText(); },
            [&](int row) { return list.type(row); });
    };
    if (!list.full())
        standIns(work.team.TeamPitchers.size() >= size_t(LargeStaff) ? firstFour : firstThree);
    if (list.chosen() < 2)
        standIns(firstThree);
}
