// Rest and injuries after a posted game: the rest the rule table gives, counted from the stored
// rest (a reliever's day across two games, rest run out by the game day, the year end), and the
// injury countdown to the game's date.
#include "PostingFixture.h"

#include "data/ScheduleDates.h"

namespace posting_tests {
namespace {

// Each test writes a stored rest or injury straight into the player rows, posts a short game
// through postGame and compares the rows afterwards. postGame schedules and builds the game, lets
// setUpGame change the game's records, posts it and then writes the kept rows; the checks read the
// database, so they need that last step. The cases of one test share a database, which is why a
// case first sets the columns it relies on. Rest and injuries are both kept as a day of the year
// plus a number of days, so the tests choose dates by day number.
class RestAndInjuriesTest : public PostingFixture {
protected:
    // A short game on `date`: the visitors' starter pitches `starterOuts` and, when given, a
    // reliever follows; one batter bats for each side.
    void postGame(QDate date, int starterOuts, qint32 reliever = 0, int relieverOuts = 0)
    {
        auto g = newGame(schedule(scheduleDateText(date)), date);
        g.bat(Side::Visitor, visitors.batters.at("CF"), "B", "CF", {{"AB", 1}})
            .bat(Side::Home, home.batters.at("CF"), "B", "CF", {{"AB", 1}})
            .pitch(Side::Visitor, visitors.starters[0], {{"IPOuts", starterOuts}})
            .pitch(Side::Home, home.starters[0], {{"IPOuts", 27}});
        // Player number 0 stands for no reliever, so a starter can be posted alone and the
        // reliever's row can be checked for staying as it was.
        if (reliever != 0)
            g.pitch(Side::Visitor, reliever, {{"IPOuts", relieverOuts}});
        // The hook runs when the batting and pitching lines are in the game but before it is
        // finished and posted, so a test can find a batter's record by player number and give it
        // an injury.
        if (setUpGame)
            setUpGame();
        g.finish();
        const PostingOutcome outcome = PostGameStats(*program);
        // A fatal assertion leaves postGame only: the kept rows are then not written, and the
        // calling test still goes on to its own checks.
        ASSERT_TRUE(outcome.posted()) << outcome.reason.text.toStdString();
        WriteKeptPostingRows(*program);
    }
    struct Rest {
        qint64 days, pitchedOn, outsToday;
        // Compares all three fields, so a single EXPECT_EQ covers a pitcher's whole rest.
        bool operator==(const Rest&) const = default;
    };
    Rest rest(qint32 id)
    {
        const Recordset rs = db().openRecordset(
            "SELECT PitcherRestDays, PitchedOnDay, IPOutsToday FROM ZOLTPitchers WHERE playerID = ?", {id});
        return {rs.field(0).toInt64(), rs.field(1).toInt64(), rs.field(2).toInt64()};
    }
    // Left empty by tests that need no change to the game; once set, it runs for each game the
    // test posts.
    std::function<void()> setUpGame;
};

// Rest still owed on the game day is added to the new rest, and rest that ended before it is
// dropped. Stored rest ends on PitchedOnDay plus PitcherRestDays: 127 + 2 = 129 is over by day
// 130, while 129 + 1 = 130 is still owed, so 6 outs worth 2 days leave the starter with 3.
TEST_F(RestAndInjuriesTest, RestIsCountedFromWhatThePitcherStillOwes)
{
    const QDate day(1985, 5, 10); // day 130
    const qint32 starter = visitors.starters[0];
    const qint32 reliever = visitors.relievers[1];
    // A reliever's outs of one day are taken together: 3 outs alone give no rest, but 3 after 4
    // earlier the same day make 7 and give 1 day. The count is kept for relief only, so a
    // starter's IPOutsToday keeps its stored value, even the 9 left from day 127.
    const struct {
        const char* what;
        Rest stored; // the starter's and the reliever's before the game
        int starterOuts, relieverOuts;
        Rest starterAfter, relieverAfter;
    } cases[] = {
        {"a starter's 21 outs; a reliever's 4", {0, 0, 0}, 21, 4, {3, 130, 0}, {0, 130, 4}},
        {"the reliever pitched 4 outs earlier today", {0, 130, 4}, 12, 3, {3, 130, 4}, {1, 130, 4}},
        {"on another day the day's outs start again", {0, 127, 9}, 12, 3, {3, 130, 9}, {0, 130, 3}},
        {"rest run out by the game day is cleared first", {2, 127, 0}, 6, 6, {2, 130, 0}, {1, 130, 6}},
        {"rest still owed is added to", {1, 129, 0}, 6, 0, {3, 130, 0}, {1, 129, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both pitchers get the same stored rest, so one case shows how the same past is treated
        // for a start and for relief.
        for (qint32 id : {starter, reliever})
            db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = ?, PitchedOnDay = ?, IPOutsToday = ? WHERE "
                         "playerID = ?",
                {c.stored.days, c.stored.pitchedOn, c.stored.outsToday, id});
        // With 0 relief outs the reliever is left out of the game, and his row must come back
        // exactly as stored, rest and day included.
        postGame(day, c.starterOuts, c.relieverOuts > 0 ? reliever : 0, c.relieverOuts);
        EXPECT_EQ(rest(starter), c.starterAfter);
        EXPECT_EQ(rest(reliever), c.relieverAfter);
    }
}

// A rest table edited by hand may give more days than a pitcher's rest holds (255): the game is
// still posted, and the pitcher rests the most his rest holds.
TEST_F(RestAndInjuriesTest, RestPastWhatAPitchersRestHoldsStopsThereAndTheGameIsPosted)
{
    const QDate day(1985, 5, 10); // day 130
    const qint32 starter = visitors.starters[0];
    // The row and the log differ. With 200 days in the table and 150 still owed, the sum of 350 is
    // held at 255 in the pitcher's row, while the log keeps the 200 that this game gave. A table
    // value of 30000 is held at 255 in both.
    const struct {
        int tableDays; // of the starters' line that holds 21 outs
        Rest stored;
        qint64 logged;
    } cases[] = {
        {30000, {0, 0, 0}, 255},
        {200, {150, 129, 0}, 200},
        {255, {1, 129, 0}, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableDays);
        db().execute(
            "UPDATE PitcherRestSettings SET RestDays = ? WHERE pitcherType = 'S' AND IPOutsFrom = 12", {c.tableDays});
        // The posting works from the rows held in the rules, so the edited table has to be loaded
        // again before the game.
        LoadPitcherRestRows(db(), program->rules);
        db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = ?, PitchedOnDay = ?, IPOutsToday = ? WHERE "
                     "playerID = ?",
            {c.stored.days, c.stored.pitchedOn, c.stored.outsToday, starter});
        postGame(day, 21);
        EXPECT_EQ(rest(starter), (Rest{255, 130, 0}));
        // Each case posts another game for the same starter, so the newest log row is the one that
        // belongs to this case.
        EXPECT_EQ(db().scalar("SELECT PitcherRestDays FROM ZOLTPitcherResultsLog WHERE PlayerID = ? ORDER BY LogID "
                              "DESC LIMIT 1",
                          {starter})
                      .toInt64(),
            c.logged);
    }
}

// Day numbers start again at 1 in January, so a stored day of 365 has to be understood as last
// year's. Compared as plain numbers, 365 would lie after day 2 and the rest would seem to be owed
// still.
TEST_F(RestAndInjuriesTest, RestOwedAtTheYearEndRunsOutInTheNewYear)
{
    const qint32 starter = visitors.starters[0];
    // Day 365 of 1985 with a day of rest: by 2 January he is rested, and owes the new game's rest
    // alone.
    db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = 1, PitchedOnDay = 365 WHERE playerID = ?", {starter});
    postGame(QDate(1986, 1, 2), 21);
    EXPECT_EQ(rest(starter), (Rest{3, 2, 0}));
    // Still owed across the year end: 4 days from 31 December run to 4 January.
    db().execute("UPDATE ZOLTPitchers SET PitcherRestDays = 4, PitchedOnDay = 365 WHERE playerID = ?", {starter});
    // Day 365 plus 4 is day 4 of the new year, after the game on day 3, so the 4 days stay and the
    // 2 for 6 outs make 6.
    postGame(QDate(1986, 1, 3), 6);
    EXPECT_EQ(rest(starter), (Rest{6, 3, 0}));
}

// The days remaining are worked out afresh from the injury's day and length, not by taking one
// from the stored count: 127 + 6 - 130 = 3, whatever the row held. Across the year end the 365
// days of 1985 come off too: 364 + 6 - 365 - 2 = 3.
TEST_F(RestAndInjuriesTest, InjuriesAreCountedDownToTheGameDate)
{
    const qint32 batter = visitors.batters.at("C2"); // on the bench: his row changes by the countdown alone
    const qint32 pitcher = visitors.starters[4];
    struct Injury {
        QString date;
        qint64 nbrDate, days, remaining;
        bool operator==(const Injury&) const = default;
    };
    const auto injuryOf = [this](const char* table, qint32 id) {
        const Recordset rs = db().openRecordset(
            QStringLiteral("SELECT InjuryDate, InjuryNbrDate, InjuredDays, InjuredDaysRemaining FROM %1 WHERE "
                           "playerID = ?")
                .arg(table),
            {id});
        return Injury{rs.field(0).toText(), rs.field(1).toInt64(), rs.field(2).toInt64(), rs.field(3).toInt64()};
    };
    // When the count falls below 0, as in 121 + 5 - 130 = -4, the date becomes the text "0" and
    // the day and length become 0, but the negative count itself is kept. A healthy player's empty
    // date is written as "0" as well.
    const struct {
        const char* what;
        QDate gameDate;
        Injury stored, after;
    } cases[] = {
        {"three days into six", QDate(1985, 5, 10), {"05/07/1985", 127, 6, 4}, {"05/07/1985", 127, 6, 3}},
        {"across the year end", QDate(1986, 1, 2), {"12/30/1985", 364, 6, 6}, {"12/30/1985", 364, 6, 3}},
        {"run out below 0: cleared", QDate(1985, 5, 10), {"05/01/1985", 121, 5, 2}, {"0", 0, 0, -4}},
        {"healthy", QDate(1985, 5, 10), {"", 0, 0, 0}, {"0", 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"ZOLTBatters", "ZOLTPitchers"})
            db().execute(QStringLiteral("UPDATE %1 SET InjuryDate = ?, InjuryNbrDate = ?, InjuredDays = ?, "
                                        "InjuredDaysRemaining = ? WHERE playerID = ?")
                             .arg(table),
                {c.stored.date, c.stored.nbrDate, c.stored.days, c.stored.remaining,
                    QLatin1String(table) == QLatin1String("ZOLTBatters") ? batter : pitcher});
        postGame(c.gameDate, 27);
        EXPECT_EQ(injuryOf("ZOLTBatters", batter), c.after);
        EXPECT_EQ(injuryOf("ZOLTPitchers", pitcher), c.after) << "a pitcher is cleared below 0 as a batter is";
    }
}

// A batter who played takes his injury from his record in the game, not from his stored row, and
// one day is taken off both the length and the remaining days.
TEST_F(RestAndInjuriesTest, AnInjuryOfThisGameComesFromTheGameRecord)
{
    const qint32 batter = visitors.batters.at("CF");
    setUpGame = [&] {
        for (BatterRecord& record : game().Visitor.Batters)
            if (record.playerID == batter) {
                record.InjuryDate = "05/10/1985";
                record.InjuryNbrDate = 130;
                record.InjuredDays = record.InjuredDaysRemaining = 5;
            }
    };
    postGame(QDate(1985, 5, 10), 27);
    const Recordset rs = db().openRecordset(
        "SELECT InjuryDate, InjuryNbrDate, InjuredDays, InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?",
        {batter});
    EXPECT_EQ(rs.field(0).toText(), "05/10/1985");
    EXPECT_EQ(rs.field(1).toInteger(), 130);
    EXPECT_EQ(rs.field(2).toInteger(), 4) << "a day of it is this day's";
    EXPECT_EQ(rs.field(3).toInteger(), 4);
}

TEST_F(RestAndInjuriesTest, AnInjuryOfTheDaysFirstGameLosesItsOwnDayOnceInTheSecond)
{
    const qint32 benched = visitors.batters.at("C2");
    const qint32 hurtAgain = visitors.batters.at("CF");
    // Both hurt in the day's first game for 5 days (4 once it was posted); the batter up is hurt
    // again in the second game, for 6 days.
    db().execute("UPDATE ZOLTBatters SET InjuryDate = '05/10/1985', InjuryNbrDate = 130, InjuredDays = 4, "
                 "InjuredDaysRemaining = 4 WHERE playerID IN (?, ?)",
        {benched, hurtAgain});
    // Only the batter who plays has a record to change. His 7 days replace the 4 in his row and
    // lose one, leaving 6, while the benched player's row is counted from its date: 130 + 4 - 130
    // = 4.
    setUpGame = [&] {
        for (BatterRecord& record : game().Visitor.Batters)
            if (record.playerID == hurtAgain)
                record.InjuredDays = record.InjuredDaysRemaining = 7;
    };
    postGame(QDate(1985, 5, 10), 27);
    const auto injury = [this](qint32 id) {
        return std::pair(number("SELECT InjuredDays FROM ZOLTBatters WHERE playerID = ?", {id}),
            number("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", {id}));
    };
    EXPECT_EQ(injury(benched), std::pair(4LL, 4LL)) << "the day was counted with the first game";
    EXPECT_EQ(injury(hurtAgain), std::pair(6LL, 6LL)) << "an injury of this game loses its own day";
}

// With the injury rule off the countdown is skipped altogether, so the stored 4 days remain
// although a game was posted after the injury's date.
TEST_F(RestAndInjuriesTest, WithoutInjuriesTheRowsKeepTheirInjuryFields)
{
    program->rules.UseYellowXInjuryChart = 0;
    const qint32 batter = visitors.batters.at("C2");
    db().execute("UPDATE ZOLTBatters SET InjuryDate = '05/07/1985', InjuredDays = 6, InjuredDaysRemaining = 4 "
                 "WHERE playerID = ?",
        {batter});
    postGame(QDate(1985, 5, 10), 27);
    EXPECT_EQ(number("SELECT InjuredDaysRemaining FROM ZOLTBatters WHERE playerID = ?", {batter}), 4);
    EXPECT_EQ(value("SELECT InjuryDate FROM ZOLTBatterResultsLog LIMIT 1").toText(), "")
        << "nor do the logs write them";
}

} // namespace
} // namespace posting_tests
