// Everything a game reaches outside its state through, handed to the engine when it is made.
#pragma once

#include "game/seams/Clock.h"
#include "game/seams/GameFiles.h"
#include "game/seams/GameRandom.h"
#include "game/seams/GameView.h"
#include "game/seams/NetLink.h"
#include "game/seams/Pacer.h"
#include "game/seams/PresentationRandom.h"
#include "game/seams/Prompter.h"
#include "game/seams/SeasonStore.h"
#include "game/seams/SoundSink.h"

#include <cstdint>
#include <memory>

struct Program;

struct GameSeams {
    std::unique_ptr<GameRandom> random;
    std::unique_ptr<PresentationRandom> presentation;
    std::unique_ptr<Prompter> prompter;
    std::unique_ptr<Pacer> pacer;
    std::unique_ptr<GameView> view;
    std::unique_ptr<SoundSink> sound;
    std::unique_ptr<NetLink> net;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<GameFiles> files;
    std::unique_ptr<SeasonStore> store; // none while no season is open

    // The program's own: its message boxes, waits and sound output, files on disk, the open
    // season database, no view until the game screen sets one, no internet link. The game's
    // throws come from `seed` (gameSeed of a run seed, or clockSeed).
    static GameSeams real(Program& program, std::uint64_t seed);
    // No window, sound, pause or network; the throws from `seed`, files on disk, no season
    // store. The prompter refuses to be asked: unattended play asks nothing.
    static GameSeams headless(std::uint64_t seed);
};

// A prompter for play that nobody watches: any question is a fault of the caller.
class UnattendedPrompter : public Prompter {
public:
    PromptAnswer ask(const Prompt& prompt) override;
    Choice choose(const ChoiceRequest& request) override;
};
