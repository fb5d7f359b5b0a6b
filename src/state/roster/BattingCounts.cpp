// Reading the batting statistics of a player's row.
#include "state/roster/BattingCounts.h"

#include "platform/db/Recordset.h"

// The caller puts the recordset on the row first. The members are set one by one, so when a
// missing field raises, those above it already hold the new row's values.
void readBattingCounts(const Recordset& rs, BattingCounts& counts, ExtraBaseHitFields names)
{
    // Only two fields differ between the tables: with Figures, Doubles is read from "2B" and
    // Triples from "3B".
    const bool words = names == ExtraBaseHitFields::Words;
    counts.AB = rs["AB"].toInteger();
    counts.R = rs["R"].toInteger();
    counts.H = rs["H"].toInteger();
    counts.Doubles = rs[words ? QStringLiteral("Doubles") : QStringLiteral("2B")].toInteger();
    counts.Triples = rs[words ? QStringLiteral("Triples") : QStringLiteral("3B")].toInteger();
    counts.HR = rs["HR"].toInteger();
    counts.RBI = rs["RBI"].toInteger();
    counts.SB = rs["SB"].toInteger();
    counts.CS = rs["CS"].toInteger();
    counts.BB = rs["BB"].toInteger();
    counts.SO = rs["SO"].toInteger();
    counts.IBB = rs["IBB"].toInteger();
    counts.HBP = rs["HBP"].toInteger();
    counts.SH = rs["SH"].toInteger();
    counts.SF = rs["SF"].toInteger();
    counts.GIDP = rs["GIDP"].toInteger();
    // The rates are taken as stored, not worked out from the counts above.
    counts.Avg = rs["Avg"].toDouble();
    counts.OBP = rs["OBP"].toDouble();
    counts.SLG = rs["SLG"].toDouble();
    counts.OPS = rs["OPS"].toDouble();
    counts.RC = rs["RC"].toDouble();
}
