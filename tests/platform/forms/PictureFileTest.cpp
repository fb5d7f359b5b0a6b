// Pictures a person gives the program, as the windows read them: whatever their size, shape or
// state on the disk.
#include "platform/forms/PictureFile.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>

namespace {

bool writePicture(const QString& path, QSize size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture.save(path, format);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A JPEG as a camera held upright writes it: the picture stored on its side, with the tag that
// says to turn it a quarter clockwise to show it. Its left edge is red, which shows at the top.
bool writeTurnedPhotograph(const QString& path, QSize stored)
{
    QImage picture(stored, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < std::max(8, stored.width() / 8); ++x)
            picture.setPixelColor(x, y, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG"))
        return false;
    // An Exif segment of one tag, Orientation (0x0112) = 6, in a little-endian TIFF header.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xff)).append(exif);
    return writeBytes(path, jpeg.left(2) + segment + jpeg.mid(2));
}

// A lower limit on what the reader may allocate, so that a photograph of a few million pixels
// stands for one of the many millions a camera takes.
class ReaderLimit {
public:
    explicit ReaderLimit(int megabytes)
        : kept_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~ReaderLimit() { QImageReader::setAllocationLimit(kept_); }

private:
    int kept_;
};

} // namespace

TEST(PictureFile, AnyPictureIsReadAtTheSizeItCanShowAndAnythingElseIsNone)
{
    QTemporaryDir dir;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize photo = screen * 3;
    ASSERT_TRUE(writePicture(dir.filePath("Photo.jpg"), photo, "JPEG"));
    ASSERT_TRUE(writePicture(dir.filePath("Strip.jpg"), {screen.width() * 3, 40}, "JPEG"));
    ASSERT_TRUE(writePicture(dir.filePath("Small.png"), {300, 200}, "PNG"));
    ASSERT_TRUE(writePicture(dir.filePath("Named as a JPEG.jpg"), {300, 200}, "PNG"));
    ASSERT_TRUE(writeBytes(dir.filePath("Notes.jpg"), "Not a picture: notes about the park.\n"));
    ASSERT_TRUE(writeBytes(dir.filePath("Empty.jpg"), {}));
    QFile whole(dir.filePath("Small.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writeBytes(dir.filePath("Cut short.png"), whole.readAll().left(60)));
    ASSERT_TRUE(writeTurnedPhotograph(dir.filePath("Held upright.jpg"), {300, 200}));
    ASSERT_TRUE(writeTurnedPhotograph(dir.filePath("Held upright, large.jpg"), photo));

    // The photograph is more than the reader takes whole.
    const ReaderLimit limit(int(qint64(photo.width()) * photo.height() * 4 / (1024 * 1024)) / 2);
    const struct {
        const char* file;
        QSize size; // empty: no picture
    } cases[] = {
        {"Photo.jpg", screen},
        {"Strip.jpg", {screen.width() * 3, 40}},
        {"Small.png", {300, 200}},
        {"Named as a JPEG.jpg", {300, 200}},
        {"Notes.jpg", {}},
        {"Empty.jpg", {}},
        {"Cut short.png", {}},
        {"Gone.jpg", {}},
        // Shown as it was taken, and read large enough to cover the screen that way up.
        {"Held upright.jpg", {200, 300}},
        {"Held upright, large.jpg", photo.transposed().scaled(screen, Qt::KeepAspectRatioByExpanding)},
    };
    for (const auto& c : cases) {
        const QPixmap picture = pictureFromFile(dir.filePath(c.file));
        EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), c.size) << c.file;
    }
    EXPECT_TRUE(pictureFromFile(QString()).isNull());
    const QImage upright = pictureFromFile(dir.filePath("Held upright.jpg")).toImage();
    EXPECT_GT(upright.pixelColor(upright.width() / 2, 2).red(), 200) << "the photograph's left edge at the top";
}

TEST(PictureFile, AFileIsReadOnceUntilItChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Logo.png");
    const QSize large = QGuiApplication::primaryScreen()->size() * 2;
    ASSERT_TRUE(writePicture(path, large, "PNG"));
    const QPixmap first = pictureFromFile(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(pictureFromFile(path).cacheKey(), first.cacheKey());

    ASSERT_TRUE(writePicture(path, {64, 48}, "PNG"));
    EXPECT_EQ(pictureFromFile(path).size(), QSize(64, 48));
}

// A camera whose clock was reset dates every photograph alike, and a copy keeps the date: a picture
// replaced by another of the same size and date, written over in place or renamed over it, is read
// again.
TEST(PictureFile, APictureReplacedByOneOfTheSameSizeAndDateIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Park.bmp");
    const QDateTime resetClock(QDate(2000, 1, 1), QTime(0, 0));
    const auto write = [&](const QString& file, Qt::GlobalColor colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(file, "BMP"));
        QFile dated(file);
        ASSERT_TRUE(dated.open(QIODevice::ReadWrite));
        ASSERT_TRUE(dated.setFileTime(resetClock, QFileDevice::FileModificationTime));
    };
    const auto statusChanged = [&] {
        struct stat status { };
        ::stat(QFile::encodeName(path).constData(), &status);
        return std::pair(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
    };
    const auto shown = [&] { return pictureFromFile(path).toImage().pixelColor(0, 0); };

    write(path, Qt::red);
    ASSERT_EQ(shown(), QColor(Qt::red));
    // The file system dates a change by a clock of a few milliseconds' steps: the second picture
    // is written until its change is dated apart from the first's, as a person's would be.
    const auto first = statusChanged();
    for (int tries = 0; tries < 100000 && statusChanged() == first; ++tries)
        write(path, Qt::blue);
    ASSERT_NE(statusChanged(), first);
    EXPECT_EQ(shown(), QColor(Qt::blue)) << "written over in place";

    const QString replacement = dir.filePath("Replacement.bmp");
    write(replacement, Qt::green);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    EXPECT_EQ(shown(), QColor(Qt::green)) << "renamed over it";
}

// The game screen shows a park, a club's logo, the batter and the pitcher at every play: on any
// screen, pictures of a person's camera for each are read once, not again at each play.
TEST(PictureFile, AWindowsPicturesAreReadOnceOnALargeScreen)
{
    QTemporaryDir dir;
    const QSize justLarger = QGuiApplication::primaryScreen()->size() + QSize(8, 8);
    const QStringList shown = {"Park.jpg", "Visitors.jpg", "Home.jpg", "Batter.jpg", "Pitcher.jpg"};
    for (const QString& file : shown)
        ASSERT_TRUE(writePicture(dir.filePath(file), justLarger, "JPEG")) << qPrintable(file);
    std::vector<qint64> firstRead;
    for (const QString& file : shown)
        firstRead.push_back(pictureFromFile(dir.filePath(file)).cacheKey());
    for (int play = 0; play < 3; ++play)
        for (int k = 0; k < shown.size(); ++k)
            EXPECT_EQ(pictureFromFile(dir.filePath(shown[k])).cacheKey(), firstRead[std::size_t(k)])
                << qPrintable(shown[k]) << ", play " << play;
}

// A window may be moved to any screen: with a second screen larger than the first, a photograph
// larger than both is read to cover the larger one, not stretched there from the first's size.
TEST(PictureFile, APhotographIsReadToCoverTheLargestScreen)
{
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size());
    QTemporaryDir dir;
    const QSize photo = largest + QSize(largest.width() / 2, largest.height() / 4);
    ASSERT_TRUE(writePicture(dir.filePath("Park.jpg"), photo, "JPEG"));
    EXPECT_EQ(pictureFromFile(dir.filePath("Park.jpg")).size(), photo.scaled(largest, Qt::KeepAspectRatioByExpanding));
}
