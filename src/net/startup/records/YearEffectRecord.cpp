/*
 * Writes an era as four fields followed by a text and a colour for each chart entry, and reads it
 * back in the same order. Both loops run from 1 to ChartTexts::size() inclusive.
 */
#include "net/startup/records/YearEffectRecord.h"

#include "net/startup/records/RecordFields.h"

StartupRecord encodeYearEffect(const YearEffectData& era)
{
    RecordWriter w(MessageCode::SYE);
    w.integer(era.EraId).text(era.EraName).integer(era.EraYearID).integer(era.EraDefAdjustment);
    // The year chart is numbered 10 to 39 as the park's is.
    for (int chart = 1; chart <= ChartTexts::size(); ++chart)
        w.text(era.EraRoll[chart]).integer(era.EraRollColor[chart]);
    return w.take();
}

ProtocolResult<YearEffectData> decodeYearEffect(const StartupRecord& record, const YearEffectData& kept)
{
    return readRecord<YearEffectData>(record, [&](RecordReader& r) {
        // Starting from a copy keeps whatever the record does not carry; the fields read below
        // overwrite the rest.
        YearEffectData era = kept;
        era.EraId = r.integer32();
        era.EraName = r.text();
        era.EraYearID = r.integer16();
        era.EraDefAdjustment = r.integer16();
        for (int chart = 1; chart <= ChartTexts::size(); ++chart) {
            era.EraRoll[chart] = r.text(32);
            era.EraRollColor[chart] = r.colour();
        }
        return era;
    });
}
