// A finished game in memory for the result writers' tests.
#include "game/writers/WriterGame.h"

namespace writer_tests {

// The result keeps a pointer to this object's own game, so a member-wise copy of a WriterGame
// would still point at the first object's game.
WriterGame::WriterGame()
{
    game.Visitor.Team.teamID = QStringLiteral("VIS");
    game.Visitor.Team.fullName = QStringLiteral("Visiting Club");
    game.Visitor.Team.shortName = QStringLiteral("Visitors");
    game.Home.Team.teamID = QStringLiteral("HOM");
    game.Home.Team.fullName = QStringLiteral("Home Club");
    game.Home.Team.shortName = QStringLiteral("Home");
    game.Inning = 9;
    BuildScoreSheetGrids(game.scoreSheet, game, false, false);
    result.game = &game;
    result.gameDate = QDate(1985, 5, 10);
    result.today = QDate(2024, 6, 1);
    result.look.backColor = 16192;
    result.look.foreColor = 16777215;
}

// The batting line and the fielding line are two separate entries filled from the same arguments.
// A test that changes a field through the returned reference changes the batting line alone, and
// the fielding line keeps the values given here.
GameBatterEntry& WriterGame::bat(Side side, int playerID, const QString& name, const QString& position, int slot)
{
    GameSide& team = game.side(side);
    GameBatterEntry line;
    line.PlayerID = playerID;
    line.PlayerType = QStringLiteral("B");
    line.PlayerName = name;
    line.Position = position;
    line.BattingSlot = std::uint8_t(slot);
    team.GameBatters.push_back(line);
    GameFielderEntry fielder;
    fielder.PlayerID = playerID;
    fielder.PlayerType = line.PlayerType;
    fielder.PlayerName = name;
    fielder.Position = position;
    fielder.BattingSlot = std::uint8_t(slot);
    team.GameFielders.push_back(fielder);
    return team.GameBatters.back();
}

// Nothing but playerID ties this record to a line made by bat, so a test that wants both for one
// player passes the same ID to each.
BatterRecord& WriterGame::batterRecord(Side side, int playerID, double average)
{
    BatterRecord record;
    record.playerID = playerID;
    record.Avg = average;
    game.side(side).Batters.push_back(record);
    return game.side(side).Batters.back();
}

UsedPitcherSlot& WriterGame::pitch(Side side, int playerID, const QString& name, int ipOuts)
{
    UsedPitcherSlot pitcher;
    pitcher.PitcherID = playerID;
    pitcher.PitcherName = name;
    pitcher.IPOuts = std::int16_t(ipOuts);
    game.side(side).UsedPitchers.push_back(pitcher);
    return game.side(side).UsedPitchers.back();
}

PitcherRecord& WriterGame::pitcherRecord(Side side, int playerID, int wins, int losses, int saves, double era)
{
    PitcherRecord record;
    record.playerID = playerID;
    record.W = qint16(wins);
    record.L = qint16(losses);
    record.SV = qint16(saves);
    record.ERA = era;
    game.side(side).Pitchers.push_back(record);
    return game.side(side).Pitchers.back();
}

// The longer list sets the inning: visitors {1, 0, 2} and home {0, 3} give inning 3 and 3 runs for
// each side, with the home third inning left unset. A second call with shorter lists leaves the
// later innings of the first call in place, though the totals start again from 0.
void WriterGame::lineScore(const std::vector<int>& visitorRuns, const std::vector<int>& homeRuns)
{
    game.Inning = std::uint8_t(std::max(visitorRuns.size(), homeRuns.size()));
    for (Side side : BothSides) {
        GameSide& team = game.side(side);
        const auto& runs = side == Side::Visitor ? visitorRuns : homeRuns;
        team.Runs = 0;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            // Innings count from 1 while the list counts from 0.
            team.setRunsInInning(int(k + 1), std::int16_t(runs[k]));
            team.Runs = std::int16_t(team.Runs + runs[k]);
        }
    }
}

QStringList linesOf(const QString& text)
{
    // A closing CR LF makes split give one empty string too many: "a\r\nb\r\n" becomes "a", "b",
    // "". One such string is dropped, so a blank line before it is still seen, and an empty text
    // gives no lines.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace writer_tests
