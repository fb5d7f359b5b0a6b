// A short code as the charts and the lineups write it, compared with a text in line.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// A short code the charts and lineups write ("1+", "HR", "P "), kept as Latin-1 text. Comparing a
// text with it is done in line, character by character: the codes are compared many times a play.
struct TextCode {
    QLatin1StringView text;

    constexpr TextCode() noexcept = default; // no code: equal to no text
    constexpr TextCode(const char* code) noexcept
        : text(code)
    {
    }
    constexpr operator QLatin1StringView() const noexcept { return text; }
};

inline bool isCode(QStringView text, QLatin1StringView code) noexcept
{
    if (text.size() != code.size())
        return false;
    const QChar* chars = text.data();
    for (qsizetype i = 0; i < code.size(); ++i)
        if (chars[i].unicode() != char16_t(uchar(code.data()[i])))
            return false;
    return true;
}

inline bool operator==(const QString& text, TextCode code) noexcept
{
    return isCode(text, code.text);
}
inline bool operator==(QStringView text, TextCode code) noexcept
{
    return isCode(text, code.text);
}

// The code's text as a QString made once for each code on each thread: assigning it to a field
// shares its text instead of making one. The code's characters are compared, so any text of its
// size and letters will do.
const QString& textOf(QLatin1StringView code);
inline const QString& textOf(TextCode code)
{
    return textOf(code.text);
}
