// What a piece of season work that the user started gives back: nothing on success, or the
// message to show, its title and the control to put the focus on.
#pragma once

#include <QString>

struct [[nodiscard]] ActionResult {
    QString message; // empty when the work was done
    QString title;
    QString focus; // the objectName of the control the message is about; empty for none

    bool ok() const { return message.isEmpty(); }
    static ActionResult success() { return {}; }
    static ActionResult refusal(const QString& message, const QString& title = {}, const QString& focus = {})
    {
        return {message, title, focus};
    }
};
