// Reading and saving a team's settings.
#include "league/team/TeamSettings.h"

#include "data/ExactlyOne.h"
#include "platform/db/Database.h"

namespace {

const QString TeamInformation = QStringLiteral("Team Information");

// A null field gives an empty string, and only trailing blanks go; leading ones stay.
QString rightTrimmed(const Value& value)
{
    QString text = value.isNull() ? QString() : value.toText();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString teamDataError()
{
    return QStringLiteral("Team data error - contact Tarquel");
}

} // namespace

QString teamSettingsTitle()
{
    return QStringLiteral("Tarquel PC Baseball Team Settings");
}

TeamSettingsLoad loadTeamSettings(Database& season, qint32 teamIdx, bool openedFromMainMenu)
{
    auto rows
        = season.openTable(QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("TeamIdx = ?"), .params = {teamIdx}});
    // Tested before any field is read: a missing row has no fields to give, and two rows with one
    // TeamIdx are an error rather than a pick of the first.
    if (rows.recordCount() != 1) {
        if (rows.recordCount() == 0 && openedFromMainMenu)
            return {std::nullopt,
                QStringLiteral("There are no teams for this Active Season - click Cancel to Return to Main Menu")};
        return {std::nullopt, teamDataError()};
    }
    TeamSettings team;
    team.teamID = rightTrimmed(rows["teamID"]);
    team.fullName = rightTrimmed(rows["fullName"]);
    team.shortName = rightTrimmed(rows["shortName"]);
    // Null numbers and flags load as 0. For the ballpark this fits saveTeamSettings, where parkID
    // 0 leaves the stored value alone.
    team.ParkID = qint32(rows["ParkID"].orIfNull(0).toLong());
    team.RdBackClr = rows["RdBackClr"].orIfNull(0).toLong();
    team.RdForeClr = rows["RdForeClr"].orIfNull(0).toLong();
    team.HmBackClr = rows["HmBackClr"].orIfNull(0).toLong();
    team.HmForeClr = rows["HmForeClr"].orIfNull(0).toLong();
    team.HomeDH = rows["HomeDH"].orIfNull(0).toFlag() != 0;
    team.AnthemType = rows["AnthemType"].isNull() ? QString() : rows["AnthemType"].toText();
    team.ComputerManaged = rows["ComputerManaged"].orIfNull(0).toFlag() != 0;
    team.AlwaysHumanManaged = rows["AlwaysHumanManaged"].orIfNull(0).toFlag() != 0;
    team.ImageFile = rows["ImageFile"].isNull() ? QString() : rows["ImageFile"].toText();
    return {team, {}};
}

QStringList anthemNames()
{
    // The order must match the codes in anthemIndex and anthemCode, since only the list position
    // links a name to its code.
    return {QStringLiteral("USA"), QStringLiteral("Canada"), QStringLiteral("Other")};
}

int anthemIndex(const QString& anthemType)
{
    static const QStringList codes{QStringLiteral("U"), QStringLiteral("C"), QStringLiteral("O")};
    // The comparison minds case: "C" gives 1, while "c" or an empty string gives -1.
    return int(codes.indexOf(anthemType));
}

QString anthemCode(int index)
{
    static const QStringList codes{QStringLiteral("U"), QStringLiteral("C"), QStringLiteral("O")};
    // A combo box with nothing chosen has index -1, which yields a null string here instead of
    // reading outside the list; 2 yields "O".
    return index >= 0 && index < codes.size() ? codes[index] : QString();
}

ActionResult saveTeamSettings(Database& season, bool tourneyMode, qint32 teamIdx, const TeamSettingsEdit& edit)
{
    // Both names are checked before the transaction opens, so these refusals never touch the
    // database.
    if (edit.fullName.isEmpty())
        return ActionResult::refusal(
            QStringLiteral("Please specify a name for the team."), TeamInformation, QStringLiteral("txtName"));
    if (edit.shortName.isEmpty())
        return ActionResult::refusal(QStringLiteral("Please specify a short name for the team."), TeamInformation,
            QStringLiteral("txtShortName"));

    Transaction transaction(season);
    auto team = exactlyOneRow(
        season, QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("TeamIdx = ?"), .params = {teamIdx}});
    // Leaves before any field has been set and without reaching the commit.
    if (!team)
        return ActionResult::refusal(teamDataError(), TeamInformation);
    team->edit();
    team->setField(QStringLiteral("fullName"), edit.fullName);
    team->setField(QStringLiteral("shortName"), edit.shortName);
    if (edit.parkID != 0)
        team->setField(QStringLiteral("ParkID"), edit.parkID);
    if (!edit.imageFile.isEmpty())
        team->setField(QStringLiteral("ImageFile"), edit.imageFile);
    // The colours have no value that means keep: 0 is written like any other, so the caller must
    // fill in all four, changed or not.
    team->setField(QStringLiteral("RdBackClr"), edit.RdBackClr);
    team->setField(QStringLiteral("RdForeClr"), edit.RdForeClr);
    team->setField(QStringLiteral("HmBackClr"), edit.HmBackClr);
    team->setField(QStringLiteral("HmForeClr"), edit.HmForeClr);
    // An empty optional skips the field, while one that holds false is written; a plain bool could
    // not tell the two apart.
    if (edit.homeDH)
        team->setField(QStringLiteral("HomeDH"), *edit.homeDH);
    if (edit.anthemType)
        team->setField(QStringLiteral("AnthemType"), *edit.anthemType);
    team->setField(QStringLiteral("ComputerManaged"), edit.computerManaged);
    team->setField(QStringLiteral("AlwaysHumanManaged"), edit.alwaysHumanManaged);
    team->update();

    if (tourneyMode) {
        auto names = exactlyOneRow(
            season, QStringLiteral("TourneyTeams"), {.where = QStringLiteral("TeamIdx = ?"), .params = {teamIdx}});
        // A team without a single TourneyTeams row is no error: its settings are still saved and
        // just the second copy of the names is skipped.
        if (names) {
            names->edit();
            names->setField(QStringLiteral("fullName"), edit.fullName);
            names->setField(QStringLiteral("shortName"), edit.shortName);
            names->update();
        }
    }
    // One commit covers both rows, so the names in the two tables change together.
    transaction.commit();
    return ActionResult::success();
}

bool saveTeamHomeSettings(Database& season, qint32 teamIdx, qint32 parkId, bool homeDH)
{
    auto team = exactlyOneRow(
        season, QStringLiteral("ZOLTTeams"), {.where = QStringLiteral("TeamIdx = ?"), .params = {teamIdx}});
    if (!team)
        return false;
    team->edit();
    if (parkId != 0)
        team->setField(QStringLiteral("ParkID"), parkId);
    // Written on each call, unlike the ballpark. This function opens no transaction of its own.
    team->setField(QStringLiteral("HomeDH"), homeDH);
    team->update();
    return true;
}
