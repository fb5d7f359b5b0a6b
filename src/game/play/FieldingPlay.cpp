// The fielder of a play, and the names of its animation and narrative.
#include "game/play/FieldingPlay.h"

#include "game/anim/EngineAnimation.h"
#include "game/codes/Positions.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/play/ResultFrame.h"
#include "game/record/BatterBox.h"
#include "program/Program.h"

#include <QStringList>

namespace {

// The fielding chart's row for a play, 0 for none: 1 ground balls, 2 fly balls, 3 the defence's
// automatic outs, 4 bunts, 5 singles, 6 the other hits and the rated errors "ED" and "E++" on the
// batter's chart, 7 the other errors.
int fieldingRow(const QString& code, ChartSheet sheet, const QString& errorCode)
{
    // The order of the tests matters. On the bunt sheet ground and fly codes are held back from
    // rows 1 and 2 and reach row 4, so "G" gives 4 there and 1 on other sheets.
    const bool bunt = sheet == ChartSheet::Bunt;
    if (isOneOf(code, {ResultCode::Ground, ResultCode::GroundStar, ResultCode::FieldersChoice, ResultCode::DoublePlay})
        && !bunt)
        return 1;
    if (code == ResultCode::Fly && !bunt)
        return 2;
    if (code == ResultCode::DefenceOut)
        return 3;
    // Takes whatever is left on the bunt sheet, so the tests below apply to the other sheets only.
    // The defence's automatic out is tested earlier and keeps row 3 even on a bunt.
    if (isOneOf(code, {ResultCode::SacrificeHit, ResultCode::BuntMiss}) || bunt)
        return 4;
    if (code == ResultCode::Single)
        return 5;
    if (isOneOf(code,
            {ResultCode::OutfieldDouble, ResultCode::DoubleStar, ResultCode::Double, ResultCode::Triple,
                ResultCode::HomeRun, ResultCode::SingleStar, ResultCode::OutfieldSinglePlus, ResultCode::SinglePlus,
                ResultCode::OutfieldSingle, ResultCode::OutfieldSacrificeFly, ResultCode::SacrificeFly,
                ResultCode::OutfieldFly}))
        return 6;
    // The kind of error matters only on the batter's chart, so ErrorCode must be set before the
    // lookup. On the pitcher's chart each error uses row 7, and on the remaining sheets an error
    // has no row.
    if (code == ResultCode::Error && sheet == ChartSheet::Batter)
        return isOneOf(errorCode, {ResultCode::ErrorD, ResultCode::ErrorPlusPlus}) ? 6 : 7;
    if (code == ResultCode::Error && sheet == ChartSheet::Pitcher)
        return 7;
    return 0;
}

// Turns the charted fielder into the outfielder behind him. The corners and the battery map
// directly; any other position, an outfielder's included, is replaced by the percent roll: up to
// 50 centre, 51 to 75 left, above that right. A shortstop with a roll of 60 becomes "LF".
QString outfielderFor(const QString& fielder, int fielderPercent)
{
    if (fielder == TextCode("1B"))
        return QStringLiteral("RF");
    if (fielder == TextCode("3B"))
        return QStringLiteral("LF");
    if (fielder == TextCode("C") || fielder == TextCode("P"))
        return QStringLiteral("CF");
    if (fielderPercent <= 50)
        return QStringLiteral("CF");
    return fielderPercent <= 75 ? QStringLiteral("LF") : QStringLiteral("RF");
}

// Chooses the fielder; false when the play has no row on the fielding chart.
bool chooseFielder(GameEngine& engine)
{
    GameState& game = engine.game();
    Play& play = game.play;
    const int row = fieldingRow(play.FieldingPlayCode, play.SheetCode, play.ErrorCode);
    if (row == 0)
        return false;
    // The roll is shifted by 9 to index the chart, so a roll of 10 reads entry 1. Trimming lets a
    // padded cell match the codes compared below.
    QString fielder = engine.program().gameData.FieldingChart[row].Roll[play.Dice.FieldingRoll - 9].trimmed();
    // A batter shown on the left pulls to the right side of the field: "IC" becomes first base for
    // him and third base for the others.
    const bool left = BatterShownLeft(game, game.battingSide());
    if (fielder == TextCode("IC"))
        fielder = left ? QStringLiteral("1B") : QStringLiteral("3B");
    else if (fielder == TextCode("IM"))
        fielder = left ? QStringLiteral("2B") : QStringLiteral("SS");
    else if (fielder == TextCode("OF"))
        fielder = left ? QStringLiteral("RF") : QStringLiteral("LF");
    // Runs after the codes above are resolved, because outfielderFor needs a real position: "IC"
    // with a left-handed batter becomes "1B" and then "RF".
    if (isOneOf(play.FieldingPlayCode,
            {ResultCode::OutfieldSingle, ResultCode::OutfieldSinglePlus, ResultCode::OutfieldDouble,
                ResultCode::OutfieldSacrificeFly, ResultCode::OutfieldFly}))
        fielder = outfielderFor(fielder, play.Dice.PlayPercent4);
    play.PlayFielderPos = fielder;
    return true;
}

// Sets AnimationName and the narrative key of the play.
void namePlay(GameState& game)
{
    Play& play = game.play;
    QString& event = game.pbp.PlayByPlayEvent;
    const QString& code = play.FieldingPlayCode;
    const bool bunt = play.SheetCode == ChartSheet::Bunt;
    const bool chartSheet = play.SheetCode == ChartSheet::Pitcher || play.SheetCode == ChartSheet::Batter;
    // Tested before the play code, whatever that is. It sets only the narrative key and leaves
    // AnimationName as it was.
    if (play.ThirdOutGroundBall) {
        event = QStringLiteral("GroundOut");
    } else if (isOneOf(code, {ResultCode::Ground, ResultCode::GroundStar})) {
        // On the bunt sheet only the animation is named here; the narrative key keeps the value it
        // had before the call.
        play.AnimationName = QStringLiteral("GroundOut");
        if (!bunt)
            event = QStringLiteral("GroundOut");
    } else if (code == ResultCode::FieldersChoice) {
        // A fielder's choice gets the ground-out narrative but no animation name of its own, so
        // the earlier AnimationName stays.
        if (!bunt)
            event = QStringLiteral("GroundOut");
    } else if (code == ResultCode::DoublePlay) {
        play.AnimationName = QStringLiteral("DoublePlay");
        if (!bunt)
            event = QStringLiteral("DoublePlay");
    } else if (isOneOf(code,
                   {ResultCode::SacrificeFly, ResultCode::OutfieldSacrificeFly, ResultCode::OutfieldFly,
                       ResultCode::Fly})) {
        play.AnimationName = QStringLiteral("FlyOut");
        if (!bunt)
            event = QStringLiteral("FlyOut");
    } else if (code == ResultCode::Error && chartSheet) {
        // The fielder must be chosen by now, since he decides between the fly and ground
        // animations. Only "E+" has a ground variant of its own; the other kinds share the plain
        // one.
        const QString& kind = play.ErrorCode;
        if (isOutfielder(play.PlayFielderPos))
            play.AnimationName = kind == ResultCode::ErrorPlus ? QStringLiteral("BatterErrorFly2")
                : kind == ResultCode::ErrorPlusPlus            ? QStringLiteral("BatterErrorFly3")
                : kind == ResultCode::ErrorD                   ? QStringLiteral("BatterErrorFlyD")
                                                               : QStringLiteral("BatterErrorFly");
        else
            play.AnimationName = kind == ResultCode::ErrorPlus ? QStringLiteral("BatterErrorGround2")
                                                               : QStringLiteral("BatterErrorGround");
        // "ED" has no narrative key of its own and is told as a plain error, though its fly
        // animation differs.
        event = kind == ResultCode::ErrorPlus   ? QStringLiteral("Error2B")
            : kind == ResultCode::ErrorPlusPlus ? QStringLiteral("Error3B")
                                                : QStringLiteral("Error");
    } else if (play.BuntPlayCode == ResultCode::SacrificeHitError) {
        // Reached only when the play code matched none of the cases above. The error on the bunt
        // is charged to the man who fielded it, without a look at his rating.
        play.AnimationName = QStringLiteral("BatterErrorGround");
        play.ErrorFielderPos = play.PlayFielderPos;
    } else if (isOneOf(code,
                   {ResultCode::OutfieldSinglePlus, ResultCode::SingleStar, ResultCode::SinglePlus,
                       ResultCode::OutfieldSingle, ResultCode::Single})
        && !bunt) {
        // Animation and narrative share the same name for hits, so one assignment sets both.
        play.AnimationName = event = QStringLiteral("Single");
    } else if (isOneOf(code,
                   {ResultCode::OutfieldDouble, ResultCode::DoubleStar, ResultCode::Double, ResultCode::Triple,
                       ResultCode::HomeRun})) {
        const bool homeRun = code == ResultCode::HomeRun;
        play.AnimationName = event = homeRun ? QStringLiteral("HomeRun") : QStringLiteral("ExtraBaseHit");
        // Down the line means a percent roll of 71 to 80 on a ball to left or right field; a ball
        // to centre never counts.
        const bool alongTheLine = play.Dice.PlayPercent2 >= 71 && play.Dice.PlayPercent2 <= 80
            && (play.PlayFielderPos == TextCode("LF") || play.PlayFielderPos == TextCode("RF"));
        // The triple is recognised by ResultCode, not by the play code used above. The mark is
        // only ever set here, never cleared.
        if (alongTheLine && (homeRun || play.ResultCode != ResultCode::Triple))
            play.DownTheLineHit = true;
    }
}

// Gives the narrative key for the second half of a play, told after the animation. A key with no
// follow-up comes back unchanged.
QString followUp(const QString& event, const QString& buntCode, bool animation)
{
    static const std::pair<const char*, const char*> plain[] = {{"GroundOut", "GroundOut2"}, {"FlyOut", "FlyOut2"},
        {"DoublePlay", "DoublePlay2"}, {"BuntFlyOut", "BuntFlyOut2"}, {"Error", "Error2"}, {"Error2B", "Error2B2"},
        {"Error3B", "Error3B2"}, {"Single", "Single2"}, {"ExtraBaseHit", "ExtraBaseHit2"}};
    for (const auto& [from, to] : plain)
        if (event == QLatin1String(from))
            return textOf(QLatin1StringView(to));
    // With game animation on, the home run's second text is replaced by the key "Done".
    if (event == TextCode("HomeRun"))
        return animation ? QStringLiteral("Done") : QStringLiteral("HomeRun2");
    // A bunt grounder on which an error was made continues as a single, since the batter was not
    // put out.
    if (event == TextCode("BuntGroundOut"))
        return buntCode == ResultCode::SacrificeHitError ? QStringLiteral("BuntSingle2")
                                                         : QStringLiteral("BuntGroundOut2");
    if (event == TextCode("BuntDoublePlay"))
        return QStringLiteral("BuntDoublePlay2");
    if (event == TextCode("BuntSingle"))
        return QStringLiteral("BuntSingle2");
    return event;
}

} // namespace

void SetFieldingPlay(GameEngine& engine, FieldingMode mode)
{
    GameState& game = engine.game();
    Play& play = game.play;
    // A fielder is looked up only when neither position is set, so one chosen earlier in the play,
    // as when an out is checked for an error, is kept and the ball does not change hands.
    if (play.PlayFielderPos.isEmpty() && play.ErrorFielderPos.isEmpty()) {
        // Without a chart row nothing has been written yet, and the play is neither named nor
        // narrated.
        if (!chooseFielder(engine))
            return;
        if (mode == FieldingMode::ErrorFielderOnly) {
            play.ErrorFielderPos = play.PlayFielderPos;
            return;
        }
        if (mode == FieldingMode::FielderOnly)
            return;
    } else if (mode != FieldingMode::Play) {
        // The fielder is already known, so he is charged without a new lookup; a charge already
        // made is not overwritten.
        if (mode == FieldingMode::ErrorFielderOnly && play.ErrorFielderPos.isEmpty())
            play.ErrorFielderPos = play.PlayFielderPos;
        return;
    }
    // From here only FieldingMode::Play remains. The order is fixed: names first, then the opening
    // text, the animation and the follow-up, each using what the step before it left.
    namePlay(game);
    PlayByPlayResults(engine);
    // A reference to the game's own key, so the tests below see its present value and the
    // assignment further down is what the second narration reads.
    QString& event = game.pbp.PlayByPlayEvent;
    if (event != TextCode("BuntMiss") && play.FieldingPlayCode != ResultCode::DefenceOut)
        AnimatePlay(engine);
    // A missed bunt and a bunt fouled out end with the opening text; a follow-up would tell of a
    // ball in play.
    if (event == TextCode("BuntMiss") || play.BuntFoulOutFlag)
        return;
    // The key must change before the second call, which would otherwise be given the opening's key
    // again.
    event = followUp(event, play.BuntPlayCode, engine.program().settings.GameAnimation != 0);
    PlayByPlayResults(engine);
}

void AnimatePlay(GameEngine& engine)
{
    const GameSettings& settings = engine.program().settings;
    const GameModes& modes = engine.game().Modes;
    // With animation switched off the view is still called while ChartMode is 0; only both
    // settings together suppress it here.
    if (!engine.presentationShown() || modes.QuickPlayStopReached
        || (settings.GameAnimation == 0 && settings.ChartMode != 0))
        return;
    // The hooks live on this call's stack, so the pointer given to the view holds only until the
    // function returns, while animationMemory belongs to the game and lasts from play to play.
    EngineAnimationHooks hooks(engine);
    GameState& game = engine.game();
    engine.seams().view->animate({game.play.AnimationName, animationPlayOf(engine), &hooks, &game.animationMemory});
}
