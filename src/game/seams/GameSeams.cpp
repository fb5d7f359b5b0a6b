// The real and the headless sets of seams.
#include "game/seams/GameSeams.h"

#include "program/Program.h"

#include <stdexcept>

// Assembles the set of seams an engine is given, either wired to the program's own services or for
// play nobody watches. The real prompter, pacer, sound sink and store keep references to what the
// program hands out, so those objects must outlive the seams.
GameSeams GameSeams::real(Program& program, std::uint64_t seed)
{
    GameSeams seams;
    seams.random = std::make_unique<SeededGameRandom>(seed);
    seams.presentation = std::make_unique<SeededPresentationRandom>();
    // No chooser is passed, so choose() on this prompter answers Cancel.
    seams.prompter = std::make_unique<MessageBoxPrompter>(program.messages());
    seams.pacer = std::make_unique<WaitsPacer>(program.waits());
    seams.view = std::make_unique<NullView>();
    seams.sound = std::make_unique<SoundOutputSink>(program.sound());
    seams.net = std::make_unique<NullNetLink>();
    seams.clock = std::make_unique<SteadyClock>();
    seams.files = std::make_unique<DiskGameFiles>();
    // With no season open the store stays null, so it must be tested before use.
    if (program.season.SeasonDb)
        seams.store = std::make_unique<DatabaseSeasonStore>(*program.season.SeasonDb);
    return seams;
}

GameSeams GameSeams::headless(std::uint64_t seed)
{
    GameSeams seams;
    seams.random = std::make_unique<SeededGameRandom>(seed);
    // Mixing the complement gives the presentation a seed of its own that is still repeatable from
    // the game's seed.
    seams.presentation = std::make_unique<SeededPresentationRandom>(splitMix64(~seed));
    seams.prompter = std::make_unique<UnattendedPrompter>();
    seams.pacer = std::make_unique<ZeroPacer>();
    seams.view = std::make_unique<NullView>();
    seams.sound = std::make_unique<NullSound>();
    seams.net = std::make_unique<NullNetLink>();
    seams.clock = std::make_unique<SteadyClock>();
    seams.files = std::make_unique<DiskGameFiles>();
    return seams;
}

PromptAnswer UnattendedPrompter::ask(const Prompt& prompt)
{
    // SeasonRunner::playNext catches std::exception around a game and puts its text in the run's
    // end message.
    throw std::logic_error(("unattended play asked: " + prompt.id + " " + prompt.text).toStdString());
}

Choice UnattendedPrompter::choose(const ChoiceRequest& request)
{
    throw std::logic_error(("unattended play offered a choice: " + request.title).toStdString());
}
