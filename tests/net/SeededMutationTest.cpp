// Seeded mutations of well-formed frames, run in every build: the splitter and the decoder take
// whatever arrives without failing, and a mutated text they accept is a message that encodes and
// decodes to itself. The libFuzzer target (tests/fuzz) runs the same property unseeded.
#include "SampleMessages.h"
#include "SeededMutator.h"

#include "net/protocol/Frame.h"
#include "net/protocol/MessageCodec.h"
#include "net/protocol/WireCheck.h"

#include <gtest/gtest.h>

TEST(SeededMutation, FramesAndMessagesSurviveAnyBytes)
{
    std::vector<QByteArray> texts;
    for (const Message& message : sampleMessages())
        texts.push_back(encodeMessage(message));
    SeededMutator mutator(20261217);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray stream;
        for (int k = 0; k < 3; ++k)
            stream += encodeFrame(mutator.mutate(texts[mutator.below(texts.size())]));
        const std::size_t chunk = 1 + mutator.below(64);
        QByteArray sent;
        for (qsizetype at = 0; at < stream.size(); at += qsizetype(chunk))
            sent += stream.mid(at, qsizetype(chunk));
        const WireCheck check = checkWireBytes(sent);
        ASSERT_TRUE(check.consistent) << "round " << round << ": " << sent.toPercentEncoding().toStdString();
        accepted += check.accepted;
    }
    // The mutations leave some messages well formed, so the round trip is exercised.
    EXPECT_GT(accepted, 100);
}
