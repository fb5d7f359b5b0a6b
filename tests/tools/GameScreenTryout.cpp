// Opens the game screen on a fixture game between two ready teams, to try the screen out by hand
// before the pre-game windows open games: a person manages the visitors, the computer the home
// team. With --shots DIR it plays instead, pressing the play button, and saves pictures of the
// window to DIR (run it with QT_QPA_PLATFORM=offscreen), one of them in the middle of a play's
// animation; otherwise it shows the window, animating its plays, and waits for the person (under
// Xvfb, say). Click the chart and press Esc to leave. With --lineups the person first sets the
// visitors' lineup on the lineup window and starts the game with its Play; the screen's Lineup
// button opens the same window during play.
#include "support/FixtureGame.h"

#include "app/RealServices.h"
#include "app/TarquelApplication.h"
#include "game/seams/GameRandom.h"
#include "game/windows/anim/FieldAnimation.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmReminder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// The shipped park pictures, so that the field shows one.
void copyParkPictures(const QString& dataPath)
{
    const QDir shipped(programFolder() + QStringLiteral("/datafolder/Ballpark Images"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), dataPath + QStringLiteral("/Ballpark Images/") + name);
}

void settingsOfAPlayer(Program& program)
{
    GameSettings& s = program.settings;
    s.ShowBanner = -1;
    s.ManualDiceRolls = 0; // a click on the chart then only gives it the focus for Esc
    s.PlayByPlayAndZOLTResults = -1;
    s.PlayResultDelay = 0;
    s.ScoreBoardFontSize = 9;
    s.PlayByPlayFontSize = 9;
}

bool save(frmGame& screen, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = screen.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    TarquelApplication app(argc, argv);
    installFontSubstitutions();
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({QStringLiteral("shots"), QStringLiteral("Play unattended and save pictures to <dir>."),
        QStringLiteral("dir")});
    options.addOption(
        {QStringLiteral("seed"), QStringLiteral("The game's throws."), QStringLiteral("n"), QStringLiteral("7")});
    options.addOption({QStringLiteral("lineups"), QStringLiteral("Start the game from the lineup window.")});
    options.process(app);
    const QString shots = options.value(QStringLiteral("shots"));
    const std::uint64_t seed = options.value(QStringLiteral("seed")).toULongLong();

    FixtureGame fixture = shots.isEmpty() ? FixtureGame(realServices()) : FixtureGame();
    copyParkPictures(fixture.program().app.DataPath);
    settingsOfAPlayer(fixture.program());
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, true, true};
    if (shots.isEmpty() && options.isSet(QStringLiteral("lineups"))) {
        Program& program = fixture.program();
        SeasonBuilder(*program.season.SeasonDb).addLeague(1, QStringLiteral("Tryout League"), QStringLiteral("TL"));
        program.game.Roles = roles;
        LineupWindowLinks links;
        links.gameSeams = [seed](Program& p) { return frmGame::windowSeams(p, seed); };
        if (!openPreGameLineups(program, std::move(links)))
            return 1;
        return app.exec();
    }
    // With pictures to take, the plays are animated without pauses but for the crowd's, and the
    // tenth is slowed and caught half way; no sounds.
    constexpr int PictureOfAnimation = 10;
    int animations = 0;
    GameScreenLinks links;
    links.animate = [&](frmGame& shown, const AnimationRequest& request) {
        GameSettings& settings = fixture.program().settings;
        if (!shots.isEmpty() && ++animations == PictureOfAnimation) {
            settings.GameAniSpeed2 = 4;
            QTimer::singleShot(800, &shown, [&] { save(shown, shots, QStringLiteral("10-during-an-animation")); });
        }
        animateOnField(shown, request);
        if (!shots.isEmpty())
            settings.GameAniSpeed2 = 0;
    };
    if (!shots.isEmpty()) {
        fixture.program().settings.GameAniSpeed2 = 0;
        fixture.program().settings.GameSounds = 0; // no pauses between a result's sounds
    }
    QPointer<frmGame> screen = fixture.open(roles, frmGame::windowSeams(fixture.program(), seed), std::move(links));
    if (!screen)
        return 1;
    if (shots.isEmpty()) {
        QObject::connect(screen, &QObject::destroyed, &app, &QCoreApplication::quit);
        return app.exec();
    }

    QDir().mkpath(shots);
    app.processEvents();
    save(*screen, shots, QStringLiteral("00-first-pitch"));
    int presses = 0;
    const int shotsAt[] = {3, 12, 40};
    while (screen && !fixture.program().game.GameIsOver && presses < 2000) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        screen->cmdPlay->click();
        ++presses;
        app.processEvents();
        for (int at : shotsAt)
            if (presses == at)
                save(*screen, shots, QStringLiteral("%1-after-%2-presses").arg(at, 2, 10, QLatin1Char('0')).arg(at));
    }
    if (!screen)
        return 1;
    const GameState& game = fixture.program().game;
    std::printf("game over after %d presses: visitors %d, home %d in %d innings\n", presses, game.Visitor.Runs,
        game.Home.Runs, int(game.Inning));
    save(*screen, shots, QStringLiteral("99-game-over"));
    return game.GameIsOver ? 0 : 1;
}
