/*
 * Puts together a Services set for a run with nobody at the screen. File dialogs return no choice
 * and the shell reports that nothing was opened, so callers take the same paths as when a user
 * cancels or an opening fails. Waits still go by ClockWaits, and the caller may bring its own
 * message boxes and dice.
 */
#include "program/HeadlessServices.h"

namespace {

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

MsgAnswer declinedAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::No;
    case MsgButtons::OKCancel:
    case MsgButtons::RetryCancel:
        return MsgAnswer::Cancel;
    // Button sets without a No or a Cancel, such as OKOnly, have nothing to decline with and get
    // OK.
    default:
        return MsgAnswer::OK;
    }
}

Services headlessServices(std::unique_ptr<MessageBoxes> messages, std::unique_ptr<Dice> dice)
{
    Services services;
    // A null pointer selects the stock object, here and for the dice; one that is given is moved
    // into the set, which then owns it.
    services.messages = messages ? std::move(messages) : std::make_unique<NobodyMessages>();
    services.files = std::make_unique<NoFileDialogs>();
    services.shell = std::make_unique<NoShell>();
    services.sound = std::make_unique<SilentSoundOutput>();
    services.waits = std::make_unique<ClockWaits>();
    services.dice = dice ? std::move(dice) : std::make_unique<ClockDice>();
    return services;
}
