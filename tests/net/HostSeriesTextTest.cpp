// The series text of the host's header: the standing of the tournament series the scheduled game
// belongs to, read from its TourneySchedule row, and "NADA" for every other game.
#include "net/startup/HostSeriesText.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include "program/Program.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class HostSeriesText : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Cup", true));
        SeasonBuilder season(db());
        hawks = season.addTeam("HAW", "Hawks", {{"shortName", "Hawks"}});
        owls = season.addTeam("OWL", "Owls", {{"shortName", "Owls"}});
        season.makeTournament({"HAW", "OWL"});
        // The round counters hold more than the series (two series can share a round): the
        // series' own played games give its standing.
        season.update(
            "TourneyTeams", "TeamIdx", hawks, {{"Round2W", 1}, {"Round2L", 0}, {"LRound2W", 3}, {"LRound2L", 1}});
        // Game 7 of the semi-finals in the losers' bracket of a three-round tournament, after
        // three games of that series (Hawks 2-1) and one of another.
        const QString insert = QStringLiteral(
            "INSERT INTO TourneySchedule (GameID, GameDate, VisitorTeamIndex, HomeTeamIndex, SeriesNbr, "
            "TourneyRound, NbrOfRounds, GamesNeededToWin, LosersBracket, Played, VisitorScore, HomeScore) "
            "VALUES (?, '10/03/1985', ?, ?, ?, 2, 3, 3, 1, ?, ?, ?)");
        db().execute(insert, {4, hawks, owls, 5, -1, 5, 2});
        db().execute(insert, {5, owls, hawks, 5, -1, 6, 1});
        db().execute(insert, {6, hawks, owls, 5, -1, 3, 0});
        db().execute(insert, {3, hawks, owls, 4, -1, 9, 0});
        db().execute(insert, {7, hawks, owls, 5, 0, 0, 0});
        program->rules.TourneyMode = -1;
        program->pregame.ExhibitionGame = false;
        program->pregame.CurrentGameID = 7;
    }

    Database& db() { return *program->season.SeasonDb; }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    qint32 hawks = 0;
    qint32 owls = 0;
};

TEST_F(HostSeriesText, ATournamentGameCarriesItsSeriesStandingAndEveryOtherGameNada)
{
    EXPECT_EQ(hostSeriesText(*program), QStringLiteral("Hawks lead Best of 5 Series 2-1 (Semi-Finals)"));

    const struct {
        const char* what;
        std::function<void(Program&)> change;
    } nada[] = {
        {"outside tournament mode", [](Program& p) { p.rules.TourneyMode = 0; }},
        {"an exhibition game", [](Program& p) { p.pregame.ExhibitionGame = true; }},
        {"a game the tournament does not hold", [](Program& p) { p.pregame.CurrentGameID = 8; }},
        {"visitors without their tournament row",
            [this](Program& p) {
                p.season.SeasonDb->execute(QStringLiteral("DELETE FROM TourneyTeams WHERE TeamIdx = ?"), {hawks});
            }},
    };
    for (const auto& c : nada) {
        auto copy = folder.makeProgram();
        copy->season.SeasonDb = Database::open(db().path());
        copy->rules = program->rules;
        copy->pregame = program->pregame;
        c.change(*copy);
        EXPECT_EQ(hostSeriesText(*copy), QStringLiteral("NADA")) << c.what;
    }
}

TEST_F(HostSeriesText, ASeasonWhoseTournamentTablesPredateTheLosersBracketStillGivesTheText)
{
    db().execute(QStringLiteral("ALTER TABLE TourneySchedule DROP COLUMN LosersBracket"));
    db().execute(QStringLiteral("ALTER TABLE TourneySchedule DROP COLUMN AdvanceToSeriesNbrL"));
    EXPECT_EQ(hostSeriesText(*program), QStringLiteral("Hawks lead Best of 5 Series 2-1 (Semi-Finals)"));
}

} // namespace
