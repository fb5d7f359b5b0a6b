// The program's season generators. Each step calls the generator of its subsystem; a step whose
// generator is not yet part of the program says so instead of pretending to have run.
#include "transfer/lahman/import/SeasonGenerators.h"

#include "charts/generation/ChartRun.h"

#include <stdexcept>

namespace {

GeneratorReport notAvailable(const char* what)
{
    return {{QStringLiteral("%1 were not generated: that generator is not part of this version.")
                 .arg(QLatin1String(what))}};
}

// A chart run's notes and refusals are the step's problems; a database failure ends the step.
GeneratorReport chartReport(const ChartRunResult& result)
{
    if (result.status == ChartRunStatus::Failed)
        throw std::runtime_error(result.failure.toStdString());
    GeneratorReport report;
    if (!result.failure.isEmpty())
        report.problems << result.failure;
    report.problems << result.notes;
    return report;
}

class StandardSeasonGenerators : public SeasonGenerators {
public:
    GeneratorReport generateSplits(GenerationContext&, const SplitOptions&) override
    {
        return notAvailable("Lefty/righty splits");
    }
    GeneratorReport generatePlayerRatings(GenerationContext&) override { return notAvailable("Player ratings"); }
    GeneratorReport generateBatterCells(GenerationContext& context) override
    {
        ChartRunInputs inputs;
        inputs.GenPAFactor = context.inputs.GenPAFactor;
        return chartReport(GenerateBatterCells(context.season, context.common, inputs, {context.dice}));
    }
    GeneratorReport generatePitcherCells(GenerationContext& context) override
    {
        ChartRunInputs inputs;
        inputs.GenPitcherOutFactor = context.inputs.GenPitcherOutFactor;
        return chartReport(GeneratePitcherCells(context.season, context.common, inputs, {context.dice}));
    }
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
