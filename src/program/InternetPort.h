// The ports of internet play: the main channel listens on P and the side channel on P + 1, both
// above the privileged range so that no copy needs special rights to host.
#pragma once

#include <QtGlobal>

inline constexpr qint32 kDefaultInternetPort = 51001;
inline constexpr qint32 kLowestInternetPort = 1024;
inline constexpr qint32 kHighestInternetPort = 65534;

inline bool internetPortAllowed(qint64 port)
{
    return port >= kLowestInternetPort && port <= kHighestInternetPort;
}

// The port a stored setting stands for: the old default 5010, or one that cannot be used,
// becomes the default pair.
inline qint32 usableInternetPort(qint64 stored)
{
    return stored == 5010 || !internetPortAllowed(stored) ? kDefaultInternetPort : qint32(stored);
}
