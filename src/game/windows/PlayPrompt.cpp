// The play controls' captions, prompts and enabled buttons by sheet.
#include "game/windows/PlayPrompt.h"

#include "program/GameSettings.h"
#include "state/game/GameState.h"

namespace {

// Chooses what the play controls say and allow for the chart sheet in force. sheetPrompt picks a
// helper by the sheet code; each helper starts from a default PlayPrompt and changes only the
// fields its sheet needs, so whatever it leaves alone keeps the struct's default. The choices rest
// on who manages the side that decides, the automatic click settings, quick play and whether the
// game runs over the internet. Nothing here changes the game, so the functions can be called again
// whenever the state changes.
const QString ComputerPlayBanner
    = QStringLiteral("Click Computer Result or Press ALT+R for game play, click other buttons as needed.");

// The side to ask about depends on the chart: the fielding side for the pitcher, stamina and
// Yellow-X charts, the batting side for the batter's and runners' charts.
bool computerDecides(const GameState& game, Side side)
{
    return game.Roles.side(side).Game;
}

bool runnersOn(const GameState& game)
{
    const LineupDetails& lineup = game.batting().LineupDetails;
    return lineup.RunnerOnFirst != 0 || lineup.RunnerOnSecond != 0 || lineup.RunnerOnThird != 0;
}

PlayPrompt pitcherPrompt(const GameState& game, const GameSettings& settings, PlayStanding standing)
{
    PlayPrompt prompt;
    const bool oneClick = settings.ComputerMgrAutoClick != 0;
    const bool auxAuto = settings.AuxChartsAutoClick != 0;
    const bool pitchingComputer = computerDecides(game, game.fieldingSide());
    // One-click is tested before the computer manager, so its caption shows even when the computer
    // manages the side in the field. It also turns the manual roll off.
    if (oneClick) {
        // Between two copies the pitcher's throw waits for its Play Result Pitcher.
        prompt.caption = standing.internet ? QStringLiteral("Play &Result Pitcher") : QStringLiteral("1-Click &Result");
        prompt.banner = standing.internet
            ? AfterPressBanner
            : QStringLiteral("Click 1-Click Result or Press ALT+R for game play, click other buttons as needed.");
        prompt.manualRoll = false;
    } else if (pitchingComputer) {
        prompt.caption = ComputerCaption;
        prompt.banner = ComputerPlayBanner;
    } else {
        // A person's throw sets no banner here, so the default one stays.
        prompt.caption = QStringLiteral("Play &Result Pitcher");
    }
    // Off only when the computer manages the fielding side and the auxiliary charts are not
    // clicked automatically.
    prompt.intentionalWalk = !(pitchingComputer && !auxAuto);
    const bool runners = runnersOn(game);
    prompt.steal = runners;
    prompt.bunt = runners && game.Outs < 2;
    // When the computer manages the batting side, steal and bunt are its decisions, so a person
    // gets the buttons only with the auxiliary charts on automatic. With a runner on, one out and
    // that setting off, both are disabled although both would be possible.
    if (runners && computerDecides(game, game.battingSide()) && !auxAuto)
        prompt.steal = prompt.bunt = false;
    prompt.quickPlay = !standing.internet;
    prompt.previousPlay = game.play.PreviousPlayAvailable;
    return prompt;
}

// Takes no settings: one-click does not alter the stamina captions, which depend only on who
// manages the side in the field.
PlayPrompt staminaPrompt(const GameState& game, PlayStanding standing)
{
    PlayPrompt prompt;
    if (computerDecides(game, game.fieldingSide())) {
        prompt.caption = ComputerCaption;
        prompt.banner = QStringLiteral("Click Computer Result or Press ALT+R to check Pitcher Stamina");
    } else {
        prompt.caption = QStringLiteral("Play &Result Stamina");
        prompt.banner = QStringLiteral("Click Play Result or Press ALT+R to check Pitcher Stamina");
    }
    prompt.quickPlay = !standing.internet;
    return prompt;
}

PlayPrompt batterPrompt(const GameState& game, const GameSettings& settings, PlayStanding standing)
{
    PlayPrompt prompt;
    const QString& modifier = game.play.PitcherModifier;
    const bool subChart = game.play.SheetCode == ChartSheet::WalkStrikeout;
    const bool oneClick = settings.ComputerMgrAutoClick != 0;
    // Any modifier other than SO, an empty one included, is worded as BB.
    const QString column = modifier == QLatin1String("SO") ? QStringLiteral("SO") : QStringLiteral("BB");
    // In a local one-click game no caption is set here and the default stands. Over the internet
    // the person's caption is set even with one-click on, though without the sub-chart banner.
    if (!oneClick || standing.internet) {
        prompt.caption = subChart ? QStringLiteral("Play &Result ") + column : QStringLiteral("Play &Result Batter");
        if (subChart && !oneClick)
            prompt.banner
                = QStringLiteral("Click Play Result or Press ALT+R for ") + column + QStringLiteral(" result.");
    }
    const bool automatic = game.Modes.QuickPlayActive || (oneClick && !standing.internet);
    // Replaces the person's wording from above when the computer bats, outside quick play and with
    // one-click off. On the sub-chart with modifier SO the banner becomes "Click Computer Result
    // or Press ALT+R for SO Result."
    if (!automatic && !oneClick && computerDecides(game, game.battingSide())) {
        prompt.banner = subChart
            ? QStringLiteral("Click Computer Result or Press ALT+R for ") + column + QStringLiteral(" Result.")
            : ComputerPlayBanner;
        prompt.caption = ComputerCaption;
    }
    // Previous Play is off on the walk and strikeout sub-chart.
    prompt.previousPlay = !subChart;
    return prompt;
}

// The injury chart's prompt names the throw it waits for: who is hurt, then for how long.
QString injuryChartBanner(const Play& play, bool computer)
{
    // The pending flag is tested first, so a role still held in InjuredRole has no effect while no
    // check is pending.
    if (!play.InjuryCheckPending)
        return computer ? QStringLiteral("Click Computer Result or Press ALT+R for Yellow-X/Injury Chart result.")
                        : QStringLiteral("Click Play Result or Press ALT+R for Yellow-X/Injury Chart result.");
    if (play.InjuredRole.isEmpty())
        return computer ? QStringLiteral("Click Computer Result or Press ALT+R to determine possible Injured Position.")
                        : QStringLiteral("Click Play Result or Press ALT+R to determine possible Injured Position.");
    return computer ? QStringLiteral("Computer Result or Press ALT+R to determine Injury Duration.")
                    : QStringLiteral("Click Play Result or Press ALT+R to determine Injury Duration.");
}

// The side in the field makes this throw, so its manager decides the wording. Neither one-click
// nor quick play is considered.
PlayPrompt yellowXPrompt(const GameState& game)
{
    PlayPrompt prompt;
    const bool computer = computerDecides(game, game.fieldingSide());
    const bool injuryChart = game.play.SheetCode == ChartSheet::YellowXInjury;
    prompt.caption = computer ? ComputerCaption : QStringLiteral("Play &Result YellowX");
    if (injuryChart)
        prompt.banner = injuryChartBanner(game.play, computer);
    else
        prompt.banner = computer ? ComputerPlayBanner
                                 : QStringLiteral("Click Play Result or Press ALT+R for Yellow-X Chart result.");
    prompt.previousPlay = game.play.PreviousPlayAvailable;
    return prompt;
}

// The wording that differs between the runners' charts. computerBanner replaces banner when the
// computer's throw waits for a press; the caption is then the common computer caption.
struct RunnersChartTexts {
    QString caption;
    QString banner;
    QString computerBanner;
};

// The bunt, steal and extra-base charts: a throw the batting side's computer manager waits for says so.
PlayPrompt runnersChartPrompt(
    const GameState& game, const GameSettings& settings, PlayStanding standing, const RunnersChartTexts& texts)
{
    PlayPrompt prompt;
    prompt.caption = texts.caption;
    prompt.banner = texts.banner;
    // Put in force from the pitcher's chart, they leave its Previous Play as it was.
    prompt.previousPlay = game.play.PreviousPlayAvailable;
    // One-click makes the throw at once in a local game, but over the internet only on the copy
    // that holds control. With one-click on and control elsewhere, a computer batting side
    // therefore still gets the computer caption.
    const bool atOnce = settings.ComputerMgrAutoClick != 0 && (!standing.internet || standing.holdsControl);
    if (!atOnce && !game.Modes.QuickPlayActive && computerDecides(game, game.battingSide())) {
        prompt.caption = ComputerCaption;
        prompt.banner = texts.computerBanner;
    }
    return prompt;
}

// The throw of an extra-base attempt: the person's, or the computer manager's when it sent the
// runner and the throw is not made at once.
PlayPrompt mgrDecisionPrompt(const GameState& game, const GameSettings& settings, PlayStanding standing)
{
    PlayPrompt prompt = runnersChartPrompt(game, settings, standing,
        {QStringLiteral("Play &Result MD"),
            QStringLiteral("Click Play Result or Press ALT+R for Manager Decison result."),
            QStringLiteral("Computer Mgr attempting extra base, Click Computer Result or Press ALT+R for result.")});
    // Set after the shared prompt, which would otherwise carry over the play's own Previous Play
    // flag.
    prompt.previousPlay = true;
    return prompt;
}

} // namespace

// A sheet with no branch here gets a default PlayPrompt. A new chart needs its own branch to have
// a caption and banner.
PlayPrompt sheetPrompt(const GameState& game, const GameSettings& settings, PlayStanding standing)
{
    const ChartSheet sheet = game.play.SheetCode;
    if (sheet == ChartSheet::Pitcher)
        return pitcherPrompt(game, settings, standing);
    if (sheet == ChartSheet::PitcherStamina)
        return staminaPrompt(game, standing);
    if (sheet == ChartSheet::Batter || sheet == ChartSheet::WalkStrikeout)
        return batterPrompt(game, settings, standing);
    if (sheet == ChartSheet::YellowX || sheet == ChartSheet::YellowXInjury)
        return yellowXPrompt(game);
    if (sheet == ChartSheet::MgrDecision)
        return mgrDecisionPrompt(game, settings, standing);
    if (sheet == ChartSheet::Bunt)
        return runnersChartPrompt(game, settings, standing,
            {QStringLiteral("Play &Result Bunt"), QStringLiteral("Click Play Result or Press ALT+R for Bunt result."),
                QStringLiteral("Computer Manager attempting Bunt, Click Computer Result or Press ALT+R for result.")});
    if (sheet == ChartSheet::Steal)
        return runnersChartPrompt(game, settings, standing,
            {QStringLiteral("Play &Result SB"),
                QStringLiteral("Click Play Result or Press ALT+R for Stolen Base result."),
                QStringLiteral("Computer Manager attempting SB, Click Computer Result or Press ALT+R for result.")});
    return {};
}

// Tells only whether the bases allow a steal. Unlike pitcherPrompt it does not ask who manages the
// batting side, so true does not mean the button is enabled.
bool stealPossible(const GameState& game)
{
    return runnersOn(game);
}

// The same bases and outs rule as in pitcherPrompt, which must change with it: a runner on with
// one out allows a bunt, with two outs it does not.
bool buntPossible(const GameState& game)
{
    return runnersOn(game) && game.Outs < 2;
}

// Each test can only refuse: the button needs the pitcher's sheet, a side managed here and, over
// the internet, control of the game.
bool lineupButtonEnabled(
    const GameState& game, Side shown, const GameSettings& settings, PlayStanding standing, bool managesShown)
{
    if (game.play.SheetCode != ChartSheet::Pitcher || !managesShown)
        return false;
    // A side whose substitutions the computer makes opens its lineup only when the settings
    // display those changes.
    if (game.Roles.side(shown).Subs && settings.DisplayCompMgrChanges == 0)
        return false;
    if (standing.internet && !standing.holdsControl)
        return false;
    // The last test holds back only the side in the field, while its current pitcher's BF is 0.
    // The batting side passes, and so does a side with no current pitcher, since the pointer is
    // checked before it is read.
    const UsedPitcherSlot* pitcher = game.side(shown).currentPitcher();
    return !(game.battingSide() != shown && pitcher && pitcher->BF == 0);
}

// Removes each ampersand, so "Play &Result SB" becomes "Play Result SB"; a doubled one would
// vanish as well. The copy is needed because remove changes the string it is called on.
QString plainCaption(const QString& caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&'));
}
