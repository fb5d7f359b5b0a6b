// A run's memory of the clubs' team rows, computer managers and players: what a game reads from it
// is what a load of the season would read, after postings and the rest reduction have changed the
// rows.
#include "game/setup/RunMemory.h"
#include "SetupFixture.h"

#include "data/RestInjuryReduction.h"
#include "data/roster/BatterLoading.h"
#include "data/roster/PitcherLoading.h"
#include "data/roster/RosterLoading.h"
#include "game/data/YearEffect.h"
#include "game/setup/CmTendencies.h"

#include <functional>

namespace {

// Sets a RunMemory beside the season it remembers, so that what it gives back can be compared with
// a direct load of the same rows. The usual course of a test is to read through the memory once to
// fill it, write to the season behind its back, tell the memory what happened, and read again. The
// notices differ: some have rows read anew, others hand over the changed values so that the kept
// rows follow the season. Where a test gives no notice or changes something unannounced, it does
// so to tell a kept row from one read again.
class RunMemoryPlayers : public SetupFixture {
protected:
    // The program exists only once the base has run, so the rule is set after it. Both the memory
    // and the direct loads get their rules from that program, so they work under the same switch.
    void SetUp() override
    {
        SetupFixture::SetUp();
        program->rules.UseYellowXInjuryChart = -1;
    }

    // Derived from the program at each call, so a rule changed in the middle of a test would reach
    // both sides of a comparison.
    RosterLoadRules rules() const { return rosterLoadRules(*program); }
    // Reads past the memory straight from the season's tables. This and loadedPitchers are the
    // yardstick the kept players are held against.
    std::vector<BatterRecord> loadedBatters() { return readTeamBatters(db(), "VIS", rules(), {}); }
    std::vector<PitcherRecord> loadedPitchers() { return readTeamPitchers(db(), "VIS", rules()); }

    // googletest builds a new fixture object for each test, so each test starts with an empty
    // memory and nothing kept carries over to the next.
    RunMemory memory;
};

// One column to change and the way to read it back. The function gets both players and uses the
// one its table concerns, so a single loop can serve batters and pitchers.
struct ChangedField {
    const char* table;
    const char* field;
    Value value;
    // The field as a record of the changed player holds it, as text.
    std::function<QString(const BatterRecord*, const PitcherRecord*)> read;
};

QString text(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

// The changes pile up on one batter and one pitcher, so each pass also runs over a memory that has
// already taken the changes before it.
TEST_F(RunMemoryPlayers, PlayersReadAgainHoldWhatTheSeasonNowHoldsAndKeepTheRest)
{
    const qint32 batter = visitors.batters.at("SS");
    const qint32 pitcher = visitors.starters[0];
    // Counts, averages, left and right splits, days and a date are all covered. A column and its
    // record field need not share a name: the pitchers' 2B is read back from Doubles.
    const std::vector<ChangedField> changes = {
        {"ZOLTBatters", "H", 17, [](const BatterRecord* b, const PitcherRecord*) { return text(b->H); }},
        {"ZOLTBatters", "Avg", 0.3125, [](const BatterRecord* b, const PitcherRecord*) { return text(b->Avg); }},
        {"ZOLTBatters", "vsLeft2B", 4, [](const BatterRecord* b, const PitcherRecord*) { return text(b->vsLeft2B); }},
        {"ZOLTBatters", "vsRightRC", 2.75,
            [](const BatterRecord* b, const PitcherRecord*) { return text(b->vsRightRC); }},
        {"ZOLTBatters", "InjuredDaysRemaining", 6,
            [](const BatterRecord* b, const PitcherRecord*) { return text(b->InjuredDaysRemaining); }},
        {"ZOLTBatters", "InjuryDate", "05/09/1985",
            [](const BatterRecord* b, const PitcherRecord*) { return b->InjuryDate; }},
        {"ZOLTPitchers", "W", 5, [](const BatterRecord*, const PitcherRecord* p) { return text(p->W); }},
        {"ZOLTPitchers", "ERA", 3.5, [](const BatterRecord*, const PitcherRecord* p) { return text(p->ERA); }},
        {"ZOLTPitchers", "2B", 1, [](const BatterRecord*, const PitcherRecord* p) { return text(p->Doubles); }},
        {"ZOLTPitchers", "PitcherRestDays", 3,
            [](const BatterRecord*, const PitcherRecord* p) { return text(p->PitcherRestDays); }},
        {"ZOLTPitchers", "PitchedOnDay", 129,
            [](const BatterRecord*, const PitcherRecord* p) { return text(p->PitchedOnDay); }},
        {"ZOLTPitchers", "IPOutsToday", 7,
            [](const BatterRecord*, const PitcherRecord* p) { return text(p->IPOutsToday); }},
        {"ZOLTPitchers", "InjuredDays", 9,
            [](const BatterRecord*, const PitcherRecord* p) { return text(p->InjuredDays); }},
    };
    // Serves both kinds of record. The pointer leads into the vector passed in, so the vector has
    // to be a named one that outlives the use of the pointer.
    const auto find = [](const auto& players, qint32 id) {
        const auto found
            = std::find_if(players.begin(), players.end(), [id](const auto& p) { return p.playerID == id; });
        return found == players.end() ? nullptr : &*found;
    };

    // The first read fills the memory. These copies are also what the charts are compared with
    // after all the changes.
    const auto firstBatters = memory.batters(db(), "VIS", rules());
    const auto firstPitchers = memory.pitchers(db(), "VIS", rules());
    ASSERT_EQ(firstBatters.size(), loadedBatters().size());
    ASSERT_EQ(firstPitchers.size(), loadedPitchers().size());

    for (const ChangedField& change : changes) {
        // The table's name decides which of the two players is changed. QLatin1String compares the
        // characters, where == on two plain pointers would compare addresses.
        const bool batters = QLatin1String(change.table) == QLatin1String("ZOLTBatters");
        SeasonBuilder(db()).update(
            change.table, "playerID", batters ? batter : pitcher, {{change.field, change.value}});
        // The update went straight to the season, so the memory learns of it only through this
        // call.
        memory.playersChanged();
        const auto keptBatters = memory.batters(db(), "VIS", rules());
        const auto keptPitchers = memory.pitchers(db(), "VIS", rules());
        const auto readBatters = loadedBatters();
        const auto readPitchers = loadedPitchers();
        const QString kept = change.read(find(keptBatters, batter), find(keptPitchers, pitcher));
        // Two checks are needed: the first holds the memory to a load, the second holds both to
        // the value written. With the first alone, a column that neither way of reading picks up
        // would pass.
        EXPECT_EQ(kept, change.read(find(readBatters, batter), find(readPitchers, pitcher))) << change.field;
        EXPECT_EQ(kept, change.value.toText()) << change.field;
    }

    const auto keptBatters = memory.batters(db(), "VIS", rules());
    const auto keptPitchers = memory.pitchers(db(), "VIS", rules());
    // No change touched a chart or the club's membership, so position i is still the same player
    // as in the first read, which the playerID check confirms before the charts are compared.
    for (size_t i = 0; i < keptBatters.size(); ++i) {
        EXPECT_EQ(keptBatters[i].playerID, firstBatters[i].playerID);
        EXPECT_EQ(keptBatters[i].vsLCell, firstBatters[i].vsLCell) << "the charts are kept";
        EXPECT_EQ(keptBatters[i].DefText, firstBatters[i].DefText);
    }
    for (size_t i = 0; i < keptPitchers.size(); ++i)
        EXPECT_EQ(keptPitchers[i].PitchCell, firstPitchers[i].PitchCell);
}

// Membership can change in two ways, by a row added and by a row moved to another club. Refreshing
// the figures of the players already held would miss the first and keep a stranger in the second.
TEST_F(RunMemoryPlayers, AClubWhoseRowsChangedIsReadWhole)
{
    // Both lists are read before anything changes, so that the later reads meet a memory that
    // already holds the club with its old membership.
    const size_t before = memory.batters(db(), "VIS", rules()).size();
    ASSERT_EQ(memory.pitchers(db(), "VIS", rules()).size(), loadedPitchers().size());

    const qint32 added = SeasonBuilder(db()).addBatter("VIS", "Newcomer, Ned");
    memory.playersChanged();
    const auto batters = memory.batters(db(), "VIS", rules());
    ASSERT_EQ(batters.size(), before + 1);
    EXPECT_TRUE(
        std::any_of(batters.begin(), batters.end(), [&](const BatterRecord& b) { return b.playerID == added; }));

    // The reliever's row stays in the table and only its club changes. Looking him up by playerID
    // would still find him, so the test shows that the club decides who is held.
    SeasonBuilder(db()).update("ZOLTPitchers", "playerID", visitors.relievers[0], {{"teamID", "HOM"}});
    memory.playersChanged();
    const auto pitchers = memory.pitchers(db(), "VIS", rules());
    ASSERT_EQ(pitchers.size(), loadedPitchers().size()) << "a player gone from the club is gone from the memory";
    for (const PitcherRecord& p : pitchers)
        EXPECT_NE(p.playerID, visitors.relievers[0]);
}

// Three days counted down in the season and taken into the kept players leave them as a load of
// the counted-down season reads them: above 0 down by one a day, 0 and below kept.
TEST_F(RunMemoryPlayers, TheCountDownKeptIsWhatALoadOfTheCountedDownSeasonReads)
{
    // Players and starting values are paired by index. After three days rest goes 5 to 2, 2 to 0
    // (reached on the second day and held there) and 0 stays; injuries go 6 to 3, 1 to 0, and -2
    // stays.
    const qint32 pitchers[] = {visitors.starters[0], visitors.starters[1], visitors.relievers[0]};
    const qint32 batters[] = {visitors.batters.at("SS"), visitors.batters.at("CF"), visitors.batters.at("C")};
    const int rest[] = {5, 2, 0};
    const int injured[] = {6, 1, -2};
    for (size_t i = 0; i < std::size(rest); ++i) {
        SeasonBuilder(db()).update("ZOLTPitchers", "playerID", pitchers[i],
            {{"PitcherRestDays", rest[i]}, {"InjuredDaysRemaining", injured[i]}});
        SeasonBuilder(db()).update("ZOLTBatters", "playerID", batters[i], {{"InjuredDaysRemaining", injured[i]}});
    }
    // Puts every player of the club into one line, as id:injury for batters and id:rest/injury for
    // pitchers. One comparison then also covers the players whose days were not set here.
    const auto fields = [](const std::vector<BatterRecord>& b, const std::vector<PitcherRecord>& p) {
        QStringList out;
        for (const BatterRecord& batter : b)
            out << QStringLiteral("%1:%2").arg(batter.playerID).arg(batter.InjuredDaysRemaining);
        for (const PitcherRecord& pitcher : p)
            out << QStringLiteral("%1:%2/%3")
                       .arg(pitcher.playerID)
                       .arg(pitcher.PitcherRestDays)
                       .arg(pitcher.InjuredDaysRemaining);
        return out.join(u' ').toStdString();
    };
    // The memory must hold the players before the count-down. Filled only afterwards, it would
    // simply load the reduced season and the comparison would prove nothing.
    memory.batters(db(), "VIS", rules());
    memory.pitchers(db(), "VIS", rules());
    // Each pass counts the season down by a day and reports each reduced table through the
    // callback, which lets the memory take the same day off its kept players.
    for (int day = 0; day < 3; ++day)
        reduceRestAndInjuryDays(db(), false, [&](ReducedTable table) { memory.daysReduced(table, rules()); });
    const std::string kept = fields(memory.batters(db(), "VIS", rules()), memory.pitchers(db(), "VIS", rules()));
    EXPECT_EQ(kept, fields(loadedBatters(), loadedPitchers()));
    // Guards against both sides being wrong in the same way: the first starter began with 5 days
    // of rest and 6 of injury, so three days later he must read 2/3.
    EXPECT_NE(kept.find(QStringLiteral("%1:2/3").arg(pitchers[0]).toStdString()), std::string::npos) << kept;
}

// keepPosted is given whole side records but told which rows were written. The memory must take
// just those, since the rest of a side's records can differ from the season.
TEST_F(RunMemoryPlayers, ThePostingsRowsAreKeptAsWrittenAndNothingElseIsTaken)
{
    const qint32 batter = visitors.batters.at("SS");
    const qint32 pitcher = visitors.starters[0];
    // Copies of their own, standing for the records a side carries through a game; changing them
    // does not change what the memory holds.
    std::vector<BatterRecord> batters = memory.batters(db(), "VIS", rules());
    std::vector<PitcherRecord> pitchers = memory.pitchers(db(), "VIS", rules());
    // Gives the position, because keepPosted names the written rows by index. A player not found
    // gives the list's size, which the assertions below turn into a failure.
    const auto indexOf = [](const auto& players, qint32 id) {
        return size_t(std::find_if(players.begin(), players.end(), [id](const auto& p) { return p.playerID == id; })
            - players.begin());
    };
    const size_t b = indexOf(batters, batter);
    const size_t p = indexOf(pitchers, pitcher);
    // Any batter other than the one whose figures are posted: the first, or the second if the
    // first is already taken.
    const size_t injured = b == 0 ? 1 : 0;
    ASSERT_LT(b, batters.size());
    ASSERT_LT(p, pitchers.size());

    // What a posting leaves: the rows written hold the side's records, and the side's records hold
    // more than was written (the game's own marks, a row not written).
    SeasonBuilder builder(db());
    // From here each value goes both to the season and to the side's record, the state in which a
    // posting leaves them.
    builder.update("ZOLTBatters", "playerID", batter,
        {{"G", 3}, {"H", 4}, {"Avg", 0.4}, {"vsLeftHR", 1}, {"vsRightOPS", 1.25}, {"InjuryDate", "05/10/1985"},
            {"InjuredDaysRemaining", 2}});
    batters[b].G = 3;
    batters[b].H = 4;
    batters[b].Avg = 0.4;
    batters[b].vsLeftHR = 1;
    batters[b].vsRightOPS = 1.25;
    batters[b].InjuryDate = QStringLiteral("05/10/1985");
    batters[b].InjuredDaysRemaining = 2;
    builder.update("ZOLTBatters", "playerID", batters[injured].playerID, {{"InjuredDaysRemaining", 1}});
    batters[injured].InjuredDaysRemaining = 1;
    batters[injured].H = 99; // not written: the injury alone was
    // OppAvg is neither written nor set on the record, yet it is compared at the end. The memory
    // must therefore arrive at what a load gives once OppHits and OppAB have changed to 5 and 25.
    builder.update("ZOLTPitchers", "playerID", pitcher,
        {{"W", 1}, {"IPOuts", 21}, {"OppHits", 5}, {"OppAB", 25}, {"ERA", 1.29}, {"PitcherRestDays", 4},
            {"PitchedOnDay", 130}, {"IPOutsToday", 21}});
    pitchers[p].W = 1;
    pitchers[p].IPOuts = 21;
    pitchers[p].OppHits = 5;
    pitchers[p].OppAB = 25;
    pitchers[p].ERA = 1.29;
    pitchers[p].PitcherRestDays = 4;
    pitchers[p].PitchedOnDay = 130;
    pitchers[p].IPOutsToday = 21;
    // His index is not in the list handed to keepPosted, so these 40 wins must not show up among
    // the kept pitchers.
    pitchers[p == 0 ? 1 : 0].W = 40; // not written
    // The flag beside each index tells figures from injury: true for a row posted in full, false
    // where the injury alone was written. For the second batter the memory must take the 1 day and
    // leave the 99 hits.
    memory.keepPosted("VIS", rules(), batters, {{b, true}, {injured, false}}, pitchers, {{p, true}});

    const auto keptBatters = memory.batters(db(), "VIS", rules());
    const auto keptPitchers = memory.pitchers(db(), "VIS", rules());
    const auto readBatters = loadedBatters();
    const auto readPitchers = loadedPitchers();
    ASSERT_EQ(keptBatters.size(), readBatters.size());
    // Goes over the whole club, so a value wrongly taken for a player who was not posted shows up
    // as well as one that was missed.
    for (size_t i = 0; i < keptBatters.size(); ++i) {
        EXPECT_EQ(keptBatters[i].G, readBatters[i].G);
        EXPECT_EQ(keptBatters[i].H, readBatters[i].H);
        EXPECT_EQ(keptBatters[i].Avg, readBatters[i].Avg);
        EXPECT_EQ(keptBatters[i].vsLeftHR, readBatters[i].vsLeftHR);
        EXPECT_EQ(keptBatters[i].vsRightOPS, readBatters[i].vsRightOPS);
        EXPECT_EQ(keptBatters[i].InjuryDate, readBatters[i].InjuryDate);
        EXPECT_EQ(keptBatters[i].InjuredDaysRemaining, readBatters[i].InjuredDaysRemaining);
    }
    ASSERT_EQ(keptPitchers.size(), readPitchers.size());
    for (size_t i = 0; i < keptPitchers.size(); ++i) {
        EXPECT_EQ(keptPitchers[i].W, readPitchers[i].W);
        EXPECT_EQ(keptPitchers[i].IPOuts, readPitchers[i].IPOuts);
        EXPECT_EQ(keptPitchers[i].ERA, readPitchers[i].ERA);
        EXPECT_EQ(keptPitchers[i].OppAvg, readPitchers[i].OppAvg);
        EXPECT_EQ(keptPitchers[i].PitcherRestDays, readPitchers[i].PitcherRestDays);
        EXPECT_EQ(keptPitchers[i].PitchedOnDay, readPitchers[i].PitchedOnDay);
        EXPECT_EQ(keptPitchers[i].IPOutsToday, readPitchers[i].IPOutsToday);
    }
}

// Two cases in which the kept players cannot be carried forward. In each the season is changed
// without playersChanged, so the new H can appear only if the event itself makes the memory read
// again.
TEST_F(RunMemoryPlayers, AClubIsReadAgainWhenThePostedSideIsNotTheClubKeptOrACombinedRowMayBeItsOwn)
{
    std::vector<BatterRecord> batters = memory.batters(db(), "VIS", rules());
    const std::vector<PitcherRecord> pitchers = memory.pitchers(db(), "VIS", rules());
    SeasonBuilder(db()).update("ZOLTBatters", "playerID", batters[0].playerID, {{"H", 31}});

    // Leaving out the first batter makes the posted side differ from the club held. Nothing is
    // listed as written, so the mismatch alone has to bring about the new read.
    std::vector<BatterRecord> shorter(batters.begin() + 1, batters.end());
    memory.keepPosted("VIS", rules(), shorter, {}, pitchers, {});
    EXPECT_EQ(memory.batters(db(), "VIS", rules())[0].H, 31) << "a side of other players";

    SeasonBuilder(db()).update("ZOLTBatters", "playerID", batters[0].playerID, {{"H", 32}});
    // The write names a playerID this club holds, and that is enough to give up the kept batters:
    // H moves from 31 to 32.
    memory.combinedRowsWritten({batters[0].playerID});
    EXPECT_EQ(memory.batters(db(), "VIS", rules())[0].H, 32) << "a combined row of the same playerID";
}

TEST_F(RunMemoryPlayers, AnErasYearEffectIsReadOnceAsTheLoadReadsItAndAMissingEraIsNotKept)
{
    Database& common = *program->CommonDb;
    // The first era comes up again after another one was read in between, so the third pass asks
    // for an era already held. The blank at the front belongs to the name, which the query matches
    // exactly.
    for (const char* name : {" 1985 Combined", "1985 AL", " 1985 Combined"}) {
        const auto id = std::int16_t(common.scalar("SELECT EraId FROM ZOLTYears WHERE EraName = ?", {name}).toInt64());
        YearEffectData era;
        BaselineAverages baseline;
        // Loaded afresh on each pass, past the memory, as the measure for the kept copy.
        ASSERT_TRUE(LoadYearEffects(common, true, id, era, baseline));
        const RunMemory::YearEffectLoad* kept = memory.yearEffect(common, id);
        ASSERT_NE(kept, nullptr) << name;
        EXPECT_EQ(kept->era.EraName, era.EraName);
        EXPECT_EQ(kept->era.NormalizeEraID, era.NormalizeEraID);
        EXPECT_EQ(kept->era.EraRoll[30], era.EraRoll[30]);
        EXPECT_DOUBLE_EQ(kept->era.EraHitAvg, era.EraHitAvg);
        EXPECT_DOUBLE_EQ(kept->baseline.NormalizeHitAvg, baseline.NormalizeHitAvg);
        EXPECT_DOUBLE_EQ(kept->baseline.NormalizeBBAvg, baseline.NormalizeBBAvg);
    }
    // Asked twice, because a miss that was remembered could come back the second time as an empty
    // era instead of nullptr.
    EXPECT_EQ(memory.yearEffect(common, 77), nullptr);
    EXPECT_EQ(memory.yearEffect(common, 77), nullptr);
}

TEST_F(RunMemoryPlayers, ATeamRowIsReadOnceAndTakesItsRecordFromThePostings)
{
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "VIS", {{"W", 3}, {"L", 2}});
    const TeamSetupRow* kept = memory.team(db(), visitors.teamIdx);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->teamID, "VIS");
    EXPECT_EQ(kept->W, 3);

    // Two columns change but only the record is announced below. W at 4 beside the old name then
    // shows a held row brought up to date, not one read again.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "VIS", {{"W", 4}, {"fullName", "Renamed"}});
    memory.keepTeamRecord(visitors.teamIdx, 4, 2);
    kept = memory.team(db(), visitors.teamIdx);
    EXPECT_EQ(kept->W, 4);
    EXPECT_EQ(kept->fullName, "Visiting Club") << "no statement reads a row held";

    memory.postingsLost();
    EXPECT_EQ(memory.team(db(), visitors.teamIdx)->fullName, "Renamed") << "a lost batch has the row read again";

    EXPECT_EQ(memory.team(db(), 999), nullptr);
    // The club gets the very index that has just been missed. Had the miss been remembered, the
    // answer would still be nullptr.
    SeasonBuilder(db()).update("ZOLTTeams", "teamID", "HOM", {{"TeamIdx", 999}});
    EXPECT_NE(memory.team(db(), 999), nullptr) << "a row not found is not kept";
}

TEST_F(RunMemoryPlayers, AComputerManagerIsReadOnceWithItsDataErrorAsTheGameReadsIt)
{
    // The manager's row is found by teamID, which the fixture leaves unset because it loads no
    // team data into the game.
    game().Visitor.Team.teamID = "VIS";
    game().Home.Team.teamID = "HOM";
    ASSERT_FALSE(GetComputerMgr(game(), db(), Side::Visitor, &memory));
    const Tendencies read = game().Visitor.Tendencies;
    // The new value is sure to differ from the one read: 3 becomes 1, anything else becomes 3.
    // Otherwise a second read of the table could not be told from a kept row.
    db().execute("UPDATE ComputerManager SET Bunting = ? WHERE teamID = 'VIS'", {read.Bunting == 3 ? 1 : 3});
    // Emptied first, so that the equality below can come only from the call filling the tendencies
    // again.
    game().Visitor.Tendencies = {};
    EXPECT_FALSE(GetComputerMgr(game(), db(), Side::Visitor, &memory));
    EXPECT_EQ(game().Visitor.Tendencies, read);

    // The home manager has not been asked for yet, so the first pass meets the missing row and the
    // second must report the same error again.
    db().execute("DELETE FROM ComputerManager WHERE teamID = 'HOM'");
    for (int k = 0; k < 2; ++k) {
        auto error = GetComputerMgr(game(), db(), Side::Home, &memory);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->id, "ComputerManagerDataError");
    }
}

// Sides change their copy of a club's lineups (the computer's pick, in-game changes) and take one
// club after another: every side that takes a club gets its lineups as read, however the sides
// before changed them, and a list sharing a changed copy keeps its changes.
TEST_F(RunMemoryPlayers, ASideTakesAClubsLineupsAsReadWhateverTheSidesBeforeChanged)
{
    // Describes each lineup by its name and one of its player slots, the two things the edits
    // below change, so a leftover of either kind shows.
    const auto names = [](const LineupList& lineups) {
        QStringList found;
        for (const LineupRecord& lineup : lineups)
            found << lineup.LineupName + QString::number(lineup.playerID[3]);
        return found;
    };
    const QStringList visitors = names(readTeamLineups(db(), "VIS"));
    const QStringList home = names(readTeamLineups(db(), "HOM"));
    // The edits reach index 2, so three lineups are needed. The clubs' lists must also differ, or
    // a side given the wrong club's lineups would pass.
    ASSERT_GE(visitors.size(), 3);
    ASSERT_NE(visitors, home);

    LineupList first;
    LineupList second;
    // The clubs change sides in the second game and back in the third, so each list takes over
    // from a different club while still carrying the edits of the game before.
    for (int game = 0; game < 3; ++game) {
        const bool swapped = game % 2 == 1;
        TakeTeamLineups(first, db(), swapped ? "HOM" : "VIS", &memory);
        TakeTeamLineups(second, db(), swapped ? "VIS" : "HOM", &memory);
        EXPECT_EQ(names(first), swapped ? home : visitors) << game;
        EXPECT_EQ(names(second), swapped ? visitors : home) << game;
        first.edit(1).LineupName = "Picked";
        second.edit(2).LineupName = "Picked";
        second.edit(0).playerID[3] = 77;
    }
    ASSERT_EQ(second[0].playerID[3], 77);
    // Made while the edits are in place. Taking the club again must renew second without reaching
    // into the copy this list shares. Here second also takes the club it already holds, where a
    // check on the club alone would leave the edits standing.
    const LineupList shared = second;
    TakeTeamLineups(second, db(), "HOM", &memory);
    EXPECT_EQ(names(second), home);
    EXPECT_EQ(shared[2].LineupName, "Picked") << "a list sharing the copy keeps it";
    EXPECT_EQ(shared[0].playerID[3], 77);

    // Edits the list itself rather than one lineup, so its length no longer matches and restoring
    // single lineups would not be enough.
    second.edit().push_back(LineupRecord{});
    TakeTeamLineups(second, db(), "HOM", &memory);
    EXPECT_EQ(names(second), home) << "a list changed whole is taken afresh";
    // The memory's own lineups must be untouched by all that the sides did to their copies.
    EXPECT_EQ(names(memory.lineups(db(), "VIS")), visitors);
}

// The schedule kept for the starts by hand holds no longer for a club once one of its games was
// posted: that club's games are read as the season now holds them.
TEST_F(RunMemoryPlayers, AClubsStartsByHandSeeItsGamesPostedSinceTheScheduleWasRead)
{
    const qint32 gameID = SeasonBuilder(db()).addScheduledGame("05/10/1985", visitors.teamIdx, home.teamIdx);
    const LeagueRules& leagueRules = program->rules;
    // This first request, made for the home club, has the schedule read while the game is still
    // unplayed.
    EXPECT_EQ(memory.startsByHand(db(), home.teamId, home.teamIdx, leagueRules).scheduled, 1);

    // Posts the game by hand: marked as played, with a start logged for the home pitcher and a row
    // for a visiting batter.
    SeasonBuilder(db()).update("Schedule", "GameID", gameID, {{"Played", true}});
    db().execute("INSERT INTO ZOLTPitcherResultsLog (GameID, PlayerID, TeamID, Games, GS) VALUES (?, ?, ?, 1, 1)",
        {gameID, home.starters[0], home.teamId});
    const qint32 leadOff = visitors.batters.begin()->second;
    db().execute("INSERT INTO ZOLTBatterResultsLog (GameID, PlayerID, TeamID) VALUES (?, ?, ?)",
        {gameID, leadOff, visitors.teamId});
    // The game carries both clubs' indexes from the fixture, so the memory can tell whose games
    // have changed.
    memory.startsPlayed(game());

    // Asked for the other club than before. The counts are split in two, and adding the halves
    // keeps the test independent of which one the home starter's throwing hand falls into.
    const StartsByHand& starts = memory.startsByHand(db(), visitors.teamId, visitors.teamIdx, leagueRules);
    EXPECT_EQ(starts.scheduled, 1);
    EXPECT_EQ(starts.games[0] + starts.games[1], 1);
    EXPECT_EQ(starts.startsOf(leadOff)[0] + starts.startsOf(leadOff)[1], 1);
}
