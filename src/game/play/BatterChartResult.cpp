// The batter's chart and the walk/strikeout sub-chart results.
#include "game/play/BatterChartResult.h"

#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/BatterSheet.h"
#include "game/play/ErrorRatings.h"
#include "game/play/FieldingPlay.h"
#include "game/play/ResultFrame.h"
#include "game/sounds/EngineSounds.h"
#include "program/Program.h"

namespace {

// Sets the narrative `key` of each word that is `word`.
void setForWords(ResultNarratives& narratives, const QString& word, const QString& park, const char* parkKey,
    const QString& year, const char* yearKey, const QString* pitcher = nullptr, const char* pitcherKey = nullptr)
{
    // The three tests are independent, so two words that ask for the same change are both
    // narrated.
    if (park == word)
        narratives.set(parkKey);
    if (year == word)
        narratives.set(yearKey);
    // The pitcher's word is optional: the double and triple rules pass none, and the null test
    // keeps it from being read.
    if (pitcher && *pitcher == word)
        narratives.set(pitcherKey);
}

// The value of the sub-chart's column 32; 40 for an empty cell or one that is not a byte.
std::uint8_t subChartValue(const ActiveChart& chart)
{
    bool ok = false;
    // For an empty cell toInt returns 0 with ok false. Without the ok test that 0 would count as a
    // real value, and no roll could fall below it.
    const int value = chart.grid().text(1, 32).trimmed().toInt(&ok);
    // The range test comes before the narrowing, because 256 would otherwise wrap to 0 instead of
    // giving 40.
    return ok && value >= 0 && value <= 255 ? std::uint8_t(value) : NoBBSOValue;
}

} // namespace

// Shows, narrates and closes a settled batter's-chart play.
void CloseBatterChartPlay(GameEngine& engine, const ResultNarratives& narratives)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // A reference, not a copy, so a result code changed by one of the calls below is seen by the
    // tests after it.
    const QString& result = play.ResultCode;
    const bool quickPlay = game.Modes.QuickPlayActive;
    if (play.SheetCode == ChartSheet::Pitcher || play.SheetCode == ChartSheet::MgrDecision)
        return; // the runner advancement put its own sheet in force
    if (play.PitcherModifier == ResultCode::SwingStrikeout && result == ResultCode::Strikeout) {
        play.Result = ResultLabel{QString(ResultCode::Strikeout), ChartColour::Blue, 0};
        play.PitcherModifier.clear();
    } else if ((result == ResultCode::SinglePlus && play.PitcherModifier == TextCode("HRReduced"))
        || (result == ResultCode::HomeRun && play.PitcherModifier == TextCode("HRIncreased"))) {
        // When the pitcher's word turned the home run into a "1+", or another hit into a home run,
        // the label is made from the settled result in green. The rolled cell would still show the
        // hit before the change. A change by the park or year word alone goes to ShowRolledCell.
        play.Result = ResultLabel{result, ChartColour::Green, 0};
    } else {
        ShowRolledCell(engine);
    }
    game.activeChart.showRolledColumn(play.ChartRoll);
    // SettleBatterChart lowers this flag at the start of a play, so a sound already played while
    // the result was being processed is not repeated here.
    if (!play.ResultSoundPlayed)
        PlayResultSound(engine);
    ResultPause(engine);
    if (!play.PitchShown && engine.program().settings.ComputerMgrAutoClick != 0)
        Narrate(engine, "PitcherThrow");
    const bool pitchOnly = isOneOf(result, {ResultCode::HitByPitch, ResultCode::Strikeout, ResultCode::Walk});
    if (!play.PitchShown) {
        if (!pitchOnly && !quickPlay) {
            // The name is held across the pitch animation, so that a fielding animation already
            // chosen for the play is in place again afterwards.
            const QString kept = play.AnimationName;
            Animate(engine, "PitcherThrow");
            if (!kept.isEmpty())
                play.AnimationName = kept;
        }
        // SetFieldingPlay works on the settled result, so the code has to be stored before the
        // call.
        play.FieldingPlayCode = result;
        SetFieldingPlay(engine);
    }
    if (!quickPlay) {
        if (isOneOf(result, {ResultCode::Strikeout, ResultCode::Walk}))
            Animate(engine, "PitcherToCatcher");
        else if (result == ResultCode::HitByPitch)
            Animate(engine, "HBP");
    }
    if (pitchOnly)
        Narrate(engine, "PitcherResult");
    // In the event table these keys all have the Same join, so they continue the line of the
    // sentence before them.
    narratives.narrate(engine,
        {"OutIsError", "ErrorIsOut", "YearResultIncreased", "YearResultReduced", "YearResultGreenK",
            "ParkResultReduced", "ParkResultIncreased", "PitcherResultReduced", "PitcherResultIncreased"});
    // While a remote decision is awaited the play stays open: neither ClosePlay nor PutNextSheet
    // may run yet.
    if (play.AwaitingRemoteDecision)
        return;
    if (ClosePlay(engine))
        PutNextSheet(engine);
}

QString modifiedHit(const QString& cellText, const QString& park, const QString& year, const QString& pitcher,
    ResultNarratives& narratives)
{
    // For home runs the pitcher's word counts as much as the park's and the year's. For doubles
    // and triples only parkOrYear is asked.
    const auto any = [&](const char* word) {
        return park == QLatin1String(word) || year == QLatin1String(word) || pitcher == QLatin1String(word);
    };
    const auto parkOrYear
        = [&](const char* word) { return park == QLatin1String(word) || year == QLatin1String(word); };
    const QString reduced = QStringLiteral("HRReduced"), increased = QStringLiteral("HRIncreased");
    // Reduction is tested before increase, so a home run cell with HRReduced from the park and
    // HRIncreased from the year becomes a "1+".
    if (cellText == ResultCode::HomeRun && any("HRReduced")) {
        setForWords(narratives, reduced, park, "ParkResultReduced", year, "YearResultReduced", &pitcher,
            "PitcherResultReduced");
        return QString(ResultCode::SinglePlus);
    }
    // No cell text is tested here: any cell that reaches this line becomes a home run, even if
    // another word would reduce a double.
    if (any("HRIncreased")) {
        setForWords(narratives, increased, park, "ParkResultIncreased", year, "YearResultIncreased", &pitcher,
            "PitcherResultIncreased");
        return QString(ResultCode::HomeRun);
    }
    // The order of the rules matters, because the first match returns. A double under the park's
    // DoubleReduced and the year's TripleIncreased becomes a "1+", not a "3", and a single with
    // both increases stops at "2".
    const struct {
        std::initializer_list<TextCode> cells;
        const char* word;
        QLatin1StringView becomes;
        bool reduces;
    } rules[] = {
        {{ResultCode::DoubleStar, ResultCode::Double, ResultCode::OutfieldDouble}, "DoubleReduced",
            ResultCode::SinglePlus, true},
        {{ResultCode::OutfieldSinglePlus, ResultCode::SingleStar, ResultCode::OutfieldSingle, ResultCode::Single,
             ResultCode::SinglePlus},
            "DoubleIncreased", ResultCode::Double, false},
        {{ResultCode::Triple}, "TripleReduced", ResultCode::SinglePlus, true},
        {{ResultCode::DoubleStar, ResultCode::OutfieldSinglePlus, ResultCode::SingleStar, ResultCode::OutfieldSingle,
             ResultCode::Single, ResultCode::SinglePlus, ResultCode::Double, ResultCode::OutfieldDouble},
            "TripleIncreased", ResultCode::Triple, false},
    };
    for (const auto& rule : rules)
        if (isOneOf(cellText, rule.cells) && parkOrYear(rule.word)) {
            const QString word = QLatin1String(rule.word);
            if (rule.reduces)
                setForWords(narratives, word, park, "ParkResultReduced", year, "YearResultReduced");
            else
                setForWords(narratives, word, park, "ParkResultIncreased", year, "YearResultIncreased");
            return QLatin1String(rule.becomes);
        }
    return cellText;
}

void SettleBatterChart(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(1, play.ChartRoll);
    const std::uint32_t colour = chart.cellColor(1, play.ChartRoll);
    const bool blank = QStringView(text).trimmed().isEmpty();
    play.ResultSoundPlayed = false;
    // Fielder, animation and error fields are emptied first, because later branches read an empty
    // ErrorFielderPos as "no error" and must not see the last play's value.
    play.ErrorFielderLookup = false;
    play.AnimationName.clear();
    play.ErrorFielderPos.clear();
    play.PlayFielderPos.clear();
    play.ErrorResult = ResultLabel{QString(), colour, 0};

    ResultNarratives narratives;
    QString& result = play.ResultCode;
    const auto out = [&] { ++game.Outs; };
    // The pitcher's strikeout word overrides any cell that is not green, a walk or an error
    // included. Only a green cell still gives its hit.
    if (colour != ChartColour::Green && play.PitcherModifier == ResultCode::SwingStrikeout) {
        if (play.YearModifier == ResultCode::SwingStrikeout)
            narratives.set("YearResultGreenK");
        result = ResultCode::Strikeout;
        play.PitcherModifier.clear();
        out();
    } else if (colour == ChartColour::Green) {
        result = modifiedHit(text, play.ParkModifier, play.YearModifier, play.PitcherModifier, narratives);
        ProcessPlayResult(engine);
    } else if (colour == ChartColour::Blue) {
        result = ResultCode::Strikeout;
        out();
    } else if (colour == ChartColour::Red) {
        result = text;
        // CheckOutBecomesError answers through this field: still empty afterwards, the out stands.
        // The out is counted only after that check, so an out turned into an error adds none.
        play.ErrorFielderPos.clear();
        CheckOutBecomesError(engine);
        if (play.ErrorFielderPos.isEmpty()) {
            out();
            ProcessPlayResult(engine);
        } else {
            result = ResultCode::Error;
            ProcessPlayResult(engine);
            narratives.set("OutIsError");
        }
        ShowErrorResult(engine);
    } else if (colour == ChartColour::Yellow && (blank || text == ResultCode::Walk || text == TextCode("H"))) {
        // An empty yellow cell counts as a walk, just like one with the walk code.
        result = text == TextCode("H") ? ResultCode::HitByPitch : ResultCode::Walk;
        ProcessPlayResult(engine);
    } else if (text == ResultCode::Error) {
        result = play.FieldingPlayCode = ResultCode::Error;
        SetErrorRating(engine);
        // The flag is raised for the fielder lookup and the processing of the result, and lowered
        // again below so that it does not outlast them.
        play.ErrorFielderLookup = true;
        SetFieldingPlay(engine, FieldingMode::ErrorFielderOnly);
        ApplyFielderErrorRating(engine);
        // An error without an error fielder has been turned back into an out: a fly if the fielder
        // is an outfielder, otherwise a grounder.
        if (play.ErrorFielderPos.isEmpty()) {
            result = isOutfielder(play.PlayFielderPos) ? ResultCode::Fly : ResultCode::Ground;
            out();
            narratives.set("ErrorIsOut");
        }
        ProcessPlayResult(engine);
        play.ErrorFielderLookup = false;
        ShowErrorResult(engine);
    } else {
        // Every cell that no earlier branch claims settles as a fly out, whatever its text.
        result = ResultCode::Fly;
        out();
        ProcessPlayResult(engine);
    }
    CloseBatterChartPlay(engine, narratives);
}

void SettleWalkStrikeoutChart(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // Has to be read before the modifier is cleared below, since that word alone tells a walk
    // throw from a strikeout throw.
    const bool walk = play.PitcherModifier == TextCode("BB");
    const std::uint8_t value = subChartValue(game.activeChart);
    // Clearing must come before SetBatterSheet, which would otherwise find the word again and ask
    // for the sub-chart instead of the batter's chart.
    play.PitcherModifier.clear();
    play.BBSOThreshold = 0;
    QString& result = play.ResultCode;
    // With a value of 25, a roll of 24 lets the walk or strikeout stand, while 25 goes on to the
    // batter's chart. No play is closed in that case.
    if (play.ChartRoll >= value) {
        play.Result = ResultLabel{QString(), ChartColour::Green, 0};
        result = ResultCode::Swing;
        SetBatterSheet(engine);
        return;
    }
    if (walk) {
        play.Result = ResultLabel{QString(), ChartColour::Yellow, 0};
        result = ResultCode::Walk;
        ProcessPlayResult(engine);
    } else {
        play.Result = ResultLabel{QString(), ChartColour::Blue, 0};
        result = ResultCode::Strikeout;
        play.PitcherChartOut = true;
        // The strikeout counts its out here and skips ProcessPlayResult, whereas the walk goes
        // through it.
        ++game.Outs;
    }
    ResultPause(engine);
    PlayResultSound(engine);
    if (!game.Modes.QuickPlayActive) {
        Narrate(engine, "PitcherThrow");
        Animate(engine, "PitcherToCatcher");
        Narrate(engine, "PitcherResult");
    }
    if (ClosePlay(engine))
        PutNextSheet(engine);
}
