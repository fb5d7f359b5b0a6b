// File permissions held against a test for a scope, root included.
#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Root reads and lists everything: for the scope's life a root test reaches files as the user
// nobody, and the folders given are opened to others so that nobody reaches the test's files
// through them. Another user is held to the permissions as they are.
class AsNobody {
public:
    explicit AsNobody(const QStringList& folders);
    ~AsNobody();
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool root_ = false;
    std::vector<std::pair<QString, QFileDevice::Permissions>> opened_;
};
