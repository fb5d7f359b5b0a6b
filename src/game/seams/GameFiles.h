// The files a game writes and reads: the saved game, the closer log, the result files. A file is
// written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class GameFiles {
public:
    virtual ~GameFiles() = default;
    // Writes the bytes to a temporary file beside the path and renames it into place; false, with
    // the file as it was, when it cannot be written.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    virtual std::optional<QByteArray> read(const QString& path) = 0;
    virtual bool exists(const QString& path) = 0;
    virtual bool remove(const QString& path) = 0;
};

class DiskGameFiles : public GameFiles {
public:
    bool write(const QString& path, const QByteArray& bytes) override;
    std::optional<QByteArray> read(const QString& path) override;
    bool exists(const QString& path) override;
    bool remove(const QString& path) override;
};

// The saved game of a season's game: "SaveGame<GameID>.txt" in the season's folder, or
// "ExhGame.txt" for its exhibition game.
QString SavedGameFile(const QString& dataPath, const QString& seasonName, std::int32_t gameId, bool exhibition);
