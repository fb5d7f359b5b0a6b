// The sound files offered for choosing, and what is told when their folder cannot be listed.
#include "support/AsNobody.h"

#include "settings/sound/SoundFileList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Takes one folder through four states, listing it afresh after each: readable, stripped of its
// permissions, removed, and replaced by a plain file. The readable folder must give sorted names
// and no problem text; the other three must give no names and a sentence with the path in its
// native form. Each state is made out of the one before, so the order of the steps matters.
TEST(SoundFileList, TheFolderGoneAFileInItsPlaceOrUnreadableIsToldWithWhereItLooked)
{
    QTemporaryDir dir;
    const QString sounds = dir.filePath("Sound Files");
    const QString shown = QDir::toNativeSeparators(sounds);
    ASSERT_TRUE(QDir().mkpath(sounds));
    for (const char* name : {"b.WAV", "a.mid", "c.mp3", "notes.txt"}) {
        QFile file(sounds + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SoundFileList list = listSoundFiles(dir.path());
    // Created as b.WAV then a.mid, so the list is sorted, and the upper-case ending still counts
    // as a sound.
    EXPECT_EQ(list.names, QStringList({"a.mid", "b.WAV", "c.mp3"}));
    EXPECT_TRUE(list.problem.isEmpty());

    // A person took the folder's permissions away.
    const QFileDevice::Permissions was = QFileInfo(sounds).permissions();
    QFile::setPermissions(sounds, {});
    {
        const AsNobody nobody({dir.path()});
        list = listSoundFiles(dir.path());
    }
    // Given back before the next step, since removeRecursively() must read the folder to empty it.
    QFile::setPermissions(sounds, was);
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(list.problem,
        "The folder \"" + shown + "\" cannot be read (Permission denied), so there is no sound file to choose.");

    ASSERT_TRUE(QDir(sounds).removeRecursively());
    list = listSoundFiles(dir.path());
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(list.problem, "The folder \"" + shown + "\" is not there, so there is no sound file to choose.");

    QFile file(sounds);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    list = listSoundFiles(dir.path());
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(list.problem, "\"" + shown + "\" is not a folder, so there is no sound file to choose.");
}
