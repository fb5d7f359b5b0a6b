// The season database upgrade.
#include "data/SeasonDatabaseUpgrade.h"

#include "data/TourneyTables.h"
#include "data/UpgradeStep.h"
#include "data/schema/RowJournal.h"
#include "data/schema/SeasonSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QString>

#include <vector>

namespace {

struct SeasonStep {
    QString table;
    bool tournament = false;
    std::vector<UpgradeStep> alternatives; // the first whose test passes runs
};

const std::vector<SeasonStep>& seasonSteps()
{
    using T = FieldType;
    const auto f = [](const char* name, FieldType type) { return appendedField(QString::fromLatin1(name), type); };
    const std::vector<FieldDef> scheduleFields
        = {f("VisitorGreatDefensivePlays", T::Integer), f("HomeGreatDefensivePlays", T::Integer),
            f("VisitorPitcherAutoOuts", T::Integer), f("HomePitcherAutoOuts", T::Integer)};
    static const std::vector<SeasonStep> steps = {
        {"FieldingStats", false, {{CountTest::equalTo(14), {f("GreatDefensivePlays", T::Integer)}}}},
        {"TourneyFieldingStats", true, {{CountTest::equalTo(14), {f("GreatDefensivePlays", T::Integer)}}}},
        {"ZOLTTeams", false,
            {{CountTest::equalTo(96), {f("GreatDefensivePlays", T::Long), f("PitcherAutoOuts", T::Long)}}}},
        {"TourneyTeams", true,
            {{CountTest::equalTo(71), {f("GreatDefensivePlays", T::Long), f("PitcherAutoOuts", T::Long)}}}},
        {"Schedule", false, {{CountTest::equalTo(95), scheduleFields}}},
        {"TourneySchedule", true, {{CountTest::equalTo(100), scheduleFields}}},
        {"ZOLTBatters", false,
            {{CountTest::equalTo(235),
                {f("vsLPowerRating", T::Byte), f("vsRPowerRating", T::Byte), f("SBRating", T::Byte)}}}},
        {"ZOLTPitchers", false,
            {{CountTest::equalTo(222),
                 {f("PitcherAutoOuts", T::Integer), f("PowerRating", T::Byte), f("SBRating", T::Byte)}},
                {CountTest::equalTo(223), {f("PowerRating", T::Byte), f("SBRating", T::Byte)}}}},
        {"TourneyPitchers", true, {{CountTest::equalTo(60), {f("PitcherAutoOuts", T::Integer)}}}},
        {"ZOLTPitcherResultsLog", false,
            {{CountTest::equalTo(56),
                 {f("GreatDefensivePlays", T::Integer), f("PitcherAutoOuts", T::Integer),
                     f("TourneyGame", T::Boolean)}},
                {CountTest::equalTo(57), {f("GreatDefensivePlays", T::Integer), f("PitcherAutoOuts", T::Integer)}}}},
        {"LahmanBatting", false,
            {{CountTest::equalTo(49),
                {f("GSvsL", T::Integer), f("GSvsR", T::Integer), f("DHvsL", T::Integer), f("DHvsR", T::Integer)}}}},
        {"LahmanFielding", false, {{CountTest::equalTo(13), {f("GSvsL", T::Integer), f("GSvsR", T::Integer)}}}},
        {"ZOLTBatterResultsLog", false,
            {{CountTest::equalTo(58), {f("GreatDefensivePlays", T::Integer), f("TourneyGame", T::Boolean)}},
                {CountTest::equalTo(59), {f("GreatDefensivePlays", T::Integer)}}}},
    };
    return steps;
}

void runSeasonStep(Database& db, const SeasonStep& step)
{
    const int count = db.fieldCount(step.table);
    for (const auto& alternative : step.alternatives)
        if (runUpgradeStep(db, step.table, count, alternative))
            return;
}

// The recovery run: every failing table or field is passed over.
void runSeasonStepsLeniently(Database& db)
{
    for (const auto& step : seasonSteps()) {
        if (step.tournament)
            continue;
        try {
            const int count = db.fieldCount(step.table);
            for (const auto& alternative : step.alternatives) {
                if (!alternative.test.passes(count))
                    continue;
                for (const auto& field : alternative.fields) {
                    try {
                        appendStepFields(db, step.table, {field});
                    } catch (const DbError&) {
                    }
                }
                break;
            }
        } catch (const DbError&) {
        }
    }
}

} // namespace

qint16 UpgradeSeasonDatabase(Database& seasonDb)
{
    // A season made before the tournament tables were part of every season gains them here; one
    // that cannot still plays its season, and the tournament's set-up tries again.
    try {
        createMissingTourneyTables(seasonDb);
    } catch (const DbError&) {
    }
    qint16 tourneyMode = 0;
    try {
        auto rules = seasonDb.openRecordset(QStringLiteral("SELECT * FROM LeagueRules"));
        rules.moveFirst();
        tourneyMode = rules.field(QStringLiteral("TourneyMode")).orIfNull(false).toFlag();
        for (const auto& step : seasonSteps())
            if (!step.tournament || tourneyMode != 0)
                runSeasonStep(seasonDb, step);
    } catch (const DbError&) {
        tourneyMode = 0;
        runSeasonStepsLeniently(seasonDb);
    }
    // The lookup indexes only speed the posting of games; a season without them still works.
    try {
        createMissingIndexes(seasonDb, seasonTables());
    } catch (const DbError&) {
    }
    // Rows of games posted before a run was cut short reach their tables before anything reads
    // them; a season that cannot be written keeps them for an opening that can, and an entry that
    // cannot be written stays as it is: the opening tells what is left (WriteLeftJournalRows).
    try {
        CreateRowJournal(seasonDb);
        WriteJournalledRows(seasonDb);
    } catch (const DbError&) {
    }
    return tourneyMode;
}
