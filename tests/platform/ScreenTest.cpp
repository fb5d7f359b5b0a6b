// The test screen the start-up sees.
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(TestScreen, IsLargeEnoughForTheStartUp)
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(size, QSize(1280, 1024));
}
