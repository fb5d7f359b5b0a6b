// A game laid out by hand for play-resolution tests: two sides of nine (the pitcher bats ninth),
// charts every test fills for itself, fielding and error-rating charts whose rows are easy to
// tell apart, people managing both sides, and throws scripted one play at a time.
#pragma once

#include "game/engine/GameEngine.h"
#include "game/play/PlayResolution.h"
#include "game/record/BoxScore.h"
#include "program/Program.h"
#include "support/FakeServices.h"
#include "support/GameFakes.h"

#include <gtest/gtest.h>

namespace playtest {

inline constexpr std::uint32_t Green = ChartColour::Green, Blue = ChartColour::Blue, Red = ChartColour::Red,
                               Yellow = ChartColour::Yellow, White = ChartColour::White;

// The play dice of a throw that changes nothing: no out becomes an error, the error column 1.
inline PlayDice quietDice()
{
    PlayDice dice;
    dice.PlayPercent1 = dice.PlayPercent2 = dice.PlayPercent3 = 50;
    dice.FieldingRoll = 20;
    dice.OutErrorRoll = 20;
    dice.ErrorColumn = 1;
    dice.PlayPercent4 = dice.PlayPercent5 = dice.PlayPercent6 = 50;
    dice.FielderChoicePercent = 50;
    dice.ErrorTypeRoll = 10;
    return dice;
}

// The fielding chart's rows each name one fielder, so a test sees which row was read: ground
// balls "IM", fly balls "OF", the defence's outs "IC", bunts "P", singles "CF", other hits "RF",
// errors "3B". Every error-rating row lets the error stand.
inline void fillCommonCharts(GameDataState& data)
{
    const char* rows[] = {"IM", "OF", "IC", "P", "CF", "RF", "3B"};
    for (int row = 1; row <= 7; ++row)
        data.FieldingChart[row].Roll.fill(QLatin1String(rows[row - 1]));
    for (int row = 1; row <= 23; ++row)
        data.ErrorRatingChart[row].RollColor.fill(std::int32_t(White));
}

class PlayFixture : public ::testing::Test {
protected:
    // The batting order's positions; the pitcher bats ninth.
    static constexpr const char* Positions[9] = {"CF", "SS", "1B", "RF", "LF", "3B", "2B", "C ", "P "};

    void SetUp() override
    {
        engine = std::make_unique<GameEngine>(program, FakeGameSeams::make(fakes));
        registerPlayResolution(*engine);
        fillCommonCharts(program.gameData);
        makeSide(Side::Visitor, 100);
        makeSide(Side::Home, 200);
        SetupBoxScore(game(), false);
    }

    GameState& game() { return program.game; }
    Play& play() { return program.game.play; }
    LineupDetails& lineup(Side side) { return game().side(side).LineupDetails; }
    PitcherRecord& pitcher(Side side) { return game().side(side).Pitchers.front(); }
    BatterRecord& batter(Side side, int slot) { return game().side(side).Batters[std::size_t(slot - 1)]; }

    // A cell of the home pitcher's chart (the visitors bat first) and of the visitors' leadoff
    // batter's chart against either hand.
    void pitcherCell(int number, const char* text, std::uint32_t colour)
    {
        pitcher(Side::Home).PitchCell[std::size_t(number - 10)] = QLatin1String(text);
        pitcher(Side::Home).PitchColor[std::size_t(number - 10)] = qint32(colour);
    }
    void batterCell(int number, const char* text, std::uint32_t colour)
    {
        for (auto* cells : {&batter(Side::Visitor, 1).vsLCell, &batter(Side::Visitor, 1).vsRCell})
            (*cells)[std::size_t(number - 10)] = QLatin1String(text);
        for (auto* colours : {&batter(Side::Visitor, 1).vsLColor, &batter(Side::Visitor, 1).vsRColor})
            (*colours)[std::size_t(number - 10)] = qint32(colour);
    }

    // A new game at its first pitch, the charts as they now stand: nobody on, no runs.
    void startGame()
    {
        for (Side side : BothSides) {
            GameSide& team = game().side(side);
            team.LineupDetails.RunnerOnFirst = team.LineupDetails.RunnerOnSecond = team.LineupDetails.RunnerOnThird = 0;
            team.Runs = team.Hits = team.Errors = team.LOB = 0;
            team.RunsByInning.clear();
        }
        engine->start();
    }
    // A throw of chart number `number` on the sheet in force.
    void roll(int number, const PlayDice& dice = quietDice())
    {
        fakes.random->playDice(dice);
        engine->playControl(PlayControl::manual(number));
    }

    FakeServices services;
    Program program{FakeServices::make(services)};
    FakeGameSeams fakes;
    std::unique_ptr<GameEngine> engine;

private:
    void makeSide(Side side, qint32 firstId)
    {
        GameSide& team = game().side(side);
        team.Team.shortName = side == Side::Visitor ? QStringLiteral("VIS") : QStringLiteral("HOM");
        team.TeamName = team.Team.shortName;
        PitcherRecord arm;
        arm.playerID = firstId + 50;
        arm.playerName = team.Team.shortName + QStringLiteral(" Pitcher");
        arm.pitcherType = QStringLiteral("S");
        arm.Throws = 65280;
        arm.PitchCell.edit().fill(QStringLiteral(" "));
        arm.PitchColor.fill(qint32(Green));
        arm.BatCell.edit().fill(QStringLiteral("F"));
        arm.BatColor.fill(qint32(White));
        arm.BBRating = arm.SORating = 40;
        team.Pitchers = {arm};
        LineupDetails& details = team.LineupDetails;
        for (int slot = 1; slot <= 9; ++slot) {
            const bool pitcherBats = slot == 9;
            BatterRecord bat;
            bat.playerID = firstId + slot;
            bat.playerName = team.Team.shortName + QStringLiteral(" Batter %1").arg(slot);
            bat.bats = 65280;
            for (auto* cells : {&bat.vsLCell, &bat.vsRCell})
                cells->edit().fill(QStringLiteral("F"));
            for (auto* colours : {&bat.vsLColor, &bat.vsRColor})
                colours->fill(qint32(White));
            bat.BBRating = bat.SORating = 40;
            team.Batters.push_back(bat);
            details.PlayerID[slot] = pitcherBats ? arm.playerID : bat.playerID;
            details.PlayerName[slot] = pitcherBats ? arm.playerName : bat.playerName;
            details.PlayerType[slot] = pitcherBats ? QStringLiteral("P") : QStringLiteral("B");
            details.Position[slot] = QLatin1String(Positions[slot - 1]);
            details.ErrorRating[slot] = QStringLiteral("D");
            details.Bats[slot] = 65280;
            details.RunRating[slot] = 2;
        }
        details.PitcherID = arm.playerID;
        details.PitcherName = arm.playerName;
        details.PitcherThrows = 65280;
        details.PitcherErrorRating = QStringLiteral("D");
        details.PitcherType = QStringLiteral("S");
    }
};

} // namespace playtest
