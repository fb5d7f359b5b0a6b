// Making a ZIP archive of named files and folder patterns, or adding them to one that exists.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Results of MakeZipFile other than 0.
namespace ZipResult {
inline constexpr qint32 Ok = 0;
inline constexpr qint32 BadArchive = 3; // the archive's path holds a file that is no ZIP archive
inline constexpr qint32 NothingToDo = 12; // no file to put in the archive
inline constexpr qint32 WriteFailed = 14; // the archive could not be written; it is as it was
inline constexpr qint32 CannotOpen = 15; // the archive could not be opened or created
inline constexpr qint32 FileMissing = 18; // a named file cannot be read; nothing was written
} // namespace ZipResult

class CGZipFiles {
public:
    CGZipFiles();

    // Properties, set before MakeZipFile. Only ZipFileName and RecurseFolders change what is
    // made; the others are kept and given back.
    bool RecurseFolders = false; // patterns match the files of the subfolders too
    QString ZipFileName; // the archive's path
    bool Encrypted = false;
    bool IncludeSystemFiles = false;
    QString RootDirectory = QStringLiteral("\\");
    bool UpdatingZip = false;
    // Called while the archive is written, with the share done so far (up to 1), so that a
    // window can go on drawing through a long run.
    std::function<void(double)> Progress;

    // The number of names added.
    qint32 ZipFileCount() const { return qint32(names_.size()) - 1; }

    // Adds a file's path, or a folder's path ending in a pattern ("/x/Game Results/*.jpg", where
    // "*.*" matches every file). A name already in the list, in any letter case, raises
    // -2147219503 "File is already in Zip List".
    void AddFile(const QString& name);
    // Removes a name; one not in the list (the placeholder "ngzslv" included, which names no
    // file) raises -2147219502 "File is not in Zip List".
    void RemoveFile(const QString& name);

    // Puts every named file, and every file a pattern matches, into the archive under its bare
    // file name, creating the archive or adding to the one there (an entry of the same name is
    // replaced). Returns 0 when the archive was written whole, otherwise a ZipResult code with
    // GetLastMessage saying why; then the archive is as it was before. A pattern that matches
    // nothing is no failure; a run that has no file at all returns NothingToDo. More than 99
    // names raise error 9 before anything is touched.
    qint32 MakeZipFile();

    // The messages of this object's latest run.
    QString GetLastMessage() const { return lastMessage_; }

private:
    QStringList names_;
    QString lastMessage_;
};
