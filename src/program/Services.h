// What the program reaches outside itself through: each a seam that tests replace.
#pragma once

#include "platform/forms/FileDialogs.h"
#include "platform/forms/MessageBoxes.h"
#include "platform/forms/Waits.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sys/Shell.h"
#include "program/Dice.h"

#include <memory>

struct Services {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<FileDialogs> files;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<Waits> waits;
    std::unique_ptr<Dice> dice;

    // The real message boxes, file dialogs, desktop shell, sound, clock and dice.
    static Services real();
};
