// A player's injury counted down to the day of a posted game, and to the day of a game about to
// be played.
#pragma once

#include "data/ScheduleDates.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <cstdint>

// With days remaining, the remainder becomes the injury's days less the days since it began
// ("mm/dd/yyyy" in InjuryDate), and one day less again for an injury of the game's own day. A
// player with no days remaining (none, or run out) is cleared: InjuryDate "0", InjuredDays and
// InjuryNbrDate 0. A date that cannot be read leaves the injury as it is. Returns whether a
// field changed.
template <class Record> bool countDownInjury(Record& player, const QDate& gameDate)
{
    const QString dateBefore = player.InjuryDate;
    const std::int16_t nbrBefore = player.InjuryNbrDate;
    const std::int16_t daysBefore = player.InjuredDays;
    const std::int16_t remainingBefore = player.InjuredDaysRemaining;
    if (player.InjuredDaysRemaining > 0) {
        const QDate injured = scheduleDate(player.InjuryDate);
        if (!injured.isValid())
            return false;
        qint64 remaining = player.InjuredDays - injured.daysTo(gameDate);
        if (injured == gameDate) {
            --remaining;
            --player.InjuredDays;
        }
        player.InjuredDaysRemaining = std::int16_t(std::clamp<qint64>(remaining, -32768, 32767));
    }
    if (player.InjuredDaysRemaining <= 0) {
        player.InjuryDate = QStringLiteral("0");
        player.InjuredDays = 0;
        player.InjuryNbrDate = 0;
    }
    return player.InjuryDate != dateBefore || player.InjuredDays != daysBefore || player.InjuryNbrDate != nbrBefore
        || player.InjuredDaysRemaining != remainingBefore;
}

// The days a player's injury still holds him out of a game on `gameDate`: the days his club's
// posting would have left him after a game the day before. The season's rows hold an injury as
// the club's last posted game left it, so a club that has had days off since would otherwise keep
// a healed player out (an injury of one day before an off day cost the game after it). Days
// remaining are only ever lowered here, to 0 at the least; an injury of the game's own day or
// later, or whose date cannot be read, stays as it is.
template <class Record> void countInjuryToGameDay(Record& player, const QDate& gameDate)
{
    if (player.InjuredDaysRemaining <= 0 || !gameDate.isValid())
        return;
    const QDate injured = scheduleDate(player.InjuryDate);
    if (!injured.isValid() || injured >= gameDate)
        return;
    const qint64 left = qint64(player.InjuredDays) - injured.daysTo(gameDate) + 1;
    if (left < player.InjuredDaysRemaining)
        player.InjuredDaysRemaining = std::int16_t(std::max<qint64>(left, 0));
}
