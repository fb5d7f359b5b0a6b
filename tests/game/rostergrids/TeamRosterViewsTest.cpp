// The team screen's roster views: inactive players listed and marked (or hidden), the active
// counts, one key column, the team screen's column counts, sizes and captions.
#include "game/rostergrids/TeamRosterViews.h"
#include "game/rostergrids/RosterFixture.h"

#include <gtest/gtest.h>

using namespace rostertest;

namespace {

// Checks how the roster grids and their companions come out under the team profile. Each test
// fills a Roster, this helper builds a view from it, and the assertions compare listed names,
// active counts, sizes and controls. Column 0 holds the player's number as the only key, which
// puts names in column 2, one column to the left of the lineup grids. Listing and counting are
// separate: a player can be shown without being counted, or counted while a filter hides him.
RosterView build(RosterViewKind kind, const Roster& team)
{
    return buildRosterView(kind, team.input(), teamRosterProfile());
}

// The names in column 2 of the rows whose key column holds a number, joined by "|".
std::string keyedNames(const GridModel& grid)
{
    QStringList names;
    // Starting at 1 skips the header. A player's further rows, and the rows of pitchers shown
    // among the batters, have an empty key and so drop out, which leaves each name once per
    // record.
    for (int row = 1; row < grid.rows(); ++row)
        if (!grid.text(row, 0).isEmpty())
            names << grid.text(row, 2);
    return names.join(u'|').toStdString();
}

// Two batters, the second inactive, and a third who has left the team.
Roster twoBattersOneInactive()
{
    // Able is the only one who counts as active. Baker tests the marking and hiding, and Gone must
    // add neither a row nor a count under either setting.
    Roster team;
    team.batters = {batter(11, "Able"), batter(12, "Baker"), batter(13, "Gone")};
    team.batters[1].Inactive = -1;
    team.batters[2].NoLongerWithTeam = -1;
    return team;
}

} // namespace

TEST(TeamRosterViews, InactiveBattersAreMarkedOrHiddenAndNeverCounted)
{
    // A batter takes three rows in the chart and the statistics and two in the odds. Two listed
    // batters give 1 + 2 * 3 = 7 or 1 + 2 * 2 = 5 rows with the header, and hiding Baker leaves 4
    // or 3.
    const struct {
        RosterViewKind kind;
        int rowsShown, rowsHidden;
    } cases[] = {
        {RosterViewKind::BatterChart, 7, 4},
        {RosterViewKind::BatterProb, 5, 3},
        {RosterViewKind::BatterStats, 7, 4},
    };
    Roster team = twoBattersOneInactive();
    for (const auto& c : cases) {
        const auto where = testing::Message() << rosterTabCaption(c.kind, teamRosterProfile()).toStdString();
        // The second half of the previous pass left hiding on, so it is switched off again before
        // the inactive batter is expected to show.
        team.settings.options.HideInactive = false;
        RosterView view = build(c.kind, team);
        EXPECT_EQ(view.grid->rows(), c.rowsShown) << where;
        EXPECT_EQ(view.RosterRowCount, c.rowsShown - 1) << where;
        EXPECT_EQ(keyedNames(*view.grid), "Able|Baker *I*") << where;
        EXPECT_EQ(view.companions.activeCount, QStringLiteral("Active Batters: 1")) << where;

        team.settings.options.HideInactive = true;
        view = build(c.kind, team);
        EXPECT_EQ(view.grid->rows(), c.rowsHidden) << where;
        EXPECT_EQ(keyedNames(*view.grid), "Able") << where;
        // The count is the same as with Baker listed, since it goes by the records and not by the
        // rows shown.
        EXPECT_EQ(view.companions.activeCount, QStringLiteral("Active Batters: 1")) << where;
    }
}

TEST(TeamRosterViews, ThePositionFilterLeavesTheCountAndThePitchersBattingHaveNoKey)
{
    Roster team;
    // Baker has the wanted position only as his second one, so this also checks that the filter
    // looks beyond the first.
    team.batters = {batter(11, "Able", {"1B"}), batter(12, "Baker", {"SS", "C "})};
    team.pitchers = {pitcher(21, "Pitch")};
    team.pitchers[0].Inactive = -1;
    team.settings.options.ShowByPosition = QStringLiteral("C ");
    team.settings.options.ShowPitcherBatting = true;
    for (RosterViewKind kind : {RosterViewKind::BatterChart, RosterViewKind::BatterProb, RosterViewKind::BatterStats}) {
        const RosterView view = build(kind, team);
        const auto where = testing::Message() << int(kind);
        EXPECT_EQ(keyedNames(*view.grid), "Baker") << where;
        // Able is filtered out of the grid but still counted, and the inactive pitcher shown below
        // the batters adds nothing to the batters' count.
        EXPECT_EQ(view.companions.activeCount, QStringLiteral("Active Batters: 2")) << where;
        // The pitcher follows the batters, marked inactive, with nothing to pick him by.
        const int pitcherRow = kind == RosterViewKind::BatterProb ? 3 : 4;
        // With one batter left by the filter, the pitcher starts at row 1 + 2 = 3 in the odds and
        // at 1 + 3 = 4 in the other two views.
        EXPECT_EQ(view.grid->text(pitcherRow, 2), "Pitch *I*") << where;
        // The row does have a key, but it is a single empty string, so code that picks by key must
        // treat the empty value as nobody.
        EXPECT_EQ(view.grid->rowKey(pitcherRow), QStringList{QString()}) << where;
    }
    // Position codes are compared with their padding, so "C" does not match the stored "C ". The
    // pitcher's rows are still there but have no key, which leaves the list of names empty.
    team.settings.options.ShowByPosition = QStringLiteral("C");
    EXPECT_EQ(keyedNames(*build(RosterViewKind::BatterChart, team).grid), "") << "\"C\" without its blank";
}

TEST(TeamRosterViews, PitchersOfOneNameStillWithTheTeamCountOnce)
{
    // The first row of a pitcher named twice blocks the second while he is still with the team,
    // active or not.
    const struct {
        const char* what;
        qint16 firstGone, firstInactive;
        const char* names;
        const char* count;
    } cases[] = {
        {"both rows with the team", 0, 0, "Twin|Twin|Other", "Active Pitchers: 2"},
        {"the first row gone", -1, 0, "Twin|Other", "Active Pitchers: 2"},
        {"the first row inactive", 0, -1, "Twin *I*|Twin|Other", "Active Pitchers: 1"},
    };
    for (const auto& c : cases) {
        Roster team;
        team.pitchers = {pitcher(21, "Twin"), pitcher(22, "Twin", "R"), pitcher(23, "Other")};
        team.pitchers[0].NoLongerWithTeam = c.firstGone;
        team.pitchers[0].Inactive = c.firstInactive;
        for (RosterViewKind kind :
            {RosterViewKind::PitcherChart, RosterViewKind::PitcherProb, RosterViewKind::PitcherStats}) {
            const RosterView view = build(kind, team);
            EXPECT_EQ(keyedNames(*view.grid), c.names) << c.what << " " << int(kind);
            // An absent caption becomes an empty string, so the comparison fails with a readable
            // message instead of throwing.
            EXPECT_EQ(view.companions.activeCount.value_or(QString()).toStdString(), c.count)
                << c.what << " " << int(kind);
        }
    }
    // Rows whose Lahman IDs differ are two men of one name; equal IDs are one man's rows.
    for (const auto& [secondID, count] :
        {std::pair("twinpi02", "Active Pitchers: 3"), std::pair("twinpi01", "Active Pitchers: 2")}) {
        Roster team;
        team.pitchers = {pitcher(21, "Twin"), pitcher(22, "Twin", "R"), pitcher(23, "Other")};
        team.pitchers[0].LahmanPlayerID = "twinpi01";
        team.pitchers[1].LahmanPlayerID = secondID;
        EXPECT_EQ(build(RosterViewKind::PitcherChart, team).companions.activeCount, QString::fromLatin1(count))
            << secondID;
    }
    // An empty team still gets its caption, with a zero, and a grid of just the header row.
    Roster none;
    EXPECT_EQ(build(RosterViewKind::PitcherChart, none).companions.activeCount, QStringLiteral("Active Pitchers: 0"));
    EXPECT_EQ(build(RosterViewKind::PitcherChart, none).grid->rows(), 1);
}

TEST(TeamRosterViews, ColumnsWidthsAndStripesOfTheTeamScreen)
{
    Roster team;
    team.batters = {batter(11, "Able")};
    team.pitchers = {pitcher(21, "Pitch")};
    // The odds with neither total and with only one both have 12 columns but differ in width: 7 *
    // 1110 + 2 * 390 against 9 * 1110, because the last two columns widen when a single total is
    // present. A lastStriped of -1 marks the charts, where the stripe checks are skipped.
    const struct {
        RosterViewKind kind;
        qint32 ab, outs;
        bool rule; // BatterBBSORating for batter views, PitcherStamina for pitcher views
        int cols, lastStriped, gridWidth;
    } cases[] = {
        // 34 chart columns of 375 around the key column and the name.
        {RosterViewKind::BatterChart, 0, 0, false, 35, -1, 1 + 1875 + 33 * 375 + 450},
        {RosterViewKind::PitcherChart, 0, 0, true, 35, -1, 1 + 1875 + 33 * 375 + 450},
        // The odds: the spare column is there only when both totals or neither are missing.
        {RosterViewKind::BatterProb, 500, 4000, false, 15, 12, 1 + 390 + 1875 + 10 * 1110 + 2 * 390 + 300},
        {RosterViewKind::BatterProb, 0, 0, false, 12, 9, 1 + 390 + 1875 + 7 * 1110 + 2 * 390 + 300},
        {RosterViewKind::BatterProb, 500, 0, false, 12, 9, 1 + 390 + 1875 + 9 * 1110 + 300},
        {RosterViewKind::BatterProb, 500, 0, true, 12, 10, 1 + 390 + 1875 + 9 * 1110 + 300},
        {RosterViewKind::PitcherProb, 500, 4000, false, 15, 12, 1 + 390 + 1875 + 10 * 1110 + 2 * 390 + 300},
        {RosterViewKind::PitcherProb, 0, 0, true, 12, 11, 1 + 390 + 1875 + 7 * 1110 + 2 * 390 + 300},
        // The statistics: 21 figures of 500 and three narrow columns.
        {RosterViewKind::BatterStats, 0, 0, true, 27, 25, 1 + 375 + 1875 + 21 * 500 + 3 * 375 + 500},
        {RosterViewKind::PitcherStats, 0, 0, true, 27, 24, 1 + 375 + 1875 + 21 * 500 + 3 * 375 + 500},
        {RosterViewKind::PitcherStats, 0, 0, false, 27, 22, 1 + 375 + 1875 + 21 * 500 + 3 * 375 + 500},
    };
    for (const auto& c : cases) {
        team.settings.ActualTeamAB = c.ab;
        team.settings.ActualTeamIPOuts = c.outs;
        // Both settings take the same flag, so one table column serves batter and pitcher views
        // alike.
        team.settings.BatterBBSORating = c.rule;
        team.settings.PitcherStamina = c.rule;
        const RosterView view = build(c.kind, team);
        const GridModel& g = *view.grid;
        const auto where = testing::Message() << int(c.kind) << " " << c.ab << "/" << c.outs << " " << c.rule;
        EXPECT_EQ(g.cols(), c.cols) << where;
        EXPECT_EQ(view.gridWidth, c.gridWidth) << where;
        EXPECT_TRUE(g.isKeyCol(0)) << where;
        EXPECT_FALSE(g.isKeyCol(1)) << where;
        EXPECT_EQ(g.colWidth(0), 1) << where;
        EXPECT_EQ(g.colWidth(2), 1875) << where;
        EXPECT_EQ(g.text(1, 0), isBatterView(c.kind) ? "11" : "21") << where;
        if (c.lastStriped < 0)
            continue;
        EXPECT_EQ(g.cellBackColor(1, 3), 0xFFFFFFu) << where;
        EXPECT_EQ(g.cellBackColor(1, c.lastStriped), 0xFFFFFFu) << where;
        // The cell after the stripe may have another colour or none at all. Comparing with an
        // optional accepts both and rejects only white.
        EXPECT_NE(g.cellBackColor(1, c.lastStriped + 1), std::optional<std::uint32_t>(0xFFFFFF)) << where;
    }
}

TEST(TeamRosterViews, CaptionsLabelsTooltipsAndControlsOfTheTeamScreen)
{
    // The statistics tab is the one whose caption is shown to differ between profiles: "Batter
    // Stats" here, "Batter Computer Stats" on the lineup screen.
    const RosterProfile profile = teamRosterProfile();
    EXPECT_EQ(rosterTabCaption(RosterViewKind::BatterStats, profile), "Batter Stats");
    EXPECT_EQ(rosterTabCaption(RosterViewKind::PitcherStats, profile), "Pitcher Stats");
    EXPECT_EQ(rosterTabCaption(RosterViewKind::PitcherProb, profile), "Pitcher Probabilities");
    EXPECT_EQ(rosterTabCaption(RosterViewKind::BatterStats, lineupRosterProfile()), "Batter Computer Stats");

    Roster team;
    team.batters = {batter(11, "Able")};
    team.pitchers = {pitcher(21, "Pitch")};
    // Five injured days would blank a player's number in a lineup outside exhibitions. Here Able
    // must keep his key and no injury caption may appear.
    team.batters[0].InjuredDaysRemaining = 5;

    // "vsL" and "vsR" keep the grid's alignment; the batter's statistics are not marked.
    const RosterView stats = build(RosterViewKind::BatterStats, team);
    EXPECT_EQ(rowTexts(*stats.grid, 2, 25, 25), "vsL");
    EXPECT_EQ(stats.grid->cellAlignment(2, 25), stats.grid->cellAlignment(2, 24));
    EXPECT_EQ(stats.grid->text(1, 0), "11") << "an injured player can still be picked";
    EXPECT_FALSE(stats.companions.injuries);
    EXPECT_EQ(stats.grid->colWidth(24), 1);

    // The odds show the defence of a batter's second row as its tooltip.
    const RosterView prob = build(RosterViewKind::BatterProb, team);
    // The text comes from DefText, which the fixture makes from the name and " glove". It belongs
    // to the batter's second row, so the first must have none.
    EXPECT_EQ(prob.grid->toolTip(2, 2), "Able glove");
    EXPECT_EQ(prob.grid->toolTip(1, 2), "");

    const struct {
        RosterViewKind kind;
        bool chartExport;
        // There are three states to tell apart: true for the pitcher views, false for the batter
        // chart and odds, and no value for the batter statistics. A plain bool would merge the
        // last two.
        std::optional<bool> staffOptions;
    } controls[] = {
        {RosterViewKind::BatterChart, true, false},
        {RosterViewKind::BatterProb, false, false},
        {RosterViewKind::BatterStats, false, std::nullopt},
        {RosterViewKind::PitcherChart, true, true},
        {RosterViewKind::PitcherProb, false, true},
        {RosterViewKind::PitcherStats, false, true},
    };
    for (const auto& c : controls) {
        const RosterView view = build(c.kind, team);
        EXPECT_EQ(view.companions.chartExport, c.chartExport) << int(c.kind);
        EXPECT_EQ(view.companions.staffOptions, c.staffOptions) << int(c.kind);
        // The pitcher views are included here: unlike the lineup grids, the team screen has no
        // rest caption to fill.
        EXPECT_FALSE(view.companions.pitcherRest) << int(c.kind);
        EXPECT_EQ(view.companions.positionFilter, isBatterView(c.kind)) << int(c.kind);
    }
}

TEST(TeamRosterViews, OneMansTwoBatterRecordsCountOnceAndTwoMenOfOneNameTwice)
{
    // A trade to a club that held a record of his leaves a man two batter's records there.
    const struct {
        const char* what;
        const char* secondID;
        qint16 firstInactive, firstGone;
        const char* count;
    } cases[] = {
        {"one man's two records", "twinba01", 0, 0, "Active Batters: 2"},
        {"his first record inactive", "twinba01", -1, 0, "Active Batters: 2"},
        {"his first record gone", "twinba01", 0, -1, "Active Batters: 2"},
        {"two men of one name", "twinba02", 0, 0, "Active Batters: 3"},
    };
    for (const auto& c : cases) {
        Roster team;
        // Other stands between the two Twins, so a duplicate has to be found even when the records
        // are not neighbours.
        team.batters = {batter(11, "Twin"), batter(12, "Other"), batter(13, "Twin")};
        team.batters[0].LahmanPlayerID = QStringLiteral("twinba01");
        team.batters[2].LahmanPlayerID = QString::fromLatin1(c.secondID);
        team.batters[0].Inactive = c.firstInactive;
        team.batters[0].NoLongerWithTeam = c.firstGone;
        for (RosterViewKind kind :
            {RosterViewKind::BatterChart, RosterViewKind::BatterProb, RosterViewKind::BatterStats})
            EXPECT_EQ(build(kind, team).companions.activeCount.value_or(QString()).toStdString(), c.count)
                << c.what << " " << int(kind);
    }
}
