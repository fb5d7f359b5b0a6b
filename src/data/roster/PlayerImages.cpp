// Matching the files of the "Player Images" folder to the season's batters and pitchers.
#include "data/roster/PlayerImages.h"

#include "data/roster/PlayerPictureFolder.h"
#include "platform/db/Database.h"
#include "platform/sys/FolderListing.h"
#include "state/roster/FieldReads.h"

namespace {

// Links picture files to players by name. AssignPlayerImages checks the folder, then goes through
// batters and pitchers in one transaction; for each row the player's name gives two base names,
// and the first file found under them is stored in ImageFile. The order of the extensions here
// decides which file wins when several share a base name.
const char* const PictureExtensions[] = {".jpg", ".bmp", ".png"};

std::optional<QString> findPicture(PlayerPictureFolder& folder, const PlayerImageBaseNames& names)
{
    // The name is the outer loop, so a team-specific ".png" is chosen before a plain ".jpg".
    for (const QString& base : {names.teamSpecific, names.plain})
        for (const char* extension : PictureExtensions)
            if (auto found = folder.spelling(base + QLatin1String(extension)))
                return found;
    return std::nullopt;
}

int assignPictures(Database& db, const QString& table, PlayerPictureFolder& folder)
{
    int withPicture = 0;
    auto rs = db.openRecordset(QStringLiteral("SELECT playerID, playerName, teamID, ImageFile FROM %1").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
        const auto names = playerImageBaseNames(rs["playerName"].toText(), rs["teamID"].toText());
        if (!names)
            continue;
        const auto picture = findPicture(folder, *names);
        if (!picture)
            continue;
        // Counts players who have a picture, including those whose row already names it and needs
        // no update.
        ++withPicture;
        // The comparison is exact, so a file now spelled with other capitals is written again.
        if (rs["ImageFile"].isNull() || rs["ImageFile"].toText() != *picture)
            db.execute(QStringLiteral("UPDATE %1 SET ImageFile = ? WHERE playerID = ?").arg(table),
                {*picture, rs["playerID"]});
    }
    return withPicture;
}

} // namespace

std::optional<PlayerImageBaseNames> playerImageBaseNames(const QString& playerName, const QString& teamId)
{
    // Trailing blanks go first; otherwise a single name padded with blanks would seem to have two
    // parts.
    const QString name = trimmedRight(playerName);
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::nullopt;
    // Just the first blank is replaced: "Al Dunn" becomes "Al_Dunn", while "Al De Dunn" becomes
    // "Al_De Dunn".
    const QString plain = name.left(blank) + QLatin1Char('_') + name.mid(blank + 1);
    return PlayerImageBaseNames{plain + teamId, plain};
}

PlayerImageResult AssignPlayerImages(Database& db, const QString& dataPath)
{
    PlayerImageResult result;
    PlayerPictureFolder folder(dataPath);
    // Checked before the transaction starts, so an unreadable folder ends the work with both
    // counts at 0.
    if (const QString problem = folderProblem(folder.path()); !problem.isEmpty()) {
        result.problem = problem + QStringLiteral(", so no Player Image was set.");
        return result;
    }
    result.folderFound = true;
    Transaction transaction(db);
    result.battersWithPicture = assignPictures(db, QStringLiteral("ZOLTBatters"), folder);
    result.pitchersWithPicture = assignPictures(db, QStringLiteral("ZOLTPitchers"), folder);
    transaction.commit();
    return result;
}
