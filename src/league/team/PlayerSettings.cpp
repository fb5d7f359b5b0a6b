// Saving a player's name and picture.
#include "league/team/PlayerSettings.h"

#include "data/ExactlyOne.h"
#include "platform/db/Database.h"

// Checks a player's new name, saves it with an optional picture, and builds the file patterns for
// finding pictures. savePlayerSettings runs checkPlayerName itself before it touches the database,
// so a caller may skip the check. The season row and the tournament row are found by the same
// playerID and teamID filter and written under one transaction, which takes effect at the commit.
QString playerInformationTitle()
{
    return QStringLiteral("Player Information");
}

ActionResult checkPlayerName(const QString& name)
{
    if (name.isEmpty())
        return ActionResult::refusal(QStringLiteral("Please specify a name for the player."), playerInformationTitle(),
            QStringLiteral("txtName"));
    if (name.contains(QLatin1Char(',')))
        return ActionResult::refusal(QStringLiteral("Comma character cannot be used for player name."),
            playerInformationTitle(), QStringLiteral("txtName"));
    return ActionResult::success();
}

ActionResult savePlayerSettings(Database& season, bool tourneyMode, const QString& teamID, const PlayerRef& player,
    const QString& name, const QString& chosenImageFile)
{
    if (ActionResult check = checkPlayerName(name); !check.ok())
        return check;
    const TableFilter filter{
        .where = QStringLiteral("playerID = ? AND teamID = ?"), .params = {player.playerID, teamID}};
    Transaction transaction(season);
    auto row = exactlyOneRow(season, playerTable(player.kind), filter);
    // Leaves before any edit and before the commit, so a refusal writes nothing.
    if (!row)
        return ActionResult::refusal(playerDatabaseError(player.kind), playerInformationTitle());
    row->edit();
    row->setField(QStringLiteral("playerName"), name);
    // With no picture chosen, the row keeps the ImageFile it has.
    if (!chosenImageFile.isEmpty())
        row->setField(QStringLiteral("ImageFile"), chosenImageFile);
    row->update();
    if (tourneyMode) {
        const QString table
            = player.kind == PlayerKind::Batter ? QStringLiteral("TourneyBatters") : QStringLiteral("TourneyPitchers");
        if (auto tourney = exactlyOneRow(season, table, filter)) {
            tourney->edit();
            tourney->setField(QStringLiteral("playerName"), name);
            tourney->update();
        }
    }
    transaction.commit();
    return ActionResult::success();
}

QString playerImagePattern(const QString& name)
{
    const qsizetype firstBlank = name.indexOf(QLatin1Char(' '));
    if (firstBlank < 0)
        return name + QLatin1Char('*');
    // For "John Smith Jr" the blanks are at 4 and 10, so the second word is the 5 characters from
    // index 5. Two blanks in a row make that word empty: "John  Smith" gives "John_*".
    const qsizetype secondBlank = name.indexOf(QLatin1Char(' '), firstBlank + 1);
    const QString second
        = secondBlank < 0 ? name.mid(firstBlank + 1) : name.mid(firstBlank + 1, secondBlank - firstBlank - 1);
    return name.left(firstBlank) + QLatin1Char('_') + second + QLatin1Char('*');
}

QStringList pictureFilePatterns()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif"),
        QStringLiteral("*.pdf"), QStringLiteral("*.tif")};
}
