// The fixture of the played-lineup tests: both sides' lineups changed through the lineup window
// during play, the game played to its end and finished as the game-over window finishes it, and
// the checks of what the game kept and posted.
#pragma once

#include "support/CheckedSeasonRun.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/LineupWindowDrag.h"
#include "support/RecordingMainMenu.h"
#include "support/SeasonBuilder.h"

#include "data/LeagueRulesLoader.h"
#include "data/roster/TeamList.h"
#include "data/roster/TeamVsTeam.h"
#include "game/engine/GameEngine.h"
#include "game/engine/PlayControl.h"
#include "game/gameover/GameOverRunner.h"
#include "game/lineup/LineupGrid.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameRandom.h"
#include "game/tiring/Injury.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmGameOver.h"
#include "game/windows/frmReminder.h"
#include "game/writers/ResultFigures.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QLabel>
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

extern const QStringList Fielders;

bool held(const QString& position);

// What the game holds of a side that cannot be: a man in two slots, a pitcher the box score does
// not credit, an active line for a man no longer in the slot.
QStringList sideFaults(const GameState& game, Side side, bool useDH);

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

SideAsFound asFound(const GameSide& side);

// The parts of both sides and the game a change taken back changed.
QStringList changedSince(const GameState& game, const SideAsFound (&before)[2], bool staminaDue);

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
        // A lineup window of a game under way refuses a plain close, and a game screen may ask
        // first; both hold this test's Program.
        delete screen.data();
        delete window.data();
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
    enum class Holder { Report, ScoreSheet };
    void changeDemandedUnder(Holder holder, bool holderGoesBackFirst);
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

} // namespace lineupsplayed
