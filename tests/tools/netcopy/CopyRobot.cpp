/*
 * Plays one copy of the program through its windows as a person would. A timer looks at what is
 * shown, notes changes in the journal, answers boxes first and then asks a chain of steps, of
 * which the first with something to do ends the tick. Presses are queued through act(), and
 * acting_ holds the chain back until the queued press has returned. Flags remember what has been
 * done: the game-over step sets gamePlayed_, and the main menu step then goes on to the next
 * season or finishes.
 */
#include "CopyRobot.h"

#include "CopyResults.h"

#include "app/MainMenuCommands.h"
#include "app/frmMain.h"
#include "game/lineup/LineupGrid.h"
#include "game/seams/NetLink.h"
#include "game/setup/LineupValidation.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "league/seasons/SeasonActivate.h"
#include "net/session/NetSession.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"
#include "support/LineupWindowDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

// The tick is shorter than both waits below, so a wait that has run out is noticed within about
// one tick.
constexpr int kTickMs = 20;
constexpr int kPressMs = 40; // between two presses of the person
constexpr int kWindowMs = 400; // a window looked at before its first press

// Null is allowed, so the result of a findChild can be passed straight in. isEnabled is also false
// when a parent is disabled, which covers a window that is shut out as a whole.
bool usable(QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// The captions keep their & marks, as the journal shows them; answerFor takes them out and splits
// the text at the slashes again.
QString buttonsOf(QMessageBox& box)
{
    QStringList names;
    for (QAbstractButton* button : box.buttons())
        names << button->text();
    return names.join(QLatin1Char('/'));
}

} // namespace

// The journal's path is read from plan_, since the parameter has been moved from by then. Members
// are initialised in the order of their declaration, so plan_ has to stay declared ahead of
// journal_.
CopyRobot::CopyRobot(Program& program, frmMain& menu, CopyPlan plan)
    : program_(program)
    , menu_(menu)
    , plan_(std::move(plan))
    , journal_(plan_.outFolder + (plan_.host ? QStringLiteral("/host.journal") : QStringLiteral("/guest.journal")))
{
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    // Installed on the application, the filter sees the events of every window, so lineup windows
    // need not be known beforehand.
    qApp->installEventFilter(this);
}

// A saved game as the start-up brought it, before anyone plays on: taken as its lineup window
// shows, since the other copy may resume first and carry this one on before the next tick.
bool CopyRobot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* lineups = qobject_cast<frmGameLineups*>(watched); lineups && lineups->resumeFace()) {
            writeGameRecord(program_, prefix() + QStringLiteral("-resumed"));
            journal_.write(QStringLiteral("resumed"));
        }
    return QObject::eventFilter(watched, event);
}

void CopyRobot::tapSession(NetSession& session)
{
    // Every frame received, with the time it came, for whoever reads the journal.
    for (NetChannel kind : {NetChannel::Main, NetChannel::Side}) {
        Channel& channel = session.channel(kind);
        // The handler already set is moved into the new one and called after the journal line. The
        // session's own handler therefore has to be in place before this runs: one set later would
        // replace the tap, and a second call would journal each frame twice.
        channel.frameReceived = [this, kind, received = std::move(channel.frameReceived)](const QByteArray& frame) {
            // The arrival time goes into the text in microseconds, because the journal's own stamp
            // is cut to milliseconds. Only the first 60 bytes of the frame are kept.
            journal_.write(QStringLiteral("received"),
                QStringLiteral("%1 %2 %3")
                    .arg(CopyJournal::monotonicMicros())
                    .arg(kind == NetChannel::Main ? QStringLiteral("main") : QStringLiteral("side"))
                    .arg(QString::fromUtf8(frame.left(60))));
            if (received)
                received(frame);
        };
    }
}

void CopyRobot::start()
{
    journal_.write(QStringLiteral("start"), plan_.host ? QStringLiteral("host") : QStringLiteral("guest"));
    // The baseline for the season changes written at the end. It is taken before the timer runs,
    // so nothing the robot does can already be in it.
    seasonBefore_ = seasonDump(program_);
    sinceAction_.start();
    timer_.start();
}

// Finds a visible window by its object name, but only once it has been up for kWindowMs. A window
// noted at 1000 ms is returned from 1400 ms on; one that noteWindows has not noted yet takes now
// as its default, has an age of 0 and is passed over.
QWidget* CopyRobot::shown(const char* objectName) const
{
    const qint64 now = CopyJournal::monotonicMicros() / 1000;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String(objectName)
            && now - windowsSeen_.value(window, now) >= kWindowMs)
            return window;
    return nullptr;
}

// Unlike shown(), this also returns a game screen that is hidden or has only just opened, so
// callers that need it visible must ask for that themselves.
QWidget* CopyRobot::screenWindow() const
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmGame"))
            return window;
    return nullptr;
}

// Writes each visible window with its visible buttons, + for enabled and - for disabled, as in
// "frmGame[cmdPlay+ cmdQuit-]". A button missing from the list is hidden.
void CopyRobot::noteWhatIsShown()
{
    QStringList parts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
            window->grab().save(plan_.outFolder
                + QStringLiteral("/%1-%2.png")
                      .arg(plan_.host ? QStringLiteral("host") : QStringLiteral("guest"), window->objectName()));
        QStringList buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible())
                buttons << button->objectName() + (button->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
        parts << window->objectName() + (window->isEnabled() ? QStringLiteral("[") : QStringLiteral("(disabled)["))
                + buttons.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    journal_.write(QStringLiteral("shown"), parts.join(QStringLiteral(" ; ")));
}

// True means that the click is journaled and queued, not that it has happened. Null, a widget that
// is no button, and a hidden or disabled button all give false with nothing journaled, so steps
// can try a press and go on to the next choice.
bool CopyRobot::press(QWidget* button, const QString& what)
{
    auto* clickable = qobject_cast<QAbstractButton*>(button);
    if (!clickable || !usable(clickable))
        return false;
    journal_.write(QStringLiteral("press"), what + QLatin1Char(' ') + clickable->text());
    // The button may be deleted before the queued turn comes; the guarded pointer is null then and
    // the click is dropped.
    QPointer<QAbstractButton> pressed(clickable);
    act([pressed] {
        if (pressed)
            pressed->click();
    });
    return true;
}

void CopyRobot::choose(QComboBox& list, int item, const QString& what)
{
    journal_.write(QStringLiteral("press"), what + QLatin1Char(' ') + list.itemText(item));
    QPointer<QComboBox> chosen(&list);
    act([chosen, item] {
        if (!chosen)
            return;
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is emitted by hand for handlers that listen to it.
        chosen->setCurrentIndex(item);
        emit chosen->activated(item);
    });
}

void CopyRobot::act(std::function<void()> action)
{
    // Run from a turn of its own: a press that opens a box or pauses runs an event loop, and this
    // person's timer is not called again while its own call is running.
    sinceAction_.restart();
    acting_ = true;
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        acting_ = false;
        // Restarted a second time, so that the wait before the next press counts from the end of
        // this one: the click may have run a pause or a whole box before it returned.
        sinceAction_.restart();
    });
}

void CopyRobot::tick()
{
    if (finished_)
        return;
    // Has to come first, as shown() goes by the times noted here. The notes and the box answers
    // stand ahead of the acting_ check so that they also run from an event loop inside a press.
    noteWindows();
    noteMenuBeside();
    noteLostGame();
    if (answerBoxes() || answerChoice())
        return;
    // A press runs the game, which may pause and show boxes: those are answered from inside it,
    // but nothing else is pressed until it returns, as a person's clicks wait for the screen. Nor
    // while the game runs a step of its own (a pause shuts out a person's clicks).
    if (acting_ || QApplication::activeModalWidget() || program_.game.EngineBusy)
        return;
    noteGame();
    // The chain stops at the first step that returns true, so the order decides which window is
    // served when several are up. The main menu comes last because it starts a game or ends the
    // run, which must wait until no other step has anything to do.
    if (exhibitionStep() || scoreSheetStep() || gameOverStep() || reportsStep() || postSeasonStep() || gameScreenStep()
        || lineupWindowStep() || hostWindowStep() || joinWindowStep() || preGameStep() || mainMenuStep())
        return;
    // Nothing to press for a while: what the person sees, for whoever reads the journal.
    const qint64 now = CopyJournal::monotonicMicros() / 1000;
    // Both times must be over 5000 ms, so a person who stays stuck for 12 seconds gets a note at
    // about 5 and another at about 10, not one in every tick.
    if (sinceAction_.elapsed() > 5000 && now - lastStuckNote_ > 5000) {
        lastStuckNote_ = now;
        noteWhatIsShown();
    }
}

void CopyRobot::noteWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            // A hidden window is forgotten, so when it is shown again it is journaled anew and has
            // to settle for kWindowMs once more.
            windowsSeen_.remove(window);
            continue;
        }
        if (window->objectName().isEmpty() || windowsSeen_.contains(window))
            continue;
        windowsSeen_.insert(window, CopyJournal::monotonicMicros() / 1000);
        journal_.write(QStringLiteral("window"), window->objectName() + QLatin1Char(' ') + window->windowTitle());
        // Each window as it first looks, once it has settled.
        if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
            QTimer::singleShot(kWindowMs, window, [this, window] {
                // The window is the timer's context, so no picture is attempted if it is deleted
                // before the time is up.
                window->grab().save(plan_.outFolder
                    + QStringLiteral("/%1-first-%2.png")
                          .arg(plan_.host ? QStringLiteral("host") : QStringLiteral("guest"), window->objectName()));
            });
    }
}

void CopyRobot::noteLostGame()
{
    // The game as the screen left it after the connection went, the play under way settled: what
    // the host keeps and a resumed game must go on from.
    if (!lostGameOpen_)
        return;
    const QWidget* screen = screenWindow();
    if (screen && screen->isVisible())
        return;
    // answerFor sets the flag when it meets the connection error box over a visible game screen.
    // Clearing it here gives one record for each lost connection instead of one in every tick.
    lostGameOpen_ = false;
    writeGameRecord(program_, prefix() + QStringLiteral("-lost"));
}

// Returns true for as long as a box stands, even while its delay is still running, which keeps
// tick from going on to the windows behind it.
bool CopyRobot::answerBoxes()
{
    // The box in front: the innermost modal one, else any shown.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMessageBox*>(window); !box && found && found->isVisible())
            box = found;
    if (!box)
        return false;
    // A box not met before is journaled once and starts its own delay; later ticks with the same
    // box only look at the clock.
    if (pendingBox_ != box) {
        if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
            noteWhatIsShown();
        pendingBox_ = box;
        boxShown_.start();
        journal_.write(QStringLiteral("box"),
            box->windowTitle() + QStringLiteral(" | ") + box->text() + QStringLiteral(" | ") + buttonsOf(*box));
    }
    const bool accepting = box->text().startsWith(QLatin1String("A request has been received to join"));
    if (boxShown_.elapsed() < (accepting ? plan_.acceptDelayMs : plan_.boxDelayMs))
        return true;
    // Asked only once the delay is over, because answerFor is more than a lookup: it uses up
    // declineOnce, advances the script and sets flags. Calling it while still waiting would spend
    // those on no answer.
    const QString answer = answerFor(*box);
    for (QAbstractButton* button : box->buttons()) {
        // The caption is compared without its & mark, so "&Yes" matches the answer "Yes".
        if (button->text().remove(QLatin1Char('&')) != answer)
            continue;
        journal_.write(QStringLiteral("answer"), answer);
        // Cleared so that the next box counts as new even if it is created at the same address.
        pendingBox_ = nullptr;
        sinceAction_.restart();
        // Queued rather than clicked here, so this tick returns before the box closes. With the
        // button as context, the click is dropped if the button is deleted first.
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return true;
    }
    journal_.write(QStringLiteral("fault"), QStringLiteral("no button ") + answer);
    return true;
}

// Picks the caption of the button to press, without its & mark. Known texts come first, some of
// them only setting flags for other steps and falling through to the general rules at the end: Yes
// or No, then OK, then the first button.
QString CopyRobot::answerFor(QMessageBox& box)
{
    const QString text = box.text();
    const QStringList buttons = buttonsOf(box).remove(QLatin1Char('&')).split(QLatin1Char('/'));
    const auto has = [&buttons](const char* name) { return buttons.contains(QLatin1String(name)); };
    // With declineOnce set, the first request gets No and the exchange clears the flag, so the
    // next request gets Yes.
    if (text.startsWith(QLatin1String("A request has been received to join")))
        return std::exchange(plan_.declineOnce, false) ? QStringLiteral("No") : QStringLiteral("Yes");
    if (text.startsWith(QLatin1String("A Timeout Error has occurred"))) {
        journal_.write(QStringLiteral("fault"), QStringLiteral("time-out box"));
        return QStringLiteral("No");
    }
    if (text.startsWith(QLatin1String("An error has occurred with the Internet connection"))) {
        journal_.write(QStringLiteral("lost"), text.section(QLatin1Char('\n'), 0, 0));
        const QWidget* screen = screenWindow();
        // Only a connection lost with the game screen up leaves a game for noteLostGame to record;
        // in the windows before the game the flag stays false.
        lostGameOpen_ = screen && screen->isVisible();
    }
    if (text.startsWith(QLatin1String("Your Internet opponent has left the game"))) {
        journal_.write(QStringLiteral("opponent-left"), text.section(QLatin1Char('\n'), 1, 1));
        // Makes quitStep press Quit on the game screen, whatever inning the plan names.
        opponentLeft_ = true;
    }
    if (plan_.postSeason && text.startsWith(QLatin1String("All regular season games have been played")))
        return QStringLiteral("Yes");
    // Must stay ahead of the next test, which would answer the same question with Yes when
    // exhibitionQuit_ is set.
    if (exhibitionQuit_ && text.startsWith(QLatin1String("Do you want to save the game in progress?")))
        return QStringLiteral("No");
    // These questions get a firm Yes only after the robot itself chose to quit. Otherwise they
    // fall through to the general rule, where the script or the default button decides.
    if ((quitPressed_ || exhibitionQuit_) && has("Yes")
        && (text.startsWith(QLatin1String("Are you sure that you want to quit the game?"))
            || text.startsWith(QLatin1String("Do you want to save the game in progress?"))))
        return QStringLiteral("Yes");
    if (text.startsWith(QLatin1String("The game stops unfinished"))) {
        // The game is over for this copy without a game-over window: back at the menu it is done.
        journal_.write(QStringLiteral("cannot-go-on"), text);
        gamePlayed_ = true;
    }
    if (text.startsWith(QLatin1String("Run Time Error Occurred")))
        journal_.write(QStringLiteral("fault"), QStringLiteral("recovery box"));
    if (has("Yes") && has("No")) {
        // Without a script the box's default button is taken, as if the person pressed Enter; a
        // box without one gets Yes.
        if (!plan_.scripted) {
            QAbstractButton* standard = box.defaultButton();
            return standard ? standard->text().remove(QLatin1Char('&')) : QStringLiteral("Yes");
        }
        // The scripted person says Yes twice, then No, and again.
        return (scriptStep_++ % 3 == 2) ? QStringLiteral("No") : QStringLiteral("Yes");
    }
    if (has("OK"))
        return QStringLiteral("OK");
    // A box with none of the known buttons gets its first one. With no buttons at all this is an
    // empty string, which answerBoxes reports as a fault.
    return buttons.value(0);
}

// Returns true from the moment the window has settled, also while its delay runs, so nothing
// behind it is pressed. tick calls it before looking at acting_, since the choice may open from
// inside a press that is still running.
bool CopyRobot::answerChoice()
{
    QWidget* choice = shown("frmChoice");
    if (!choice)
        return false;
    if (!ready(plan_.boxDelayMs))
        return true;
    // The first move the window offers (the sacrifice, the steal of the next base).
    press(choice->findChild<QWidget*>(QStringLiteral("chkBase")), QStringLiteral("frmChoice"));
    return true;
}

void CopyRobot::noteGame()
{
    const GameState& game = program_.game;
    const QString state = QStringLiteral("%1 %2 outs %3 score %4-%5")
                              .arg(game.Inning)
                              .arg(game.HalfInning == Side::Visitor ? QStringLiteral("V") : QStringLiteral("H"))
                              .arg(game.Outs)
                              .arg(game.Visitor.Runs)
                              .arg(game.Home.Runs);
    // Written only when the inning, half, outs or score differ from the last line, so a tick in
    // which nothing moved adds nothing to the journal.
    if (shown("frmGame") && state != lastState_) {
        lastState_ = state;
        journal_.write(QStringLiteral("state"), state);
        if (qEnvironmentVariableIsSet("NET_COPY_EFFECTS")) {
            QStringList cells;
            for (int k = 1; k <= 30; ++k)
                cells << program_.gameData.EraRoll[k];
            QStringList park;
            for (int k = 1; k <= 30; ++k)
                park << program_.gameData.ParkRoll[k];
            journal_.write(QStringLiteral("effects"),
                program_.gameData.EraName + QStringLiteral(" | ") + cells.join(u',') + QStringLiteral(" | ")
                    + park.join(u','));
        }
    }
    // Read through screenWindow() and not shown(), so a notice is also picked up while the game
    // screen is hidden or still settling.
    if (QWidget* screen = screenWindow())
        if (auto* notices = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtChatMsg"))) {
            // The newest notice stands on top.
            const QString newest = notices->toPlainText().section(QLatin1Char('\n'), 0, 0);
            if (newest != noticeShown_) {
                noticeShown_ = newest;
                if (!newest.isEmpty())
                    journal_.write(QStringLiteral("notice"), newest);
            }
        }
    if (QWidget* screen = shown("frmGame"))
        if (auto* text = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtPlayByPlay"))) {
            const QString shownText = text->toPlainText();
            // The sizes are compared first, which mostly settles the matter without comparing the
            // whole text.
            if (shownText.size() != narrativeShown_.size() || shownText != narrativeShown_) {
                // The lines new since the last look (the newest may be at either end).
                const QString added
                    = shownText.startsWith(narrativeShown_) ? shownText.mid(narrativeShown_.size()) : shownText;
                narrativeShown_ = shownText;
                // Text added at the end is written alone: "AB" growing to "ABC" gives "C". If the
                // new lines came at the top, the old text is no longer the beginning, so the whole
                // text is taken and the cut at 400 characters keeps its first lines.
                journal_.write(QStringLiteral("narrative"), added.left(400));
            }
        }
}

bool CopyRobot::mainMenuStep()
{
    if (!shown("frmMain") || !menu_.isEnabled() || !ready(kWindowMs))
        return false;
    // Set by the game-over step, or by the box that stops a game unfinished. nextSeasonStep
    // returns false when the plan names no further season, and the run ends there.
    if (gamePlayed_) {
        if (!nextSeasonStep())
            finish();
        return true;
    }
    journal_.write(QStringLiteral("menu"), plan_.host ? QStringLiteral("host a game") : QStringLiteral("join a game"));
    act([this] { menu_.runCommand(MenuGrid::GamePlay, plan_.host ? 0 : 2); });
    return true;
}

// Works towards a chosen game over several ticks: the host button as soon as it can be pressed,
// before that the planned date, then the row of the game.
bool CopyRobot::preGameStep()
{
    QWidget* window = shown("frmPreSchedGame");
    if (!window || !window->isEnabled() || !ready(kWindowMs))
        return false;
    auto* host = window->findChild<QWidget*>(QStringLiteral("chkHostInternet"));
    if (usable(host))
        return press(host, QStringLiteral("frmPreSchedGame"));
    auto* grid = window->findChild<GridView*>(QStringLiteral("grdSched"));
    auto* calendar = window->findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
    const QDate day = QDate::fromString(plan_.gameDate, QStringLiteral("MM/dd/yyyy"));
    // Only a valid date that differs from the selected one is set, so an empty plan date leaves
    // the calendar alone. The step ends here and the grid is read in a later tick, after the
    // calendar's handlers have run.
    if (day.isValid() && calendar && calendar->selectedDate() != day) {
        journal_.write(QStringLiteral("press"), QStringLiteral("frmPreSchedGame Calendar ") + plan_.gameDate);
        QPointer<QCalendarWidget> shownCalendar(calendar);
        act([shownCalendar, day] {
            if (shownCalendar)
                shownCalendar->setSelectedDate(day);
        });
        return true;
    }
    // Row 0 holds the headings, so a grid with fewer than two rows has no game to click yet.
    if (!grid || grid->model()->rowCount() < 2)
        return false;
    int row = 1;
    if (plan_.gameId > 0) {
        // 0 stands for not found, as it can never be a game's row. If the planned game is not
        // listed the step gives way instead of clicking another game.
        row = 0;
        for (int r = 1; r < grid->model()->rowCount(); ++r)
            if (grid->grid().text(r, 7).toInt() == plan_.gameId)
                row = r;
        if (row == 0)
            return false;
    }
    journal_.write(QStringLiteral("press"),
        QStringLiteral("frmPreSchedGame row %1 game %2 ").arg(row).arg(grid->grid().text(row, 7))
            + grid->grid().text(row, 2) + QStringLiteral(" at ") + grid->grid().text(row, 5));
    QPointer<GridView> clicked(grid);
    act([clicked, row] {
        // The click goes to the viewport, because an item view takes its mouse events there and
        // visualRect is given in the viewport's coordinates.
        if (clicked)
            QTest::mouseClick(
                clicked->viewport(), Qt::LeftButton, {}, clicked->visualRect(clicked->model()->index(row, 2)).center());
    });
    return true;
}

// Makes one press a tick: first the guest's side, then the local option, then the host button. An
// option already checked or not usable is passed over, so with both set the first look goes
// straight to hosting. Any guestSide other than "V" means the home team.
bool CopyRobot::hostWindowStep()
{
    QWidget* window = shown("frmInternetHost");
    if (!window || !ready(kWindowMs))
        return false;
    auto* side = window->findChild<QAbstractButton*>(
        plan_.guestSide == QLatin1String("V") ? QStringLiteral("optVisitorTeam") : QStringLiteral("optHomeTeam"));
    if (usable(side) && !side->isChecked())
        return press(side, QStringLiteral("frmInternetHost"));
    auto* local = window->findChild<QAbstractButton*>(QStringLiteral("optLocal"));
    if (usable(local) && !local->isChecked())
        return press(local, QStringLiteral("frmInternetHost"));
    if (press(window->findChild<QWidget*>(QStringLiteral("chkHost")), QStringLiteral("frmInternetHost"))) {
        hosted_ = true;
        return true;
    }
    return false;
}

bool CopyRobot::joinWindowStep()
{
    QWidget* window = shown("frmInternetGuest");
    if (!window || !ready(kWindowMs))
        return false;
    auto* join = window->findChild<QWidget*>(QStringLiteral("chkJoin"));
    // Checked before the address is filled in, so the field is not written again once the button
    // has been disabled.
    if (!usable(join))
        return false;
    if (auto* address = window->findChild<QLineEdit*>(QStringLiteral("txtIPAddress")))
        address->setText(plan_.address);
    joined_ = true;
    return press(join, QStringLiteral("frmInternetGuest"));
}

bool CopyRobot::lineupWindowStep()
{
    QWidget* window = shown("frmGameLineups");
    if (!usable(window) || !ready(kWindowMs))
        return false;
    // Rests on the object name alone: a window named frmGameLineups has to be of this class.
    auto* lineupWindow = static_cast<frmGameLineups*>(window);
    if (leaveLineupsStep(*lineupWindow))
        return true;
    // The side's first saved lineup, as the person chooses it from the list.
    auto* lineups = window->findChild<QComboBox*>(QStringLiteral("cmbTeamLineups"));
    if (usable(lineups) && lineups->currentIndex() < 0 && lineups->count() > 0) {
        int item = 0;
        // Runs from the last entry to the first, so the first match wins: with the word in entries
        // 1 and 3, item ends as 1. Without a match, or with no word in the plan, it stays 0.
        for (int i = lineups->count() - 1; i >= 0 && !plan_.lineupWord.isEmpty(); --i)
            if (lineups->itemText(i).contains(plan_.lineupWord))
                item = i;
        choose(*lineups, item, QStringLiteral("frmGameLineups lineup"));
        return true;
    }
    // Each of these may change the lineup and ends the tick, so Play below is reached only when
    // none of them has anything left to do.
    if (choosePitcher(*lineupWindow) || pinchHitterStep(*lineupWindow) || relieverStep(*lineupWindow)
        || changeStep(*lineupWindow))
        return true;
    auto* play = window->findChild<QWidget*>(QStringLiteral("cmdPlay"));
    if (!usable(play))
        return false;
    // The lineup as the window shows it when Play is pressed, for whoever reads the journal.
    QStringList rows;
    for (int row = 1; row <= LineupPitcherRow; ++row)
        rows << lineupWindow->grdLineups->grid().text(row, LineupNameCol).trimmed() + u'/'
                + lineupWindow->grdLineups->grid().text(row, LineupPosCol).trimmed();
    journal_.write(QStringLiteral("lineup"),
        QStringLiteral("%1 DH %2: ").arg(lineupWindow->windowTitle()).arg(program_.pregame.UseDH) + rows.join(u' '));
    if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
        window->grab().save(prefix() + QStringLiteral("-lineup-%1.png").arg(++lineupPictures_));
    return press(play, QStringLiteral("frmGameLineups"));
}

bool CopyRobot::choosePitcher(frmGameLineups& window)
{
    // Before the game the person drags a starter onto the empty pitcher's row of a lineup with
    // the designated hitter: the first starter of the side's staff.
    if (window.gameScreen() || !usable(window.grdLineups)
        || !window.grdLineups->grid().text(LineupPitcherRow, LineupNameCol).trimmed().isEmpty())
        return false;
    const bool guestHome = program_.net.GuestTeamSide == QLatin1String("H");
    // The two flags agree when this copy has the home team. Guest at home and this copy the guest:
    // true and true, Home. Guest at home and this copy the host: true and false, Visitor. Guest
    // visiting and this copy the host: false and false, Home.
    const Side own = guestHome == program_.app.InternetGuest ? Side::Home : Side::Visitor;
    return dragRestedStarter(window, own);
}

bool CopyRobot::dragRestedStarter(frmGameLineups& window, Side side)
{
    QString starter;
    // One whose rest is over: the window refuses a starter still resting.
    for (const PitcherRecord& pitcher : program_.game.side(side).Pitchers)
        if (pitcher.pitcherType == QLatin1String("S")
            && !RestingEntryOf(program_.game.side(side), pitcher.playerID, pitcher.playerName)) {
            starter = pitcher.playerName;
            break;
        }
    GridView* roster = rosterShown(window);
    // Gives up when every starter is resting or the roster on show does not list the one found; a
    // row below 1 is no player's row.
    if (starter.isEmpty() || rosterRow(roster, starter) < 1)
        return false;
    journal_.write(QStringLiteral("press"), QStringLiteral("frmGameLineups starter ") + starter);
    QPointer<frmGameLineups> shownWindow(&window);
    act([shownWindow, starter] {
        // The roster is looked up again in the queued turn, since the grid found above may no
        // longer be the one shown by then.
        if (shownWindow)
            dragToLineup(*shownWindow, rosterShown(*shownWindow), starter, LineupPitcherRow);
    });
    return true;
}

bool CopyRobot::gameScreenStep()
{
    // The reminder and the report page are closed before the game screen is touched, each after
    // its own wait.
    if (QWidget* reminder = shown("frmReminder"); usable(reminder) && ready(plan_.boxDelayMs))
        return press(reminder->findChild<QWidget*>(QStringLiteral("cmdOK")), QStringLiteral("frmReminder"));
    if (QWidget* page = shown("frmGuestReportPage"); usable(page) && ready(kWindowMs))
        return press(page->findChild<QWidget*>(QStringLiteral("cmdClose")), QStringLiteral("frmGuestReportPage"));
    QWidget* screen = shown("frmGame");
    if (!usable(screen) || !ready(kPressMs))
        return false;
    // Play is the last resort: quitting, the chat, the reports, the player changes and the
    // decisions each get their turn before the next play is started.
    if (quitStep(*screen) || chatStep() || reportLinkStep(*screen) || reportLinksStep(*screen) || pinchStep(*screen)
        || reliefStep(*screen) || decisionStep(*screen))
        return true;
    if (!press(screen->findChild<QWidget*>(QStringLiteral("cmdPlay")), QStringLiteral("frmGame")))
        return false;
    // Counts the presses of Play since the last decision; decisionStep reads it and sets it back
    // to 0.
    ++decisionPlays_;
    return true;
}

bool CopyRobot::quitStep(QWidget& screen)
{
    // At or after the planned inning, so a tick that misses its start still quits. A plan value of
    // 0 means the person never leaves of their own accord.
    const bool ownTime = plan_.quitInInning > 0 && !quitPressed_ && program_.game.Inning >= plan_.quitInInning;
    if (!(ownTime || opponentLeft_) || !ready(kWindowMs))
        return false;
    if (!press(screen.findChild<QWidget*>(QStringLiteral("cmdQuit")), QStringLiteral("frmGame")))
        return false;
    // Set only once the press is queued, so a Quit button that cannot be pressed yet is tried
    // again. From here on answerFor says Yes to the questions that follow.
    quitPressed_ = true;
    opponentLeft_ = false;
    return true;
}

bool CopyRobot::chatStep()
{
    if (plan_.chatInInning <= 0 || chatSent_ || program_.game.Inning < plan_.chatInInning)
        return false;
    QWidget* chat = shown("frmOnlineChat");
    auto* line = chat ? chat->findChild<QLineEdit*>(QStringLiteral("txtChat")) : nullptr;
    QWidget* send = chat ? chat->findChild<QWidget*>(QStringLiteral("chkSendChat")) : nullptr;
    if (!usable(line) || !usable(send))
        return false;
    // Set only after both the line and the button are found usable, so a chat window that opens
    // late does not cost the message.
    chatSent_ = true;
    if (!plan_.chatText.isEmpty())
        line->setText(plan_.chatText);
    else
        line->setText(
            plan_.host ? QStringLiteral("Good luck, from the host, 1, 2, 3") : QStringLiteral("Nice play, guest"));
    return press(send, QStringLiteral("frmOnlineChat"));
}

// Runs over several ticks in up to three stages: ask for game control, press the steal once
// control is held, then give control back. Each stage waits for the button's caption or
// holdsControl() to show that the one before has taken effect.
bool CopyRobot::stealStep(QWidget& screen)
{
    auto* game = qobject_cast<frmGame*>(&screen);
    if (!plan_.stealWithControl || !game)
        return false;
    NetLink& net = *game->engine().seams().net;
    const GameState& state = program_.game;
    // Game control taken for the steal goes back once the runner has gone.
    if (stealDone_ && stealAsked_ && !stealReturned_) {
        if (!net.holdsControl() || !usable(game->chkInternetControl)
            || !game->chkInternetControl->text().startsWith(QLatin1String("Return")))
            return false;
        stealReturned_ = true;
        return press(game->chkInternetControl, QStringLiteral("frmGame"));
    }
    // Gives each half-inning its own number: the third is 6 for the visitors and 7 for the home
    // team. Compared with stealAskedInHalf_, it stops a request that was not granted from being
    // repeated in the same half.
    const int half = state.Inning * 2 + (state.HalfInning == Side::Home ? 1 : 0);
    // Needs a runner on first with second base empty, this copy's side at bat and the pitcher's
    // chart in use, from the second inning on.
    if (stealDone_ || state.Inning < 2 || !net.manages(state.battingSide())
        || state.play.SheetCode != ChartSheet::Pitcher || state.batting().LineupDetails.RunnerOnFirst == 0
        || state.batting().LineupDetails.RunnerOnSecond != 0)
        return false;
    // The side in the field throws at the pitcher's chart: the side at bat asks for game control
    // to send the runner, once a half-inning.
    if (!net.holdsControl()) {
        if (stealAskedInHalf_ == half || !usable(game->chkInternetControl)
            || !game->chkInternetControl->text().startsWith(QLatin1String("Request")))
            return false;
        stealAskedInHalf_ = half;
        stealAsked_ = true;
        return press(game->chkInternetControl, QStringLiteral("frmGame"));
    }
    if (!press(game->chkSteal, QStringLiteral("frmGame")))
        return false;
    stealDone_ = true;
    return true;
}

bool CopyRobot::decisionStep(QWidget& screen)
{
    if (stealStep(screen))
        return true;
    // At least three plays lie between two decisions, so ordinary play goes on in between.
    if (!plan_.decisions || decisionPlays_ < 3)
        return false;
    // A steal or a bunt whenever one is offered; a walk only now and then.
    QStringList names{QStringLiteral("chkSteal"), QStringLiteral("chkBunt")};
    // With nothing else offered, the walk joins the list from the 12th play after the last
    // decision. It stands last, so a steal or a bunt that can be pressed still goes first.
    if (decisionPlays_ >= 12)
        names << QStringLiteral("chkIntBB");
    // A button that is missing, hidden or disabled makes press() return false, which is how a
    // decision not on offer is passed over.
    for (const QString& name : names)
        if (press(screen.findChild<QWidget*>(name), QStringLiteral("frmGame"))) {
            decisionPlays_ = 0;
            return true;
        }
    return false;
}

bool CopyRobot::reportLinkStep(QWidget& screen)
{
    if (!plan_.reportLink || reportLinkClicked_ || !ready(kWindowMs))
        return false;
    auto* link = screen.findChild<QLabel*>(QStringLiteral("lblStandings"));
    if (!usable(link))
        return false;
    reportLinkClicked_ = true;
    journal_.write(QStringLiteral("press"), QStringLiteral("frmGame lblStandings ") + link->text());
    QPointer<QLabel> clicked(link);
    act([clicked] {
        // The link is a label and not a button, so press() would refuse it; a real mouse click
        // just inside its corner is sent instead.
        if (clicked)
            QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    });
    return true;
}

QStringList gridTextLines(GridView& grid)
{
    QStringList lines{QStringLiteral("== ") + grid.objectName()};
    // Goes by the grid's own row count from 0, so the heading rows are in the text as well.
    for (int row = 0; row < grid.grid().rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.grid().cols(); ++col)
            cells << grid.grid().text(row, col).trimmed();
        lines << cells.join(u'|');
    }
    return lines;
}

// Leaves the window twice under the same name: as a picture to look at and as the text of all its
// grids to compare.
void CopyRobot::writeGrids(QWidget& window, const QString& name)
{
    window.grab().save(prefix() + u'-' + name + QStringLiteral(".png"));
    QStringList lines;
    for (GridView* grid : window.findChildren<GridView*>())
        lines << gridTextLines(*grid);
    writeText(prefix() + u'-' + name + QStringLiteral(".txt"), lines.join(u'\n') + u'\n');
}

// Goes from the sheet to the box score and back over several ticks. The box score window is asked
// for first, because the sheet may still be up behind it; once it is closed, boxScoreAsked_ makes
// the next look at the sheet close that too.
bool CopyRobot::scoreSheetStep()
{
    if (QWidget* box = shown("frmBoxScore"); usable(box) && ready(kWindowMs)) {
        writeGrids(*box, QStringLiteral("boxscore-window"));
        return press(box->findChild<QWidget*>(QStringLiteral("cmdClose")), QStringLiteral("frmBoxScore"));
    }
    QWidget* sheet = shown("frmScoreSheet");
    if (!usable(sheet) || !ready(kWindowMs))
        return false;
    if (!boxScoreAsked_) {
        boxScoreAsked_ = true;
        writeGrids(*sheet, QStringLiteral("scoresheet-window"));
        return press(sheet->findChild<QWidget*>(QStringLiteral("cmdBoxScore")), QStringLiteral("frmScoreSheet"));
    }
    return press(sheet->findChild<QWidget*>(QStringLiteral("cmdClose")), QStringLiteral("frmScoreSheet"));
}

bool CopyRobot::gameOverStep()
{
    QWidget* window = shown("frmGameOver");
    if (!usable(window) || !ready(kWindowMs))
        return false;
    if (!gameOverSeen_) {
        gameOverSeen_ = true;
        // Written once, before any button of this window is pressed, while the game is still the
        // one just played.
        writeResults(*window);
    }
    // The score sheet and the box score looked at before the game is left.
    if (plan_.lookAtSheets && !sheetOpened_) {
        // Set before the press is tried, so if the button cannot be pressed the step goes on to
        // chkFinished instead of coming back to it in every tick.
        sheetOpened_ = true;
        if (press(window->findChild<QWidget*>(QStringLiteral("chkScoreSheet2")), QStringLiteral("frmGameOver")))
            return true;
    }
    if (press(window->findChild<QWidget*>(QStringLiteral("chkFinished")), QStringLiteral("frmGameOver"))) {
        gamePlayed_ = true;
        return true;
    }
    return false;
}

// The first game has no number and later ones do: the host's files begin with "host", then
// "host2", so a second season does not overwrite the first.
QString CopyRobot::prefix() const
{
    return plan_.outFolder + (plan_.host ? QStringLiteral("/host") : QStringLiteral("/guest"))
        + (gameNumber_ > 1 ? QString::number(gameNumber_) : QString());
}

bool CopyRobot::nextSeasonStep()
{
    if (plan_.thenSeason.isEmpty())
        return false;
    // The exchange empties the plan's name, so the next time at the menu with a game played this
    // returns false and the run finishes.
    const QString name = std::exchange(plan_.thenSeason, QString());
    // Has to come before the activation and before gameNumber_ grows: seasonDump reads whichever
    // season is open, and the file belongs to the game just played.
    writeText(prefix() + QStringLiteral("-season-changes.txt"), dumpDifference(seasonBefore_, seasonDump(program_)));
    const Value league
        = program_.CommonDb->scalar(QStringLiteral("SELECT LeagueID FROM SeasonsDB WHERE LeagueName = ?"), {name});
    const ActivationOutcome outcome = ActivateSeason(program_, qint32(league.toInteger()));
    journal_.write(QStringLiteral("season"),
        name + QStringLiteral(" active: ") + program_.season.ActiveSeasonName
            + (outcome == ActivationOutcome::Opened ? QString() : QStringLiteral(" (not opened)")));
    ++gameNumber_;
    // The new baseline, taken after the activation, so later changes are measured against the
    // season now open.
    seasonBefore_ = seasonDump(program_);
    // With these flags down, the main menu step starts a game again and the steps after it run as
    // they did the first time. Without that, gamePlayed_ would end the run at once.
    gameOverSeen_ = gamePlayed_ = hosted_ = joined_ = sheetOpened_ = boxScoreAsked_ = false;
    lastState_.clear();
    narrativeShown_.clear();
    noticeShown_.clear();
    sinceAction_.restart();
    return true;
}

void CopyRobot::writeResults(QWidget&)
{
    // The local name hides the method, hence the call through this.
    const QString prefix = this->prefix();
    writeGameRecord(program_, prefix);
    if (QWidget* screen = screenWindow())
        if (auto* text = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtPlayByPlay")))
            writeText(prefix + QStringLiteral("-narrative.txt"), text->toPlainText());
    // Only the guest measures its posting in a scratch copy; the host's rows are written in
    // finish() as the changes to its season.
    if (!plan_.host)
        writeText(prefix + QStringLiteral("-posted.txt"), postingInScratchCopy(program_, plan_.outFolder));
    journal_.write(QStringLiteral("results"));
}

void CopyRobot::finish()
{
    // Stops the steps for good: a tick already due finds finished_ set and returns.
    finished_ = true;
    timer_.stop();
    const QString changes = dumpDifference(seasonBefore_, seasonDump(program_));
    if (plan_.host)
        writeText(plan_.outFolder + QStringLiteral("/host-posted.txt"), changes);
    else
        writeText(prefix() + QStringLiteral("-season-changes.txt"), changes);
    // The saved games the data folder holds at the end: a game that may be resumed.
    QStringList saved;
    for (QDirIterator it(
             program_.app.DataPath, {QStringLiteral("SaveGame*")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        saved << it.next();
    // Names are full paths joined by " ; ", and the text is empty when no saved game is left.
    journal_.write(QStringLiteral("saved-games"), saved.join(QStringLiteral(" ; ")));
    journal_.write(QStringLiteral("done"));
    // The click runs from a single-shot timer of its own, so it still comes although the robot's
    // timer is stopped. Its press line follows "done" in the journal, so "done" is not the last
    // line when the button can be pressed.
    press(menu_.findChild<QWidget*>(QStringLiteral("cmdExit")), QStringLiteral("frmMain"));
}
