// The frames target's property over its seed corpus, in every build: any bytes split and decode
// without failing, and an accepted message encodes and decodes to itself.
#include "FuzzCorpus.h"

#include "net/protocol/WireCheck.h"

#include <gtest/gtest.h>

TEST(FramesFuzz, EveryCorpusFileSplitsAndDecodesConsistently)
{
    int files = 0;
    for (const char* folder : {"ingame", "startup"})
        for (const auto& [name, bytes] : readFuzzCorpus(QString::fromLatin1(folder))) {
            SCOPED_TRACE(name.toStdString());
            ++files;
            const WireCheck check = checkWireBytes(bytes);
            EXPECT_TRUE(check.consistent);
            EXPECT_GT(check.accepted, 0) << "a seed holds messages";
        }
    EXPECT_GT(files, 0);
}
