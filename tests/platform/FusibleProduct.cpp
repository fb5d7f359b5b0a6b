// Compiled at -O2 and, on x86, with -mfma (tests/CMakeLists.txt): the options under which a
// compiler fuses a product and a sum unless the build forbids it.
#include "platform/FusibleProduct.h"

double squareLess(double x, double c)
{
    return x * x - c;
}
