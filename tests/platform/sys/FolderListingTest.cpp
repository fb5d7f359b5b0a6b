// The files of a folder offered for choosing, and what is told when the folder cannot be listed.
#include "support/AsNobody.h"

#include "platform/sys/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Leaves an empty file, closed when the QFile goes out of scope. A failed ASSERT_TRUE returns from
// this helper alone; the calling test runs on with the failure recorded.
void makeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

const QStringList PicturePatterns{QStringLiteral("*.bmp"), QStringLiteral("*.jpg")};

} // namespace

TEST(FolderListing, AFolderGoneAFileInItsPlaceOrUnreadableIsToldWithWhereItLooked)
{
    // A folder with read but no search permission gives up its names but not what they are, so it
    // has to be told as unreadable too, not taken for one without pictures.
    enum class Made { Nothing, AFile, ALockedFolder, AFolderWithoutSearch };
    const struct {
        Made made;
        const char* told; // %1 the folder as shown
    } cases[] = {
        {Made::Nothing, "The folder \"%1\" is not there, so there is no picture to choose."},
        {Made::AFile, "\"%1\" is not a folder, so there is no picture to choose."},
        {Made::ALockedFolder,
            "The folder \"%1\" cannot be read (Permission denied), so there is no picture to choose."},
        {Made::AFolderWithoutSearch,
            "The folder \"%1\" cannot be read (Permission denied), so there is no picture to choose."},
    };
    for (const auto& row : cases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Ballpark Images"));
        SCOPED_TRACE(row.told);
        if (row.made == Made::AFile)
            makeFile(folder);
        if (row.made == Made::ALockedFolder || row.made == Made::AFolderWithoutSearch) {
            ASSERT_TRUE(QDir().mkpath(folder));
            // Made before the permissions go, as nothing can be added afterwards. With a matching
            // picture inside, an empty list can only come from the refusal.
            makeFile(folder + QStringLiteral("/Park.jpg"));
            QFile::setPermissions(folder,
                row.made == Made::ALockedFolder
                    ? QFileDevice::Permissions()
                    : QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        FilesToChoose list;
        {
            // Permission bits do not hold root back, so the listing runs inside this scope. The
            // scope closes before the permissions are put back, and the list is declared outside
            // it to outlive it.
            const AsNobody nobody({dir.path()});
            list = listFilesToChoose(folder, PicturePatterns, QStringLiteral("picture"));
        }
        // Without its permissions back, the folder could not be emptied when the QTemporaryDir
        // removes itself. Where nothing was made this call fails, and the result is not needed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(list.names.isEmpty());
        EXPECT_EQ(list.problem.toStdString(),
            QString::fromLatin1(row.told).arg(QDir::toNativeSeparators(folder)).toStdString());
    }
}

// An empty folder is a person's choice: nothing to tell.
TEST(FolderListing, AFolderThereListsItsMatchingFilesInNameOrderAndAnEmptyOneSaysNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Team Images"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FilesToChoose list = listFilesToChoose(folder, PicturePatterns, QStringLiteral("picture"));
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_TRUE(list.problem.isEmpty());

    // Made out of name order, with one extension in capitals that *.jpg must still match, and one
    // file that fits no pattern.
    for (const char* name : {"b.JPG", "a.bmp", "notes.txt"})
        makeFile(folder + QLatin1Char('/') + QLatin1String(name));
    // A folder whose name fits the pattern must not be offered as a file.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/c.jpg")));
    list = listFilesToChoose(folder, PicturePatterns, QStringLiteral("picture"));
    EXPECT_EQ(list.names, QStringList({"a.bmp", "b.JPG"}));
    EXPECT_TRUE(list.problem.isEmpty());
}
