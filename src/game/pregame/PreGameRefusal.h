// Why a game cannot start yet: the message the pre-game window shows (an exclamation box with OK,
// black on red) before it lets the user put things right.
#pragma once

#include <QString>

struct [[nodiscard]] PreGameRefusal {
    QString text;
    QString title;
    bool beep = false; // the system beep sounds first
    bool operator==(const PreGameRefusal&) const = default;
};

inline const QString ScheduledGameTitle = QStringLiteral("Play Scheduled Game");
inline const QString ExhibitionGameTitle = QStringLiteral("Play Exhibition Game");
