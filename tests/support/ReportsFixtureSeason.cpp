// The played fixture season of the reports' checks.
#include "support/ReportsFixtureSeason.h"

#include "support/ChartRecipes.h"
#include "support/GameReadyTeam.h"
#include "support/SeasonBuilder.h"

#include "app/Startup.h"
#include "data/LeagueRulesLoader.h"
#include "data/SeasonActivation.h"
#include "data/roster/LeaguesAndDivisions.h"
#include "data/roster/RosterLoading.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "league/seasons/SeasonPaths.h"
#include "platform/db/Database.h"
#include "program/Program.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// The schedule below pairs the clubs off, so this must stay even; it also sizes the club table.
constexpr int Clubs = 8;
const QString SeasonName = QStringLiteral("Fixture Season");

struct ClubSpec {
    const char* teamId;
    const char* fullName; // UTF-8
    int lgIdx;
    int divIdx;
};

// A club's place in this table is its index elsewhere: in the renamed players, the recipes and the
// schedule. The league and division numbers must be ones the season builder adds. Names hold
// accents, ampersands, an apostrophe and HTML tags, which a report must encode or escape to show
// as written.
const ClubSpec ClubSpecs[Clubs] = {
    {"MTL", "Montréal Étoiles", 1, 1},
    {"SMI", "Smith & Sons", 1, 1},
    {"MRK", "<b>X</b> & Co", 1, 2},
    {"OMA", "O'Malley's Nine", 1, 2},
    {"PLZ", "Plzeň Škoda", 2, 5},
    {"BOS", "Boston Beans", 2, 5},
    {"CHI", "Chicago Pipers", 2, 6},
    {"DEN", "Denver Peaks", 2, 6},
};

// Regulars renamed, by club and position.
struct PlayerSpec {
    int club;
    const char* position;
    const char* name;
};
const PlayerSpec BatterNames[] = {
    {0, "CF", "José Nuñez"},
    {1, "SS", "Zoë <i>Quinn</i> & Co"},
    {4, "1B", "Łukasz Dvořák"},
};
const char* const StarterName = "Renée O'Day"; // the first club's ace

} // namespace

Database& ReportsFixtureSeason::db()
{
    return *program->season.SeasonDb;
}

// Reads teams, leagues and rules afresh at each call. The database pointer is borrowed, so the
// result must not outlive this fixture's open season.
ExportSeason ReportsFixtureSeason::exportSeason()
{
    ExportSeason season;
    season.db = &db();
    season.seasonName = program->season.ActiveSeasonName;
    season.rules = rosterLoadRules(*program);
    season.teams = readAllTeams(db(), 0);
    season.leagues = readLeagues(db());
    season.resultsFolder = gameResultsPath(program->app.DataPath, season.seasonName);
    season.colours = ReportColours{0x003F40, 0xFFFFFF};
    return season;
}

// Builds the season in steps that lean on each other: leagues and divisions, clubs with average
// charts, then renamed and stronger or weaker players, then the schedule, and only then the run
// that plays it.
std::unique_ptr<ReportsFixtureSeason> playReportsFixtureSeason(int rounds, std::uint64_t seed)
{
    auto fixture = std::make_unique<ReportsFixtureSeason>();
    Program& program = *(fixture->program = fixture->folder.makeProgram());
    program.season.SeasonDb = Database::open(fixture->folder.addSeason(SeasonName, true));
    program.season.ActiveSeasonName = SeasonName;
    Database& db = fixture->db();
    // SQLite then does not wait for writes to reach the disk; a throwaway season can afford to be
    // lost in a power cut.
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    SeasonBuilder builder(db);
    builder.addLeague(1, QStringLiteral("Ligue Américaine"), QStringLiteral("LA"));
    builder.addLeague(2, QStringLiteral("National & Co League"), QStringLiteral("NL"));
    builder.addDivision(1, QStringLiteral("East"), 1);
    builder.addDivision(2, QStringLiteral("West"), 1);
    builder.addDivision(5, QStringLiteral("East"), 2);
    builder.addDivision(6, QStringLiteral("West"), 2);

    std::vector<GameReadyTeam> teams;
    for (int c = 0; c < Clubs; ++c) {
        const ClubSpec& spec = ClubSpecs[c];
        const QString id = QString::fromLatin1(spec.teamId);
        // Parks repeat every four clubs: indexes 0 to 7 get parks 1, 2, 3, 4, 1, 2, 3, 4. Only the
        // clubs of league 1 have HomeDH set.
        teams.push_back(addGameReadyTeam(db, id, QString::fromUtf8(spec.fullName),
            {{"ParkID", c % 4 + 1}, {"lgID", spec.lgIdx == 1 ? QStringLiteral("AL") : QStringLiteral("NL")},
                {"lgIdx", spec.lgIdx}, {"divIdx", spec.divIdx}, {"HomeDH", spec.lgIdx == 1}}));
        giveLeagueAverageCharts(db, id);
        // The players' rows carry a league index of their own, set here to match the club's. A
        // table name cannot be bound as a parameter, so it is put into the text.
        for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
            db.execute(
                QStringLiteral("UPDATE %1 SET lgIdx = ? WHERE teamID = ?").arg(QLatin1String(table)), {spec.lgIdx, id});
    }
    for (const PlayerSpec& player : BatterNames)
        builder.update(QStringLiteral("ZOLTBatters"), QStringLiteral("playerID"),
            teams[size_t(player.club)].batters.at(QLatin1String(player.position)),
            {{"playerName", QString::fromUtf8(player.name)}});
    builder.update(QStringLiteral("ZOLTPitchers"), QStringLiteral("playerID"), teams[0].starters.at(0),
        {{"playerName", QString::fromUtf8(StarterName)}});
    // Stronger and weaker players, so that the boards have leaders apart.
    giveBatterRecipe(db, teams[0].batters.at("CF"), ChartRecipe::Power);
    giveBatterRecipe(db, teams[1].batters.at("SS"), ChartRecipe::Contact);
    givePitcherRecipe(db, teams[0].starters.at(0), ChartRecipe::Ace);
    givePitcherRecipe(db, teams[5].relievers.at(0), ChartRecipe::Reliever);

    // The circle method: every club plays once a day, each pairing once every seven rounds.
    SeasonBuilder schedule(db);
    QDate day(1985, 4, 1);
    std::vector<int> ring(Clubs);
    for (int c = 0; c < Clubs; ++c)
        ring[size_t(c)] = c;
    for (int round = 0; round < rounds; ++round, day = day.addDays(1)) {
        for (int pair = 0; pair < Clubs / 2; ++pair) {
            // The ring is folded: round 0 pairs 0-7, 1-6, 2-5 and 3-4.
            const GameReadyTeam& a = teams[size_t(ring[size_t(pair)])];
            const GameReadyTeam& b = teams[size_t(ring[size_t(Clubs - 1 - pair)])];
            // After seven rounds the same pair stands in the same place and round / 7 has grown by
            // one, so the sides swap: clubs 0 and 7 meet unswapped in round 0 and swapped in round
            // 7.
            const bool swap = (round / (Clubs - 1) + pair) % 2 == 1;
            schedule.addScheduledGame(
                day.toString(QStringLiteral("MM/dd/yyyy")), (swap ? b : a).teamIdx, (swap ? a : b).teamIdx);
            ++fixture->scheduledGames;
        }
        // The first club stays put and the rest move on one place: 0 1 2 3 4 5 6 7 becomes 0 7 1 2
        // 3 4 5 6.
        std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
    }
    RebuildTeamVsTeam(db);
    LoadPitcherRestRows(db, program.rules);
    program.settings.ResultsFormat = QStringLiteral("H");

    for (const ClubSpec& club : ClubSpecs)
        fixture->names << QString::fromUtf8(club.fullName);
    for (const PlayerSpec& player : BatterNames)
        fixture->names << QString::fromUtf8(player.name);
    fixture->names << QString::fromUtf8(StarterName);

    CheckedRunOptions options;
    options.runSeed = seed;
    options.resultFiles = true;
    fixture->run = PlayCheckedSeason(program, options);
    return fixture;
}

// Opens a season that already exists in `dataFolder` rather than building one. Returns null when
// the settings or the season cannot be loaded, so callers must check.
std::unique_ptr<ReportsFixtureSeason> openReportsSeason(const QString& dataFolder, const QString& seasonName)
{
    auto opened = std::make_unique<ReportsFixtureSeason>();
    Program& program = *(opened->program = std::make_unique<Program>(FakeServices::make(opened->folder.fakes)));
    program.app.DataPath = QFileInfo(dataFolder).absoluteFilePath();
    program.CommonDb = Database::open(program.app.DataPath + QStringLiteral("/DATA08/ZOLT Common.mdb"));
    if (!loadSettings(program) || !OpenSeasonByName(program, seasonName))
        return nullptr;
    Database& db = opened->db();
    // Only games already played are counted, and that one number stands for posted, scheduled and
    // run games alike; games still to play are not in scheduledGames.
    opened->run.posted = opened->scheduledGames
        = int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Schedule WHERE Played <> 0")).toLong());
    opened->run.games = opened->run.posted;
    for (const TeamListEntry& team : readAllTeams(db, 0))
        opened->names << team.fullName;
    return opened;
}
