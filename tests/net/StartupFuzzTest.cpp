// The guest's start-up receiver fed the seed corpus, then seeded mutations of it, in every build:
// no crash, every list within its cap and the header's count, a refused record stores nothing and
// nothing is stored after it. The libFuzzer target (tests/fuzz) runs the same entry unseeded.
#include "FuzzCorpus.h"
#include "SeededMutator.h"

#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

TEST(StartupFuzz, TheRecordedTransfersAreTakenWholeAndEveryCorpusFileKeepsThePromises)
{
    const auto corpus = readFuzzCorpus(QStringLiteral("startup"));
    ASSERT_FALSE(corpus.empty());
    int transfers = 0;
    for (const auto& [name, bytes] : corpus) {
        SCOPED_TRACE(name.toStdString());
        const FuzzOutcome outcome = fuzzStartup(bytes);
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join('\n').toStdString();
        if (name.startsWith(QLatin1String("transfer-"))) {
            ++transfers;
            EXPECT_EQ(outcome.refused, 0);
            EXPECT_EQ(std::size_t(outcome.accepted), splitFrames(bytes).size()) << "every record and Done, taken";
        }
    }
    EXPECT_GE(transfers, 3);
}

TEST(StartupFuzz, SeededMutationsOfTheTransfersKeepThePromises)
{
    const auto corpus = readFuzzCorpus(QStringLiteral("startup"));
    std::vector<QByteArray> seeds;
    for (const auto& [name, bytes] : corpus)
        seeds.push_back(bytes);
    ASSERT_FALSE(seeds.empty());
    SeededMutator mutator(861);
    int refused = 0;
    int accepted = 0;
    for (int round = 0; round < 150; ++round) {
        QByteArray input = seeds[mutator.below(seeds.size())];
        for (std::size_t edits = 1 + mutator.below(3); edits > 0; --edits)
            input = mutator.mutateFrames(input);
        const FuzzOutcome outcome = fuzzStartup(input);
        ASSERT_TRUE(outcome.faults.isEmpty())
            << "round " << round << ": " << outcome.faults.join('\n').toStdString() << "\n"
            << input.toPercentEncoding(" ,").toStdString();
        refused += outcome.refused;
        accepted += outcome.accepted;
    }
    // The mutations reach both sides of the receiver.
    EXPECT_GT(refused, 20);
    EXPECT_GT(accepted, 500);
}
