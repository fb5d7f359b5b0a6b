// A team's computer manager as its settings window edits it: the seven tendencies of its
// ComputerManager row, read and written by hand, and the generation with its options.
#pragma once

#include "charts/manager/ManagerOptions.h"
#include "data/roster/RosterLoadRules.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Database;

// One tendency: its stored field, the list and label of the window, and the three choices, whose
// positions are the stored values 1, 2 and 3.
struct TendencyField {
    const char* field;
    const char* combo;
    const char* label;
    const char* caption;
    quint8 ManagerTendencies::*value;
    bool aggressiveScale; // "Aggressive", "Average", "Conservative"; else "More Often" ...
};

// The seven in the order of the table, which every reader and writer follows.
const std::array<TendencyField, 7>& tendencyFields();
QStringList tendencyChoices(const TendencyField& field);

// The tendencies of the team's row as stored (a value the lists cannot show included); nothing
// when the team has no row or several ("Computer Manager data error - contact Tarquel").
std::optional<ManagerTendencies> LoadComputerManager(Database& season, const QString& teamID);

// Writes the seven values to the team's row in one transaction; false, writing nothing, when the
// team has no single row.
[[nodiscard]] bool SaveComputerManager(Database& season, const QString& teamID, const ManagerTendencies& tendencies);

// The window's generation boxes.
struct GenerateChoices {
    bool IgnoreInactive = true;
    bool GenLineups = true;
    bool IncludeDH = false;
    bool NoDH = false;
    bool DHAndNoDH = false;
    bool GenDepth = true;
    bool GenStarters = true;
    bool GenRelievers = true;
    bool GenClosers = true;
    bool GenBasedOnUsage = true; // taken only when the team has actual statistics

    bool lineupTypeChosen() const { return IncludeDH || NoDH || DHAndNoDH; }
};

// The first box rule the choices break, as its warning; nothing when they may go ahead.
std::optional<QString> checkGenerateChoices(const GenerateChoices& choices);
// The confirmation asked before a generation.
QString generateQuestion(const GenerateChoices& choices);

// Generates the team's computer manager with the charts' generator: its roster read under
// `rules`, one pass, or two for "DH and No DH Lineups" (the second for records 3 and 4 without
// the designated hitter). A team whose ComputerManager row is missing gives a report that failed
// with ManagerRowMissing. Raises DbError.
ManagerReport GenerateComputerManagerFor(
    Database& season, const QString& teamID, const GenerateChoices& choices, const RosterLoadRules& rules);
