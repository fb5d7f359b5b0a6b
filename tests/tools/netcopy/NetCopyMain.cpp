// One copy of the program for the two-process internet test: the program's own start-up (a new
// data folder builds the 1985 season), its windows, sessions and TCP transport, driven by a person
// of CopyRobot. Not run by ctest itself: the TwoProcesses tests of net_tests start two of them.
//
//   net_copy --host|--guest --port P --out FOLDER [--guest-side V|H] [--scripted] [--injuries]
//           [--report-link] [--quick-pace] [--opponent-wait S] [--animation-speed F]
//           [--reliever-limit OUTS] [--relieve-in INNING] [--pinch-in INNING] [--address A] [--quit-in INNING]
//           [--chat-in INNING] [--chat-text TEXT] [--decisions] [--steal-with-control]
//           [--look-at-sheets] [--decline-once] [--game-date MM/DD/YYYY] [--game-id N]
//           [--lineup WORD] [--then-season NAME] [--cancel-lineups] [--exhibition-after]
//           [--post-season] [--look-at-reports] [--box-delay MS]
//
// The data folder is TARQUEL_DATA_DIR's, as for the program. The copy writes its journal and its
// results into FOLDER and leaves through the main menu's exit once its game is over.
#include "CopyRobot.h"

#include "app/ProgramRun.h"
#include "app/frmMain.h"
#include "net/windows/InternetLinks.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

// The offscreen platform's default screen is smaller than the start-up accepts.
QByteArray offscreenPlatform(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    // NET_COPY_SCREEN=1024x768 looks at the windows on the smallest screen the program accepts.
    const QStringList size = qEnvironmentVariable("NET_COPY_SCREEN", QStringLiteral("1280x1024")).split(u'x');
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [{"name": "Copy", "x": 0, "y": 0, "width": %1, "height": %2,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(size.value(0), size.value(1))
                       .toUtf8());
    return "offscreen:configfile=" + path.toUtf8();
}

bool readPlan(int argc, char** argv, CopyPlan& plan)
{
    bool role = false;
    for (int i = 1; i < argc; ++i) {
        const auto is = [&](const char* name) { return std::strcmp(argv[i], name) == 0; };
        const bool valued = i + 1 < argc;
        if (is("--host") || is("--guest")) {
            plan.host = is("--host");
            role = true;
        } else if (is("--port") && valued) {
            plan.port = quint16(QString::fromLocal8Bit(argv[++i]).toUInt());
        } else if (is("--out") && valued) {
            plan.outFolder = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--guest-side") && valued) {
            plan.guestSide = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--scripted")) {
            plan.scripted = true;
        } else if (is("--injuries")) {
            plan.injuries = true;
        } else if (is("--post-season")) {
            plan.postSeason = true;
        } else if (is("--look-at-reports")) {
            plan.lookAtReports = true;
        } else if (is("--report-link")) {
            plan.reportLink = true;
        } else if (is("--quick-pace")) {
            plan.quickPace = true;
        } else if (is("--opponent-wait") && valued) {
            plan.opponentWait = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--animation-speed") && valued) {
            plan.animationSpeed = QString::fromLocal8Bit(argv[++i]).toDouble();
        } else if (is("--relieve-in") && valued) {
            plan.relieveInInning = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--pinch-in") && valued) {
            plan.pinchInInning = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--address") && valued) {
            plan.address = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--quit-in") && valued) {
            plan.quitInInning = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--chat-in") && valued) {
            plan.chatInInning = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--chat-text") && valued) {
            plan.chatText = QString::fromUtf8(argv[++i]);
        } else if (is("--decline-once")) {
            plan.declineOnce = true;
        } else if (is("--game-date") && valued) {
            plan.gameDate = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--game-id") && valued) {
            plan.gameId = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--lineup") && valued) {
            plan.lineupWord = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--then-season") && valued) {
            plan.thenSeason = QString::fromLocal8Bit(argv[++i]);
        } else if (is("--cancel-lineups")) {
            plan.cancelLineups = true;
        } else if (is("--exhibition-after")) {
            plan.exhibitionAfter = true;
        } else if (is("--decisions")) {
            plan.decisions = true;
        } else if (is("--steal-with-control")) {
            plan.stealWithControl = true;
        } else if (is("--look-at-sheets")) {
            plan.lookAtSheets = true;
        } else if (is("--box-delay") && valued) {
            plan.boxDelayMs = QString::fromLocal8Bit(argv[++i]).toInt();
        } else if (is("--reliever-limit") && valued) {
            plan.relieverLimit = QString::fromLocal8Bit(argv[++i]).toInt();
        } else {
            return false;
        }
    }
    return role && plan.port != 0 && !plan.outFolder.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    CopyPlan plan;
    if (!readPlan(argc, argv, plan)) {
        std::fprintf(stderr,
            "usage: net_copy --host|--guest --port P --out FOLDER [--guest-side V|H] [--scripted] "
            "[--injuries] [--report-link] [--quick-pace] [--opponent-wait S] [--animation-speed F] [--reliever-limit "
            "OUTS] [--relieve-in INNING] [--pinch-in INNING] [--address A] [--quit-in INNING] [--chat-in INNING] "
            "[--chat-text TEXT] [--decisions] [--steal-with-control] [--look-at-sheets] "
            "[--decline-once] [--game-date MM/DD/YYYY] [--game-id N] [--lineup WORD] [--then-season NAME] "
            "[--cancel-lineups] "
            "[--exhibition-after] [--post-season] [--look-at-reports] [--box-delay MS]\n");
        return 2;
    }
    // Qt reads the platform's arguments as Latin-1: the screen's file must lie where that spells
    // it, whatever TMPDIR holds.
    QTemporaryDir runtime(QStringLiteral("/tmp/tarquel-screen-XXXXXX"));
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(runtime));
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("SDL_AUDIODRIVER", "dummy");

    return runProgram(argc, argv, [&plan](Program& program, frmMain& window) {
        program.settings.InternetLocalPort = plan.port;
        // With --quick-pace, the pace of the game screen as a person sets it in Game Play Settings
        // and Sound Preferences: the chart shown in place of the field, no animation, no game or
        // dice sounds, no delay after a result and no wait for the opponent's eyes, so that a
        // whole game takes a minute. Every other setting is the new data folder's.
        if (plan.quickPace) {
            program.settings.ChartMode = -1;
            program.settings.GameSounds = 0;
            program.settings.DiceRollSounds = 0;
            program.settings.GameAnimation = 0;
            program.settings.BaseRunnerAnimation = 0;
            program.settings.PlayResultDelay = 0;
            program.settings.InternetPauseTime = 0;
        }
        // The seconds the copy holding control waits before it may play again and the animation's
        // speed (a step's share of its time), as a person sets them in Game Play Settings.
        if (plan.opponentWait >= 0)
            program.settings.InternetPauseTime = quint8(plan.opponentWait);
        if (plan.animationSpeed > 0)
            program.settings.GameAniSpeed2 = plan.animationSpeed;
        // The host's league rules travel to the guest: a reliever who must come out after so many
        // outs, a change the game demands.
        if (plan.host && plan.relieverLimit > 0)
            program.rules.RelieverMaxIPOuts = qint16(plan.relieverLimit);
        // Both copies' yellow-X chart hurts a player for a day at every yellow X, and the host's
        // pitchers (whose charts the guest plays with) throw a yellow X at chart number 25: a game
        // with injuries to change for (both copies read the same shipped chart).
        if (plan.injuries) {
            if (plan.host && program.season.SeasonDb)
                program.season.SeasonDb->execute(
                    QStringLiteral("UPDATE ZOLTPitchers SET pitch25 = 'X', pitch25Color = %1").arg(Palette::Yellow));
            QStringList cells;
            for (int chart = 10; chart <= 39; ++chart)
                cells << QStringLiteral("Roll%1 = '%2', Roll%1Color = 255").arg(chart);
            const QString sets = cells.join(QStringLiteral(", "));
            program.CommonDb->execute(QStringLiteral("UPDATE ZOLTYellowXChartInjuries SET ")
                + sets.arg(QStringLiteral("I")) + QStringLiteral(" WHERE ChartRowID = 1"));
            program.CommonDb->execute(QStringLiteral("UPDATE ZOLTYellowXChartInjuries SET ")
                + sets.arg(QStringLiteral("1")) + QStringLiteral(" WHERE ChartRowID = 3"));
        }
        auto* robot = new CopyRobot(program, window, plan);
        robot->setParent(&window);
        robot->tapSession(*internetHomeOf(window, program).links().session);
        robot->start();
    });
}
