// Editing a player's two charts by dropping palette codes on their cells, with a one-step undo.
// For a batter the first chart is the one against left-handed pitching and the second against
// right-handed; for a pitcher the first is his pitching chart and the second his batting chart.
#pragma once

#include "charts/editor/ChartRow.h"
#include "league/seasons/PlayerRef.h"

#include <optional>

struct ChartCodeDrag {
    QString code;
    qint32 colour = 0;
};

enum class EditedChart { First, Second };

// The palette's 27 cells for the kind of player: column 0 and, for a batter, columns 22 to 26
// are empty and carry nothing.
std::array<ChartCell, 27> resultsPalette(PlayerKind kind);
// What a press on palette column `column` picks up; nothing for an empty cell or no column.
std::optional<ChartCodeDrag> paletteDrag(PlayerKind kind, int column);

class ChartEditSession {
public:
    ChartEditSession(PlayerKind kind, const ChartRow& first, const ChartRow& second);

    PlayerKind kind() const { return kind_; }
    const ChartRow& chart(EditedChart which) const;

    // Drops the code on column 0..29 of a chart; false when the pitcher's rules refuse it or the
    // column is outside the chart, in which case nothing changes but the undo memory as the
    // rules say: any drop on the first chart forgets the last drop; a drop on the second chart
    // forgets it once its code is accepted.
    bool drop(EditedChart which, int column, const ChartCodeDrag& drag);
    // A drop on the player list lands on the second chart, under that chart's rules.
    bool dropOnPlayerList(int column, const ChartCodeDrag& drag) { return drop(EditedChart::Second, column, drag); }

    bool canUndo() const { return undoEnabled_; }
    // Puts back the cell the last accepted drop replaced and returns its chart; nothing when
    // there is nothing to undo. Only the last drop can be undone.
    std::optional<EditedChart> undo();

    // An edit of the player not saved yet: set by drops and the panel's edits.
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }
    void markSaved();

private:
    struct Remembered {
        EditedChart chart;
        int column;
        ChartCell cell;
    };

    bool refused(EditedChart which, int column, const ChartCodeDrag& drag) const;

    PlayerKind kind_;
    ChartRow first_;
    ChartRow second_;
    std::optional<Remembered> undo_;
    bool undoEnabled_ = false;
    bool changed_ = false;
};
