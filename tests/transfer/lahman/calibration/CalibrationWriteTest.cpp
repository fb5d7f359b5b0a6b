// What the calibration writes into the common database with a year effect's cells, and what the
// game and the generators read of it: the scales, also in a common database of an earlier layout.
#include "transfer/lahman/calibration/YearEffectCalibration.h"

#include "charts/generation/EraRates.h"
#include "charts/ratings/RatingEraRates.h"
#include "data/schema/CommonSchema.h"
#include "game/data/YearEffect.h"
#include "platform/db/Database.h"
#include "program/Program.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Adds an era with only a name and a year, leaving the other columns at their defaults, and
// returns its EraId. The ID is looked up by name, so each call on the same database needs a name
// of its own.
qint32 addEra(Database& common, const char* name)
{
    common.execute(
        QStringLiteral("INSERT INTO ZOLTYears (EraName, yearID) VALUES (?, 1990)"), {QString::fromLatin1(name)});
    return qint32(
        common.scalar(QStringLiteral("SELECT EraId FROM ZOLTYears WHERE EraName = ?"), {QString::fromLatin1(name)})
            .toInt64());
}

} // namespace

TEST(CalibrationWrite, TheRowAndTheScalesGoIntoTheEraAndTheGameAndTheGeneratorsReadThem)
{
    TestDataFolder folder;
    auto program = folder.makeProgram();
    Database& common = *program->CommonDb;
    // The order matters: both passes share one database, and the second drops the scale columns
    // from it. The first therefore has to be the one with the current layout.
    for (bool olderLayout : {false, true}) {
        SCOPED_TRACE(olderLayout);
        // With these columns gone, the loaders below still have to answer 1 for each scale, and
        // writeYearEffectCells has to bring the columns back, since the same values are expected
        // afterwards in both passes.
        if (olderLayout)
            for (const char* field : YearEffectScaleFields)
                common.execute(QStringLiteral("ALTER TABLE ZOLTYears DROP COLUMN \"%1\"").arg(QLatin1String(field)));
        EraCalibration era;
        era.EraId = addEra(common, olderLayout ? "1990 Older" : "1990 AL");
        const auto nothingYet = eraPlayScales(common, qint16(era.EraId));
        EXPECT_EQ(nothingYet.StealScale, 1) << "nothing calibrated yet";
        EXPECT_EQ(nothingYet.OutErrorScale, 1);
        EXPECT_EQ(loadEraRates(common, qint16(era.EraId))->WalkScale, 1);
        era.row.fill(YearCode::Blank);
        // The row is indexed by chart number less FirstChartNumber, so this is the cell of number
        // 20, stored in column Roll20. Its code HomeRun is written there as HR.
        era.row[size_t(20 - FirstChartNumber)] = YearCode::HomeRun;
        era.sfScale = 2.5;
        era.stealScale = 0.9;
        era.stealSuccessScale = 0.95;
        era.walkScale = 1.04;
        era.hbpScale = 1.3;
        era.outErrorScale = 2.2;
        // The scales stand in position order: the first is read back as the pitchers', the second
        // as the catchers', the fifth as the third basemen's and the last as the outfielders'. No
        // two are equal, so a mix-up of positions shows.
        era.errorScales = {1.1, 1.2, 1.05, 0.9, 1.15, 1, 0.5};
        // The copy carries the same cells and scales as the first era, so only its kept flag can
        // explain why its row stays unchanged.
        EraCalibration kept = era;
        kept.EraId = addEra(common, olderLayout ? "1990 Kept Older" : "1990 Kept");
        kept.kept = true;
        EraCalibration errorsOnly = era;
        errorsOnly.EraId = addEra(common, olderLayout ? "1990 Errors Older" : "1990 Errors");
        // The cell is set to K beforehand because the calibration carries HR for it; an
        // overwritten cell would be noticed.
        common.execute(QStringLiteral("UPDATE ZOLTYears SET Roll20 = 'K' WHERE EraId = ?"), {errorsOnly.EraId});
        errorsOnly.errorsOnly = true;
        // All three eras go through one call, so the flags have to be honoured era by era.
        writeYearEffectCells(common, {era, kept, errorsOnly});
        Recordset row = common.openRecordset(QStringLiteral("SELECT * FROM ZOLTYears WHERE EraId = ?"), {era.EraId});
        EXPECT_EQ(row["Roll20"].toText(), QStringLiteral("HR"));
        const EraPlayScales play = eraPlayScales(common, qint16(era.EraId));
        // Exact comparison is right here: the scales are stored and read back as doubles with no
        // arithmetic in between.
        EXPECT_EQ(play.StealScale, 0.9);
        EXPECT_EQ(play.StealSuccessScale, 0.95);
        EXPECT_EQ(play.OutErrorScale, 2.2);
        const auto charts = loadEraRates(common, qint16(era.EraId));
        EXPECT_EQ(charts->SFScale, 2.5);
        EXPECT_EQ(charts->WalkScale, 1.04);
        EXPECT_EQ(charts->HBPScale, 1.3);
        // The error scales of the positions are read by the ratings' loader, while the play and
        // chart scales of the same row went through the two loaders above.
        const auto ratings = loadRatingEraRates(common, qint16(era.EraId));
        EXPECT_EQ(ratings->PErrorScale, 1.1);
        EXPECT_EQ(ratings->CErrorScale, 1.2);
        EXPECT_EQ(ratings->ThirdBErrorScale, 1.15);
        EXPECT_EQ(ratings->OFErrorScale, 0.5);
        EXPECT_EQ(eraPlayScales(common, qint16(kept.EraId)).StealScale, 1) << "a kept era is left as it is";
        EXPECT_EQ(loadRatingEraRates(common, qint16(kept.EraId))->OFErrorScale, 1);
        // An era fitting its errors alone takes its errors' scales and keeps its cells and the rest.
        EXPECT_EQ(
            common.scalar(QStringLiteral("SELECT Roll20 FROM ZOLTYears WHERE EraId = ?"), {errorsOnly.EraId}).toText(),
            QStringLiteral("K"));
        EXPECT_EQ(eraPlayScales(common, qint16(errorsOnly.EraId)).OutErrorScale, 2.2);
        EXPECT_EQ(eraPlayScales(common, qint16(errorsOnly.EraId)).StealScale, 1);
        EXPECT_EQ(loadEraRates(common, qint16(errorsOnly.EraId))->WalkScale, 1);
        EXPECT_EQ(loadRatingEraRates(common, qint16(errorsOnly.EraId))->OFErrorScale, 0.5);
    }
    // An EraId of 0 stands for no era and gives the neutral scale, even after other eras have been
    // calibrated.
    EXPECT_EQ(eraPlayScales(common, 0).StealScale, 1) << "no era";
}
