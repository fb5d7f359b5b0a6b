// The finish page's options and its seven checks, run in order before the season is finished.
#pragma once

#include <QString>

#include <array>
#include <optional>

// What the finish page holds, under its controls' names, with its defaults.
struct FinishOptions {
    std::array<qint32, 3> LeagueEraID{}; // the year effect chosen for slots 1..3; 0: none
    std::array<bool, 3> eraListVisible{true, true, true};
    bool chkAlign = false;
    bool chkAssignImages = true;
    bool chkGenRatings = true;
    bool chkGenLRSplits = true;
    bool chkRetro = false;
    bool chkRandomDoNotSplit = false;
    QString txtLHBvsLHP = QStringLiteral("-0.125");
    QString txtRHBvsLHP = QStringLiteral("0.065");
    bool chkGenBatterPitcherCells = true;
    QString txtPAFactor;
    QString txtPitcherOut = QStringLiteral("1");
    bool chkGenComputerMgr = true;
    bool chkNoDH = false;
    bool chkIncludeDH = false;
    bool chkDHAndNoDH = false;
    bool chkGenBasedOnUsage = true;
    // Not the window's: the tools' way to fit only the errors' scales of eras whose cells are kept.
    bool refitKeptErrors = false;
};

// The values the checks store as they pass, read by the generators.
struct GenerationInputs {
    double SplitLHBvsLHP = 0;
    double SplitRHBvsLHP = 0;
    double GenPAFactor = 0.915;
    double GenPitcherOutFactor = 1;
};

struct FinishProblem {
    QString message; // shown as a warning titled FinishTitle
    QString field; // the control that takes the focus
};

inline constexpr char FinishTitle[] = "Finalize Season Settings";

// Runs the checks in order and returns the first failure. Each value a check accepts is stored
// in `inputs` as it passes, also when a later check fails. A check whose box is cleared neither
// tests nor stores.
std::optional<FinishProblem> validateFinishOptions(const FinishOptions& options, GenerationInputs& inputs);
