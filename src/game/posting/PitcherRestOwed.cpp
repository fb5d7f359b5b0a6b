// Rest owed after a game.
#include "game/posting/PitcherRestOwed.h"

#include "game/setup/PitcherRest.h"
#include "state/roster/PitcherPostingFields.h"
#include "state/season/LeagueRules.h"

#include <algorithm>

namespace {

constexpr int MostRestDays = 255; // a Byte field

} // namespace

int restDaysFor(const LeagueRules& rules, const QString& pitcherType, int outs)
{
    const int count = std::min<int>(rules.PitcherRestSettingCount, MaxPitcherRestRows);
    for (int i = 0; i < count; ++i) {
        const PitcherRestRow& row = rules.PitcherRestRows[size_t(i)];
        if (row.pitcherType == pitcherType && row.IPOutsFrom <= outs && outs <= row.IPOutsTo)
            return std::max<int>(row.RestDays, 0);
    }
    return 0;
}

int giveRest(PitcherPostingFields& pitcher, bool startersSlot, int slotOuts, const LeagueRules& rules, bool tourneyMode,
    std::int16_t gameDayNbr, const QDate& gameDate)
{
    quint8& rest = tourneyMode ? pitcher.TourneyPitcherRestDays : pitcher.PitcherRestDays;
    qint16& pitchedOn = tourneyMode ? pitcher.TourneyPitchedOnDay : pitcher.PitchedOnDay;
    if (rest > 0 && daysSincePitched(pitchedOn, gameDayNbr, gameDate) > rest) {
        rest = 0;
        pitchedOn = 0;
    }

    int outs = slotOuts;
    if (!startersSlot) {
        if (pitcher.PitchedOnDay == gameDayNbr) {
            outs += pitcher.IPOutsToday;
        } else {
            pitcher.PitchedOnDay = gameDayNbr;
            pitcher.IPOutsToday = quint8(std::clamp(slotOuts, 0, 255));
        }
    }
    // A rest table edited by hand may give more days than a pitcher's rest holds: he rests the most
    // it holds, and the game is posted.
    const int days
        = std::min(restDaysFor(rules, startersSlot ? QStringLiteral("S") : QStringLiteral("R"), outs), MostRestDays);
    if (days > 0) {
        rest = quint8(std::min(rest + days, MostRestDays));
        pitchedOn = gameDayNbr;
    }
    return days;
}
