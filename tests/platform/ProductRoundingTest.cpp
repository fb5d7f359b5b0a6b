// Every build rounds a product before it adds it, so a seed plays, calibrates and synthesizes the
// same on a processor with fused multiply-add as on one without.
#include "platform/FusibleProduct.h"

#include <gtest/gtest.h>

namespace {

bool processorFuses()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("fma");
#else
    return true;
#endif
}

} // namespace

TEST(ProductRounding, AProductIsRoundedBeforeItIsAddedWhereTheProcessorCouldFuseThem)
{
    if (!processorFuses())
        GTEST_SKIP() << "this processor has no fused multiply-add";
    // (1 + 2^-30)² = 1 + 2^-29 + 2^-60: rounded, the last term is lost; fused, it is the result.
    volatile double x = 1.0 + 0x1p-30;
    volatile double c = 1.0 + 0x1p-29;
    EXPECT_EQ(squareLess(x, c), 0.0);
}
