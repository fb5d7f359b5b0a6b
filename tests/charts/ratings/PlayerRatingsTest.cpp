// The ratings run over a season: which players it rates against which era, what it writes, what
// it keeps, and what it names when it cannot rate a player.
#include "RatingsFixture.h"

#include "charts/ratings/PlayerRatings.h"
#include "platform/db/DbError.h"
#include "support/FakeServices.h"

namespace {

// A line that scores 4.435 as a batter and 5 as a pitcher.
const Fields fastLine{{"SB", 50}, {"CS", 10}, {"BB", 60}, {"SO", 80}, {"2B", 20}, {"3B", 8}, {"HR", 10}, {"AB", 550},
    {"H", 158}, {"SH", 5}};

class PlayerRatings : public RatingsFixture {
protected:
    // The era ID is written as given and need not exist; a test passes 999 to get a league without
    // a year effect.
    void addLeague(int lgIdx, qint16 eraId)
    {
        season.addLeague(lgIdx, QStringLiteral("League %1").arg(lgIdx), QStringLiteral("L%1").arg(lgIdx));
        season.update(QStringLiteral("Leagues"), QStringLiteral("lgIdx"), lgIdx, {{"EraID", eraId}});
    }

    qint32 addBatter(const QString& lahmanId, const Fields& fields = {})
    {
        // These starting values differ from the 0 and "B" that a player without a batting line
        // receives. A row that still shows 3 was therefore not written, while 0 means that the run
        // reached it.
        Fields row{{"LahmanPlayerID", lahmanId}, {"runRating", 3}, {"BuntRating", "A"}};
        row.insert(row.end(), fields.begin(), fields.end());
        // The Lahman ID doubles as the player's name, so problem messages name him as "same01
        // (NYA)" unless a test supplies a playerName.
        return season.addBatter(QStringLiteral("NYA"), lahmanId, row);
    }

    qint32 addPitcher(const QString& lahmanId, const Fields& fields = {})
    {
        Fields row{{"LahmanPlayerID", lahmanId}, {"runRating", 3}, {"BuntRating", "A"}};
        row.insert(row.end(), fields.begin(), fields.end());
        return season.addPitcher(QStringLiteral("NYA"), lahmanId, row);
    }

    // A default run covers the whole season; the single-player test passes its own settings.
    RatingsReport rate(const RatingsRun& run = {}) { return GeneratePlayerRatings(*db, *common, run); }
};

TEST_F(PlayerRatings, ASeasonWithoutLeaguesRatesNobodyAndSaysSo)
{
    const qint32 id = addBatter("fast01");
    addBattingLine("fast01", "NYA", fastLine);
    const RatingsReport report = rate();
    EXPECT_TRUE(report.noLeagues);
    EXPECT_EQ(
        report.problems, QStringList{"Player Ratings Not Generated - there are no Leagues. Please Contact Tarquel."});
    // His line would have rated him 4, so the 3 shows that the run stopped before writing
    // anything.
    EXPECT_EQ(batter(id, "runRating").toLong(), 3);

    RecordingMessageBoxes messages;
    warnNoLeagues(messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last().text, report.problems.front());
    EXPECT_EQ(messages.last().title, "Generate Player Ratings");
    EXPECT_EQ(messages.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.last().colors, schemeColors(DialogScheme::Warning));
}

TEST_F(PlayerRatings, RunningAndBuntingOfBattersAndPitchers)
{
    addLeague(1, addEra());
    const qint32 fast = addBatter("fast01");
    addBattingLine("fast01", "NYA", fastLine); // 0.9 x 5 / 550 = 0.0082 sacrifices: "A"
    const qint32 idle = addBatter("idle01");
    addBattingLine("idle01", "NYA", {{"AB", 300}, {"H", 80}, {"SH", 2}}); // 0.006: "B"
    // Taken instead of the first line, or added to it, this one would lift him above the 0 and "B"
    // expected below.
    addBattingLine("idle01", "NYA", fastLine); // a second line: the first counts
    const qint32 otherCase = addBatter("case01");
    // Both the player ID and the team ID differ in case here, so the match has to ignore case on
    // each of them.
    addBattingLine("CASE01", "nya", fastLine); // the season's IDs compare without case
    const qint32 unseen = addBatter("none01");
    addBattingLine("none01", "BOS", fastLine); // another team's line
    const qint32 arm = addPitcher("arm01");
    addBattingLine("arm01", "NYA", fastLine); // 5 / 550 = 0.0091: "A"
    const qint32 noBat = addPitcher("arm02");

    EXPECT_TRUE(rate().problems.isEmpty());
    // The values are read from the database while this array is being built, so it has to stand
    // after the run.
    const struct {
        Value rating;
        Value bunt;
        int runRating;
        const char* buntRating;
    } cases[] = {
        {batter(fast, "runRating"), batter(fast, "BuntRating"), 4, "A"},
        {batter(idle, "runRating"), batter(idle, "BuntRating"), 0, "B"},
        {batter(otherCase, "runRating"), batter(otherCase, "BuntRating"), 4, "A"},
        {batter(unseen, "runRating"), batter(unseen, "BuntRating"), 0, "B"},
        {pitcher(arm, "runRating"), pitcher(arm, "BuntRating"), 5, "A"},
        {pitcher(noBat, "runRating"), pitcher(noBat, "BuntRating"), 0, "B"},
    };
    // The same line rounds to 4 for a batter, from 4.435, and gives 5 for a pitcher, so the two
    // kinds are scored differently. Players without a line on their team lose the 3 and "A" they
    // started with.
    for (const auto& c : cases) {
        EXPECT_EQ(c.rating.toLong(), c.runRating);
        EXPECT_EQ(c.bunt.toText(), QLatin1String(c.buntRating));
    }
}

TEST_F(PlayerRatings, EachPlayerIsRatedAgainstTheEraOfHisLeague)
{
    addLeague(1, addEra());
    // Both batters have the same line with a weighted sacrifice rate of 0.0082. That earns an "A"
    // against the first era but falls short of this one's 0.01, so a run that used one era for
    // everybody would fail here.
    addLeague(2, addEra({{"SHRate", 0.01}}));
    const qint32 american = addBatter("fast01", {{"lgIdx", 1}});
    addBattingLine("fast01", "NYA", fastLine);
    const qint32 national = addBatter("fast02", {{"lgIdx", 2}});
    addBattingLine("fast02", "NYA", fastLine);
    rate();
    EXPECT_EQ(batter(american, "BuntRating").toText(), "A");
    EXPECT_EQ(batter(national, "BuntRating").toText(), "B");
}

TEST_F(PlayerRatings, PlayersOfALeagueWithoutAYearEffectAreNamedAndKeepTheirRows)
{
    addLeague(1, addEra());
    addLeague(2, 999);
    // He has batting and fielding lines, so rating him needs an era. Without one his whole row is
    // left alone, including the "LF" that his shortstop line would have replaced.
    const qint32 lost = addBatter("lost01", {{"lgIdx", 2}, {"playerName", "Lost Slugger"}, {"Pos1", "LF"}});
    addBattingLine("lost01", "NYA", fastLine);
    addFieldingLine("lost01", "NYA", "SS", 150, 240, 450, 95, 12);
    const qint32 bench = addBatter("bench01", {{"lgIdx", 2}}); // no line: the defaults need no era
    const qint32 lostArm = addPitcher("lost02", {{"lgIdx", 2}, {"playerName", "Lost Arm"}});
    addFieldingLine("lost02", "NYA", "P", 30, 6, 15, 1, 1);

    const RatingsReport report = rate();
    // The league is named first, then its batters, then its pitchers. "League League 2" arises
    // because addLeague already puts the word into the name. The bench player is not listed, since
    // he could be given his defaults.
    EXPECT_EQ(report.problems,
        QStringList({"League League 2 has no year effect (999): its players were not rated.",
            "Lost Slugger (NYA): his league has no year effect, so he was not rated.",
            "Lost Arm (NYA): his league has no year effect, so he was not rated."}));
    EXPECT_EQ(batter(lost, "runRating").toLong(), 3);
    EXPECT_EQ(batter(lost, "Pos1").toText(), "LF");
    EXPECT_EQ(batter(bench, "runRating").toLong(), 0);
    // A pitcher who is rated without any fielding rows gets "P" here, so the empty text shows that
    // not even the defaults were written.
    EXPECT_EQ(pitcher(lostArm, "Pos1").toText(), "");
}

TEST_F(PlayerRatings, BatterPositionsFromTheFirstEightRowsInStoredOrder)
{
    addLeague(1, addEra());
    const qint32 shortstop = addBatter("ss01", {{"Pos3", "LF"}, {"Pos3Rating", 2}, {"Pos3ErrorRating", "K"}});
    // Only the shortstop row and the last second base row yield positions, and they fill Pos1 and
    // Pos2 without gaps. DH has no rule and takes no place.
    addFieldingLine("ss01", "NYA", "SS", 150, 240, 450, 95, 12);
    addFieldingLine("ss01", "NYA", "DH", 10);
    addFieldingLine("ss01", "NYA", "2B", 0); // no games: passed over
    // Eight games without an error are too few for an "A", so the error letter is the "V" of the
    // league's rate.
    addFieldingLine("ss01", "NYA", "2B", 8, 16, 22, 5, 0);

    // Rows without a rating rule still use up the eight that are read. Here 1B is followed by
    // seven OF and DH rows, so the catcher and shortstop rows come too late and only one position
    // is stored.
    const qint32 crowded = addBatter("many01");
    for (const char* pos : {"1B", "OF", "DH", "OF", "DH", "OF", "DH", "OF", "C", "SS"})
        addFieldingLine("many01", "NYA", QLatin1String(pos), 20, 160, 12, 15, 1);

    // Neither of his rows can be rated, so the list of positions is empty and the fields keep what
    // they held, the arm flag included.
    const qint32 benched = addBatter("dh01", {{"Pos1", "C"}, {"CatcherORating", true}});
    addFieldingLine("dh01", "NYA", "DH", 40);
    addFieldingLine("dh01", "NYA", "OF", 40, 80);
    const qint32 unfielded = addBatter("none01", {{"Pos1", "RF"}, {"Pos1Rating", 4}});
    addFieldingLine("none01", "BOS", "SS", 150, 240, 450, 95, 12); // another club's row
    const qint32 otherCase = addBatter("case01");
    addFieldingLine("Case01", "nyA", "SS", 150, 240, 450, 95, 12);

    rate();
    EXPECT_EQ(batter(shortstop, "Pos1").toText(), "SS");
    EXPECT_EQ(batter(shortstop, "Pos1Rating").toLong(), 6);
    EXPECT_EQ(batter(shortstop, "Pos1ErrorRating").toText(), "P");
    EXPECT_EQ(batter(shortstop, "Pos2").toText(), "2B");
    EXPECT_EQ(batter(shortstop, "Pos2ErrorRating").toText(), "V");
    EXPECT_EQ(batter(shortstop, "Pos3").toText(), "LF"); // beyond his positions: kept
    EXPECT_EQ(batter(shortstop, "Pos3Rating").toLong(), 2);
    EXPECT_EQ(batter(shortstop, "Pos3ErrorRating").toText(), "K");

    EXPECT_EQ(batter(crowded, "Pos1").toText(), "1B");
    EXPECT_EQ(batter(crowded, "Pos2").toText(), ""); // the ninth row, "C", is never read
    EXPECT_EQ(batter(crowded, "CatcherIRating").toFlag() + batter(crowded, "CatcherORating").toFlag(), 0);

    EXPECT_EQ(batter(benched, "Pos1").toText(), "C");
    EXPECT_TRUE(batter(benched, "CatcherORating").toBool());
    EXPECT_EQ(batter(unfielded, "Pos1").toText(), "RF");
    EXPECT_EQ(batter(unfielded, "Pos1Rating").toLong(), 4);
    EXPECT_EQ(batter(otherCase, "Pos1").toText(), "SS");
}

TEST_F(PlayerRatings, CatcherArmFlagsAreSetAndNeverCleared)
{
    addLeague(1, addEra());
    // 80 / 120 = 0.67 assists a game is above the strong bound of 0.5, so this run sets
    // CatcherIRating. The flag he already had marks a weak arm, and both can therefore be set at
    // once.
    const qint32 strong = addBatter("c01", {{"CatcherORating", true}});
    addFieldingLine("c01", "NYA", "C", 120, 700, 80, 8, 6); // 0.67 assists a game against 0.4
    const qint32 weak = addBatter("c02");
    // 24 / 120 = 0.2 assists a game is well under the era's 0.4 and marks a weak arm.
    addFieldingLine("c02", "NYA", "C", 120, 700, 24, 8, 6); // 0.2
    rate();
    EXPECT_TRUE(batter(strong, "CatcherIRating").toBool());
    EXPECT_TRUE(batter(strong, "CatcherORating").toBool()); // set before: it stays
    EXPECT_FALSE(batter(weak, "CatcherIRating").toBool());
    EXPECT_TRUE(batter(weak, "CatcherORating").toBool());
    EXPECT_EQ(batter(strong, "Pos1").toText(), "C");
}

TEST_F(PlayerRatings, PitcherPositions)
{
    addLeague(1, addEra());
    // With no fielding rows a pitcher still gets a first position: "P", rated 0, with the error
    // letter "V" of the league's rate. The later positions keep their values.
    const qint32 unfielded = addPitcher("p01", {{"Pos2", "RF"}});
    const qint32 versatile = addPitcher("p02");
    // All five rows can be rated, but a player has only four position fields, so the last one, SS,
    // is dropped.
    for (const char* pos : {"P", "LF", "RF", "1B", "SS"})
        addFieldingLine("p02", "NYA", QLatin1String(pos), 12, 24, 12, 2, 0);
    // Pitchers have no rule for catching. A row that cannot be rated is not the same as having no
    // rows: he does not get the default "P" and keeps his "1B".
    const qint32 catching = addPitcher("p03", {{"Pos1", "1B"}});
    addFieldingLine("p03", "NYA", "C", 3, 10, 1, 0, 0);
    const qint32 everywhere = addPitcher("p04");
    for (int row = 0; row < 10; ++row) // more rated rows than the work list holds
        addFieldingLine("p04", "NYA", row % 2 ? QStringLiteral("LF") : QStringLiteral("P"), 12, 5, 5, 0, 0);

    rate();
    EXPECT_EQ(pitcher(unfielded, "Pos1").toText(), "P");
    EXPECT_EQ(pitcher(unfielded, "Pos1Rating").toLong(), 0);
    EXPECT_EQ(pitcher(unfielded, "Pos1ErrorRating").toText(), "V");
    EXPECT_EQ(pitcher(unfielded, "Pos2").toText(), "RF");
    QStringList positions;
    for (const char* field : {"Pos1", "Pos2", "Pos3", "Pos4"})
        positions << pitcher(versatile, field).toText();
    EXPECT_EQ(positions, QStringList({"P", "LF", "RF", "1B"}));
    EXPECT_EQ(pitcher(catching, "Pos1").toText(), "1B");
    // Repeated positions are not merged. The rows alternate P, LF, P, LF, so the fourth field
    // holds "LF".
    EXPECT_EQ(pitcher(everywhere, "Pos4").toText(), "LF");
}

TEST_F(PlayerRatings, ASinglePlayerRunRatesThatPlayerAgainstTheChosenEra)
{
    const qint16 era = addEra(); // no leagues at all: a single-player run does not read them
    const qint32 batterOne = addBatter("same01");
    // The batting line belongs to the Lahman ID and the team, not to one kind of player, so it
    // serves both the batter and the pitcher called same01.
    addBattingLine("same01", "NYA", fastLine);
    const qint32 pitcherOne = addPitcher("same01");
    ASSERT_EQ(batterOne, pitcherOne); // two counters: one number, two players

    // CurrentPlayerType decides which of the two is meant, since the number alone fits both. The
    // batter must still have his 3 after the pitcher's run.
    RatingsRun run{.SinglePlayerMode = true,
        .CurrentPlayerID = pitcherOne,
        .CurrentTeamID = "NYA",
        .CurrentPlayerType = "P",
        .SelectedEraID = era};
    EXPECT_TRUE(rate(run).problems.isEmpty());
    EXPECT_EQ(pitcher(pitcherOne, "runRating").toLong(), 5);
    EXPECT_EQ(pitcher(pitcherOne, "Pos1").toText(), "P");
    EXPECT_EQ(batter(batterOne, "runRating").toLong(), 3);

    run.CurrentPlayerType = QStringLiteral("B");
    // The player has to match on his team as well. A combination that fits nobody rates nobody and
    // is not reported as a problem.
    run.CurrentTeamID = QStringLiteral("BOS"); // not his team: nobody
    EXPECT_TRUE(rate(run).problems.isEmpty());
    EXPECT_EQ(batter(batterOne, "runRating").toLong(), 3);

    run.CurrentTeamID = QStringLiteral("NYA");
    // An unknown era is reported for the player himself, with its number, and his row stays as it
    // was.
    run.SelectedEraID = 999;
    EXPECT_EQ(rate(run).problems, QStringList{"same01 (NYA): the year effect 999 was not found, so he was not rated."});
    EXPECT_EQ(batter(batterOne, "runRating").toLong(), 3);

    run.SelectedEraID = era;
    rate(run);
    EXPECT_EQ(batter(batterOne, "runRating").toLong(), 4);
}

TEST_F(PlayerRatings, AFailedRunLeavesEveryRowAsItWas)
{
    addLeague(1, addEra());
    const qint32 first = addBatter("fast01");
    addBattingLine("fast01", "NYA", fastLine);
    addBatter("bad01");
    // The text in SB cannot be read as a number, so the run ends in a DbError at the second
    // batter, after a batter who could be rated.
    addBattingLine("bad01", "NYA", {{"SB", "many"}});
    EXPECT_THROW(rate(), DbError);
    // This is the telling check: a rating kept from the failed run would be 4. The bunt rating
    // would be "A" either way.
    EXPECT_EQ(batter(first, "runRating").toLong(), 3);
    EXPECT_EQ(batter(first, "BuntRating").toText(), "A");
}

} // namespace
