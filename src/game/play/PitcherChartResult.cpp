// The pitcher's chart result.
#include "game/play/PitcherChartResult.h"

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

// Turns one throw on the pitcher's chart into a result. SettlePitcherChart clears the last play's
// state, reads the park and year words, then lets applyCellRules weigh them against the rolled
// cell's colour and text and the pitcher's tiredness. From there the throw is either closed here
// through ClosePitcherChartPlay or handed to another sheet, in which case nothing is closed yet.
// The steps share Play: ResultCode carries the result from one to the next, and helpers also
// answer through its other fields, so these have to be cleared before a helper is called.
enum class CellOutcome {
    Settled, // ResultCode holds the result (or a swing on the batter's chart)
    PassedOn, // another sheet is in force and settles the throw
};

// Asks for the walk or strikeout sub-chart; false when the batter has a value and the sub-chart
// is in force, true when he has none and the pitcher's walk or strikeout stands.
bool subChartSkipped(GameEngine& engine, const char* modifier)
{
    Play& play = engine.game().play;
    if (engine.program().settings.ComputerMgrAutoClick == 0)
        Narrate(engine, "PitcherThrow");
    play.PitcherModifier = QLatin1String(modifier);
    // SetBatterSheet answers through this field: NoBBSOValue afterwards means the batter has no
    // value. It is cleared before the call so that an old answer is not read, and again below so
    // that the marker does not stay in the play.
    play.BBSOThreshold = 0;
    SetBatterSheet(engine);
    if (play.BBSOThreshold != NoBBSOValue)
        return false;
    play.BBSOThreshold = 0;
    return true;
}

// Takes the first branch that fits, so the order is the ranking: park and year outs, then the
// green, blue, red, yellow and white cells, and a swing for what is left. Outs are counted before
// ProcessPlayResult is called, which therefore runs with the new number.
CellOutcome applyCellRules(GameEngine& engine, ResultNarratives& narratives)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const LeagueRules& rules = engine.program().rules;
    const ActiveChart& chart = game.activeChart;
    const QString text = chart.cellText(1, play.ChartRoll);
    const std::uint32_t colour = chart.cellColor(1, play.ChartRoll);
    const bool blank = QStringView(text).trimmed().isEmpty();
    const bool red = colour == ChartColour::Red, blue = colour == ChartColour::Blue;
    const bool green = colour == ChartColour::Green, yellow = colour == ChartColour::Yellow;
    const LineupDetails& pitcher = game.fielding().LineupDetails;
    const bool tired = pitcher.PitcherTired;
    const bool intermediate = pitcher.PitcherIntermediateTired;
    const bool redOrBlue = pitcher.PitcherChartHasRedOrBlue;
    QString& result = play.ResultCode;
    const auto out = [&] { ++game.Outs; };

    // Red and blue cells outrank the park's fly out and the year's ground out. The park is asked
    // first: when both words call for an out, the result is Fly and only one out is counted.
    if (!red && !blue && play.ParkModifier == ResultCode::Fly) {
        result = ResultCode::Fly;
        out();
        narratives.set("ParkResultOut");
        ProcessPlayResult(engine);
    } else if (!red && !blue && play.YearModifier == ResultCode::Ground) {
        result = ResultCode::Ground;
        out();
        narratives.set("YearResultOut");
        ProcessPlayResult(engine);
    } else if (green && blank && play.YearModifier != ResultCode::SwingStrikeout) {
        result = ResultCode::Swing;
    } else if (green && text == ResultCode::DefenceOut) {
        // CheckAutoOut answers in ResultCode, where Ground or Fly means the out was made.
        // Otherwise a tired pitcher gives up a single on any such cell, an intermediate one only
        // on 13 or 15 and only if his chart has no red or blue; in the other cases the batter
        // swings.
        CheckAutoOut(engine);
        if (result == ResultCode::Ground || result == ResultCode::Fly) {
            play.DefenceAutoOut = true;
            out();
            if (result == ResultCode::Ground)
                ProcessPlayResult(engine);
        } else if (tired || ((play.ChartRoll == 13 || play.ChartRoll == 15) && intermediate && !redOrBlue)) {
            play.Result = ResultLabel{QString(ResultCode::SinglePlus), ChartColour::Green, 0};
            play.PlayFielderPos.clear();
            result = ResultCode::SinglePlus;
            ProcessPlayResult(engine);
        } else {
            result = ResultCode::Swing;
        }
    } else if (green && text == ResultCode::SinglePlus) {
        result = ResultCode::SinglePlus;
        ProcessPlayResult(engine);
    } else if (green && (text == ResultCode::Strikeout || play.YearModifier == ResultCode::SwingStrikeout)) {
        // Also reached by a blank green cell when the year word is SwingStrikeout, since the blank
        // branch above lets that one case through. The year word wins over the home run texts
        // below as well, but not over SinglePlus.
        play.PitcherModifier = result = ResultCode::SwingStrikeout;
    } else if (green && (text == TextCode("(hr)") || text == TextCode("(HR)"))) {
        play.PitcherModifier = QStringLiteral("HRReduced");
        result = ResultCode::SwingHomeRun;
    } else if (green && text == ResultCode::HomeRun) {
        play.PitcherModifier = QStringLiteral("HRIncreased");
        result = ResultCode::SwingHomeRun;
    } else if (blue) {
        // A tired or intermediate pitcher loses the sure strikeout: the cell counts as a green one
        // and the throw goes to the batter's chart. For a fresh pitcher it stands when the rule is
        // off or the batter has no value; otherwise the sub-chart settles it and no out is counted
        // here.
        if (tired || intermediate) {
            play.PitcherModifier = result = ResultCode::SwingStrikeout;
            play.Result = ResultLabel{QString(ResultCode::Strikeout), ChartColour::Green, 0};
        } else if (rules.BatterBBSORating == 0 || subChartSkipped(engine, "SO")) {
            play.PitcherChartOut = true;
            result = ResultCode::Strikeout;
            out();
        } else {
            return CellOutcome::PassedOn;
        }
    } else if (red) {
        // Reds on 10 to 15 count as the defence's outs, so tiredness does not take them away. With
        // a tired pitcher a red on 12 is still played as an out, while a red on 20 turns green and
        // becomes a swing.
        if (play.ChartRoll >= 10 && play.ChartRoll <= 15)
            play.DefenceAutoOut = true;
        if ((tired || intermediate) && !play.DefenceAutoOut) {
            play.Result = ResultLabel{text, ChartColour::Green, 0};
            result = ResultCode::Swing;
        } else {
            result = text;
            // CheckOutBecomesError answers by naming a fielder here. Still empty, the out stands
            // and is counted; otherwise the play is an error and Outs stays as it was.
            play.ErrorFielderPos.clear();
            CheckOutBecomesError(engine);
            if (play.ErrorFielderPos.isEmpty()) {
                play.PitcherChartOut = true;
                out();
                ProcessPlayResult(engine);
            } else {
                result = ResultCode::Error;
                ProcessPlayResult(engine);
                narratives.set("OutIsError");
            }
        }
        ShowErrorResult(engine);
    } else if (yellow && (blank || text == ResultCode::Walk)) {
        // With the rule off the sub-chart is not asked for at all, since asking already puts a
        // batter's sheet in force.
        if (rules.BatterBBSORating != 0 && !subChartSkipped(engine, "BB"))
            return CellOutcome::PassedOn;
        result = ResultCode::Walk;
        ProcessPlayResult(engine);
    } else if (yellow && isOneOf(text, {"H", "WP", "PB"})) {
        result = text == TextCode("H") ? QString(ResultCode::HitByPitch) : text;
        ProcessPlayResult(engine);
    } else if (yellow && text == TextCode("X")) {
        const bool injuries = rules.UseYellowXInjuryChart != 0;
        result = injuries ? ResultCode::YellowXInjury : ResultCode::YellowX;
        engine.putSheet(injuries ? ChartSheet::YellowXInjury : ChartSheet::YellowX);
        return CellOutcome::PassedOn;
    } else if (colour == ChartColour::White && text == ResultCode::Error) {
        // The fielder is looked up first, then his rating decides. If no error fielder is left,
        // the ball is an out after all: Fly for an outfielder, Ground for anyone else.
        // ErrorFielderLookup stays set until the result is processed and is then taken back.
        result = play.FieldingPlayCode = ResultCode::Error;
        SetErrorRating(engine);
        play.ErrorFielderLookup = true;
        SetFieldingPlay(engine, FieldingMode::ErrorFielderOnly);
        ApplyFielderErrorRating(engine);
        if (play.ErrorFielderPos.isEmpty()) {
            result = isOutfielder(play.PlayFielderPos) ? ResultCode::Fly : ResultCode::Ground;
            out();
        }
        ProcessPlayResult(engine);
        play.ErrorFielderLookup = false;
        ShowErrorResult(engine);
    } else {
        result = ResultCode::Swing;
    }
    return CellOutcome::Settled;
}

// The park and year-effect words of the rolled chart number; false when the chart lacks their rows.
bool readEffectRows(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const LeagueRules& rules = engine.program().rules;
    const ActiveChart& chart = game.activeChart;
    const bool park = rules.UseParkEffects != 0;
    const bool year = rules.UseYearEffects != 0;
    if ((park || year) && chart.grid().rows() < 3)
        return false;
    const auto read = [&](int row, ResultLabel& label) {
        const QString text = chart.cellText(row, play.ChartRoll);
        // The label gets a space for an empty cell, but the caller gets the text as it is, so an
        // empty cell gives an empty word.
        label = ResultLabel{text.isEmpty() ? QStringLiteral(" ") : text, chart.cellColor(row, play.ChartRoll), 0};
        return text;
    };
    if (park)
        play.ParkModifier = modifierWord(read(2, play.ParkResult), false);
    // The park row comes first: the year row is row 3 when both effects are on and row 2 when the
    // year stands alone.
    if (year)
        play.YearModifier = modifierWord(read(park ? 3 : 2, play.YearResult), true);
    return true;
}

} // namespace

QString modifierWord(const QString& cellText, bool yearRow)
{
    static const std::pair<TextCode, const char*> words[]
        = {{"2", "DoubleIncreased"}, {"(2)", "DoubleReduced"}, {"3", "TripleIncreased"}, {"(3)", "TripleReduced"},
            {"HR", "HRIncreased"}, {"(hr)", "HRReduced"}, {"(HR)", "HRReduced"}};
    for (const auto& [text, word] : words)
        if (cellText == text)
            return textOf(QLatin1StringView(word));
    if (yearRow && cellText == ResultCode::Strikeout)
        return QString(ResultCode::SwingStrikeout);
    return cellText;
}

// ChartRoll must already be set, as the error label takes the colour of the rolled cell.
// ResultCode and BuntPlayCode are not cleared; SettlePitcherChart still reads the latter
// afterwards.
void StartPlateAppearance(GameState& game)
{
    Play& play = game.play;
    play.PreviousPlayAvailable = true;
    for (QString* text : {&play.PitcherModifier, &play.YearModifier, &play.ParkModifier, &play.PlayFielderPos,
             &play.ErrorFielderPos, &play.RunnerChoice, &play.ErrorCode, &play.ThrowToFielderPos, &play.AnimationName,
             &play.FollowUpAnimation, &game.pbp.PlayByPlayEvent, &game.pbp.PlayByPlayText})
        text->clear();
    for (bool* flag : {&play.DefenceAutoOut, &play.PitcherChartOut, &play.DeepDrive, &play.ErrorFielderLookup,
             &play.ThirdOutGroundBall, &play.DownTheLineHit})
        *flag = false;
    play.ErrorResult = ResultLabel{QString(), game.activeChart.cellColor(1, play.ChartRoll), 0};
}

void SettlePitcherChart(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    StartPlateAppearance(game);
    ShowRolledCell(engine);
    // Has to follow StartPlateAppearance, which empties the words filled in here. Without the rows
    // the throw counts for nothing: the pitcher's chart is put in force again, with no out and no
    // result.
    if (!readEffectRows(engine)) {
        engine.putSheet(ChartSheet::Pitcher);
        return;
    }
    ResultPause(engine);
    game.activeChart.currentRow = 1;

    ResultNarratives narratives;
    // The code is used up by this throw whatever the number. On 35 or 36 the batter is out on
    // strikes without a look at the cell; other numbers go on to the usual rules.
    if (play.BuntPlayCode == ResultCode::BuntTwoStrikeFoul) {
        play.BuntPlayCode.clear();
        if (play.ChartRoll == 35 || play.ChartRoll == 36) {
            play.ResultCode = ResultCode::Strikeout;
            ++game.Outs;
            ClosePitcherChartPlay(engine, narratives);
            return;
        }
    }
    // The sheet now in force closes the play, so closing it here as well would end it twice.
    if (applyCellRules(engine, narratives) == CellOutcome::PassedOn)
        return;

    QString& result = play.ResultCode;
    const bool swing = result == ResultCode::Swing;
    const bool parkSingle = play.ParkModifier == ResultCode::SinglePlus;
    const bool yearSingle = play.YearModifier == ResultCode::SinglePlus;
    // Only a plain swing becomes a single. SwingStrikeout and SwingHomeRun still go to the
    // batter's chart, even when the park or year word is SinglePlus. When both words are, both are
    // narrated but the single is processed once.
    if (swing && (parkSingle || yearSingle)) {
        if (yearSingle)
            narratives.set("YearResultHit");
        if (parkSingle)
            narratives.set("ParkResultHit");
        result = ResultCode::SinglePlus;
        ProcessPlayResult(engine);
    } else if (isOneOf(result, {ResultCode::Swing, ResultCode::SwingStrikeout, ResultCode::SwingHomeRun})) {
        if (engine.program().settings.ComputerMgrAutoClick == 0)
            Narrate(engine, "PitcherThrow");
        SetBatterSheet(engine);
        return;
    }
    ClosePitcherChartPlay(engine, narratives);
}

void ClosePitcherChartPlay(GameEngine& engine, const ResultNarratives& narratives)
{
    GameState& game = engine.game();
    Play& play = game.play;
    if (play.SheetCode == ChartSheet::MgrDecision)
        return; // the runner advancement put an extra-base attempt in force; its throw goes on
    const bool quickPlay = game.Modes.QuickPlayActive;
    play.CompStealChosen = false;
    // While the other machine decides, the pitch is told and heard once, when its decision closes
    // the play, as on the machine that decided.
    if (!play.AwaitingRemoteDecision) {
        Narrate(engine, "PitcherThrow");
        PlayResultSound(engine);
    }
    const QString& result = play.ResultCode;
    if ((isOneOf(result,
             {ResultCode::Fly, ResultCode::Ground, ResultCode::FieldersChoice, ResultCode::SinglePlus,
                 ResultCode::Error})
            || play.DefenceAutoOut)
        && !play.PitchShown) {
        // The animation name already chosen for the play is held across the pitch's animation and
        // put back before SetFieldingPlay runs. An empty one is not put back.
        const QString kept = play.AnimationName;
        if (!quickPlay)
            Animate(engine, "PitcherThrow");
        play.FieldingPlayCode = result;
        if (!kept.isEmpty())
            play.AnimationName = kept;
        SetFieldingPlay(engine);
    }
    if (!quickPlay) {
        if (isOneOf(result, {ResultCode::Strikeout, ResultCode::Walk}))
            Animate(engine, "PitcherToCatcher");
        else if (result == ResultCode::HitByPitch)
            Animate(engine, "HBP");
        else if (isOneOf(result, {ResultCode::PassedBall, ResultCode::WildPitch}))
            Animate(engine, "WPOrPB");
    }
    if (isOneOf(result,
            {ResultCode::HitByPitch, ResultCode::Strikeout, ResultCode::Walk, ResultCode::WildPitch,
                ResultCode::PassedBall}))
        Narrate(engine, "PitcherResult");
    narratives.narrate(engine, {"OutIsError", "ParkResultOut", "ParkResultHit", "YearResultHit", "YearResultOut"});
    // The play stays open while the other machine decides: it is not closed and no next sheet is
    // put in force.
    if (play.AwaitingRemoteDecision)
        return;
    // The batter stays up after a wild pitch or passed ball; a run it brings home may still end
    // the game.
    const bool batterStaysUp = isOneOf(result, {ResultCode::PassedBall, ResultCode::WildPitch});
    if (ClosePlay(engine, {true, true, !batterStaysUp}))
        PutNextSheet(engine);
}
