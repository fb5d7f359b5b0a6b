// What the desktop's opener is handed and what its answer tells, with a stand-in xdg-open on PATH.
#include "platform/forms/DesktopShell.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// A PATH of one temporary folder holding an xdg-open that, after the seconds given, writes its
// arguments and its process and session ids beside itself and exits with the status given.
struct DesktopShellTest : ::testing::Test {
    QTemporaryDir bin;
    QByteArray savedPath = qgetenv("PATH");
    QStringList told;
    DesktopShell shell{[this](const QString& text) { told << text; }};

    void TearDown() override { qputenv("PATH", savedPath); }

    void opener(int exitStatus, int delaySeconds = 0)
    {
        qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");
        QFile::remove(bin.filePath("handed"));
        QFile file(bin.filePath("xdg-open"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nsleep " + QByteArray::number(delaySeconds)
            + "\necho \"$$ $(cut -d' ' -f6 /proc/$$/stat)\" > \"${0%/*}/session\""
            + "\nprintf '%s' \"$*\" > \"${0%/*}/handed.part\"\nmv \"${0%/*}/handed.part\" "
              "\"${0%/*}/handed\"\nexit "
            + QByteArray::number(exitStatus) + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }

    // What the opener was handed, once it has finished and its answer has been taken.
    QString handed()
    {
        const QString record = bin.filePath("handed");
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(record) && clock.elapsed() < 10000)
            QTest::qWait(20);
        QTest::qWait(200);
        QFile file(record);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The opener's answer comes after the open call returned.
    void waitUntilTold()
    {
        QElapsedTimer clock;
        clock.start();
        while (told.isEmpty() && clock.elapsed() < 10000)
            QTest::qWait(20);
    }
};

const QString AwkwardFolder = QStringLiteral("/tmp/Data #1 100% a&b ?'q' \"dq\" été/Game Results");

} // namespace

TEST_F(DesktopShellTest, EveryOddLetterOfAPathArrivesAtTheSameFile)
{
    opener(0);
    const QString path = AwkwardFolder + QStringLiteral("/BoxScore%23KCA@BAL1 #2.htm");
    ASSERT_TRUE(shell.openDocument(path));
    EXPECT_EQ(QUrl(handed()).toLocalFile(), path);

    opener(0);
    ASSERT_TRUE(shell.openUrl(QUrl::fromLocalFile(path).toString()));
    EXPECT_EQ(QUrl(handed()).toLocalFile(), path);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(DesktopShellTest, TheOpenerLeadsASessionOfItsOwn)
{
    // Else a hang-up or Ctrl+C of the terminal this program runs from reaches the browser it starts.
    opener(0);
    ASSERT_TRUE(shell.openUrl("https://www.retrosheet.org/"));
    handed();
    QFile record(bin.filePath("session"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList ids = QString::fromLatin1(record.readAll()).split(' ');
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0].trimmed(), ids[1].trimmed());
}

TEST_F(DesktopShellTest, TheMailsRecipientsSubjectAndBodyArriveWhole)
{
    opener(0);
    const QString body = QStringLiteral("Exported file ZOLT_T&J's #1 100% ?é a=b;c_Export_Games.zip");
    ASSERT_TRUE(
        shell.openMail({"ann@example.com", "zoe.o'brien@example.com"}, "Tarquel PC Baseball Export Games", body));
    const QUrl mail(handed());
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "ann@example.com,zoe.o'brien@example.com");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Tarquel PC Baseball Export Games");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);
}

TEST_F(DesktopShellTest, AnOpenerThatFindsNoProgramOrWhoseProgramFailsIsToldWithTheItem)
{
    struct Case {
        int status; // 3: xdg-open found no program; 4: the program it started failed
        std::function<bool(DesktopShell&)> open;
        QString text;
    };
    const std::vector<Case> cases = {
        {3, [](DesktopShell& s) { return s.openDocument(AwkwardFolder + "/BoxScore #1.htm"); },
            "No program on this computer could open the file \"BoxScore #1.htm\" in the folder \"" + AwkwardFolder
                + "\"."},
        // Where gio or kde-open stands in, finding no program comes as a failure too.
        {4, [](DesktopShell& s) { return s.openUrl("https://www.retrosheet.org/gamelogs/"); },
            "The address \"https://www.retrosheet.org/gamelogs/\" could not be opened: this computer found no "
            "program for it, or the program it chose reported a failure."},
        {3, [](DesktopShell& s) { return s.openMail({"ann@example.com"}, "Subject", "Body"); },
            "No email program on this computer could open the mail to \"ann@example.com\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        told.clear();
        opener(c.status);
        // The opener has only started when the call returns: the answer comes after it.
        EXPECT_TRUE(c.open(shell));
        handed();
        waitUntilTold();
        EXPECT_EQ(told, QStringList{c.text});
    }
}

TEST_F(DesktopShellTest, AFailureLongAfterTheHandOffIsNotTold)
{
    // A browser xdg-open started and waited on, ending with a failure once the page was long shown.
    DesktopShell late{[this](const QString& text) { told << text; }, std::chrono::milliseconds(300)};
    opener(4, 2);
    ASSERT_TRUE(late.openDocument(AwkwardFolder + "/BoxScore #1.htm"));
    handed();
    // A prompt answer after it is told, and by then the late one would have been.
    opener(3);
    ASSERT_TRUE(late.openDocument(AwkwardFolder + "/BoxScore #2.htm"));
    handed();
    waitUntilTold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains("BoxScore #2.htm"));
}
