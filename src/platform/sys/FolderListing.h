// Whether a folder's entries can be listed and reached.
#pragma once

#include <QString>

// Why the folder cannot be listed (its permissions, a failing disk, not there), in the system's
// words; empty when it can be. A folder that cannot be listed would otherwise read as empty.
QString unlistableReason(const QString& folder);
