// The property the mutation test and the fuzz target check on any received bytes: every frame
// splits and decodes without failing, and every frame accepted as a message re-encodes to a text
// that decodes to the same message.
#pragma once

#include <QByteArray>

struct [[nodiscard]] WireCheck {
    bool consistent = true;
    int accepted = 0; // frames decoded as messages
};

WireCheck checkWireBytes(const QByteArray& bytes);
