// The options of one computer manager generation pass, the seven tendencies it derives, and
// what it reports.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// One pass, as the computer manager window and the last page of the Lahman import set it.
struct ManagerOptions {
    bool MakeFreeAgents = false; // the pass does nothing
    bool GenBasedOnUsage = false; // the pass clears it when an eligible pitcher has no actual line
    bool GenLineups = false;
    bool GenDHLineups = false;
    int GenLineupNbr = 1; // the first standard lineup of the pass: 1, or 3 in a second pass; left raised
    bool GenDepthCharts = false;
    bool GenStarters = false;
    bool GenClosers = false;
    bool GenRelievers = false;
    bool GenIgnoreInactive = false; // leave inactive players out
};

// The three exclusive lineup boxes of both callers.
enum class DHLineupChoice { DHLineups, NoDHLineups, DHAndNoDHLineups };

// Each 1, 2 or 3: "Aggressive", "Average", "Conservative" for the first three, "More Often",
// "Average", "Less Often" for the others.
struct ManagerTendencies {
    quint8 CompMgrBunting = 2;
    quint8 CompMgrBaseStealing = 2;
    quint8 CompMgrBaseRunning = 2;
    quint8 CompMgrPinchHitting = 2;
    quint8 CompMgrPinchRunning = 2;
    quint8 CompMgrRelieverUsage = 2;
    quint8 CompMgrDefensiveSubs = 2;
    bool operator==(const ManagerTendencies&) const = default;
};

enum class ManagerOutcome {
    Generated, // the lineup rows and the ComputerManager row are written
    NothingDone, // MakeFreeAgents: nothing was read or written
    LineupRowMissing, // a Lineups row of the team is gone: nothing of the pass was written
    ManagerRowMissing, // the lineups are saved, but the team has no single ComputerManager row
};

struct [[nodiscard]] ManagerReport {
    ManagerOutcome outcome = ManagerOutcome::Generated;
    ManagerTendencies tendencies;
    QStringList problems; // what the pass could not do (a lineup left incomplete ...), one line each
    QString error; // why, for LineupRowMissing and ManagerRowMissing

    bool failed() const
    {
        return outcome == ManagerOutcome::LineupRowMissing || outcome == ManagerOutcome::ManagerRowMissing;
    }
};
