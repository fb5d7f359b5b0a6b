// The real seams: questions as message boxes, sounds by file kind, files written whole, and
// game seeds that repeat a game.
#include "game/seams/GameSeams.h"
#include "support/FakeServices.h"
#include "support/GameFakes.h"
#include "support/TestDataFolder.h"
#include "support/Unwritable.h"

#include "platform/db/DbError.h"
#include "platform/sys/WriteFailure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <unistd.h>

// Each test drives one of the game's outward connections and checks what arrives on the other
// side: message boxes and sounds at recorders, files in a temporary folder, dice from seeded
// generators, and season writes in a scratch database. Every test builds its own objects, so they
// share no state and may run in any order. Several results depend on what an object remembers
// between calls, so the order of steps within a test matters.
TEST(Seams, PromptsBecomeMessageBoxesOfTheirKind)
{
    RecordingMessageBoxes boxes;
    MessageBoxPrompter prompter(boxes);
    // Icon and colours are listed separately because the tone does not set them alike: a refusal
    // shows the question icon but takes the warning colours.
    const struct {
        Prompt prompt;
        MsgAnswer pressed;
        PromptAnswer answer;
        MsgButtons buttons;
        MsgIcon icon;
        DialogScheme scheme;
    } cases[] = {
        {{"squeeze", "Squeeze?", "Bunt", PromptButtons::YesNo, PromptTone::Question}, MsgAnswer::No, PromptAnswer::No,
            MsgButtons::YesNo, MsgIcon::Question, DialogScheme::GameQuestion},
        {{"limit", "Must be replaced.", "Pitcher Fatigue", PromptButtons::OK, PromptTone::GameWarning}, MsgAnswer::OK,
            PromptAnswer::OK, MsgButtons::OKOnly, MsgIcon::Exclamation, DialogScheme::GameWarning},
        {{"quit", "Save?", "Quit", PromptButtons::YesNoCancel, PromptTone::Refusal}, MsgAnswer::Cancel,
            PromptAnswer::Cancel, MsgButtons::YesNoCancel, MsgIcon::Question, DialogScheme::Warning},
    };
    for (const auto& c : cases) {
        // The answer has to be waiting before ask is called, since ask returns only once the box
        // has one.
        boxes.answerNext(c.pressed);
        EXPECT_EQ(prompter.ask(c.prompt), c.answer) << c.prompt.id.toStdString();
        const MessageBoxRequest& shown = boxes.last();
        EXPECT_EQ(shown.text, c.prompt.text);
        EXPECT_EQ(shown.title, c.prompt.title);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.colors, schemeColors(c.scheme));
    }
    EXPECT_EQ(prompter.choose({"Bunt or steal", {Choice::Sacrifice}}), Choice::Cancel) << "no choice window installed";
    // With nobody there to answer, asking is an error in the calling code, so it throws instead of
    // choosing an answer that would steer the game unnoticed.
    EXPECT_THROW(UnattendedPrompter().ask({"any", "Anything?"}), std::logic_error);
}

TEST(Seams, SoundsGoToThePlayerOfTheirKind)
{
    RecordingSound output;
    SoundOutputSink sink(output);
    // The extension is matched whatever its case, and the limit of 3 is in seconds, arriving at
    // the player as 3000 milliseconds.
    sink.play("/s/Crowd.WAV", 3);
    sink.play("/s/organ.mid", 0);
    sink.play("/s/homer.mp3", 0);
    sink.play("", 2);
    // Four calls give three sounds: the empty name plays nothing.
    ASSERT_EQ(output.played.size(), 3u);
    EXPECT_EQ(output.played[0].player, SoundPlayer::WaveAudio);
    EXPECT_EQ(output.played[0].limitMs, 3000);
    EXPECT_EQ(output.played[1].player, SoundPlayer::Sequencer);
    EXPECT_EQ(output.played[2].player, SoundPlayer::Mp3);
}

TEST(Seams, AGameFileIsWrittenWholeOrLeftAsItWas)
{
    QTemporaryDir dir;
    DiskGameFiles files;
    const QString path = dir.path() + "/SaveGame12.txt";
    ASSERT_TRUE(files.write(path, "first"));
    EXPECT_EQ(files.read(path), QByteArray("first"));
    ASSERT_TRUE(files.write(path, "second"));
    EXPECT_EQ(files.read(path), QByteArray("second"));
    // A write does not create the folder it needs; it reports failure.
    EXPECT_FALSE(files.write(dir.path() + "/missing folder/x.txt", "lost"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"SaveGame12.txt"}) << "no temporary file left";
    EXPECT_TRUE(files.remove(path));
    EXPECT_FALSE(files.exists(path));
    // The file went two lines earlier, so this second removal fails, and the reason must be the
    // system's own text for a file that does not exist.
    EXPECT_EQ(files.remove(path).why, systemErrorText(ENOENT)) << "a refused removal says why";
    ASSERT_TRUE(files.write(path, "held"));
    {
        const Unwritable held(dir.path());
        // The folder cannot be locked everywhere, so the refusal is checked only where the lock
        // took hold.
        if (held.made()) {
            // Removing a file changes its folder, so it is the folder that is locked, not the
            // file.
            const FileRemoval refused = files.remove(path);
            EXPECT_FALSE(refused);
            // Root is held by the folder's immutable mark, anyone else by its permissions.
            EXPECT_EQ(refused.why, systemErrorText(::geteuid() == 0 ? EPERM : EACCES));
        }
    }
    // The lock ended with the block above, so the same file can now be removed.
    EXPECT_TRUE(files.remove(path));
    // An absent file reads as no value, which keeps it apart from a file that is empty.
    EXPECT_EQ(files.read(path), std::nullopt);
    EXPECT_TRUE(SavedGameFile("/data", "1985 Season", 12, false).endsWith("/DATA08/1985 Season/SaveGame12.txt"));
    // For an exhibition the game number plays no part in the name: 12 is passed here too, yet the
    // file is ExhGame.txt.
    EXPECT_TRUE(SavedGameFile("/data", "1985 Season", 12, true).endsWith("/DATA08/1985 Season/ExhGame.txt"));
}

// A result file is written whole through a hidden temporary and renamed, without a disk sync; a
// results folder taken away during a run is made again; a logo copy already there is kept; a logo
// that is not there is not looked for again in the run.
TEST(Seams, AResultFileIsWrittenWholeAndTheRunRemembersItsFolderAndCopies)
{
    QTemporaryDir dir;
    DiskGameFiles files;
    const QString folder = dir.path() + "/Game Results";
    ASSERT_TRUE(files.makeFolder(folder));
    const QString path = folder + "/BoxScoreAAA@BBB1.htm";
    ASSERT_TRUE(files.writeRemakeable(path, "first"));
    ASSERT_TRUE(files.writeRemakeable(path, "second"));
    EXPECT_EQ(files.read(path), QByteArray("second"));
    // Hidden files are listed as well, because the temporary one is hidden and would otherwise
    // escape the check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"BoxScoreAAA@BBB1.htm"});

    // The folder goes without files being told, so its memory of having made it is now out of date
    // and the next write has to recover.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(files.writeRemakeable(path, "third")) << "the folder is made again";
    EXPECT_EQ(files.read(path), QByteArray("third"));
    // A folder already holds the target name, so the finished temporary cannot be renamed over it.
    // The write must fail and clear the temporary away.
    ASSERT_TRUE(QDir().mkpath(folder + "/taken"));
    EXPECT_FALSE(files.writeRemakeable(folder + "/taken", "lost")) << "a folder of that name stays";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"BoxScoreAAA@BBB1.htm"})
        << "no temporary file left";

    const QString logo = dir.path() + "/logo.png";
    QFile source(logo);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("picture");
    // Closing flushes the contents to disk before anything tries to copy them.
    source.close();
    const QString copy = folder + "/logo.png";
    // The copy already in place differs from the logo, so its text afterwards tells whether it was
    // overwritten.
    ASSERT_TRUE(files.writeRemakeable(copy, "older"));
    EXPECT_TRUE(files.copyUnlessThere(logo, copy));
    EXPECT_EQ(files.read(copy), QByteArray("older"));
    const QString none = dir.path() + "/none.png";
    EXPECT_FALSE(files.copyUnlessThere(none, folder + "/none.png"));
    QFile late(none);
    ASSERT_TRUE(late.open(QIODevice::WriteOnly));
    late.close();
    // The logo exists by now, but this object recorded its absence on the first try and does not
    // look again.
    EXPECT_FALSE(files.copyUnlessThere(none, folder + "/none.png")) << "the run remembers it was not there";
    // The memory belongs to the object, so a new DiskGameFiles starts without it and finds the
    // logo.
    EXPECT_TRUE(DiskGameFiles().copyUnlessThere(none, folder + "/none.png")) << "the next run copies it";
}

TEST(Seams, AGameSeedRepeatsItsGameAndNoOther)
{
    // Each call builds a new generator, so two calls with the same seed both start from the first
    // draw.
    const auto throws = [](std::uint64_t seed) {
        SeededGameRandom random(seed);
        std::vector<int> drawn;
        for (int k = 0; k < 20; ++k)
            drawn.push_back(random.roll(216));
        return drawn;
    };
    EXPECT_EQ(throws(gameSeed(7, 1001)), throws(gameSeed(7, 1001)));
    // The next two checks change one argument at a time, so a seed that ignored either of them
    // would be caught.
    EXPECT_NE(throws(gameSeed(7, 1001)), throws(gameSeed(7, 1002)));
    EXPECT_NE(throws(gameSeed(7, 1001)), throws(gameSeed(8, 1001)));
    SeededGameRandom random(gameSeed(1, 1));
    // Rolls run from 1 to the number of sides, both included; a thousand draws make a zero or a 37
    // very likely to show up.
    for (int k = 0; k < 1000; ++k) {
        const int thrown = random.roll(36);
        ASSERT_GE(thrown, 1);
        ASSERT_LE(thrown, 36);
    }
}

TEST(Seams, AStepOfWorkThatFailsLeavesTheSeasonAsItWas)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Replay", true));
    db->execute("CREATE TABLE Tally (n Integer)");
    FailingSeasonStore store(*db);
    // Set so that the second INSERT is the one to fail, after the first has already gone through.
    store.failAt = 2;
    // When the second INSERT throws, commit is not reached and work is destroyed as the exception
    // passes, which undoes the first row. The count is then 0, where separate writes would have
    // left 1.
    const auto step = [&] {
        StoreTransaction work(store);
        store.execute("INSERT INTO Tally VALUES (?)", {1});
        store.execute("INSERT INTO Tally VALUES (?)", {2});
        work.commit();
    };
    EXPECT_THROW(step(), DbError);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Tally").toInt64(), 0);
    // With the failure switched off, the same step on the same store must succeed, so the failed
    // attempt left nothing behind that blocks later work.
    store.failAt = 0;
    step();
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Tally").toInt64(), 2);
    // A depth of 0 shows that both the abandoned and the committed transaction were closed.
    EXPECT_EQ(db->transactionDepth(), 0);
}
