// Error ratings, charged fielders and automatic outs.
#include "game/play/ErrorRatings.h"

#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/play/FieldingPlay.h"
#include "game/play/PlayDice.h"
#include "program/Program.h"

namespace {

constexpr int RowOfV = 19;
constexpr std::uint32_t Black = 0;

// Each chart number from 10 to 15 has its own flag in the defence's lineup; any other number is
// never an automatic out.
bool autoOutFlag(const LineupDetails& defence, int chartNumber)
{
    switch (chartNumber) {
    case 10:
        return defence.AutoOutRoll10;
    case 11:
        return defence.AutoOutRoll11;
    case 12:
        return defence.AutoOutRoll12;
    case 13:
        return defence.AutoOutRoll13;
    case 14:
        return defence.AutoOutRoll14;
    case 15:
        return defence.AutoOutRoll15;
    default:
        return false;
    }
}

// The rating letter of the fielding side's player at a position in the batting order; empty when
// nobody there plays it. A pitcher who does not bat (a designated hitter bats for him) has none,
// so the row of V rates him.
QString ratingLetterAt(const LineupDetails& defence, const QString& position)
{
    // The slots are searched from 1 to 9 and the first match wins. The comparison is exact, so the
    // caller must pass the position in the same width as the lineup holds it.
    for (int slot = 1; slot <= 9; ++slot)
        if (defence.Position[slot] == position)
            return defence.ErrorRating[slot];
    return {};
}

} // namespace

QString errorKindFor(int errorTypeRoll, bool specialErrorRule)
{
    // With the rule off the roll is ignored. With it on, a roll not listed, such as 30, leaves the
    // switch and ends as a plain error too.
    if (specialErrorRule) {
        switch (errorTypeRoll) {
        case 24:
        case 34:
            return QString(ResultCode::ErrorPlus);
        case 12:
        case 18:
        case 39:
            return QString(ResultCode::ErrorPlusPlus);
        case 23:
        case 25:
        case 33:
        case 35:
            return QString(ResultCode::ErrorD);
        default:
            break;
        }
    }
    return QString(ResultCode::Error);
}

int errorRatingRow(const QString& letter)
{
    // The alphabet without I, O and Q, in chart order, so a letter's index plus one is its row:
    // "J" is at index 8 and gives row 9, "V" is at 18 and gives 19.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPRSTUVWXYZ");
    // The length is tested first because indexOf finds an empty string at 0, which would rate a
    // player without a letter as "A".
    if (letter.size() != 1)
        return RowOfV;
    const int at = int(letters.indexOf(letter));
    return at < 0 ? RowOfV : at + 1;
}

void SetErrorRating(GameEngine& engine)
{
    Play& play = engine.game().play;
    play.ErrorCode = errorKindFor(play.Dice.ErrorTypeRoll, engine.program().rules.SpecialErrorRule != 0);
}

void CheckOutBecomesError(GameEngine& engine)
{
    Play& play = engine.game().play;
    const LeagueRules& rules = engine.program().rules;
    // Cleared before the early returns, so that an out which stays an out does not carry the
    // charge of an earlier play.
    play.ErrorFielderPos.clear();
    if (rules.UseErrorRatings == 0 || rules.DoNotCauseErrorsFromOuts != 0)
        return;
    if (!isOutErrorChance(play.Dice.OutErrorRoll))
        return;
    SetErrorRating(engine);
    play.ErrorFielderLookup = true;
    // The fielder is looked up under the out's own code, so a ground ball uses the ground-ball row
    // and not a row for errors.
    play.FieldingPlayCode = play.ResultCode;
    SetFieldingPlay(engine, FieldingMode::ErrorFielderOnly);
    // Must follow the lookup: it rates the fielder just charged and may withdraw the charge, which
    // leaves the out standing.
    ApplyFielderErrorRating(engine);
}

void ApplyFielderErrorRating(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (engine.program().rules.UseErrorRatings == 0 || play.ErrorFielderPos.isEmpty())
        return;
    const QString letter = ratingLetterAt(game.fielding().LineupDetails, widenPosition(play.ErrorFielderPos));
    const ErrorRatingChartRecord& row = engine.program().gameData.ErrorRatingChart[errorRatingRow(letter)];
    // A column outside 1..5 reads column 1 instead of indexing beyond the chart's row.
    const int column = OneBased<int, 5>::contains(play.Dice.ErrorColumn) ? play.Dice.ErrorColumn : 1;
    // Green means the fielder made the play. Emptying the position is the whole answer:
    // ShowErrorResult reads it to tell an error from an out.
    if (std::uint32_t(row.RollColor[column]) == ChartColour::Green)
        play.ErrorFielderPos.clear();
}

void ShowErrorResult(GameEngine& engine)
{
    Play& play = engine.game().play;
    ResultLabel& label = play.ErrorResult;
    // A charged fielder decides the label, so this has to run after the rating has confirmed or
    // emptied ErrorFielderPos.
    if (!play.ErrorFielderPos.isEmpty()) {
        const bool special = !play.ErrorCode.isEmpty() && play.ErrorCode != ResultCode::Error;
        label = special ? ResultLabel{play.ErrorCode, ChartColour::Yellow, ChartColour::Blue}
                        : ResultLabel{QString(ResultCode::Error), ChartColour::White, Black};
        return;
    }
    // On a sheet other than the pitcher's or batter's chart the label keeps its colours but has no
    // text.
    const bool chartSheet = play.SheetCode == ChartSheet::Pitcher || play.SheetCode == ChartSheet::Batter;
    label = ResultLabel{chartSheet ? play.ResultCode : QString(), ChartColour::Red, Black};
}

void CheckAutoOut(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // A fielder left from an earlier play would make SetFieldingPlay skip its lookup, and the
    // choice between fly and ground below would then rest on the wrong man.
    play.PlayFielderPos.clear();
    if (engine.program().rules.AutoOutsForOF != 0) {
        play.FieldingPlayCode = ResultCode::DefenceOut;
        SetFieldingPlay(engine, FieldingMode::FielderOnly);
    } else {
        // No fielder is looked up on this path, so PlayFielderPos is still empty when the result
        // is chosen below.
        play.FieldingPlayCode = ResultCode::Ground;
    }
    // A chart roll of 12 is an out only if AutoOutRoll12 is set; the fielder found above then
    // decides between a fly and a ground ball.
    if (autoOutFlag(game.fielding().LineupDetails, play.ChartRoll))
        play.ResultCode = isOutfielder(play.PlayFielderPos) ? ResultCode::Fly : ResultCode::Ground;
    else
        play.ResultCode = ResultCode::NoAutoOut;
}
