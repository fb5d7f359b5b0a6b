/*
 * Writes one saved lineup as a record and reads it back in the same order: the lineup's own
 * fields, nine groups of player, position and type, then playerIDP. Each group is written and read
 * as a unit, so the three arrays stay in step by index.
 */
#include "net/startup/records/SavedLineupRecord.h"

#include "net/startup/records/RecordFields.h"
#include "state/roster/LineupKind.h"

StartupRecord encodeSavedLineup(MessageCode code, int index, const LineupRecord& lineup)
{
    RecordWriter w(code);
    w.integer(index).integer(lineup.lineupID).fixedText(lineup.DepthType, 2).fixedText(lineup.LineupType, 1);
    w.text(lineup.LineupName).flag(lineup.BattingvsL).flag(lineup.BattingvsR);
    for (std::size_t k = 0; k < 9; ++k)
        w.integer(lineup.playerID[k]).fixedText(lineup.Position[k], 2).fixedText(lineup.PlayerType[k], 1);
    w.integer(lineup.playerIDP);
    return w.take();
}

ProtocolResult<SavedLineupMessage> decodeSavedLineup(const StartupRecord& record, int count)
{
    return readRecord<SavedLineupMessage>(record, [&](RecordReader& r) {
        SavedLineupMessage m;
        m.index = int(r.number(1, count));
        LineupRecord& l = m.lineup;
        l.lineupID = r.integer32();
        l.DepthType = r.fixedText(2);
        l.LineupType = r.fixedText(1);
        l.LineupName = r.text(255);
        l.BattingvsL = r.flag();
        l.BattingvsR = r.flag();
        for (std::size_t k = 0; k < 9; ++k) {
            l.playerID[k] = r.integer32();
            l.Position[k] = r.fixedText(2);
            l.PlayerType[k] = r.fixedText(1);
            // A blank is accepted beside B and P, so a slot without a type still passes.
            if (l.PlayerType[k] != QLatin1String("B") && l.PlayerType[k] != QLatin1String("P")
                && l.PlayerType[k] != QLatin1String(" "))
                r.fail(QStringLiteral("not a player type"));
        }
        l.playerIDP = r.integer32();
        // Worked out here rather than read, and only after the last field, since it is handed the
        // whole lineup.
        l.DH = hasDesignatedHitter(l);
        return m;
    });
}
