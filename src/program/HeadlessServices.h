// The services of a run that nobody watches: a replay, a tool at a console.
#pragma once

#include "program/Services.h"

// What a box answers when nobody is there to agree: no, cancel, or its only button.
MsgAnswer declinedAnswer(MsgButtons buttons);

// Message boxes that nobody reads: every question is declined.
class NobodyMessages : public MessageBoxes {
public:
    MsgAnswer present(const MessageBoxRequest& request) override { return declinedAnswer(request.buttons); }
};

// No file dialogs, no shell, no sound, waits by the clock; the message boxes and dice given, else
// NobodyMessages and the clock's dice.
Services headlessServices(std::unique_ptr<MessageBoxes> messages = nullptr, std::unique_ptr<Dice> dice = nullptr);
