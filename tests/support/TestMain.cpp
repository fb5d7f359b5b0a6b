// The one main of every test program: the program's application object, headless, on a 1280 x
// 1024 offscreen screen (TARQUEL_TEST_SCREEN, "1024x768" say, chooses another, or several side by
// side, and "2048x1536@2" one of that many device pixels scaled by 2), with every window the tests
// open checked (support/WindowChecks.h).
#include "app/ScreenScaleRounding.h"
#include "app/TarquelApplication.h"
#include "platform/db/FileSync.h"
#include "platform/forms/Fonts.h"
#include "support/WindowChecks.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct TestScreen {
    QSize pixels;
    double scale = 1;
};

// TARQUEL_TEST_SCREEN's screens, "1024x768" or side by side "1024x768,3840x2160" (the first the
// primary), each in device pixels with its scale after an "@" ("1920x1080@1.5"), else one of 1280
// x 1024.
QList<TestScreen> testScreens()
{
    QList<TestScreen> screens;
    for (const QString& screen : qEnvironmentVariable("TARQUEL_TEST_SCREEN").split(QLatin1Char(','))) {
        const QStringList sizeAndScale = screen.split(QLatin1Char('@'));
        const QStringList parts = sizeAndScale[0].split(QLatin1Char('x'));
        const double scale = sizeAndScale.size() == 2 ? sizeAndScale[1].toDouble() : 1;
        if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0 && scale >= 1)
            screens.append({{parts[0].toInt(), parts[1].toInt()}, scale});
    }
    if (screens.isEmpty())
        screens.append({{1280, 1024}});
    return screens;
}

// The offscreen platform's default screen is 800 x 800, which the start-up refuses.
QString writeScreenConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("offscreen.json");
    QStringList screens;
    int x = 0;
    for (const TestScreen& screen : testScreens()) {
        // The platform orders its screens by name: numbered, the first is the primary. A scaled
        // screen is one of a higher dots per inch, which Qt scales as it does a desktop's.
        screens.append(QStringLiteral(R"({"name": "TestScreen%1", "x": %2, "y": 0, "width": %3, "height": %4,
                       "logicalDpi": %5, "logicalBaseDpi": 96, "dpr": 1})")
                           .arg(screens.size())
                           .arg(x)
                           .arg(screen.pixels.width())
                           .arg(screen.pixels.height())
                           .arg(96 * screen.scale));
        x += screen.pixels.width();
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(QStringLiteral(", "))).toUtf8());
    return path;
}

// Each test finds the cursor where the process found it, as when it runs alone: QTest's mouse moves
// set the cursor, and a move to where the cursor already is sends no event.
class CursorAtEachStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { QCursor::setPos(start_); }

private:
    QPoint start_ = QCursor::pos();
};

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform's arguments as Latin-1: the screen's file must lie where that spells it.
    QTemporaryDir configDir(QStringLiteral("/tmp/tarquel-screen-XXXXXX"));
    const QByteArray platform = "offscreen:configfile=" + writeScreenConfig(configDir).toUtf8();
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_RUNTIME_DIR", configDir.path().toUtf8());
    // The system's reasons (strerror) read in English whatever the machine's language, here and in
    // the tools a test runs: the tests compare the program's texts with them. LC_ALL would
    // override LC_MESSAGES, so its language goes on as LANG for everything else.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        qunsetenv("LC_ALL");
        qputenv("LANG", all);
    }
    qputenv("LC_MESSAGES", "C");

    setDatabaseFileSync(false);
    keepScreenScalesUnrounded();
    TarquelApplication app(argc, argv);
    // As the program's start does: Qt took the C library's locale from the environment, and the
    // libraries write numbers with printf.
    std::setlocale(LC_NUMERIC, "C");
    // The windows are drawn in the fonts the program brings, as the program draws them.
    registerProgramFonts(QStringLiteral(TARQUEL_PROGRAM_FONTS));
    watchWindows(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CursorAtEachStart);
    return RUN_ALL_TESTS();
}
