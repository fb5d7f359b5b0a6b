// Players' names and hands from the Lahman Master table, and the import's progress per player.
#include "transfer/lahman/import/ImportRun.h"
#include "transfer/lahman/import/TeamImport.h"

#include "platform/db/Database.h"

namespace {

// The longest name a roster row holds.
constexpr int PlayerNameLength = 25;
// Window events run at every 25th player found.
constexpr int YieldEveryPlayers = 25;

std::optional<qint32> handCode(const QString& letter, bool bothAllowed)
{
    if (letter == QLatin1String("L"))
        return LeftHandCode;
    if (letter == QLatin1String("R"))
        return RightHandCode;
    if (bothAllowed && letter == QLatin1String("B"))
        return BothHandsCode;
    return std::nullopt;
}

} // namespace

PlayerMaster ImportPlayerMaster(ImportRun& run, const QString& playerId)
{
    // Each player starts from his Lahman ID and right hands, so that nothing of the player read
    // before carries over when his row or a letter is missing.
    PlayerMaster master{playerId, RightHandCode, RightHandCode};
    auto rows = run.lahman.openRecordset(
        QStringLiteral("SELECT nameFirst, nameLast, bats, throws FROM Master WHERE playerID = ? ORDER BY ord LIMIT 1"),
        {playerId});
    if (rows.eof()) {
        run.playersWithoutMaster.insert(playerId);
        return master;
    }
    const QString first = rows.field(0).toText();
    const QString last = rows.field(1).toText();
    ++run.ImportProgressCount;
    run.progress.report({QStringLiteral("Importing ") + yearWithSign(run.club->yearID) + QLatin1Char(' ')
            + run.ChosenTeamName + QStringLiteral(" - ") + first.trimmed() + QLatin1Char(' ') + last.trimmed()
            + QStringLiteral(" - Please Wait"),
        std::min(run.ImportProgressCount, run.ImportBattingRowTotal), run.ImportBattingRowTotal});
    if (run.ImportProgressCount % YieldEveryPlayers == 0)
        run.progress.yield();

    const QString name = first + QLatin1Char(' ') + last;
    if (!name.trimmed().isEmpty())
        master.CurrentPlayerName = name.left(PlayerNameLength);
    const auto throws = handCode(rows.field(3).toText(), false);
    const auto bats = handCode(rows.field(2).toText(), true);
    master.ImportThrows = throws.value_or(RightHandCode);
    master.ImportBats = bats.value_or(RightHandCode);
    if (!throws || !bats)
        run.playersWithUnknownHands.insert(playerId);
    return master;
}
