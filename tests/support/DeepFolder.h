// A folder lying deep in the disk's folders, as a long home path puts a data folder.
#pragma once

#include <QString>

// Makes folders below `under` until the path is `bytes` long in UTF-8 (at least as long as
// `under` and one short folder), and returns that path.
QString makeDeepFolder(const QString& under, int bytes);
