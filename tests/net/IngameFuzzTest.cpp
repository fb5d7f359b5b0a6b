// The guest's game fed the seed corpus, then seeded mutations of it, at each fixture (mid-inning
// with the host holding control, a play waiting for the host's decision, a resumed game), in
// every build: no crash, the invariants hold after every settled play (up to a state the host
// sends that moves the game: that is adopted whole), and a message the game cannot take ends the
// session with the game as it was.
#include "FuzzCorpus.h"
#include "SeededMutator.h"

#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

TEST(IngameFuzz, EveryCorpusFileAtEveryFixtureKeepsThePromises)
{
    const auto corpus = readFuzzCorpus(QStringLiteral("ingame"));
    ASSERT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus) {
        SCOPED_TRACE(name.toStdString());
        const FuzzOutcome outcome = fuzzIngame(bytes);
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join('\n').toStdString();
    }
}

TEST(IngameFuzz, TheHostsRecordedThrowsAreTakenWhereTheyWereMade)
{
    const auto corpus = readFuzzCorpus(QStringLiteral("ingame"));
    const struct {
        const char* file;
        IngameFixture fixture;
    } cases[] = {
        {"mid-inning.frames", IngameFixture::MidInning},
        {"decision-answered.frames", IngameFixture::DecisionPending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = corpus.find(QLatin1String(c.file));
        ASSERT_NE(file, corpus.end());
        const FuzzOutcome outcome = fuzzIngame(c.fixture, file->second);
        EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join('\n').toStdString();
        EXPECT_EQ(outcome.refused, 0);
        EXPECT_EQ(std::size_t(outcome.accepted), splitFrames(file->second).size());
    }
}

TEST(IngameFuzz, SeededMutationsKeepThePromises)
{
    const auto corpus = readFuzzCorpus(QStringLiteral("ingame"));
    std::vector<QByteArray> seeds;
    for (const auto& [name, bytes] : corpus)
        seeds.push_back(bytes);
    ASSERT_FALSE(seeds.empty());
    SeededMutator mutator(862);
    int refused = 0;
    int accepted = 0;
    for (int round = 0; round < 600; ++round) {
        // A few frames of a seed from a place of its own, then edited.
        const std::vector<QByteArray> frames = splitFrames(seeds[mutator.below(seeds.size())]);
        const std::size_t from = mutator.below(frames.size());
        const std::size_t count = std::min(frames.size() - from, 1 + mutator.below(8));
        QByteArray input
            = joinFrames({frames.begin() + std::ptrdiff_t(from), frames.begin() + std::ptrdiff_t(from + count)});
        for (std::size_t edits = 1 + mutator.below(2); edits > 0; --edits)
            input = mutator.mutateFrames(input);
        const IngameFixture fixture = kIngameFixtures[std::size_t(round) % std::size(kIngameFixtures)];
        const FuzzOutcome outcome = fuzzIngame(fixture, input);
        ASSERT_TRUE(outcome.faults.isEmpty()) << "round " << round << " at fixture " << int(fixture) << ": "
                                              << outcome.faults.join('\n').toStdString() << "\n"
                                              << input.toPercentEncoding(" ,").toStdString();
        refused += outcome.refused;
        accepted += outcome.accepted;
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(accepted, 100);
}
