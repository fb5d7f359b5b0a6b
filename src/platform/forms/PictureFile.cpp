#include "platform/forms/PictureFile.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace {

// Without a screen (a program that shows no window yet) pictures are read as for a large one.
constexpr QSize RoomWithoutAScreen(1920, 1200);
// The pictures kept, in kilobytes: each is at most about a screenful, and a window shows a few
// at once (the game screen a park, a club's logo, the batter and the pitcher, beside the other
// club's logo). On a large screen a fixed amount would hold fewer than that, and the window would
// read them all again at each play.
constexpr qint64 KeptPicturesAtLeastKb = 96 * 1024;
constexpr qint64 KeptScreenfuls = 8;
constexpr qint64 BytesPerPixel = 4;

// The room of the largest screen, each way: a window may be moved to any of them.
QSize screenRoom()
{
    QSize room;
    for (const QScreen* screen : QGuiApplication::screens())
        room = room.expandedTo(screen->size() * screen->devicePixelRatio());
    return room.isEmpty() ? RoomWithoutAScreen : room;
}

// The size to read a picture of this size at: its own, or the smallest of its shape that covers
// the room, since a label may stretch it to the room's width or to its height.
QSize readingSize(QSize picture, QSize room)
{
    if (!picture.isValid() || picture.width() <= room.width() || picture.height() <= room.height())
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatioByExpanding);
}

int keptPicturesKb(QSize room)
{
    const qint64 screenfulKb = qint64(room.width()) * room.height() * BytesPerPixel / 1024;
    return int(std::min<qint64>(
        std::max(KeptPicturesAtLeastKb, KeptScreenfuls * screenfulKb), std::numeric_limits<int>::max()));
}

// What tells one state of a regular file from another: its date and size, and its number and the
// time its status last changed, which no copying tool sets, so that a picture replaced by another
// of the same size and date (a camera whose clock was reset dates every photograph alike, and a
// copy keeps the date) is told apart. None where the path names no regular file.
std::optional<QString> fileStamp(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return QStringLiteral("%1.%2|%3|%4|%5.%6")
        .arg(qint64(status.st_mtim.tv_sec))
        .arg(qint64(status.st_mtim.tv_nsec))
        .arg(qint64(status.st_size))
        .arg(quint64(status.st_ino))
        .arg(qint64(status.st_ctim.tv_sec))
        .arg(qint64(status.st_ctim.tv_nsec));
}

void forgetPictures();

// Emptied as the application ends: a pixmap outliving it is not to be freed.
QCache<QString, QPixmap>& keptPictures()
{
    static QCache<QString, QPixmap>* kept = [] {
        qAddPostRoutine(forgetPictures);
        return new QCache<QString, QPixmap>(keptPicturesKb(screenRoom()));
    }();
    return *kept;
}

void forgetPictures()
{
    keptPictures().clear();
}

} // namespace

QPixmap pictureFromFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const std::optional<QString> stamp = fileStamp(path);
    if (!stamp)
        return {};
    const QString key = QFileInfo(path).absoluteFilePath() + QLatin1Char('|') + *stamp;
    if (const QPixmap* kept = keptPictures().object(key))
        return *kept;
    // The screen may have changed since the pictures kept were read.
    const QSize room = screenRoom();
    keptPictures().setMaxCost(keptPicturesKb(room));
    QImageReader reader(path);
    // A camera held upright stores its photograph on its side and says so: it is shown as taken.
    // The reader scales the picture as stored, then turns it.
    reader.setAutoTransform(true);
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize stored = reader.size();
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize size = readingSize(upright, room);
    if (size.isValid() && size != upright)
        reader.setScaledSize(turned ? size.transposed() : size);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    auto* picture = new QPixmap(QPixmap::fromImage(image));
    const QPixmap shown = *picture;
    keptPictures().insert(key, picture, std::max(1, int(qint64(image.sizeInBytes()) / 1024)));
    return shown;
}
