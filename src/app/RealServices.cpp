// The real services.
#include "app/RealServices.h"

#include "platform/forms/DesktopShell.h"
#include "platform/forms/QtColorDialogs.h"
#include "platform/forms/QtFileDialogs.h"
#include "platform/forms/QtMessageBoxes.h"
#include "platform/forms/QtPrinting.h"
#include "platform/sound/SdlSoundOutput.h"

// Builds the set of service objects a program runs on and hands it to the caller by value.
Services realServices()
{
    Services services;
    services.messages = std::make_unique<QtMessageBoxes>();
    services.files = std::make_unique<QtFileDialogs>();
    services.colors = std::make_unique<QtColorDialogs>();
    // The callback keeps a plain pointer to the message boxes, so they must be created before the
    // shell. Moving the returned Services leaves that object where it is, but replacing `messages`
    // later would leave the callback pointing at a deleted one.
    services.shell = std::make_unique<DesktopShell>([messages = services.messages.get()](const QString& text) {
        messages->setDialogColors(DialogScheme::Warning);
        messages->msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Tarquel PC Baseball"));
    });
    services.sound = std::make_unique<SdlSoundOutput>();
    services.waits = std::make_unique<ClockWaits>();
    services.dice = std::make_unique<ClockDice>();
    services.printing = std::make_unique<QtPrinting>();
    return services;
}
