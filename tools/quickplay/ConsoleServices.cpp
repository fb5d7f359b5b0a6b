// Services that print instead of showing.
#include "ConsoleServices.h"

#include "platform/sound/SoundOutput.h"
#include "platform/sys/Shell.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Waits.h"
#include "program/Dice.h"

#include <cstdio>

namespace {

// Prints the message and answers its default button's "no" side: nobody is there to agree.
class PrintedMessages : public MessageBoxes {
public:
    MsgAnswer present(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::No;
        case MsgButtons::OKCancel:
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
        default:
            return MsgAnswer::OK;
        }
    }
};

class NoFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }

protected:
    std::optional<SaveChoice> askSaveFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

class NoShell : public Shell {
public:
    bool openUrl(const QString&) override { return false; }
    bool openDocument(const QString&) override { return false; }
    bool openMail(const QStringList&, const QString&, const QString&) override { return false; }
    bool openWorkbook(const QString&) override { return false; }
};

} // namespace

Services consoleServices()
{
    Services services;
    services.messages = std::make_unique<PrintedMessages>();
    services.files = std::make_unique<NoFileDialogs>();
    services.shell = std::make_unique<NoShell>();
    services.sound = std::make_unique<SilentSoundOutput>();
    services.waits = std::make_unique<ClockWaits>();
    services.dice = std::make_unique<ClockDice>();
    return services;
}
