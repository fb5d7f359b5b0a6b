// The questions, refusals and choices the game puts to a person. The engine builds every text,
// so tests read what would have been asked; in unattended play the engine asks nothing.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class MessageBoxes;

enum class PromptButtons { OK, YesNo, YesNoCancel };
enum class PromptAnswer { OK, Yes, No, Cancel };
// The colours of the box, which tell the kind of message.
enum class PromptTone {
    Question, // blue on dark orange
    Refusal, // black on red
    GameWarning, // black on orange red
};

struct Prompt {
    QString id; // names the question for tests and scripts, never shown
    QString text;
    QString title;
    PromptButtons buttons = PromptButtons::OK;
    PromptTone tone = PromptTone::Question;
};

// The choice window's offers.
enum class Choice { Sacrifice, Squeeze, Steal2B, StealHome, Cancel };

struct ChoiceRequest {
    QString title;
    std::vector<Choice> offered; // the two moves offered; Cancel is always possible
    QString banner; // what the window says above its buttons
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows the prompt and waits for the answer; an OK prompt answers OK.
    virtual PromptAnswer ask(const Prompt& prompt) = 0;
    // Offers the choices and waits for one.
    virtual Choice choose(const ChoiceRequest& request) = 0;
    // A message that needs only to be read.
    void inform(Prompt prompt)
    {
        prompt.buttons = PromptButtons::OK;
        ask(prompt);
    }
};

// Questions as the program's message boxes, with an exclamation icon for OK boxes and a question
// icon otherwise; the choice goes to the chooser the game screen installs (none: Cancel).
class MessageBoxPrompter : public Prompter {
public:
    using Chooser = std::function<Choice(const ChoiceRequest&)>;
    explicit MessageBoxPrompter(MessageBoxes& boxes, Chooser chooser = {})
        : boxes_(boxes)
        , chooser_(std::move(chooser))
    {
    }
    PromptAnswer ask(const Prompt& prompt) override;
    Choice choose(const ChoiceRequest& request) override;

private:
    MessageBoxes& boxes_;
    Chooser chooser_;
};
