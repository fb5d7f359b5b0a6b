// Message boxes in the caller's colours; a seam that tests replace with scripted answers.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

enum class MsgButtons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Abort, Retry, Ignore, Yes, No };

// Colour numbers (0x00BBGGRR) of the next message box; a colour left out stays the system's.
// Backgrounds are plain colours: no message box of the program is tiled with a picture.
struct DialogColors {
    std::optional<std::uint32_t> text;
    std::optional<std::uint32_t> background;
    std::optional<std::uint32_t> editText;
    std::optional<std::uint32_t> editBackground;
    bool operator==(const DialogColors&) const = default;
};

// The colour pairs of the program's message boxes; the colour tells the kind of message.
enum class DialogScheme {
    Warning, // black on red: warnings and errors
    GameQuestion, // blue on dark orange: yes/no questions of the game and pre-game windows
    ConfirmDelete, // antique white on saddle brown: before deleting, restoring or overwriting
    Success, // antique white on dark olive green: an action has succeeded
    SaveChanges, // white smoke on medium blue: save changed data?
    ChartQuestion, // lawn green on dark slate grey: chart designer, chart and team transfers
    GameWarning, // black on orange red: warnings during a game
    ReportQuestion, // black on cadet blue: game-results export, computer manager window
};

// The four colours of a scheme; the edit colours repeat the text and background.
DialogColors schemeColors(DialogScheme scheme);

struct MessageBoxRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OKOnly;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1; // 1 to 3, the button Enter presses
    DialogColors colors;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Colours the next message box; a later call replaces colours not used yet.
    void setDialogColors(const DialogColors& colors) { pending_ = colors; }
    void setDialogColors(DialogScheme scheme) { pending_ = schemeColors(scheme); }
    // Shows a box and waits for the answer; the colours set before it apply to it alone.
    MsgAnswer msgBox(
        const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, int defaultButton = 1);
    const DialogColors& pendingColors() const { return pending_; }

protected:
    virtual MsgAnswer present(const MessageBoxRequest& request) = 0;

private:
    DialogColors pending_;
};
