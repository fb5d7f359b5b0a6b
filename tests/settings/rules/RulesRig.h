// An active season opened as activation opens it, with a Program over it and a recording main
// menu, for the league rules tests.
#pragma once

#include "data/SeasonActivation.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "program/Program.h"

#include <gtest/gtest.h>

struct RulesRig {
    TestDataFolder folder;
    std::unique_ptr<Program> program;
    RecordingMainMenu menu;

    RulesRig()
    {
        folder.addSeason(QStringLiteral("Rules 1985"), true);
        program = folder.makeProgram();
        program->mainMenu = &menu;
        CheckActiveSeason(*program);
    }

    Database& db() { return *program->season.SeasonDb; }
    // Adds a row; returns its rowid.
    static qint32 insertRow(Database& into, const QString& sql, const Params& params)
    {
        into.execute(sql, params);
        return qint32(into.lastInsertRowId());
    }
    RecordingMessageBoxes& boxes() { return *folder.fakes.messages; }
    // A field of the one LeagueRules row.
    Value storedRule(const char* field)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM LeagueRules").arg(QLatin1String(field)));
    }
    // The rest rows in element order as "type from-to:days".
    QStringList storedRestRows()
    {
        QStringList rows;
        auto rs = db().openRecordset(QStringLiteral("SELECT pitcherType, IPOutsFrom, IPOutsTo, RestDays FROM "
                                                    "PitcherRestSettings ORDER BY pitcherType, RestID"));
        for (; !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2-%3:%4")
                        .arg(rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText(), rs.field(3).toText());
        return rows;
    }
};
