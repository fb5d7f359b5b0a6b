// The game screen: its controls, the start of a game and leaving it (what the engine reports is
// in frmGameReports.cpp).
#include "game/windows/frmGame.h"

#include "game/windows/PlayPrompt.h"

#include "game/play/PlayResolution.h"
#include "game/posting/PostingDriver.h"
#include "game/setup/GameScreenLoad.h"
#include "game/windows/WindowPacer.h"
#include "game/windows/frmBoxScore.h"
#include "game/windows/frmChoice.h"
#include "game/windows/frmReminder.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "platform/forms/Named.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/ui/GridTableModel.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The engine owns its view; this one hands every report to the screen.
class ScreenView : public GameView {
public:
    explicit ScreenView(GameView& screen)
        : screen_(screen)
    {
    }
    void sheetChanged(ChartSheet sheet) override { screen_.sheetChanged(sheet); }
    void rolled(int chartRoll, int facesThrow) override { screen_.rolled(chartRoll, facesThrow); }
    void resultShown(const QString& code) override { screen_.resultShown(code); }
    void narrative(const QString& text) override { screen_.narrative(text); }
    void labelsChanged() override { screen_.labelsChanged(); }
    void panelsChanged() override { screen_.panelsChanged(); }
    void scoreboardChanged() override { screen_.scoreboardChanged(); }
    void reminder(const QString& title, const QString& text) override { screen_.reminder(title, text); }
    void errorFielder(const QString& position) override { screen_.errorFielder(position); }
    void animate(const AnimationRequest& request) override { screen_.animate(request); }
    void quickPlayProgress(const QString& text) override { screen_.quickPlayProgress(text); }
    void openLineupScreen(Side side, LineupChangeReason reason) override { screen_.openLineupScreen(side, reason); }

private:
    // Not owned. The screen must outlive this view, so the screen's destructor drops the engine,
    // and the view with it, before anything else.
    GameView& screen_;
};

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(QLatin1String(name));
    return created;
}

CommandButton* button(const char* name, const char* caption, QWidget* parent)
{
    return new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
}

// Shows the given table when there is one; otherwise the view is made without a model from here.
// Only the chart grid passes a table, which the constructor below relies on.
GridView* grid(const char* name, QWidget* parent, GridTableModel* table = nullptr)
{
    auto* created = table ? new GridView(parent, table) : new GridView(parent);
    created->setObjectName(QLatin1String(name));
    return created;
}

const QString QuitMessage = QStringLiteral("QG,Opponent has quit session.");
// How long leaveGame waits between sending the message and closing the link.
constexpr double QuitMessageSeconds = 2.5;

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. The two
// frames must therefore stay declared ahead of the text boxes they hold, and the labels ahead of
// fieldLabels_. That array is indexed by the FieldLabel value, so its entries must keep the order
// of that enumeration.
frmGame::frmGame(Program& program, GameScreenLinks links, QWidget* parent)
    : QWidget(parent)
    , cmdPlay(button("cmdPlay", "Roll &Dice", this))
    , cmdManualRoll(button("cmdManualRoll", "Roll", this))
    , cmbManualDice(named(new QComboBox(this), "cmbManualDice"))
    , cmdQuit(button("cmdQuit", "&Quit Game", this))
    , chkInternetControl(button("chkInternetControl", "Request Game Con&trol", this))
    , chkOpp(button("chkOpp", "&Opponent", this))
    , chkLineup(button("chkLineup", "&Lineup", this))
    , chkIntBB(button("chkIntBB", "&Intentional BB", this))
    , chkScore(button("chkScore", "S&coreSheet BoxScore", this))
    , chkSettings(button("chkSettings", "&Game Settings", this))
    , chkQuickPlay(button("chkQuickPlay", "Quic&k Play", this))
    , chkcurrPrev(button("chkcurrPrev", "&Previous Play", this))
    , chkSteal(button("chkSteal", "&Steal Base", this))
    , chkBunt(button("chkBunt", "&Bunt", this))
    , grdPlayers(grid("grdPlayers", this))
    , grdVisitorPlayer(grid("grdVisitorPlayer", this))
    , grdHomePlayer(grid("grdHomePlayer", this))
    , grdScoreBoard(grid("grdScoreBoard", this))
    , grdActiveChart(grid("grdActiveChart", this, new GridTableModel(this)))
    , framPlayByPlay(named(new QGroupBox(this), "framPlayByPlay"))
    , txtPlayByPlay(named(new QPlainTextEdit(framPlayByPlay), "txtPlayByPlay"))
    , framInternetChat(named(new QGroupBox(QStringLiteral("Opponent Actions"), this), "framInternetChat"))
    , txtChatMsg(named(new QPlainTextEdit(framInternetChat), "txtChatMsg"))
    , aicPark(label("aicPark", QString(), this))
    , aicPlayer(label("aicPlayer", QString(), this))
    , aicVisitorPlayer(label("aicVisitorPlayer", QString(), this))
    , aicHomePlayer(label("aicHomePlayer", QString(), this))
    , aicTeam(label("aicTeam", QString(), this))
    , imgBall(label("imgBall", QString(), this))
    , imgBaseball1(label("imgBaseball1", QString(), this))
    , imgBaseball2(label("imgBaseball2", QString(), this))
    , imgBaseball3(label("imgBaseball3", QString(), this))
    , lblP(label("lblP", QStringLiteral("P"), this))
    , lblC(label("lblC", QStringLiteral("C"), this))
    , lbl1B(label("lbl1B", QStringLiteral("1B"), this))
    , lbl2B(label("lbl2B", QStringLiteral("2B"), this))
    , lbl3B(label("lbl3B", QStringLiteral("3B"), this))
    , lblSS(label("lblSS", QStringLiteral("SS"), this))
    , lblLF(label("lblLF", QStringLiteral("LF"), this))
    , lblCF(label("lblCF", QStringLiteral("CF"), this))
    , lblRF(label("lblRF", QStringLiteral("RF"), this))
    , lblLH(label("lblLH", QStringLiteral("LH"), this))
    , lblRH(label("lblRH", QStringLiteral("RH"), this))
    , lblBR1(label("lblBR1", QStringLiteral("BR1"), this))
    , lblBR2(label("lblBR2", QStringLiteral("BR2"), this))
    , lblBR3(label("lblBR3", QStringLiteral("BR3"), this))
    , lblReports(label("lblReports", QStringLiteral("Reports"), this))
    , lblLeagueStats(label("lblLeagueStats", QStringLiteral("League Stats"), this))
    , lblTeamStats(label("lblTeamStats", QStringLiteral("Team Stats"), this))
    , lblLeadersPitching(label("lblLeadersPitching", QStringLiteral("Pitching Leaders"), this))
    , lblLeadersBatting(label("lblLeadersBatting", QStringLiteral("Batting Leaders"), this))
    , lblStandings(label("lblStandings", QStringLiteral("Standings"), this))
    , lblDiceRoll(label("lblDiceRoll", QStringLiteral("Dice Roll Result"), this))
    , lbl10Dice(label("lbl10Dice", QString(), this))
    , lblDice1(label("lblDice1", QString(), this))
    , lblDice2(label("lblDice2", QString(), this))
    , lblPlay(label("lblPlay", QStringLiteral("Play Result"), this))
    , lblResult(label("lblResult", QString(), this))
    , lblPark(label("lblPark", QStringLiteral("Park Effect"), this))
    , lblParkResult(label("lblParkResult", QString(), this))
    , lblYear(label("lblYear", QStringLiteral("Year Effect"), this))
    , lblYearResult(label("lblYearResult", QString(), this))
    , lblErrorRating(label("lblErrorRating", QStringLiteral("Error Rt"), this))
    , lblErrorResult(label("lblErrorResult", QString(), this))
    , lblErrorFielder(label("lblErrorFielder", QStringLiteral("E3"), this))
    , lblWebPlayResult(label("lblWebPlayResult", QStringLiteral("Dice Roll Result"), this))
    , lblPleaseWait(label("lblPleaseWait", QStringLiteral("Please wait for result ..."), this))
    , lblInputDiceRoll(label("lblInputDiceRoll", QStringLiteral("Manual Dice Roll"), this))
    , Label1(label("Label1", QString(), this))
    , lblInning(label("lblInning", QStringLiteral("inn"), this))
    , lblOuts(label("lblOuts", QStringLiteral("outs"), this))
    , lblDefAdj(label("lblDefAdj", QStringLiteral("adj"), this))
    , lblAutoOuts(label("lblAutoOuts", QStringLiteral("auto outs"), this))
    , lblBanner(label("lblBanner", FirstBanner, this))
    , lblBallPark(label("lblBallPark", QString(), this))
    , lblVisitorTeamName(label("lblVisitorTeamName", QString(), this))
    , lblHomeTeamName(label("lblHomeTeamName", QString(), this))
    , lblLineupTeamName(label("lblLineupTeamName", QString(), this))
    , lblVisitorPlayerName(label("lblVisitorPlayerName", QString(), this))
    , lblHomePlayerName(label("lblHomePlayerName", QString(), this))
    , lblInternetControl(label("lblInternetControl", QStringLiteral("Internet Control"), this))
    , shapInternetControl(named(new QFrame(this), "shapInternetControl"))
    , lblInternetWait(label("lblInternetWait", QStringLiteral("wait"), this))
    , program_(program)
    , links_(std::move(links))
    , fieldLabels_{lblP, lblC, lbl1B, lbl2B, lbl3B, lblSS, lblLF, lblCF, lblRF, lblLH, lblRH, lblBR1, lblBR2, lblBR3}
{
    setObjectName(QStringLiteral("frmGame"));
    // Closing the screen also deletes it, which is how leaveGame gets rid of it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tarquel PC Baseball"));
    // The cast holds because grdActiveChart was built with a GridTableModel above; giving it
    // another kind of model would break this line.
    chartShown_ = static_cast<GridTableModel*>(grdActiveChart->model());
    layOut();
    connectControls();
}

// The engine's view calls back into this screen, so the engine goes while all the controls still
// exist. The two windows are kept in QPointers, which turn null if the window has already been
// destroyed, and deleting null does nothing.
frmGame::~frmGame()
{
    // The engine reports to this screen until it is gone.
    engine_.reset();
    delete reminder_;
    delete scoreSheet_;
}

// Starts from the program's real seams and replaces two of them, the pauses and the questions,
// with versions that work through windows. The active window is looked up each time a choice is
// asked, not when the seams are made.
GameSeams frmGame::windowSeams(Program& program, std::uint64_t seed)
{
    GameSeams seams = GameSeams::real(program, seed);
    seams.pacer = std::make_unique<WindowPacer>();
    // The decision window stands over whichever window the game is played in.
    seams.prompter = std::make_unique<MessageBoxPrompter>(program.messages(),
        [](const ChoiceRequest& request) { return frmChoice::choose(request, QApplication::activeWindow()); });
    return seams;
}

// Completes the seams with this screen as the view and builds the engine from them. Everything
// needed from the seams has to be taken before the move into the engine; later code reaches them
// through engine_->seams().
void frmGame::makeEngine(GameSeams seams)
{
    // Without a link to open the settings window, the button has nothing to do and stays disabled.
    chkSettings->setEnabled(bool(links_.gameSettings));
    seams.view = std::make_unique<ScreenView>(*this);
    // Kept in a local because the seams have been moved away by the time the internet controls are
    // shown or hidden.
    const bool internet = seams.net->live();
    makeCommandHold(seams);
    engine_ = std::make_unique<GameEngine>(program_, std::move(seams));
    registerPlayResolution(*engine_);
    // A watched game comes back to the window before each plate appearance.
    engine_->setBetweenPlays([this] { return program_.game.Modes.SpectatorMode; });
    for (QWidget* widget : {static_cast<QWidget*>(framInternetChat), static_cast<QWidget*>(shapInternetControl),
             static_cast<QWidget*>(lblInternetControl), static_cast<QWidget*>(chkInternetControl)})
        widget->setVisible(internet);
    // Called last, so whoever listens finds a working engine behind engine().
    if (links_.engineMade)
        links_.engineMade(*this);
}

// A saved state of 1 or 2 is followed as it is. Any other number means a normal window, which is
// maximised when the screen is too small for the layout.
void frmGame::showForPlay()
{
    takeOpenersScreen(*this);
    RemoveCloseMenu(this);
    switch (program_.screens.GameS) {
    case 1:
        showMinimized();
        break;
    case 2:
        showMaximized();
        break;
    default:
        if (onSmallScreen())
            showMaximized();
        else
            show();
    }
}

// Builds the engine, loads the data, fills the screen and then runs the engine into its first
// sheet. False means that the data could not be loaded or was refused, and the game has already
// been left by then. True can also come back for a game that was left during that first run, so it
// does not promise that the screen is still in use.
bool frmGame::startGame(GameSeams seams)
{
    GameState& game = program_.game;
    const GameSettings& settings = program_.settings;
    const PreGame& pregame = program_.pregame;
    // The game state belongs to the program and outlives a single screen, so marks from an earlier
    // game are cleared before the engine is made.
    game.GameOverPending = false;
    game.Modes.QuickPlayStopReached = false;
    game.Modes.QuickPlayStopInning = 0;
    game.play.PreviousPlayAvailable = false;
    // Has to come before the loading: the notices are shown through the engine's prompter, and
    // leaveGame stops the sound and closes the link through its seams.
    makeEngine(std::move(seams));

    GameLoading = true;
    loadPopups();
    // An internet guest plays on the host's park and year effect, which the start-up brought.
    const bool guest = program_.app.InternetGuest;
    GameScreenLoad load;
    try {
        load = LoadGameScreenData(program_, guest);
    } catch (const std::exception& error) {
        // Damaged data found while loading: reported, and the person is given back the menu.
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("Form_Load")), error);
        leaveGame();
        return false;
    }
    // A refusal is an expected outcome with its own message, unlike the exception above, which
    // goes to the error log.
    if (load.refusal) {
        program_.messages().setDialogColors(DialogScheme::GameWarning);
        program_.messages().msgBox(load.refusal->text, MsgButtons::OKOnly, MsgIcon::Exclamation, load.refusal->title);
        leaveGame();
        return false;
    }
    for (const Prompt& notice : load.notices)
        engine_->seams().prompter->inform(notice);
    // Read now, so that finishing the game posts from memory (the guest posts nothing).
    if (!guest)
        ReadAheadPostingRows(program_);
    // The replaced caption has a different width, so the report links are fitted again.
    if (program_.rules.TourneyMode != 0 && !pregame.PlayToActive) {
        lblStandings->setText(QStringLiteral("Tournament Results"));
        fitReportLinks();
    }
    SetGamePlayScreen();
    // The greeting is written to the game state as well as to the box, so that text added later
    // follows on from it.
    if (settings.PlayByPlayResults != 0 || settings.ChartMode == 0) {
        game.pbp.PlayByPlayText = QStringLiteral("Welcome to ") + program_.gameData.ParkStadium
            + QStringLiteral(" for a ballgame between the ") + game.Visitor.TeamName + QStringLiteral(" and the ")
            + game.Home.TeamName + QStringLiteral(". ") + game.Visitor.LineupDetails.PitcherName
            + QStringLiteral(" starts for the ") + game.Visitor.Team.shortName + QStringLiteral(" against ")
            + game.Home.LineupDetails.PitcherName + QStringLiteral(" for the ") + game.Home.Team.shortName
            + QStringLiteral(". ");
        txtPlayByPlay->setPlainText(game.pbp.PlayByPlayText);
    }
    // A game to be played through without the person starts in quick play. That skips the
    // spectator question, the showing of the screen and the anthem below.
    if (pregame.PlayToActive)
        game.Modes.QuickPlayActive = true;
    game.Modes.SpectatorMode = false;
    const ManagerRoles& roles = game.Roles;
    // Asked only when there is nothing left for a person to do: the computer manages both play and
    // substitutions for both clubs, and results click themselves. If even one of the four roles is
    // off, the game starts as an ordinary one.
    if (!pregame.PlayToActive && settings.ComputerMgrAutoClick != 0 && settings.PromptSpectatorMode != 0
        && roles.Visitor.Game && roles.Visitor.Subs && roles.Home.Game && roles.Home.Subs) {
        QApplication::beep();
        const Prompt spectator{QStringLiteral("SpectatorMode"),
            QStringLiteral("Computer Manager is on for game play and substitutions for both teams and 1-Click Result "
                           "is also on.\nWould you like to view this game as a spectator?"),
            QStringLiteral("Game Play Mode"), PromptButtons::YesNo, PromptTone::Question};
        if (engine_->seams().prompter->ask(spectator) == PromptAnswer::Yes)
            game.Modes.SpectatorMode = true;
    }
    // Comes after the question, so the screen appears only once the mode of play is settled.
    if (!game.Modes.QuickPlayActive)
        showForPlay();
    chkcurrPrev->setEnabled(false);
    SetGameCaption();
    lblBallPark->setText(
        QString::number(program_.gameData.ParkYearID) + QLatin1Char(' ') + program_.gameData.ParkStadium);
    SetBallparkImage();

    // The top of the first inning, which the engine's start sets again.
    game.HalfInning = Side::Visitor;
    game.Visitor.LineupDetails.BatterUp = 1;
    game.Home.LineupDetails.BatterUp = 1;
    game.Inning = 1;
    game.Outs = 0;
    game.HalfInningRuns = 0;
    buildFieldAndPanels();

    // A home club marked "C", for example, gets the AnthemCASound setting. Any other mark than the
    // three leaves the name empty, and nothing is played.
    const QString& anthemType = game.Home.Team.AnthemType;
    const QString anthem = anthemType == QLatin1String("U") ? settings.AnthemUSSound
        : anthemType == QLatin1String("C")                  ? settings.AnthemCASound
        : anthemType == QLatin1String("O")                  ? settings.AnthemOtherSound
                                                            : QString();
    if (!anthem.isEmpty() && !game.Modes.QuickPlayActive && settings.MiscSounds != 0)
        engine_->seams().sound->play(anthem, settings.AnthemDuration);

    // The stamina sheet comes first only when the rule is on, a check is due and the engine has
    // that sheet. The due mark is cleared only when the check is really made, so a missing sheet
    // leaves it standing.
    const bool stamina
        = program_.rules.PitcherStamina != 0 && game.StaminaCheckDue && engine_->hasSheet(ChartSheet::PitcherStamina);
    if (stamina)
        game.StaminaCheckDue = false;
    // The screen is filled by now, as the engine reports to it from the first moment of this run.
    runEngine([&] { engine_->start(stamina ? ChartSheet::PitcherStamina : ChartSheet::Pitcher); });
    // The game may have been left during the run. The screen is then closed and about to be
    // deleted, so its controls are not touched again.
    if (left_)
        return true;
    // Quick play never went through showForPlay here, and the screen is kept out of sight after
    // the run too.
    if (game.Modes.QuickPlayActive)
        hide();
    GameLoading = false;
    afterPress();
    return true;
}

// The engine call runs to its end between the hold and the settling, so the commands are set from
// the state the call left behind.
void frmGame::runEngine(const std::function<void()>& call)
{
    holdCommands();
    call();
    settleAfterRun();
}

// The step is stored, not run here. If the leave has to wait, it stays stored until leaveGame gets
// through, and a second call before then replaces it. Once the game has been left, the step is
// dropped.
void frmGame::leaveGameAfter(std::function<void()> first)
{
    if (left_)
        return;
    beforeLeaving_ = std::move(first);
    leaveGame();
}

// Passes through to the end only once. It first makes sure that the engine is at rest, then ends
// the sound and the link, restores the program's shared state, puts the windows away and finally
// brings back the main menu.
void frmGame::leaveGame()
{
    if (left_)
        return;
    GameState& game = program_.game;
    // The engine or the quit question is still on the call stack here, and closing the screen
    // would pull it away from under them. The wish is only noted, and left_ stays false so that a
    // later call can carry it out.
    if (game.EngineBusy || quitAsking_) {
        leaveRequested_ = true;
        return;
    }
    // The exchange empties the member before the step runs, so a leaveGame called from within the
    // step cannot run it a second time.
    if (auto first = std::exchange(beforeLeaving_, nullptr))
        first();
    // Set before anything is closed, so a call that comes back here while the link or the windows
    // are closing returns at once.
    left_ = true;
    // There is no engine if the screen is left before a game was started on it.
    if (engine_) {
        GameSeams& seams = engine_->seams();
        seams.sound->stop();
        if (seams.net->live()) {
            // A finished game ends the internet game on each copy by itself, and so does one that
            // cannot go on (both copies reach its end with the same play): nobody has quit.
            if (!gameOverHandedOver_ && game.GameCannotGoOn.isEmpty()) {
                // The order matters: the message goes out, the pause leaves the link open for 2.5
                // seconds, and only then is it closed. Closing straight away could cut the message
                // off.
                seams.net->send(QuitMessage);
                seams.pacer->pause(QuitMessageSeconds, PauseKind::Internet);
            }
            seams.net->close();
        }
    }
    // Both modes end with the screen, and the managers' roles go back to the saved ones, so the
    // next game does not inherit roles meant for this one.
    if (game.Modes.QuickPlayActive || game.Modes.SpectatorMode) {
        game.Roles = game.SavedRoles;
        game.Modes.QuickPlayActive = false;
        game.Modes.SpectatorMode = false;
    }
    game.InGameLineupChange = false;
    game.GameIsOver = false;
    if (links_.closeGameWindows)
        links_.closeGameWindows();
    // A score sheet still up, or the box score opened from it, goes with the game, and so does its
    // mark of having been opened here.
    QWidget* boxScore = scoreSheet_ ? scoreSheet_->boxScore() : nullptr;
    // Visibility has to be read before the loop below hides these windows; afterwards the test
    // would always fail and the mark would stay set.
    if ((scoreSheet_ && scoreSheet_->isVisible()) || (boxScore && boxScore->isVisible()))
        program_.flags.ReportFromGame = false;
    // Hidden only. The reminder and the score sheet are deleted by the destructor, and either may
    // be null if it was never loaded.
    for (QWidget* popup : {static_cast<QWidget*>(reminder_), static_cast<QWidget*>(scoreSheet_), boxScore})
        if (popup)
            popup->hide();
    // Deletion on close is deferred to the event loop, so the members used after this line are
    // still valid. The menu comes back last, when the game's own windows are out of the way.
    close();
    if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
}
