// Paths, initialisation files, text files and the single-instance lock.
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SingleInstanceLock.h"
#include "platform/sys/TextFiles.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(SysLayer, WindowsPathsBecomeLocalPaths)
{
    const struct {
        const char* windows;
        const char* local;
    } cases[] = {
        {"/home/u/Tarquel Baseball Files\\Data08\\ZOLT Common.mdb",
            "/home/u/Tarquel Baseball Files/DATA08/ZOLT Common.mdb"},
        {"/data\\DATA08\\1985\\ZOLT 1985.mdb", "/data/DATA08/1985/ZOLT 1985.mdb"},
        {"/data\\\\Sound Files\\", "/data/Sound Files/"},
        {"relative\\data08", "relative/DATA08"},
        {"", ""},
        {"\\", "/"},
        {"a//b\\\\", "a/b/"},
        {"\\data080\\xData08\\Data08", "/data080/xData08/DATA08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localPath(c.windows), c.local) << c.windows;
    const struct {
        const char* folder;
        const char* relative;
        const char* joined;
    } joins[] = {
        {"/data", "\\Data08\\TarquelErrorLog.txt", "/data/DATA08/TarquelErrorLog.txt"},
        {"/data/", "Sound Files\\x.wav", "/data/Sound Files/x.wav"},
        {"/home/u/data08/Tarquel Baseball Files", "\\DATA08", "/home/u/data08/Tarquel Baseball Files/DATA08"},
        {"/data", "\\Sound Files\\", "/data/Sound Files/"},
        {"/", "\\data08\\x", "/DATA08/x"},
        {"", "x", "/x"},
        {"/data//", "", "/data/"},
    };
    for (const auto& j : joins)
        EXPECT_EQ(joinPath(j.folder, j.relative), j.joined) << j.folder << " + " << j.relative;
}

TEST(SysLayer, OutsideFileNamesMatchWithoutRegardToCase)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("BallparkArlington2.JPG"), "x");
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "ballparkarlington2.jpg"), dir.filePath("BallparkArlington2.JPG"));
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "BallparkArlington2.JPG"), dir.filePath("BallparkArlington2.JPG"));
    EXPECT_FALSE(findFileIgnoringCase(dir.path(), "missing.jpg"));
    EXPECT_FALSE(findFileIgnoringCase(dir.filePath("nowhere"), "x"));

    // The folder is the user's, spelt as it is on disk, whatever the program's own folder names.
    const QString usersFolder = dir.filePath("data08/Backslash\\Name");
    ASSERT_TRUE(QDir().mkpath(usersFolder));
    writeBytes(usersFolder + "/Eras.txt", "x");
    EXPECT_EQ(findFileIgnoringCase(usersFolder, "ERAS.TXT"), usersFolder + "/Eras.txt");
}

TEST(SysLayer, AFileNameNeverLeadsOutOfItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Images/Sub"));
    writeBytes(dir.filePath("Secret.JPG"), "x");
    writeBytes(dir.filePath("Images/Sub/Inner.JPG"), "x");
    const QString images = dir.filePath("Images");
    for (const char* name : {"../Secret.JPG", "..\\Secret.JPG", "Sub/Inner.JPG", "Sub\\Inner.JPG", "..", ".", "Sub"})
        EXPECT_FALSE(findFileIgnoringCase(images, name)) << name;
}

TEST(SysLayer, DataFolderFollowsTheEnvironment)
{
    qputenv(DataFolderVariable, "/tmp/somewhere/");
    EXPECT_EQ(resolveDataFolder(), "/tmp/somewhere");
    qunsetenv(DataFolderVariable);
    const auto folder = resolveDataFolder();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->endsWith("/Tarquel Baseball Files"));
}

// Started without HOME, the data folder was "/Documents/Tarquel Baseball Files", made at the top of
// the disk where the system let it be; it is in the documents folder of the user's own home, under
// the name the desktop gives that folder, where a start with HOME finds it.
TEST(SysLayer, WithoutHomeTheDataFolderIsInTheUsersOwnHome)
{
    const passwd* user = getpwuid(getuid());
    if (!user || !user->pw_dir || QByteArray(user->pw_dir) == "/")
        GTEST_SKIP() << "this user has no home folder of its own";
    const QString ownHome = QFile::decodeName(user->pw_dir);
    QTemporaryDir english;
    QTemporaryDir german;
    writeBytes(german.filePath("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    const struct {
        const QTemporaryDir& config;
        const char* documents;
    } desktops[] = {{english, "/Documents"}, {german, "/Dokumente"}};
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataFolder = qgetenv(DataFolderVariable);
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv(DataFolderVariable);
    for (const auto& desktop : desktops)
        // A relative HOME made the data folder under the working folder, another at each start.
        for (const char* homeValue : {static_cast<const char*>(nullptr), "", "relative/home"}) {
            SCOPED_TRACE(std::string(desktop.documents) + ", HOME " + (homeValue ? homeValue : "unset"));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(desktop.config.path()));
            if (homeValue)
                qputenv("HOME", homeValue);
            else
                qunsetenv("HOME");
            EXPECT_EQ(resolveDataFolder().value_or(QString()).toStdString(),
                (ownHome + desktop.documents + "/Tarquel Baseball Files").toStdString());
            EXPECT_EQ(qEnvironmentVariableIsSet("HOME"), homeValue != nullptr);
            if (homeValue)
                EXPECT_EQ(qgetenv("HOME").toStdString(), homeValue);
        }
    qputenv("HOME", home);
    if (!dataFolder.isEmpty())
        qputenv(DataFolderVariable, dataFolder);
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

// "Docs" in user-dirs.dirs, without "$HOME/", made the data folder under the working folder.
TEST(SysLayer, ADocumentsFolderNamedWithoutItsHomeIsInTheHome)
{
    QTemporaryDir home;
    QTemporaryDir config;
    writeBytes(config.filePath("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"Docs\"\n");
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray dataFolder = qgetenv(DataFolderVariable);
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv(DataFolderVariable);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    EXPECT_EQ(resolveDataFolder().value_or(QString()).toStdString(),
        (home.path() + "/Docs/Tarquel Baseball Files").toStdString());
    qputenv("HOME", savedHome);
    if (!dataFolder.isEmpty())
        qputenv(DataFolderVariable, dataFolder);
    if (savedConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(SysLayer, IniFilesReadLikeTheProfileFunctions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VQMmainVQM.ini");
    writeBytes(
        path, "; settings\r\n[Section1]\r\nVQMFunctions = YES\r\nQuoted=\"a b\"\r\n[Other]\r\nVQMFunctions=no\r\n");
    const IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value("section1", "vqmfunctions"), "YES");
    EXPECT_EQ(ini.value("Section1", "Quoted"), "a b");
    EXPECT_EQ(ini.value("Other", "VQMFunctions"), "no");
    EXPECT_FALSE(ini.value("Section1", "Missing"));
    EXPECT_EQ(ini.value("Nowhere", "VQMFunctions", "fallback"), "fallback");
    EXPECT_FALSE(IniFile::load(dir.filePath("absent.ini")).value("Section1", "VQMFunctions"));
}

// A file saved as UTF-16 or UTF-32 is told by its mark or, without one, by its zero bytes;
// UTF-8 with or without its mark and Windows-1252 are not.
TEST(SysLayer, WideTextIsToldByItsMarkOrItsZeroBytes)
{
    const QString text = QStringLiteral("\"19850408\",\"0\",\"Mon\",\"TEX\",\"AL\",1,\"BAL\",\"AL\",1\r\n");
    const auto encoded = [&](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(encoder.encode(text));
    };
    const struct {
        QByteArray bytes;
        const char* encoding; // nothing: read as text
    } cases[] = {
        {encoded(QStringConverter::Utf16LE, true), "UTF-16"},
        {encoded(QStringConverter::Utf16BE, true), "UTF-16"},
        {encoded(QStringConverter::Utf16LE, false), "UTF-16"},
        {encoded(QStringConverter::Utf16BE, false), "UTF-16"},
        {encoded(QStringConverter::Utf32LE, true), "UTF-32"},
        {encoded(QStringConverter::Utf32BE, true), "UTF-32"},
        {encoded(QStringConverter::Utf32LE, false), "UTF-32"},
        {encoded(QStringConverter::Utf32BE, false), "UTF-32"},
        {encoded(QStringConverter::Utf8, true), nullptr},
        {encoded(QStringConverter::Utf8, false), nullptr},
        {QByteArray("Jos\xE9 O\x92Neil\r\n"), nullptr},
        {QByteArray(), nullptr},
        // A damaged file is no wide text: one zero byte in a line, a file of zero bytes.
        {encoded(QStringConverter::Utf8, false).insert(26, '\0'), nullptr},
        {QByteArray(2048, '\0'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(8).toHex().toStdString());
        const std::optional<QString> problem = wideTextProblem(c.bytes, "/some/folder/1985SKED.TXT");
        if (!c.encoding) {
            EXPECT_FALSE(problem);
            continue;
        }
        EXPECT_EQ(problem,
            QStringLiteral(
                "1985SKED.TXT is saved as %1 text. Save it as plain text (ANSI or UTF-8) and import it again.")
                .arg(QLatin1String(c.encoding)));
    }
    QTemporaryDir dir;
    writeBytes(dir.filePath("wide.txt"), encoded(QStringConverter::Utf16LE, true));
    EXPECT_TRUE(wideTextFileProblem(dir.filePath("wide.txt")));
    EXPECT_FALSE(wideTextFileProblem(dir.filePath("absent.txt")));
}

TEST(SysLayer, TextFilesReadUtf8OrWindows1252AndWriteCrlf)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("utf8.txt"), "Jos\xC3\xA9\r\nline 2");
    writeBytes(dir.filePath("ansi.txt"), "Jos\xE9\r\n");
    EXPECT_EQ(readTextFile(dir.filePath("utf8.txt")), QString::fromUtf8("Jos\xC3\xA9\nline 2"));
    EXPECT_EQ(readTextFile(dir.filePath("ansi.txt")), QString::fromUtf8("Jos\xC3\xA9\n"));
    // The bytes where Windows-1252 differs from Latin-1: curly quotes and dashes typed in Windows.
    writeBytes(dir.filePath("quotes.txt"),
        "O\x92Neil \x96 \x93"
        "Ace\x94 \x80");
    EXPECT_EQ(readTextFile(dir.filePath("quotes.txt")), QString::fromUtf8("O\u2019Neil \u2013 \u201CAce\u201D \u20AC"));
    EXPECT_FALSE(readTextFile(dir.filePath("absent.txt")));

    const QString out = dir.filePath("out.txt");
    ASSERT_TRUE(writeTextFile(out, "a\nb\n", true));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a\r\nb\r\n");
    EXPECT_FALSE(writeTextFile(dir.filePath("no/such/folder/x.txt"), "a", false));
}

// A text whose bytes the disk refuses on their way out (they sat in the file's buffer until the
// end) is no file: the one there stays as it was and the write says it failed, where an empty or
// cut file replaced it and was called written (the ballparks of a season export went so).
TEST(SysLayer, ATextFileTheDiskRefusesLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("ZOLT Ballpark Export.txt");
    ASSERT_TRUE(writeTextFile(out, "old\n", false));
    for (const qint64 room : {0, 100}) {
        SCOPED_TRACE(room);
        {
            const FileSizeLimit limit(room);
            EXPECT_FALSE(writeTextFile(out, QString(2000, QChar('x')), true));
        }
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZOLT Ballpark Export.txt"});
    }
}

TEST(SysLayer, OnlyOneCopyHoldsTheLock)
{
    QTemporaryDir dir;
    SingleInstanceLock first(dir.path());
    SingleInstanceLock second(dir.path());
    EXPECT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()) << "asking again keeps the lock";
    EXPECT_FALSE(second.tryLock());
    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

// A folder reached by another name is the same folder: a second copy started on it through a
// link, or on a relative path, would write the seasons the first holds open.
TEST(SysLayer, TheLockHoldsTheFolderUnderEveryNameItIsReachedBy)
{
    QTemporaryDir dir;
    const QString files = dir.filePath("Tarquel Baseball Files");
    ASSERT_TRUE(QDir().mkpath(files + "/DATA08"));
    ASSERT_TRUE(QFile::link(files, dir.filePath("Linked Files")));
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(files));

    const struct {
        QString held;
        QString other;
    } cases[] = {
        {files, dir.filePath("Linked Files")},
        {files, QStringLiteral(".")},
        {files, QStringLiteral("DATA08/..")},
        {dir.filePath("Linked Files"), QStringLiteral(".")},
    };
    for (const auto& c : cases) {
        SingleInstanceLock first(c.held);
        SingleInstanceLock second(c.other);
        ASSERT_TRUE(first.tryLock()) << qPrintable(c.held);
        EXPECT_FALSE(second.tryLock()) << qPrintable(c.other);
        EXPECT_TRUE(second.heldByAnotherCopy()) << qPrintable(c.other);
    }
    QDir::setCurrent(cwd);
}

// A lock named after the real path alone let a second copy in on the folder as given: through a
// link since turned to another folder while the first copy still ran on it, or past the lock an
// earlier version (which named its lock after the folder as given) holds.
TEST(SysLayer, TheLockUnderTheNameTheFolderWasGivenIsMetToo)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("First Files");
    const QString second = dir.filePath("Second Files");
    const QString link = dir.filePath("Tarquel Baseball Files");
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    ASSERT_TRUE(QFile::link(first, link));

    SingleInstanceLock running(link);
    ASSERT_TRUE(running.tryLock());
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(second, link));
    SingleInstanceLock turned(link);
    EXPECT_FALSE(turned.tryLock());
    EXPECT_TRUE(turned.heldByAnotherCopy());
    running.unlock();
    EXPECT_TRUE(turned.tryLock());
    turned.unlock();

    QLockFile earlier(dir.filePath(".Tarquel Baseball Files.lock"));
    ASSERT_TRUE(earlier.tryLock(0));
    SingleInstanceLock later(link);
    EXPECT_FALSE(later.tryLock());
    EXPECT_TRUE(later.heldByAnotherCopy());
    earlier.unlock();

    // Through a link above the folder both names are one file, and a copy does not refuse itself.
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("Parent")));
    SingleInstanceLock above(dir.filePath("Parent/First Files"));
    ASSERT_TRUE(above.tryLock());
    SingleInstanceLock real(first);
    EXPECT_FALSE(real.tryLock());
    above.unlock();
    EXPECT_TRUE(real.tryLock());
}

// A lock file that names no copy (left empty by a power cut just after a start, or garbled) held
// the folder for good: every start said the program was already running. One only just made
// belongs to a copy still writing it. A file dated 0 (as some copying tools leave one), which Qt
// reads as undated, or dated ahead by a clock set wrong is as old as any other.
TEST(SysLayer, ALockFileThatNamesNoCopyIsTakenOverOnceItIsOld)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Tarquel Baseball Files");
    const QString lockFile = dir.filePath(".Tarquel Baseball Files.lock");
    const auto leave = [&](const QByteArray& bytes, const QDateTime& dated) {
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.flush();
        ASSERT_TRUE(file.setFileTime(dated, QFileDevice::FileModificationTime));
    };
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& dated : {now.addSecs(-3600), QDateTime::fromSecsSinceEpoch(0), now.addYears(1)})
        for (const QByteArray& left : {QByteArray(), QByteArray("\0\0\0\0", 4), QByteArray("garbled")}) {
            leave(left, dated);
            SingleInstanceLock lock(folder);
            EXPECT_TRUE(lock.tryLock()) << left.size() << " bytes, dated " << qPrintable(dated.toString(Qt::ISODate));
            lock.unlock();
        }
    leave(QByteArray(), now);
    SingleInstanceLock lock(folder);
    EXPECT_FALSE(lock.tryLock());
    EXPECT_TRUE(lock.heldByAnotherCopy());
}

#ifdef Q_OS_UNIX
// A copy still writing its name into the file it made (a slow disk) holds the file open; an old
// file that names no copy is its, not one left behind, and taking it let two copies run.
TEST(SysLayer, ALockFileACopyStillHoldsOpenIsKeptThoughItNamesNoCopy)
{
    QTemporaryDir dir;
    const QString lockFile = dir.filePath(".Tarquel Baseball Files.lock");
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    SingleInstanceLock lock(dir.filePath("Tarquel Baseball Files"));
    EXPECT_FALSE(lock.tryLock());
    EXPECT_TRUE(lock.heldByAnotherCopy());
    EXPECT_TRUE(QFileInfo::exists(lockFile));
}
#endif
