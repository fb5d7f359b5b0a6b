// A person changes both sides' lineups through the lineup window during play, with and without the
// DH, and the game is played to its end and finished as the game-over window finishes it: the
// lineups the game kept, its box score, the posted logs and fielding rows and the result files must
// show what was played, not what was set up.
#include "settings/QStringPrinting.h"
#include "support/CheckedSeasonRun.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/LineupWindowDrag.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "game/data/GameRosters.h"
#include "game/engine/GameEngine.h"
#include "game/engine/PlayControl.h"
#include "game/gameover/GameOverRunner.h"
#include "game/lineup/LineupGrid.h"
#include "game/record/BoxScoreProof.h"
#include "game/save/SavedGame.h"
#include "game/save/SavedGameFixture.h"
#include "game/seams/GameRandom.h"
#include "game/tiring/Injury.h"
#include "game/windows/frmBoxScore.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmGameOver.h"
#include "game/windows/frmQuickPlay.h"
#include "game/windows/frmReminder.h"
#include "game/windows/frmScoreSheet.h"
#include "game/writers/ResultFigures.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

namespace lineupsplayed {

const QStringList Fielders{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

bool held(const QString& position)
{
    return Fielders.contains(position) || position == QLatin1String("DH") || position == QLatin1String("P");
}

// What the game holds of a side that cannot be: a man in two slots, a pitcher the box score does
// not credit, an active line for a man no longer in the slot.
QStringList sideFaults(const GameState& game, Side side, bool useDH)
{
    QStringList faults;
    const GameSide& team = game.side(side);
    const LineupDetails& details = team.LineupDetails;
    const QString name = team.Team.shortName + QLatin1Char(' ');
    std::set<std::int32_t> seen;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::int32_t id = details.PlayerID[slot];
        if (id != 0 && !seen.insert(id).second)
            faults << name + QStringLiteral("player %1 in two slots").arg(id);
        if (useDH && id != 0 && id == details.PitcherID && details.Position[slot] != QLatin1String("P "))
            faults << name + QStringLiteral("the pitcher also plays %1").arg(details.Position[slot]);
        const std::optional<std::size_t> line = FindGameBatter(team, slot);
        if (!line)
            faults << name + QStringLiteral("no active batting line in slot %1").arg(slot);
        else if (team.GameBatters[*line].PlayerID != id)
            faults << name
                    + QStringLiteral("slot %1's batting line is %2's, not %3's")
                          .arg(slot)
                          .arg(team.GameBatters[*line].PlayerID)
                          .arg(id);
    }
    if (team.UsedPitchers.empty() || team.UsedPitchers.back().PitcherID != details.PitcherID)
        faults << name
                + QStringLiteral("pitching: %1, credited: %2")
                      .arg(details.PitcherID)
                      .arg(team.UsedPitchers.empty() ? 0 : team.UsedPitchers.back().PitcherID);
    // One batting line a man, whatever positions he played, and the box score's fielding of them
    // all of the side's fielding.
    std::set<std::pair<QString, std::int32_t>> batters;
    int putOuts = 0;
    for (const GameBatterEntry& line : team.GameBatters) {
        if (!batters.insert({line.PlayerType, line.PlayerID}).second)
            faults << name + QStringLiteral("player %1 has two batting lines").arg(line.PlayerID);
        if (const auto fielding = matchingFielder(team, line))
            putOuts += fielding->PutOuts;
    }
    int fielded = 0;
    for (const GameFielderEntry& line : team.GameFielders)
        fielded += line.PutOuts;
    if (putOuts != fielded)
        faults << name + QStringLiteral("the box score shows %1 putouts of %2").arg(putOuts).arg(fielded);
    std::set<std::int32_t> pitchers;
    for (const UsedPitcherSlot& used : team.UsedPitchers)
        if (!pitchers.insert(used.PitcherID).second)
            faults << name + QStringLiteral("pitcher %1 has two pitching lines").arg(used.PitcherID);
    // The score sheet names each man of a slot once, "Starter, Second(3), Third(7)".
    const GridModel& sheet = game.scoreSheet.batters(side);
    static const QRegularExpression entered(QStringLiteral("\\(\\d+\\)$"));
    for (int row = 1; row < sheet.rows(); ++row) {
        QStringList names;
        for (QString entry : sheet.text(row, 5).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            names << entry.remove(entered);
        if (names.removeDuplicates() != 0)
            faults << name + QStringLiteral("the score sheet names a man twice: %1").arg(sheet.text(row, 5));
    }
    return faults;
}

// What a change taken back must leave as it found it.
struct SideAsFound {
    LineupDetails details;
    std::array<qint32, 9> ids{};
    std::array<QString, 9> positions;
    qint32 pitcher = 0;
    std::vector<std::tuple<qint32, QString, bool>> batters, fielders;
    std::vector<qint32> pitchers;
    bool defenseChanged = false;
    bool staminaPending = false;
    std::int16_t drTotal = 0;
    QString autoOuts;
    bool operator==(const SideAsFound&) const = default;
};

SideAsFound asFound(const GameSide& side)
{
    SideAsFound found;
    found.details = side.LineupDetails;
    const LineupRecord& lineup = side.Lineups[std::size_t(side.LineupIdx - 1)];
    found.ids = lineup.playerID;
    found.positions = lineup.Position;
    found.pitcher = lineup.playerIDP;
    for (const GameBatterEntry& line : side.GameBatters)
        found.batters.emplace_back(line.PlayerID, line.Position, line.Active);
    for (const GameFielderEntry& line : side.GameFielders)
        found.fielders.emplace_back(line.PlayerID, line.Position, line.Active);
    for (const UsedPitcherSlot& used : side.UsedPitchers)
        found.pitchers.push_back(used.PitcherID);
    found.defenseChanged = side.DefenseChanged;
    found.staminaPending = side.StaminaCheckPending;
    found.drTotal = side.DRTotal;
    found.autoOuts = side.AutoOutsText;
    return found;
}

// The parts of both sides and the game a change taken back changed.
QStringList changedSince(const GameState& game, const SideAsFound (&before)[2], bool staminaDue)
{
    QStringList changed;
    for (Side side : BothSides) {
        const SideAsFound now = asFound(game.side(side));
        const SideAsFound& was = before[side == Side::Visitor ? 0 : 1];
        const QString name = game.side(side).Team.shortName + QLatin1Char(' ');
        if (now.details != was.details)
            changed << name + "lineup details";
        if (now.ids != was.ids || now.positions != was.positions || now.pitcher != was.pitcher)
            changed << name + "lineup";
        if (now.batters != was.batters || now.fielders != was.fielders || now.pitchers != was.pitchers)
            changed << name + "box score lines";
        if (now.defenseChanged != was.defenseChanged)
            changed << name + "defence flag";
        if (now.staminaPending != was.staminaPending)
            changed << name + "stamina check pending";
        if (now.drTotal != was.drTotal || now.autoOuts != was.autoOuts)
            changed << name + "automatic outs";
    }
    if (game.StaminaCheckDue != staminaDue)
        changed << "stamina check due";
    return changed;
}

struct Demand {
    Side side = Side::Visitor;
    LineupChangeReason reason = LineupChangeReason::LineupButton;
};

class PlayedLineups : public ::testing::Test {
protected:
    PlayedLineups()
    {
        Database& season = *program().season.SeasonDb;
        SeasonBuilder(season).addLeague(1, "Test League", "TL");
        program().mainMenu = &menu;
        // A scheduled game of the season, so that it can be posted.
        LoadPitcherRestRows(season, program().rules);
        RebuildTeamVsTeam(season);
        program().season.ActiveSeasonName = QStringLiteral("Replay");
        program().roster.TeamList = readAllTeams(season, 0);
        gameId = SeasonBuilder(season).addScheduledGame("05/10/1985", fixture.visitors.teamIdx, fixture.home.teamIdx);
        program().pregame.CurrentGameID = gameId;
    }
    ~PlayedLineups() override
    {
        if (screen)
            screen->close();
        if (window)
            window->close();
    }
    Program& program() { return fixture.program(); }
    GameState& game() { return program().game; }
    GameSide& team(Side side) { return game().side(side); }
    const LineupRecord& lineup(Side side) { return team(side).Lineups[std::size_t(team(side).LineupIdx - 1)]; }
    std::string boxTexts()
    {
        QStringList texts;
        for (const MessageBoxRequest& box : fixture.folder().fakes.messages->shown)
            texts << box.text;
        for (const Prompt& prompt : fakes.prompter->asked)
            texts << prompt.text;
        return texts.join(QLatin1Char('|')).toStdString();
    }

    // Both sides' substitutions are the person's; the computer decides the plays.
    void open(bool useDH, std::uint64_t seed)
    {
        useDH_ = useDH;
        program().rules.LeagueDH = useDH ? -1 : 0;
        // Relievers who may pitch long, so that the bullpen lasts the changes of a whole game.
        program().rules.RelieverMaxIPOuts = 60;
        window = new frmGameLineups(program(), {});
        GameScreenLinks links;
        links.openLineupScreen = [this](frmGame& shown, Side side, LineupChangeReason reason) {
            demand = {side, reason};
            if (window)
                window->openForChange(shown, side, reason);
        };
        links.gameOver = [this](frmGame& shown) {
            over = true;
            if (gameOverWindow)
                openGameOverWindow(program(), shown);
        };
        links.openReport = openReport;
        const SideRoles roles{true, false, true};
        GameSeams seams = FakeGameSeams::make(fakes);
        seams.random = std::make_unique<SeededGameRandom>(seed);
        screen = fixture.open(ManagerRoles{roles, roles}, std::move(seams), std::move(links));
        ASSERT_TRUE(screen);
        ASSERT_EQ(program().pregame.UseDH, useDH);
    }

    bool atPitch()
    {
        return !game().GameIsOver && !game().GameOverPending && game().play.SheetCode == ChartSheet::Pitcher
            && screen->engine().nextInput().kind == NextInput::Kind::Throw && !window->isVisible();
    }

    // Plays on, meeting every change the game demands, until `reached` holds at a pitch; false at
    // the end of the game.
    bool playUntil(const std::function<bool()>& reached)
    {
        for (int presses = 0; presses < 4000; ++presses) {
            if (over || !screen)
                return false;
            if (window->isVisible()) {
                meetDemand();
                continue;
            }
            if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible()) {
                reminder->cmdOK->click();
                continue;
            }
            if (atPitch() && reached())
                return true;
            screen->cmdPlay->click();
        }
        ADD_FAILURE() << "the game did not go on";
        return false;
    }
    bool playUntilHalf(int inning, Side atBat)
    {
        return playUntil([=, this] { return game().Inning >= inning && game().HalfInning == atBat; });
    }
    void playToTheEnd()
    {
        playUntil([] { return false; });
        EXPECT_TRUE(over || game().GameIsOver);
        EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "");
        for (Side side : BothSides)
            EXPECT_EQ(sideFaults(game(), side, useDH_).join('\n').toStdString(), "") << "at the end";
        finishAndCheckPosted();
    }

    // Finished as the game-over window finishes it, with the statistics and both result files.
    void finishAndCheckPosted()
    {
        ASSERT_TRUE(game().GameIsOver);
        struct Played {
            QString teamId;
            std::vector<GameBatterEntry> batters;
            std::vector<GameFielderEntry> fielders;
            std::vector<UsedPitcherSlot> pitchers;
        };
        std::vector<Played> played;
        for (Side side : BothSides)
            played.push_back(
                {team(side).Team.teamID, team(side).GameBatters, team(side).GameFielders, team(side).UsedPitchers});
        GameOverOptions options = GameOverDefaults(program());
        options.SaveStats = options.SaveScoreSheet = options.SaveBoxScore = true;
        options.Format = QStringLiteral("T");
        const GameOverOutcome outcome = GameOverRunner(program(), files).finish(options);
        ASSERT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();
        Database& season = *program().season.SeasonDb;
        EXPECT_EQ(SeasonBookFaults(season, 1).join('\n').toStdString(), "");
        for (const Played& side : played)
            EXPECT_EQ(
                postedFaults(season, side.teamId, side.batters, side.fielders, side.pitchers).join('\n').toStdString(),
                "");
        QByteArray written;
        for (const auto& [path, bytes] : files.files)
            written += bytes;
        EXPECT_TRUE(outcome.filesNotWritten.isEmpty()) << outcome.filesNotWritten.join('\n').toStdString();
        for (const Played& side : played)
            for (const GameBatterEntry& line : side.batters)
                EXPECT_TRUE(written.contains(line.PlayerName.trimmed().toUtf8()))
                    << line.PlayerName.toStdString() << " is in no result file";
    }

    // Every man who entered has his logs, and each fielding position he played its row.
    QStringList postedFaults(Database& season, const QString& team, const std::vector<GameBatterEntry>& batters,
        const std::vector<GameFielderEntry>& fielders, const std::vector<UsedPitcherSlot>& pitchers)
    {
        QStringList faults;
        const auto logged = [&](const char* table, std::int32_t id) {
            return season
                       .scalar(
                           QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GameID = ? AND PlayerID = ? AND TeamID = ?")
                               .arg(QLatin1String(table)),
                           {gameId, id, team})
                       .toInt64()
                != 0;
        };
        for (const GameBatterEntry& line : batters)
            if (line.PlayerID != 0
                && !logged(line.PlayerType == QLatin1String("P") ? "ZOLTPitcherResultsLog" : "ZOLTBatterResultsLog",
                    line.PlayerID))
                faults << team
                        + QStringLiteral(" %1 (%2) has no log row").arg(line.PlayerName.trimmed(), line.Position);
        for (const UsedPitcherSlot& used : pitchers)
            if (!logged("ZOLTPitcherResultsLog", used.PitcherID))
                faults << team + QStringLiteral(" pitcher %1 has no log row").arg(used.PitcherName.trimmed());
        for (const GameFielderEntry& line : fielders) {
            if (line.PlayerID == 0 || line.Position == QLatin1String("PH") || line.Position == QLatin1String("PR")
                || line.Position == QLatin1String("DH"))
                continue;
            const std::int64_t games = season
                                           .scalar(QStringLiteral("SELECT SUM(GamesAtPos) FROM FieldingStats WHERE "
                                                                  "playerID = ? AND TeamID = ? AND playerType = ? AND "
                                                                  "Position = ?"),
                                               {line.PlayerID, team, line.PlayerType, line.Position})
                                           .toInt64();
            if (games < 1)
                faults << team
                        + QStringLiteral(" %1 has no fielding row at %2").arg(line.PlayerName.trimmed(), line.Position);
        }
        return faults;
    }

    // The Lineup button, for a side.
    void openLineup(Side side)
    {
        ASSERT_TRUE(atPitch());
        screen->engine().requestLineupChange(side, LineupChangeReason::LineupButton);
        ASSERT_TRUE(window->isVisible());
        demand = {side, LineupChangeReason::LineupButton};
        markChange(side);
    }

    // Where the narrative and the side's box score stood as a change began.
    struct ChangeMark {
        Side side = Side::Visitor;
        qsizetype told = 0;
        std::size_t batters = 0;
        std::size_t pitchers = 0;
        std::vector<QString> positions; // of the batting lines there were
    };
    void markChange(Side side)
    {
        mark = {
            side, game().pbp.PlayByPlayText.size(), team(side).GameBatters.size(), team(side).UsedPitchers.size(), {}};
        for (const GameBatterEntry& line : team(side).GameBatters)
            mark.positions.push_back(line.Position);
    }
    QString toldSinceMark() { return game().pbp.PlayByPlayText.mid(mark.told); }
    // Each man the change brought in or moved is told once, at the position he took; a change taken back
    // tells nothing.
    void checkNarrated()
    {
        const QString told = toldSinceMark();
        const GameSide& t = team(mark.side);
        std::set<QString> entered;
        for (std::size_t k = 0; k < t.GameBatters.size(); ++k) {
            const GameBatterEntry& line = t.GameBatters[k];
            // A man already in the game is told when he moves to another position.
            if (k < mark.batters && line.Position == mark.positions[k])
                continue;
            const QString name = line.PlayerName.trimmed();
            if (!entered.insert(name).second)
                continue;
            const QRegularExpression named(QRegularExpression::escape(name) + QStringLiteral("(?!\\d)"));
            EXPECT_EQ(told.count(named), 1) << name.toStdString() << " in: " << told.toStdString();
            const QString position = line.Position.trimmed();
            const QStringList words = position == QLatin1String("PH") ? QStringList{"pinch hit"}
                : position == QLatin1String("PR")                     ? QStringList{"pinch run"}
                : position == QLatin1String("P")                      ? QStringList{"to pitch", "as reliever"}
                                                 : QStringList{"play " + position + ". ", "the new " + position + " "};
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const QString& w) { return told.contains(w); }))
                << name.toStdString() << " at " << position.toStdString() << " in: " << told.toStdString();
        }
        for (std::size_t k = mark.pitchers; k < t.UsedPitchers.size(); ++k)
            EXPECT_TRUE(entered.count(t.UsedPitchers[k].PitcherName.trimmed()))
                << t.UsedPitchers[k].PitcherName.toStdString() << " pitches with no batting line";
        if (entered.empty())
            EXPECT_FALSE(told.contains("brought in") || told.contains("entering the game")) << told.toStdString();
    }
    void showRoster(RosterViewKind kind) { window->tabRoster->setCurrentIndex(int(kind)); }
    void dropBatter(const QString& name, int row)
    {
        showRoster(RosterViewKind::BatterChart);
        dragToLineup(*window, name, row);
    }
    void dropPitcher(const QString& name, int row)
    {
        showRoster(RosterViewKind::PitcherChart);
        dragToLineup(*window, name, row);
    }
    void choose(int row, const QString& position)
    {
        window->grdLineups->setRow(row);
        const int index = window->cmbPos->findText(position);
        ASSERT_GE(index, 0) << position.toStdString();
        window->cmbPos->setCurrentIndex(index);
        emit window->cmbPos->activated(index);
    }
    // Play in the window; the change is made and the game goes on.
    void play()
    {
        window->cmdPlay->click();
        ASSERT_FALSE(window->isVisible()) << boxTexts();
        checkNarrated();
        for (Side side : BothSides)
            EXPECT_EQ(sideFaults(game(), side, useDH_).join('\n').toStdString(), "")
                << "after a change in inning " << int(game().Inning);
    }

    int slotAt(Side side, const QString& position)
    {
        for (int slot = 1; slot <= 9; ++slot)
            if (lineup(side).Position[std::size_t(slot - 1)].trimmed() == position)
                return slot;
        return 0;
    }
    bool inTheGame(const GameSide& side, std::int32_t id)
    {
        return std::any_of(side.GameBatters.begin(), side.GameBatters.end(),
                   [&](const GameBatterEntry& line) { return line.PlayerID == id; })
            || std::any_of(side.UsedPitchers.begin(), side.UsedPitchers.end(),
                [&](const UsedPitcherSlot& used) { return used.PitcherID == id; })
            || side.LineupDetails.PitcherID == id
            || std::find(side.LineupDetails.PlayerID.begin(), side.LineupDetails.PlayerID.end(), id)
            != side.LineupDetails.PlayerID.end();
    }
    QString benchBatter(Side side)
    {
        const GameSide& t = team(side);
        for (const BatterRecord& batter : t.Batters)
            if (!inTheGame(t, batter.playerID))
                return batter.playerName.trimmed();
        return {};
    }
    QString restedPitcher(Side side, const QString& passOver = {})
    {
        // The relievers first, then the starters.
        const GameSide& t = team(side);
        for (const char* type : {"R", "S"})
            for (const PitcherRecord& pitcher : t.Pitchers)
                if (pitcher.pitcherType == QLatin1String(type) && !inTheGame(t, pitcher.playerID)
                    && pitcher.playerName.trimmed() != passOver)
                    return pitcher.playerName.trimmed();
        return {};
    }
    QStringList missingPositions(Side side)
    {
        QStringList missing = Fielders;
        missing << (useDH_ ? QStringLiteral("DH") : QStringLiteral("P"));
        for (int slot = 1; slot <= 9; ++slot)
            missing.removeAll(lineup(side).Position[std::size_t(slot - 1)].trimmed());
        return missing;
    }

    // As a person meets the change the game demands: a pitcher for the mound where there is none
    // or he is tired, a bench player for a hurt man, a position for whoever has none.
    void meetDemand()
    {
        ++demandsMet;
        ASSERT_LT(demandsMet, 60) << "the person keeps being asked: " << boxTexts();
        const Side side = demand.side;
        markChange(side);
        const bool fielding = side == game().fieldingSide();
        const bool batterHurt = game().play.BatterInjured;
        const LineupRecord& record = lineup(side);
        const bool noPitcher = useDH_ ? record.playerIDP == 0 : missingPositions(side).contains(QStringLiteral("P"));
        if (demand.reason == LineupChangeReason::PitcherLimit || (noPitcher && (fielding || !useDH_))) {
            int row = LineupPitcherRow;
            if (!useDH_) {
                row = slotAt(side, QStringLiteral("P"));
                const LineupRecord& before = team(side).LineupBackup;
                for (int slot = 1; row == 0 && slot <= 9; ++slot)
                    if (before.Position[std::size_t(slot - 1)] == QLatin1String("P "))
                        row = slot;
            }
            // With the bullpen spent a tired man stays on.
            const QString reliever = restedPitcher(side);
            if (!reliever.isEmpty() || noPitcher)
                dropPitcher(reliever, row == 0 ? LineupPitcherRow : row);
        }
        for (int slot = 1; slot <= 9; ++slot) {
            const std::size_t k = std::size_t(slot - 1);
            if (lineup(side).playerID[k] == 0) {
                const QString bench = benchBatter(side);
                ASSERT_FALSE(bench.isEmpty());
                dropBatter(bench, slot);
            }
            if (held(lineup(side).Position[k].trimmed()))
                continue;
            if (!fielding && batterHurt) {
                choose(slot, team(side).LineupDetails.BatterUp == slot ? QStringLiteral("PH") : QStringLiteral("PR"));
                continue;
            }
            const QStringList missing = missingPositions(side);
            ASSERT_FALSE(missing.isEmpty()) << "slot " << slot << " " << lineup(side).Position[k].toStdString();
            choose(slot, missing.front() == QLatin1String("P") && missing.size() > 1 ? missing[1] : missing.front());
        }
        window->cmdPlay->click();
        ASSERT_FALSE(window->isVisible()) << "the demand was met: " << boxTexts();
        checkNarrated();
    }

    // The scenes a person plays: pinch hitters, runners and a pitcher at bat who stay in; fielders
    // trading positions, the pitcher sent to field, a double switch, a refusal, two relievers.
    void pinchHittersAndRunnersStayIn(bool useDH, bool savedAndResumed = false);
    void saveAndResume();
    void changesInTheField(bool useDH);
    void changesTakenBack(bool useDH);
    void injuredMenReplaced(bool useDH);
    void changeDemandedUnderAReport(bool reportGoesBackFirst);
    void reminderBesideADemandedChange(bool reminderFirst);
    frmGameOver* gameEndedUnder(const std::function<void()>& openIt);
    void openScoreSheet();
    void staysWithItsGameOverWindow(const std::function<void()>& openIt, const std::function<void()>& goBack);
    // Seed 7's game to the top of the 1st, where the visiting person moves his second baseman to
    // first base and plays on: the slot he left.
    int secondBasemanMovedToFirst();

    struct Found {
        SideAsFound sides[2];
        bool staminaDue = false;
    };
    Found found() { return {{asFound(team(Side::Visitor)), asFound(team(Side::Home))}, game().StaminaCheckDue}; }
    QStringList changedSince(const Found& before)
    {
        return lineupsplayed::changedSince(game(), before.sides, before.staminaDue);
    }

    // Several drops on the side's lineup: a rested pitcher on the mound, a bench player in the
    // slot of the man up or in the field, and two men trading positions.
    void severalDrops(Side side)
    {
        const int mound = useDH_ ? LineupPitcherRow : slotAt(side, "P");
        if (side == game().fieldingSide() && mound != 0)
            dropPitcher(restedPitcher(side), mound);
        const int slot = slotAt(side, "LF");
        dropBatter(benchBatter(side), slot);
        choose(slot, "LF");
        choose(slotAt(side, "SS"), "2B");
        choose(slotAt(side, "2B"), "SS");
    }
    // A player hurt as the yellow X injury chart hurts him: a batter (at first, as a hit batter
    // stands) or the fielder at `position`.
    void hurt(Side side, const QString& position)
    {
        ASSERT_TRUE(atPitch());
        Play& play = game().play;
        const bool batter = position == QLatin1String("Batter");
        if (batter)
            play.InjuredBatterSlot = team(side).LineupDetails.RunnerOnFirst;
        play.InjuredRole = position;
        play.InjuryNumber = 5;
        play.InjuryCheckPending = true;
        HandleInjury(screen->engine());
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(window->cmdCancel->text(), "Undo");
        demand = {side, LineupChangeReason::Injury};
        markChange(side);
    }

    FixtureGame fixture;
    std::int32_t gameId = 0;
    MemoryGameFiles files;
    FakeGameSeams fakes;
    RecordingMainMenu menu;
    QPointer<frmGameLineups> window;
    QPointer<frmGame> screen;
    std::function<void(frmGame&, ReportLink)> openReport; // the screen's report links, when set
    Demand demand;
    ChangeMark mark;
    bool over = false;
    bool gameOverWindow = false; // the end of the game opens the game-over window
    bool useDH_ = false;
    int demandsMet = 0;
};

// The game saved as the game screen saves it and resumed from the file in its place, its lineups
// and box score cleared first: what the file gives back is the game as it was, and the rest of it
// is played on from there.
void PlayedLineups::saveAndResume()
{
    const QString before = saved_game_test::gameDump(game());
    struct Kept {
        SideAsFound found;
        std::int16_t lineupIdx;
        std::array<qint32, 9> lineup;
        bool tired;
        std::int16_t tiredRating, outs;
    };
    std::vector<Kept> kept;
    for (Side side : BothSides) {
        const GameSide& was = team(side);
        kept.push_back({asFound(was), was.LineupIdx, lineup(side).playerID, was.LineupDetails.PitcherTired,
            was.LineupDetails.PitcherTiredRating, was.UsedPitchers.back().IPOuts});
    }
    const SaveOutcome saved = SaveGame(program(), screen->engine().seams());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    ClearGameRosters(game());
    ClearGameLineups(game());
    const ResumeOutcome resumed = ResumeSavedGame(program(), *fakes.files);
    ASSERT_TRUE(resumed.resumed) << resumed.message.toStdString();
    EXPECT_EQ(saved_game_test::gameDump(game()).toStdString(), before.toStdString());
    for (Side side : BothSides) {
        const Kept& was = kept[side == Side::Visitor ? 0 : 1];
        const GameSide& is = team(side);
        EXPECT_EQ(asFound(is), was.found);
        EXPECT_EQ(is.LineupIdx, was.lineupIdx);
        EXPECT_EQ(lineup(side).playerID, was.lineup);
        EXPECT_EQ(is.LineupDetails.PitcherTired, was.tired);
        EXPECT_EQ(is.LineupDetails.PitcherTiredRating, was.tiredRating);
        EXPECT_EQ(is.UsedPitchers.back().IPOuts, was.outs);
    }
}

void PlayedLineups::pinchHittersAndRunnersStayIn(bool useDH, bool savedAndResumed)
{
    open(useDH, 11);
    ASSERT_TRUE(playUntilHalf(3, Side::Visitor));
    openLineup(Side::Visitor);
    const int up = team(Side::Visitor).LineupDetails.BatterUp;
    ASSERT_NE(benchBatter(Side::Visitor), "") << team(Side::Visitor).Batters.size();
    dropBatter(benchBatter(Side::Visitor), up);
    choose(up, "PH");
    play();

    // A home runner on first or second gives way to a pinch runner, who stays in.
    ASSERT_TRUE(playUntil([&] {
        const LineupDetails& home = team(Side::Home).LineupDetails;
        return game().HalfInning == Side::Home && game().Inning >= 3
            && (home.RunnerOnFirst != 0 || home.RunnerOnSecond != 0);
    }));
    openLineup(Side::Home);
    const LineupDetails& home = team(Side::Home).LineupDetails;
    const int runner = home.RunnerOnFirst != 0 ? home.RunnerOnFirst : home.RunnerOnSecond;
    dropBatter(benchBatter(Side::Home), runner);
    choose(runner, "PR");
    play();

    // A rested pitcher pinch-hits for the home side and stays in.
    ASSERT_TRUE(playUntil([&] { return game().HalfInning == Side::Home && game().Inning >= 6; }));
    openLineup(Side::Home);
    const int homeUp = team(Side::Home).LineupDetails.BatterUp;
    dropPitcher(restedPitcher(Side::Home), homeUp);
    choose(homeUp, "PH");
    play();

    if (savedAndResumed) {
        ASSERT_TRUE(playUntil([&] { return game().Inning >= 7 && game().Outs >= 1; }));
        saveAndResume();
    }
    playToTheEnd();
}

void PlayedLineups::changesInTheField(bool useDH)
{
    open(useDH, 5);
    // Two home fielders trade positions.
    ASSERT_TRUE(playUntilHalf(2, Side::Visitor));
    openLineup(Side::Home);
    const int shortstop = slotAt(Side::Home, "SS");
    const int second = slotAt(Side::Home, "2B");
    choose(shortstop, "2B");
    choose(second, "SS");
    play();

    // Without the DH the home pitcher goes to left field, and nobody pitches until a reliever
    // takes the left fielder's slot; with it a reliever is sent to left field, the pitcher staying.
    ASSERT_TRUE(playUntilHalf(4, Side::Visitor));
    openLineup(Side::Home);
    const int left = slotAt(Side::Home, "LF");
    if (!useDH) {
        choose(slotAt(Side::Home, "P"), "LF");
        window->cmdPlay->click();
        ASSERT_TRUE(window->isVisible()) << "nobody pitches";
        dropPitcher(restedPitcher(Side::Home), left);
    } else {
        dropPitcher(restedPitcher(Side::Home), left);
        choose(left, "LF");
    }
    play();

    // A double switch of the visitors, the reliever dropped first.
    ASSERT_TRUE(playUntilHalf(5, Side::Home));
    openLineup(Side::Visitor);
    const int visitorsLeft = slotAt(Side::Visitor, "LF");
    const int pitcherSlot = useDH ? 0 : slotAt(Side::Visitor, "P");
    dropPitcher(restedPitcher(Side::Visitor), useDH ? LineupPitcherRow : visitorsLeft);
    if (!useDH) {
        dropBatter(benchBatter(Side::Visitor), pitcherSlot);
        choose(pitcherSlot, "LF");
    }
    play();

    // A fielder is refused the mound; the person cancels.
    ASSERT_TRUE(playUntilHalf(6, Side::Home));
    openLineup(Side::Visitor);
    choose(slotAt(Side::Visitor, "CF"), "P");
    EXPECT_NE(boxTexts().find("Selected player cannot pitch."), std::string::npos);
    window->cmdCancel->click();
    EXPECT_FALSE(window->isVisible());

    // Two relievers dropped on the mound one after the other: the second pitches.
    ASSERT_TRUE(playUntilHalf(7, Side::Visitor));
    openLineup(Side::Home);
    const QString first = restedPitcher(Side::Home);
    const int mound = useDH ? LineupPitcherRow : slotAt(Side::Home, "P");
    dropPitcher(first, mound);
    dropPitcher(restedPitcher(Side::Home, first), mound);
    play();

    playToTheEnd();
}

void PlayedLineups::changesTakenBack(bool useDH)
{
    open(useDH, 3);
    // Cancel after several drops, by the Lineup button of the side in the field, then of the side at bat.
    ASSERT_TRUE(playUntilHalf(3, Side::Visitor));
    for (Side side : {Side::Home, Side::Visitor}) {
        SCOPED_TRACE(side == Side::Home ? "home" : "visitors");
        const Found before = found();
        openLineup(side);
        severalDrops(side);
        window->cmdCancel->click();
        ASSERT_FALSE(window->isVisible());
        EXPECT_EQ(changedSince(before).join(", ").toStdString(), "");
        checkNarrated();
    }

    // Undo after several drops on a change the game demands, a hurt man's of the side at bat and
    // of the side in the field: the lineup as the demand left it, and the change still to make.
    ASSERT_TRUE(
        playUntil([&] { return game().Inning >= 4 && team(game().battingSide()).LineupDetails.RunnerOnFirst != 0; }));
    for (const bool batter : {true, false}) {
        SCOPED_TRACE(batter ? "a hurt batter" : "a hurt fielder");
        const Side side = batter ? game().battingSide() : game().fieldingSide();
        const int slot = batter ? team(side).LineupDetails.RunnerOnFirst : slotAt(side, "3B");
        hurt(side, batter ? QStringLiteral("Batter") : QStringLiteral("3B"));
        // The lineup as the demand left it: what Undo puts back with nothing changed.
        window->cmdCancel->click();
        const Found demanded = found();
        dropBatter(benchBatter(side), slot);
        choose(slot, batter ? QStringLiteral("PR") : QStringLiteral("3B"));
        severalDrops(side);
        window->cmdCancel->click();
        ASSERT_TRUE(window->isVisible()) << "the change must still be made";
        EXPECT_EQ(changedSince(demanded).join(", ").toStdString(), "");
        const QString replacement = benchBatter(side);
        dropBatter(replacement, slot);
        choose(slot, batter ? QStringLiteral("PR") : QStringLiteral("3B"));
        play();
        EXPECT_EQ(team(side).LineupDetails.PlayerName[slot].trimmed(), replacement);
    }

    playToTheEnd();
}

void PlayedLineups::injuredMenReplaced(bool useDH)
{
    open(useDH, 8);
    // A hurt fielder of the side in the field, replaced by a rested pitcher who plays his position.
    ASSERT_TRUE(playUntilHalf(2, Side::Visitor));
    const std::int32_t homePitcher = team(Side::Home).LineupDetails.PitcherID;
    const int shortstop = slotAt(Side::Home, "SS");
    hurt(Side::Home, "SS");
    const QString fielder = restedPitcher(Side::Home);
    dropPitcher(fielder, shortstop);
    choose(shortstop, "SS");
    play();
    EXPECT_EQ(team(Side::Home).LineupDetails.PlayerName[shortstop].trimmed(), fielder);
    EXPECT_EQ(team(Side::Home).LineupDetails.PitcherID, homePitcher) << "the man pitching stays on";

    // A hurt fielder replaced by a bench player; a fielder offered the mound is refused.
    ASSERT_TRUE(playUntilHalf(3, Side::Home));
    const int center = slotAt(Side::Visitor, "CF");
    hurt(Side::Visitor, "CF");
    const QString bench = benchBatter(Side::Visitor);
    if (useDH) {
        dropBatter(bench, LineupPitcherRow);
    } else {
        dropBatter(bench, center);
        choose(center, "P");
    }
    EXPECT_NE(boxTexts().find("Selected player cannot pitch."), std::string::npos);
    dropBatter(bench, center);
    choose(center, "CF");
    play();
    EXPECT_EQ(team(Side::Visitor).LineupDetails.PlayerName[center].trimmed(), bench);

    // Hurt batters on first: a home one replaced by a bench player running for him, one by a pitcher.
    for (const bool byAPitcher : {false, true}) {
        ASSERT_TRUE(playUntil([&] {
            return game().Inning >= (byAPitcher ? 6 : 4) && (byAPitcher || game().HalfInning == Side::Home)
                && team(game().battingSide()).LineupDetails.RunnerOnFirst != 0;
        }));
        const Side batting = game().battingSide();
        hurt(batting, "Batter");
        const int slot = game().play.InjuredBatterSlot;
        const QString runner = byAPitcher ? restedPitcher(batting) : benchBatter(batting);
        ASSERT_FALSE(runner.isEmpty());
        if (byAPitcher)
            dropPitcher(runner, slot);
        else
            dropBatter(runner, slot);
        choose(slot, "PR");
        play();
        EXPECT_EQ(team(batting).LineupDetails.PlayerName[slot].trimmed(), runner);
        EXPECT_EQ(team(batting).LineupDetails.RunnerOnFirst, slot) << "he runs for the hurt man";
    }

    playToTheEnd();
}

int PlayedLineups::secondBasemanMovedToFirst()
{
    open(false, 7);
    if (!playUntilHalf(1, Side::Visitor))
        return 0;
    openLineup(Side::Visitor);
    const int second = slotAt(Side::Visitor, "2B");
    if (second == 0)
        return 0;
    choose(second, "1B");
    play();
    return second;
}

// A person moves his second baseman to first while his side bats, then hands the rest of the game
// to quick play: as the side takes the field he is told and fills second base (Play before he does
// is refused); the game played on credits every play to a fielder.
TEST_F(PlayedLineups, AFielderLeftOutBeforeQuickPlayIsThePersonsToPutBack)
{
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);

    screen->chkQuickPlay->click();
    frmQuickPlay* quick = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmQuickPlay") && widget->isVisible())
            quick = qobject_cast<frmQuickPlay*>(widget);
    ASSERT_TRUE(quick);
    quick->cmbGamePlayOptions->setCurrentIndex(quick->cmbGamePlayOptions->count() - 1); // the rest of the game
    quick->cmdPlay->click();

    ASSERT_TRUE(window->isVisible()) << "the visitors took the field without a second baseman: " << boxTexts();
    EXPECT_EQ(demand.side, Side::Visitor);
    EXPECT_NE(boxTexts().find("Visitor Team Lineup positions are Incomplete"), std::string::npos);
    EXPECT_EQ(game().HalfInning, Side::Home);
    // Play with second base still open: the computer makes the side's changes in quick play, yet
    // the position is the person's to fill.
    const std::size_t told = fakes.prompter->asked.size();
    const int inning = game().Inning;
    window->cmdPlay->click();
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(game().Inning, inning) << "played on without a second baseman";
    ASSERT_GT(fakes.prompter->asked.size(), told);
    EXPECT_EQ(fakes.prompter->asked.back().text, "Visitor Team Lineup positions are Incomplete");
    choose(second, "2B");
    window->cmdPlay->click();
    ASSERT_FALSE(window->isVisible()) << boxTexts();
    // Played on in quick play: the books of the game, as posted.
    playUntil([] { return false; });
    ASSERT_TRUE(game().GameIsOver);
    EXPECT_EQ(FinishedGameFaults(game()).join('\n').toStdString(), "");
    finishAndCheckPosted();
}

// A report opened from the screen is up while the game goes on (the opponent's throws, in an
// internet game): the visitors, their second baseman moved to first, take the field and are sent to
// the lineup window. The screen is the person's again only once the change is made and the report
// has gone back, in either order.
void PlayedLineups::changeDemandedUnderAReport(bool reportGoesBackFirst)
{
    openReport = [](frmGame&, ReportLink) {};
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);

    const QPoint at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen->lblLeagueStats->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(screen->lblLeagueStats, &release);
    ASSERT_FALSE(screen->isEnabled());
    for (int throws = 0; throws < 400 && !window->isVisible() && !game().GameIsOver; ++throws) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible()) {
            reminder->cmdOK->click();
            EXPECT_FALSE(screen->isEnabled()) << "given back by the reminder under the report";
        } else {
            screen->engine().playControl(PlayControl::roll());
        }
    }
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(demand.reason, LineupChangeReason::Positions);
    if (reportGoesBackFirst) {
        screen->returnFromReport();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the lineup window";
    }
    choose(second, "2B");
    window->cmdPlay->click();
    ASSERT_FALSE(window->isVisible()) << boxTexts();
    if (!reportGoesBackFirst) {
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands under its report";
        screen->returnFromReport();
    }
    EXPECT_TRUE(screen->isEnabled());
    playToTheEnd();
}

TEST_F(PlayedLineups, AReportGoingBackLeavesTheScreenToAChangeDemandedUnderIt)
{
    changeDemandedUnderAReport(true);
}

TEST_F(PlayedLineups, AChangeMadeUnderAReportLeavesTheScreenToTheReport)
{
    changeDemandedUnderAReport(false);
}

// The visitors take the field without a second baseman and a reminder (the pitcher due to bat)
// comes up beside the lineup window: the screen is given back only when both are through, the
// reminder's OK and the change's Play in either order.
void PlayedLineups::reminderBesideADemandedChange(bool reminderFirst)
{
    const int second = secondBasemanMovedToFirst();
    ASSERT_NE(second, 0);
    for (int throws = 0; throws < 400 && !window->isVisible() && !game().GameIsOver; ++throws) {
        if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        else
            screen->engine().playControl(PlayControl::roll());
    }
    ASSERT_TRUE(window->isVisible()) << boxTexts();
    EXPECT_EQ(demand.reason, LineupChangeReason::Positions);
    screen->reminder("Pitcher Batting Reminder", "Reminder to manager: Your pitcher, P, is due to bat next.");
    const auto play = [&] {
        choose(second, "2B");
        window->cmdPlay->click();
        ASSERT_FALSE(window->isVisible()) << boxTexts();
    };
    if (reminderFirst) {
        screen->reminderWindow()->cmdOK->click();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the lineup window";
        play();
    } else {
        play();
        EXPECT_FALSE(screen->isEnabled()) << "the screen takes commands beside the reminder";
        screen->reminderWindow()->cmdOK->click();
    }
    EXPECT_TRUE(screen->isEnabled());
    playToTheEnd();
}

TEST_F(PlayedLineups, AReminderBesideADemandedChangeLeavesTheScreenToTheChange)
{
    reminderBesideADemandedChange(true);
}

TEST_F(PlayedLineups, AChangeMadeBesideAReminderLeavesTheScreenToTheReminder)
{
    reminderBesideADemandedChange(false);
}

// The opponent's plays go on under a report or the score sheet (opened by `openIt`) to the end of
// the game, in an internet game: the game-over window it opened, with the screen hidden.
frmGameOver* PlayedLineups::gameEndedUnder(const std::function<void()>& openIt)
{
    openReport = [](frmGame&, ReportLink) {};
    gameOverWindow = true;
    open(false, 5);
    openIt();
    EXPECT_FALSE(screen->isEnabled());
    for (int throws = 0; throws < 4000 && !over; ++throws) {
        if (window->isVisible())
            meetDemand();
        else if (frmReminder* reminder = screen->reminderWindow(); reminder && reminder->isVisible())
            reminder->cmdOK->click();
        else {
            // As the other copy's plays arrive: each applied, the last one ends the game here.
            screen->engine().playControl(PlayControl::roll());
            screen->gameEndedElsewhere();
        }
    }
    EXPECT_TRUE(over) << boxTexts();
    EXPECT_FALSE(screen->isVisible());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmGameOver*>(widget); shown && shown->isVisible())
            return shown;
    return nullptr;
}

void PlayedLineups::openScoreSheet()
{
    screen->chkScore->click();
    ASSERT_TRUE(screen->scoreSheetWindow() && screen->scoreSheetWindow()->isVisible());
}

// Going back leaves the finished game to its game-over window, without its screen beside it to end
// it once more.
void PlayedLineups::staysWithItsGameOverWindow(const std::function<void()>& openIt, const std::function<void()>& goBack)
{
    frmGameOver* gameOver = gameEndedUnder(openIt);
    ASSERT_NE(gameOver, nullptr);
    goBack();
    EXPECT_FALSE(screen->isVisible()) << "the finished game's screen beside its game-over window";
    EXPECT_FALSE(program().flags.ReportFromGame);
    EXPECT_TRUE(gameOver->isEnabled());
    gameOver->close();
}

TEST_F(PlayedLineups, AGameEndedUnderAReportStaysWithItsGameOverWindow)
{
    staysWithItsGameOverWindow(
        [this] {
            const QPoint at(2, 2);
            QMouseEvent release(QEvent::MouseButtonRelease, at, screen->lblStandings->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(screen->lblStandings, &release);
        },
        [this] { screen->returnFromReport(); });
}

TEST_F(PlayedLineups, AGameEndedUnderTheScoreSheetStaysWithItsGameOverWindow)
{
    staysWithItsGameOverWindow([this] { openScoreSheet(); }, [this] { screen->scoreSheetWindow()->cmdClose->click(); });
}

// The game-over window finishes the game while the score sheet opened from the screen is still up:
// the sheet goes with the game, and so does the mark that it was opened from the game.
TEST_F(PlayedLineups, AGameFinishedWithItsScoreSheetUpLeavesNoMarkOfIt)
{
    frmGameOver* gameOver = gameEndedUnder([this] { openScoreSheet(); });
    ASSERT_NE(gameOver, nullptr);
    gameOver->chkFinished->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_EQ(menu.returns, 1);
    EXPECT_FALSE(program().flags.ReportFromGame);
}

// The same with the box score opened from that score sheet, which stands in the sheet's place.
TEST_F(PlayedLineups, AGameFinishedWithItsBoxScoreUpLeavesNoMarkOfIt)
{
    QPointer<frmBoxScore> boxScore;
    frmGameOver* gameOver = gameEndedUnder([this, &boxScore] {
        openScoreSheet();
        screen->scoreSheetWindow()->cmdBoxScore->click();
        boxScore = screen->scoreSheetWindow()->boxScore();
        ASSERT_TRUE(boxScore && boxScore->isVisible());
    });
    ASSERT_NE(gameOver, nullptr);
    gameOver->chkFinished->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(boxScore && boxScore->isVisible());
    EXPECT_FALSE(program().flags.ReportFromGame);
}

TEST_F(PlayedLineups, ChangesTakenBackWithoutTheDH)
{
    changesTakenBack(false);
}

TEST_F(PlayedLineups, ChangesTakenBackUnderTheDH)
{
    changesTakenBack(true);
}

TEST_F(PlayedLineups, InjuredMenReplacedWithoutTheDH)
{
    injuredMenReplaced(false);
}

TEST_F(PlayedLineups, InjuredMenReplacedUnderTheDH)
{
    injuredMenReplaced(true);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInWithoutTheDH)
{
    pinchHittersAndRunnersStayIn(false);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInUnderTheDH)
{
    pinchHittersAndRunnersStayIn(true);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInAndTheGameIsSavedAndResumed)
{
    pinchHittersAndRunnersStayIn(false, true);
}

TEST_F(PlayedLineups, ChangesInTheFieldWithoutTheDH)
{
    changesInTheField(false);
}

TEST_F(PlayedLineups, ChangesInTheFieldUnderTheDH)
{
    changesInTheField(true);
}

} // namespace lineupsplayed
