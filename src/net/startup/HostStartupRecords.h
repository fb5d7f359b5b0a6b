// The host's start-up records in the order they travel, each with the progress text shown
// before its group, built from the game the host has set up.
#pragma once

#include "net/protocol/Messages.h"
#include "net/startup/GuestReportPages.h"
#include "net/startup/records/StartupHeaderRecord.h"

#include <QString>

#include <optional>
#include <vector>

struct Program;

struct StartupStep {
    QString progress; // shown before the group's first record; empty inside a group
    std::optional<StartupRecord> record; // none: a group that sends nothing shows its text only
};

// The header of the game in `program`. `seriesText` is the tournament series' standing for a
// scheduled game of a season in tournament mode, else "NADA".
StartupHeader hostStartupHeader(const Program& program, const QString& seriesText);

// Every record from the header to the home team's saved lineups, then each line of the report
// pages given (in the order of GuestReportPage), then both sides' real-life lines when they
// travel, then a resumed game's records, with the progress texts.
std::vector<StartupStep> hostStartupSteps(
    Program& program, const StartupHeader& header, const std::vector<HostReportPage>& pages = {});

// Why the game `program` holds cannot be sent to a guest, who would refuse it: a club with more
// batters, pitchers, saved lineups or real-life lines than the start-up carries, or a resumed
// game with more box-score lines or score-sheet rows or columns than its records carry. Nothing
// when it can be sent.
std::optional<QString> hostedGameRefusal(const Program& program);
