// Resting pitchers and the ineffective chart.
#include "game/setup/PitcherRest.h"

#include "game/setup/SetupMessages.h"
#include "platform/ui/Palette.h"
#include "state/game/GameState.h"
#include "state/roster/OnePlayer.h"
#include "vocabulary/ChartNumbers.h"

namespace {

constexpr std::int32_t Green = Palette::Green;
constexpr std::int32_t Yellow = Palette::Yellow;

// Chart numbers start at FirstChartNumber and the arrays at 0, hence the subtraction. Text and
// colour are set together so a cell never shows one chart's text in another's colour.
void setCell(PitcherRecord& pitcher, int chart, const QString& text, std::int32_t colour)
{
    pitcher.PitchCell[size_t(chart - FirstChartNumber)] = text;
    pitcher.PitchColor[size_t(chart - FirstChartNumber)] = colour;
}

// Cells 10 to 15 and 38 and the runner-advance and green-K chances keep the pitcher's own.
void giveIneffectiveChart(PitcherRecord& pitcher)
{
    pitcher.tiredRating = 40;
    pitcher.secondWindRating = 10;
    const QString blank = QStringLiteral(" ");
    for (int chart = 16; chart <= LastChartNumber; ++chart) {
        if (chart == 38)
            continue;
        const bool plusOne = chart == 24 || chart == 25;
        const bool yellow = chart >= 34 && chart <= 36;
        setCell(pitcher, chart, plusOne ? QStringLiteral("1+") : blank, yellow ? Yellow : Green);
    }
    pitcher.SOChance = pitcher.OutChance = pitcher.HRReduceChance = pitcher.HRIncreaseChance = 0;
    // The decimal point matters: 48 / 210 in whole numbers would be 0, while 48.0 / 210 is about
    // 0.229.
    pitcher.BBorHBPChance = 48.0 / 210;
    pitcher.AllowHitChance = 24.0 / 210;
}

void rebuildRestingList(GameSide& side, const QDate& gameDate, std::int16_t gameDayNbr, bool tourneyMode)
{
    side.RestingPitchers.clear();
    for (PitcherRecord& pitcher : side.Pitchers) {
        // References, so that clearing a finished rest below writes to the pitcher's own record,
        // in whichever pair of fields the mode picks.
        quint8& rest = tourneyMode ? pitcher.TourneyPitcherRestDays : pitcher.PitcherRestDays;
        qint16& pitchedOn = tourneyMode ? pitcher.TourneyPitchedOnDay : pitcher.PitchedOnDay;
        if (rest == 0)
            continue;
        const int since = daysSincePitched(pitchedOn, gameDayNbr, gameDate);
        // With rest 3 and last pitched on day 100, day 103 gives 3, not above 3, so he is listed
        // with 1 day left; day 104 gives 4 and clears him. On day 100 itself he shows 4.
        if (since > rest) {
            rest = 0;
            pitchedOn = 0;
            continue;
        }
        side.RestingPitchers.push_back({pitcher.playerName, pitcher.playerID, std::uint8_t(rest - since + 1)});
    }
}

} // namespace

int daysSincePitched(std::int16_t pitchedOnDay, std::int16_t gameDayNbr, const QDate& gameDate)
{
    if (gameDayNbr >= pitchedOnDay)
        return gameDayNbr - pitchedOnDay;
    // Pitched on day 363, game on day 2: 365 - 363 + 2 = 4 days, or 5 when the year before was a
    // leap year.
    const int daysInYearBefore = gameDate.isValid() ? QDate(gameDate.year() - 1, 1, 1).daysInYear() : 365;
    return daysInYearBefore - pitchedOnDay + gameDayNbr;
}

void GetPitcherRest(GameState& game, const QDate& gameDate, std::int16_t gameDayNbr, bool tourneyMode)
{
    for (Side s : BothSides)
        rebuildRestingList(game.side(s), gameDate, gameDayNbr, tourneyMode);
}

void GetUnrestedPitchers(GameSide& side)
{
    // There is no break after a match, so every record OnePitcher accepts for a resting entry gets
    // the chart. The resting list itself is left as it is.
    for (const RestingPitcherEntry& resting : side.RestingPitchers)
        for (PitcherRecord& pitcher : side.Pitchers)
            if (OnePitcher(side.Pitchers, resting.playerID, resting.playerName, pitcher, side.PitchersTold))
                giveIneffectiveChart(pitcher);
    side.UnrestedPitchersUsed = true;
}

std::optional<RestingPitchersRelease> WarnNoRestedPitchers(GameState& game, Side s)
{
    GameSide& side = game.side(s);
    // GetUnrestedPitchers sets this flag too, so a side whose resting pitchers were already put to
    // use by a direct call gets no warning either.
    if (side.UnrestedPitchersUsed)
        return std::nullopt;
    RestingPitchersRelease release;
    release.warning = refusalPrompt(QStringLiteral("NoRestedPitchers"),
        QStringLiteral("There are no available rested pitchers for the %1.\n"
                       "Pitchers who are resting will be made available for the remainder of this game but will "
                       "have an ineffective pitching chart.\n"
                       "Click OK to continue with the game. ")
            .arg(side.Team.shortName),
        NoAvailablePitchersTitle);
    release.peerMessage = s == Side::Visitor ? QStringLiteral("VPR,") : QStringLiteral("HPR,");
    side.RestingReleased = true;
    GetUnrestedPitchers(side);
    return release;
}
