// Charts kept for the run by the chart row they were built from: found only for the same texts,
// colours and extra text, and never more than KeptSheets of them.
#include "state/game/KeptRowSheets.h"
#include "state/game/ActiveChart.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KeptRowSheets, AreFoundOnlyForTheSameRowAndStayBounded)
{
    ActiveChart chart;
    std::array<QString, ChartCells> texts;
    // fill gives all the cells copies of one string, and these share its data. The lookups below
    // depend on that sharing, not only on equal characters.
    texts.fill(QStringLiteral("G"));
    std::array<std::int32_t, ChartCells> colours{};
    KeptRowSheets kept;
    EXPECT_EQ(kept.find(texts, colours, "vsR"), nullptr) << "nothing kept yet";
    kept.keep(texts, colours, "vsR", chart.grid().keep());
    EXPECT_NE(kept.find(texts, colours, "vsR"), nullptr);
    EXPECT_EQ(kept.find(texts, colours, "vsL"), nullptr) << "another extra text";
    EXPECT_EQ(kept.find(std::span(texts).first(29), std::span(colours).first(29), "vsR"), nullptr) << "a shorter row";
    std::array<QString, ChartCells> copy = texts;
    EXPECT_NE(kept.find(copy, colours, "vsR"), nullptr) << "a copy shares the texts' data";
    copy[4] = QString::fromLatin1("G");
    EXPECT_EQ(kept.find(copy, colours, "vsR"), nullptr) << "the same text in another object";
    // Changing the very last cell shows that the colours are compared to the end of the row.
    colours[29] = 1;
    EXPECT_EQ(kept.find(texts, colours, "vsR"), nullptr) << "another colour";
    kept.keep(texts, colours, "vsR", chart.grid().keep());
    kept.keep(texts, colours, "vsR", chart.grid().keep());
    // The two entries are the row with the first colours and the row with the changed one.
    EXPECT_EQ(kept.size(), 2u) << "kept again in its own place";

    // All the rows stay alive in this vector, so no string's memory can be reused for a later row
    // and be mistaken for it. Two sheets are already kept, so the loop goes past the limit.
    std::vector<std::array<QString, ChartCells>> rows(KeptRowSheets::KeptSheets);
    for (auto& row : rows) {
        row.fill(QString::fromLatin1("1"));
        kept.keep(row, colours, "vsR", chart.grid().keep());
        EXPECT_LE(kept.size(), KeptRowSheets::KeptSheets);
    }
    EXPECT_NE(kept.find(rows.back(), colours, "vsR"), nullptr) << "the last kept stays";
}
