// The program started where there is no display: it says so in the terminal and ends, where Qt
// aborted it with the advice to reinstall it.
#include "app/DisplayCheck.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks the refusal first as a decision and then in the real program. noDisplayText() takes the
// arguments, the platform and the two display settings, and gives an empty text when the start may
// go on. The second test runs the program as a child process and looks at its exit, its error
// output and the folder it was given.
TEST(DisplayCheck, OnlyAStartWithNoDisplayAndNoPlatformIsRefused)
{
    // An option counts only with its value: "-display :1" lets the start go on, while a last
    // "-display" with nothing after it is refused like no option at all.
    const struct {
        DisplaySettings settings;
        bool refused;
    } cases[] = {
        {{{"tarquel-baseball"}, "", "", ""}, true},
        {{{"tarquel-baseball", "--unknown"}, "", "", ""}, true},
        {{{"tarquel-baseball"}, "offscreen", "", ""}, false},
        {{{"tarquel-baseball"}, "", ":0", ""}, false},
        {{{"tarquel-baseball"}, "", "", "wayland-0"}, false},
        {{{"tarquel-baseball", "-platform", "vnc"}, "", "", ""}, false},
        {{{"tarquel-baseball", "--platform", "offscreen"}, "", "", ""}, false},
        {{{"tarquel-baseball", "-display", ":1"}, "", "", ""}, false},
        {{{"tarquel-baseball", "--display", ":1"}, "", "", ""}, false},
        {{{"tarquel-baseball", "-display"}, "", "", ""}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings.arguments.join(' ').toStdString() + " / " + each.settings.platform.toStdString()
            + " / " + each.settings.x11Display.toStdString() + " / " + each.settings.waylandDisplay.toStdString());
        EXPECT_EQ(!noDisplayText(each.settings).isEmpty(), each.refused);
    }
}

TEST(DisplayCheck, TheProgramWithoutADisplaySaysSoAndTouchesNothing)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the display of the session the tests run in, and start.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("TARQUEL_DATA_DIR"), home.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARQUEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    // An abort is reported as CrashExit; the exit code below has a meaning only after a normal
    // exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(errors.contains("there is no display to show the game on")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
    // The data folder was set inside this one, so anything the program had made for it, hidden
    // files included, would show here.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
