// The one main of every test program: the program's application object, headless, on a 1280 x
// 1024 offscreen screen (TARQUEL_TEST_SCREEN, "1024x768" say, chooses another), with every window
// the tests open checked (support/WindowChecks.h).
#include "app/TarquelApplication.h"
#include "platform/db/FileSync.h"
#include "platform/forms/Fonts.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QSize testScreenSize()
{
    const QStringList parts = qEnvironmentVariable("TARQUEL_TEST_SCREEN").split(QLatin1Char('x'));
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        return {parts[0].toInt(), parts[1].toInt()};
    return {1280, 1024};
}

// The offscreen platform's default screen is 800 x 800, which the start-up refuses.
QString writeScreenConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("offscreen.json");
    const QSize size = testScreenSize();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [{"name": "TestScreen", "x": 0, "y": 0, "width": %1, "height": %2,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
    return path;
}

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

    setDatabaseFileSync(false);
    TarquelApplication app(argc, argv);
    // The windows are drawn in the fonts the program brings, as the program draws them.
    registerProgramFonts(QStringLiteral(TARQUEL_PROGRAM_FONTS));
    watchWindows(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
