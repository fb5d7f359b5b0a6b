// The tables, codes and messages of a player's kind.
#include "league/seasons/PlayerRef.h"

#include "data/DataErrors.h"

// Maps a player's kind to its table, slot code and error text; each function tests for Batter
// alone, so any other kind gets the pitcher's answer.
QString playerTable(PlayerKind kind)
{
    return kind == PlayerKind::Batter ? QStringLiteral("ZOLTBatters") : QStringLiteral("ZOLTPitchers");
}

QString playerTypeCode(PlayerKind kind)
{
    return kind == PlayerKind::Batter ? QStringLiteral("B") : QStringLiteral("P");
}

QString playerDatabaseError(PlayerKind kind)
{
    return QString::fromLatin1(kind == PlayerKind::Batter ? BatterDatabaseErrorText : PitcherDatabaseErrorText);
}
