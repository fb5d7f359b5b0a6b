// The data folder of a first start, made from what the program ships.
#pragma once

#include <QString>

// The file names of the two databases in DATA08.
inline constexpr char CommonDbFileName[] = "ZOLT Common.mdb";
inline constexpr char BaseDbFileName[] = "ZOLT Base.mdb";

struct DataFolderSetupResult {
    bool created = false; // false when the folder was there already, or on failure
    QString error; // empty on success
};

// When the data folder does not exist, builds it whole: DATA08 with a new common database (its
// settings rows, no season) and the season template, the picture and sound folders, and the
// files shipped under programFolder's "datafolder" (the game's sounds among them; when the shipped
// "Sound Files" hold the intro, the settings name it as the start-up sound). It is built beside
// the target and renamed into place, so a failure leaves no half-made folder. A folder that
// exists is never touched, but for an empty one (made by the person beforehand), which is built
// as a missing one.
DataFolderSetupResult createDataFolderIfMissing(const QString& dataPath, const QString& programFolder);
