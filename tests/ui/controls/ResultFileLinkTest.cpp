// A result file clicked in a grid: handed to the desktop only when it is there.
#include "ui/controls/ResultFileLink.h"

#include "support/AsNobody.h"
#include "support/FakeServices.h"

#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(ResultFileLink, OnlyAFileThatIsThereIsOpenedAndAnythingElseIsToldByName)
{
    FakeServices fakes;
    Program program{FakeServices::make(fakes)};
    QTemporaryDir dir;
    // The season's name holds characters a link must carry through.
    const QString results = dir.path() + QStringLiteral("/DATA08/85 #1 %20 & Sé'ason/Game Results");
    ASSERT_TRUE(QDir().mkpath(results + "/ScoreSheet2.htm"));
    QFile box(results + "/BoxScore1.htm");
    ASSERT_TRUE(box.open(QIODevice::WriteOnly));
    box.write("<HTML>");
    box.close();
    QFile emptied(results + "/BoxScore3.htm"); // a power cut's doing
    ASSERT_TRUE(emptied.open(QIODevice::WriteOnly));
    emptied.close();
    const auto link
        = [&](const QString& name) { return QUrl::fromLocalFile(results + "/" + name).toString(QUrl::FullyEncoded); };

    EXPECT_TRUE(openResultFile(program, link("BoxScore1.htm"), "Game Logs"));
    EXPECT_EQ(fakes.shell->urls, QStringList{link("BoxScore1.htm")});
    EXPECT_TRUE(fakes.messages->shown.empty());

    const QString folder = QDir::toNativeSeparators(results);
    const struct {
        QString name;
        QString told;
    } refused[] = {
        {"BoxScore7.htm", "The result file \"BoxScore7.htm\" is no longer in the folder \"" + folder + "\"."},
        {"ScoreSheet2.htm",
            "\"ScoreSheet2.htm\" in the folder \"" + folder + "\" is not a file, so it cannot be opened."},
        {"BoxScore3.htm",
            "The result file \"BoxScore3.htm\" in the folder \"" + folder
                + "\" is empty: the computer stopped before it reached the disk."},
    };
    for (const auto& c : refused) {
        fakes.messages->shown.clear();
        EXPECT_FALSE(openResultFile(program, link(c.name), "Game Logs"));
        ASSERT_EQ(fakes.messages->shown.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(fakes.messages->last().text, c.told);
        EXPECT_EQ(fakes.messages->last().title, "Game Logs");
    }
    EXPECT_EQ(fakes.shell->urls.size(), 1);

    // A folder a person took the permissions from holds its files still: they are not "no longer"
    // there, they cannot be read.
    fakes.messages->shown.clear();
    const QFileDevice::Permissions was = QFileInfo(results).permissions();
    QFile::setPermissions(results, {});
    bool opened = true;
    {
        const AsNobody nobody({dir.path()});
        opened = openResultFile(program, link("BoxScore1.htm"), "Game Logs");
    }
    QFile::setPermissions(results, was);
    EXPECT_FALSE(opened);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->last().text,
        "The result file \"BoxScore1.htm\" in the folder \"" + folder + "\" cannot be read (Permission denied).");
    EXPECT_EQ(fakes.shell->urls.size(), 1);

    // A file whose own permissions were taken away is not handed on to fail in the browser.
    fakes.messages->shown.clear();
    QFile::setPermissions(box.fileName(), {});
    {
        const AsNobody nobody({dir.path()});
        opened = openResultFile(program, link("BoxScore1.htm"), "Game Logs");
    }
    QFile::setPermissions(box.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(opened);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->last().text,
        "The result file \"BoxScore1.htm\" in the folder \"" + folder + "\" cannot be read (Permission denied).");
    EXPECT_EQ(fakes.shell->urls.size(), 1);

    // A file no program on this computer takes is told, not taken for opened.
    fakes.messages->shown.clear();
    fakes.shell->refusesUrls = true;
    EXPECT_FALSE(openResultFile(program, link("BoxScore1.htm"), "Game Logs"));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->last().text,
        "No program on this computer could open the result file \"BoxScore1.htm\" in "
        "the folder \""
            + folder + "\".");
    EXPECT_EQ(fakes.messages->last().title, "Game Logs");
}
