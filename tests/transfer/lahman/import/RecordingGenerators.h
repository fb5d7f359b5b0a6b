// Season generators that record what the finish asked of them, and can be told to fail a step.
#pragma once

#include "transfer/lahman/import/SeasonGenerators.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QStringList>

#include <new>

class RecordingGenerators : public SeasonGenerators {
public:
    // One line per call: "splits", "ratings", "batter cells", "pitcher cells", "manager TEAM n DH".
    QStringList calls;
    GenerationInputs inputsSeen;
    SplitOptions splitsSeen;
    // A step of that name writes a row and then raises, so that its rollback shows.
    QString failingStep;
    // The failing step runs out of memory instead of finding the disk full.
    bool outOfMemory = false;
    QStringList problemsToReport;

    GeneratorReport generateSplits(GenerationContext& context, const SplitOptions& options) override
    {
        splitsSeen = options;
        return record(context, QStringLiteral("splits"));
    }
    GeneratorReport generatePlayerRatings(GenerationContext& context) override
    {
        return record(context, QStringLiteral("ratings"));
    }
    GeneratorReport generateBatterCells(GenerationContext& context) override
    {
        return record(context, QStringLiteral("batter cells"));
    }
    GeneratorReport generatePitcherCells(GenerationContext& context) override
    {
        return record(context, QStringLiteral("pitcher cells"));
    }
    GeneratorReport generateComputerManager(
        GenerationContext& context, const QString& teamId, ManagerInputs& inputs) override
    {
        const QString call = QStringLiteral("manager %1 %2 %3")
                                 .arg(teamId)
                                 .arg(inputs.GenLineupNbr)
                                 .arg(inputs.GenDHLineups ? QStringLiteral("DH") : QStringLiteral("No DH"));
        inputs.GenBasedOnUsage = false;
        inputs.GenLineupNbr += 2;
        return record(context, call);
    }

private:
    GeneratorReport record(GenerationContext& context, const QString& call)
    {
        calls << call;
        inputsSeen = context.inputs;
        if (!failingStep.isEmpty() && call.startsWith(failingStep)) {
            context.season.execute(QStringLiteral("UPDATE ZOLTBatters SET BuntRating = 'X'"));
            if (outOfMemory)
                throw std::bad_alloc();
            throw DbError(DbErrorCode::General, QStringLiteral("the disk is full"));
        }
        return {problemsToReport};
    }
};
