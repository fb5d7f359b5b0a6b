// The batting statistics that a batter's and a pitcher's record hold alike, and their reader.
#pragma once

#include <cstdint>

class Recordset;

struct BattingCounts {
    qint16 AB = 0;
    qint16 R = 0;
    qint16 H = 0;
    qint16 Doubles = 0;
    qint16 Triples = 0;
    qint16 HR = 0;
    qint16 RBI = 0;
    qint16 SB = 0;
    qint16 CS = 0;
    qint16 BB = 0;
    qint16 SO = 0;
    qint16 IBB = 0;
    qint16 HBP = 0;
    qint16 SH = 0;
    qint16 SF = 0;
    qint16 GIDP = 0;
    double Avg = 0;
    double OBP = 0;
    double SLG = 0;
    double OPS = 0;
    double RC = 0;
};

// How a player table names its doubles and triples fields: "Doubles" and "Triples" (the batter
// tables), or "2B" and "3B" (the pitcher tables).
enum class ExtraBaseHitFields { Words, Figures };

// Reads the counts from the current row of a player table. Raises DbError (a field missing).
void readBattingCounts(const Recordset& rs, BattingCounts& counts, ExtraBaseHitFields names);
