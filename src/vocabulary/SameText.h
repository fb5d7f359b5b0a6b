// Two texts compared for equality in line: the short codes, positions and types the game looks
// up many times a play.
#pragma once

#include <QStringView>

#include <algorithm>

inline bool sameText(QStringView a, QStringView b) noexcept
{
    return a.size() == b.size() && (a.data() == b.data() || std::equal(a.utf16(), a.utf16() + a.size(), b.utf16()));
}
