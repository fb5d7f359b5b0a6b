// Lines printed on the standard output by the command-line tools, and whether they all got there.
#pragma once

#include <QString>

// Prints the line and a line end and flushes them, so that a reader of a long run sees each line as
// it comes; a write refused (a full disk, a closed pipe) is remembered for standardOutputFailure.
void printLine(const QString& text);

// Why some of what was printed did not reach the standard output, in the system's words ("No space
// left on device"); empty when all of it did. Flushes what is still buffered first.
QString standardOutputFailure();
