// What a season action that can fail gives back: nothing, or what failed in words for the user.
#pragma once

#include <QString>

struct [[nodiscard]] SeasonResult {
    QString error; // empty when the action succeeded
    QString warning; // what a person must know of an action that succeeded; empty when nothing

    bool ok() const { return error.isEmpty(); }
    static SeasonResult success() { return {}; }
    static SeasonResult failure(const QString& error) { return {error}; }
};
