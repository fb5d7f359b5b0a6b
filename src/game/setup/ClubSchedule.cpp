// A club's games in the season's schedule.
#include "game/setup/ClubSchedule.h"

#include "platform/db/Database.h"
#include "state/season/LeagueRules.h"

#include <cmath>
#include <optional>

namespace {

// Gathers a club's scheduled games and, for the played ones, whether the designated hitter was
// used. One path queries the season for a single club; the other reads the whole schedule once,
// indexes it by club and answers each club from memory. Both decide the designated hitter through
// the same helper, so their answers agree as long as the schedule has not changed in between.
bool WithDH(const LeagueRules& rules, const Value& homeDH)
{
    // The home team's field is converted only when the league rule is off and the home team rule
    // is on. A Null there, as the left join gives for an unknown home team, therefore does no harm
    // under the other rules.
    return rules.LeagueDH != 0 || (rules.HometeamDH != 0 && homeDH.toBool());
}

// The club a team index field holds as the database compares it with one: a whole number, or
// none for a Null, a text or a fraction.
std::optional<std::int64_t> ClubIndex(const Value& field)
{
    if (const auto* whole = std::get_if<qint64>(&field.variant()))
        return *whole;
    // A whole double counts as its integer, 12.0 as 12, while 12.5 names no club. Below 2^53 whole
    // doubles are exact and the cast cannot overflow; NaN and infinity fail the tests.
    if (const auto* number = std::get_if<double>(&field.variant()))
        if (std::trunc(*number) == *number && std::fabs(*number) < 0x1p53)
            return std::int64_t(*number);
    return std::nullopt;
}

} // namespace

ClubSchedule ReadClubSchedule(Database& season, std::int32_t teamIdx, const LeagueRules& rules)
{
    ClubSchedule club;
    auto games = season.openRecordset(QStringLiteral("SELECT s.GameID, t.HomeDH, s.Played FROM Schedule s LEFT JOIN "
                                                     "ZOLTTeams t ON t.TeamIdx = s.HomeTeamIndex WHERE "
                                                     "s.VisitorTeamIndex = ? OR s.HomeTeamIndex = ?"),
        {teamIdx, teamIdx});
    club.scheduled = games.recordCount();
    // Unplayed games count in the total only; their GameID and designated hitter field are not
    // converted.
    for (; !games.eof(); games.moveNext())
        if (games.field(2).toBool())
            club.playedWithDH.insert(std::int32_t(games.field(0).toInt64()), WithDH(rules, games.field(1)));
    return club;
}

ScheduleOfClubs ScheduleOfClubs::read(Database& season)
{
    ScheduleOfClubs schedule;
    auto games = season.openRecordset(
        QStringLiteral("SELECT s.GameID, t.HomeDH, s.Played, s.VisitorTeamIndex, s.HomeTeamIndex FROM Schedule s "
                       "LEFT JOIN ZOLTTeams t ON t.TeamIdx = s.HomeTeamIndex"));
    schedule.games_.reserve(std::size_t(games.recordCount()));
    for (; !games.eof(); games.moveNext()) {
        const std::optional<std::int64_t> visitor = ClubIndex(games.field(3));
        const std::optional<std::int64_t> home = ClubIndex(games.field(4));
        if (!visitor && !home)
            continue;
        const std::size_t index = schedule.games_.size();
        // The values are kept unconverted so that a bad field raises only when a club that plays
        // in that game is asked for.
        schedule.games_.push_back({games.field(0), games.field(1), games.field(2)});
        if (visitor)
            schedule.clubGames_[*visitor].push_back(index);
        // A game naming one club on both sides is entered once, as the single-club query returns
        // its row once.
        if (home && home != visitor)
            schedule.clubGames_[*home].push_back(index);
    }
    return schedule;
}

ClubSchedule ScheduleOfClubs::of(std::int32_t teamIdx, const LeagueRules& rules) const
{
    ClubSchedule club;
    const auto games = clubGames_.find(teamIdx);
    // A club without games gets a total of 0 and no played games, not an error.
    if (games == clubGames_.end())
        return club;
    club.scheduled = int(games->second.size());
    for (const std::size_t index : games->second) {
        const Game& game = games_[index];
        if (game.played.toBool())
            club.playedWithDH.insert(std::int32_t(game.gameID.toInt64()), WithDH(rules, game.homeDH));
    }
    return club;
}
