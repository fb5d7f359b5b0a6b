// The clubs' games in the schedule, read for one club and for every club at once.
#include "SetupFixture.h"

#include "game/setup/ClubSchedule.h"
#include "platform/db/DbError.h"
#include "state/season/LeagueRules.h"
#include "support/SeasonBuilder.h"

#include <variant>

namespace {

class ClubScheduleTest : public SetupFixture { };

// The club's games, or the error their read raised.
template <class Read> std::variant<ClubSchedule, QString> games(Read read)
{
    try {
        return read();
    } catch (const DbError& error) {
        return error.message();
    }
}

bool same(const std::variant<ClubSchedule, QString>& a, const std::variant<ClubSchedule, QString>& b)
{
    if (a.index() != b.index())
        return false;
    if (a.index() == 1)
        return std::get<1>(a) == std::get<1>(b);
    return std::get<0>(a).scheduled == std::get<0>(b).scheduled
        && std::get<0>(a).playedWithDH == std::get<0>(b).playedWithDH;
}

// The schedule read once for every club gives each club what its own read gives: its games home
// and away, the played ones with the designated hitter as the rules and the home club say; a
// played game at a home club without a team row is refused where the home club's rule is asked.
TEST_F(ClubScheduleTest, EveryClubsGamesAreThoseItsOwnReadGives)
{
    const GameReadyTeam third = addGameReadyTeam(db(), "THR", "Third Club");
    SeasonBuilder builder(db());
    builder.update("ZOLTTeams", "teamID", "HOM", {{"HomeDH", -1}});
    const Fields played{{"Played", -1}};
    const qint32 vis = visitors.teamIdx, hom = home.teamIdx, thr = third.teamIdx, missing = 999;
    builder.addScheduledGame("05/10/1985", vis, hom, played);
    builder.addScheduledGame("05/11/1985", hom, vis, played);
    builder.addScheduledGame("05/12/1985", vis, hom);
    builder.addScheduledGame("05/12/1985", thr, vis, played);
    builder.addScheduledGame("05/13/1985", vis, thr);
    builder.addScheduledGame("05/13/1985", thr, hom, played);
    builder.addScheduledGame("05/14/1985", vis, missing, played);

    const ScheduleOfClubs schedule = ScheduleOfClubs::read(db());
    for (const auto& [leagueDH, hometeamDH] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{0, 0}}) {
        LeagueRules rules;
        rules.LeagueDH = qint16(leagueDH);
        rules.HometeamDH = qint16(hometeamDH);
        for (const qint32 club : {vis, hom, thr, missing, 555}) {
            const auto read = games([&] { return ReadClubSchedule(db(), club, rules); });
            EXPECT_TRUE(same(games([&] { return schedule.of(club, rules); }), read))
                << club << " " << leagueDH << " " << hometeamDH;
            EXPECT_EQ(std::holds_alternative<QString>(read), hometeamDH != 0 && (club == vis || club == missing))
                << club << " " << leagueDH << " " << hometeamDH;
        }
    }
    LeagueRules homeDH;
    homeDH.HometeamDH = -1;
    const ClubSchedule atHome = schedule.of(hom, homeDH);
    EXPECT_EQ(atHome.scheduled, 4);
    EXPECT_EQ(atHome.playedWithDH.size(), 3);
    EXPECT_EQ(atHome.playedWithDH.values().count(true), 2);
}

} // namespace
