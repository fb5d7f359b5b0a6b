// The files a game writes and reads: the saved game, the closer log, the result files. A file is
// written whole or not at all.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// Whether a file was written, and if not why, in the system's words where it tells.
struct [[nodiscard]] FileWrite {
    bool written = false;
    QString why;

    explicit operator bool() const { return written; }
};

// Whether a file was removed, and if not why, in the system's words where it tells.
struct [[nodiscard]] FileRemoval {
    bool removed = false;
    QString why;

    explicit operator bool() const { return removed; }
};

class GameFiles {
public:
    virtual ~GameFiles() = default;
    // Writes the bytes to a temporary file beside the path and renames it into place; false, with
    // the file as it was, when it cannot be written.
    [[nodiscard]] virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    virtual bool exists(const QString& path) = 0;
    [[nodiscard]] virtual FileRemoval remove(const QString& path) = 0;
    // Writes a file that can be made again (a result file): whole, through a temporary file
    // renamed into place, so never torn, but without waiting for the disk. As write() unless a
    // kind of files says otherwise.
    [[nodiscard]] virtual FileWrite writeRemakeable(const QString& path, const QByteArray& bytes);
    // Makes the folder when it is not there; false when it cannot, or when the folder above it is
    // not there.
    [[nodiscard]] virtual bool makeFolder(const QString& path);
    // Copies `source` to `copy` unless `copy` is there already (an older file of that name stays);
    // true when `copy` is a file afterwards.
    [[nodiscard]] virtual bool copyUnlessThere(const QString& source, const QString& copy);
};

// Files on disk. The folders it made or found, the copies it made or found and the copies whose
// source was not there are remembered for as long as it lives (a run of games), and not looked for
// again.
class DiskGameFiles : public GameFiles {
public:
    [[nodiscard]] bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QByteArray> read(const QString& path) override;
    bool exists(const QString& path) override;
    [[nodiscard]] FileRemoval remove(const QString& path) override;
    // Refused at once when the disk has not the room for the bytes (freeDiskSpace).
    [[nodiscard]] FileWrite writeRemakeable(const QString& path, const QByteArray& bytes) override;
    [[nodiscard]] bool makeFolder(const QString& path) override;
    [[nodiscard]] bool copyUnlessThere(const QString& source, const QString& copy) override;

private:
    QSet<QString> folders_;
    QSet<QString> copies_;
    QSet<QString> missingSources_; // "source\ncopy" of a copy whose source was not a file
};

// The saved game of a season's game: "SaveGame<GameID>.txt" in the season's folder, or
// "ExhGame.txt" for its exhibition game.
QString SavedGameFile(const QString& dataPath, const QString& seasonName, std::int32_t gameId, bool exhibition);
// The season's folder those files are in, ending in "/", and a file's name in it.
QString SavedGamesFolder(const QString& dataPath, const QString& seasonName);
QString SavedGameName(std::int32_t gameId, bool exhibition);
