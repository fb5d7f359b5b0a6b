// The result files a season copy would replace, kept aside until the copy is listed.
#include "league/seasons/ResultsSetAside.h"

#include "data/StatsReset.h"
#include "league/seasons/SeasonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

// Keeps a copy into an existing results folder reversible. The constructor compares source and
// target before the copy, noting which names are new and which would be replaced, and moves the
// latter aside. The caller must then look at refusal() before copying, and afterwards call
// putBack() to undo the copy or discard() to keep it. Both act only while active_ is set and clear
// it, so the first one called settles the matter.
bool renameFile(const QString& from, const QString& to, QString& why)
{
    QFile file(from);
    if (file.rename(to))
        return true;
    why = file.errorString();
    return false;
}

QString withFilesLeftAside(const QString& why, const QStringList& leftAside)
{
    if (leftAside.isEmpty())
        return why;
    return why
        + QStringLiteral("\nThese files the copy had moved aside could not be put back, and are kept there:\n%1")
              .arg(fileLines(leftAside));
}

ResultsSetAside::ResultsSetAside(const QString& source, const QString& target, FileRename rename)
    : target_(target)
    , aside_(target + QLatin1String(BeforeCopySuffix))
    , rename_(std::move(rename))
{
    if (!QFileInfo(source).isDir() || !QFileInfo(target).isDir())
        return;
    listSource(source, {});
    // Nothing needs moving, but active_ is still set so that putBack() can remove the new files.
    if (replaced_.isEmpty()) {
        active_ = true;
        return;
    }
    // Never over an earlier one: it may hold the only copy of files a copy left aside.
    const QFileInfo aside(aside_);
    // exists() follows a link and is false for a broken one, so the link itself is tested too.
    if (aside.exists() || aside.isSymLink()) {
        refusal_ = QStringLiteral("%1 is there already, left by an earlier copy: put its files back or remove it, "
                                  "then copy again.")
                       .arg(QDir::toNativeSeparators(aside_));
        return;
    }
    if (!QDir().mkpath(aside_)) {
        refusal_ = QStringLiteral("%1 cannot be made to keep the files the copy would replace.")
                       .arg(QDir::toNativeSeparators(aside_));
        return;
    }
    active_ = true;
    for (const QString& relative : std::as_const(replaced_)) {
        if (!setAside(relative)) {
            // One failed move undoes the earlier ones. With active_ then off, a later putBack()
            // deletes nothing in the target.
            refusal_ = withFilesLeftAside(refusal_, putBackSetAside());
            active_ = false;
            return;
        }
    }
}

void ResultsSetAside::listSource(const QString& folder, const QString& relative)
{
    // As the copy walks it: links are not followed.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString name = relative.isEmpty() ? entry.fileName() : relative + QLatin1Char('/') + entry.fileName();
        const QFileInfo there(QDir(target_).filePath(name));
        const bool thereAlready = there.exists() || there.isSymLink();
        if (entry.isDir()) {
            // A new folder is listed before its contents are walked, which gives the
            // outermost-first order putBack() relies on.
            if (!thereAlready)
                newFolders_ << name;
            listSource(entry.filePath(), name);
        } else if (!thereAlready) {
            newFiles_ << name;
        } else if (there.isFile() && !there.isSymLink()) {
            replaced_ << name;
        }
    }
}

bool ResultsSetAside::setAside(const QString& relative)
{
    const QString there = QDir(target_).filePath(relative);
    const QString aside = QDir(aside_).filePath(relative);
    // This reason stands when mkpath fails, since the rename that would give another is then not
    // tried.
    QString why = QStringLiteral("no folder can be made for it there");
    if (!QDir().mkpath(QFileInfo(aside).absolutePath()) || !rename_(there, aside, why)) {
        refusal_ = QStringLiteral("%1 is there already and cannot be moved aside for the copy (%2).")
                       .arg(QDir::toNativeSeparators(there), why);
        return false;
    }
    setAside_ << relative;
    return true;
}

QStringList ResultsSetAside::putBackSetAside()
{
    QStringList left;
    for (const QString& relative : std::as_const(setAside_)) {
        const QString there = QDir(target_).filePath(relative);
        const QString aside = QDir(aside_).filePath(relative);
        // The copy's file may hold the name by now, and renameFile does not overwrite, so it has
        // to go first.
        QFile::remove(there);
        QString why;
        if (!rename_(aside, there, why))
            left << QDir::toNativeSeparators(aside);
    }
    setAside_.clear();
    // A file that would not go back stays aside, where it can still be found.
    if (!replaced_.isEmpty() && left.isEmpty())
        (void)removeFolderTree(aside_);
    return left;
}

QStringList ResultsSetAside::putBack()
{
    if (!active_)
        return {};
    // Files go before folders because rmdir removes only an empty folder; one that holds anything
    // else stays.
    for (const QString& relative : std::as_const(newFiles_))
        QFile::remove(QDir(target_).filePath(relative));
    const QStringList left = putBackSetAside();
    // Innermost first: a folder the copy made goes once it is empty.
    for (auto folder = newFolders_.crbegin(); folder != newFolders_.crend(); ++folder)
        QDir(target_).rmdir(*folder);
    active_ = false;
    return left;
}

void ResultsSetAside::discard()
{
    if (!active_)
        return;
    // A folder that stays is named by the next copy, which will not go over it.
    if (!replaced_.isEmpty())
        (void)removeFolderTree(aside_);
    setAside_.clear();
    active_ = false;
}
