// The data folder of a first start, made from what the program ships.
#pragma once

#include <QString>

#include <functional>

// The file names of the two databases in DATA08.
inline constexpr char CommonDbFileName[] = "ZOLT Common.mdb";
inline constexpr char BaseDbFileName[] = "ZOLT Base.mdb";

struct [[nodiscard]] DataFolderSetupResult {
    bool created = false; // false when the folder was there already, or on failure
    QString error; // empty on success
};

// The mark a new data folder carries in DATA08 until its first start has built its season or told
// why not: a start killed during that build leaves it, and the next start builds the season again
// instead of starting without one. A folder without it (an older one, or one whose seasons the
// person deleted) gets no season built.
QString firstSeasonPendingPath(const QString& dataPath);
bool isFirstSeasonPending(const QString& dataPath);
void clearFirstSeasonPending(const QString& dataPath);

// Why a data folder at that path cannot serve: the paths of the databases in its DATA08 would be
// too long for the database engine to open them. Empty when they fit.
QString dataFolderTooDeepText(const QString& dataPath);

// When the data folder does not exist, builds it whole, with the mark above: DATA08 with a new common database (its
// settings rows, no season) and the season template, the picture and sound folders, and the
// files shipped under programFolder's "datafolder" (the game's sounds among them; when the shipped
// "Sound Files" hold the intro, the settings name it as the start-up sound). It is built beside
// the target and renamed into place, so a failure leaves no half-made folder. A folder that
// exists is never touched, but for an empty one (made by the person beforehand), which is built
// as a missing one. A folder too deep for its databases is refused before anything is made.
// `yieldToEvents` runs after each file copied and each database made, each of which may wait long
// for a slow disk.
DataFolderSetupResult createDataFolderIfMissing(
    const QString& dataPath, const QString& programFolder, const std::function<void()>& yieldToEvents = {});

// Whether createDataFolderIfMissing would build the folder: it is missing, or empty.
bool isDataFolderToBeMade(const QString& dataPath);
