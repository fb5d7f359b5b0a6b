/*
 * Swaps the calling thread's locale for one with "C" numbers, and back again.
 */
#include "platform/sys/CNumbers.h"

CNumbersInThisThread::CNumbersInThisThread()
{
    const locale_t current = duplocale(uselocale(nullptr));
    if (current == locale_t(nullptr))
        return;
    // On success newlocale takes over the copy, so only a failure frees it here.
    numbers_ = newlocale(LC_NUMERIC_MASK, "C", current);
    if (numbers_ == locale_t(nullptr)) {
        freelocale(current);
        return;
    }
    before_ = uselocale(numbers_);
}

CNumbersInThisThread::~CNumbersInThisThread()
{
    if (numbers_ == locale_t(nullptr))
        return;
    uselocale(before_);
    freelocale(numbers_);
}
