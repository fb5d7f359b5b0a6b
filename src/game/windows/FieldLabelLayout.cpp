// Field labels moved apart.
#include "game/windows/FieldLabelLayout.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Separates label rectangles in two stages. Fielders' labels are first pushed apart pair by pair,
// in repeated passes, until a pass moves nothing or the passes run out. They then stand fixed, and
// the batter's and runners' labels are placed one at a time around them, each becoming an obstacle
// for the next. Overlap is tested with one rectangle of a pair grown by the gap, so labels nearer
// than the gap count as covering each other.
constexpr int FielderPasses = 8;

QRect grown(const QRect& rect, int gap)
{
    return rect.adjusted(-gap, -gap, gap, gap);
}

// The rectangle moved the least way into the field.
QRect keptInside(QRect rect, const QRect& field)
{
    // The left and top edges are corrected last, so a label larger than the field lines up with
    // the field's left or top edge and runs over on the other side.
    if (rect.right() > field.right())
        rect.moveRight(field.right());
    if (rect.bottom() > field.bottom())
        rect.moveBottom(field.bottom());
    if (rect.left() < field.left())
        rect.moveLeft(field.left());
    if (rect.top() < field.top())
        rect.moveTop(field.top());
    return rect;
}

// Two fielders' labels step apart, each half the way.
bool stepApart(QRect& a, QRect& b, const QRect& field, int gap)
{
    // Only a is grown, so the gap counts once. With a at x 100 to 159, b at 140 to 199 and gap 2,
    // the overlap is 22 wide; each moves 11, to 89 to 148 and 151 to 210, leaving 2 pixels free.
    const QRect overlap = grown(a, gap).intersected(b);
    if (overlap.isEmpty())
        return false;
    const int across = overlap.width();
    const int down = overlap.height();
    // Side by side (against their sizes) they step aside sideways, one above the other up and down.
    const QPoint apart = b.center() - a.center();
    // Compares distance over width with distance over height, cross-multiplied to stay in
    // integers. For 80 by 20 labels with centres 40 across and 12 down, 800 is less than 960, so
    // they part up and down.
    const bool sideways = std::abs(apart.x()) * a.height() >= std::abs(apart.y()) * a.width();
    if (sideways) {
        const bool aLeft = a.center().x() <= b.center().x();
        // The two halves add up to the whole overlap when it is odd: 23 splits into 11 and 12.
        a.translate(aLeft ? -across / 2 : across / 2, 0);
        b.translate(aLeft ? across - across / 2 : -(across - across / 2), 0);
    } else {
        const bool aAbove = a.center().y() <= b.center().y();
        a.translate(0, aAbove ? -down / 2 : down / 2);
        b.translate(0, aAbove ? down - down / 2 : -(down - down / 2));
    }
    // The field's edge can take back part of a step; the next pass then pushes the pair again.
    a = keptInside(a, field);
    b = keptInside(b, field);
    return true;
}

bool coversAny(const QRect& rect, const std::vector<QRect>& standing, int gap)
{
    return std::any_of(
        standing.begin(), standing.end(), [&](const QRect& other) { return grown(rect, gap).intersects(other); });
}

// The nearest place for a label beside those standing: where it is, or just above or below
// something it would cover.
QRect freePlace(const QRect& wanted, const std::vector<QRect>& standing, const QRect& field, int gap)
{
    if (!coversAny(wanted, standing, gap))
        return wanted;
    std::vector<QRect> candidates;
    for (const QRect& other : standing) {
        // Only labels in the way offer places. For a wanted label at y 100 to 119, one standing at
        // 110 to 129 and gap 2, below starts at 132 and above starts at 88, so above is tried
        // first.
        if (!grown(wanted, gap).intersects(other))
            continue;
        QRect below = wanted;
        below.moveTop(other.bottom() + 1 + gap);
        QRect above = wanted;
        above.moveBottom(other.top() - 1 - gap);
        candidates.push_back(below);
        candidates.push_back(above);
    }
    // The sort is stable, so at equal distance the place below comes before the one above, and
    // earlier standing labels come first.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const QRect& a, const QRect& b) {
        return std::abs(a.top() - wanted.top()) < std::abs(b.top() - wanted.top());
    });
    for (const QRect& candidate : candidates)
        if (field.contains(candidate) && !coversAny(candidate, standing, gap))
            return candidate;
    return wanted; // nowhere free nearby: it stays on its marker
}

} // namespace

FieldLabelRects separateFieldLabels(const FieldLabelRects& placed, const QRect& field, int gap)
{
    FieldLabelRects result = placed;
    // Parting one pair can push a label onto a third, hence the repeats; the limit ends the loop
    // where a crowded field has no solution.
    for (int pass = 0; pass < FielderPasses; ++pass) {
        bool moved = false;
        // stepApart stands before the "or" so that it runs for each visible pair even after
        // something has moved.
        for (int i = 0; i < FielderLabelCount; ++i)
            for (int j = i + 1; j < FielderLabelCount; ++j)
                if (result[std::size_t(i)] && result[std::size_t(j)])
                    moved = stepApart(*result[std::size_t(i)], *result[std::size_t(j)], field, gap) || moved;
        if (!moved)
            break;
    }
    std::vector<QRect> standing;
    for (int k = 0; k < FielderLabelCount; ++k)
        if (result[std::size_t(k)])
            standing.push_back(*result[std::size_t(k)]);
    for (int k = FielderLabelCount; k < FieldLabelCount; ++k) {
        if (!result[std::size_t(k)])
            continue;
        const QRect place = freePlace(*result[std::size_t(k)], standing, field, gap);
        result[std::size_t(k)] = place;
        standing.push_back(place);
    }
    return result;
}
