// The real services of a running program.
#include "program/Services.h"

#include "platform/sound/SdlSoundOutput.h"

Services Services::real()
{
    Services services;
    services.messages = std::make_unique<QtMessageBoxes>();
    services.files = std::make_unique<QtFileDialogs>();
    services.shell = std::make_unique<DesktopShell>();
    services.sound = std::make_unique<SdlSoundOutput>();
    services.waits = std::make_unique<ClockWaits>();
    services.dice = std::make_unique<ClockDice>();
    // Services holds only unique_ptr members, so it can be moved but not copied: the caller
    // becomes the one owner of the services made here.
    return services;
}
