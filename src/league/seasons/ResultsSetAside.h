// The result files a season copy would replace, kept aside until the copy is listed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The ending of the files and the results folder a season copy set aside.
inline constexpr char BeforeCopySuffix[] = ".before copy";

// Moves the file `from` to `to`, a name not taken; false with the system's reason in `why` when
// it cannot. The season copy moves files aside and back through it.
using FileRename = std::function<bool(const QString& from, const QString& to, QString& why)>;
bool renameFile(const QString& from, const QString& to, QString& why);

// `why`, and after it the files set aside that would not go back (native paths, the first five and
// how many more), when there are any.
QString withFilesLeftAside(const QString& why, const QStringList& leftAside);

// A copy into a "Game Results" folder that is already there replaces the files of the same names.
// Those are moved into "Game Results.before copy" beside it first, so that a refused copy can take
// away what it put there and put them back. The folder's other files are never touched.
class ResultsSetAside {
public:
    // `source`: the results folder copied; `target`: the one it is copied into. Nothing is moved
    // when either is not there.
    ResultsSetAside(const QString& source, const QString& target, FileRename rename = renameFile);
    ResultsSetAside(const ResultsSetAside&) = delete;
    ResultsSetAside& operator=(const ResultsSetAside&) = delete;

    // Why a file could not be moved aside (nothing is then moved, and the copy is not to be made);
    // empty when all were.
    const QString& refusal() const { return refusal_; }

    // Removes the files and folders the copy put in the target, then puts the set-aside files back.
    // Answers the set-aside files that would not go back, which stay aside (their native paths).
    QStringList putBack();
    // The copy stands: the set-aside files go.
    void discard();

private:
    void listSource(const QString& folder, const QString& relative);
    [[nodiscard]] bool setAside(const QString& relative);
    QStringList putBackSetAside();

    QString target_;
    QString aside_;
    QStringList replaced_; // the source's files the target has too, relative to the folders
    QStringList newFiles_; // the source's files the target has not
    QStringList newFolders_; // the source's subfolders the target has not, outermost first
    QStringList setAside_; // the files moved aside
    QString refusal_;
    FileRename rename_;
    bool active_ = false;
};
