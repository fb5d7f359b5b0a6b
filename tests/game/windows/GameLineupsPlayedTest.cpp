// A person changes both sides' lineups through the lineup window during play, with and without the
// DH, and the game is played to its end: the lineups the game kept and its box score must show what
// was played, not what was set up.
#include "settings/QStringPrinting.h"
#include "support/FixtureGame.h"
#include "support/GameFakes.h"
#include "support/LineupWindowDrag.h"
#include "support/RecordingMainMenu.h"

#include "game/engine/GameEngine.h"
#include "game/lineup/LineupGrid.h"
#include "game/record/BoxScoreProof.h"
#include "game/seams/GameRandom.h"
#include "game/windows/frmGame.h"
#include "game/windows/frmGameLineups.h"
#include "game/windows/frmReminder.h"
#include "game/writers/ResultFigures.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/GridView.h"
#include "program/Program.h"

#include <QComboBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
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
    return faults;
}

struct Demand {
    Side side = Side::Visitor;
    LineupChangeReason reason = LineupChangeReason::LineupButton;
};

class PlayedLineups : public ::testing::Test {
protected:
    PlayedLineups()
    {
        SeasonBuilder(*fixture.program().season.SeasonDb).addLeague(1, "Test League", "TL");
        program().mainMenu = &menu;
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
        links.gameOver = [this](frmGame&) { over = true; };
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
    }

    // The Lineup button, for a side.
    void openLineup(Side side)
    {
        ASSERT_TRUE(atPitch());
        screen->engine().requestLineupChange(side, LineupChangeReason::LineupButton);
        ASSERT_TRUE(window->isVisible());
        demand = {side, LineupChangeReason::LineupButton};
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
    }

    // The scenes a person plays: pinch hitters, runners and a pitcher at bat who stay in; fielders
    // trading positions, the pitcher sent to field, a double switch, a refusal, two relievers.
    void pinchHittersAndRunnersStayIn(bool useDH);
    void changesInTheField(bool useDH);

    FixtureGame fixture;
    FakeGameSeams fakes;
    RecordingMainMenu menu;
    QPointer<frmGameLineups> window;
    QPointer<frmGame> screen;
    Demand demand;
    bool over = false;
    bool useDH_ = false;
    int demandsMet = 0;
};

void PlayedLineups::pinchHittersAndRunnersStayIn(bool useDH)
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

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInWithoutTheDH)
{
    pinchHittersAndRunnersStayIn(false);
}

TEST_F(PlayedLineups, PinchHittersAndRunnersStayInUnderTheDH)
{
    pinchHittersAndRunnersStayIn(true);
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
