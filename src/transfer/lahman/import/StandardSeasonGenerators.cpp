// The program's season generators. Each step calls the generator of its subsystem; a step whose
// generator is not yet part of the program says so instead of pretending to have run.
#include "transfer/lahman/import/SeasonGenerators.h"

namespace {

GeneratorReport notAvailable(const char* what)
{
    return {{QStringLiteral("%1 were not generated: that generator is not part of this version.")
                 .arg(QLatin1String(what))}};
}

class StandardSeasonGenerators : public SeasonGenerators {
public:
    GeneratorReport generateSplits(GenerationContext&, const SplitOptions&) override
    {
        return notAvailable("Lefty/righty splits");
    }
    GeneratorReport generatePlayerRatings(GenerationContext&) override { return notAvailable("Player ratings"); }
    GeneratorReport generateBatterCells(GenerationContext&) override { return notAvailable("Batter cells"); }
    GeneratorReport generatePitcherCells(GenerationContext&) override { return notAvailable("Pitcher cells"); }
    GeneratorReport generateComputerManager(GenerationContext&, const QString&, ManagerInputs&) override
    {
        return notAvailable("Computer managers");
    }
};

} // namespace

std::unique_ptr<SeasonGenerators> standardSeasonGenerators()
{
    return std::make_unique<StandardSeasonGenerators>();
}
