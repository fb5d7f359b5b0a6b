// The steps of the start-up that need no window: the data folder, the common database, the
// checks that refuse to run, and the settings.
#pragma once

#include <QSize>
#include <QString>

class QWidget;
struct Program;

// The screen the program is started on, and a refused start's reason.
inline constexpr int MinimumScreenWidth = 1024;
inline constexpr int MinimumScreenHeight = 768;
// The text the windows' layouts were drawn for, in dots to the unscaled inch.
inline constexpr int LayoutTextDpi = 96;

// Whether the windows fit a screen of `screenPixels` whose text is drawn at `textDpi`.
bool screenHoldsTheWindows(QSize screenPixels, int textDpi);

// Finds the data folder: sets DataPath. False when there is none: the user has been told, and
// the program ends.
[[nodiscard]] bool DetermineDataPath(Program& program);

// On a first start, creates the data folder (take the single-copy lock first, so that two first
// starts do not build it at once). False when it cannot be made: StartupFailed is set and the
// user has been told. Temporary files of a season import that a crash interrupted are removed.
// `created` tells whether this start made the folder. A splash given is drawn between the steps of
// the build and hidden before a failure is told.
[[nodiscard]] bool CreateDataFolder(Program& program, bool* created = nullptr, QWidget* splash = nullptr);

// The common database's file and its compaction copy in DATA08.
QString commonDbPath(const Program& program);
QString commonDbTempPath(const Program& program);

// Opens the common database. On failure sets StartupFailed and reports the error through the
// error log, with why (a missing DATA08 folder or file, or a damaged one) and the file named;
// returns whether it is open.
[[nodiscard]] bool OpenCommonFile(Program& program);

// Whether the program can write to its data folder: the DATA08 folder and the open common
// database. When it cannot, the user is told which (with the path) and false is answered: the
// program ends, as nothing it does could be kept.
[[nodiscard]] bool CheckDataFolderWritable(Program& program);
// What CheckDataFolderWritable tells; empty when the data folder can be written.
QString DataFolderUnwritableText(const Program& program);

// Measures nothing: stores the screen's size in pixels. False, with the three-line message
// shown, when the screen is smaller than 1024 by 768, or when its text is drawn at more than 96
// dots to the inch in unscaled pixels (`textDpi`), as the windows' fixed layouts then cut it.
[[nodiscard]] bool checkScreenSize(Program& program, QSize screenPixels, int textDpi = 96);

// Tells the user that another copy of the program is running on the same data folder.
void reportSecondCopy(Program& program);

// Brings the settings tables up to date and loads the game and screen settings. On failure sets
// StartupFailed and reports the error through the error log; returns whether all went well.
[[nodiscard]] bool loadSettings(Program& program);
