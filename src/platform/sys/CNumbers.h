// The C library's numbers with a decimal point in one thread, whatever the user's locale.
#pragma once

#include <clocale>

// While it lives, the C library of this thread writes and reads numbers as the "C" locale does
// (printf and strtod with a point), for libraries that format numbers that way into files; every
// other part of the locale and every other thread keep theirs. If no such locale can be made the
// thread keeps its locale.
class CNumbersInThisThread {
public:
    CNumbersInThisThread();
    ~CNumbersInThisThread();
    CNumbersInThisThread(const CNumbersInThisThread&) = delete;
    CNumbersInThisThread& operator=(const CNumbersInThisThread&) = delete;

private:
    locale_t numbers_ = nullptr;
    locale_t before_ = nullptr;
};
