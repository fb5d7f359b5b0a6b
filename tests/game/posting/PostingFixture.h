// Two teams ready for a game in a fresh season with the league's rest rules and injuries, a
// scheduled game between them, and a finished game of theirs made by hand, ready to be posted.
#pragma once

#include "support/FinishedGameBuilder.h"
#include "support/GameReadyTeam.h"
#include "support/TestDataFolder.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamVsTeam.h"
#include "game/posting/PostingDriver.h"
#include "program/Program.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace posting_tests {

using finished_game::Counts;
using finished_game::FinishedGameBuilder;

class PostingFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        program = folder.makeProgram();
        program->season.SeasonDb = Database::open(folder.addSeason("Replay", true));
        visitors = addGameReadyTeam(db(), "VIS", "Visiting Club");
        home = addGameReadyTeam(db(), "HOM", "Home Club");
        RebuildTeamVsTeam(db());
        LoadPitcherRestRows(db(), program->rules);
        program->rules.UseYellowXInjuryChart = -1;
        gameId = schedule("05/10/1985");
    }

    Database& db() { return *program->season.SeasonDb; }
    GameState& game() { return program->game; }

    qint32 schedule(const QString& date)
    {
        return SeasonBuilder(db()).addScheduledGame(date, visitors.teamIdx, home.teamIdx);
    }

    // The game `id` on `date` with both teams' records read, its box scores still empty.
    FinishedGameBuilder newGame(qint32 id, QDate date = QDate(1985, 5, 10))
    {
        return FinishedGameBuilder(*program, visitors.teamIdx, home.teamIdx, id, date);
    }

    // A nine-inning game the visitors win 5-3 on 9 hits to 6: their starter goes seven innings
    // for the win, a reliever one, the closer one for the save; a bench player pinch-hits for
    // their pitcher. The home starter pitches eight innings and loses.
    FinishedGameBuilder& playTypicalGame(FinishedGameBuilder& g)
    {
        const Side V = Side::Visitor, H = Side::Home;
        const auto& vb = visitors.batters;
        g.bat(V, vb.at("CF"), "B", "CF", {{"AB", 4}, {"H", 2}, {"R", 1}, {"2B", 1}, {"SO", 1}}, {{"PutOuts", 3}})
            .bat(V, vb.at("SS"), "B", "SS", {{"AB", 4}, {"H", 1}, {"R", 1}, {"RBI", 1}, {"BB", 1}},
                {{"PutOuts", 2}, {"Assists", 4}, {"DoublePlays", 1}})
            .bat(V, vb.at("1B"), "B", "1B", {{"AB", 4}, {"H", 2}, {"R", 1}, {"HR", 1}, {"RBI", 2}},
                {{"PutOuts", 9}, {"DoublePlays", 1}})
            .bat(V, vb.at("RF"), "B", "RF", {{"AB", 4}, {"SO", 2}}, {{"PutOuts", 2}})
            .bat(V, vb.at("LF"), "B", "LF", {{"AB", 3}, {"H", 1}, {"BB", 1}, {"R", 1}, {"RBI", 1}}, {{"PutOuts", 1}})
            .bat(V, vb.at("3B"), "B", "3B", {{"AB", 4}, {"H", 1}, {"RBI", 1}}, {{"Assists", 2}, {"Errors", 1}})
            .bat(V, vb.at("2B"), "B", "2B", {{"AB", 4}, {"SO", 1}, {"GIDP", 1}},
                {{"PutOuts", 3}, {"Assists", 3}, {"DoublePlays", 1}})
            .bat(V, vb.at("C"), "B", "C ", {{"AB", 3}, {"H", 1}, {"R", 1}}, {{"PutOuts", 7}})
            .bat(V, visitors.starters[0], "P", "P ", {{"AB", 2}, {"SO", 1}}, {{"Assists", 1}})
            .bat(V, vb.at("OF"), "B", "PH", {{"AB", 1}, {"H", 1}})
            .pitch(V, visitors.starters[0],
                {{"IPOuts", 21}, {"OppHits", 6}, {"OppRuns", 3}, {"ER", 2}, {"OppBB", 2}, {"OppSO", 5}, {"BF", 29},
                    {"W", 1}})
            .pitch(V, visitors.relievers[1], {{"IPOuts", 3}, {"OppSO", 1}, {"BF", 3}})
            .pitch(V, visitors.relievers[0], {{"IPOuts", 3}, {"BF", 3}, {"SV", 1}});
        const auto& hb = home.batters;
        g.bat(H, hb.at("CF"), "B", "CF", {{"AB", 4}, {"H", 1}, {"R", 1}}, {{"PutOuts", 4}})
            .bat(H, hb.at("SS"), "B", "SS", {{"AB", 4}, {"H", 2}, {"R", 1}, {"RBI", 1}, {"2B", 1}},
                {{"PutOuts", 1}, {"Assists", 3}})
            .bat(H, hb.at("1B"), "B", "1B", {{"AB", 4}, {"H", 1}, {"R", 1}, {"HR", 1}, {"RBI", 1}}, {{"PutOuts", 8}})
            .bat(H, hb.at("RF"), "B", "RF", {{"AB", 3}, {"BB", 1}, {"SO", 1}}, {{"PutOuts", 2}})
            .bat(H, hb.at("LF"), "B", "LF", {{"AB", 4}, {"H", 1}, {"RBI", 1}}, {{"PutOuts", 3}})
            .bat(H, hb.at("3B"), "B", "3B", {{"AB", 3}, {"BB", 1}, {"SO", 2}}, {{"Assists", 2}})
            .bat(H, hb.at("2B"), "B", "2B", {{"AB", 4}, {"H", 1}}, {{"PutOuts", 2}, {"Assists", 4}, {"DoublePlays", 1}})
            .bat(H, hb.at("C"), "B", "C ", {{"AB", 3}, {"SO", 1}}, {{"PutOuts", 6}, {"PassBalls", 1}})
            .bat(H, home.starters[0], "P", "P ", {{"AB", 2}, {"SO", 1}}, {{"Assists", 1}})
            .pitch(H, home.starters[0],
                {{"IPOuts", 24}, {"OppHits", 9}, {"OppRuns", 5}, {"ER", 4}, {"OppBB", 2}, {"OppSO", 5}, {"BF", 37},
                    {"L", 1}});
        return g.finish(9);
    }

    // A value of the season database.
    Value value(const QString& sql, const Params& params = {}) { return db().scalar(sql, params); }
    qint64 number(const QString& sql, const Params& params = {}) { return value(sql, params).orIfNull(0).toInt64(); }

    // A player's row as text.
    QString dumpRow(const QString& table, qint32 playerId)
    {
        Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE playerID = ?").arg(table), {playerId});
        QStringList values;
        for (int f = 0; f < rs.fieldCount(); ++f)
            values << rs.field(f).toText();
        return values.join(u'|');
    }

    TestDataFolder folder;
    std::unique_ptr<Program> program;
    GameReadyTeam visitors, home;
    qint32 gameId = 0;
};

} // namespace posting_tests
