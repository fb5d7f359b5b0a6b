// Makes the data folder the quick-play benchmark plays: a season "Fixture" of 26 game-ready teams
// in two leagues with the league-average recipe charts and a ballpark each, and a schedule of 162
// games a team (2,106 games, 13 a day from 1 April 1985, each pairing by the circle method).
// Built with the tests, not run by ctest:
//     ./build/quickplay_fixture /tmp/qp && ./build/tarquel-quickplay --data-folder /tmp/qp --season Fixture --all
//     --seed 1
#include "league/seasons/SeasonFiles.h"
#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Teams = 26;
constexpr int GamesPerTeam = 162;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2 || QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::fprintf(stderr, "usage: quickplay_fixture NEW-FOLDER\n");
        return 2;
    }
    TestDataFolder folder;
    {
        auto season = Database::open(folder.addSeason(QStringLiteral("Fixture"), true));
        Transaction transaction(*season);
        std::vector<GameReadyTeam> teams;
        for (int t = 0; t < Teams; ++t) {
            const QString id = QStringLiteral("T%1").arg(t + 1, 2, 10, QLatin1Char('0'));
            teams.push_back(addGameReadyTeam(*season, id, QStringLiteral("Team %1").arg(t + 1),
                {{"ParkID", 3}, {"lgID", t < Teams / 2 ? QStringLiteral("AL") : QStringLiteral("NL")}}));
            giveLeagueAverageCharts(*season, id);
        }
        SeasonBuilder schedule(*season);
        QDate day(1985, 4, 1);
        std::vector<int> ring(Teams);
        for (int t = 0; t < Teams; ++t)
            ring[size_t(t)] = t;
        for (int round = 0; round < GamesPerTeam; ++round, day = day.addDays(1)) {
            for (int pair = 0; pair < Teams / 2; ++pair) {
                const GameReadyTeam& a = teams[size_t(ring[size_t(pair)])];
                const GameReadyTeam& b = teams[size_t(ring[size_t(Teams - 1 - pair)])];
                const bool swap = (round + pair) % 2 == 1;
                schedule.addScheduledGame(
                    day.toString(QStringLiteral("MM/dd/yyyy")), (swap ? b : a).teamIdx, (swap ? a : b).teamIdx);
            }
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
        transaction.commit();
    }
    if (!copyFolderTree(folder.path(), QString::fromLocal8Bit(argv[1])).ok()) {
        std::fprintf(stderr, "quickplay_fixture: the folder could not be copied\n");
        return 1;
    }
    std::printf("season \"Fixture\": %d teams, %d games\n", Teams, Teams * GamesPerTeam / 2);
    return 0;
}
