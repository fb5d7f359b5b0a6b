// Writes past a limit on the size of files (ulimit -f) told as failures, not ended by a signal.
#pragma once

// Under such a limit a write past it raises a signal that ends the process at once, losing what
// it held and saying nothing; with the signal ignored the write fails (EFBIG) as on a full disk,
// and the caller tells it. The program and its command-line tools call it first thing.
void failWritesPastFileSizeLimit();
