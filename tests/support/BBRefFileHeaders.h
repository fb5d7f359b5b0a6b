// The header lines of the batting, pitching and fielding files a Baseball Reference team page
// exports, for the tests that hand such files to the import.
#pragma once

#include <QString>

inline const QString BattingHeader
    = QStringLiteral("Rk,Pos,Name,Age,G,PA,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,BA,OBP,OPS,SLG,OPS+,TB,GDP,HBP,SH,SF,IBB\n");
inline const QString PitchingHeader
    = QStringLiteral("Rk,Pos,Name,Age,W,L,W-L%,ERA,G,GS,GF,CG,SHO,SV,IP,H,R,ER,HR,BB,IBB,SO,"
                     "HBP,BK,WP,BF,ERA+,WHIP,H9,HR9,BB9,SO9,SO/W\n");
inline const QString FieldingHeader = QStringLiteral(
    "Name,Age,G,GS,CG,Inn,Ch,PO,A,E,DP,Fld%,Rtot,Rtot/yr,Rdrs,Rdrs/yr,RF/9,RF/G,PB,WP,SB,CS,CS%,lgCS%,Pos Summary\n");
