// Starting quick play within a game; SetPitcherSheet stops it at its inning.
#include "game/play/QuickPlay.h"

#include "game/engine/GameEngine.h"
#include "game/setup/CmTendencies.h"
#include "program/Program.h"

namespace {

constexpr int FirstStopInning = 3;
constexpr int LastStopInning = 8;

QString ordinal(int n)
{
    switch (n) {
    case 3:
        return QStringLiteral("3rd");
    default:
        return QString::number(n) + QStringLiteral("th");
    }
}

// Game IDs are schedule numbers, from 1; an exhibition keeps 0 or the last scheduled game's.
constexpr std::int32_t NoGameCaptioned = -1;

} // namespace

std::vector<QuickPlayOption> QuickPlayOptions(int inning)
{
    std::vector<QuickPlayOption> options;
    for (int n = FirstStopInning; n <= LastStopInning; ++n)
        if (inning <= n)
            options.push_back({QStringLiteral("Quick Play thru %1 Inning").arg(ordinal(n)), std::uint8_t(n)});
    options.push_back({QStringLiteral("Quick Play remainder of game"), 0});
    return options;
}

std::optional<Prompt> StartQuickPlay(GameEngine& engine, std::optional<std::uint8_t> stopInning, bool spectator)
{
    if (!stopInning)
        return Prompt{QStringLiteral("QuickPlayNoOption"), QStringLiteral("Please choose a quick play option."),
            QStringLiteral("Quick Play Options"), PromptButtons::OK, PromptTone::Refusal};
    Program& program = engine.program();
    GameState& game = engine.game();
    game.SavedRoles = game.Roles;
    game.Roles = ManagerRoles::all(true);
    if (program.season.SeasonDb)
        for (Side side : BothSides)
            if (auto error = GetComputerMgr(game, *program.season.SeasonDb, side))
                engine.seams().prompter->inform(*error);
    game.Modes.QuickPlayStopInning = *stopInning;
    game.Modes.SpectatorMode = spectator;
    game.Modes.QuickPlayActive = !spectator;
    // Each quick play hides the screen behind its caption, a second one of the same game too.
    game.Modes.QuickPlayCaptionGameID = NoGameCaptioned;
    engine.putSheet(ChartSheet::Pitcher);
    engine.runPending();
    return std::nullopt;
}
