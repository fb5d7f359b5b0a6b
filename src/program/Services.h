// What the program reaches outside itself through: each a seam that tests replace. The real
// ones are made by the windows' side (app/RealServices.h).
#pragma once

#include "platform/sound/SoundOutput.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ColorDialogs.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Printing.h"
#include "platform/ui/Waits.h"
#include "program/Dice.h"

#include <memory>

struct Services {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<FileDialogs> files;
    std::unique_ptr<ColorDialogs> colors;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<Waits> waits;
    std::unique_ptr<Dice> dice;
    std::unique_ptr<Printing> printing;
};
