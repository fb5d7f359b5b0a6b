// What the calibration writes into the common database with a year effect's cells, and what the
// game reads of it: the sacrifice-fly and steal scales, also in a common database of an earlier
// layout.
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include "game/data/YearEffect.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

qint32 addEra(Database& common, const char* name)
{
    common.execute(
        QStringLiteral("INSERT INTO ZOLTYears (EraName, yearID) VALUES (?, 1990)"), {QString::fromLatin1(name)});
    return qint32(
        common.scalar(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE EraName = ?"), {QString::fromLatin1(name)})
            .toInt64());
}

} // namespace

TEST(CalibrationWrite, TheRowAndBothScalesGoIntoTheEraAndTheGameReadsTheStealScale)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    Database& common = *program->CommonDb;
    for (bool olderLayout : {false, true}) {
        SCOPED_TRACE(olderLayout);
        if (olderLayout) {
            common.execute(QStringLiteral("ALTER TABLE ZOLTYears DROP COLUMN SFScale"));
            common.execute(QStringLiteral("ALTER TABLE ZOLTYears DROP COLUMN StealScale"));
        }
        EraCalibration era;
        era.EraId = addEra(common, olderLayout ? "1990 Older" : "1990 AL");
        EXPECT_EQ(eraStealScale(common, qint16(era.EraId)), 1) << "nothing calibrated yet";
        era.row.fill(YearCode::Blank);
        era.row[size_t(20 - FirstChartNumber)] = YearCode::HomeRun;
        era.sfScale = 2.5;
        era.stealScale = 0.9;
        EraCalibration kept = era;
        kept.EraId = addEra(common, olderLayout ? "1990 Kept Older" : "1990 Kept");
        kept.kept = true;
        writeYearEffectCells(common, {era, kept});
        Recordset row = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {era.EraId});
        EXPECT_EQ(row["Roll20"].toText(), QStringLiteral("HR"));
        EXPECT_EQ(row["SFScale"].toDouble(), 2.5);
        EXPECT_EQ(eraStealScale(common, qint16(era.EraId)), 0.9);
        EXPECT_EQ(eraStealScale(common, qint16(kept.EraId)), 1) << "a kept era is left as it is";
    }
    EXPECT_EQ(eraStealScale(common, 0), 1) << "no era";
}
