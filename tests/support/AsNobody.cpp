// File permissions held against a test for a scope, root included.
#include "support/AsNobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr int Nobody = 65534;
}

AsNobody::AsNobody(const QStringList& folders)
    : root_(::geteuid() == 0)
{
    if (!root_)
        return;
    for (const QString& folder : folders) {
        const QFileDevice::Permissions was = QFileInfo(folder).permissions();
        opened_.emplace_back(folder, was);
        QFile::setPermissions(folder, was | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        // A temporary folder may lie in one only its owner may pass through (a TMPDIR of mode 700).
        for (QDir above = QFileInfo(folder).absoluteDir(); !above.isRoot();) {
            const QString path = above.absolutePath();
            const QFileDevice::Permissions passed = QFileInfo(path).permissions();
            if (!passed.testFlag(QFileDevice::ExeOther)) {
                opened_.emplace_back(path, passed);
                QFile::setPermissions(path, passed | QFileDevice::ExeOther);
            }
            if (!above.cdUp())
                break;
        }
    }
    ::setfsgid(Nobody);
    ::setfsuid(Nobody);
}

AsNobody::~AsNobody()
{
    if (!root_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it)
        QFile::setPermissions(it->first, it->second);
}
