// What the six roster views share: the grid's start, cell writing, which players are listed,
// the marks of the batter views, the injured caption, striping and the window's column sizes.
#pragma once

#include "data/InjuryCountdown.h"

#include "game/rostergrids/RosterProfile.h"
#include "game/rostergrids/RosterViewInput.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Palette.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace roster {

inline constexpr std::uint32_t White = Palette::White;
inline constexpr std::uint32_t Silver = Palette::Silver;
inline constexpr std::uint32_t Yellow = Palette::Yellow;
inline constexpr std::uint32_t Blue = Palette::Blue;
inline constexpr std::uint32_t Black = Palette::Black;
inline constexpr int DataRowHeight = 285;
inline constexpr int SpacerRowHeight = 45;
inline constexpr int KeyColWidth = 1;
inline constexpr int NameColWidth = 1875;

// A grid of `cols` columns and room for `rows` rows, on white: the header row fixed, the
// profile's key columns marked.
std::unique_ptr<GridModel> startGrid(int cols, int rows, const RosterProfile& profile);

// Writes a cell; an alignment or colours only where given.
void put(GridModel& grid, int row, int col, const QString& text, std::optional<GridAlign> align = std::nullopt);
void putColored(GridModel& grid, int row, int col, const QString& text, GridAlign align, std::uint32_t back,
    std::optional<std::uint32_t> fore = std::nullopt);

// Whole numbers as plain digits, and the three masks of the views.
inline QString number(int value)
{
    return QString::number(value);
}
QString rate(double value); // "#.000": .250, 1.000
QString twoDecimals(double value); // "#0.00": 0.00, 3.50
QString oneDecimal(double value); // "##0.0": 0.0

// Row 0: the key columns empty, then each text from column `from` on, with its alignment.
struct Header {
    QString text;
    GridAlign align = GridAlign::CenterCenter;
};
void writeHeader(GridModel& grid, int from, std::initializer_list<Header> headers);

// A player no longer with the team is never listed; an inactive one only where the profile lists
// inactive players and the window does not hide them.
bool listed(
    std::int16_t Inactive, std::int16_t NoLongerWithTeam, const RosterViewInput& input, const RosterProfile& profile);
// The name as the views show it: an inactive player's with " *I*" after it.
QString shownName(const QString& playerName, std::int16_t Inactive);

// The count of active players listed, for the profiles that name it.
class ActiveCount {
public:
    void add() { ++count_; }
    // "Active Batters: 12" (or "Active Pitchers: "); nothing where the profile has no count.
    std::optional<QString> caption(bool batters, const RosterProfile& profile) const;

private:
    int count_ = 0;
};
// Whether the listed pitcher at `index` counts as active: he is active and no earlier record of
// his (OnePitcher) is still with the team (the two rows of one pitcher count once).
bool countsAsActivePitcher(std::span<const PitcherRecord> pitchers, size_t index, RecordsTold told);
// Whether the batter counts as active: he is active and no earlier active record of his
// (OnePlayer) is still with the team, as a trade to a club that held a record of his leaves two.
bool countsAsActiveBatter(std::span<const BatterRecord> batters, const BatterRecord& batter, RecordsTold told);
// A batter passes the position filter when it is empty or one of his positions is exactly it.
bool passesPositionFilter(const BatterRecord& batter, const QString& ShowByPosition);

// The injured players of one build and the caption they give.
class InjuredList {
public:
    void add(const QString& playerName, int days);
    // "Injured Players: " and the entries; nothing when there is none (the label is hidden).
    std::optional<QString> caption() const;

private:
    QString entries_;
};

// The first row of a player's block: the number and the kind code in the key columns.
void putKeys(GridModel& grid, int row, const RosterColumns& at, std::int32_t playerID, const QString& kind);
// The same in a batter view, where a pitcher (kind "P") has keys only if the profile gives them.
void putBatterViewKeys(
    GridModel& grid, int row, const RosterProfile& profile, std::int32_t playerID, const QString& kind);
// The marks of the batter views, for batters and pitchers alike: during a change in a game a
// player who holds a batting line of this game (told from a namesake by `lahmanID`, as the game
// tells men apart), and outside an exhibition an injured player (who joins the injured list with
// `daysShown`), lose their number.
void markBatterViewRow(GridModel& grid, int row, const QString& playerName, const QString& lahmanID, int injuredDays,
    int daysShown, const RosterViewInput& input, const RosterProfile& profile, InjuredList& injured);

// The days an injured player is listed with: those the season's tables hold, and the injury
// report shows. A player hurt in the game in progress holds the days of his injury with the
// game's own day among them until the game is posted; he is listed as posting will count him.
template <class Record> int injuryDaysShown(const Record& player, const RosterViewInput& input)
{
    if (!input.InGameLineupChange || !input.gameDate.isValid() || scheduleDate(player.InjuryDate) != input.gameDate)
        return player.InjuredDaysRemaining;
    Record posted = player;
    countDownInjury(posted, input.gameDate);
    return std::max<int>(0, posted.InjuredDaysRemaining);
}

// A thin black line between two players, over columns 1 to lastCol.
void paintSpacer(GridModel& grid, int row, int lastCol);
// White on odd rows, silver on even rows, from firstCol to lastCol of every row below the header.
void stripe(GridModel& grid, int firstCol, int lastCol);

// The window's sizes of each grid; each returns the grid's width in twips.
int sizePlayersGrid(GridModel& grid, const RosterProfile& profile);
int sizeProbGrid(GridModel& grid, const RosterProfile& profile, const RosterViewInput& input);
int sizeResultsGrid(GridModel& grid, const RosterProfile& profile);

// A player's first real-life line, matched exactly by his LahmanPlayerID.
const ActualBattingUsage* findActualBatting(const RosterViewInput& input, const QString& LahmanPlayerID);
const ActualPitchingUsage* findActualPitching(const RosterViewInput& input, const QString& LahmanPlayerID);

} // namespace roster
