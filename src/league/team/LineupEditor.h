// The team screen's editor of a team's saved lineups, depth charts and pitcher lists: the
// records in memory, the one shown in the lineup grid, and the edits the grid and its controls
// make. Nothing is written to the season until the records are saved.
#pragma once

#include "state/roster/BatterRecord.h"
#include "state/roster/LineupRecord.h"
#include "state/roster/PitcherRecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One row of the lineup grid: rows 1 to 9 are the slots, row 10 a batting lineup's pitcher.
struct LineupGridRow {
    qint32 playerID = 0;
    QString name;
    QString position; // as shown: "C", "CF", "P", or a stored two-character text
};

// A player being dropped: from a roster view (sourceRow 0) or dragged by its number from a row of
// the shown batting lineup (sourceRow 1 to 9).
struct LineupDrop {
    qint32 playerID = 0;
    QString name;
    int sourceRow = 0;
    bool fromBatterView = true; // a roster drop's slot type follows the view shown, not the player
};

// An entry of the lineup list: "12) vs Left" and the lineup's LineupID.
struct LineupChoice {
    QString text;
    qint32 lineupID = 0;
};

enum class LineupEditOutcome {
    Done,
    Ignored,
    ChooseLineupFirst, // a drop while no record is shown
    ChooseVersusFirst, // naming a lineup without "vs Left" or "vs Right"
    NoLineupToCopy,
    NoNamedLineupToCopy,
};

class LineupEditor {
public:
    static constexpr int PitcherRow = 10;
    static constexpr std::size_t BattingLineupCount = 50;
    static constexpr int MaxNameLength = 50;

    LineupEditor(std::vector<LineupRecord>& lineups, const std::vector<BatterRecord>& batters,
        const std::vector<PitcherRecord>& pitchers);

    void setUseDH(bool useDH) { useDH_ = useDH; }

    // Switches to a kind ("L", "D", "S", "R", "C"). "L" shows no lineup until one is chosen, "D"
    // shows the catchers' depth chart, the pitcher lists show their record.
    void showKind(const QString& kind);
    void chooseLineup(qint32 lineupID);
    void showDepthChart(const QString& position);
    // No kind and no record shown, as when the team's records are read again; the chosen lineup
    // is kept.
    void reset();

    const QString& kind() const { return kind_; }
    std::optional<std::size_t> shownRecord() const { return shown_; }
    qint32 chosenLineupID() const { return chosenLineupID_; }
    const QString& depthPosition() const { return depthPosition_; }
    int rowCount() const { return kind_ == QLatin1String("L") ? 10 : 5; }
    const LineupGridRow& row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }
    bool versusLeft() const { return versusLeft_; }
    bool versusRight() const { return versusRight_; }
    void setVersus(bool left) { versusLeft_ = left, versusRight_ = !left; }
    bool changed() const { return changed_; }
    void clearChanged() { changed_ = false; }

    // The choices of the position list for the kind shown.
    QStringList positionChoices() const;
    // Every batting lineup, numbered by its place among the team's records.
    std::vector<LineupChoice> lineupChoices() const;

    LineupEditOutcome drop(int targetRow, const LineupDrop& player);
    LineupEditOutcome removePlayer(int row);
    // The position list's choice for a row of a batting lineup.
    LineupEditOutcome choosePosition(int row, const QString& position);
    LineupEditOutcome nameLineup(const QString& name);
    // The checks before the copy is confirmed, then the copy of the chosen lineup into the first
    // unnamed one (or a new record), with its name followed by " (copy)".
    LineupEditOutcome checkCopy(const QString& nameBox) const;
    LineupEditOutcome copyLineup();

    QString playerName(qint32 playerID, const QString& playerType) const;

private:
    LineupRecord& shown() { return lineups_[*shown_]; }
    void clearRows();
    void showRecord(std::optional<std::size_t> record);
    std::optional<std::size_t> findFrom(std::size_t first, const QString& kind, const QString& depth = {}) const;
    QString primaryPosition(qint32 playerID) const;
    void makePitcher(int row);
    void clearSlot(std::size_t slot);

    std::vector<LineupRecord>& lineups_;
    const std::vector<BatterRecord>& batters_;
    const std::vector<PitcherRecord>& pitchers_;
    std::array<LineupGridRow, 10> rows_{};
    QString kind_;
    QString depthPosition_ = QStringLiteral("C ");
    std::optional<std::size_t> shown_;
    qint32 chosenLineupID_ = 0;
    bool versusLeft_ = false;
    bool versusRight_ = false;
    bool useDH_ = false;
    bool changed_ = false;
};

// A position as a Lineups row stores it: two characters, blank-padded.
QString storedPosition(const QString& position);
