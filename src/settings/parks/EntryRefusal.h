// A refused entry of an editor: the message, and the box that takes the focus.
#pragma once

#include <QString>

enum class EntryCommand { Save, Refresh, OriginalFactors };

struct [[nodiscard]] EntryRefusal {
    QString message;
    QString field; // the box's object name
    bool selectAll = false; // the whole text is selected, not only focused
};
