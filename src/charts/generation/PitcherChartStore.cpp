// Writing a pitcher's charts into his ZOLTPitchers row.
#include "charts/generation/PitcherChartStore.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "state/game/ActiveChart.h"
#include "state/roster/PitcherRecord.h"

namespace {

// Copies a finished work record into the current database row. storePitcherChart opens one edit,
// lets setPitchingChart write the pitching cells, adds the ratings, chances and batting cells, and
// commits with update. setCell fills two fields for a cell, a text and a colour, so chart number
// 16 goes into pitch16 and pitch16Color. A database error cancels the edit and goes on to the
// caller.
void setCell(Recordset& row, const QString& prefix, int number, const QString& text, qint32 colour)
{
    const QString cell = prefix + QString::number(number);
    row.setField(cell, text);
    row.setField(cell + QStringLiteral("Color"), colour);
}

void setPitchingChart(Recordset& row, const PitcherRecord& work)
{
    const QString pitch = QStringLiteral("pitch");
    for (int number = 10; number <= 15; ++number)
        setCell(row, pitch, number, QStringLiteral("D"), ChartColour::Green);
    setCell(row, pitch, 38, QStringLiteral("X"), ChartColour::Yellow);
    for (int number = 16; number <= 39; ++number) {
        // Already written above; without the skip the record's value would replace the X.
        if (number == 38)
            continue;
        // The record's arrays start at chart number 10, so number 16 is at index 6.
        const size_t at = size_t(number - 10);
        // Colour 0 marks a cell that nothing was placed in; its text in the record is not read.
        if (work.PitchColor[at] != 0)
            setCell(row, pitch, number, work.PitchCell[at], work.PitchColor[at]);
        else
            setCell(row, pitch, number, QStringLiteral(" "), ChartColour::Green);
    }
}

} // namespace

void storePitcherChart(Recordset& row, const PitcherRecord& work)
{
    // Outside the try, so a failure to open the edit does not lead to cancelUpdate.
    row.edit();
    try {
        setPitchingChart(row, work);
        row.setField(QStringLiteral("BBRating"), work.BBRating);
        row.setField(QStringLiteral("SORating"), work.SORating);
        row.setField(QStringLiteral("SOChance"), work.SOChance);
        row.setField(QStringLiteral("OutChance"), work.OutChance);
        row.setField(QStringLiteral("RunnerAdvanceChance"), work.RunnerAdvanceChance);
        row.setField(QStringLiteral("BBorHBPChance"), work.BBorHBPChance);
        row.setField(QStringLiteral("HRReduceChance"), work.HRReduceChance);
        row.setField(QStringLiteral("HRIncreaseChance"), work.HRIncreaseChance);
        row.setField(QStringLiteral("AllowHitChance"), work.AllowHitChance);
        row.setField(QStringLiteral("GreenKChance"), work.GreenKChance);
        row.setField(QStringLiteral("tiredRating"), work.tiredRating);
        row.setField(QStringLiteral("secondwindRating"), work.secondWindRating);
        // The batting cells go in just as the record has them, with no fixed cells and no blanks
        // for colour 0.
        for (int number = 10; number <= 39; ++number)
            setCell(row, QStringLiteral("Bat"), number, work.BatCell[size_t(number - 10)],
                work.BatColor[size_t(number - 10)]);
        row.setField(QStringLiteral("BatSinglesChance"), work.BatSinglesChance);
        row.setField(QStringLiteral("BatDoublesChance"), work.BatDoublesChance);
        row.setField(QStringLiteral("BatTriplesChance"), work.BatTriplesChance);
        row.setField(QStringLiteral("BatHRChance"), work.BatHRChance);
        row.setField(QStringLiteral("BatBBorHBPChance"), work.BatBBorHBPChance);
        row.setField(QStringLiteral("BatSOChance"), work.BatSOChance);
        row.update();
    } catch (const DbError&) {
        row.cancelUpdate();
        throw;
    }
}
