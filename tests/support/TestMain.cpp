// The one main of every test program: the program's application object, headless, on a 1280 x
// 1024 offscreen screen.
#include "app/TarquelApplication.h"
#include "platform/db/FileSync.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform's default screen is 800 x 800, which the start-up refuses.
QString writeScreenConfig(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("offscreen.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "TestScreen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    const QByteArray platform = "offscreen:configfile=" + writeScreenConfig(configDir).toUtf8();
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("XDG_RUNTIME_DIR", configDir.path().toUtf8());

    setDatabaseFileSync(false);
    TarquelApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
