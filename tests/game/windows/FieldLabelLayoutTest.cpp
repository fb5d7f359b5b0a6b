// Field labels moved apart so that none covers another: the layout alone, and the labels of a
// game on the screen.
#include "game/windows/FieldLabelLayout.h"

#include <gtest/gtest.h>

namespace fieldlabellayout {

// Builds sparse sets of label rectangles by hand, passes them with the field's bounds to
// separateFieldLabels and checks the rectangles that come back. No window or game is needed. The
// tests share one helper that fills the sets and another that looks for overlaps.
const QRect Field(0, 0, 740, 500);

// Labels not listed keep an empty slot, and a label listed twice keeps its last rectangle.
FieldLabelRects labels(std::initializer_list<std::pair<FieldLabel, QRect>> placed)
{
    FieldLabelRects rects;
    for (const auto& [label, rect] : placed)
        rects[std::size_t(label)] = rect;
    return rects;
}

bool anyOverlap(const FieldLabelRects& rects)
{
    // Starting j past i compares each pair once and never a label with itself; empty slots cannot
    // overlap.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i] && rects[j] && rects[i]->intersects(*rects[j]))
                return true;
    return false;
}

TEST(FieldLabelLayout, TheShortstopAndTheSecondBasemanStepApartSideways)
{
    // The shipped parks' markers, 70 pixels apart, under labels 93 wide.
    const FieldLabelRects placed
        = labels({{FieldLabel::ShortStop, QRect(321, 290, 93, 17)}, {FieldLabel::SecondBase, QRect(391, 290, 93, 17)}});
    const FieldLabelRects arranged = separateFieldLabels(placed, Field);
    EXPECT_FALSE(anyOverlap(arranged));
    const QRect& ss = *arranged[std::size_t(FieldLabel::ShortStop)];
    const QRect& second = *arranged[std::size_t(FieldLabel::SecondBase)];
    EXPECT_EQ(ss.top(), 290) << "sideways only";
    EXPECT_EQ(second.top(), 290);
    // QRect::right() is left + width - 1, so the extra 1 makes this the count of free pixels:
    // lefts of 309 and 404 give 404 - 401 - 1 = 2.
    EXPECT_EQ(second.left() - ss.right() - 1, 2) << "two pixels between them";
    // Opposite moves cancel in the sum. The 23 shared pixels plus the gap make 25, which splits
    // unevenly, as -12 and +13, hence the tolerance of 1.
    EXPECT_LE(std::abs((ss.left() - 321) + (second.left() - 391)), 1) << "each moved half the way";
}

TEST(FieldLabelLayout, RunnersAndTheBatterMoveOffTheFieldersTheyWouldCover)
{
    // RightBox shares rows 466 and 467 with Catcher, and Runner1 overlaps Pitcher's lower right
    // corner.
    const FieldLabelRects placed = labels({{FieldLabel::Pitcher, QRect(355, 382, 93, 20)},
        {FieldLabel::Catcher, QRect(355, 466, 93, 17)}, {FieldLabel::RightBox, QRect(341, 448, 93, 20)},
        {FieldLabel::Runner1, QRect(427, 391, 93, 17)}, {FieldLabel::LeftField, QRect(100, 100, 93, 17)}});
    const FieldLabelRects arranged = separateFieldLabels(placed, Field);
    EXPECT_FALSE(anyOverlap(arranged));
    EXPECT_EQ(arranged[std::size_t(FieldLabel::Pitcher)], placed[std::size_t(FieldLabel::Pitcher)])
        << "fielders that cover nothing stay";
    EXPECT_EQ(arranged[std::size_t(FieldLabel::LeftField)], placed[std::size_t(FieldLabel::LeftField)]);
    for (FieldLabel moved : {FieldLabel::RightBox, FieldLabel::Runner1}) {
        const QRect& was = *placed[std::size_t(moved)];
        const QRect& is = *arranged[std::size_t(moved)];
        EXPECT_EQ(is.left(), was.left()) << "up or down only";
        EXPECT_LE(std::abs(is.top() - was.top()), 40) << "just beside what it would cover";
        EXPECT_TRUE(Field.contains(is));
    }
}

TEST(FieldLabelLayout, LabelsStayOnTheField)
{
    // LeftField already touches the left edge, so sharing the move evenly would push it off the
    // field.
    const FieldLabelRects placed
        = labels({{FieldLabel::LeftField, QRect(0, 100, 93, 17)}, {FieldLabel::ThirdBase, QRect(40, 100, 93, 17)}});
    const FieldLabelRects arranged = separateFieldLabels(placed, Field);
    EXPECT_FALSE(anyOverlap(arranged));
    for (const auto& rect : arranged)
        if (rect)
            EXPECT_TRUE(Field.contains(*rect));
}

} // namespace fieldlabellayout
