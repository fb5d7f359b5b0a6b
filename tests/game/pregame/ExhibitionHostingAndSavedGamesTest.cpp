// The other ways into a game from the pre-game windows: an exhibition game set up, the tournament
// window, an internet game hosted, and a game saved in progress resumed with its roles.
#include "game/pregame/PreGameWindowsFixture.h"

#include "support/ClubsSavedGame.h"

#include "game/pregame/windows/frmPreExGame.h"
#include "game/windows/frmGameLineups.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>

namespace pregame_windows_tests {
namespace {

// Texts are compared as standard strings so that a failure prints them as text.
std::string text(const QString& shown)
{
    // QString has no readable form of its own in a failure message, while a standard string is
    // printed as it is.
    return shown.toStdString();
}

// The entries are joined in order, so a comparison also fails on a missing, extra or misplaced
// entry.
std::string text(const QStringList& shown)
{
    return shown.join(QStringLiteral(" | ")).toStdString();
}

// The window asks for the missing choices one at a time, in the order visitors, home, ballpark,
// and opens the lineups only once nothing is missing.
TEST_F(PreGameWindows, AnExhibitionGameNeedsBothTeamsAndABallpark)
{
    auto* window = new frmPreExGame(*program);
    window->show();
    EXPECT_EQ(text(window->windowTitle()), "Tarquel PC Baseball - Play Exhibition Game:  Replay Season");
    EXPECT_EQ(text(window->cmbVisitorTeam->currentText()), "Select Visitor Team");
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is emitted by hand. The assertion leaves the lambda only, not the
    // test.
    const auto choose = [](QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // Presses Next and returns the message it brought, or an empty text when there was none. The
    // earlier messages are cleared first so that an old one cannot be taken for a new one, and the
    // button is enabled because click does nothing on a disabled button.
    const auto next = [&] {
        boxes().shown.clear();
        window->cmdNext->setEnabled(true);
        window->cmdNext->click();
        return boxes().shown.empty() ? QString() : boxes().last().text;
    };
    EXPECT_EQ(text(next()), "Please select Visitor team");
    EXPECT_EQ(text(boxes().last().title), "Play Exhibition Game");
    choose(window->cmbVisitorTeam, "Third Club (THR)");
    EXPECT_EQ(text(next()), "Please select Home team");
    // Takes the club's ballpark away before it is chosen as the home team, so that the choice
    // brings no park with it.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "THR", {{"ParkID", 0}});
    choose(window->cmbHomeTeam, "Third Club (THR)");
    EXPECT_EQ(text(next()), "Please select ball park") << "the same team on both sides is allowed; it has no park";

    // This club has park 3, so choosing it sets both the game's park and the entry shown in the
    // list.
    choose(window->cmbHomeTeam, "Home Club (HOM)");
    EXPECT_EQ(program->pregame.GameParkID, 3);
    EXPECT_EQ(window->cmbParks->itemData(window->cmbParks->currentIndex()).toInt(), 3) << "the list follows the team";

    choose(window->cmbHomeTeam, "Third Club (THR)");
    EXPECT_EQ(window->cmbParks->currentIndex(), -1) << "the park shown before is not this team's";
    EXPECT_EQ(text(next()), "Please select ball park");
    // Park 3 is the one shown for the previous home team. Choosing it again by hand must still
    // count, although the number is the same as before.
    choose(window->cmbParks, window->cmbParks->itemText(window->cmbParks->findData(3)));
    EXPECT_EQ(program->pregame.GameParkID, 3) << "the park shown before counts once chosen";
    // An empty text means that no message came up, so the start was accepted.
    EXPECT_EQ(text(next()), "");
    EXPECT_TRUE(program->pregame.ExhibitionGame);
    EXPECT_EQ(text(program->game.Visitor.TeamName), "Third Club");
    ASSERT_TRUE(openWindow<frmGameLineups>("frmGameLineups")) << "the lineup window takes over";
}

// The tournament window is reached in three ways, and the flags tell it which one was used: the
// offer for a season without games, the offer after the last game, and the button in tournament
// mode. The link takes the place of that window and records the flags.
TEST_F(PreGameWindows, TheTournamentOffersAndTheTourneySetupButtonOpenTheTournamentWindow)
{
    QStringList opened;
    PreGameLinks links;
    // The flags are turned into text at the moment of the call, so a later change to them cannot
    // alter what was recorded.
    links.tourneySetup = [&](Program& opener, frmPreSchedGame&) {
        const ReturnFlags& f = opener.flags;
        opened << QStringLiteral("menu %1 pregame %2 post %3 fromPreGame %4")
                      .arg(int(f.OpenedFromMainMenu))
                      .arg(int(f.OpenedFromPreSchedGame))
                      .arg(int(f.PostSeasonSetup))
                      .arg(int(f.TourneyFromPreGame));
    };
    const QString noGames = "There are no scheduled games for this season. Would you like to setup this season as a "
                            "tournament?\nClick Yes to setup season as a tournament.\nClick No to proceed to the "
                            "Scheduled Games screen. You can then go to the Schedule Editor screen to setup scheduled "
                            "games or a tournament.";

    // No games: the tournament offer; No leaves the window as it is.
    boxes().answerNext(MsgAnswer::No);
    frmPreSchedGame* window = openScheduled(links);
    EXPECT_EQ(text(boxes().last().text), text(noGames));
    EXPECT_EQ(text(boxes().last().title), "Play Scheduled Games");
    EXPECT_TRUE(opened.isEmpty());
    window->close();
    boxes().answerNext(MsgAnswer::Yes);
    openScheduled(links)->close();
    EXPECT_EQ(text(opened), text(QStringList({"menu 1 pregame 0 post 0 fromPreGame 1"})));

    // Every game played: the post-season offer.
    opened.clear();
    // This is the season's only game and it is already played, so the schedule is no longer empty
    // but has nothing left to play.
    addGame("05/10/1985", visitors, home, {{"Played", -1}, {"VisitorScore", 3}, {"HomeScore", 2}});
    boxes().answerNext(MsgAnswer::Yes);
    openScheduled(links)->close();
    EXPECT_EQ(text(boxes().last().title), "Post Season Tournament");
    EXPECT_EQ(text(opened), text(QStringList({"menu 1 pregame 0 post 1 fromPreGame 0"})));

    // In tournament mode no offer; the button opens the tournament window and hides this one.
    opened.clear();
    // Empties the list of messages so that the check below speaks of this opening alone.
    boxes().shown.clear();
    program->flags.PostSeasonSetup = false; // as the tournament window leaves it
    program->rules.TourneyMode = -1;
    program->rules.TourneyType = QStringLiteral("T");
    window = openScheduled(links);
    EXPECT_TRUE(boxes().shown.empty());
    EXPECT_EQ(text(window->cmdEditSched->text()), "&Tourney Setup");
    ASSERT_TRUE(window->cmdEditSched->isEnabled());
    window->cmdEditSched->click();
    EXPECT_EQ(text(opened), text(QStringList({"menu 0 pregame 1 post 0 fromPreGame 0"})));
    EXPECT_FALSE(window->isVisible());
}

// Hosting goes through the same refusals as playing, and only an accepted game reaches the link.
// The counter shows this: it stays as it was after each refusal and rises by one for each game
// handed over.
TEST_F(PreGameWindows, HostInternetGameChecksTheGameAndHandsItToTheHostWindowWithPeopleOnBothSides)
{
    // The game of 11 May stays unplayed while the one of 12 May is picked, so the later game has
    // two problems at once: no ballpark and an earlier game still open. The message shows which is
    // checked first.
    addGame("05/11/1985", visitors, third);
    addGame("05/12/1985", third, home);
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 0}});
    int hosted = 0;
    PreGameLinks links;
    links.hostInternetGame = [&](Program&) { ++hosted; };
    frmPreSchedGame* window = openScheduled(links);
    // Nothing is picked yet, so there is no game to host.
    EXPECT_FALSE(window->chkHostInternet->isEnabled());

    // The ballpark is checked before the order of the games.
    window->Calendar->setSelectedDate(QDate(1985, 5, 12));
    // Games are counted from row 1, so this is the first game of the selected day.
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->chkHostInternet->isEnabled());
    window->chkHostInternet->click();
    EXPECT_EQ(text(boxes().last().text),
        "Home Team does not have a ballpark defined.\nGo to Organize Teams and choose ballpark for Home Team.");
    // With the park back in the database the same click gets past the first check, without the
    // window being opened again or the game picked again, and meets the second problem.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"ParkID", 3}});
    window->chkHostInternet->click();
    EXPECT_EQ(text(boxes().last().text), "Scheduled games must be played sequentially");
    EXPECT_EQ(text(boxes().last().title), "Play Scheduled Game");
    EXPECT_EQ(hosted, 0);

    // The earlier game has nothing unplayed before it, so it may be hosted.
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    clickRow(window->grdSched, 1);
    // Read before the click, because hosting replaces the game's roles and these are the ones that
    // must be kept for afterwards.
    const ManagerRoles shown = window->roles.read();
    ASSERT_EQ(shown, ManagerRoles::all(true));
    window->chkHostInternet->click();
    // A window closed by its own button is deleted later, from the event loop. The test runs no
    // loop here, so the pending deletion is delivered by hand; otherwise the check that the window
    // is gone could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false)) << "people manage both sides";
    EXPECT_EQ(program->game.SavedRoles, shown) << "the window's roles come back after the game";
    EXPECT_FALSE(program->pregame.ExhibitionGame);
    EXPECT_FALSE(program->pregame.InternetResume);
    EXPECT_EQ(program->pregame.GameDayNbr, QDate(1985, 5, 11).dayOfYear());
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);

    // The second way to host: the same links, so the counter goes on from 1.
    auto* exhibition = new frmPreExGame(*program, links);
    exhibition->show();
    EXPECT_FALSE(exhibition->cmdHostInternet->isEnabled());
    // Emits activated by hand, since setting the index alone does not send it.
    const auto choose = [](QComboBox* box, const char* text) {
        const int index = box->findText(QLatin1String(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // The guest's copy cannot take one club on both sides: it is refused here, before any guest joins.
    choose(exhibition->cmbVisitorTeam, "Third Club (THR)");
    choose(exhibition->cmbHomeTeam, "Third Club (THR)");
    // The button only needs both teams chosen; that they are the same club is noticed on the
    // click, which therefore brings a message and no hosting.
    ASSERT_TRUE(exhibition->cmdHostInternet->isEnabled());
    exhibition->cmdHostInternet->click();
    EXPECT_EQ(text(boxes().last().text),
        "A team cannot play itself in an Internet game. Please select different Visitor and Home teams");
    EXPECT_EQ(text(boxes().last().title), "Play Exhibition Game");
    EXPECT_EQ(hosted, 1);
    // Changing the home team alone is enough to go on, as the visitors' choice has survived the
    // refusal.
    choose(exhibition->cmbHomeTeam, "Home Club (HOM)");
    ASSERT_TRUE(exhibition->cmdHostInternet->isEnabled());
    exhibition->cmdHostInternet->click();
    EXPECT_EQ(hosted, 2);
    EXPECT_TRUE(program->pregame.ExhibitionGame);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(false));
    EXPECT_EQ(program->game.SavedRoles, ManagerRoles::all(true)) << "the roles the window opened with";
}

// A game saved in progress goes on with the roles its file holds: the frames show them and take
// no change; the next game picked has its own roles again.
TEST_F(PreGameWindows, AGameSavedInProgressShowsTheRolesItIsResumedWith)
{
    // The number is needed for the file's name: a saved game is found as SaveGame, the game's
    // number and .txt in the season's folder.
    const qint32 gameID = addGame("05/11/1985", visitors, home);
    addGame("05/11/1985", third, visitors);
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(gameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // This test needs real content, because the roles shown are read from the file and not from
    // the settings.
    saved.write(clubsSavedGame(visitors.teamIdx, visitors.teamId, home.teamIdx, home.teamId, gameID));
    // Closing writes out what is still buffered, so the window finds a complete file.
    saved.close();
    // The settings give all roles to the computer, the opposite of the file's people, so the
    // buttons show which source was used.
    setRoles(-1);
    frmPreSchedGame* window = openScheduled();
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    // The saved game is picked twice, with the other game in between, so both changes are seen:
    // from held roles to free ones and back.
    const struct {
        int row;
        bool savedGame;
    } picks[] = {{1, true}, {2, false}, {1, true}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.row);
        clickRow(window->grdSched, pick.row);
        ASSERT_EQ(window->selection().SelSavedGame, pick.savedGame);
        EXPECT_TRUE(window->chkNext->isEnabled());
        // The frames and the buttons are in the same order, so one index speaks of one role. For
        // the saved game a frame is disabled and its human button checked; for the other game both
        // are the reverse.
        for (std::size_t role = 0; role < window->roles.frames.size(); ++role) {
            EXPECT_EQ(window->roles.frames[role]->isEnabled(), !pick.savedGame) << role;
            EXPECT_EQ(window->roles.human[role]->isChecked(), pick.savedGame)
                << role << ": the saved game's people, the settings' computer manager otherwise";
        }
    }
}

// The saved game's host also takes both sides with people, although the settings name the
// computer.
TEST_F(PreGameWindows, HostingAGameWithASavedGameResumesIt)
{
    const qint32 gameID = addGame("05/11/1985", visitors, home);
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    // An empty file is enough here: the window offers the saved game because the file exists, and
    // the link does not read it.
    QFile saved(folder.path() + "/DATA08/Replay/SaveGame" + QString::number(gameID) + ".txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    setRoles(-1);
    int hosted = 0;
    PreGameLinks links;
    // The two flags are checked inside the link, because they have to be set by the time the host
    // window opens, not merely afterwards. The count below makes sure that these checks ran.
    links.hostInternetGame = [&](Program& program) {
        ++hosted;
        EXPECT_NE(program.pregame.ResumingSavedGame, 0) << "the host window reads the saved game back";
        EXPECT_NE(program.pregame.InternetResume, 0);
    };
    frmPreSchedGame* window = openScheduled(links);
    window->Calendar->setSelectedDate(QDate(1985, 5, 11));
    clickRow(window->grdSched, 1);
    ASSERT_TRUE(window->selection().SelSavedGame);
    ASSERT_TRUE(window->chkHostInternet->isEnabled());
    window->chkHostInternet->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(program->game.Roles, ManagerRoles::all(0));
    EXPECT_EQ(openWindow<frmPreSchedGame>("frmPreSchedGame"), nullptr);
}

// The resume goes on to the game screen, whose pauses run the event loop: the window the person
// answered in is gone by the time the answer returns to it.
TEST_F(PreGameWindows, ResumingTheSavedExhibitionGameOutlivesTheWindowItWasOfferedIn)
{
    QDir().mkpath(folder.path() + "/DATA08/Replay");
    // The exhibition game has one fixed file name, as it has no game number of its own.
    QFile saved(folder.path() + "/DATA08/Replay/ExhGame.txt");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    int resumed = 0;
    PreGameLinks links;
    // Handling events here does what the game screen's pauses do: it lets waiting events run while
    // the window's own call has not returned yet.
    links.resumeSavedGame = [&](Program&) {
        ++resumed;
        QCoreApplication::processEvents();
    };
    boxes().answerNext(MsgAnswer::Yes);
    auto* window = new frmPreExGame(*program, links);
    // A QPointer becomes null when its object is destroyed, so it can be asked about the window
    // safely after the window is gone, unlike the plain pointer.
    const QPointer<frmPreExGame> alive(window);
    window->show();
    window->activateWindow();
    // The offer comes from the event loop after the window is shown and activated, so the test
    // waits up to 20 turns of 10 ms and stops as soon as the game is resumed.
    for (int turn = 0; turn < 20 && resumed == 0; ++turn)
        QTest::qWait(10);
    // Delivers the window's pending deletion, which would otherwise wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(alive);
    EXPECT_NE(program->pregame.ResumingSavedGame, 0);

    // Declined, the offer is made once and the window stays for a new game.
    const size_t asked = boxes().shown.size();
    boxes().answerNext(MsgAnswer::No);
    auto* again = new frmPreExGame(*program, links);
    again->show();
    again->activateWindow();
    // Waits all 20 turns without stopping early, so that a second offer would have time to appear
    // and be counted.
    for (int turn = 0; turn < 20; ++turn)
        QTest::qWait(10);
    EXPECT_EQ(boxes().shown.size(), asked + 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(again->isVisible());
}

} // namespace
} // namespace pregame_windows_tests
