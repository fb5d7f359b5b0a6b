// Recording services for tests.
#include "support/FakeServices.h"

#include <QWidget>

// The box is recorded and the hook run before the script is read, so the hook can still queue the
// answer to this very box. A scripted answer is returned as it is, without checking that the box
// has such a button.
MsgAnswer RecordingMessageBoxes::present(const MessageBoxRequest& request)
{
    shown.push_back(request);
    if (whileShown)
        whileShown(request);
    if (!answers.empty()) {
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Indexed by the request's button set, so the rows must stay in the order of those values.
    static const std::vector<std::vector<MsgAnswer>> buttons = {
        {MsgAnswer::OK},
        {MsgAnswer::OK, MsgAnswer::Cancel},
        {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore},
        {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel},
        {MsgAnswer::Yes, MsgAnswer::No},
        {MsgAnswer::Retry, MsgAnswer::Cancel},
    };
    const auto& set = buttons[size_t(request.buttons)];
    // Default buttons count from 1 and are clamped to the set: in Yes, No, Cancel a default of 2
    // gives No, 0 gives Yes and 5 gives Cancel.
    const size_t index = size_t(std::clamp(request.defaultButton, 1, int(set.size())) - 1);
    return set[index];
}

// Both an empty script and a scripted empty choice cancel. The request is recorded first, so
// cancelled dialogs appear in the list too.
std::optional<QString> RecordingFileDialogs::next(Request request)
{
    asked.push_back(std::move(request));
    if (choices.empty())
        return std::nullopt;
    const bool cancelled = !choices.front();
    // Copied out before pop_front destroys the front entry.
    const QString choice = choices.front().value_or(QString());
    choices.pop_front();
    if (cancelled)
        return std::nullopt;
    return choice;
}

std::optional<QString> RecordingFileDialogs::openFile(
    const QString& title, const QString& folder, const QString& filter)
{
    return next({QStringLiteral("open"), title, folder, filter});
}

std::optional<FileDialogs::SaveChoice> RecordingFileDialogs::askSaveFile(
    const QString& title, const QString& folder, const QString& filter)
{
    const std::optional<QString> chosen = next({QStringLiteral("save"), title, folder, filter});
    if (!chosen)
        return std::nullopt;
    return SaveChoice{*chosen, {}};
}

std::optional<QString> RecordingFileDialogs::chooseFolder(const QString& title, const QString& folder)
{
    return next({QStringLiteral("folder"), title, folder, QString()});
}

std::optional<std::uint32_t> RecordingColorDialogs::chooseColor(std::uint32_t current)
{
    openedOn.push_back(current);
    if (choices.empty())
        return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
}

// The link is recorded even when refused, so a test can check both the attempt and the program's
// reaction.
bool RecordingShell::openUrl(const QString& url)
{
    urls << url;
    return !refusesUrls;
}

bool RecordingShell::openDocument(const QString& path)
{
    documents << path;
    return !refusesDocuments;
}

bool RecordingShell::openMail(const QStringList& to, const QString& subject, const QString& body)
{
    mails << to.join(QLatin1Char(',')) + QLatin1Char('|') + subject + QLatin1Char('|') + body;
    return true;
}

// Scripted values are returned unchanged; every draw is counted, scripted or not.
float ScriptedDice::draw()
{
    ++draws;
    if (!script.empty()) {
        const float u = script.front();
        script.pop_front();
        return u;
    }
    // The product wraps at 32 bits by design. The top 24 bits, scaled by 2^-24, fit a float
    // exactly and stay below 1. From the seed 12345 the first draw is about 0.0204.
    fallback_ = fallback_ * 1664525u + 1013904223u;
    return float(fallback_ >> 8) * (1.0f / 16777216.0f);
}

bool RecordingShell::openWorkbook(const QString& path)
{
    workbooks << path;
    return true;
}

// An empty script accepts here, whereas the file and colour dialogs cancel.
bool RecordingPrinting::choosePrinter(QWidget*)
{
    ++dialogs;
    if (choices.empty())
        return true;
    const bool chosen = choices.front();
    choices.pop_front();
    return chosen;
}

// The page is recorded even when a failure is set. Controls count as visible relative to the
// widget, so it need not be on the screen.
QString RecordingPrinting::printWidget(QWidget& widget, double scale)
{
    Page page{current, scale, {}, !widget.isMinimized() && !widget.isMaximized()};
    for (QWidget* child : widget.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && child->isVisibleTo(&widget))
            page.visibleControls << child->objectName();
    printed.push_back(page);
    return failure;
}

Services FakeServices::make(FakeServices& fakes)
{
    Services services;
    auto messages = std::make_unique<RecordingMessageBoxes>();
    auto files = std::make_unique<RecordingFileDialogs>();
    auto shell = std::make_unique<RecordingShell>();
    auto sound = std::make_unique<RecordingSound>();
    auto waits = std::make_unique<InstantWaits>();
    auto dice = std::make_unique<ScriptedDice>();
    auto printing = std::make_unique<RecordingPrinting>();
    auto colors = std::make_unique<RecordingColorDialogs>();
    // The raw pointers must be taken before the moves below, which leave the local owners null.
    // Moving ownership does not move the objects, so the pointers stay good.
    fakes = {
        messages.get(), files.get(), shell.get(), sound.get(), waits.get(), dice.get(), printing.get(), colors.get()};
    services.messages = std::move(messages);
    services.files = std::move(files);
    services.shell = std::move(shell);
    services.sound = std::move(sound);
    services.waits = std::move(waits);
    services.dice = std::move(dice);
    services.printing = std::move(printing);
    services.colors = std::move(colors);
    return services;
}
