// Play Thru Selected Game: the run of scheduled games played by the computer, one game per turn
// of the event loop, with its progress window and "Quit QuickPlay".
#include "game/pregame/windows/frmPreSchedGame.h"

#include "data/roster/TeamList.h"

#include "data/ScheduleDates.h"
#include "game/gameover/GameOverRunner.h"
#include "game/pregame/ScheduleList.h"
#include "game/pregame/windows/PreGameButtons.h"
#include "game/seams/GameRandom.h"
#include "game/season/SeasonRunner.h"
#include "game/season/StoppedGame.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/MinimisedRestore.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/controls/frmProgress2.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace {

constexpr std::uint32_t ProgressBack = Palette::MenuGreen;
constexpr std::uint32_t ProgressText = Palette::LightGreen;
const QString NoBallparkText = QStringLiteral("Home Team does not have a ballpark defined.\n"
                                              "Go to Organize Teams and choose ballpark for Home Team.");

} // namespace

void frmPreSchedGame::chkPlayTo_Click()
{
    if (runner_)
        return;
    PreGame& pregame = program_.pregame;
    GameState& game = program_.game;
    pregame.ResumingSavedGame = false;
    SelRow = 0;
    game.Visitor.TeamIdx = selected_.SelVisitorTeamIdx;
    game.Home.TeamIdx = selected_.SelHomeTeamIdx;
    game.Visitor.LineupNbr = selected_.SelVisitorLineupNbr;
    game.Home.LineupNbr = selected_.SelHomeLineupNbr;
    pregame.CurrentGameID = selected_.SelGameID;
    if (selected_.SelVisitorTeamIdx == 0 || selected_.SelHomeTeamIdx == 0) {
        showRefusal(program_, {QStringLiteral("Please select un-played game"), ScheduledGameTitle, true});
        return;
    }
    if (pregame.HasSavedGames || SavedGameInRun(pregame.ScheduleList, pregame.CurrentGameID)) {
        showRefusal(program_,
            {QStringLiteral("Please complete saved game(s) before using Quick Play."), ScheduledGameTitle, true});
        return;
    }
    pregame.PlayToLastGameID = pregame.CurrentGameID;
    PreGameContext start = context();
    for (Side side : BothSides)
        if (auto failed = ReadTeam(start, side, PreGameWindow::Scheduled))
            showRefusal(program_, *failed);
    game.Roles = roles.read();
    if (pregame.GameParkID == 0) {
        showRefusal(program_, {NoBallparkText, ScheduledGameTitle, true});
        return;
    }
    if (!journalAllowsPlay())
        return;
    if (!askGameQuestion(program_,
            QStringLiteral("Please confirm that you want the computer to Quick Play through selected game.\n"
                           "Click Yes to Quick Play selected game(s), otherwise Click No."),
            QStringLiteral("Quick Play Selected Games")))
        return;
    startRun();
}

void frmPreSchedGame::startRun()
{
    SeasonRunOptions options;
    options.lastGameID = selected_.SelGameID;
    options.runSeed = links_.playToSeed != 0 ? links_.playToSeed : clockSeed();
    // An exhibition game played before in this session must not take Save Stats from these.
    program_.pregame.ExhibitionGame = false;
    options.finish = GameOverDefaults(program_);
    options.today = QDate::currentDate();
    options.postingBatch = links_.playToPostingBatch;
    options.seams = [this](std::uint64_t seed) {
        showGameProgress();
        return links_.playToSeams ? links_.playToSeams(seed) : GameSeams::headless(seed);
    };
    // The roles the run puts back are those the window found, whatever the buttons show now.
    program_.game.Roles = savedRoles_;
    runner_ = std::make_unique<SeasonRunner>(program_, std::move(options));
    program_.pregame.PlayToMinimized = chkQuickPlayMinimized->isChecked();
    runGames_ = 0;
    listShown_.invalidate();
    progressShown_.invalidate();

    progress = new frmProgress2({}, nullptr);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    setBackColor(*progress, ProgressBack);
    setBackColor(*progress->lblProgress, ProgressBack);
    setForeColor(*progress->lblProgress, ProgressText);
    progress->attachPlayToRun(this, program_.pregame.PlayToActive, program_.pregame.PlayToMinimized);
    setRunControls(true);
    QTimer::singleShot(0, this, [this] { playToStep(); });
}

void frmPreSchedGame::setRunControls(bool running)
{
    cmdQuitQuickPlay->setVisible(running);
    cmdQuitQuickPlay->setEnabled(running);
    roles.setEnabled(false);
    for (CommandButton* button : {chkNext, chkPlayTo, chkHostInternet})
        button->setEnabled(false);
    cmdCancel->setEnabled(!running);
    cmdEditSched->setEnabled(!running && editLinkAvailable());
    // The run plays on from the day and the tick it started with; the calendar comes back on the
    // day of the first game left to play.
    Calendar->setEnabled(!running);
    chkQuickPlayMinimized->setEnabled(!running);
}

void frmPreSchedGame::showGameProgress()
{
    if (!progress)
        return;
    if (!progressShown_.isValid() || progressShown_.elapsed() >= links_.playToShowEveryMs) {
        nameGameInProgress();
        progressShown_.start();
    }
    if (program_.pregame.PlayToMinimized) {
        minimiseWindow(*this);
        progress->showMinimized();
    } else if (!progress->isVisible()) {
        progress->show();
    }
}

void frmPreSchedGame::nameGameInProgress()
{
    // The caption and the text name one game: each club's code and name from one entry of the run's
    // team list, found by the club the game being set up holds.
    const GameState& game = program_.game;
    const auto club = [this](const GameSide& side) {
        const TeamListEntry* entry = findTeamByIndex(program_.roster.TeamList, side.TeamIdx);
        return entry ? std::pair(entry->teamID, entry->fullName) : std::pair(side.Team.teamID, side.TeamName);
    };
    const auto [visitorsID, visitors] = club(game.Visitor);
    const auto [homeID, home] = club(game.Home);
    const QString date = scheduleDateText(program_.pregame.GameDate);
    progress->setWindowTitle(QStringLiteral("Tarquel PC Baseball Quick Play: ") + visitorsID + QStringLiteral("@")
        + homeID + QStringLiteral("  ") + date);
    progress->showProgressText(QStringLiteral("Running Quick Play ") + visitors + QStringLiteral(" @ ") + home
        + QStringLiteral("  ") + date + QStringLiteral(" - Please Wait ... "));
}

void frmPreSchedGame::playToStep()
{
    if (!runner_)
        return;
    // "Quit QuickPlay" pressed while the list was shown: no further game starts.
    if (program_.pregame.QuitQuickPlay || runner_->ended()) {
        endRun();
        return;
    }
    try {
        if (runner_->playNext())
            ++runGames_;
    } catch (const std::exception& error) {
        runner_.reset();
        endRun();
        WriteErrorLog(
            program_, windowErrorLocation(QStringLiteral("frmPreSchedGame"), QStringLiteral("chkPlayTo_Click")), error);
        return;
    }
    if (runner_->ended()) {
        endRun();
        return;
    }
    if (!listShown_.isValid() || listShown_.elapsed() >= links_.playToShowEveryMs) {
        relistDay();
        showCounter();
        listShown_.start();
    }
    QTimer::singleShot(links_.playToPauseMs, this, [this] { playToStep(); });
}

void frmPreSchedGame::endRun()
{
    std::optional<Prompt> message;
    bool passedOver = false;
    // A run that no failure cut short has kept the list and the teams' records as the season holds
    // them, game by game (a game stopped by a failure may have been posted all the same); a
    // tournament's postings also fill later games.
    const bool listFollowed = runner_ && program_.rules.TourneyMode == 0
        && !(runner_->ended() && runner_->endReason() == RunEnd::GameStopped);
    if (runner_) {
        if (runner_->ended()) {
            message = runner_->endMessage();
            passedOver = runner_->endReason() == RunEnd::HumanManagedDay;
            // The refusal names a side at most: the person is told which game of the run it was.
            const RunEnd why = runner_->endReason();
            if (message && (why == RunEnd::NotReady || why == RunEnd::NoBallpark || why == RunEnd::SetupRefused))
                message->text += QStringLiteral("\nQuick Play stopped at %1.")
                                     .arg(stoppedGameText(program_, runner_->stoppingSide()));
        }
        // What the game over window would have told of each game (a logo not copied) is told once.
        if (const QStringList& notes = runner_->resultNotes(); !notes.isEmpty()) {
            const QString text = notes.join(QLatin1Char('\n'));
            if (message && !message->text.isEmpty())
                message->text += QStringLiteral("\n\n") + text;
            else
                message = Prompt{QStringLiteral("ResultNotes"), text, QStringLiteral("Game Results"), PromptButtons::OK,
                    PromptTone::GameWarning};
        }
        runner_.reset(); // a run still going ends here: roles back, the flag cleared
    }
    setRunControls(false);
    if (progress)
        progress->close();
    if (program_.pregame.PlayToMinimized) {
        showRestored(*this);
        program_.pregame.PlayToMinimized = false;
    }
    guarded("chkPlayTo_Click", [this, listFollowed] {
        if (listFollowed)
            startFromList();
        else
            readSchedule();
        listDay();
        showCounter();
    });
    if (passedOver)
        roles.show(program_.game.Roles);
    if (message)
        MessageBoxPrompter(program_.messages()).inform(*message);
}
