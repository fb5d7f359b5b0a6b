// A person who answers every question and choice from a seeded stream and records each one with
// its answer, so that a game played against it can be replayed with the same answers.
#pragma once

#include "game/seams/Prompter.h"

#include <cstdint>
#include <random>
#include <vector>

class SeededPrompter : public Prompter {
public:
    struct Asked {
        QString id;
        PromptAnswer answer;
    };

    explicit SeededPrompter(std::uint64_t seed)
        : stream_(seed)
    {
    }

    PromptAnswer ask(const Prompt& prompt) override
    {
        PromptAnswer answer = PromptAnswer::OK;
        if (prompt.buttons != PromptButtons::OK)
            answer = std::uniform_int_distribution<int>(0, 1)(stream_) == 0 ? PromptAnswer::Yes : PromptAnswer::No;
        asked.push_back({prompt.id, answer});
        if (journal && prompt.buttons != PromptButtons::OK)
            journal->push_back({prompt.id, answer});
        return answer;
    }

    Choice choose(const ChoiceRequest& request) override
    {
        const auto pick = std::uniform_int_distribution<std::size_t>(0, request.offered.size())(stream_);
        const Choice choice = pick < request.offered.size() ? request.offered[pick] : Choice::Cancel;
        chosen.push_back(choice);
        return choice;
    }

    std::vector<Asked> asked;
    std::vector<Choice> chosen;
    // Shared by the persons of one game, so that their answers keep the game's order (what was
    // only told is left out).
    std::vector<Asked>* journal = nullptr;

private:
    std::mt19937_64 stream_;
};
