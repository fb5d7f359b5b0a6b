// File permissions held against a test for a scope, root included.
#include "support/AsNobody.h"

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
    for (const auto& [folder, was] : opened_)
        QFile::setPermissions(folder, was);
}
