// Whether a folder's entries can be listed and reached, and the files of a folder offered for choosing.
#pragma once

#include <QString>
#include <QStringList>

// Why the folder cannot be listed (its permissions, a failing disk, not there), in the system's
// words; empty when it can be. A folder that cannot be listed would otherwise read as empty.
QString unlistableReason(const QString& folder);

// Why the file's status cannot be had when it is not simply absent (a disk pulled out or failing,
// a folder on the way that cannot be searched), in the system's words; empty when the file is there
// or is not there at all.
QString unreachableReason(const QString& path);

// Why the folder's files cannot be had, as a person is told it: "The folder "<path>" is not
// there", ""<path>" is not a folder" or "The folder "<path>" cannot be read (<why>)"; empty when
// it can be listed.
QString folderProblem(const QString& folder);

// The files of a folder that a window offers for choosing.
struct FilesToChoose {
    QStringList names; // by name alone, in name order, letter case ignored
    // What the person is told when the folder is not there or cannot be listed; empty otherwise.
    QString problem;
};

// The files of the folder whose names match the patterns. When the folder is not there, is not a
// folder or cannot be listed, there are none and the problem names the folder and ends "so there
// is no <what> to choose."; a folder that is there and empty has no problem.
FilesToChoose listFilesToChoose(const QString& folder, const QStringList& patterns, const QString& what);
