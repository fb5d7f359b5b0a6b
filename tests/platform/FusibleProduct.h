// Arithmetic compiled as a build for a processor with fused multiply-add compiles it.
#pragma once

// x × x − c, written as one expression that such a build may fuse into one rounding. Call it only
// on a processor with fused multiply-add: its file may use that processor's instructions.
double squareLess(double x, double c);
