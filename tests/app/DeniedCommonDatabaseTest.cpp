// A common database this user may not open (a data folder a run as root left behind) is no damaged
// file: the person is told whose right is missing, not sent to a backup of a good file.
#include "MainWindowRig.h"
#include "app/Startup.h"
#include "support/AsNobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
struct DeniedCommonDatabase : ::testing::Test, MainWindowRig { };
} // namespace

TEST_F(DeniedCommonDatabase, IsToldAsARightThisUserLacksAndLeftAsItIs)
{
    program->app.DataPath = folder.path();
    const QString common = folder.commonDbPath();
    const qint64 size = QFileInfo(common).size();
    const QFileDevice::Permissions was = QFile::permissions(common);
    QFile::setPermissions(common, {});
    bool opened = true;
    {
        const AsNobody nobody({QFileInfo(folder.path()).path(), folder.path(), folder.data08()});
        opened = OpenCommonFile(*program);
    }
    QFile::setPermissions(common, was);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(program->app.StartupFailed);
    ASSERT_EQ(messages().size(), 1u);
    const QString& text = messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("The database file \"%1\" cannot be opened: this user may not read and "
                                             "write it (Permission denied).")
                                  .arg(QDir::toNativeSeparators(common))))
        << text.toStdString();
    EXPECT_FALSE(text.contains("damaged")) << text.toStdString();
    EXPECT_FALSE(text.contains("backup")) << text.toStdString();
    EXPECT_EQ(QFileInfo(common).size(), size);
    EXPECT_TRUE(OpenCommonFile(*program)) << "with its rights back it opens";
}
