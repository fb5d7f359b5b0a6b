// The end of a play, of a half-inning and of the game.
#include "game/play/InningEnd.h"

#include "game/cm/PitcherLimits.h"
#include "game/cm/PositionCheck.h"
#include "game/codes/ResultCodes.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/Narrative.h"
#include "game/sounds/EngineSounds.h"
#include "program/Program.h"
#include "vocabulary/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int RegularInnings = 9;
constexpr int ScoreSheetInnings = 12; // innings the line score has columns for before it grows
constexpr int TeamsTotalsColumn = 14; // "R" while the game has at most 12 innings
constexpr int StarterWinOuts = 15;

// The line score's column of R (then H, E, LOB) in inning `inning`.
int totalsColumn(int inning)
{
    return TeamsTotalsColumn + std::max(0, inning - ScoreSheetInnings);
}

void writeTeamsCell(ScoreSheet& sheet, Side side, int col, const QString& text)
{
    GridModel& teams = sheet.Teams;
    const int row = side == Side::Visitor ? 1 : 2;
    if (!sheet.kept || col >= teams.cols())
        return;
    teams.setAlignedText(row, col, text, GridAlign::CenterTop);
}

// A count, as text only where the score sheet is kept.
void writeTeamsCell(ScoreSheet& sheet, Side side, int col, int count)
{
    if (sheet.kept)
        writeTeamsCell(sheet, side, col, numberText(count));
}

// The runners the fielding side's pitchers answer for are left on base: they go into the batting
// side's LOB, on the score sheet too.
void leaveRunnersOnBase(GameState& game, Side batted)
{
    GameSide& batting = game.side(batted);
    for (UsedPitcherSlot& pitcher : game.side(opposite(batted)).UsedPitchers) {
        batting.LOB = std::int16_t(batting.LOB + pitcher.RunnersOnBase);
        pitcher.RunnersOnBase = 0;
    }
    writeTeamsCell(game.scoreSheet, batted, totalsColumn(game.Inning) + 3, batting.LOB);
}

bool leads(const GameState& game, Side side)
{
    return game.side(side).Runs > game.side(opposite(side)).Runs;
}

// A relief pitcher on whose watch his side went ahead takes the win mark, unless one is held, and
// gives up a save mark.
void markReliefWin(GameState& game, Side side)
{
    std::vector<UsedPitcherSlot>& pitchers = game.side(side).UsedPitchers;
    const bool marked
        = std::any_of(pitchers.begin(), pitchers.end(), [](const UsedPitcherSlot& p) { return p.WinFlag; });
    if (pitchers.size() > 1 && leads(game, side) && !marked) {
        pitchers.back().WinFlag = true;
        pitchers.back().SaveFlag = false; // the winning pitcher is credited with no save
    }
}

void nextBatter(LineupDetails& lineup)
{
    lineup.BatterUp = std::uint8_t(lineup.BatterUp % 9 + 1);
}

void showPendingReminder(GameEngine& engine)
{
    GameState& game = engine.game();
    if (game.PitcherRestReminderPending) {
        game.PitcherRestReminderPending = false;
        engine.seams().view->reminder(QStringLiteral("Pitcher Rest Reminder"), game.ReminderText);
    } else if (game.PitcherBattingReminderPending && !game.Modes.SpectatorMode) {
        game.PitcherBattingReminderPending = false;
        engine.seams().view->reminder(QStringLiteral("Pitcher Batting Reminder"), game.ReminderText);
    }
}

QString cannotGoOnText(const QString& reached)
{
    return QStringLiteral("The game stops unfinished and is not posted: %1, the most it can count. The clubs' "
                          "charts and the league rules leave no way to end it; correct them before this game is "
                          "played.")
        .arg(reached);
}

// Whether `batted` has come to the plate as often as the game counts, which stops it.
bool stopAtTheMostPlateAppearances(GameState& game, Side batted)
{
    int faced = 0;
    for (const UsedPitcherSlot& pitcher : game.side(opposite(batted)).UsedPitchers)
        faced += pitcher.BF;
    if (faced < MostCountedPlateAppearances)
        return false;
    game.GameCannotGoOn = cannotGoOnText(QStringLiteral("the %1 have come to the plate %2 times")
                                             .arg(game.side(batted).Team.shortName)
                                             .arg(MostCountedPlateAppearances));
    return true;
}

// The half-inning of `batted` is over: the other side bats next.
void changeSides(GameEngine& engine, Side batted)
{
    GameState& game = engine.game();
    const bool middle = batted == Side::Visitor;
    Narrate(engine, middle ? "EndOfInningMiddle" : "EndOfInning");
    PlayBetweenInningsSound(engine);
    game.HalfInning = opposite(batted);
    showPendingReminder(engine);
    game.SkipNextBatterAdvance = true;
    game.HalfInningRuns = 0;
    game.Outs = 0;
    LineupDetails& lineup = game.side(batted).LineupDetails;
    lineup.RunnerOnFirst = lineup.RunnerOnSecond = lineup.RunnerOnThird = 0;
    lineup.RunnerOnFirstPitcher = lineup.RunnerOnSecondPitcher = lineup.RunnerOnThirdPitcher = 0;
    game.ErrorInHalfInning = false;
    if (!middle) {
        ++game.Inning;
        if (game.Inning > ScoreSheetInnings)
            AddScoreSheetInningColumn(game.scoreSheet, game);
    }
    // The screen shows the new half-inning (no runners, the next side's batter at the plate)
    // before a question about the side taking the field.
    engine.seams().view->scoreboardChanged();
    engine.seams().view->labelsChanged();
    ValidatePositions(engine, batted);
    CheckPitcherLimit(engine, batted);
    if (engine.program().rules.PitcherStamina != 0)
        game.StaminaCheckDue = true;
    engine.seams().view->scoreboardChanged();
    engine.seams().view->labelsChanged();
}

} // namespace

void CheckEndOfInning(GameEngine& engine)
{
    GameState& game = engine.game();
    const Side batted = game.HalfInning;
    if (game.GameIsOver)
        return;
    const Side fieldingSide = opposite(batted);
    GameSide& batting = game.side(batted);
    GameSide& fielding = game.side(fieldingSide);

    batting.setRunsInInning(game.Inning, game.HalfInningRuns);
    const int totals = totalsColumn(game.Inning);
    writeTeamsCell(game.scoreSheet, batted, game.Inning + 1, game.HalfInningRuns);
    writeTeamsCell(game.scoreSheet, batted, totals, batting.Runs);
    writeTeamsCell(game.scoreSheet, batted, totals + 1, batting.Hits);
    writeTeamsCell(game.scoreSheet, batted, totals + 2, batting.Errors);
    writeTeamsCell(game.scoreSheet, fieldingSide, totals + 2, fielding.Errors);

    if (batted == Side::Home) {
        markReliefWin(game, Side::Home);
        if (game.Inning >= RegularInnings && leads(game, Side::Home)) {
            if (!game.Modes.QuickPlayActive)
                game.GameOverPending = true;
            game.HomeNinthNotPlayed = false;
            leaveRunnersOnBase(game, batted);
            EndGame(engine);
            return;
        }
        if (game.Inning >= RegularInnings && leads(game, Side::Visitor) && game.Outs >= 3) {
            game.HomeNinthNotPlayed = false;
            leaveRunnersOnBase(game, batted);
            EndGame(engine);
            return;
        }
    }
    if (game.Outs < 3) {
        game.SkipNextBatterAdvance = false;
        stopAtTheMostPlateAppearances(game, batted);
        return;
    }

    game.CompBuntedThisHalf = false;
    // A two-strike foul bunt belongs to the batter who fouled it, not to the next half-inning.
    game.play.BuntPlayCode.clear();
    std::vector<UsedPitcherSlot>& battingPitchers = batting.UsedPitchers;
    if (battingPitchers.size() == 1 && leads(game, batted) && battingPitchers[0].IPOuts >= StarterWinOuts) {
        battingPitchers[0].WinFlag = true;
        battingPitchers[0].LossFlag = false;
    }
    leaveRunnersOnBase(game, batted);
    if (batted == Side::Visitor) {
        markReliefWin(game, Side::Visitor);
        if (game.Inning == RegularInnings && leads(game, Side::Home)) {
            game.HomeNinthNotPlayed = true;
            writeTeamsCell(game.scoreSheet, Side::Home, RegularInnings + 1, QStringLiteral("x"));
            EndGame(engine);
            return;
        }
    }
    if (batted == Side::Home && game.Inning == LastCountedInning) {
        game.GameCannotGoOn
            = cannotGoOnText(QStringLiteral("it is still tied after %1 innings").arg(LastCountedInning));
        return;
    }
    if (stopAtTheMostPlateAppearances(game, batted))
        return;
    const QString& result = game.play.ResultCode;
    if (result != ResultCode::CaughtStealing && result != ResultCode::PickedOff)
        nextBatter(batting.LineupDetails);
    changeSides(engine, batted);
}

void AdvanceBattingOrder(GameEngine& engine)
{
    GameState& game = engine.game();
    if (game.GameIsOver || game.Modes.QuickPlayStopReached)
        return;
    if (game.SkipNextBatterAdvance) {
        game.SkipNextBatterAdvance = false;
        return;
    }
    nextBatter(game.batting().LineupDetails);
    engine.seams().view->labelsChanged();
}

void EndGame(GameEngine& engine)
{
    GameState& game = engine.game();
    game.GameTimeSeconds
        = std::int32_t(std::lround(engine.seams().clock->seconds() - game.GameStartClock + game.CarriedGameSeconds));
    ClearLosingSaveMark(engine);
    if (!engine.program().pregame.PlayToActive && game.GameOverPending) {
        Narrate(engine, "WalkOff");
        engine.seams().view->reminder(QStringLiteral("Game Over"),
            QStringLiteral("Walk off win for the %1. Click Game Over to continue.").arg(game.Home.Team.shortName));
    }
    game.InGameLineupChange = false;
    engine.endGame();
}

void ClearLosingSaveMark(GameEngine& engine)
{
    GameState& game = engine.game();
    for (Side side : BothSides) {
        std::vector<UsedPitcherSlot>& pitchers = game.side(side).UsedPitchers;
        if (pitchers.size() <= 1 || !leads(game, opposite(side)))
            continue;
        const auto saved
            = std::find_if(pitchers.begin(), pitchers.end(), [](const UsedPitcherSlot& p) { return p.SaveFlag; });
        if (saved != pitchers.end())
            saved->SaveFlag = false;
    }
}
