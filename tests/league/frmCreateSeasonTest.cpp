// The create-season window the chart editor opens.
#include "league/seasons/windows/frmCreateSeason.h"
#include "SeasonsRig.h"
#include "platform/db/Database.h"
#include "platform/forms/CommandButton.h"
#include "support/DeepFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test drives a real create-season window against a data folder from SeasonsRig and reads the
// outcome from three places: the messages shown, the two callback fields and the files and rows on
// disk. SeasonsRig is a base, so its program exists before the constructor body builds the window
// on it.
struct CreateSeasonTest : ::testing::Test, SeasonsRig {
    QWidget opener;
    QString chosen;
    // Zero here and an empty chosen mean that no callback has run, which is how the refusal tests
    // check that the opener was told nothing.
    qint32 created = 0;
    QPointer<frmCreateSeason> window;

    // The opener is disabled before the window exists, so finding it enabled later proves that the
    // window gave it back. Both callbacks capture this fixture, so the window must not outlive it.
    CreateSeasonTest()
    {
        opener.setEnabled(false);
        window = new frmCreateSeason(
            *program, &opener, {[this](const QString& name) { chosen = name; }, [this](qint32 id) { created = id; }});
    }
    // The destructor body runs before opener and the callback fields are destroyed, so the window
    // goes first. If the window has already been deleted the QPointer gives null, and deleting
    // null does nothing.
    ~CreateSeasonTest() override { delete window.data(); }
};

} // namespace

// The apostrophe is deliberate: this window takes it, while the seasons window refuses a name such
// as "It's". The name then has to survive the SQL for the row as well as the folder and file
// names.
TEST_F(CreateSeasonTest, NewSeasonUnderTheTypedName)
{
    // The box comes filled with "League1". The replace tests below rely on it: they list a season
    // of that name and click without typing.
    EXPECT_EQ(window->txtLeagueName->text(), "League1");
    window->txtLeagueName->setText("O'Neil League");
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(chosen, "O'Neil League");
    EXPECT_EQ(created, leagueId("O'Neil League"));
    EXPECT_TRUE(QFileInfo(folder.seasonDbPath("O'Neil League")).isFile());
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CreateSeasonTest, ASeasonWhoseRowIsRefusedIsToldAndLeavesNoFolder)
{
    // The SQLite trigger aborts the insert with a known text, so the failure comes exactly at the
    // season's row, and "no room" can be looked for in the message.
    common().execute("CREATE TRIGGER Refused BEFORE INSERT ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");
    window->txtLeagueName->setText("Charts");
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().back().text.startsWith("Unable to build league database - please close open data files.\n"))
        << messages().back().text.toStdString();
    EXPECT_TRUE(messages().back().text.contains("no room")) << messages().back().text.toStdString();
    EXPECT_EQ(messages().back().title, "Chart Editor - Create Season");
    // A folder left behind would have no row to list it, and would stand in the way of the second
    // click below.
    EXPECT_FALSE(QFileInfo::exists(folder.data08() + "/Charts"));
    EXPECT_EQ(created, 0);

    // The window is still open with "Charts" in its box, so the same click is a true retry once
    // the trigger is gone.
    common().execute("DROP TRIGGER Refused");
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_EQ(created, leagueId("Charts"));
    EXPECT_TRUE(QFileInfo(folder.seasonDbPath("Charts")).isFile());
}

TEST_F(CreateSeasonTest, ANameInAnotherCaseIsTheListedSeason)
{
    folder.addSeason("League1", true);
    // The single team row marks the old data: a count of 1 later means the season was not touched,
    // while the base file it would be replaced with is compared byte for byte.
    seasonDb("League1")->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
    const qint32 id = leagueId("League1");
    window->txtLeagueName->setText("LEAGUE1");

    // The answer is queued before the click because the question is asked and answered inside it.
    folder.fakes.messages->answerNext(MsgAnswer::No);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().back().text.startsWith("Data already exists for Season Name specified."));
    EXPECT_EQ(seasonDb("League1")->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 1);
    // Still one row: "LEAGUE1" was not listed as a second season beside "League1".
    EXPECT_EQ(seasonRows(), 1);
    EXPECT_TRUE(isActive("League1"));

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_EQ(contents(folder.seasonDbPath("League1")), contents(folder.data08() + "/ZOLT Base.mdb"));
    // The folder keeps the listed spelling, and no "LEAGUE1" folder appears beside it.
    EXPECT_EQ(QDir(folder.data08()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"League1"});
    // The opener gets the listed spelling, not the typed one, so the name it holds matches the row
    // and the folder.
    EXPECT_EQ(chosen, "League1");
    // The id is the one read before the replace: the season's row is updated in place, not deleted
    // and inserted again.
    EXPECT_EQ(created, id);
    EXPECT_EQ(seasonRows(), 1);
}

// "League1." and "League1" listed before names differing in their ending dots were taken are two
// seasons: the one typed is the one replaced, though the other was listed first.
TEST_F(CreateSeasonTest, OfTwoSeasonsDifferingInTheirEndingDotsTheTypedOneIsReplaced)
{
    // Both directions are run, because a lookup that took the first match would be right in one of
    // them by luck.
    for (const QString& typed : {QString("League1"), QString("League1.")}) {
        SCOPED_TRACE(typed.toStdString());
        // The first pass leaves both folders and both rows behind, so they are cleared before the
        // seasons are added again.
        QDir(folder.data08() + "/League1").removeRecursively();
        QDir(folder.data08() + "/League1.").removeRecursively();
        common().execute("DELETE FROM SeasonsDB");
        const QString other = typed == "League1" ? "League1." : "League1";
        // The other season goes in first, so a lookup that ignores ending dots and takes the first
        // row would replace the wrong one. For the typed "League1" the rows are "League1." and
        // then "League1".
        folder.addSeason(other, false);
        folder.addSeason(typed, false);
        for (const QString& season : {typed, other})
            seasonDb(season)->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
        // A successful create hides the window, so each pass needs a new one.
        delete window.data();
        window = new frmCreateSeason(
            *program, &opener, {[this](const QString& name) { chosen = name; }, [this](qint32 id) { created = id; }});

        window->txtLeagueName->setText(typed);
        folder.fakes.messages->answerNext(MsgAnswer::Yes);
        QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
        EXPECT_TRUE(messages().back().text.startsWith("Data already exists for Season Name specified."));
        EXPECT_EQ(chosen, typed);
        EXPECT_EQ(created, leagueId(typed));
        EXPECT_EQ(contents(folder.seasonDbPath(typed)), contents(folder.data08() + "/ZOLT Base.mdb"));
        // The team row put in both seasons is gone from the typed one, which equals the base file,
        // and still counts 1 in the other.
        EXPECT_EQ(seasonDb(other)->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 1);
        EXPECT_EQ(seasonRows(), 2);
    }
}

TEST_F(CreateSeasonTest, ExistingSeasonIsReplacedOnlyWhenTheUserAgrees)
{
    folder.addSeason("League1", true);
    seasonDb("League1")->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
    // The id is read before the replace, so that the check after Yes can tell a kept row from a
    // new one.
    const qint32 id = leagueId("League1");

    folder.fakes.messages->answerNext(MsgAnswer::No);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_EQ(messages().back().title, "Create New Season");
    EXPECT_EQ(messages().back().colors, schemeColors(DialogScheme::ChartQuestion));
    EXPECT_EQ(seasonDb("League1")->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 1);
    EXPECT_TRUE(chosen.isEmpty()) << "the opener keeps the season it shows";
    EXPECT_EQ(created, 0);

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_EQ(contents(folder.seasonDbPath("League1")), contents(folder.data08() + "/ZOLT Base.mdb"));
    EXPECT_EQ(created, id);
    EXPECT_EQ(seasonRows(), 1);
    // The season was added as active, and replacing it takes that mark away. After the No above
    // nothing had changed.
    EXPECT_FALSE(isActive("League1"));
}

// The common database refusing the replaced season's row leaves that season as it was, its data
// and its saved games with it, and the same click replaces it once the database is free.
TEST_F(CreateSeasonTest, AReplaceWhoseRowIsRefusedLeavesTheSeasonWhole)
{
    folder.addSeason("League1", true);
    seasonDb("League1")->execute("INSERT INTO ZOLTTeams (teamID, FullName) VALUES ('NYA', 'New York')");
    const QString seasonFolder = folder.data08() + "/League1/";
    writeFile(seasonFolder + "SaveGame12.txt", "saved");
    // A restore of it stopped once: a refused replace keeps the mark, one that stands takes it.
    writeFile(seasonFolder + "ZOLT League1.mdb.restore unfinished", "League1.zip");
    // Hidden entries are listed too, so a temporary or set-aside file left by the failed replace
    // would show up as a difference.
    const QStringList before = QDir(seasonFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The trigger is on UPDATE, not INSERT as for a new season, because a replace keeps the
    // season's row and changes it.
    common().execute("CREATE TRIGGER Refused BEFORE UPDATE ON SeasonsDB BEGIN SELECT RAISE(ABORT, 'no room'); END");

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_TRUE(messages().back().text.startsWith("Unable to build league database - please close open data files.\n"))
        << messages().back().text.toStdString();
    EXPECT_TRUE(messages().back().text.contains("no room")) << messages().back().text.toStdString();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(seasonDb("League1")->scalar("SELECT COUNT(*) FROM ZOLTTeams").toLong(), 1);
    EXPECT_EQ(QDir(seasonFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(isActive("League1"));

    common().execute("DROP TRIGGER Refused");
    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    EXPECT_EQ(created, leagueId("League1"));
    EXPECT_EQ(contents(folder.seasonDbPath("League1")), contents(folder.data08() + "/ZOLT Base.mdb"));
    EXPECT_FALSE(QFileInfo::exists(seasonFolder + "SaveGame12.txt"));
    // The database is the one file left: the saved game and the restore mark both went with the
    // replace that stood.
    EXPECT_EQ(QDir(seasonFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"ZOLT League1.mdb"});
}

TEST_F(CreateSeasonTest, AReplacedSeasonsSavedGamesGoAndItsOtherFilesStay)
{
    folder.addSeason("League1", true);
    const QString seasonFolder = folder.data08() + "/League1/";
    ASSERT_TRUE(QDir().mkpath(seasonFolder + "Game Results"));
    const QStringList saved = {"SaveGame12.txt", "ExhGame.txt"};
    // "SaveGame12.bak" shares its stem with a saved game but not its ending, so it shows that the
    // removal goes by the full name pattern and not by the beginning alone.
    const QStringList kept = {"Game Results/BoxScoreAAA@BBB12.htm", "SaveGame12.bak", "Notes.txt"};
    for (const QString& name : saved + kept) {
        // The files stay empty, since only their existence is checked. Each is closed when its
        // QFile leaves the loop body.
        QFile file(seasonFolder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }

    folder.fakes.messages->answerNext(MsgAnswer::Yes);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    ASSERT_EQ(created, leagueId("League1"));
    for (const QString& name : saved)
        EXPECT_FALSE(QFileInfo::exists(seasonFolder + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(seasonFolder + name)) << name.toStdString();
}

TEST_F(CreateSeasonTest, RefusalsAndCancel)
{
    // The %1 takes the refused name as typed, so "../x" is shown back whole.
    const QString noFolder = "\"%1\" cannot be a Season Name: the season's folder takes its name, so it cannot hold / "
                             "or \\ or a control character, nor be \".\", \"..\" or \"Import\".";
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"", "Please specify a Season Name"},
        {"  ", "Please specify a Season Name"},
        {"..", noFolder.arg("..")},
        {"a/b", noFolder.arg("a/b")},
        {"../x", noFolder.arg("../x")},
    };
    // The window stays open after a refusal, so one window serves every case. A name of blanks
    // counts as no name.
    for (const auto& c : cases) {
        window->txtLeagueName->setText(c.name);
        QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
        EXPECT_EQ(messages().back().text, c.text) << c.name;
        // The leading blank belongs to the title compared here; the question about replacing a
        // season has the title without it.
        EXPECT_EQ(messages().back().title, " Create New Season");
    }
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(seasonRows(), 0);
    QTest::mouseClick(window->chkCancel, Qt::LeftButton);
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_EQ(created, 0);
}

// In a deep data folder a name that would put the season's database past the length the database
// engine opens is refused before anything is made; the chart editor got a season never to open.
TEST_F(CreateSeasonTest, ANameTooLongForADeepDataFolderIsRefused)
{
    QTemporaryDir outside;
    const QString deep = makeDeepFolder(outside.path(), 400) + "/Tarquel Baseball Files";
    // The move takes the common database along, so the program's data path and its open database
    // must both be pointed at the new place before the click.
    ASSERT_TRUE(QDir().rename(folder.path(), deep));
    program->app.DataPath = deep;
    program->CommonDb = Database::open(deep + "/DATA08/ZOLT Common.mdb");
    // The name is 60 bytes in UTF-8 and stands twice in "/DATA08/<name>/ZOLT <name>.mdb": 8 + 60 +
    // 6 + 60 + 4 = 138 bytes after the data folder's own path.
    const QString name(20, QChar(0x5B57));
    window->txtLeagueName->setText(name);
    QTest::mouseClick(window->chkCreateSeason, Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(
        messages().back().text.startsWith(QString("\"%1\" is too long a Season Name for this data folder").arg(name)))
        << messages().back().text.toStdString();
    EXPECT_EQ(messages().back().title, " Create New Season");
    EXPECT_EQ(seasonRows(), 0);
    EXPECT_TRUE(QDir(deep + "/DATA08").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(created, 0);
}
