// A prompter for games nobody watches: every question it is asked is a fault, kept for the test
// to report. It answers No (or Cancel) so that the game can go on to show further faults.
#pragma once

#include "game/seams/Prompter.h"

#include <QStringList>

class StrictPrompter : public Prompter {
public:
    explicit StrictPrompter(QStringList& faults)
        : faults_(faults)
    {
    }
    PromptAnswer ask(const Prompt& prompt) override
    {
        faults_ << QStringLiteral("asked \"%1\": %2").arg(prompt.id, prompt.text);
        return prompt.buttons == PromptButtons::OK ? PromptAnswer::OK : PromptAnswer::No;
    }
    Choice choose(const ChoiceRequest& request) override
    {
        faults_ << QStringLiteral("offered a choice: %1").arg(request.title);
        return Choice::Cancel;
    }

private:
    QStringList& faults_;
};
