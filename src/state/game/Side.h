// The two sides of a game, and the letters "V" and "H" that files, messages and captions use.
#pragma once

#include <QString>

#include <optional>

enum class Side { Visitor, Home };

inline constexpr Side BothSides[] = {Side::Visitor, Side::Home};

inline Side opposite(Side side)
{
    return side == Side::Visitor ? Side::Home : Side::Visitor;
}

// "V" or "H".
inline QString sideLetter(Side side)
{
    return side == Side::Visitor ? QStringLiteral("V") : QStringLiteral("H");
}

// The side of "V" or "H"; nothing for any other text.
inline std::optional<Side> sideFromLetter(const QString& letter)
{
    if (letter == QLatin1String("V"))
        return Side::Visitor;
    if (letter == QLatin1String("H"))
        return Side::Home;
    return std::nullopt;
}
