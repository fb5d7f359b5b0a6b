// Questions through the program's message boxes.
#include "game/seams/Prompter.h"

#include "platform/ui/MessageBoxes.h"

namespace {

DialogScheme schemeOf(PromptTone tone)
{
    switch (tone) {
    case PromptTone::Question:
        return DialogScheme::GameQuestion;
    case PromptTone::Refusal:
        return DialogScheme::Warning;
    case PromptTone::GameWarning:
        return DialogScheme::GameWarning;
    }
    // Reached only by a value outside the enumeration; leaving out a default case lets the
    // compiler warn when a new tone is not handled.
    return DialogScheme::Warning;
}

MsgButtons buttonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::OK:
        return MsgButtons::OKOnly;
    case PromptButtons::YesNo:
        return MsgButtons::YesNo;
    case PromptButtons::YesNoCancel:
        return MsgButtons::YesNoCancel;
    }
    return MsgButtons::OKOnly;
}

} // namespace

PromptAnswer MessageBoxPrompter::ask(const Prompt& prompt)
{
    // The colours are set on the shared boxes before each question, so a box never depends on the
    // tone of the one before.
    boxes_.setDialogColors(schemeOf(prompt.tone));
    const MsgIcon icon = prompt.buttons == PromptButtons::OK ? MsgIcon::Exclamation : MsgIcon::Question;
    switch (boxes_.msgBox(prompt.text, buttonsOf(prompt.buttons), icon, prompt.title)) {
    case MsgAnswer::Yes:
        return PromptAnswer::Yes;
    case MsgAnswer::No:
        return PromptAnswer::No;
    case MsgAnswer::Cancel:
        return PromptAnswer::Cancel;
    // An OK box ends here, as does any answer other than Yes, No or Cancel.
    default:
        return PromptAnswer::OK;
    }
}

Choice MessageBoxPrompter::choose(const ChoiceRequest& request)
{
    // The chooser is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return chooser_ ? chooser_(request) : Choice::Cancel;
}
