// The computer manager's tendencies by hand and generated.
#include "settings/schedule/ComputerManagerSettings.h"

#include "charts/manager/ComputerManagerGeneration.h"
#include "charts/manager/GeneratedLineupsSave.h"
#include "platform/db/Database.h"

// Reads, saves and generates the computer manager settings of one team. tendencyFields ties each
// tendency column to its controls, caption and member, so LoadComputerManager can walk the table
// instead of naming columns, and tendencyChoices picks a list's wording from the same entry. For
// generation, checkGenerateChoices returns a refusal text or nothing, generateQuestion words the
// confirmation, and GenerateComputerManagerFor turns the choices into options and runs the passes.
// That last method does not check the choices itself, so the caller has to do it first.
const std::array<TendencyField, 7>& tendencyFields()
{
    static const std::array<TendencyField, 7> fields{{
        {"Bunting", "cmbBunting", "blBunting", "Bunting Tendency", &ManagerTendencies::CompMgrBunting, true},
        {"BaseStealing", "cmbStealing", "lblStealing", "Base Stealing Tendency",
            &ManagerTendencies::CompMgrBaseStealing, true},
        {"BaseRunning", "cmbRunning", "lblRunning", "Base Running Tendency", &ManagerTendencies::CompMgrBaseRunning,
            true},
        {"PinchHitting", "cmbPinchHit", "lblPinchHit", "Pinch Hitting Tendency",
            &ManagerTendencies::CompMgrPinchHitting, false},
        {"PinchRunning", "cmbPinchRun", "lblPinchRun", "Pinch Running Tendency",
            &ManagerTendencies::CompMgrPinchRunning, false},
        {"RelieverUsage", "cmbRelief", "lblRelief", "Reliever Usage Tendency", &ManagerTendencies::CompMgrRelieverUsage,
            false},
        {"DefensiveSubs", "cmbDefSubs", "lblDefSubs", "Defensive Subs Tendency",
            &ManagerTendencies::CompMgrDefensiveSubs, false},
    }};
    return fields;
}

QStringList tendencyChoices(const TendencyField& field)
{
    // Both scales run from the strongest tendency to the weakest with "Average" in the middle, so
    // a list position means the same degree in either.
    if (field.aggressiveScale)
        return {QStringLiteral("Aggressive"), QStringLiteral("Average"), QStringLiteral("Conservative")};
    return {QStringLiteral("More Often"), QStringLiteral("Average"), QStringLiteral("Less Often")};
}

std::optional<ManagerTendencies> LoadComputerManager(Database& season, const QString& teamID)
{
    Recordset rs = season.openRecordset(QStringLiteral("SELECT * FROM ComputerManager WHERE teamID = ?"), {teamID});
    // No row and several rows are treated alike: unless the team has exactly one row, the caller
    // gets no tendencies.
    if (rs.recordCount() != 1)
        return std::nullopt;
    ManagerTendencies tendencies;
    for (const TendencyField& field : tendencyFields()) {
        const Value& value = rs[QLatin1String(field.field)];
        // A value that is not a number counts as 0. A fraction is cut off by the cast below, so
        // 2.7 becomes 2.
        const double number = value.isNumber() ? value.toDouble() : 0;
        // A value no byte holds shows as none, as a stored 0 does.
        tendencies.*field.value = number >= 0 && number <= 255 ? quint8(number) : 0;
    }
    return tendencies;
}

bool SaveComputerManager(Database& season, const QString& teamID, const ManagerTendencies& tendencies)
{
    // commit is reached only when the row was saved; on a failure the transaction goes out of
    // scope uncommitted.
    Transaction transaction(season);
    if (!saveComputerManagerRow(season, teamID, tendencies))
        return false;
    transaction.commit();
    return true;
}

std::optional<QString> checkGenerateChoices(const GenerateChoices& choices)
{
    // Together with the next test this demands that lineups and a lineup type are chosen both or
    // not at all. The first rule broken supplies the message.
    if (choices.lineupTypeChosen() && !choices.GenLineups)
        return QStringLiteral("Must Generate Lineups if Lineup Types box is specified");
    if (choices.GenLineups && !choices.lineupTypeChosen())
        return QStringLiteral("Please specify a Lineup Type box to Generate Lineups");
    // Actual usage only steers how something is generated, so on its own it would have nothing to
    // work on.
    if (choices.GenBasedOnUsage
        && !(choices.GenLineups || choices.GenDepth || choices.GenStarters || choices.GenRelievers
            || choices.GenClosers))
        return QStringLiteral("Please check at least one Generate box when specifying Generate Based on Actual Usage");
    return std::nullopt;
}

QString generateQuestion(const GenerateChoices& choices)
{
    // Only the opening sentence varies: the saved lineups are mentioned just when lineups are to
    // be generated.
    const QString first = choices.GenLineups
        ? QStringLiteral("This will generate a Computer Manager for selected team and override existing settings, "
                         "including the first four saved linups and Computer Mgr options you may have previously set.")
        : QStringLiteral("This will generate a Computer Manager for selected team and override existing settings and "
                         "Computer Mgr options you may have previously set.");
    return first
        + QStringLiteral("\nClick Yes to Generate Computer Manager.\nClick No to retain existing Computer Manager.");
}

// DHAndNoDH is tested before IncludeDH, so with both set the kind is DHAndNoDHLineups.
ManagerReport GenerateComputerManagerFor(
    Database& season, const QString& teamID, const GenerateChoices& choices, const RosterLoadRules& rules)
{
    ManagerOptions options;
    options.GenIgnoreInactive = choices.IgnoreInactive;
    options.GenLineups = choices.GenLineups;
    options.GenDepthCharts = choices.GenDepth;
    options.GenStarters = choices.GenStarters;
    options.GenRelievers = choices.GenRelievers;
    options.GenClosers = choices.GenClosers;
    options.GenBasedOnUsage = choices.GenBasedOnUsage;
    // Without a lineup kind (no lineups generated) the depth charts are built without the DH.
    const DHLineupChoice kind = choices.DHAndNoDH ? DHLineupChoice::DHAndNoDHLineups
        : choices.IncludeDH                       ? DHLineupChoice::DHLineups
                                                  : DHLineupChoice::NoDHLineups;
    ComputerManagerTeam team = loadComputerManagerTeam(season, teamID, rules);
    return generateComputerManagerPasses(season, team, kind, options);
}
