// Two texts compared for equality in line: the short codes, positions, types and player IDs the
// game looks up many times a play, most of them told apart by their first character.
#pragma once

#include <QStringView>

#include <algorithm>

inline bool sameText(QStringView a, QStringView b) noexcept
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty() || a.data() == b.data())
        return true;
    return a.front() == b.front() && std::equal(a.utf16() + 1, a.utf16() + a.size(), b.utf16() + 1);
}

// The text without the blanks around it, as trimmed() gives it: most texts have none.
inline QStringView trimmedText(QStringView text) noexcept
{
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return text;
    return text.trimmed();
}

// The same without the blanks around each text, as trimmed() would compare them.
inline bool sameTrimmedText(QStringView a, QStringView b) noexcept
{
    return sameText(trimmedText(a), trimmedText(b));
}

// The text without the characters at either end that `atEnd` picks out (those a box does not
// show, say), where trimmed() takes only blanks.
template <class AtEnd> QStringView trimmedWhere(QStringView text, AtEnd atEnd)
{
    while (!text.isEmpty() && atEnd(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && atEnd(text.back()))
        text.chop(1);
    return text;
}
