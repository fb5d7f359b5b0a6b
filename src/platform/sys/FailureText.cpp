/*
 * Tells a failed allocation by its dynamic type, so exceptions derived from std::bad_alloc count
 * too.
 */
#include "platform/sys/FailureText.h"

#include <new>

QString failureText(const std::exception& failure)
{
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return QStringLiteral("the program ran out of memory");
    return QString::fromUtf8(failure.what());
}
