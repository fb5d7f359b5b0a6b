// Editing a player's two charts by dropping palette codes on their cells.
#include "charts/editor/ChartEditSession.h"

#include "vocabulary/ChartColours.h"

namespace {

// Keeps working copies of a player's two charts and changes them one cell at a time. A press on
// the palette becomes a ChartCodeDrag through paletteDrag; drop then refuses it by the rules of
// the target chart or writes it into the cell and remembers the old content. Undo rests on two
// members, the remembered cell and undoEnabled_, which change at different moments. The session
// stores nothing itself: chart gives out the edited rows and markSaved ends the unsaved state.
constexpr qint32 Green = qint32(ChartColour::Green);
constexpr qint32 Red = qint32(ChartColour::Red);
constexpr qint32 Blue = qint32(ChartColour::Blue);
constexpr qint32 Yellow = qint32(ChartColour::Yellow);
constexpr qint32 White = qint32(ChartColour::White);
constexpr int FirstPitcherOnlyColumn = 22;

// Codes a pitcher's own pitching chart does not take: the batter's hits and outs of the kind
// the batter's chart decides.
bool pitchingChartRefuses(const QString& code)
{
    static const QStringList refused{QStringLiteral("E"), QStringLiteral("(SF)"), QStringLiteral("SF"),
        QStringLiteral("(F)"), QStringLiteral("DP"), QStringLiteral("G*"), QStringLiteral("3"), QStringLiteral("2*"),
        QStringLiteral("(2)"), QStringLiteral("1*"), QStringLiteral("(1+)"), QStringLiteral("(1)"),
        QStringLiteral("1")};
    // Whole codes are compared exactly, so "1" is refused while "1+" is taken.
    return refused.contains(code);
}

// The fixed cells of a pitching chart: chart numbers 10 to 15 and 38.
bool fixedPitchingColumn(int column)
{
    // Chart number is column plus 10: column 5 is number 15 and column 28 is number 38.
    return column <= 5 || column == 28;
}

// The pitcher-only palette cells, which no batting chart takes.
bool battingChartRefuses(const ChartCodeDrag& drag)
{
    // A blank is judged by its colour as well: the green one is refused here, the blue and yellow
    // ones pass.
    return drag.code == u"(HR)" || drag.code == u"PB" || drag.code == u"K" || drag.code == u"WP"
        || (drag.code == u" " && drag.colour == Green);
}

} // namespace

std::array<ChartCell, 27> resultsPalette(PlayerKind kind)
{
    // A space, not an empty string, because paletteDrag takes an empty code to mean that there is
    // nothing to pick up.
    const QString blank = QStringLiteral(" ");
    std::array<ChartCell, 27> palette{{{QString(), Green}, {"1+", Green}, {"1*", Green}, {"1", Green}, {"(1)", Green},
        {"(1+)", Green}, {"2*", Green}, {"2", Green}, {"(2)", Green}, {"3", Green}, {"HR", Green}, {"E", White},
        {"(SF)", Red}, {"SF", Red}, {"(F)", Red}, {"F", Red}, {"G*", Red}, {"G", Red}, {"DP", Red}, {blank, Blue},
        {blank, Yellow}, {"H", Yellow}, {blank, Green}, {"K", Green}, {"(HR)", Green}, {"WP", Yellow}, {"PB", Yellow}}};
    if (kind == PlayerKind::Batter)
        for (size_t at = FirstPitcherOnlyColumn; at < palette.size(); ++at)
            palette[at] = {};
    return palette;
}

std::optional<ChartCodeDrag> paletteDrag(PlayerKind kind, int column)
{
    const auto palette = resultsPalette(kind);
    if (column < 0 || column >= int(palette.size()) || palette[size_t(column)].code.isEmpty())
        return std::nullopt;
    return ChartCodeDrag{palette[size_t(column)].code, palette[size_t(column)].colour};
}

ChartEditSession::ChartEditSession(PlayerKind kind, const ChartRow& first, const ChartRow& second)
    : kind_(kind)
    , first_(first)
    , second_(second)
{
}

const ChartRow& ChartEditSession::chart(EditedChart which) const
{
    return which == EditedChart::First ? first_ : second_;
}

bool ChartEditSession::refused(EditedChart which, int column, const ChartCodeDrag& drag) const
{
    // Comes first because drop uses the column as an array index once this check has let it
    // through.
    if (column < 0 || column >= int(first_.size()))
        return true;
    // The second chart is a batting chart for both kinds of player, so kind_ plays no part here.
    if (which == EditedChart::Second)
        return battingChartRefuses(drag);
    // A batter's first chart takes any code on any of its columns; these limits hold for a pitcher
    // alone.
    return kind_ == PlayerKind::Pitcher && (pitchingChartRefuses(drag.code) || fixedPitchingColumn(column));
}

bool ChartEditSession::drop(EditedChart which, int column, const ChartCodeDrag& drag)
{
    // Done before the refusal check, so even a refused drop on the first chart clears the memory.
    // undoEnabled_ is left as it was.
    if (which == EditedChart::First)
        undo_.reset();
    if (refused(which, column, drag))
        return false;
    ChartRow& row = which == EditedChart::First ? first_ : second_;
    ChartCell& cell = row[size_t(column)];
    // Must come before the assignment below: cell is a reference into the chart, and its old
    // content is gone after that.
    undo_ = Remembered{which, column, cell};
    cell = {drag.code, drag.colour};
    undoEnabled_ = true;
    changed_ = true;
    return true;
}

std::optional<EditedChart> ChartEditSession::undo()
{
    if (!undoEnabled_)
        return std::nullopt;
    // Cleared before anything is put back, so a second call in a row finds nothing to undo.
    // changed_ stays set, so an undone drop still counts as an unsaved edit.
    undoEnabled_ = false;
    // Reached when a later drop on the first chart was refused after it had cleared the memory.
    if (!undo_)
        return std::nullopt;
    ChartRow& row = undo_->chart == EditedChart::First ? first_ : second_;
    row[size_t(undo_->column)] = undo_->cell;
    return undo_->chart;
}

void ChartEditSession::markSaved()
{
    changed_ = false;
    // A drop made before the save can no longer be undone; the next accepted drop switches undo on
    // again.
    undoEnabled_ = false;
}
