// The windows over the game screen and the screen's smaller pop-ups: quitting, quick play, the
// reminder, the score sheet, the report links, the players' tooltip and the hover pictures.
#include "game/windows/frmGame.h"

#include "game/play/QuickPlay.h"
#include "game/save/SavedGame.h"
#include "game/windows/BattingOrder.h"
#include "game/windows/QuitQuestion.h"
#include "game/windows/frmQuickPlay.h"
#include "game/windows/frmReminder.h"
#include "game/windows/frmScoreSheet.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/MinimisedRestore.h"
#include "platform/forms/PictureDensity.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr std::uint32_t LinkBlue = Palette::Blue;
constexpr std::uint32_t LinkHovered = 0x00404040;
constexpr std::uint32_t LinkUnavailable = 0x00808080;
constexpr int PictureGap = 60; // twips between a field label and its player's picture
constexpr int CatcherPictureRise = 240;
constexpr int BatterPictureRise = 120;
constexpr int TipFromTwips = 377; // the "Batter" column and the first 75 twips of "Pos"
constexpr int TipToTwips = 2252;
constexpr int ReportLinkWidth = 1500; // twips, as designed

int pictureRise(FieldLabel label)
{
    switch (label) {
    case FieldLabel::Catcher:
        return CatcherPictureRise;
    case FieldLabel::LeftBox:
    case FieldLabel::RightBox:
        return BatterPictureRise;
    default:
        return 0;
    }
}

// The grid's x in twips, as if its one-twip key columns were drawn.
int gridXTwips(const GridView& view, int viewportX)
{
    const int col = view.columnAt(viewportX);
    if (col < 0)
        return -1;
    int start = 0;
    for (int c = 0; c < col; ++c)
        start += view.grid().colWidth(c);
    return start + pixelsToTwips(viewportX - view.columnViewportPosition(col));
}

} // namespace

frmReminder* frmGame::reminderWindow() const
{
    return reminder_;
}

frmScoreSheet* frmGame::scoreSheetWindow() const
{
    return scoreSheet_;
}

void frmGame::loadPopups()
{
    if (!reminder_)
        reminder_ = new frmReminder([this] { reminderAcknowledged(); });
    reminder_->hide();
    if (!scoreSheet_) {
        ScoreSheetExits exits;
        exits.toGame = [this] {
            scoreSheetUp_ = false;
            // The game went on under the score sheet to its end: its game-over window has it now.
            if (gameOverHandedOver_)
                return;
            setEnabled(!heldBesideTheScreen());
            show();
            activateWindow();
        };
        exits.toGameOver = links_.backToGameOver;
        scoreSheet_ = new frmScoreSheet(program_, std::move(exits));
    }
}

void frmGame::connectPopups()
{
    connect(cmdQuit, &QPushButton::clicked, this, &frmGame::cmdQuit_Click);
    connect(chkQuickPlay, &QPushButton::clicked, this, &frmGame::chkQuickPlay_Click);
    connect(chkScore, &QPushButton::clicked, this, &frmGame::chkScore_Click);
    for (const auto& [link, kind] : reportLinks()) {
        const bool available = reportLinkAvailable(kind);
        link->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setAutoFillBackground(true);
        setBackColor(*link, 0x00FFFFFF);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        showReportLink(link, available);
    }
    fitReportLinks();
    for (QLabel* label : fieldLabels_) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    aicPark->installEventFilter(this);
    grdPlayers->viewport()->installEventFilter(this);
    setMouseTracking(true);
}

bool frmGame::popupEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseMove || type == QEvent::MouseButtonPress
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (!mouse)
        return false;
    if (watched == aicPark) {
        aicPlayer->hide();
        return false;
    }
    if (watched == grdPlayers->viewport()) {
        if (type == QEvent::MouseMove) {
            aicPlayer->hide();
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            showPlayerTip(grdPlayers->rowAt(at.y()), gridXTwips(*grdPlayers, at.x()));
        }
        return false;
    }
    for (std::size_t i = 0; i < fieldLabels_.size(); ++i)
        if (watched == fieldLabels_[i]) {
            if (type != QEvent::MouseMove)
                return false;
            // Taken here, so that it does not reach the window, whose own move hides the picture.
            showFieldLabelPicture(FieldLabel(i));
            return true;
        }
    for (const auto& [label, link] : reportLinks())
        if (watched == label) {
            if (type == QEvent::MouseMove)
                reportLinkHovered(label);
            else if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                reportLinkClicked(link);
            return false;
        }
    return false;
}

void frmGame::mouseMoveEvent(QMouseEvent* event)
{
    aicPlayer->hide();
    QWidget::mouseMoveEvent(event);
}

void frmGame::showFieldLabelPicture(FieldLabel label)
{
    const QLabel* shown = fieldLabel(label);
    QPixmap picture;
    if (picture.load(fieldLabelImageFile(label)))
        aicPlayer->setPixmap(
            pictureScaledFor(picture, *aicPlayer, aicPlayer->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    aicPlayer->move(
        shown->x() + shown->width() + twipsToPixels(PictureGap), shown->y() - twipsToPixels(pictureRise(label)));
    aicPlayer->show();
    aicPlayer->raise();
}

void frmGame::showPlayerTip(int row, int xTwips)
{
    const GridModel& grid = grdPlayers->grid();
    if (row < 1 || row > 9 || xTwips < TipFromTwips || xTwips > TipToTwips) {
        PlayerTipText.clear();
        grdPlayers->setToolTip(QString());
        return;
    }
    const Side shown = GridShowsVisitor ? Side::Visitor : Side::Home;
    PlayerTipText = playerTipText(
        program_.game.side(shown), grid.text(row, 0).toInt(), grid.text(row, 1), program_.pregame.ExhibitionGame);
    grdPlayers->setToolTip(PlayerTipText);
}

void frmGame::fitReportLinks()
{
    // As wide as its text ("Tournament Results" in a tournament), never narrower than designed.
    for (const auto& [link, kind] : reportLinks()) {
        const QRect design = designRect(link);
        const int text = pixelsToTwips(link->fontMetrics().horizontalAdvance(link->text()) + 2 * link->margin() + 2);
        place(link, design.left(), design.top(), std::max(ReportLinkWidth, text), design.height());
    }
}

void frmGame::showReportLink(QLabel* link, bool available)
{
    // Grey and deaf until its report window is plugged in, and while a play is being shown.
    setForeColor(*link, available ? LinkBlue : LinkUnavailable);
    link->setEnabled(available);
}

void frmGame::cmdQuit_Click()
{
    // Once the game is over there is no game in progress to save or quit.
    if (!engine_ || left_ || gameEnded())
        return;
    if (commandsHeld_ && !quitActsNow())
        return;
    if (program_.game.EngineBusy) {
        quitAsked_ = true;
        return;
    }
    if (!quitGame() && watchingBetweenPlays())
        nextPlay_->start();
}

bool frmGame::quitGame()
{
    if (!engine_ || left_ || gameEnded())
        return false;
    GameSeams& seams = engine_->seams();
    seams.sound->stop();
    const bool guest = program_.app.InternetGuest;
    const PreGame& pregame = program_.pregame;
    const LeagueRules& rules = program_.rules;
    QApplication::beep();
    const PromptAnswer answer = [&] {
        // A watched game waits for the answer, and so does a leave that comes under the question.
        quitAsking_ = true;
        const auto asked = qScopeGuard([this] { quitAsking_ = false; });
        return seams.prompter->ask(
            QuitQuestion(guest, pregame.ExhibitionGame, rules.TourneyMode != 0, rules.TourneyType));
    }();
    // The game ended under the question (its internet connection lost): the answer was about a
    // game that has gone, and the game leaves as its end said.
    if (std::exchange(leaveRequested_, false)) {
        leaveGame();
        return left_;
    }
    if (guest) {
        if (answer != PromptAnswer::Yes)
            return false;
    } else if (answer == PromptAnswer::Yes) {
        const SaveOutcome outcome = SaveGame(program_, seams);
        if (!outcome.saved) {
            // Nothing is lost: the game goes on and can be saved again.
            seams.prompter->inform({QStringLiteral("SaveFailed"), outcome.message,
                QStringLiteral("Tarquel PC Baseball Game Play"), PromptButtons::OK, PromptTone::GameWarning});
            return false;
        }
    } else if (answer == PromptAnswer::No) {
        // An earlier save left in place holds the game as one in progress: the person is told.
        if (const FileRemoval removal = DeleteSavedGame(program_, *seams.files); !removal)
            seams.prompter->inform({QStringLiteral("SavedGameNotDeleted"),
                QStringLiteral("The saved game file %1 could not be deleted (%2).\nUntil it is removed, the game "
                               "counts as a saved game in progress.")
                    .arg(QDir::toNativeSeparators(SavedGamePath(program_)), removal.why),
                QStringLiteral("Tarquel PC Baseball Game Play"), PromptButtons::OK, PromptTone::GameWarning});
    } else {
        return false;
    }
    // Leaving tells an internet opponent and ends the session, which clears the roles.
    leaveGame();
    return left_;
}

void frmGame::chkQuickPlay_Click()
{
    if (!engine_ || left_ || commandsHeld_)
        return;
    engine_->seams().sound->stop();
    program_.game.Modes.QuickPlayStopReached = false;
    setEnabled(false);
    auto* window = new frmQuickPlay(program_, *this);
    window->show();
}

void frmGame::startQuickPlay(std::uint8_t stopInning, bool spectator)
{
    setEnabled(true);
    if (!engine_ || left_)
        return;
    // A quick play marks the hidden score sheet at every plate appearance; it fits them once.
    if (scoreSheet_)
        scoreSheet_->holdGridSizes(true);
    runEngine([&] {
        if (auto refusal = StartQuickPlay(*engine_, stopInning, spectator))
            engine_->seams().prompter->inform(*refusal);
    });
    if (scoreSheet_)
        scoreSheet_->holdGridSizes(false);
    if (left_)
        return;
    if (!program_.game.Modes.QuickPlayActive)
        refreshAll();
    afterPress();
}

void frmGame::chkScore_Click()
{
    if (!scoreSheet_ || commandsHeld_)
        return;
    program_.flags.ReportFromGame = true;
    scoreSheetUp_ = true;
    setEnabled(false);
    scoreSheet_->open();
}

void frmGame::reminderAcknowledged()
{
    // The lineup window of a change still open beside the reminder keeps the screen until its Play
    // or Cancel (another copy's change, awaited here, opens none).
    if (engine_ && engine_->nextInput().kind == NextInput::Kind::LineupChange)
        return;
    setEnabled(true);
    if (!program_.app.InternetGuest && !program_.app.InternetHost && cmdPlay->isEnabled())
        cmdPlay->setFocus();
}

void frmGame::reportLinkHovered(QLabel* link)
{
    for (const auto& [each, kind] : reportLinks())
        setForeColor(*each, each->isEnabled() ? LinkBlue : LinkUnavailable);
    if (link->isEnabled())
        setForeColor(*link, LinkHovered);
}

std::array<std::pair<QLabel*, ReportLink>, 5> frmGame::reportLinks() const
{
    return {{{lblStandings, ReportLink::Standings}, {lblLeadersBatting, ReportLink::BattingLeaders},
        {lblLeadersPitching, ReportLink::PitchingLeaders}, {lblTeamStats, ReportLink::TeamStats},
        {lblLeagueStats, ReportLink::LeagueStats}}};
}

bool frmGame::reportLinkAvailable(ReportLink link) const
{
    return links_.openReport && (!links_.reportAvailable || links_.reportAvailable(link));
}

void frmGame::reportLinkClicked(ReportLink link)
{
    if (!reportLinkAvailable(link) || commandsHeld_)
        return;
    GameWindowState = windowState();
    minimiseWindow(*this);
    // The guest reads the host's pages of the reports that came with the start-up (the opener
    // says so when a page is not there) and keeps no marks of the season's own windows.
    if (!program_.app.InternetGuest) {
        ReturnFlags& flags = program_.flags;
        const bool tourney = program_.rules.TourneyMode != 0;
        if (link == ReportLink::Standings && tourney) {
            flags.OpenedFromLeagues = false;
            flags.OpenedFromMainMenu = false;
            flags.OpenedFromPreSchedGame = false;
            flags.PostSeasonSetup = false;
            flags.TourneyFromPreGame = false;
        }
        if (link == ReportLink::TeamStats && tourney)
            flags.ShowPostSeasonStats = true;
        flags.ReportFromGame = true;
    }
    // The screen, restored from the taskbar, takes no command until the report gives it back: its
    // own report windows would end the report's way back to it.
    reportUp_ = true;
    setEnabled(false);
    const DeletionHold::Scope held(deletionHold_);
    links_.openReport(*this, link);
}

void frmGame::closeGameSettings()
{
    if (!gameSettings_ || !gameSettings_->isVisible())
        return;
    gameSettings_->close();
    setEnabled(true);
}

// The game goes on under a report or the score sheet in an internet game: a change it demanded
// meanwhile keeps the screen until the lineup window gives it back, and a reminder until its OK.
bool frmGame::heldBesideTheScreen() const
{
    const bool changeAwaited = engine_ && engine_->nextInput().kind == NextInput::Kind::LineupChange;
    return changeAwaited || (reminder_ && reminder_->isVisible());
}

void frmGame::returnFromReport()
{
    program_.flags.ReportFromGame = false;
    reportUp_ = false;
    // The game went on under the report to its end: its game-over window has it now.
    if (gameOverHandedOver_)
        return;
    setEnabled(!heldBesideTheScreen());
    showRestored(*this, GameWindowState);
    activateWindow();
}
