// A team ready for a game.
#include "support/GameReadyTeam.h"

#include "data/roster/Lineups.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace {

// Fills a season database with one complete team and returns the ids of its players and lineup
// rows. The players are added first, then CreateTeamLineups runs and its rows are read back and
// sorted by type, and last setSlots writes the players into those rows. This order is needed
// because the last step uses the player ids and the row ids gathered before it.
struct BatterSpec {
    // Identifies the batter in team.batters and ends his name in the database.
    const char* key;
    // The first position goes to Pos1, the next to Pos2, and so on.
    QStringList positions;
    // Used alike for each of his positions.
    int rating;
};

// Sets the entries of a Lineups row: playerID, Position and PlayerType of entries 1.. in order.
void setSlots(Database& db, qint32 lineupId, const std::vector<std::pair<qint32, QString>>& entries,
    const QString& type, const Fields& extra = {})
{
    // The column texts and the values grow in step, since each question mark takes the next value.
    // Two entries set playerID1, Position1 and PlayerType1, then the same three with 2; columns
    // that are not named keep what they held.
    QStringList assignments;
    Params values;
    for (size_t k = 0; k < entries.size(); ++k) {
        const QString n = QString::number(k + 1);
        assignments << "playerID" + n + " = ?"
                    << "Position" + n + " = ?"
                    << "PlayerType" + n + " = ?";
        values.push_back(entries[k].first);
        values.push_back(entries[k].second);
        // An entry at P is typed as a pitcher whatever type the caller gives, so a pitcher can
        // stand in a lineup of batters.
        values.push_back(entries[k].second == QLatin1String("P") ? "P" : type);
    }
    for (const auto& [name, value] : extra) {
        assignments << name + " = ?";
        values.push_back(value);
    }
    // The row's id comes last because the WHERE clause holds the last question mark.
    values.push_back(lineupId);
    db.execute("UPDATE Lineups SET " + assignments.join(", ") + " WHERE LineupID = ?", values);
}

} // namespace

GameReadyTeam addGameReadyTeam(Database& db, const QString& teamId, const QString& fullName, const Fields& teamFields)
{
    SeasonBuilder builder(db);
    GameReadyTeam team;
    team.teamId = teamId;
    team.teamIdx = builder.addTeam(teamId, fullName, teamFields);
    db.execute("INSERT INTO ComputerManager (teamID) VALUES (?)", {teamId});

    const BatterSpec specs[] = {{"C", {"C"}, 3}, {"1B", {"1B"}, 2}, {"2B", {"2B"}, 2}, {"3B", {"3B"}, 2},
        {"SS", {"SS"}, 2}, {"LF", {"LF"}, 2}, {"CF", {"CF"}, 2}, {"RF", {"RF"}, 2}, {"DH", {"1B"}, 1}, {"C2", {"C"}, 1},
        {"1B2", {"1B"}, 1}, {"IF", {"2B", "SS", "3B"}, 1}, {"OF", {"LF", "CF", "RF"}, 1}};
    for (const BatterSpec& spec : specs) {
        Fields fields{{"bats", 65280}, {"runRating", 2}, {"BuntRating", "B"}};
        // Columns count from 1 and the list from 0. The batter IF gets Pos1 2B, Pos2 SS and Pos3
        // 3B, each rated 1.
        for (int n = 0; n < spec.positions.size(); ++n) {
            const QString slot = QString::number(n + 1);
            fields.emplace_back("Pos" + slot, spec.positions[n]);
            fields.emplace_back("Pos" + slot + "Rating", spec.rating);
            fields.emplace_back("Pos" + slot + "ErrorRating", "D");
        }
        team.batters[spec.key] = builder.addBatter(teamId, teamId + " " + spec.key, fields);
    }
    for (int k = 1; k <= 5; ++k)
        team.starters.push_back(builder.addPitcher(teamId, teamId + " Starter " + QString::number(k),
            {{"pitcherType", "S"}, {"Throws", k == 2 ? 255 : 65280}, {"Pos1", "P"}, {"Pos1Rating", 1},
                {"Pos1ErrorRating", "D"}, {"tiredRating", 20}}));
    for (int k = 1; k <= 4; ++k)
        team.relievers.push_back(builder.addPitcher(teamId, teamId + " Reliever " + QString::number(k),
            {{"pitcherType", "R"}, {"Throws", 65280}, {"Pos1", "P"}, {"Pos1Rating", 1}, {"Pos1ErrorRating", "D"}}));

    CreateTeamLineups(db, teamId);
    Recordset rows = db.openRecordset(
        "SELECT LineupID, LineupType, DepthType FROM Lineups WHERE teamID = ? ORDER BY LineupID", {teamId});
    for (; !rows.eof(); rows.moveNext()) {
        const QString type = rows["LineupType"].toText();
        // Takes the first four L rows in the order of their ids. A further one matches none of the
        // branches, as the last excludes L, and stays as it was created.
        if (type == QLatin1String("L") && team.lineupIds.size() < 4)
            team.lineupIds.push_back(rows["LineupID"].toLong());
        else if (type == QLatin1String("D"))
            team.depthIds[rows["DepthType"].toText()] = rows["LineupID"].toLong();
        else if (type != QLatin1String("L"))
            team.listIds[type] = rows["LineupID"].toLong();
    }

    // Lineups 0 and 1 bat the pitcher, 2 and 3 the DH; the odd ones are marked BattingvsL, the
    // even ones BattingvsR. So k = 2 is the DH lineup with BattingvsR set, named Lineup 3.
    for (size_t k = 0; k < team.lineupIds.size(); ++k) {
        const bool withDH = k >= 2;
        const bool againstLeft = k % 2 == 1;
        std::vector<std::pair<qint32, QString>> entries;
        for (const char* position : GameReadyBattingOrder)
            entries.emplace_back(team.batters[position], QLatin1String(position));
        // Added after the batting order, so the DH or the first starter bats last.
        entries.emplace_back(withDH ? team.batters["DH"] : team.starters[0], withDH ? "DH" : "P");
        setSlots(db, team.lineupIds[k], entries, "B",
            {{"BattingvsL", againstLeft}, {"BattingvsR", !againstLeft},
                {"LineupName", QStringLiteral("Lineup %1").arg(k + 1)}});
    }
    // Each depth row gets one substitute as its first entry, and one player may stand in several
    // rows, as IF does for 2B, SS and 3B. Every position named here needs its row among depthIds,
    // because looking up a missing key would add it with id 0.
    const std::map<QString, const char*> substitutes{{"C", "C2"}, {"1B", "1B2"}, {"2B", "IF"}, {"SS", "IF"},
        {"3B", "IF"}, {"LF", "OF"}, {"CF", "OF"}, {"RF", "OF"}, {"DH", "1B2"}, {"PH", "1B2"}};
    for (const auto& [position, substitute] : substitutes)
        setSlots(db, team.depthIds[position], {{team.batters[substitute], position}}, "B");
    std::vector<std::pair<qint32, QString>> rotation, relief;
    for (qint32 id : team.starters)
        rotation.emplace_back(id, "P");
    for (qint32 id : team.relievers)
        relief.emplace_back(id, "P");
    // Entries keep the order in which the pitchers were added, so Starter 1 heads the S row.
    setSlots(db, team.listIds["S"], rotation, "P");
    setSlots(db, team.listIds["R"], relief, "P");
    // The C row holds the first reliever alone, who also heads the R row. front needs a list that
    // is not empty, which the four relievers added above ensure.
    setSlots(db, team.listIds["C"], {relief.front()}, "P");
    return team;
}
