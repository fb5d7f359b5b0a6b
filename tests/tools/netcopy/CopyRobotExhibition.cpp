// The person who leaves the internet game from its lineup window (--cancel-lineups, or when told
// that the opponent has left) and then plays an exhibition from the main menu at once
// (--exhibition-after): the first two clubs, each side's first saved lineup, and Quit Game at the
// game screen's first look. What the copy counts itself as it goes goes into the journal.
#include "CopyRobot.h"

#include "app/MainMenuCommands.h"
#include "app/frmMain.h"
#include "game/lineup/LineupGrid.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int kLookMs = 400; // a window looked at before its first press

bool usable(QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// One bit for each side, so that localSidesReady_ can hold both: 1 | 2 = 3 means both lineups are
// chosen.
int sideBit(Side side)
{
    return side == Side::Visitor ? 1 : 2;
}

} // namespace

// The journal writes this same line before, during and after the exhibition, so the entries can be
// compared to see what the internet game left set.
QString CopyRobot::sessionStateText() const
{
    bool chat = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        chat = chat || (window->isVisible() && window->objectName() == QLatin1String("frmOnlineChat"));
    // Each arg() fills the lowest-numbered marker still open, so the calls must keep the order of
    // %1 to %5.
    return QStringLiteral("InternetHost %1 InternetGuest %2 GuestTeamSide '%3' chat %4 RelieverMaxIPOuts %5")
        .arg(program_.app.InternetHost)
        .arg(program_.app.InternetGuest)
        .arg(program_.net.GuestTeamSide)
        .arg(chat)
        .arg(program_.rules.RelieverMaxIPOuts);
}

// Acts once, and only before play: a window with a game screen behind it was opened during a game
// and is left alone.
bool CopyRobot::leaveLineupsStep(frmGameLineups& window)
{
    if (leftLineups_ || window.gameScreen() || !(program_.app.InternetHost || program_.app.InternetGuest)
        || !(plan_.cancelLineups || opponentLeft_))
        return false;
    if (!press(window.cmdCancel, QStringLiteral("frmGameLineups")))
        return false;
    // Set only after the press has gone through, so a failed press is tried again at a later look.
    // exhibitionStep waits for this flag.
    leftLineups_ = true;
    opponentLeft_ = false;
    return true;
}

void CopyRobot::noteMenuBeside()
{
    // The main menu answers only while no game's window is up.
    const bool menuAnswers = menu_.isVisible() && menu_.isEnabled();
    QStringList up;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()
            && (window->objectName() == QLatin1String("frmGameLineups")
                || window->objectName() == QLatin1String("frmGame")))
            up << window->objectName();
    // Stays empty while the menu does not answer, even with game windows up.
    const QString beside = menuAnswers ? up.join(QLatin1Char(' ')) : QString();
    // Only a change is written: frmGame beside the menu for ten looks gives one line, and a second
    // line only if it goes away and comes back.
    if (beside != menuBeside_ && !beside.isEmpty())
        journal_.write(QStringLiteral("menu-beside"), beside);
    menuBeside_ = beside;
}

// Moves the exhibition on by at most one press or choice a look, judging by the windows that are
// up. True means that this look is used up, even if only by waiting.
bool CopyRobot::exhibitionStep()
{
    if (!plan_.exhibitionAfter || !leftLineups_ || gamePlayed_)
        return false;
    const bool menuAnswers = shown("frmMain") && menu_.isEnabled();
    if (!exhibition_) {
        if (!menuAnswers || !ready(kLookMs))
            return false;
        journal_.write(QStringLiteral("exhibition"), QStringLiteral("from the menu: ") + sessionStateText());
        // Set ahead of the command, so that no later look starts a second exhibition.
        exhibition_ = true;
        act([this] { menu_.runCommand(MenuGrid::GamePlay, 1); });
        return true;
    }
    // The menu answering again after Quit Game ends the exhibition; gamePlayed_ then keeps this
    // step from running again.
    if (exhibitionQuit_ && menuAnswers) {
        journal_.write(QStringLiteral("exhibition"), QStringLiteral("back at the menu: ") + sessionStateText());
        gamePlayed_ = true;
        return false;
    }
    if (QWidget* pre = shown("frmPreExGame"); usable(pre)) {
        if (!ready(kLookMs))
            return true;
        // Different indexes give the two sides different clubs. One list is changed a look:
        // visitors first, then home, and cmdNext once neither needs a change. A list too short for
        // its index is left as it is.
        const std::pair<const char*, int> clubs[] = {{"cmbVisitorTeam", 0}, {"cmbHomeTeam", 1}};
        for (const auto& club : clubs) {
            const char* name = club.first;
            const int index = club.second;
            auto* list = pre->findChild<QComboBox*>(QLatin1String(name));
            if (!list || list->currentIndex() == index || list->count() <= index)
                continue;
            choose(*list, index, QStringLiteral("frmPreExGame ") + QLatin1String(name));
            return true;
        }
        return press(pre->findChild<QWidget*>(QStringLiteral("cmdNext")), QStringLiteral("frmPreExGame"));
    }
    // The cast relies on the object name alone, and usable() rules out null before the window is
    // touched.
    if (auto* window = static_cast<frmGameLineups*>(shown("frmGameLineups")); usable(window) && !window->gameScreen())
        return !ready(kLookMs) || localLineupStep(*window);
    if (QWidget* screen = shown("frmGame"); usable(screen)) {
        // After Quit Game the screen may still be up for some looks; they are waited out without a
        // second press.
        if (exhibitionQuit_ || !ready(kLookMs))
            return true;
        if (!press(screen->findChild<QWidget*>(QStringLiteral("cmdQuit")), QStringLiteral("frmGame")))
            return true;
        journal_.write(QStringLiteral("exhibition"), QStringLiteral("Quit Game: ") + sessionStateText());
        exhibitionQuit_ = true;
        return true;
    }
    return false;
}

bool CopyRobot::localLineupStep(frmGameLineups& window)
{
    // Each side in turn: its first saved lineup and, with the pitcher's row empty, a rested starter.
    const Side side = window.sideShown();
    // A side's bit is set only once a look finds no lineup left to choose and a name in the
    // pitcher's row, so one side can take several looks.
    if (!(localSidesReady_ & sideBit(side))) {
        auto* lineups = window.cmbTeamLineups;
        if (usable(lineups) && lineups->currentIndex() < 0 && lineups->count() > 0) {
            choose(*lineups, 0, QStringLiteral("frmGameLineups lineup"));
            return true;
        }
        if (window.grdLineups->grid().text(LineupPitcherRow, LineupNameCol).trimmed().isEmpty())
            return dragRestedStarter(window, side);
        localSidesReady_ |= sideBit(side);
        journal_.write(QStringLiteral("exhibition"),
            QStringLiteral("lineup window '%1', stats toggle %2: ")
                    .arg(window.windowTitle())
                    .arg(window.chkToggleStats->isVisible())
                + sessionStateText());
        if (qEnvironmentVariableIsSet("NET_COPY_PICTURES"))
            window.grab().save(prefix() + QStringLiteral("-exhibition-lineup-%1.png").arg(sideBit(side)));
    }
    // With the visitors shown first, the bits go from 0 to 1 and chkOpponent is pressed; the home
    // side then makes them 3, and Play follows.
    if (localSidesReady_ != 3)
        return press(window.chkOpponent, QStringLiteral("frmGameLineups"));
    return press(window.cmdPlay, QStringLiteral("frmGameLineups"));
}
