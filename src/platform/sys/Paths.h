// Paths of the program's files: the data folder, its folder names, and Windows-style paths.
#pragma once

#include <QString>

#include <optional>

// The folder of the data folder that holds the common database and the seasons.
inline constexpr char Data08Folder[] = "DATA08";

// The environment variable that points the program at another data folder (tests use it).
inline constexpr char DataFolderVariable[] = "TARQUEL_DATA_DIR";
// The environment variable that points at the folder of shipped files (tests use it).
inline constexpr char AssetsFolderVariable[] = "TARQUEL_ASSETS";

// The data folder: the user's documents folder followed by "/Tarquel Baseball Files", or the
// folder the environment variable names. Nothing when no documents folder can be found.
std::optional<QString> resolveDataFolder();

// Turns a path written the Windows way ("C:\...\Data08\ZOLT Common.mdb", "\Sound Files\x.wav")
// into this system's form: forward slashes, repeated separators collapsed, and the folder
// spelt "Data08" or "data08" written "DATA08".
QString localPath(const QString& windowsPath);

// Joins a folder (a path of this system) and a relative Windows-style path; only the relative
// part is turned into this system's form.
QString joinPath(const QString& folder, const QString& relative);

// The file of that name in the folder (a path of this system, taken as it is spelt), matched
// without regard to case, when there is one. A name with a folder part in it (a separator, "."
// or "..") names no file of the folder.
std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& fileName);

// The text as a part of a file name: control characters and "/", "\", ":", "*", "?", '"', "<",
// ">" and "|" become "_", so the name never leaves its folder.
QString fileNamePart(const QString& text);

// The folder of the program's shipped files (pictures, help, seed data): "assets" beside the
// executable, or the folder the environment variable names.
QString programFolder();
