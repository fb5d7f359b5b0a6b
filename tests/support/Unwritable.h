// A folder or file made unwritable for a test's life.
#pragma once

#include <QString>

// Unwritable for root too (which permissions do not stop) through the immutable mark; made() is
// false when this file system allows neither.
class Unwritable {
public:
    explicit Unwritable(const QString& path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool made() const { return made_; }

private:
    QString path_;
    bool made_ = false;
};
