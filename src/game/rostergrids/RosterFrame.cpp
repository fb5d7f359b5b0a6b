// The roster views' shared frame.
#include "game/rostergrids/RosterFrame.h"

#include "platform/sys/NumberFormat.h"
#include "state/game/OneMansLine.h"
#include "state/roster/OnePlayer.h"

namespace roster {

// Supplies the steps a roster view is built from: starting a grid, writing cells and headings,
// deciding who is listed and counted, marking rows, painting and sizing. A build starts its grid
// here, fills rows through put and putColored, and finishes with one of the size functions, which
// sets the column count again and returns the total width. Nothing is kept between builds: the
// grid, the active count and the injured list belong to the caller. The real-life lookups return
// pointers into the input's lists, so those must outlive the result.
std::unique_ptr<GridModel> startGrid(int cols, int rows, const RosterProfile& profile)
{
    auto grid = std::make_unique<GridModel>();
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(1);
    grid->setBackColor(White);
    for (int col = 0; col < profile.keyColumns; ++col)
        grid->setKeyCol(col);
    return grid;
}

void put(GridModel& grid, int row, int col, const QString& text, std::optional<GridAlign> align)
{
    if (align)
        grid.setCellAlignment(row, col, *align);
    grid.setText(row, col, text);
}

void putColored(GridModel& grid, int row, int col, const QString& text, GridAlign align, std::uint32_t back,
    std::optional<std::uint32_t> fore)
{
    grid.setCellAlignment(row, col, align);
    grid.setCellBackColor(row, col, back);
    if (fore)
        grid.setCellForeColor(row, col, *fore);
    grid.setText(row, col, text);
}

QString rate(double value)
{
    return formatNumber(value, u"#.000");
}

QString twoDecimals(double value)
{
    return formatNumber(value, u"#0.00");
}

QString oneDecimal(double value)
{
    return formatNumber(value, u"##0.0");
}

void writeHeader(GridModel& grid, int from, std::initializer_list<Header> headers)
{
    // Headings fill neighbouring columns without gaps; to skip a column the list needs an entry
    // with empty text.
    int col = from;
    for (const Header& header : headers)
        put(grid, 0, col++, header.text, header.align);
}

bool listed(
    std::int16_t Inactive, std::int16_t NoLongerWithTeam, const RosterViewInput& input, const RosterProfile& profile)
{
    // Comes first, so neither the profile nor the window's options can bring such a player back.
    if (NoLongerWithTeam != 0)
        return false;
    return Inactive == 0 || (profile.listsInactive && !input.options.HideInactive);
}

QString shownName(const QString& playerName, std::int16_t Inactive)
{
    return Inactive != 0 ? playerName + QStringLiteral(" *I*") : playerName;
}

std::optional<QString> ActiveCount::caption(bool batters, const RosterProfile& profile) const
{
    if (!profile.countsActive)
        return std::nullopt;
    return (batters ? QStringLiteral("Active Batters: ") : QStringLiteral("Active Pitchers: "))
        + QString::number(count_);
}

bool countsAsActivePitcher(std::span<const PitcherRecord> pitchers, size_t index, RecordsTold told)
{
    // index must be below the size of the span; it is not checked here.
    const PitcherRecord& pitcher = pitchers[index];
    if (pitcher.Inactive != 0)
        return false;
    // An earlier record still with the team blocks the count even when it is inactive, which
    // differs from the batters' rule below. If his first record is inactive and his second active,
    // he is not counted at all.
    for (size_t earlier = 0; earlier < index; ++earlier)
        if (pitchers[earlier].NoLongerWithTeam == 0 && OnePitcher(pitchers[earlier], pitcher, told))
            return false;
    return true;
}

bool countsAsActiveBatter(std::span<const BatterRecord> batters, const BatterRecord& batter, RecordsTold told)
{
    if (batter.Inactive != 0)
        return false;
    for (const BatterRecord& earlier : batters) {
        // Compares addresses, so batter must be an element of this very span. A copy would never
        // be recognised, and the loop would run on into his own record and the later ones.
        if (&earlier == &batter)
            return true;
        // Of two active records of one man the first counts and the second does not.
        if (earlier.Inactive == 0 && earlier.NoLongerWithTeam == 0 && OneBatter(earlier, batter, told))
            return false;
    }
    return true;
}

bool passesPositionFilter(const BatterRecord& batter, const QString& ShowByPosition)
{
    if (ShowByPosition.isEmpty())
        return true;
    for (const QString& position : batter.Position)
        if (position == ShowByPosition)
            return true;
    return false;
}

void InjuredList::add(const QString& playerName, int days)
{
    entries_ += playerName + u'(' + QString::number(days) + QStringLiteral("), ");
}

std::optional<QString> InjuredList::caption() const
{
    if (entries_.isEmpty())
        return std::nullopt;
    // add leaves ", " after each entry, so cutting two characters removes just the last separator:
    // "Smith(3), Jones(5), " becomes "Smith(3), Jones(5)".
    return QStringLiteral("Injured Players: ") + entries_.chopped(2);
}

void putKeys(GridModel& grid, int row, const RosterColumns& at, std::int32_t playerID, const QString& kind)
{
    put(grid, row, at.id, number(playerID));
    // The kind column is optional, so it is tested before it is used.
    if (at.kind)
        put(grid, row, *at.kind, kind);
}

void putBatterViewKeys(
    GridModel& grid, int row, const RosterProfile& profile, std::int32_t playerID, const QString& kind)
{
    if (kind == QLatin1String("P") && !profile.pitcherKeysInBatterViews)
        return;
    putKeys(grid, row, profile.columns(), playerID, kind);
}

void markBatterViewRow(GridModel& grid, int row, const QString& playerName, const QString& lahmanID, int injuredDays,
    int daysShown, const RosterViewInput& input, const RosterProfile& profile, InjuredList& injured)
{
    if (!profile.marksUnavailable)
        return;
    // A man who has batted may not come back; his namesake, another man, may come in.
    if (input.InGameLineupChange) {
        // Any batting line of his is enough here, whether Active or not; pitcherTakenOut is
        // narrower. The number is emptied by one match, so the search stops there.
        for (const GameBatterEntry& line : input.battingLines) {
            if (LineIsPlayers(line, input.batters, input.pitchers, lahmanID, playerName, input.pitchersTold)) {
                grid.setText(row, 0, QString());
                break;
            }
        }
    }
    // Tested apart from the batting lines, so a man who has batted and is hurt still joins the
    // injured list. injuredDays decides and daysShown is only printed; as injuryDaysShown can come
    // down to 0, an entry may read "(0)".
    if (!input.ExhibitionGame && injuredDays > 0) {
        grid.setText(row, 0, QString());
        injured.add(playerName, daysShown);
    }
}

void paintSpacer(GridModel& grid, int row, int lastCol)
{
    // Starts at 1, leaving column 0, where the marks empty a player's number, untouched.
    for (int col = 1; col <= lastCol; ++col) {
        grid.setText(row, col, QStringLiteral(" "));
        grid.setCellBackColor(row, col, Black);
        grid.setCellForeColor(row, col, Black);
    }
}

void stripe(GridModel& grid, int firstCol, int lastCol)
{
    // Replaces any back colour already in these columns, so cells there that need a colour of
    // their own must be painted afterwards. Row 1 is white, row 2 silver.
    for (int row = 1; row < grid.rows(); ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            grid.setCellBackColor(row, col, row % 2 == 1 ? White : Silver);
}

namespace {

int widthOf(const GridModel& grid)
{
    // Adds up every column, the key columns at their width of 1 included.
    int width = 0;
    for (int col = 0; col < grid.cols(); ++col)
        width += grid.colWidth(col);
    return width;
}

void sizeSharedColumns(GridModel& grid, const RosterColumns& at, int ratingWidth)
{
    grid.setColWidth(at.id, KeyColWidth);
    if (at.kind)
        grid.setColWidth(*at.kind, KeyColWidth);
    grid.setColWidth(at.rating, ratingWidth);
    grid.setColWidth(at.name, NameColWidth);
}

} // namespace

// 30 chart columns, the label and the walk and strikeout ratings (or the stamina pair).
int sizePlayersGrid(GridModel& grid, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    // The count is set here whatever the build used, so a chart without stamina gains a column
    // beyond its spacers.
    grid.setCols(at.data(32));
    sizeSharedColumns(grid, at, 375);
    for (int col = at.first; col < grid.cols(); ++col)
        grid.setColWidth(col, 375);
    return widthOf(grid) + profile.playersGridMargin;
}

// Seven chances, the real-life block when there are real-life totals, then two narrow columns.
int sizeProbGrid(GridModel& grid, const RosterProfile& profile, const RosterViewInput& input)
{
    const RosterColumns at = profile.columns();
    const bool totals = input.hasActualTotals();
    const bool noTotals = input.ActualTeamAB <= 0 && input.ActualTeamIPOuts <= 0;
    grid.setCols(at.data(totals ? 12 : 9));
    sizeSharedColumns(grid, at, 390);
    for (int col = at.first; col < grid.cols(); ++col) {
        // With totals, data(10) and data(11) are narrow; with no team totals, data(7) and data(8)
        // are. If hasActualTotals() is false but one team total is above zero, neither test holds
        // and all the figures stay at 1110.
        const bool narrow = (totals && col > at.data(9)) || (noTotals && col > at.data(6));
        grid.setColWidth(col, narrow ? 390 : 1110);
    }
    return widthOf(grid) + 300;
}

// 22 figures of 500 (21 on the team screen) and narrow columns after them.
int sizeResultsGrid(GridModel& grid, const RosterProfile& profile)
{
    const RosterColumns at = profile.columns();
    grid.setCols(at.data(24));
    sizeSharedColumns(grid, at, 375);
    // data(21) is where the profiles differ: 375 on compact columns, 500 otherwise. From data(22)
    // on both use 375.
    for (int col = at.first; col < grid.cols(); ++col)
        grid.setColWidth(col, col < at.data(profile.compactColumns ? 21 : 22) ? 500 : 375);
    return widthOf(grid) + profile.resultsGridMargin;
}

const ActualBattingUsage* findActualBatting(const RosterViewInput& input, const QString& LahmanPlayerID)
{
    // The line's playerID is compared with the LahmanPlayerID text, not with the number putKeys
    // writes. No match gives null, which callers must test for.
    for (const ActualBattingUsage& line : input.actualBatting)
        if (line.playerID == LahmanPlayerID)
            return &line;
    return nullptr;
}

const ActualPitchingUsage* findActualPitching(const RosterViewInput& input, const QString& LahmanPlayerID)
{
    for (const ActualPitchingUsage& line : input.actualPitching)
        if (line.playerID == LahmanPlayerID)
            return &line;
    return nullptr;
}

} // namespace roster
