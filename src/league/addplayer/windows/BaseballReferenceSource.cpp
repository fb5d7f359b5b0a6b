// The Baseball Reference player list and seasons, as the add-player window takes them.
#include "league/addplayer/windows/BaseballReferenceSource.h"

#include "league/addplayer/BBRefImportSeasons.h"
#include "league/addplayer/BBRefPlayers.h"

// Supplies the window's two Baseball Reference callbacks: one lists a team's players, the other
// loads a chosen player's seasons by name and position.
BaseballReferenceList baseballReferenceList(const QString& teamID)
{
    BaseballReferenceList list;
    list.players = [](Database& season, const QString& team) {
        std::vector<BaseballReferenceList::Player> players;
        // The throwing hand stays empty here; it comes with the seasons, as throwsColor.
        for (const BBRefListedPlayer& listed : bbRefPlayerList(season, team))
            players.push_back({listed.PlayerID, listed.bats, QString(), listed.name, listed.POS});
        return players;
    };
    // teamID is captured by value because the callback outlives this call.
    list.seasons = [teamID](Database& season, const BaseballReferenceList::Player& player) {
        const BBRefPlayerSeasons found = loadBBRefPlayerSeasons(season, teamID, player.name, player.position);
        BaseballReferenceList::Seasons seasons;
        seasons.seasons = bbRefImportSeasons(found);
        // Texts follow the order of the found lines.
        for (const BBRefSeasonLine& line : found.lines)
            seasons.items << line.text;
        seasons.importName = found.ImportPlayerName;
        seasons.throwsColor = found.ImportThrowsColor;
        return seasons;
    };
    return list;
}
