/*
 * Copies this process's environment and overrides three variables, so a program started with it
 * uses a data folder under `home`, no screen and no sound device.
 */
#include "ProgramProcess.h"

#include <QTemporaryDir>

QProcessEnvironment firstStartEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARQUEL_DATA_DIR"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    return environment;
}
