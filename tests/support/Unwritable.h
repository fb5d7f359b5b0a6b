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
    // Whether the file itself is kept from being removed. A user who is not root keeps a file in
    // only by closing its whole folder, so one file of a writable folder cannot be held that way.
    bool keepsFromRemoval() const { return made_ && (asRoot_ || isFolder_); }

private:
    QString path_;
    bool made_ = false;
    bool asRoot_ = false;
    bool isFolder_ = false;
};
