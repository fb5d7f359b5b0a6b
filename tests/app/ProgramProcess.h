// The program started as a process of its own on a new data folder.
#pragma once

#include <QProcessEnvironment>

class QTemporaryDir;

// This process's environment with the program's data folder in `home`, on the offscreen platform
// and without a sound device: the program started with it makes a first start there.
QProcessEnvironment firstStartEnvironment(const QTemporaryDir& home);
